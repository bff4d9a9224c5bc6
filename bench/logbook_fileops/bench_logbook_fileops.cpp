// Copying five 200 KB position logs from the simulated device, paced to its line's
// 115200 baud, to the PC: through the panel's worker (viewer_thread copying all the
// device's logs, as the viewer runs it after a login: the device's control file, then
// each log through a temporary file checked and renamed), and through the SDK's copy
// alone for comparison. The payload rate is set against the line's ceiling for file
// data: 11520 bytes/s less the framing of each 10240-byte read reply.
//
//   build/bin/bench_logbook_fileops                          both (about three minutes)
//   build/bin/bench_logbook_fileops --benchmark_filter=worker
#include "class_bl_interface.h"
#include "class_emulator_device.h"
#include "class_load_thread.h"
#include "class_program_dir.h"
#include "ctrl_file_maker.h"
#include "norvik_error.h"
#include "viewer_model.h"
#include "viewer_thread.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Used for the control file's header, the logs made and the checks after a copy, so these agree
// when the number is changed.
constexpr int log_count = 5;
constexpr int log_size = 200 * 1024;
constexpr double line_bytes_per_second = 11520; // 115200 baud, 8N1
constexpr double packet = 10240;                // file data in one read reply
constexpr double reply_overhead = 20 + 2 + 1;   // header and fields, check sequence, flag
// 11520 * 10240 / 10263 is about 11494 bytes/s. The five logs hold 1,024,000 bytes, so a pass
// can't take less than about 89 s.
constexpr double payload_ceiling = line_bytes_per_second * packet / (packet + reply_overhead);

// Lines are numbered from seed * 100000, so the logs differ from each other: a log has about 5,400
// lines and stays within its own range. The end is cut to exactly log_size, perhaps within a line,
// because the control file and the checks name that size.
QByteArray log_text(int seed)
{
    QByteArray out;
    out.reserve(log_size);
    int i = 0;
    while (out.size() < log_size)
        out +=
            QByteArray("$GPRMC,") + QByteArray::number(seed * 100000 + i++) + ",A,3540.87,N,13945.52,E\r\n";
    out.truncate(log_size);
    return out;
}

// What both benchmarks share: a paced device holding the logs and an SDK connected to it. The
// folders are declared first and the SDK after the device, so destruction runs from the SDK to the
// device to the folders.
struct setup
{
    QTemporaryDir registry;
    QTemporaryDir data;
    std::unique_ptr<class_emulator_device> device;
    std::unique_ptr<class_bl_interface> sdk;
    QStringList names;
    QString imei;
    QString error;

    // A failure is left as text in error, and callers must look at it before using the rest: when
    // the device doesn't start, sdk is still null and names is empty.
    setup()
    {
        class_emulator_options options;
        options.fixture_root = QStringLiteral(TD_EMULATOR_FIXTURES);
        options.state = QStringLiteral("demo");
        options.registry_dir = registry.path();
        options.pacing = true;
        device = std::make_unique<class_emulator_device>(options);
        if (!device->start(&error))
            return;
        imei =
            device->call([](class_emulator_engine& e) { return QString::fromLatin1(e.state().status.imei); });
        // The header already states log_count, so the loop must append exactly that many records
        // after it.
        QByteArray ctrl = ctrl_file_maker::header(log_count, "IMEI:" + imei.toLatin1(), "Taro's Roamlet");
        for (int i = 0; i < log_count; ++i) {
            // Fourteen digits, year to second: log 2 runs from 20140301020000 to 20140301025000.
            // The number takes one digit, so this form holds for up to ten logs.
            const QByteArray start = QByteArray("201403010") + QByteArray::number(i) + "0000";
            const QByteArray end = QByteArray("201403010") + QByteArray::number(i) + "5000";
            const ctrl_file_maker::record r =
                ctrl_file_maker::log_record(imei.toLatin1(), "DurIdo", start, end, "nmea", log_size);
            ctrl += ctrl_file_maker::record_bytes(r);
            // The record's name serves twice: the part after the last slash is the file's name on
            // the PC, and the name without its first four characters is the path under which the
            // device stores the log.
            names << QString::fromLatin1(r.name.mid(r.name.lastIndexOf('/') + 1));
            const QByteArray path = r.name.mid(4);
            const QByteArray text = log_text(i);
            device->call([&](class_emulator_engine& e) { e.state().files.put_file(path, text); });
        }
        // Stored once all records have been added, under the name the control file has on the
        // device.
        device->call(
            [&](class_emulator_engine& e) { e.state().files.put_file("fm/__position_log_ctrl.ctrl", ctrl); });
        // Set before the SDK is created and asked for devices, so that it searches the simulated
        // ports' folder.
        qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(registry.path()));
        sdk = std::make_unique<class_bl_interface>();
        sdk->set_serial_config_file(QStringLiteral(TD_CONFIG_DIR "/serial_config.xml"));
        sdk->set_support_device_list_config_file(QStringLiteral(TD_CONFIG_DIR "/dev.xml"));
        QList<class_device_property> found;
        sdk->get_devices_list(found);
        class_device_property chosen;
        // Picks the entry whose address is the simulated device's DIAG port. If none matches,
        // chosen stays empty and the result of startup decides.
        for (const class_device_property& d : found)
            if (d.device_address == device->diag_port())
                chosen = d;
        if (sdk->startup(chosen) != NORVIK_OK)
            error = QStringLiteral("the SDK did not start on the simulated device");
    }

    QString pc_folder() const { return data.filePath(QStringLiteral("position_logs/") + imei); }
    void clear_pc() { QDir(pc_folder()).removeRecursively(); }
};

// Built at the first call and then shared, so the device is started and filled once for both
// benchmarks. That call comes from inside a benchmark, after main has made the application object,
// and before the timed loop.
setup& the_setup()
{
    static setup s;
    return s;
}

void report(benchmark::State& state, qint64 bytes, double seconds)
{
    state.SetBytesProcessed(bytes);
    const double rate = bytes / seconds;
    state.counters["payload_B_per_s"] = rate;
    state.counters["of_line_pct"] = rate * 100 / line_bytes_per_second;
    state.counters["of_payload_ceiling_pct"] = rate * 100 / payload_ceiling;
}

void BM_worker_copies_five_200k_logs_paced(benchmark::State& state)
{
    setup& s = the_setup();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    viewer_model* model = viewer_model::get_instance();
    model->set_bl_interface(s.sdk.get());
    model->set_data_path(s.data.path());
    {
        // The model must know the device's logs before the worker can copy them. wait() blocks
        // this thread, so anything the load has queued for it is delivered by the processEvents
        // call after it.
        class_load_thread load(1, nullptr);
        load.start();
        load.wait();
        QCoreApplication::processEvents();
    }
    if (model->get_device_items().size() != log_count) {
        state.SkipWithError("the device's logs were not listed");
        return;
    }
    int failures = 0;
    double seconds = 0;
    for (auto _ : state) {
        // Clearing the PC folder is kept out of the library's time. Each pass then starts without
        // earlier copies, so all five logs have to be transferred.
        state.PauseTiming();
        s.clear_pc();
        state.ResumeTiming();
        viewer_thread worker(model);
        worker.set_task(viewer_thread::mode_copy_all, QModelIndexList());
        QElapsedTimer clock;
        clock.start();
        worker.start();
        // The worker hands its new rows to this thread and waits for them.
        model->wait_for_thread(&worker);
        seconds += clock.nsecsElapsed() / 1e9;
        // Adds the logs the worker reports as failed, and one more when the number done isn't
        // five.
        failures += worker.get_failed() + (worker.get_done() != log_count);
    }
    // The worker's own count is not enough: each file must be on the PC with its full size. A
    // missing file has size 0 and counts as a failure too.
    for (const QString& n : s.names)
        failures += QFileInfo(s.pc_folder() + QLatin1Char('/') + n).size() != log_size;
    if (failures)
        state.SkipWithError("a copy failed");
    report(state, state.iterations() * qint64(log_count) * log_size, seconds);
    model->slot_load(0);
}

void BM_sdk_alone_copies_five_200k_logs_paced(benchmark::State& state)
{
    setup& s = the_setup();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    int failures = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.clear_pc();
        // Clearing removes the folder itself, so it is made again before the SDK copies into it.
        QDir().mkpath(s.pc_folder());
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        // Just the five logs are copied here, one call each, without the control file or the
        // temporary files of the worker. The gap between the two rates is the price of those
        // steps.
        for (const QString& n : s.names)
            failures += s.sdk->file_copy_phone_file_to_pc(
                            s.pc_folder() + QLatin1Char('/') + n,
                            QStringLiteral("fm/") + s.imei + QLatin1Char('/') + n, log_size) != NORVIK_OK;
        seconds += clock.nsecsElapsed() / 1e9;
    }
    if (failures)
        state.SkipWithError("a copy failed");
    report(state, state.iterations() * qint64(log_count) * log_size, seconds);
}

} // namespace

// One pass is enough: at the line's speed it lasts about a minute and a half, and pacing sets its
// length.
BENCHMARK(BM_worker_copies_five_200k_logs_paced)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_sdk_alone_copies_five_200k_logs_paced)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    // Must come before QApplication, which chooses its platform plugin when it is constructed; the
    // benchmark then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The environment can name another program folder; without it the one set at build time is
    // used.
    class_program_dir::set_path(qEnvironmentVariable("TD_DIST_DIR", QStringLiteral(TD_DIST_DIR_DEFAULT)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
