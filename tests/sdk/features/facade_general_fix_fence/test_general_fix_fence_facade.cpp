// The general settings, positioning and geo-fence families as the panels reach
// them: through the facade started on protocol set 200 against the simulated device.
#include "facade_fixture.h"
#include "fence_samples.h"
#include "norvik_error.h"

using facade_test::hex;

namespace {

// Each test gets a facade already started, so its calls go all the way to the simulated device; if
// start-up fails, the test body is not run.
class general_fix_fence : public facade_test::fixture
{
protected:
    void SetUp() override
    {
        fixture::SetUp();
        ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    }

    // Walks the device's request log to the end and keeps the last packet with this prefix, so a
    // repeated command gives its latest request; with no match the result is empty.
    QByteArray last_request(const char* prefix_hex)
    {
        QByteArray last;
        for (const auto& r : emu.device().requests()) {
            if (r.packet.startsWith(hex(prefix_hex)))
                last = r.packet;
        }
        return last;
    }
};

} // namespace

TEST_F(general_fix_fence, general_settings_reach_the_device)
{
    QString name;
    ASSERT_EQ(sdk->general_setting_get_device_name(name), NORVIK_OK);
    EXPECT_EQ(name, QStringLiteral("Taro's Roamlet"));
    EXPECT_EQ(sdk->general_setting_set_device_name(QString(31, QLatin1Char('z'))), NORVIK_NAME_REFUSED)
        << "the device keeps 30";

    // The login's first-use clock and the general settings' clock are the device's one clock.
    QDateTime when(QDate(2024, 2, 29), QTime(23, 59));
    // Written through the login call and read back below through the general settings; 29 February
    // exists just in leap years, so the year has to travel with the day.
    ASSERT_EQ(sdk->device_connection_init_time(when), NORVIK_OK);
    unsigned short year = 0;
    unsigned char month = 0, day = 0, hour = 0, minute = 0;
    ASSERT_EQ(sdk->general_setting_get_device_time(year, month, day, hour, minute), NORVIK_OK);
    EXPECT_EQ(year, 2024);
    EXPECT_EQ(day, 29);
    EXPECT_EQ(minute, 59);
    EXPECT_EQ(sdk->general_setting_set_device_time(2014, 3, 5, 12, 30), NORVIK_OK);
    EXPECT_TRUE(
        emu.device().control(QStringLiteral("session")).contains(QLatin1String("clock=2014-03-05 12:30")));

    EXPECT_EQ(sdk->general_setting_set_beep_function(1, 2, 3), NORVIK_OK);
    // This call differs from the accepted one just in the third value, so 61 is what the device
    // refuses.
    EXPECT_EQ(sdk->general_setting_set_beep_function(1, 2, 61), NORVIK_FAILED) << "refused by the device";
    EXPECT_EQ(sdk->general_setting_set_key_lock(1), NORVIK_NOT_SUPPORTED);
}

TEST_F(general_fix_fence, the_fence_beep_preview_goes_through_the_general_settings)
{
    ASSERT_EQ(sdk->perview_fencing_beep(3, 1, 5), NORVIK_OK);
    // Four header bytes, then the three arguments as one byte each, in call order.
    EXPECT_EQ(last_request("4bd93900"), hex("4bd93900030105"));
    EXPECT_EQ(sdk->perview_fencing_beep(3, 0, 5), NORVIK_FAILED) << "pattern 0 is refused";
}

TEST_F(general_fix_fence, schedules_and_continuous_positioning)
{
    unsigned short first = 0, count = 0, ids[20] = {};
    ASSERT_EQ(sdk->position_setting_get_postioning_scheduled_num(first, count, ids), NORVIK_OK);
    EXPECT_EQ(count, 2);

    class_positioning_scheduled s;
    ASSERT_EQ(sdk->position_setting_get_postioning_scheduled(s, ids[0]), NORVIK_OK);
    // The edits below send the whole schedule, so it gets the id it was read with.
    s.id = ids[0];
    EXPECT_EQ(s.name, QStringLiteral("School run"));
    s.start_time = QTime(7, 0);
    EXPECT_EQ(sdk->position_setting_edit_postioning_scheduled(s), NORVIK_OK);
    // The same schedule was accepted just above, so the zero interval is what gets refused; this
    // family reports that as NORVIK_DEVICE_REFUSED, where the beep calls give NORVIK_FAILED.
    s.interval = 0;
    EXPECT_EQ(sdk->position_setting_edit_postioning_scheduled(s), NORVIK_DEVICE_REFUSED)
        << "refused by the device";
    EXPECT_EQ(sdk->position_setting_delete_postioning_scheduled(77), NORVIK_DEVICE_REFUSED);

    unsigned short interval = 3600;
    unsigned int duration = 1440;
    EXPECT_EQ(sdk->position_setting_set_positioning_continous(interval, duration), NORVIK_OK);
    // Cleared first, so that 3600 and 1440 can come only from the read.
    interval = 0;
    duration = 0;
    ASSERT_EQ(sdk->position_setting_get_positioning_continous(interval, duration), NORVIK_OK);
    EXPECT_EQ(interval, 3600);
    EXPECT_EQ(duration, 1440u);
}

TEST_F(general_fix_fence, a_refused_fence_add_keeps_the_not_on_the_device_marker)
{
    fencing_item refused = td_test::park_fence(0); // no circle
    EXPECT_EQ(sdk->add_fencing_item(refused), NORVIK_FAILED);
    EXPECT_EQ(refused.id, 0xFFFF);
    // So a later change names no fence of the device (never fence 0).
    refused.circles[0] = {139.7, 35.6, 50};
    EXPECT_EQ(sdk->modify_fencing_item(refused), NORVIK_FAILED);
    // The fence id fills the two bytes after the four-byte header; ffff shows that the marker went
    // out unchanged.
    EXPECT_EQ(last_request("4bd93100").mid(4, 2), hex("ffff"));

    fencing_item added = td_test::park_fence(2);
    ASSERT_EQ(sdk->add_fencing_item(added), NORVIK_OK);
    // The add replaces the 0xFFFF marker with the id that the device gave.
    EXPECT_EQ(added.id, 3);
    EXPECT_EQ(added.number, 203);
    fencing_num num;
    ASSERT_EQ(sdk->get_fencing_num(num), NORVIK_OK);
    EXPECT_EQ(num.num, 3);
    EXPECT_EQ(num.ids[2], 3);
    fencing_item read;
    ASSERT_EQ(sdk->get_fencing_item(3, read), NORVIK_OK);
    // park_fence() gives circle k a radius of 100 + 10 * k, so circle 1 has 110.
    EXPECT_EQ(read.circles[1].radius, 110);
    EXPECT_EQ(sdk->del_fencing_item(3), NORVIK_OK);
    EXPECT_EQ(sdk->del_fencing_item(3), NORVIK_FAILED) << "already gone";
}
