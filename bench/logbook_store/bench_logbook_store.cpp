// Listing N position logs on the device and N on the PC with the log lists attached:
// the device's control file of N records read over the simulated link (unpaced), a PC
// tree of N logs in five device folders, the model loaded on its load thread, and the
// groups rebuilt and painted as the viewer does after a load. And the viewer's start with
// N past logs on the PC, until its calendar is marked (BM_start_past_logs).
//
//   build/bin/bench_logbook_store                        N = 1000 and 10000
//   build/bin/bench_logbook_store --benchmark_filter=pc  the parts alone
//   build/bin/bench_logbook_store --benchmark_filter=past  the start, N = 10000 and 100000
#include "class_bl_interface.h"
#include "class_emulator_device.h"
#include "class_load_thread.h"
#include "class_program_dir.h"
#include "ctrl_file_maker.h"
#include "gps_calendar_ctrl.h"
#include "gps_scroll_area.h"
#include "norvik_error.h"
#include "viewer_filter_model.h"
#include "viewer_log_browser.h"
#include "viewer_model.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

const QByteArray device_imei = "356938035643809";
const QByteArray pc_imeis[] = {"356938035643809", "111111111111111", "222222222222222", "333333333333333",
                               "444444444444444"};

// The i-th log: one every 20 minutes from 1 March 2013, kinds and formats in turn.
void nth_log(int i, QByteArray& kind, QByteArray& start, QByteArray& end, QByteArray& extension)
{
    static const char* const kinds[] = {"CopCmd", "DurIdo", "SipCmd", "SipMan", "Schedule"};
    static const char* const extensions[] = {"gpx", "kml", "nmea", "csv"};
    const QDateTime t = QDateTime(QDate(2013, 3, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 1200);
    kind = kinds[i % 5];
    start = t.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    end = t.addSecs(600).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    extension = extensions[i % 4];
}

// One set-up per N: the device with its control file, the SDK started, the PC tree.
struct setup
{
    QTemporaryDir registry;
    QTemporaryDir data;
    std::unique_ptr<class_emulator_device> device;
    std::unique_ptr<class_bl_interface> sdk;
    QString error;

    explicit setup(int n)
    {
        QByteArray ctrl = ctrl_file_maker::header(n, "IMEI:" + device_imei, "Taro's Roamlet");
        QByteArray kind, start, end, ext;
        for (int i = 0; i < n; ++i) {
            nth_log(i, kind, start, end, ext);
            ctrl += ctrl_file_maker::record_bytes(
                ctrl_file_maker::log_record(device_imei, kind, start, end, ext, 4096));
        }
        class_emulator_options options;
        options.fixture_root = QStringLiteral(TD_EMULATOR_FIXTURES);
        options.state = QStringLiteral("demo");
        options.registry_dir = registry.path();
        options.pacing = false;
        device = std::make_unique<class_emulator_device>(options);
        if (!device->start(&error))
            return;
        device->call(
            [&](class_emulator_engine& e) { e.state().files.put_file("fm/__position_log_ctrl.ctrl", ctrl); });
        qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(registry.path()));
        sdk = std::make_unique<class_bl_interface>();
        sdk->set_serial_config_file(QStringLiteral(TD_CONFIG_DIR "/serial_config.xml"));
        sdk->set_support_device_list_config_file(QStringLiteral(TD_CONFIG_DIR "/dev.xml"));
        QList<class_device_property> found;
        sdk->get_devices_list(found);
        class_device_property chosen;
        for (const class_device_property& d : found)
            if (d.device_address == device->diag_port())
                chosen = d;
        if (sdk->startup(chosen) != NORVIK_OK) {
            error = QStringLiteral("the SDK did not start on the simulated device");
            return;
        }
        // The PC: n logs over five device folders.
        for (int i = 0; i < n; ++i) {
            const QByteArray& imei = pc_imeis[i % 5];
            const QString folder =
                data.filePath(QStringLiteral("position_logs/") + QString::fromLatin1(imei));
            if (i < 5) {
                QDir().mkpath(folder);
                QFile copy(folder + QStringLiteral("/__position_log_ctrl.ctrl"));
                copy.open(QIODevice::WriteOnly);
                copy.write(ctrl_file_maker::header(0, "IMEI:" + imei, "Roamlet " + imei.left(3)));
            }
            nth_log(i, kind, start, end, ext);
            QFile log(folder + QLatin1Char('/') + QString::fromLatin1(kind + start + end + '.' + ext));
            log.open(QIODevice::WriteOnly);
            log.write(QByteArray(512, 'x'));
        }
    }
};

setup& setup_for(int n)
{
    static std::map<int, std::unique_ptr<setup>> all;
    auto& s = all[n];
    if (!s)
        s = std::make_unique<setup>(n);
    return *s;
}

// One load as the viewer runs it, ended when the lists are rebuilt and painted.
void load_and_show(viewer_model* model, gps_scroll_area& area, int mode)
{
    bool done = false;
    class_load_thread load(mode, nullptr);
    QObject::connect(&load, &QThread::finished, &area, [&] {
        area.set_model(model);
        done = true;
    });
    load.start();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(area.grab());
}

void run(benchmark::State& state, int mode)
{
    const int n = static_cast<int>(state.range(0));
    setup& s = setup_for(n);
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    viewer_model* model = viewer_model::get_instance();
    model->set_bl_interface(s.sdk.get());
    model->set_data_path(s.data.path());
    gps_scroll_area area(nullptr);
    area.resize(260, 700);
    area.show();
    for (auto _ : state)
        load_and_show(model, area, mode);
    state.counters["rows"] = model->rowCount();
    state.counters["groups"] = area.group_count();
    model->slot_load(0);
    model->set_bl_interface(nullptr);
}

void BM_device_and_pc(benchmark::State& state)
{
    run(state, 3);
}
void BM_device_only(benchmark::State& state)
{
    run(state, 1);
}
void BM_pc_only(benchmark::State& state)
{
    run(state, 2);
}

// A logout with every listed log checked: the device rows leave one by one through
// every group's check set (and, with the Delete dialog open, every log ticked there too,
// through the dialog's own list).
void logout(benchmark::State& state, bool with_delete_dialog)
{
    const int n = static_cast<int>(state.range(0));
    setup& s = setup_for(n);
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    viewer_model* model = viewer_model::get_instance();
    model->set_bl_interface(s.sdk.get());
    model->set_data_path(s.data.path());
    gps_scroll_area area(nullptr);
    area.resize(260, 700);
    area.show();
    for (auto _ : state) {
        state.PauseTiming();
        load_and_show(model, area, 3);
        area.select_all(true);
        std::unique_ptr<viewer_log_browser> browser;
        if (with_delete_dialog) {
            browser = std::make_unique<viewer_log_browser>(true, model);
            browser->show();
            auto* list =
                qobject_cast<viewer_filter_model*>(browser->findChild<QTableView*>("tableView")->model());
            list->slot_select_all(true);
            QCoreApplication::processEvents();
        }
        state.ResumeTiming();
        model->clear_device_items();
        QCoreApplication::processEvents();
        state.PauseTiming();
        browser.reset();
        state.ResumeTiming();
    }
    state.counters["rows_left"] = model->rowCount();
    model->slot_load(0);
    model->set_bl_interface(nullptr);
}

// One device folder of n small logs of past days, one every 20 minutes back from
// yesterday, as bench/screen/compare.sh makes it.
struct past_logs
{
    QTemporaryDir data;

    explicit past_logs(int n)
    {
        const QString folder =
            data.filePath(QStringLiteral("position_logs/") + QString::fromLatin1(device_imei));
        QDir().mkpath(folder);
        QFile ctrl(folder + QStringLiteral("/__position_log_ctrl.ctrl"));
        ctrl.open(QIODevice::WriteOnly);
        ctrl.write(ctrl_file_maker::header(0, "IMEI:" + device_imei, "Taro's Roamlet"));
        const QDateTime yesterday(QDate::currentDate().addDays(-1), QTime(0, 0));
        for (int i = 0; i < n; ++i) {
            const QDateTime start = yesterday.addSecs(-qint64(i) * 1200);
            QFile log(folder + QStringLiteral("/CopCmd") + start.toString(QStringLiteral("yyyyMMddHHmmss")) +
                      start.addSecs(2).toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".gpx"));
            log.open(QIODevice::WriteOnly);
            log.write(QByteArray(600, 'x'));
        }
    }
};

// The viewer's start with n past logs on the PC, from the start of its first load until
// the calendar is marked and the lists show today: the load thread, the lists rebuilt,
// the calendar's dates, today's date filter twice (the jump to today), and a paint.
void BM_start_past_logs(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<past_logs>> all;
    const int n = static_cast<int>(state.range(0));
    auto& p = all[n];
    if (!p)
        p = std::make_unique<past_logs>(n);
    viewer_model* model = viewer_model::get_instance();
    model->set_bl_interface(nullptr);
    model->set_data_path(p->data.path());
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* calendar = new gps_calendar_ctrl(&window);
    auto* area = new gps_scroll_area(&window);
    layout->addWidget(calendar);
    layout->addWidget(area);
    window.resize(600, 700);
    window.show();
    const QDate today = QDate::currentDate();
    for (auto _ : state) {
        bool done = false;
        class_load_thread load(2, nullptr);
        QObject::connect(&load, &QThread::finished, area, [&] {
            area->set_model(model);
            calendar->set_log_dates(model->get_start_dates());
            calendar->update_cells();
            for (int jump = 0; jump < 2; ++jump) {
                area->slot_filter_date(today, today);
                area->select_all(true);
            }
            done = true;
        });
        load.start();
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
    }
    state.counters["rows"] = model->rowCount();
    model->slot_load(0);
}

void BM_logout_all_checked(benchmark::State& state)
{
    logout(state, false);
}
void BM_logout_all_ticked_in_delete_dialog(benchmark::State& state)
{
    logout(state, true);
}

} // namespace

BENCHMARK(BM_start_past_logs)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_logout_all_checked)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_logout_all_ticked_in_delete_dialog)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_device_and_pc)->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_device_only)->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pc_only)->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    class_program_dir::set_path(qEnvironmentVariableIsEmpty("TD_DIST_DIR")
                                    ? QStringLiteral(TD_DIST_DIR_DEFAULT)
                                    : qEnvironmentVariable("TD_DIST_DIR"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
