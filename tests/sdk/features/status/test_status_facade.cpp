// The device status through the facade of protocol set 200: its reads, and the SIM
// and new-mail indications arriving as the facade's signals on the thread that
// owns the SDK object (queued from the serial event thread).
#include "facade_fixture.h"
#include "norvik_error.h"

#include <QThread>

#include <atomic>

using namespace facade_test;

namespace {

class status_facade : public fixture
{
protected:
    void SetUp() override
    {
        fixture::SetUp();
        ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
        QObject::connect(
            sdk.get(), &class_bl_interface::signal_usim_status, sdk.get(),
            [this](USIM_STATUS s) {
                sim_states.push_back(s);
                on_own_thread = on_own_thread && QThread::currentThread() == sdk->thread();
            },
            Qt::DirectConnection);
        QObject::connect(
            sdk.get(), &class_bl_interface::signal_new_email_arrival, sdk.get(),
            [this] {
                ++emails;
                on_own_thread = on_own_thread && QThread::currentThread() == sdk->thread();
            },
            Qt::DirectConnection);
    }

    std::vector<USIM_STATUS> sim_states;
    int emails = 0;
    bool on_own_thread = true;
};

} // namespace

TEST_F(status_facade, reads_go_to_the_device)
{
    emu.device().control(QStringLiteral("battery 55"));
    int battery = -1;
    ASSERT_EQ(sdk->setting_status_get_device_battery(battery), NORVIK_OK);
    EXPECT_EQ(battery, 55);
    QMultiMap<QString, QString> version;
    ASSERT_EQ(sdk->setting_status_get_device_version(version), NORVIK_OK);
    EXPECT_EQ(version.value(QStringLiteral("Device_IMEI")), QStringLiteral("356938035643809"));
    EXPECT_EQ(sdk->setting_status_check_password(QStringLiteral("123456")), NORVIK_OK);
    EXPECT_EQ(sdk->setting_status_check_password(QStringLiteral("123456789012")), NORVIK_FAILED);
}

TEST_F(status_facade, the_sim_state_and_new_mail_arrive_queued_on_the_sdk_thread)
{
    emu.device().control(QStringLiteral("sim-state 2"));
    emu.device().control(QStringLiteral("new-email"));
    ASSERT_TRUE(pump_until([&] { return sim_states.size() == 1 && emails == 1; }));
    EXPECT_EQ(sim_states[0], USIM_STATUS_INVALID_CARD);
    EXPECT_TRUE(on_own_thread);

    USIM_STATUS now = USIM_STATUS_READY;
    ASSERT_EQ(sdk->setting_status_get_usim_status(now), NORVIK_OK);
    EXPECT_EQ(now, USIM_STATUS_INVALID_CARD);
}

TEST_F(status_facade, other_frames_announce_nothing)
{
    // Another family's indication, a SIM notice without its state, a corrupt one and
    // a rejection frame that carries the SIM header.
    emu.device().send_unsolicited(hex("4bd9410002"));
    emu.device().send_unsolicited(hex("4bd94c00"));
    emu.device().send_unsolicited(hex("4bd94c0003"), true);
    emu.device().send_raw_diag(hex("134bd94c0003") + hex("00007e"));
    // Then a good one, so that everything before it has been seen.
    emu.device().send_unsolicited(hex("4bd94c0001"));
    ASSERT_TRUE(pump_until([&] { return !sim_states.empty(); }));
    EXPECT_EQ(sim_states, std::vector<USIM_STATUS>{USIM_STATUS_NO_CARD});
    EXPECT_EQ(emails, 0);
}
