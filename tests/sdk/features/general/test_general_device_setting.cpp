// The general settings variant against the simulated device: reads, writes, the
// device's refusals, rejected, corrupt, short, long and missing replies.
#include "class_bl_general_device_setting_diag_base.h"
#include "diag_feature_fixture.h"
#include "norvik_error.h"

using td_test::hex;
using td_test::utf16_field;

namespace {

// Calls the feature object's public methods against a simulated device and checks both ends of the
// exchange: the return code and output arguments on the host, and the recorded bytes or stored
// state on the device. In the tests, seen() looks up the recorded requests of one command,
// on_device() runs checks on the emulator's state, edit_answers() alters the replies to one
// command, and misbehave() sets faults such as a rejected or missing answer. GoogleTest builds a
// new fixture object for each test, so a test starts from the demo values and sets up its own
// faults.
class general_setting : public td_test::diag_feature_fixture<class_bl_general_device_setting_diag_base>
{
};

} // namespace

TEST_F(general_setting, the_name_is_read_and_written)
{
    QString name;
    ASSERT_EQ(feature.general_setting_get_device_name(name), NORVIK_OK);
    EXPECT_EQ(name, QStringLiteral("Taro's Roamlet")) << "the demo fixture's name";

    const QString renamed = QString::fromUtf8("花子のトラッカー");
    ASSERT_EQ(feature.general_setting_set_device_name(renamed), NORVIK_OK);
    // A request opens with 4B D9 and the command number, low byte first. The name follows in a
    // fixed field of 31 UTF-16 units, so a short name is padded and the request length does not
    // change.
    EXPECT_EQ(seen(0x0001).back(), hex("4bd90100") + utf16_field(renamed, 31));
    ASSERT_EQ(feature.general_setting_get_device_name(name), NORVIK_OK);
    EXPECT_EQ(name, renamed);
}

TEST_F(general_setting, a_refused_name_answers_8_and_changes_nothing)
{
    // The device keeps 30 units; 31 reach it from a 40-character name and are refused.
    const QString forty = QString(40, QLatin1Char('x'));
    // The host does not turn the long name down itself: the request goes out, and the result comes
    // from the device's status.
    EXPECT_EQ(feature.general_setting_set_device_name(forty), NORVIK_NAME_REFUSED);
    EXPECT_EQ(seen(0x0001).back(), hex("4bd90100") + utf16_field(forty.left(31), 31));
    // A null name gets the same code as one that is too long. The state check below covers both
    // attempts.
    EXPECT_EQ(feature.general_setting_set_device_name(QString()), NORVIK_NAME_REFUSED);
    on_device(
        [](class_emulator_state& s) { EXPECT_EQ(s.general.device_name, QStringLiteral("Taro's Roamlet")); });

    // Byte 4 is the status, right behind the four header bytes. Status 1 turns a complete name
    // reply into a refusal, and the caller's string must keep its old value.
    edit_answers(0x0000, [](QByteArray& r) { r[4] = 1; });
    QString name = QStringLiteral("keep");
    EXPECT_EQ(feature.general_setting_get_device_name(name), NORVIK_NAME_REFUSED);
    EXPECT_EQ(name, QStringLiteral("keep"));
}

TEST_F(general_setting, the_clock_is_set_and_read)
{
    ASSERT_EQ(feature.general_setting_set_device_time(2014, 3, 5, 12, 30), NORVIK_OK);
    // The year goes low byte first, DE 07 for 0x07DE = 2014. Month 3, day 5, hour 12 (0C) and
    // minute 30 (1E) take one byte each.
    EXPECT_EQ(seen(0x000E).back(), hex("4bd90e00de0703050c1e"));
    // Hour and minute are changed on the device between the write and the read, so the read below
    // cannot pass by handing back what was just set.
    on_device([](class_emulator_state& s) {
        s.general.hour = 23;
        s.general.minute = 59;
    });
    unsigned short year = 0;
    unsigned char month = 0, day = 0, hour = 0, minute = 0;
    ASSERT_EQ(feature.general_setting_get_device_time(year, month, day, hour, minute), NORVIK_OK);
    EXPECT_EQ(year, 2014);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(day, 5);
    EXPECT_EQ(hour, 23);
    EXPECT_EQ(minute, 59);
}

TEST_F(general_setting, a_refused_clock_or_beep_is_a_failure)
{
    EXPECT_EQ(feature.general_setting_set_device_time(2014, 2, 30, 12, 30), NORVIK_FAILED) << "30 February";
    // Hour 24 is one past the last valid hour; midnight is hour 0.
    EXPECT_EQ(feature.general_setting_set_device_time(2014, 3, 5, 24, 0), NORVIK_FAILED);
    EXPECT_EQ(feature.general_setting_set_beep_function(0, 2, 3), NORVIK_FAILED) << "volume code 0";
    EXPECT_EQ(feature.general_setting_set_beep_function(1, 7, 3), NORVIK_FAILED) << "pattern 7";
    EXPECT_EQ(feature.general_setting_preview_beep_pattern(3, 9, 5), NORVIK_FAILED);
    on_device([](class_emulator_state& s) {
        EXPECT_EQ(s.general.day, 5) << "the demo clock stays";
        EXPECT_EQ(s.general.beep_pattern, 3) << "the demo beep stays";
        // Refused previews are not counted, so the counter separates a played preview from one
        // that merely arrived.
        EXPECT_EQ(s.general.previews, 0);
    });

    // A read the device answers with a failure status gives nothing.
    edit_answers(0x000D, [](QByteArray& r) { r[4] = 1; });
    edit_answers(0x0032, [](QByteArray& r) { r[4] = 1; });
    unsigned short year = 7;
    unsigned char month = 7, day = 7, hour = 7, minute = 7, b1 = 7, b2 = 7, b3 = 7;
    EXPECT_EQ(feature.general_setting_get_device_time(year, month, day, hour, minute), NORVIK_FAILED);
    EXPECT_EQ(feature.general_setting_get_beep_function(b1, b2, b3), NORVIK_FAILED);
    // All eight outputs started at 7, so an untouched set adds up to 56.
    EXPECT_EQ(year + month + day + hour + minute + b1 + b2 + b3, 7 * 8);
}

TEST_F(general_setting, beep_function_and_preview)
{
    ASSERT_EQ(feature.general_setting_set_beep_function(1, 2, 3), NORVIK_OK);
    // The three values follow the header as single bytes in argument order.
    EXPECT_EQ(seen(0x0033).back(), hex("4bd93300010203"));
    unsigned char b1 = 0, b2 = 0, b3 = 0;
    ASSERT_EQ(feature.general_setting_get_beep_function(b1, b2, b3), NORVIK_OK);
    EXPECT_EQ(b1, 1);
    EXPECT_EQ(b2, 2);
    EXPECT_EQ(b3, 3);

    ASSERT_EQ(feature.general_setting_preview_beep_pattern(3, 1, 5), NORVIK_OK);
    EXPECT_EQ(seen(0x0039).back(), hex("4bd93900030105"));
    ASSERT_EQ(feature.general_setting_preview_beep_pattern(1, 6, 0), NORVIK_OK)
        << "a silent preview is played";
    on_device([](class_emulator_state& s) {
        EXPECT_EQ(s.general.previews, 2);
        // The third value is still the 3 stored by the set call, although the two previews carried
        // 5 and 0 in that place.
        EXPECT_EQ(s.general.beep_seconds, 3) << "a preview stores nothing";
    });
}

TEST_F(general_setting, mail_resend_judges_the_device_status)
{
    EXPECT_EQ(feature.general_setting_resend_of_mail(), NORVIK_OK);
    // The start of the control answer shows that the emulator took the setting; without that, the
    // failure expected next would prove nothing.
    ASSERT_EQ(emu.device().control(QStringLiteral("resend-mail-answer 1")).left(5), QStringLiteral("resen"));
    EXPECT_EQ(feature.general_setting_resend_of_mail(), NORVIK_FAILED);
    // Both requests reached the device, but its counter rises just for the one it accepted.
    on_device([](class_emulator_state& s) { EXPECT_EQ(s.general.mail_resends, 1); });
    EXPECT_EQ(seen(0x0013).size(), 2u);
}

TEST_F(general_setting, lock_operations_are_not_offered)
{
    int lock = 5;
    EXPECT_EQ(feature.general_setting_get_connect_lock(lock), NORVIK_NOT_SUPPORTED);
    EXPECT_EQ(feature.general_setting_set_connect_lock(1), NORVIK_NOT_SUPPORTED);
    EXPECT_EQ(feature.general_setting_get_key_lock(lock), NORVIK_NOT_SUPPORTED);
    EXPECT_EQ(feature.general_setting_set_key_lock(1), NORVIK_NOT_SUPPORTED);
    EXPECT_EQ(lock, 5);
    // An unsupported call is answered on the host: the device has not seen a single request.
    EXPECT_TRUE(emu.device().requests().empty());
}

TEST_F(general_setting, rejected_and_corrupt_replies_fail)
{
    // The faults hit different calls: a rejected read, a read whose reply has a bad check
    // sequence, and a rejected write. They all come back as the general failure, and the outputs
    // keep their values.
    misbehave([](class_emulator_misbehaviour& m) { m.reject_code = 0x13; });
    QString name = QStringLiteral("keep");
    EXPECT_EQ(feature.general_setting_get_device_name(name), NORVIK_FAILED);
    misbehave([](class_emulator_misbehaviour& m) { m.bad_check = true; });
    unsigned char b1 = 7, b2 = 7, b3 = 7;
    EXPECT_EQ(feature.general_setting_get_beep_function(b1, b2, b3), NORVIK_FAILED);
    misbehave([](class_emulator_misbehaviour& m) { m.reject_code = 0x15; });
    EXPECT_EQ(feature.general_setting_set_device_name(QStringLiteral("x")), NORVIK_FAILED)
        << "not 8: the device said nothing";
    EXPECT_EQ(name, QStringLiteral("keep"));
    EXPECT_EQ(b1 + b2 + b3, 21);
}

TEST_F(general_setting, short_and_long_replies)
{
    // A clock reply cut after the day fails, as one cut before the status does:
    // its missing hour and minute are not 00:00.
    edit_answers(0x000D, [](QByteArray& r) { r.truncate(9); });
    // Nine bytes hold the header, the status, the year, the month and the day. The date could be
    // decoded, yet it is not handed out: year stays 0.
    unsigned short year = 0;
    unsigned char month = 0, day = 0, hour = 9, minute = 9;
    ASSERT_EQ(feature.general_setting_get_device_time(year, month, day, hour, minute), NORVIK_FAILED);
    EXPECT_EQ(year, 0);
    EXPECT_EQ(hour, 9);
    EXPECT_EQ(minute, 9);

    // Four bytes are the header alone, without even a status.
    edit_answers(0x0032, [](QByteArray& r) { r.truncate(4); });
    unsigned char b1 = 7, b2 = 7, b3 = 7;
    EXPECT_EQ(feature.general_setting_get_beep_function(b1, b2, b3), NORVIK_FAILED);
    EXPECT_EQ(b1, 7);

    // Extra bytes behind the name field are ignored, so a reply that is too long is accepted where
    // one that is too short fails.
    edit_answers(0x0000, [](QByteArray& r) { r.append(QByteArray(200, '\x41')); });
    QString name;
    ASSERT_EQ(feature.general_setting_get_device_name(name), NORVIK_OK);
    EXPECT_EQ(name, QStringLiteral("Taro's Roamlet"));
}

TEST_F(general_setting, no_answer_fails_after_the_time_out)
{
    misbehave([](class_emulator_misbehaviour& m) { m.no_answer = true; });
    qint64 ms = 0;
    EXPECT_EQ(timed([&] { return feature.general_setting_set_device_time(2014, 3, 5, 12, 30); }, ms),
              NORVIK_FAILED);
    // The lower bound shows that the call really waited for an answer. The upper bound rules out
    // three waits of 1200 ms, which would take 3600 ms.
    EXPECT_GE(ms, 1200);
    EXPECT_LT(ms, 3000);
}
