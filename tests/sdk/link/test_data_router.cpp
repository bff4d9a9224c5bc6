// The command router against the simulated device over real pseudo-terminals.
#include "class_data_router.h"
#include "class_emulator_codec.h"
#include "class_protocol_at.h"
#include "class_protocol_diag.h"
#include "emulator_fixture.h"
#include "norvik_error.h"
#include "test_bytes.h"
#include "test_events.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using steady = std::chrono::steady_clock;

using td_test::hex;

// Runs f on another thread after ms milliseconds.
class later
{
public:
    later(int ms, std::function<void()> f)
        : worker([ms, f] {
              std::this_thread::sleep_for(std::chrono::milliseconds(ms));
              f();
          })
    {
    }
    ~later() { worker.join(); }

private:
    std::thread worker;
};

class data_router : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
        watch(router);
        ASSERT_EQ(router.start_com(emu.diag_port()), NORVIK_OK);
    }

    void watch(class_data_router& r)
    {
        QObject::connect(&r, &class_data_router::signal_indicate_cmd, [this](const class_response_cmd& x) {
            std::lock_guard<std::mutex> l(m);
            indications.push_back({x, steady::now()});
        });
        QObject::connect(&r, &class_data_router::signal_device_changed, [this](bool v) {
            std::lock_guard<std::mutex> l(m);
            device_changes.push_back(v);
        });
    }

    class_send_cmd heartbeat() const
    {
        class_send_cmd c;
        diag.make_heartbeat_cmd_q31_3(c);
        return c;
    }

    class_send_cmd test_cmd() const
    {
        class_send_cmd c;
        diag.make_test_cmd(c);
        return c;
    }

    void misbehave(std::function<void(class_emulator_misbehaviour&)> set)
    {
        class_emulator_misbehaviour m;
        set(m);
        emu.device().misbehave(m);
    }

    // The test command answers with a running number, so that answers can be told apart.
    void number_the_test_answers()
    {
        emu.device().call([](class_emulator_engine& e) {
            e.dispatch().add_diag(0x44, 0x01, [n = 0](class_emulator_context& ctx) mutable {
                ctx.reply_with(QByteArray(1, char(++n)));
            });
        });
    }

    std::vector<QByteArray> indication_payloads()
    {
        std::lock_guard<std::mutex> l(m);
        std::vector<QByteArray> out;
        for (const auto& i : indications)
            out.push_back(i.first.payload);
        return out;
    }

    bool wait_for_indications(size_t n, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            {
                std::lock_guard<std::mutex> l(m);
                if (indications.size() >= n)
                    return true;
            }
            QThread::msleep(2);
        }
        return false;
    }

    // What the routers' signals record outlives the routers, which emit from their
    // serial threads until they are destroyed.
    std::mutex m;
    std::vector<std::pair<class_response_cmd, steady::time_point>> indications;
    std::vector<bool> device_changes;
    td_test::emulator_fixture emu;
    class_protocol_diag diag;
    class_data_router router;
};

} // namespace

TEST_F(data_router, connection_commands_go_out_as_the_device_expects)
{
    class_send_cmd connect;
    diag.make_connect_cmd_q31_3(connect);
    class_response_cmd r;
    ASSERT_EQ(router.send_and_receive_cmd(r, heartbeat(), 1000), NORVIK_OK);
    EXPECT_EQ(r.result, class_response_cmd::RESULT_OK);
    EXPECT_EQ(r.payload, hex("4bc90100"));
    EXPECT_EQ(r.header, hex("4bc90100"));
    ASSERT_EQ(router.send_and_receive_cmd(r, connect, 1000), NORVIK_OK);
    EXPECT_EQ(diag.parse_connect_cmd_q31_3(r), 0);
    ASSERT_EQ(router.send_and_receive_cmd(r, test_cmd(), 1000), NORVIK_OK);
    EXPECT_EQ(r.payload, hex("4b440100")) << "seven bytes out, four expected back";

    const auto seen = emu.device().requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].wire, hex("4bc9010020a57e"));
    EXPECT_EQ(seen[1].wire, hex("4bc90700000000001d5d7e"));
    EXPECT_EQ(seen[2].packet, hex("4b440100000000"));
}

TEST_F(data_router, answers_that_come_at_once_are_never_lost)
{
    // The unpaced device answers within the same millisecond as the write.
    for (int i = 0; i < 300; ++i) {
        class_response_cmd r;
        ASSERT_EQ(router.send_and_receive_cmd(r, heartbeat(), 1000), NORVIK_OK) << "exchange " << i;
        ASSERT_EQ(r.payload, hex("4bc90100")) << "exchange " << i;
    }
}

TEST_F(data_router, split_joined_and_padded_answers)
{
    class_response_cmd r;
    misbehave([](auto& m) {
        m.split_parts = 4;
        m.split_gap_ms = 15;
    });
    ASSERT_EQ(router.send_and_receive_cmd(r, heartbeat(), 1000), NORVIK_OK);
    EXPECT_EQ(r.result, class_response_cmd::RESULT_OK);
    EXPECT_EQ(r.payload, hex("4bc90100"));

    // An indication and the answer in one burst: both are processed, in order.
    misbehave([](auto& m) { m.before = class_emulator_codec::frame(hex("4bd94c0005")); });
    ASSERT_EQ(router.send_and_receive_cmd(r, heartbeat(), 1000), NORVIK_OK);
    EXPECT_EQ(r.payload, hex("4bc90100"));
    ASSERT_TRUE(wait_for_indications(1, 500));
    EXPECT_EQ(indication_payloads()[0], hex("4bd94c0005"));

    // Stray empty frames around the answer stand for nothing.
    misbehave([](auto& m) { m.before = m.after = QByteArray(3, char(0x7E)); });
    ASSERT_EQ(router.send_and_receive_cmd(r, heartbeat(), 1000), NORVIK_OK);
    EXPECT_EQ(r.payload, hex("4bc90100"));
    ASSERT_EQ(router.send_and_receive_cmd(r, test_cmd(), 1000), NORVIK_OK);
    EXPECT_EQ(r.payload, hex("4b440100"));
    EXPECT_EQ(indication_payloads().size(), 1u);
}

TEST_F(data_router, an_unsolicited_frame_does_not_release_the_waiting_caller)
{
    misbehave([](auto& m) { m.delay_ms = 300; });
    class_response_cmd r;
    QElapsedTimer clock;
    clock.start();
    const auto started = steady::now();
    {
        later notice(80, [this] { emu.device().send_unsolicited(hex("4bc90600")); });
        ASSERT_EQ(router.send_and_receive_cmd(r, heartbeat(), 2000), NORVIK_OK);
    }
    const auto answered = steady::now();
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_EQ(r.payload, hex("4bc90100"));
    std::lock_guard<std::mutex> l(m);
    ASSERT_EQ(indications.size(), 1u);
    EXPECT_EQ(indications[0].first.header, hex("4bc90600"));
    EXPECT_GT(indications[0].second, started);
    EXPECT_LT(indications[0].second, answered);
}

TEST_F(data_router, rejections_and_check_errors_end_the_call_with_their_result)
{
    const std::pair<int, int> rejections[] = {{0x13, class_response_cmd::RESULT_REJECTED_13},
                                              {0x14, class_response_cmd::RESULT_REJECTED_14},
                                              {0x15, class_response_cmd::RESULT_REJECTED_15}};
    for (const auto& x : rejections) {
        misbehave([&](auto& m) { m.reject_code = x.first; });
        class_response_cmd r;
        ASSERT_EQ(router.send_and_receive_cmd(r, heartbeat(), 1000), NORVIK_OK);
        EXPECT_EQ(r.result, x.second);
        EXPECT_EQ(r.header, hex("4bc90100"));
    }
    misbehave([](auto& m) { m.bad_check = true; });
    class_response_cmd r;
    ASSERT_EQ(router.send_and_receive_cmd(r, heartbeat(), 1000), NORVIK_OK);
    EXPECT_EQ(r.result, class_response_cmd::RESULT_BAD_CHECK_SEQUENCE);
    // A command the device does not know comes back rejected.
    class_send_cmd unknown;
    unknown.data = unknown.header = hex("4bd9ff00");
    ASSERT_EQ(router.send_and_receive_cmd(r, unknown, 1000), NORVIK_OK);
    EXPECT_EQ(r.result, class_response_cmd::RESULT_REJECTED_13);
}

TEST_F(data_router, time_out_after_the_full_wait)
{
    misbehave([](auto& m) { m.no_answer = true; });
    class_response_cmd r;
    r.payload = "left over";
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(router.send_and_receive_cmd(r, heartbeat(), 150), NORVIK_TIME_OUT);
    EXPECT_GE(clock.elapsed(), 150);
    EXPECT_TRUE(r.payload.isEmpty());
    // The next request with another header is answered at once.
    clock.restart();
    EXPECT_EQ(router.send_and_receive_cmd(r, test_cmd(), 1000), NORVIK_OK);
    EXPECT_EQ(r.payload, hex("4b440100"));
    EXPECT_LT(clock.elapsed(), 50);
}

TEST_F(data_router, a_late_answer_is_never_taken_for_a_newer_request)
{
    number_the_test_answers();
    class_response_cmd r;

    // Late answer 1 arrives while request 2 (same header) holds back for it: request 2
    // is written after it and gets answer 2.
    misbehave([](auto& m) { m.delay_ms = 250; });
    EXPECT_EQ(router.send_and_receive_cmd(r, test_cmd(), 200), NORVIK_TIME_OUT);
    ASSERT_EQ(router.send_and_receive_cmd(r, test_cmd(), 2000), NORVIK_OK);
    EXPECT_EQ(r.payload, hex("4b44010002"));
    ASSERT_TRUE(wait_for_indications(1, 500));
    EXPECT_EQ(indication_payloads()[0], hex("4b44010001")) << "the late answer goes out as an indication";
    EXPECT_TRUE(emu.device().requests().back().received - emu.device().requests().front().received >=
                std::chrono::milliseconds(240))
        << "request 2 was written only after the late answer";

    // Late answer 3 arrives before the next request: it is not kept as a reply.
    misbehave([](auto& m) { m.delay_ms = 150; });
    EXPECT_EQ(router.send_and_receive_cmd(r, test_cmd(), 50), NORVIK_TIME_OUT);
    ASSERT_TRUE(wait_for_indications(2, 1000));
    ASSERT_EQ(router.send_and_receive_cmd(r, test_cmd(), 1000), NORVIK_OK);
    EXPECT_EQ(r.payload, hex("4b44010004"));
}

// The same request sent again after its time-out, at once or a little later, to a
// device that now answers at once, gets its answer within its own time-out.
TEST_F(data_router, a_request_sent_again_after_its_time_out_gets_its_answer)
{
    number_the_test_answers();
    int answers = 0;
    for (int retry_after_ms : {0, 600}) {
        misbehave([](auto& m) { m.no_answer = true; });
        class_response_cmd r;
        EXPECT_EQ(router.send_and_receive_cmd(r, test_cmd(), 1000), NORVIK_TIME_OUT);
        std::this_thread::sleep_for(std::chrono::milliseconds(retry_after_ms));
        QElapsedTimer clock;
        clock.start();
        ASSERT_EQ(router.send_and_receive_cmd(r, test_cmd(), 1000), NORVIK_OK) << retry_after_ms;
        EXPECT_EQ(r.payload, hex("4b440100") + char(++answers)) << retry_after_ms;
        EXPECT_LT(clock.elapsed(), 1000) << retry_after_ms;
    }
}

// A heartbeat the device does not answer costs nothing to the next one, 3000 ms later.
TEST_F(data_router, a_missed_heartbeat_does_not_cost_the_next_one)
{
    misbehave([](auto& m) {
        m.no_answer = true;
        m.subsystem = 0xC9;
        m.command = 0x0001;
    });
    const auto start = steady::now();
    class_response_cmd r;
    EXPECT_EQ(router.send_and_receive_cmd(r, heartbeat(), 2000), NORVIK_TIME_OUT);
    std::this_thread::sleep_until(start + std::chrono::milliseconds(3000));
    EXPECT_EQ(router.send_and_receive_cmd(r, heartbeat(), 2000), NORVIK_OK);
    EXPECT_EQ(r.payload, hex("4bc90100"));
    EXPECT_LT(steady::now() - start, std::chrono::milliseconds(3500));
}

TEST_F(data_router, frames_match_only_a_pending_request)
{
    class_response_cmd r;
    ASSERT_EQ(router.send_and_receive_cmd(r, heartbeat(), 1000), NORVIK_OK);
    // The same header again, with nothing pending, is an indication.
    emu.device().send_unsolicited(hex("4bc90100"));
    ASSERT_TRUE(wait_for_indications(1, 1000));
    EXPECT_EQ(indication_payloads()[0], hex("4bc90100"));
    // Empty and short frames never answer a request.
    misbehave([](auto& m) {
        m.delay_ms = 100;
        m.before = hex("7e7e") + class_emulator_codec::frame(hex("4bc9"));
    });
    ASSERT_EQ(router.send_and_receive_cmd(r, heartbeat(), 1000), NORVIK_OK);
    EXPECT_EQ(r.payload, hex("4bc90100"));
}

TEST_F(data_router, not_started_and_port_names)
{
    class_data_router idle;
    class_response_cmd r;
    EXPECT_EQ(idle.send_and_receive_cmd(r, heartbeat(), 1000), NORVIK_ROUTER_NOT_STARTED);
    EXPECT_TRUE(emu.device().requests().empty());

    struct row
    {
        const char* name;
        class_data_router::CHANNEL_TYPE type;
    };
    const row rows[] = {
        {"/dev/ttyUSB0", class_data_router::CHANNEL_TYPE_SERIAL},
        {"/dev/pts/5", class_data_router::CHANNEL_TYPE_SERIAL},
        {"/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0", class_data_router::CHANNEL_TYPE_SERIAL},
        {"COM7", class_data_router::CHANNEL_TYPE_UNKNOWN},
        {"host:8000", class_data_router::CHANNEL_TYPE_HOST_PORT},
        {"00:11:22:33:44:55", class_data_router::CHANNEL_TYPE_HARDWARE},
        {"/dev/", class_data_router::CHANNEL_TYPE_UNKNOWN},
        {"", class_data_router::CHANNEL_TYPE_UNKNOWN},
    };
    for (const row& x : rows) {
        class_data_router::CHANNEL_TYPE t = class_data_router::CHANNEL_TYPE_SERIAL;
        EXPECT_EQ(idle.get_channel_type(t, x.name), 0);
        EXPECT_EQ(t, x.type) << x.name;
        if (x.type != class_data_router::CHANNEL_TYPE_SERIAL) {
            EXPECT_EQ(idle.start_com(x.name), class_data_router::ROUTER_NOT_SERIAL_PORT) << x.name;
            EXPECT_EQ(idle.send_and_receive_cmd(r, heartbeat(), 1000), NORVIK_ROUTER_NOT_STARTED) << x.name;
        }
    }
    // A serial path that does not open leaves the router started; requests time out.
    EXPECT_EQ(idle.start_com("/dev/no-such-port"), NORVIK_OK);
    EXPECT_EQ(idle.send_and_receive_cmd(r, heartbeat(), 60), NORVIK_TIME_OUT);
}

TEST_F(data_router, a_line_drop_releases_the_caller_with_a_failure)
{
    misbehave([](auto& m) { m.no_answer = true; });
    class_response_cmd r;
    QElapsedTimer clock;
    clock.start();
    int result = 0;
    {
        later pull(100, [this] { emu.device().unplug(); });
        result = router.send_and_receive_cmd(r, heartbeat(), 3000);
    }
    EXPECT_EQ(result, class_data_router::ROUTER_DEVICE_LOST);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_TRUE(r.payload.isEmpty());
    // The caller is woken first; the signal follows on the serial thread.
    for (int i = 0; i < 500; ++i) {
        {
            std::lock_guard<std::mutex> l(m);
            if (!device_changes.empty())
                break;
        }
        QThread::msleep(2);
    }
    {
        std::lock_guard<std::mutex> l(m);
        ASSERT_EQ(device_changes.size(), 1u);
        EXPECT_FALSE(device_changes[0]);
    }

    // The device comes back on new ports; the router serves it after a new start.
    ASSERT_TRUE(emu.device().replug());
    ASSERT_EQ(router.start_com(emu.diag_port()), NORVIK_OK);
    ASSERT_EQ(router.send_and_receive_cmd(r, heartbeat(), 1000), NORVIK_OK);
    EXPECT_EQ(r.payload, hex("4bc90100"));
}

TEST_F(data_router, stop_com_releases_the_caller_with_a_failure)
{
    misbehave([](auto& m) { m.no_answer = true; });
    class_response_cmd r;
    QElapsedTimer clock;
    clock.start();
    int result = 0;
    {
        later stop(100, [this] { router.stop_com(); });
        result = router.send_and_receive_cmd(r, heartbeat(), 3000);
    }
    EXPECT_EQ(result, class_data_router::ROUTER_NOT_STARTED);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_EQ(router.send_and_receive_cmd(r, heartbeat(), 1000), NORVIK_ROUTER_NOT_STARTED);
}

TEST_F(data_router, one_exchange_in_flight_across_all_routers)
{
    td_test::emulator_fixture second;
    ASSERT_TRUE(second.ok()) << second.error().toStdString();
    class_data_router other;
    ASSERT_EQ(other.start_com(second.diag_port()), NORVIK_OK);

    misbehave([](auto& m) { m.delay_ms = 200; });
    int first_result = -1, second_result = -1;
    {
        std::thread a([&] {
            class_response_cmd r;
            first_result = router.send_and_receive_cmd(r, heartbeat(), 2000);
        });
        // The second caller comes once the first one's request is on the line.
        EXPECT_TRUE(td_test::wait_until([&] { return !emu.device().requests().empty(); }));
        std::thread b([&] {
            class_response_cmd r;
            second_result = other.send_and_receive_cmd(r, heartbeat(), 2000);
        });
        a.join();
        b.join();
    }
    EXPECT_EQ(first_result, NORVIK_OK);
    EXPECT_EQ(second_result, NORVIK_OK);
    const auto first_seen = emu.device().requests();
    const auto second_seen = second.device().requests();
    ASSERT_EQ(first_seen.size(), 1u);
    ASSERT_EQ(second_seen.size(), 1u);
    // The second router's request left only after the first one's late answer.
    EXPECT_GE(second_seen[0].received - first_seen[0].received, std::chrono::milliseconds(190));
}

// A caller that waits for the exchange in flight goes next, before the one that
// just finished can claim it again: a worker reading a log request after request
// holds the heartbeat back by one request at most, not by the whole log.
TEST_F(data_router, a_waiting_caller_goes_before_the_one_that_just_finished)
{
    misbehave([](auto& m) {
        m.delay_ms = 15;
        m.count = 1000;
    });
    const class_send_cmd test = test_cmd();
    const class_send_cmd beat = heartbeat();
    std::atomic<int> worker_results{0};
    std::thread worker([&] {
        for (int i = 0; i < 40; ++i) {
            class_response_cmd r;
            if (router.send_and_receive_cmd(r, test, 2000) == NORVIK_OK)
                ++worker_results;
        }
    });
    // The worker is well into its requests before the second caller comes.
    QElapsedTimer waited;
    waited.start();
    while (emu.device().requests().size() < 3 && waited.elapsed() < 30000)
        QThread::msleep(2);
    const steady::time_point asked = steady::now();
    class_response_cmd r;
    const int beat_result = router.send_and_receive_cmd(r, beat, 5000);
    worker.join();
    EXPECT_EQ(beat_result, NORVIK_OK);
    EXPECT_EQ(worker_results, 40);

    int worker_requests_between = 0;
    bool beat_seen = false;
    for (const auto& q : emu.device().requests()) {
        if (q.packet.startsWith(beat.header)) {
            beat_seen = true;
            break;
        }
        if (q.received > asked)
            ++worker_requests_between;
    }
    ASSERT_TRUE(beat_seen);
    EXPECT_LE(worker_requests_between, 1)
        << "the heartbeat waited behind " << worker_requests_between << " of the worker's requests";
}

TEST_F(data_router, an_exchange_asked_only_if_the_line_is_idle_waits_for_nobody)
{
    // The worker's request is answered late: it holds the line meanwhile.
    misbehave([](auto& m) {
        m.delay_ms = 3000;
        m.count = 1;
    });
    const class_send_cmd test = test_cmd();
    int worker_result = -1;
    std::thread worker([&] {
        class_response_cmd r;
        worker_result = router.send_and_receive_cmd(r, test, 20000);
    });
    QElapsedTimer waited;
    waited.start();
    while (emu.device().requests().empty() && waited.elapsed() < 30000)
        QThread::msleep(2);
    class_response_cmd r;
    EXPECT_EQ(router.send_and_receive_cmd_if_idle(r, heartbeat(), 2000), class_data_router::ROUTER_LINE_BUSY);
    worker.join();
    EXPECT_EQ(worker_result, NORVIK_OK);
    ASSERT_EQ(emu.device().requests().size(), 1u) << "nothing was sent for the busy line";

    // An idle line takes it as any exchange.
    ASSERT_EQ(router.send_and_receive_cmd_if_idle(r, heartbeat(), 2000), NORVIK_OK);
    EXPECT_EQ(r.payload, hex("4bc90100"));
}

TEST_F(data_router, at_greeting_and_model_query)
{
    class_protocol_at at;
    class_data_router at_router;
    watch(at_router);
    ASSERT_EQ(at_router.start_com(emu.at_port()), NORVIK_OK);
    class_send_cmd hello, model;
    at.make_hello_exec_cmd(hello);
    at.make_cgmm_read_cmd(model);

    class_response_cmd r;
    ASSERT_EQ(at_router.send_and_receive_cmd(r, hello, 1000), NORVIK_OK) << "the echo AT\\r is dropped";
    EXPECT_EQ(r.result, class_response_cmd::RESULT_OK);
    EXPECT_TRUE(r.payload.isEmpty());
    ASSERT_EQ(at_router.send_and_receive_cmd(r, model, 1000), NORVIK_OK);
    EXPECT_EQ(r.header, "+CGMM");
    QString name;
    at.parse_cgmm_read_res(name, r);
    EXPECT_EQ(name, "RL-Q31");

    // A device that ends the model answer with its own OK as well: one answer, and
    // the next exchange is unaffected.
    emu.device().call([](class_emulator_engine& e) { e.state().connection.cgmm_ends_with_ok = true; });
    ASSERT_EQ(at_router.send_and_receive_cmd(r, model, 1000), NORVIK_OK);
    EXPECT_EQ(r.payload, "RL-Q31");
    ASSERT_EQ(at_router.send_and_receive_cmd(r, hello, 1000), NORVIK_OK);
    EXPECT_TRUE(r.payload.isEmpty());

    // An OK whose LF comes in a later burst; a ring on the way is an indication.
    class_emulator_misbehaviour silent;
    silent.port = class_emulator_misbehaviour::PORT_AT;
    silent.no_answer = true;
    emu.device().misbehave(silent);
    {
        later first(50, [this] { emu.device().send_at_text("AT\r\r\nRING\r\n\r\nOK\r"); });
        later rest(150, [this] { emu.device().send_at_text("\n"); });
        QElapsedTimer clock;
        clock.start();
        ASSERT_EQ(at_router.send_and_receive_cmd(r, hello, 1000), NORVIK_OK);
        EXPECT_GE(clock.elapsed(), 140);
    }
    ASSERT_TRUE(wait_for_indications(1, 500));
    {
        std::lock_guard<std::mutex> l(m);
        EXPECT_EQ(indications[0].first.header, "RING");
        EXPECT_EQ(indications[0].first.result, PROTOCOL_RES_UNSOLICITED);
    }

    // A command the device refuses ends with the ERROR row's result.
    class_send_cmd imsi;
    at.make_cimi_read_cmd(imsi);
    ASSERT_EQ(at_router.send_and_receive_cmd(r, imsi, 1000), NORVIK_OK);
    EXPECT_EQ(r.result, PROTOCOL_RES_ERROR);
}
