// The members variant against the simulated device: the member list, one member,
// add, modify and delete, the log deletions, the device's refusals, hostile counts,
// rejected, corrupt, short, long and missing replies.
#include "class_bl_setting_diag_base.h"
#include "diag_feature_fixture.h"
#include "norvik_error.h"

using td_test::hex;

namespace {

// Runs the member and log-deletion calls of class_bl_setting_diag_base against an emulated device
// and checks both ends: what the caller gets back, and what was sent or changed on the device. A
// test usually makes a call, then compares its outputs with the requests recorded under a command
// number (seen) or with the emulator's own state (on_device). Faults are set up before the call,
// either by rewriting replies (edit_answers) or by making the device misbehave (misbehave). The
// tests count on a device that starts with two members, at indexes 0 and 1, and two logs.
class members : public td_test::diag_feature_fixture<class_bl_setting_diag_base>
{
protected:
    // Leaves index and id at their defaults, -1 and 0, because the device assigns both on an add.
    // Flags 0x11 has bit 1, the owner bit 0x02, clear, so adding this member does not move the
    // owner.
    class_member new_member(const QString& name)
    {
        class_member m;
        m.name = name;
        m.email = name + QStringLiteral("@example.jp");
        m.phone = QStringLiteral("0905555");
        m.flags = 0x11;
        return m;
    }
};

} // namespace

TEST_F(members, the_demo_members_are_read_in_list_order)
{
    // The array needs 30 slots even for two members, since the list decoder writes 30 indexes
    // whatever the count. Starting second at -1 shows that the 0 below was really written.
    int count = -1, second = -1, idx[30];
    ASSERT_EQ(feature.setting_get_member_list(count, second, idx), NORVIK_OK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(idx[0], 0);
    EXPECT_EQ(idx[1], 1);

    QVector<class_member> all;
    ASSERT_EQ(feature.setting_get_all_members(all, second), NORVIK_OK);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].index, 0);
    EXPECT_EQ(all[0].id, 1);
    EXPECT_EQ(all[0].name, QStringLiteral("Owner"));
    EXPECT_EQ(all[0].flags, 0xFF);
    EXPECT_EQ(all[1].index, 1);
    EXPECT_EQ(all[1].name, QString::fromUtf8("山田 花子"));
    EXPECT_EQ(all[1].email, QStringLiteral("hanako@example.jp"));
    EXPECT_EQ(all[1].phone, QStringLiteral("09033334444"));
    // 0x0D is bits 0, 2 and 3. The decoder adds 0x02 by itself to a member handed in with index 0,
    // so a stray owner bit here would mean the wrong index was set before decoding.
    EXPECT_EQ(all[1].flags, 0x0D) << "read with index -1: no owner bit of its own";
    // The plain list call sends no 0x0021 request, and reading the full list sends one per member,
    // so both calls together make two.
    EXPECT_EQ(seen(0x0021).size(), 2u);
}

TEST_F(members, add_modify_and_delete_change_the_device)
{
    class_member m = new_member(QStringLiteral("kenji"));
    // The add writes the assigned index and id back into m, and the modify and delete below depend
    // on them.
    ASSERT_EQ(feature.setting_add_member(m), NORVIK_OK);
    EXPECT_EQ(m.index, 2) << "the device's lowest free index";
    EXPECT_EQ(m.id, 3) << "the device's next id";

    class_member read;
    ASSERT_EQ(feature.setting_get_one_member(m.index, read), NORVIK_OK);
    EXPECT_EQ(read.index, -1) << "not written by a read";
    EXPECT_EQ(read.id, 3);
    EXPECT_EQ(read.name, QStringLiteral("kenji"));
    EXPECT_EQ(read.flags, 0x11);

    m.name = QStringLiteral("kenji s");
    m.flags = 0x15;
    ASSERT_EQ(feature.setting_modify_member(m), NORVIK_OK);
    // Skipping the 4 header bytes, 0200 is index 2 and 0300 is id 3, low byte first.
    EXPECT_EQ(seen(0x0024).back().mid(4, 4), hex("02000300")) << "index and id at 4 and 6";
    // Looks at the device's own state, so the modify is checked without relying on the read path.
    // A failing ASSERT in here leaves only the lambda, and the test body goes on.
    on_device([](class_emulator_state& s) {
        ASSERT_EQ(s.members.members.size(), 3);
        EXPECT_EQ(s.members.members[2].name, QStringLiteral("kenji s"));
        EXPECT_EQ(s.members.members[2].flags, 0x15);
    });

    ASSERT_EQ(feature.setting_delete_member(m.index), NORVIK_OK);
    // A delete names the member by index alone, here 2 as 0200; the id is not sent.
    EXPECT_EQ(seen(0x0023).back(), hex("4bd923000200"));
    QVector<class_member> all;
    int second = 0;
    ASSERT_EQ(feature.setting_get_all_members(all, second), NORVIK_OK);
    EXPECT_EQ(all.size(), 2);
}

// The device keeps one owner at index 0: a member stored with the owner flag
// takes it, and the previous owner takes that member's index without the flag.
TEST_F(members, a_new_owner_takes_index_0_from_the_previous_owner)
{
    class_member m = new_member(QStringLiteral("kenji"));
    // 0x13 is 0x11 with the owner bit 0x02 added.
    m.flags = 0x13;
    ASSERT_EQ(feature.setting_add_member(m), NORVIK_OK);
    // Without the owner bit this add would get index 2, the lowest free one. With it the new
    // member gets 0 and the previous owner gets 2, while the id is still the next one, 3.
    EXPECT_EQ(m.index, 0);
    EXPECT_EQ(m.id, 3);
    QVector<class_member> all;
    int second = 0;
    ASSERT_EQ(feature.setting_get_all_members(all, second), NORVIK_OK);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].name, QStringLiteral("kenji"));
    EXPECT_EQ(all[0].index, 0);
    EXPECT_EQ(all[1].name, QStringLiteral("Owner"));
    EXPECT_EQ(all[1].index, 2);
    EXPECT_EQ(all[1].id, 1) << "ids stay the members' own";
    // 0xFF less the owner bit 0x02.
    EXPECT_EQ(all[1].flags, 0xFD);

    // The same by a modify: the previous owner takes the modified member's index.
    class_member hanako = all[2];
    // List position and index differ by now: the order is kenji at 0, Owner at 2, hanako at 1. So
    // kenji must end up at index 1 below, with flags 0x13 less 0x02, which is 0x11.
    hanako.flags |= 0x02;
    ASSERT_EQ(feature.setting_modify_member(hanako), NORVIK_OK);
    ASSERT_EQ(feature.setting_get_all_members(all, second), NORVIK_OK);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].name, QString::fromUtf8("山田 花子"));
    EXPECT_EQ(all[0].index, 0);
    EXPECT_EQ(all[1].name, QStringLiteral("kenji"));
    EXPECT_EQ(all[1].index, 1);
    EXPECT_EQ(all[1].flags, 0x11);
}

TEST_F(members, refusals_are_failures_and_leave_the_outputs)
{
    // A full list refuses the 31st member; the caller's member keeps its marks.
    on_device([](class_emulator_state& s) {
        while (s.members.members.size() < 30) {
            emulator_member m;
            // The fillers get indexes 12 to 39, clear of the demo members at 0 and 1 and of the
            // 999 used below as an unknown index.
            m.index = static_cast<quint16>(s.members.members.size() + 10);
            m.id = m.index;
            s.members.members.append(m);
        }
    });
    class_member m = new_member(QStringLiteral("late"));
    EXPECT_EQ(feature.setting_add_member(m), NORVIK_FAILED);
    EXPECT_EQ(m.index, -1);
    EXPECT_EQ(m.id, 0);

    class_member unknown;
    unknown.name = QStringLiteral("keep");
    EXPECT_EQ(feature.setting_get_one_member(999, unknown), NORVIK_FAILED);
    EXPECT_EQ(unknown.name, QStringLiteral("keep"));
    EXPECT_EQ(feature.setting_delete_member(999), NORVIK_FAILED);

    class_member wrong_id = new_member(QStringLiteral("x"));
    // Index 1 is in use, but 99 is not the id of the member there, so a matching index alone does
    // not get a modify accepted.
    wrong_id.index = 1;
    wrong_id.id = 99;
    EXPECT_EQ(feature.setting_modify_member(wrong_id), NORVIK_FAILED);
    on_device([](class_emulator_state& s) {
        EXPECT_EQ(s.members.members[1].name, QString::fromUtf8("山田 花子"));
    });

    // A text longer than its field is refused before anything is sent.
    emu.device().clear_requests();
    // The name field holds 31 units including the closing zero, so 30 characters fit and 31 do
    // not.
    class_member too_long = new_member(QString(31, QLatin1Char('n')));
    EXPECT_EQ(feature.setting_add_member(too_long), NORVIK_FAILED);
    too_long.index = 1;
    too_long.id = 2;
    EXPECT_EQ(feature.setting_modify_member(too_long), NORVIK_FAILED);
    EXPECT_TRUE(emu.device().requests().empty());
}

TEST_F(members, logs_are_deleted_by_name_once)
{
    QString history = QStringLiteral("fm/history_log.txt");
    ASSERT_EQ(feature.setting_delete_history(history), NORVIK_OK);
    // The name takes 18 bytes and 494 zeros fill the rest of the 512-byte field.
    EXPECT_EQ(seen(0x003B).back(), hex("4bd93b00") + history.toUtf8() + QByteArray(512 - 18, '\0'));
    EXPECT_EQ(feature.setting_delete_history(history), NORVIK_FAILED) << "gone already";

    QString log = QStringLiteral("fs:/fm/356938035643809_20140305.log");
    ASSERT_EQ(feature.setting_delete_position(log), NORVIK_OK);
    EXPECT_EQ(feature.setting_delete_position(log), NORVIK_FAILED);
    // Both lists are compared whole: the two refused repeats must not have added a second entry to
    // deleted_logs.
    on_device([&](class_emulator_state& s) {
        EXPECT_TRUE(s.members.logs.isEmpty());
        EXPECT_EQ(s.members.deleted_logs, QStringList({history, log}));
    });

    emu.device().clear_requests();
    QString with_zero = QStringLiteral("fm/history_log.txt") + QChar(0) + QStringLiteral("x");
    EXPECT_EQ(feature.setting_delete_position(with_zero), NORVIK_FAILED);
    EXPECT_TRUE(emu.device().requests().empty());
}

TEST_F(members, a_hostile_count_reads_no_more_than_30_members)
{
    // The device claims 65535 members in its 30-slot list.
    edit_answers(0x0020, [](QByteArray& r) {
        // The reply has 4 header bytes, the status at 4, second at 5 and 6, the count at 7 and 8,
        // and the 2-byte indexes from 9.
        r[7] = char(0xFF);
        r[8] = char(0xFF);
        for (int i = 0; i < 30; ++i)
            r[9 + 2 * i] = char(i % 2); // the two demo members, again and again
    });
    int count = 0, second = 0, idx[30];
    ASSERT_EQ(feature.setting_get_member_list(count, second, idx), NORVIK_OK);
    EXPECT_EQ(count, 30);
    QVector<class_member> all;
    ASSERT_EQ(feature.setting_get_all_members(all, second), NORVIK_OK);
    // Repeated indexes are not merged: 30 slots naming two members give 30 entries and 30
    // requests.
    EXPECT_EQ(all.size(), 30);
    EXPECT_EQ(seen(0x0021).size(), 30u);
}

TEST_F(members, a_failed_step_empties_the_whole_list)
{
    // The fault matches only command 0x0021, so the list request 0x0020 still succeeds and the
    // failure comes at a member read.
    misbehave([](class_emulator_misbehaviour& m) {
        m.reject_code = 0x13;
        m.subsystem = 0xD9;
        m.command = 0x0021;
        m.count = 1;
    });
    // Starts with three entries, so an empty result proves that the failed call cleared the vector
    // and did not just leave it alone.
    QVector<class_member> all(3);
    int second = 0;
    EXPECT_EQ(feature.setting_get_all_members(all, second), NORVIK_FAILED);
    EXPECT_TRUE(all.isEmpty());
}

TEST_F(members, rejected_corrupt_short_and_long_replies_fail)
{
    int count = -1, second = -1, idx[30] = {};
    // Failed calls leave count and second at -1, which is why the same variables can serve the
    // cases one after another without a reset.
    const auto expect_untouched = [&](const char* why) {
        EXPECT_EQ(feature.setting_get_member_list(count, second, idx), NORVIK_FAILED) << why;
        EXPECT_EQ(count, -1) << why;
        EXPECT_EQ(second, -1) << why;
    };
    misbehave([](class_emulator_misbehaviour& m) { m.reject_code = 0x14; });
    expect_untouched("rejected");
    misbehave([](class_emulator_misbehaviour& m) { m.bad_check = true; });
    expect_untouched("bad check sequence");
    edit_answers(0x0020, [](QByteArray& r) { r.chop(1); });
    expect_untouched("68 bytes");
    // Edits stack: this one works on the 68 bytes of the one before.
    edit_answers(0x0020, [](QByteArray& r) { r.append(QByteArray(2, '\0')); });
    expect_untouched("70 bytes");

    class_member m = new_member(QStringLiteral("m"));
    // An add reply is exactly 9 bytes; with this one it has 10, and the caller's member must get
    // no index from it.
    edit_answers(0x0022, [](QByteArray& r) { r.append(char(0)); });
    EXPECT_EQ(feature.setting_add_member(m), NORVIK_FAILED);
    EXPECT_EQ(m.index, -1);
}

TEST_F(members, no_answer_fails_after_the_time_out)
{
    misbehave([](class_emulator_misbehaviour& m) { m.no_answer = true; });
    QString history = QStringLiteral("fm/history_log.txt");
    qint64 ms = 0;
    // timed passes on the call's result and stores the elapsed time in ms. The lower bound shows
    // that the call really waited, the upper one allows it a second beyond the time-out.
    EXPECT_EQ(timed([&] { return feature.setting_delete_history(history); }, ms), NORVIK_FAILED);
    EXPECT_GE(ms, class_bl_setting_diag_base::time_out_ms);
    EXPECT_LT(ms, class_bl_setting_diag_base::time_out_ms + 1000);
}
