// Reading a 1 MiB position log from the simulated device with the whole-file read
// (10240-byte reads), paced to the line's 115200 baud and unpaced, and copying it
// to the PC. The device runs as its own program: the CPU time is the SDK's.
//
//   build/bin/bench_files                     all of them (the paced read takes about 95 s)
//   build/bin/bench_files --benchmark_filter=unpaced
#include "class_bl_file_diag_q31_3.h"
#include "class_data_router.h"
#include "class_emulator_control.h"
#include "class_protocol_at.h"
#include "class_protocol_diag.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int log_size = 1024 * 1024;
// 8N1 puts ten bits on the line for each byte (start, eight data, stop), so 115200 / 10 = 11520
// bytes/s.
constexpr double line_bytes_per_second = 11520; // 115200 baud, 8N1
// One read reply on the wire: header and fields, the data, check sequence, flag.
constexpr double reply_overhead = 20 + 2 + 1;
// The best rate file data can reach when each full reply carries 23 bytes more than its data. With
// 10240-byte reads that is 11520 * 10240 / 10263, about 11494 bytes/s, or some 91 s for the 1 MiB
// log. Requests and escaped bytes are not counted.
constexpr double payload_ceiling = line_bytes_per_second * class_protocol_diag_file::max_packet_data /
                                   (class_protocol_diag_file::max_packet_data + reply_overhead);

// The simulated device program with a 1 MiB log on it.
class device_program
{
public:
    // Starts the program, reads its output until the pacing= line, then has it create the log over
    // the control socket. The diag_port= line must come before pacing=, since reading stops there.
    // The 5 s limit is for each wait for output, not for the whole start.
    bool start(bool paced, QString& error)
    {
        QStringList args{QStringLiteral("--registry"), work_dir.filePath(QStringLiteral("ports")),
                         QStringLiteral("--control"), work_dir.filePath(QStringLiteral("control.sock"))};
        if (!paced)
            args << QStringLiteral("--no-pace");
        emulator_process.setProgram(QStringLiteral(TD_DEVICE_EMULATOR));
        emulator_process.setArguments(args);
        emulator_process.start();
        while (emulator_process.waitForReadyRead(5000)) {
            // One wait can bring several lines, so all complete ones are taken before waiting
            // again. A half-received line stays in the process's buffer until its end arrives.
            while (emulator_process.canReadLine()) {
                const QString line = QString::fromUtf8(emulator_process.readLine()).trimmed();
                if (line.startsWith(QLatin1String("diag_port=")))
                    diag_port_name = line.mid(10);
                if (line.startsWith(QLatin1String("pacing=")))
                    return command(QStringLiteral("files-put fm/bench.log %1").arg(log_size), error);
            }
        }
        error = QStringLiteral("the device program did not start: ") + emulator_process.errorString();
        return false;
    }

    // A command fails when it can't be sent or when the answer contains "error:". In both cases
    // error gets the command together with whatever answer came.
    bool command(const QString& line, QString& error)
    {
        QString answer;
        if (!class_emulator_control::send(work_dir.filePath(QStringLiteral("control.sock")), line, answer) ||
            answer.contains(QLatin1String("error:"))) {
            error = QStringLiteral("%1: %2").arg(line, answer);
            return false;
        }
        return true;
    }

    // Asks the program to quit and kills it if it is still running after 3 s. The last wait
    // collects the killed process before the QProcess member is destroyed.
    ~device_program()
    {
        QString ignored;
        command(QStringLiteral("quit"), ignored);
        if (!emulator_process.waitForFinished(3000))
            emulator_process.kill();
        emulator_process.waitForFinished(1000);
    }

    QString diag_port() const { return diag_port_name; }

private:
    // Declared first so that it is destroyed last: the folder with the ports and the control
    // socket outlives the process object.
    QTemporaryDir work_dir;
    QProcess emulator_process;
    QString diag_port_name;
};

// The file reader works through pointers to the other three members. It is declared last, so it is
// destroyed before the objects it points to.
struct sdk_side
{
    class_protocol_at at;
    class_protocol_diag diag;
    class_data_router router;
    class_bl_file_diag_q31_3 files;

    // The reader is connected to its protocols and router before the port is opened; the result is
    // true only when start_com gives 0.
    bool start(const QString& port)
    {
        files.set_protocol_at_instantiate(&at);
        files.set_protocol_diag_instantiate(&diag);
        files.set_data_router_instantiate(&router);
        return router.start_com(port) == 0;
    }
};

void read_whole(benchmark::State& state, bool paced)
{
    // Declared before the SDK side, so the SDK side goes first at the end of the function and the
    // device is still running while it does.
    device_program device;
    QString error;
    sdk_side sdk;
    // The port is tried only after the device has started. An empty error therefore means that the
    // port failed to open, which is reported as "no port".
    if (!device.start(paced, error) || !sdk.start(device.diag_port())) {
        state.SkipWithError(qPrintable(error.isEmpty() ? QStringLiteral("no port") : error));
        return;
    }
    int failures = 0;
    qint64 bytes = 0;
    // A clock of its own, because the rates below are computed here from wall time and not taken
    // from the library.
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        // The read hands over an array that the caller must free with delete[]. Starting from null
        // keeps that delete harmless if a failed read leaves the pointer alone.
        char* buffer = nullptr;
        int length = 0;
        failures +=
            sdk.files.file_get_fullfile_to_buffer(QStringLiteral("fm/bench.log"), buffer, length) != 0;
        bytes += length;
        delete[] buffer;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    sdk.router.stop_com();
    if (failures)
        state.SkipWithError("a read failed");
    state.SetBytesProcessed(bytes);
    const double rate = bytes / seconds;
    state.counters["payload_B_per_s"] = rate;
    // Percentages of the line's speed mean something only when the device keeps to that speed; an
    // unpaced run may go far beyond 100.
    if (paced) {
        state.counters["of_line_pct"] = rate * 100 / line_bytes_per_second;
        state.counters["of_payload_ceiling_pct"] = rate * 100 / payload_ceiling;
    }
}

void BM_read_1mib_paced(benchmark::State& state)
{
    read_whole(state, true);
}

void BM_read_1mib_unpaced(benchmark::State& state)
{
    read_whole(state, false);
}

void BM_copy_1mib_to_pc_unpaced(benchmark::State& state)
{
    device_program device;
    QString error;
    sdk_side sdk;
    if (!device.start(false, error) || !sdk.start(device.diag_port())) {
        state.SkipWithError(qPrintable(error.isEmpty() ? QStringLiteral("no port") : error));
        return;
    }
    // One target folder for the whole run: each pass writes to the same bench.log, so passes after
    // the first find the earlier copy there.
    QTemporaryDir pc;
    int failures = 0;
    for (auto _ : state)
        failures += sdk.files.file_copy_phone_file_to_pc(pc.filePath(QStringLiteral("bench.log")),
                                                         QStringLiteral("fm/bench.log"), log_size) != 0;
    sdk.router.stop_com();
    if (failures)
        state.SkipWithError("a copy failed");
    // Counted from the known size of the log, as the copy returns only a status and no length.
    state.SetBytesProcessed(state.iterations() * log_size);
}

} // namespace

// The CPU time is the whole process's: the caller and the serial thread.
BENCHMARK(BM_read_1mib_paced)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond);
// No fixed number of passes here, unlike the paced read: without pacing a pass is short enough for
// the library to choose how many it needs.
BENCHMARK(BM_read_1mib_unpaced)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_copy_1mib_to_pc_unpaced)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
