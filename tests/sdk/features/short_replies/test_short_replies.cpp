// Every settings read as the panels reach it, through the facade, against a
// device that answers short: a reply that stops before its record ends is a
// failed read (3) that leaves the caller's values as they were, never its
// missing bytes read as zeros; the whole record still reads.
#include "facade_fixture.h"
#include "norvik_error.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

// Runs one table of facade reads through the same three-step check: a reply one byte short, a
// reply cut to at most one byte after the header, then the full reply. Each row names the command
// to tamper with, the length of its full reply and a lambda that presets the outputs, makes the
// call and reports whether the presets survived. Set-up has to start the SDK and log in first,
// because the password rows need a logged-in session. The emulator is armed before each call and
// cleared after it, so one row's fault cannot reach the next.
class short_replies : public facade_test::fixture
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only the overriding SetUp, so the base one has to be run by hand,
        // before the SDK is started.
        fixture::SetUp();
        ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
        // The passwords are handed out only to a logged-in PC.
        int answer = -1;
        // Two results are checked: the return code says the exchange worked, and `answer` says the
        // device accepted the login. The -1 shows that it was really written. A failure here keeps
        // the test body from running.
        ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);
        ASSERT_EQ(answer, 0);
    }
};

// One read: the command it sends, the bytes of its whole reply, and the call,
// which says whether the caller's values were left as they were.
struct read_case
{
    const char* name;
    // The command is written as a number, not in wire order: "d9:0027" is the request whose header
    // goes out as 4b d9 27 00.
    const char* on; // subsystem and command, as the emulator's control takes them
    // Counts the four header bytes too. Continuous positioning is 11: header 4, status 1, interval
    // 2 and duration 4.
    int record;
    // Returns the SDK's answer unchanged and must set `kept` on every call, since the loop passes
    // it in as false and expects true after a cut reply.
    std::function<int(class_bl_interface&, bool& kept)> read;
    // What the call returns for the full reply; only a row whose success code is not NORVIK_OK has
    // to give it.
    int whole_answer = NORVIK_OK;
};

} // namespace

TEST_F(short_replies, every_settings_read_fails_on_a_reply_cut_short)
{
    int member_indexes[30] = {};
    int members = 0, second = 0;
    // These untampered reads fetch ids that exist on the device. The rows for one member, one
    // schedule and one fence use entry 0 of each list, so an empty list has to stop the test here.
    ASSERT_EQ(sdk->setting_get_member_list(members, second, member_indexes), NORVIK_OK);
    ASSERT_GT(members, 0);
    unsigned short first = 0, schedules = 0, schedule_ids[20] = {};
    ASSERT_EQ(sdk->position_setting_get_postioning_scheduled_num(first, schedules, schedule_ids), NORVIK_OK);
    ASSERT_GT(schedules, 0);
    fencing_num fences;
    ASSERT_EQ(sdk->get_fencing_num(fences), NORVIK_OK);
    ASSERT_GT(fences.num, 0);

    const QString sentinel = QStringLiteral("kept");
    const auto text_read = [&](int (class_bl_interface::*get)(QString&)) {
        // Captures by value because the lambda is kept in the table after text_read has returned;
        // a reference to the parameter `get` would dangle by then.
        return [=](class_bl_interface& s, bool& kept) {
            QString t = sentinel;
            const int r = (s.*get)(t);
            kept = t == sentinel;
            return r;
        };
    };
    const read_case cases[] = {
        {"general name", "d9:0000", 67, text_read(&class_bl_interface::general_setting_get_device_name)},
        {"general clock", "d9:000d", 11,
         [](class_bl_interface& s, bool& kept) {
             unsigned short y = 7;
             unsigned char mo = 7, d = 7, h = 7, mi = 7;
             const int r = s.general_setting_get_device_time(y, mo, d, h, mi);
             kept = y == 7 && mo == 7 && d == 7 && h == 7 && mi == 7;
             return r;
         }},
        {"general beep", "d9:0032", 8,
         [](class_bl_interface& s, bool& kept) {
             unsigned char a = 7, b = 7, c = 7;
             const int r = s.general_setting_get_beep_function(a, b, c);
             kept = a == 7 && b == 7 && c == 7;
             return r;
         }},
        {"status name", "d9:0000", 67, text_read(&class_bl_interface::setting_status_get_device_name)},
        {"status number", "d9:0002", 47, text_read(&class_bl_interface::setting_status_get_device_msisdn)},
        {"status mail", "d9:0003", 127, text_read(&class_bl_interface::setting_status_get_device_email)},
        {"status battery", "d9:0004", 7,
         [](class_bl_interface& s, bool& kept) {
             int level = 77;
             const int r = s.setting_status_get_device_battery(level);
             kept = level == 77;
             return r;
         }},
        {"status storage", "d9:0042", 13,
         [](class_bl_interface& s, bool& kept) {
             int total = 7, free = 7;
             const int r = s.setting_status_get_device_storage(total, free);
             kept = total == 7 && free == 7;
             return r;
         }},
        {"status version", "d9:0044", 52,
         [](class_bl_interface& s, bool& kept) {
             // Seeded with a key that a good read also delivers, and compared as a whole map, so a
             // replaced value and an added entry both count as a change.
             QMultiMap<QString, QString> v;
             v.insert(QStringLiteral("Device_IMEI"), QStringLiteral("kept"));
             const QMultiMap<QString, QString> before = v;
             const int r = s.setting_status_get_device_version(v);
             kept = v == before;
             return r;
         }},
        {"status SIM", "d9:004a", 5,
         [](class_bl_interface& s, bool& kept) {
             USIM_STATUS sim = USIM_STATUS(9);
             const int r = s.setting_status_get_usim_status(sim);
             kept = sim == USIM_STATUS(9);
             return r;
         }},
        {"status password check", "d9:000a", 6,
         [](class_bl_interface& s, bool& kept) {
             // This call hands nothing back but its return code, so there is nothing to compare
             // and `kept` is simply true.
             kept = true;
             return s.setting_status_check_password(QStringLiteral("123456"));
         }},
        {"member list", "d9:0020", 69,
         [](class_bl_interface& s, bool& kept) {
             // 99 is more than the 30 entries the array holds, so it cannot pass for a real count.
             int count = 99, second = 99, indexes[30] = {};
             const int r = s.setting_get_member_list(count, second, indexes);
             kept = count == 99 && second == 99;
             return r;
         }},
        {"one member", "d9:0021", 359,
         [&](class_bl_interface& s, bool& kept) {
             class_member m;
             m.name = sentinel;
             const int r = s.setting_get_one_member(member_indexes[0], m);
             kept = m.name == sentinel;
             return r;
         }},
        {"continuous positioning", "d9:002b", 11,
         [](class_bl_interface& s, bool& kept) {
             unsigned short interval = 7;
             unsigned int duration = 7;
             const int r = s.position_setting_get_positioning_continous(interval, duration);
             kept = interval == 7 && duration == 7;
             return r;
         }},
        {"schedule count", "d9:0026", 49,
         [](class_bl_interface& s, bool& kept) {
             unsigned short a = 99, n = 99, ids[20] = {};
             const int r = s.position_setting_get_postioning_scheduled_num(a, n, ids);
             kept = a == 99 && n == 99;
             return r;
         }},
        {"one schedule", "d9:0027", 85,
         [&](class_bl_interface& s, bool& kept) {
             class_positioning_scheduled p;
             p.name = sentinel;
             const int r = s.position_setting_get_postioning_scheduled(p, schedule_ids[0]);
             kept = p.name == sentinel;
             return r;
         }},
        {"fence count", "d9:002d", 49,
         [](class_bl_interface& s, bool& kept) {
             fencing_num n;
             n.num = 99;
             const int r = s.get_fencing_num(n);
             kept = n.num == 99;
             return r;
         }},
        {"one fence", "d9:002e", 270,
         [&](class_bl_interface& s, bool& kept) {
             fencing_item f;
             f.interval = 4321;
             const int r = s.get_fencing_item(fences.ids[0], f);
             kept = f.interval == 4321;
             return r;
         }},
        {"FIFO", "d9:0011", 6,
         [](class_bl_interface& s, bool& kept) {
             int fifo = 7;
             const int r = s.advance_setting_get_fifo_status(fifo);
             kept = fifo == 7;
             return r;
         }},
        {"update time", "d9:003a", 7,
         [](class_bl_interface& s, bool& kept) {
             char h = 7, m = 7;
             const int r = s.advance_setting_fota_get_time(h, m);
             kept = h == 7 && m == 7;
             return r;
         }},
        {"last update result", "d9:0038", 5,
         [](class_bl_interface& s, bool& kept) {
             int result = 77;
             const int r = s.advance_setting_fota_get_last_update_result(result);
             kept = result == 77;
             return r;
         }},
        {"password", "d9:003c", 16, text_read(&class_bl_interface::advance_setting_get_password)},
        {"mail password", "d9:003e", 10,
         text_read(&class_bl_interface::advance_setting_get_password_for_mail)},
        {"password compare", "d9:000a", 6,
         [](class_bl_interface& s, bool& kept) {
             // The right password is sent, so the full reply answers NORVIK_PASSWORD_MATCHES
             // instead of NORVIK_OK. A cut reply must come out as a failure, not as a match.
             QString password = QStringLiteral("123456");
             bool check = true;
             kept = true;
             return s.advance_setting_compare_password(password, check);
         },
         NORVIK_PASSWORD_MATCHES},
        {"mail memory", "0e:0022", 14,
         [](class_bl_interface& s, bool& kept) {
             int used = 77, total = 77;
             const int r = s.sms_get_memory_usage(used, total, MEMORY_LOCATION_ME);
             kept = used == 77 && total == 77;
             return r;
         }},
        {"mail box", "0e:0020", 276,
         [](class_bl_interface& s, bool& kept) {
             kept = true;
             // One load sends several commands, and this row and the next two each cut a different
             // one. The load as a whole has to fail whichever of them comes back short.
             return s.sms_load();
         }},
        {"mail list", "0e:0021", 954,
         [](class_bl_interface& s, bool& kept) {
             kept = true;
             return s.sms_load();
         }},
        {"mail message", "0e:0023", 1090,
         [](class_bl_interface& s, bool& kept) {
             kept = true;
             return s.sms_load();
         }},
    };

    for (const read_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cut one byte short, and to the status byte alone; the whole record reads.
        std::set<int> cuts{c.record - 5, std::min(1, c.record - 5)};
        // For a record of 67 the cuts are 62 and 1. For a record of 6 both values are 1 and the
        // set merges them. For a record of 5 they are both 0, which leaves the bare header.
        for (int after_header : cuts) {
            SCOPED_TRACE("bytes after the header: " + std::to_string(after_header));
            // Asserted because the call would get a full reply if the fault were not armed, and
            // the checks below would then say nothing about short ones.
            ASSERT_TRUE(emu.device()
                            .control(QStringLiteral("short %1 on=%2").arg(after_header).arg(c.on))
                            .startsWith(QLatin1String("next 1")));
            bool kept = false;
            EXPECT_EQ(c.read(*sdk, kept), NORVIK_FAILED);
            EXPECT_TRUE(kept) << "the caller's values are left";
            // Drops a fault the call may not have used up, so that it cannot hit a later command.
            emu.device().control(QStringLiteral("clear"));
        }
        // With the full length allowed, the same command has to succeed. Together with the cut at
        // one byte less, this pins the length in the table from both sides: for the battery's 7,
        // two bytes after the header fail and three read.
        ASSERT_TRUE(emu.device()
                        .control(QStringLiteral("short %1 on=%2").arg(c.record - 4).arg(c.on))
                        .startsWith(QLatin1String("next 1")));
        // Not checked in this pass, since a good read is meant to overwrite the presets.
        bool kept = true;
        EXPECT_EQ(c.read(*sdk, kept), c.whole_answer) << "the whole record";
        emu.device().control(QStringLiteral("clear"));
    }
}
