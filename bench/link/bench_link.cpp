// Throughput of the DIAG frame codec and the request round trip to the simulated
// device over pseudo-terminals.
#include "class_crc.h"
#include "class_data_router.h"
#include "class_emulator_device.h"
#include "class_protocol_diag.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

constexpr int packet_size = 10240;

// The seed is fixed, so each run and each benchmark gets the same bytes, and with them the same
// number of bytes to escape.
QByteArray random_packet()
{
    QByteArray p(packet_size, '\0');
    QRandomGenerator gen(42);
    for (char& c : p)
        c = static_cast<char>(gen.bounded(256));
    return p;
}

// Framing changes the packet in place, so each pass needs a fresh copy. The time of that copy is
// part of the result.
void frame(benchmark::State& state, const QByteArray& packet)
{
    class_crc crc;
    for (auto _ : state) {
        QByteArray p = packet;
        class_data_router::frame_diag_packet(p, crc);
        benchmark::DoNotOptimize(p.data());
    }
    state.SetBytesProcessed(state.iterations() * packet.size());
}

// The frame is built once, outside the loop. Its last byte, the closing flag, is cut off because
// the router is given the frame without it.
void recover(benchmark::State& state, const QByteArray& packet)
{
    class_crc crc;
    QByteArray wire = packet;
    class_data_router::frame_diag_packet(wire, crc);
    wire.chop(1);
    class_data_router router;
    for (auto _ : state) {
        class_response_cmd r;
        router.recover_diag_received_data(r, wire);
        benchmark::DoNotOptimize(r.payload.data());
    }
    // Counted in packet bytes before framing, as in frame(), so the two rates can be compared.
    state.SetBytesProcessed(state.iterations() * packet.size());
}

void BM_frame_random(benchmark::State& s)
{
    frame(s, random_packet());
}
// The worst case for the codec: 0x7E is the frame's flag value, so each byte has to be escaped and
// the data doubles, 10240 bytes to 20480 on the wire.
void BM_frame_all_7e(benchmark::State& s)
{
    frame(s, QByteArray(packet_size, char(0x7E)));
}
void BM_recover_random(benchmark::State& s)
{
    recover(s, random_packet());
}
void BM_recover_all_7e(benchmark::State& s)
{
    recover(s, QByteArray(packet_size, char(0x7E)));
}

void round_trip(benchmark::State& state, bool large)
{
    class_emulator_options options;
    options.fixture_root = QStringLiteral(TD_EMULATOR_FIXTURES);
    class_emulator_device device(options);
    QString error;
    if (!device.start(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    class_data_router router;
    router.start_com(device.diag_port());
    class_protocol_diag diag;
    class_send_cmd cmd;
    if (large) {
        // The test command with a file-read-sized payload, echoed back.
        diag.make_test_cmd(cmd);
        // Appended after make_test_cmd has filled in the command, so the payload follows what that
        // call put there. The handler added below sends the whole request back.
        cmd.data.append(random_packet());
        device.call([](class_emulator_engine& e) {
            e.dispatch().add_diag(0x44, 0x01, [](class_emulator_context& ctx) { ctx.reply(ctx.request); });
        });
    } else {
        diag.make_heartbeat_cmd_q31_3(cmd);
    }
    int failures = 0;
    for (auto _ : state) {
        class_response_cmd r;
        // A trip fails when the router returns an error or when the reply carries a nonzero
        // result. Failures are counted without stopping the run, so read the time together with
        // this counter.
        if (router.send_and_receive_cmd(r, cmd, 2000) != 0 || r.result != 0)
            ++failures;
    }
    state.counters["failures"] = failures;
    // Twice the command's size, as the echo brings the same bytes back.
    if (large)
        state.SetBytesProcessed(state.iterations() * 2 * cmd.data.size());
    // The port is closed while the device still exists, then the device is stopped.
    router.stop_com();
    device.stop();
}

void BM_round_trip_heartbeat(benchmark::State& s)
{
    round_trip(s, false);
}
void BM_round_trip_10240(benchmark::State& s)
{
    round_trip(s, true);
}

} // namespace

BENCHMARK(BM_frame_random);
BENCHMARK(BM_frame_all_7e);
BENCHMARK(BM_recover_random);
BENCHMARK(BM_recover_all_7e);
// By wall clock, since the calling thread mostly waits for the reply.
BENCHMARK(BM_round_trip_heartbeat)->UseRealTime();
BENCHMARK(BM_round_trip_10240)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
