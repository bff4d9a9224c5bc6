// The positioning variant against the simulated device: continuous positioning and
// schedules read, added, edited and deleted; the device's refusals, hostile counts,
// rejected, short and missing replies.
#include "class_bl_positioning_setting_diag_base.h"
#include "diag_feature_fixture.h"
#include "norvik_error.h"

using td_test::hex;

namespace {

// Drives the positioning calls of class_bl_positioning_setting_diag_base against an emulated
// device and checks both ends: what the caller gets back, and what the device received or now
// holds. A test calls `feature`, compares request bytes through `seen`, and reads or changes the
// emulator's own state through `on_device`. Faults come from `edit_answers`, which alters the
// reply to one command, and `misbehave`, which makes the emulator reject a request or stay silent.
// The tests count on a starting state of two schedules, ids 1 and 2, and a continuous interval of
// 30.
class positioning_setting : public td_test::diag_feature_fixture<class_bl_positioning_setting_diag_base>
{
protected:
    // A schedule the device accepts as it stands; a test spoils one field to get a refusal. The id
    // and number are left unset, so values filled in by an add show up.
    static class_positioning_scheduled evening()
    {
        class_positioning_scheduled s;
        s.name = QString::fromUtf8("夕方の見守り");
        s.state = 1;
        s.start_date = QDate(2024, 6, 1);
        s.end_date = QDate(2024, 8, 31);
        s.has_end_date = true;
        s.start_time = QTime(17, 0);
        s.end_time = QTime(19, 30);
        s.interval = 20;
        s.week_days = 127;
        return s;
    }

    std::vector<quint16> ids_on_device()
    {
        // Taken from the emulator's state and not through the feature, so a wrong list reply
        // cannot hide what an add or a delete did.
        std::vector<quint16> ids;
        on_device([&](class_emulator_state& s) {
            for (const emulator_schedule& x : s.positioning.schedules.items)
                ids.push_back(x.id);
        });
        return ids;
    }
};

} // namespace

TEST_F(positioning_setting, continuous_positioning_is_read_and_written)
{
    unsigned short interval = 0;
    unsigned int duration = 0;
    ASSERT_EQ(feature.get_positioning_continous(interval, duration), NORVIK_OK);
    EXPECT_EQ(interval, 30) << "the demo fixture";
    EXPECT_EQ(duration, 60u);

    interval = 600;
    duration = 1440;
    ASSERT_EQ(feature.set_positioning_continous(interval, duration), NORVIK_OK);
    // After the four header bytes come the interval in 16 bits and the duration in 32, low byte
    // first: 600 is 0x0258, sent as 58 02, and 1440 is 0x05A0, sent as a0 05 00 00.
    EXPECT_EQ(seen(0x002C).back(), hex("4bd92c005802a0050000"));
    interval = 0;
    duration = 0;
    ASSERT_EQ(feature.get_positioning_continous(interval, duration), NORVIK_OK);
    EXPECT_EQ(interval, 600);
    EXPECT_EQ(duration, 1440u);
}

TEST_F(positioning_setting, a_refused_continuous_setting_answers_5)
{
    unsigned short interval = 5; // below the device's 10 seconds
    unsigned int duration = 60;
    EXPECT_EQ(feature.set_positioning_continous(interval, duration), NORVIK_DEVICE_REFUSED);
    on_device([](class_emulator_state& s) { EXPECT_EQ(s.positioning.continuous_interval, 30); });

    // A read the device answers with a failure status answers 0 and writes nothing.
    edit_answers(0x002B, [](QByteArray& r) { r[4] = 1; });
    // The call answers OK here too, so only the untouched 7s tell that nothing was read.
    interval = 7;
    duration = 7;
    EXPECT_EQ(feature.get_positioning_continous(interval, duration), NORVIK_OK);
    EXPECT_EQ(interval, 7);
    EXPECT_EQ(duration, 7u);
}

TEST_F(positioning_setting, schedules_are_listed_and_read)
{
    unsigned short first = 0, count = 0, ids[20] = {};
    ASSERT_EQ(feature.get_postioning_scheduled_num(first, count, ids), NORVIK_OK);
    EXPECT_EQ(first, 20);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[1], 2);

    class_positioning_scheduled s;
    s.id = ids[1];
    s.valid = 1;
    ASSERT_EQ(feature.get_postioning_scheduled(s, ids[1]), NORVIK_OK);
    EXPECT_EQ(seen(0x0027).back(), hex("4bd927000200"));
    EXPECT_EQ(s.id, 2) << "the id the caller set stays";
    EXPECT_EQ(s.valid, 1);
    EXPECT_EQ(s.number, 102);
    EXPECT_EQ(s.name, QString::fromUtf8("週末の散歩"));
    EXPECT_EQ(s.state, 0);
    EXPECT_EQ(s.start_date, QDate(2024, 5, 1));
    EXPECT_EQ(s.end_date, QDate(2024, 12, 31));
    EXPECT_TRUE(s.has_end_date);
    EXPECT_EQ(s.end_date_ful_str, QStringLiteral("20241231"));
    EXPECT_EQ(s.start_time, QTime(9, 0));
    EXPECT_EQ(s.end_time, QTime(12, 0));
    EXPECT_EQ(s.interval, 30);
    EXPECT_EQ(s.week_days, 96);

    // The record still holds schedule 2 when it is read into again, so its end date of 31 December
    // must be cleared, not just left unset, when the device reports an open end.
    ASSERT_EQ(feature.get_postioning_scheduled(s, 1), NORVIK_OK);
    EXPECT_FALSE(s.has_end_date);
    EXPECT_EQ(s.end_date_ful_str, QStringLiteral("99999999"));
    EXPECT_FALSE(s.end_date.isValid());
}

TEST_F(positioning_setting, an_unknown_schedule_is_refused_and_the_record_kept)
{
    class_positioning_scheduled s = evening();
    s.id = 40;
    EXPECT_EQ(feature.get_postioning_scheduled(s, 40), NORVIK_DEVICE_REFUSED);
    EXPECT_EQ(s.name, evening().name);
    EXPECT_EQ(feature.edit_postioning_scheduled(s), NORVIK_DEVICE_REFUSED);
    EXPECT_EQ(feature.delete_postioning_scheduled(40), NORVIK_DEVICE_REFUSED) << "nothing was deleted";
    EXPECT_EQ(ids_on_device(), (std::vector<quint16>{1, 2}));
}

TEST_F(positioning_setting, a_schedule_goes_round_add_edit_delete)
{
    class_positioning_scheduled s = evening();
    ASSERT_EQ(feature.add_postioning_scheduled(s), NORVIK_OK);
    EXPECT_EQ(s.id, 3) << "the device's id";
    EXPECT_EQ(s.number, 103) << "and its second value";
    EXPECT_EQ(ids_on_device(), (std::vector<quint16>{1, 2, 3}));

    class_positioning_scheduled back;
    back.id = s.id;
    ASSERT_EQ(feature.get_postioning_scheduled(back, s.id), NORVIK_OK);
    EXPECT_EQ(back.name, s.name);
    EXPECT_EQ(back.end_date, QDate(2024, 8, 31));
    EXPECT_EQ(back.start_time, QTime(17, 0));
    EXPECT_EQ(back.end_time, QTime(19, 30));

    // The edit sends the end date from its text: "99999999" lifts the range.
    back.name = QStringLiteral("Evening");
    // end_date still says 31 August 2024, yet the text wins: it goes out split, with year 9999 and
    // month 99.
    back.end_date_ful_str = QStringLiteral("99999999");
    back.interval = 1440;
    ASSERT_EQ(feature.edit_postioning_scheduled(back), NORVIK_OK);
    on_device([](class_emulator_state& st) {
        const emulator_schedule& x = st.positioning.schedules.items.back();
        EXPECT_EQ(x.name, QStringLiteral("Evening"));
        EXPECT_EQ(x.end_year, 9999);
        EXPECT_EQ(x.end_month, 99);
        EXPECT_EQ(x.interval, 1440);
        EXPECT_EQ(x.number, 103);
    });

    ASSERT_EQ(feature.delete_postioning_scheduled(s.id), NORVIK_OK);
    EXPECT_EQ(seen(0x0029).back(), hex("4bd929000300"));
    EXPECT_EQ(ids_on_device(), (std::vector<quint16>{1, 2}));
}

TEST_F(positioning_setting, a_refused_add_answers_5_and_keeps_the_record)
{
    class_positioning_scheduled bad = evening();
    bad.week_days = 0;
    EXPECT_EQ(feature.add_postioning_scheduled(bad), NORVIK_DEVICE_REFUSED);
    EXPECT_EQ(bad.id, 0);
    EXPECT_EQ(bad.number, 0);

    // A full list: the 21st schedule is refused.
    for (int i = 2; i < 20; ++i) {
        class_positioning_scheduled s = evening();
        ASSERT_EQ(feature.add_postioning_scheduled(s), NORVIK_OK) << i;
    }
    class_positioning_scheduled extra = evening();
    // A marker unlike the small ids handed out so far, to show that a refusal leaves the field
    // alone.
    extra.id = 0xABCD;
    EXPECT_EQ(feature.add_postioning_scheduled(extra), NORVIK_DEVICE_REFUSED);
    EXPECT_EQ(extra.id, 0xABCD);
    EXPECT_EQ(ids_on_device().size(), 20u);
}

TEST_F(positioning_setting, a_hostile_count_never_overruns_the_ids)
{
    // The device now claims 500 entries where two exist and the caller's array holds 20. The count
    // has to be cut to 20, and the slots past the two real ids stay 0.
    ASSERT_EQ(emu.device().control(QStringLiteral("claim-schedule-count 500")).left(5),
              QStringLiteral("claim"));
    unsigned short first = 0, count = 0, ids[20] = {};
    ASSERT_EQ(feature.get_postioning_scheduled_num(first, count, ids), NORVIK_OK);
    EXPECT_EQ(count, 20);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[2], 0);

    edit_answers(0x0026, [](QByteArray& r) { r[4] = 2; });
    // Both start at 9, so the sum of 18 below checks the two at once.
    first = count = 9;
    EXPECT_EQ(feature.get_postioning_scheduled_num(first, count, ids), NORVIK_DEVICE_REFUSED)
        << "a refused count";
    EXPECT_EQ(first + count, 18);
}

TEST_F(positioning_setting, rejected_short_and_missing_replies)
{
    misbehave([](class_emulator_misbehaviour& m) { m.reject_code = 0x14; });
    class_positioning_scheduled s = evening();
    // A rejected request answers FAILED, while one the device handled and turned down answers
    // DEVICE_REFUSED, as in the tests above.
    EXPECT_EQ(feature.add_postioning_scheduled(s), NORVIK_FAILED);
    EXPECT_EQ(s.id, 0);
    EXPECT_EQ(ids_on_device().size(), 2u) << "a rejected request reaches no handler";

    edit_answers(0x0027, [](QByteArray& r) { r.truncate(4); });
    EXPECT_EQ(feature.get_postioning_scheduled(s, 1), NORVIK_FAILED) << "a reply without its status";
    EXPECT_EQ(s.name, evening().name);

    misbehave([](class_emulator_misbehaviour& m) { m.no_answer = true; });
    qint64 ms = 0;
    EXPECT_EQ(timed([&] { return feature.delete_postioning_scheduled(1); }, ms), NORVIK_FAILED);
    // The call must wait at least two seconds before giving up; the upper bound leaves room for a
    // slow machine but catches a second full wait.
    EXPECT_GE(ms, 2000);
    EXPECT_LT(ms, 4000);
}
