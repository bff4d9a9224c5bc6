// The history page with a 5 MB history log: the log parsed alone; parsed and
// the table filled with the type list, filter, view and cell painter of the
// page attached and a type chosen (the rows sized); and the whole read from
// the simulated device at full speed through the SDK, as a login does.
#include "class_bl_interface.h"
#include "class_emulator_device.h"
#include "class_history_device_setting_main.h"
#include "class_tablemodel.h"
#include "history_log.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

constexpr int log_bytes = 5 * 1024 * 1024;

// A device's log of that size: the five kinds in turn, a few minutes apart.
QByteArray make_log()
{
    QByteArray log;
    log.reserve(log_bytes + 512);
    int minute = 0;
    for (int i = 0; log.size() < log_bytes; ++i) {
        minute += 7;
        const QByteArray when = QByteArray::number(201301010000LL + (minute / 1440) * 10000 +
                                                   ((minute / 60) % 24) * 100 + minute % 60);
        switch (i % 5) {
        case 0:
            log += "History Type: Mail Command Reception\nDate Time: " + when +
                   "\nCMDType: CopCmd\nSender: family" + QByteArray::number(i % 7) + "@example.jp\n";
            break;
        case 1:
            log += "History Type: Report Mail Sending\nDate Time: " + when +
                   "\nLog Type: CopCmd\nResult: Success\nSender: family@example.jp\n";
            break;
        case 2:
            log += "History Type: Setting Change\nTime Date: " + when +
                   "\nChange Type: Positioning schedule\nDetails: Schedule " + QByteArray::number(i % 10) +
                   "*#07:00 every day*#Notify: on\n";
            break;
        case 3:
            log +=
                "History Type: Positioning\nDate Time: " + when + "\nPos Type: Schedule\nNoti Time: 07:00\n";
            break;
        default:
            log += "History Type: E-mail Address Notification\nDate Time: " + when +
                   "\nNotification Type: Address changed\n";
        }
    }
    return log;
}

const QByteArray& the_log()
{
    static const QByteArray log = make_log();
    return log;
}

void choose(class_history_device_setting_main& page, int type)
{
    auto* list = page.findChild<QListView*>(QStringLiteral("listView"));
    QMetaObject::invokeMethod(&page, "on_listView_clicked",
                              Q_ARG(QModelIndex, list->model()->index(type, 0)));
}

void parse_only(benchmark::State& state)
{
    const QByteArray& log = the_log();
    for (auto _ : state) {
        const QVector<class_history_record> records =
            history_log::parse_log(history_log::decode(log.constData(), log.size()));
        benchmark::DoNotOptimize(records.size());
    }
    state.SetBytesProcessed(state.iterations() * log.size());
}

// Type 2 (setting changes, whose details are rich text cells) sizes every row
// by its paragraphs; type 0 by plain text.
void fill_table(benchmark::State& state)
{
    const QByteArray& log = the_log();
    class_history_device_setting_main page(nullptr, nullptr);
    page.resize(980, 560);
    page.show();
    QApplication::processEvents();
    const int type = static_cast<int>(state.range(0));
    for (auto _ : state) {
        page.table_model()->clear_records();
        choose(page, type);
        QApplication::processEvents();
        page.table_model()->set_log_text(history_log::decode(log.constData(), log.size()));
        choose(page, type);
        QApplication::processEvents();
    }
    state.counters["records"] = page.table_model()->rowCount();
    state.SetBytesProcessed(state.iterations() * log.size());
}

// The log read from the simulated device (unpaced) by a login on the shown page.
void read_from_device(benchmark::State& state)
{
    QTemporaryDir registry;
    qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(registry.path()));
    class_emulator_options options;
    options.fixture_root = QStringLiteral(TD_EMULATOR_FIXTURES);
    options.registry_dir = registry.path();
    class_emulator_device device(options);
    QString error;
    if (!device.start(&error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    device.call([](class_emulator_engine& e) { e.state().files.put_file("fm/history_log.txt", the_log()); });
    class_bl_interface sdk;
    sdk.set_serial_config_file(QStringLiteral(TD_SOURCE_CONFIG "/serial_config.xml"));
    sdk.set_support_device_list_config_file(QStringLiteral(TD_SOURCE_CONFIG "/dev.xml"));
    QList<class_device_property> found;
    sdk.get_devices_list(found);
    class_device_property diag;
    for (const class_device_property& d : found)
        if (d.device_address == device.diag_port())
            diag = d;
    if (sdk.startup(diag) != NORVIK_OK) {
        state.SkipWithError("the SDK did not start on the simulated device");
        return;
    }
    class_history_device_setting_main page(&sdk, nullptr);
    page.resize(980, 560);
    page.show();
    for (auto _ : state) {
        QMetaObject::invokeMethod(&page, "slot_init_login_status", Q_ARG(bool, true));
        QElapsedTimer waited;
        waited.start();
        while (page.table_model()->rowCount() == 0 && waited.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    state.counters["records"] = page.table_model()->rowCount();
    sdk.shutdown();
}

} // namespace

BENCHMARK(parse_only)->Unit(benchmark::kMillisecond);
BENCHMARK(fill_table)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(read_from_device)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
