// The SDK facade end to end against the simulated device on pseudo-terminals, with
// the shipped configuration files: listing, start and stop, the protocol sets, the
// device going away, and the events it relays.
#include "facade_fixture.h"
#include "norvik_error.h"

#include <QSignalSpy>

#include <algorithm>
#include <atomic>

using namespace facade_test;

namespace {

class bl_interface : public fixture
{
};

QStringList addresses(const QList<class_device_property>& devices)
{
    QStringList out;
    for (const auto& d : devices)
        out << d.device_address;
    return out;
}

} // namespace

TEST_F(bl_interface, lists_the_device_once_and_the_started_device_first)
{
    // Both ports answer the model: one entry, on the diagnostic port.
    QList<class_device_property> devices{class_device_property()};
    ASSERT_EQ(sdk->get_devices_list(devices), NORVIK_OK);
    ASSERT_EQ(addresses(devices), (QStringList{emu.diag_port()}));
    EXPECT_EQ(devices[0].device_model_name, QLatin1String("RL-Q31"));
    EXPECT_EQ(devices[0].device_display_name, QLatin1String("Roamlet Q31"));
    EXPECT_EQ(devices[0].device_state, 0);
    EXPECT_EQ(devices[0].protocol_set, 200);

    ASSERT_EQ(sdk->startup(devices[0]), NORVIK_OK);
    // The diagnostic port is held by the facade and only the AT port answers the
    // scan: the started device is put first and listed once all the same.
    ASSERT_EQ(sdk->get_devices_list(devices), NORVIK_OK);
    EXPECT_EQ(addresses(devices), (QStringList{emu.diag_port()}));
    EXPECT_EQ(devices[0].device_model_name, QLatin1String("RL-Q31"));
}

TEST_F(bl_interface, startup_connects_and_beats_and_shutdown_disconnects)
{
    class_device_property selected;
    EXPECT_EQ(sdk->get_selected_device(selected), NORVIK_NOT_STARTED);

    QElapsedTimer started;
    started.start();
    ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    EXPECT_EQ(seen("4bc90700"), 1u);
    ASSERT_EQ(sdk->get_selected_device(selected), NORVIK_OK);
    EXPECT_EQ(selected.device_address, emu.diag_port());
    EXPECT_EQ(selected.device_state, 0);
    EXPECT_EQ(selected.protocol_set, 200);
    EXPECT_EQ(sdk->startup(diag_device()), NORVIK_ALREADY_STARTED) << "a second start changes nothing";
    EXPECT_EQ(seen("4bc90700"), 1u);

    // The first heartbeat, 3000 ms after the start (the interval is the handshake's own test).
    ASSERT_TRUE(pump_until([&] { return seen("4bc90100") >= 1; }, 4500));
    EXPECT_GE(started.elapsed(), 2800);

    EXPECT_EQ(sdk->test(), NORVIK_OK);
    EXPECT_EQ(seen("4b440100000000"), 1u);

    std::vector<std::string> order;
    QObject::connect(sdk.get(), &class_bl_interface::signal_contact_loading, [&](int a, int b) {
        EXPECT_EQ(a, -1);
        EXPECT_EQ(b, -1);
        order.push_back("contact");
    });
    QObject::connect(sdk.get(), &class_bl_interface::signal_sms_loading, [&](int a, int b) {
        EXPECT_EQ(a, -1);
        EXPECT_EQ(b, -1);
        order.push_back("sms");
    });
    QObject::connect(sdk.get(), &class_bl_interface::signal_current_file_info, [&](const QString& s, int v) {
        EXPECT_TRUE(s.isEmpty());
        EXPECT_EQ(v, -1);
        order.push_back("file info");
    });
    QObject::connect(sdk.get(), &class_bl_interface::signal_file_copying, [&](int v) {
        EXPECT_EQ(v, -1);
        order.push_back("file copying");
    });
    ASSERT_EQ(sdk->shutdown(), NORVIK_OK);
    EXPECT_EQ(seen("4bc90200"), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"contact", "sms", "file info", "file copying"}));
    EXPECT_EQ(sdk->get_selected_device(selected), NORVIK_NOT_STARTED);

    order.clear();
    EXPECT_EQ(sdk->shutdown(), NORVIK_NOT_STARTED);
    EXPECT_TRUE(order.empty()) << "a shutdown that is not started emits nothing";

    // No heartbeat after the stop: the span is longer than the heartbeat's period.
    const size_t beats = seen("4bc90100");
    pump(3300);
    EXPECT_EQ(seen("4bc90100"), beats);
}

TEST_F(bl_interface, failed_starts_leave_nothing_behind)
{
    struct row
    {
        int protocol_set;
        int connect_answer;
        int expected;
    };
    const row rows[] = {
        {200, 2, NORVIK_IN_A_CALL},                                     // the device is in a call
        {200, 7, NORVIK_FAILED},                                        // any other refusal
        {0, 0, NORVIK_NOT_SUPPORTED},   {201, 0, NORVIK_NOT_SUPPORTED}, // the plain handshake
        {202, 0, NORVIK_NOT_SUPPORTED}, {300, 0, NORVIK_NOT_SUPPORTED},
        {999, 0, NORVIK_FAILED}, // no such protocol set
    };
    for (const row& r : rows) {
        emu.device().control(QStringLiteral("connect-answer %1").arg(r.connect_answer));
        emu.device().clear_requests();
        EXPECT_EQ(sdk->startup(diag_device(r.protocol_set)), r.expected) << r.protocol_set;
        class_device_property d;
        EXPECT_EQ(sdk->get_selected_device(d), NORVIK_NOT_STARTED) << r.protocol_set;
        EXPECT_EQ(sdk->shutdown(), NORVIK_NOT_STARTED) << r.protocol_set;
        EXPECT_EQ(seen("4bc9"), r.protocol_set == 200 ? 1u : 0u) << "only the DIAG handshake talks";
    }
    // The port was closed each time: the scan probes it again, and a start succeeds.
    QList<class_device_property> devices;
    sdk->get_devices_list(devices);
    EXPECT_TRUE(addresses(devices).contains(emu.diag_port()));
    emu.device().control(QStringLiteral("connect-answer 1"));
    EXPECT_EQ(sdk->startup(diag_device()), NORVIK_OK) << "answer 1 connects like 0";
}

TEST_F(bl_interface, the_at_sets_greet_the_at_port)
{
    ASSERT_EQ(sdk->startup(at_device(401)), NORVIK_OK);
    ASSERT_EQ(sdk->shutdown(), NORVIK_OK);
    EXPECT_EQ(seen("4bc9"), 0u);

    // Five unanswered greetings: the diagnostic port does not speak AT.
    QElapsedTimer clock;
    clock.start();
    class_device_property wrong = at_device(400);
    wrong.device_address = emu.diag_port();
    EXPECT_EQ(sdk->startup(wrong), NORVIK_FAILED);
    EXPECT_GE(clock.elapsed(), 5000);
}

TEST_F(bl_interface, a_request_the_unplug_cuts_answers_16)
{
    ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    // The device goes while a settings write waits for its answer: the caller
    // hears that it went, as every later call does, not that it refused.
    emu.device().call([](class_emulator_engine& e) {
        e.dispatch().add_diag(0xD9, 0x0033, [&e](class_emulator_context&) {
            QMetaObject::invokeMethod(
                &e, [&e] { e.unplug(); }, Qt::QueuedConnection);
        });
    });
    EXPECT_EQ(sdk->general_setting_set_beep_function(1, 2, 3), NORVIK_NOT_CONNECTED);
}

TEST_F(bl_interface, after_an_unplug_the_facade_stays_started_and_answers_16)
{
    ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    int answer = -1;
    ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);
    ASSERT_TRUE(sdk->device_connection_get_login_status());

    unplug_and_wait();
    class_device_property d;
    ASSERT_EQ(sdk->get_selected_device(d), NORVIK_OK);
    EXPECT_EQ(d.device_state, 1);
    EXPECT_TRUE(d.device_model_name.isEmpty());
    EXPECT_TRUE(d.device_address.isEmpty());
    EXPECT_EQ(d.protocol_set, 0);
    EXPECT_FALSE(sdk->device_connection_get_login_status()) << "the line drop ends the login";
    EXPECT_EQ(sdk->test(), NORVIK_NOT_CONNECTED);
    EXPECT_EQ(sdk->device_connection_logout_device(), NORVIK_NOT_CONNECTED);
    EXPECT_EQ(sdk->startup(diag_device()), NORVIK_ALREADY_STARTED);

    // Back on new ports: the facade does not take the device back by itself, and
    // no longer lists it first.
    ASSERT_TRUE(emu.device().replug());
    QList<class_device_property> devices;
    ASSERT_EQ(sdk->get_devices_list(devices), NORVIK_OK);
    EXPECT_EQ(addresses(devices), (QStringList{emu.diag_port()}));
    EXPECT_EQ(sdk->test(), NORVIK_NOT_CONNECTED);

    emu.device().clear_requests();
    ASSERT_EQ(sdk->shutdown(), NORVIK_OK);
    EXPECT_EQ(seen("4bc90200"), 0u) << "no disconnect for a device that went away";
    EXPECT_EQ(sdk->startup(diag_device()), NORVIK_OK);
}

TEST_F(bl_interface, a_line_drop_still_on_its_way_does_not_end_the_next_connection)
{
    // The panels hear of a drop on their own thread. When the device is back and
    // started again before that notice is handled, it belongs to the connection
    // before: delivered, it would shut the new one down and nothing would start it.
    ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    QObject panel;
    int drops = 0;
    QObject::connect(sdk.get(), &class_bl_interface::signal_device_changed, &panel, [&](bool present) {
        if (!present)
            ++drops;
    });

    emu.device().unplug();
    // Waits without handling this thread's events, as a busy window would.
    class_device_property d;
    td_test::wait_until([&] { return sdk->get_selected_device(d) != NORVIK_OK || d.device_state == 1; });
    ASSERT_EQ(d.device_state, 1) << "the SDK forgets the dropped device at once";
    ASSERT_TRUE(emu.device().replug());
    ASSERT_EQ(sdk->shutdown(), NORVIK_OK);
    ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);

    pump(300); // no drop is reported within it
    EXPECT_EQ(drops, 0);
    ASSERT_EQ(sdk->get_selected_device(d), NORVIK_OK);
    EXPECT_EQ(d.device_state, 0);
    EXPECT_EQ(sdk->test(), NORVIK_OK);

    // A drop of the connection in use still reaches the panels.
    unplug_and_wait();
    EXPECT_TRUE(pump_until([&] { return drops >= 1; }));
    EXPECT_EQ(drops, 1);
}

TEST_F(bl_interface, device_events_reach_the_facade_signals)
{
    ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    int answer = -1;
    ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);

    std::atomic<int> notices{0};
    std::atomic<int> reason{-1};
    std::atomic<bool> logged_in_at_signal{true};
    QObject::connect(sdk.get(), &class_bl_interface::signal_device_nofify_disconnect, [&] { ++notices; });
    QObject::connect(
        sdk.get(), &class_bl_interface::signal_initiative_logout, sdk.get(),
        [&](quint8 r) {
            logged_in_at_signal = sdk->device_connection_get_login_status();
            reason = r;
        },
        Qt::DirectConnection);
    // A receiver on another thread gets the logout notice queued, with its reason.
    QObject receiver_on_gui;
    std::atomic<int> queued_reason{-1};
    QObject::connect(sdk.get(), &class_bl_interface::signal_initiative_logout, &receiver_on_gui,
                     [&](quint8 r) { queued_reason = r; });

    emu.device().control(QStringLiteral("logout-notice 7"));
    emu.device().control(QStringLiteral("disconnect-notice"));
    ASSERT_TRUE(pump_until([&] { return reason == 7 && queued_reason == 7 && notices == 1; }));
    EXPECT_FALSE(logged_in_at_signal);
    EXPECT_FALSE(sdk->device_connection_get_login_status());
    class_device_property d;
    ASSERT_EQ(sdk->get_selected_device(d), NORVIK_OK);
    EXPECT_EQ(d.device_state, 0) << "the disconnect notice changes nothing in the SDK";
    EXPECT_EQ(sdk->test(), NORVIK_OK);
}

TEST_F(bl_interface, the_login_session_through_the_facade)
{
    QString pw = QStringLiteral("123456");
    bool flag = false;
    int answer = -1;
    QDateTime when(QDate(2024, 2, 29), QTime(23, 59));
    EXPECT_EQ(sdk->device_connection_verify_password(pw, flag), NORVIK_NOT_SUPPORTED) << "4 before a start";
    EXPECT_FALSE(sdk->device_connection_get_login_status());

    ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    ASSERT_EQ(sdk->device_connection_is_password_saved(flag), NORVIK_OK);
    EXPECT_TRUE(flag);
    ASSERT_EQ(sdk->device_connection_verify_password(pw, flag), NORVIK_OK);
    EXPECT_TRUE(flag);
    ASSERT_EQ(sdk->device_connection_is_member_list_empty(flag), NORVIK_OK);
    EXPECT_FALSE(flag);
    ASSERT_EQ(sdk->device_connection_init_time(when), NORVIK_OK);
    EXPECT_EQ(
        emu.device().control(QStringLiteral("session")).contains(QLatin1String("clock=2024-02-29 23:59")),
        true);
    ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(sdk->device_connection_get_login_status());
    QString next = QStringLiteral("new-pass1");
    EXPECT_EQ(sdk->device_connection_set_password(next), NORVIK_OK);
    ASSERT_EQ(sdk->device_connection_resend_password(answer), NORVIK_OK);
    EXPECT_EQ(sdk->device_connection_simulate_crash(), NORVIK_OK);
    ASSERT_EQ(sdk->device_connection_logout_device(), NORVIK_OK);
    EXPECT_FALSE(sdk->device_connection_get_login_status());

    // A new start begins logged out.
    ASSERT_EQ(sdk->device_connection_send_login_to_device(answer), NORVIK_OK);
    ASSERT_EQ(sdk->shutdown(), NORVIK_OK);
    ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    EXPECT_FALSE(sdk->device_connection_get_login_status());
}

namespace {

QStringList g_warnings;

void keep_warnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

} // namespace

// Some feature signals are wired by name (their slots are protected): a name that
// does not resolve would only show as a warning.
TEST_F(bl_interface, every_feature_connection_resolves)
{
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keep_warnings);
    const int base = sdk->startup(diag_device(0));
    const int working = sdk->startup(diag_device(200));
    qInstallMessageHandler(previous);
    EXPECT_EQ(base, 4);
    EXPECT_EQ(working, 0);
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join('\n').toStdString();
}

// A read of the battery that timed out, sent again at once or 600 ms later to a
// device that now answers at once, gets its own answer; a late answer to the first
// read is never taken for it.
TEST_F(bl_interface, a_read_sent_again_after_its_time_out_gets_its_own_answer)
{
    ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    struct row
    {
        const char* misbehaviour;
        int retry_after_ms;
    };
    for (const row& r :
         {row{"no-answer on=D9:0004", 0}, row{"no-answer on=D9:0004", 600}, row{"late 1300 on=D9:0004", 0}}) {
        emu.device().control("battery 40");
        emu.device().control(r.misbehaviour);
        int level = -1;
        EXPECT_EQ(sdk->setting_status_get_device_battery(level), NORVIK_FAILED) << r.misbehaviour;
        emu.device().control("battery 80");
        pump(r.retry_after_ms);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(sdk->setting_status_get_device_battery(level), NORVIK_OK)
            << r.misbehaviour << " after " << r.retry_after_ms;
        EXPECT_EQ(level, 80) << r.misbehaviour << ": the answer to the read sent again";
        EXPECT_LT(clock.elapsed(), 1000) << r.misbehaviour;
        // Nothing of the row is left for the next: a late answer leaves before the
        // answers queued behind it, so it came before this read's own.
    }
}
