// The geo-fencing page against the simulated device: the first read of 10
// fences (the GUI thread waits for the loader thread), at full speed and paced to
// 115200 baud; and the unsaved-edits check, which reads the form and asks the map
// page for its circles on nearly every change of the form, with 10 circles drawn.
#include "class_bl_interface.h"
#include "class_emulator_device.h"
#include "class_fencing_data_model.h"
#include "class_geo_fencing_main.h"
#include "class_program_dir.h"
#include "gps_view.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWebFrame>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A program folder of its own: the built resource/ and js_gps/, the shipped
// settings without a tile server (nothing goes to the network).
class program_folder
{
public:
    // The folder lives only as long as this object, since QTemporaryDir deletes it on destruction.
    // Both benchmarks therefore declare it first, so it goes last, after the device and the page.
    program_folder()
    {
        const QString dist = QStringLiteral(TD_DIST_DIR_DEFAULT);
        QDir(dir.path()).mkpath(QStringLiteral("config"));
        for (const QString& name : QDir(QStringLiteral(TD_SOURCE_CONFIG)).entryList({"*.xml"}, QDir::Files))
            QFile::copy(QStringLiteral(TD_SOURCE_CONFIG "/") + name, dir.path() + "/config/" + name);
        QFile config(dir.path() + "/config/app_config.xml");
        config.open(QIODevice::ReadOnly);
        QByteArray text = config.readAll();
        config.close();
        const int from = text.indexOf("<tile_url>");
        const int to = text.indexOf("</tile_url>");
        // Cuts from the opening tag up to the closing one and puts a bare opening tag back. With
        // the tags at 20 and 60, 40 bytes give way to 10 and the closing tag stays. A missing
        // closing tag gives -1, fails the test and leaves the text as it was.
        if (from >= 0 && to > from)
            text.replace(from, to - from, "<tile_url>");
        // QFile::copy carries the permissions over, so a read-only source would give a copy that
        // cannot be opened for writing. Removing it first makes the next open create a new file.
        QFile::remove(config.fileName());
        config.open(QIODevice::WriteOnly);
        config.write(text);
        config.close();
        // Links rather than copies: setup stays quick, and removing the temporary folder drops the
        // links, not the built folders behind them.
        QFile::link(dist + "/resource", dir.path() + "/resource");
        QFile::link(dist + "/js_gps", dir.path() + "/js_gps");
        class_program_dir::set_path(dir.path());
    }
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

// Starts the simulated device, fills it with fences, then starts an SDK and logs in. A failure
// leaves a text in error instead of throwing, so callers test it before they use sdk. The member
// order matters on destruction: sdk goes before device, and the registry folder goes last.
struct connected_device
{
    QTemporaryDir registry;
    std::unique_ptr<class_emulator_device> device;
    std::unique_ptr<class_bl_interface> sdk;
    QString error;

    explicit connected_device(bool paced, int fences)
    {
        // Set before the device and the SDK exist, and to the same folder as registry_dir below,
        // so that a lookup through the variable finds this run's ports.
        qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(registry.path()));
        class_emulator_options options;
        options.fixture_root = QStringLiteral(TD_EMULATOR_FIXTURES);
        options.registry_dir = registry.path();
        options.pacing = paced;
        device = std::make_unique<class_emulator_device>(options);
        if (!device->start(&error))
            return;
        // The fences are put in before the SDK is created, so its first read already finds them.
        // Fence 3, for example, has its last circle (k = 9) at 139.736, 35.683 with the value 129.
        device->call([fences](class_emulator_engine& e) {
            auto& list = e.state().fencing.fences;
            list.items.clear();
            for (int i = 1; i <= fences; ++i) {
                emulator_fence f;
                f.id = quint16(i);
                f.name = QStringLiteral("Fence %1").arg(i);
                for (int k = 0; k < 10; ++k)
                    f.circles << emulator_circle{139.70 + 0.004 * k, 35.68 + 0.001 * i, qint16(120 + k)};
                list.items << f;
            }
            // The ids 1 to fences are taken, so the next free one is one higher.
            list.next_id = quint16(fences + 1);
        });
        sdk = std::make_unique<class_bl_interface>();
        sdk->set_serial_config_file(QStringLiteral(TD_SOURCE_CONFIG "/serial_config.xml"));
        sdk->set_support_device_list_config_file(QStringLiteral(TD_SOURCE_CONFIG "/dev.xml"));
        QList<class_device_property> found;
        sdk->get_devices_list(found);
        class_device_property diag;
        // The list may name other ports too; only the simulated device's own diagnostic port will
        // do.
        for (const class_device_property& d : found)
            if (d.device_address == device->diag_port())
                diag = d;
        // Starts at a value other than 0, so an answer that was not filled in cannot pass for a
        // successful login. The login is not sent at all when startup fails.
        int answer = -1;
        if (sdk->startup(diag) != NORVIK_OK ||
            sdk->device_connection_send_login_to_device(answer) != NORVIK_OK || answer != 0)
            error = QStringLiteral("the SDK did not start and log in on the simulated device");
    }
    ~connected_device()
    {
        // sdk is still null when the device did not start.
        if (sdk)
            sdk->shutdown();
    }
};

// Polls done while the event loop keeps running, which page loading and drawing depend on; a plain
// sleep would stall them. The condition is tested before the clock, so one that already holds
// returns true at once, even with ms at 0.
bool wait(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// 10 fences of 10 circles read by the page's first show (logged in).
void first_load(benchmark::State& state)
{
    program_folder folder;
    connected_device device(state.range(0) != 0, 10);
    if (!device.error.isEmpty()) {
        state.SkipWithError(qPrintable(device.error));
        return;
    }
    for (auto _ : state) {
        // A new page for each pass, because only the first show is to be measured. Building it
        // stays outside the clock.
        std::unique_ptr<QWidget> page(make_geo_fencing_panel(device.sdk.get(), nullptr));
        QElapsedTimer clock;
        clock.start();
        page->show();
        // The benchmark is registered with manual time, so this value in seconds is what gets
        // reported; the row check below is not counted.
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (class_fencing_data_model::get_instance()->rowCount() != 10)
            state.SkipWithError("not every fence was read");
    }
    // The model is reached through get_instance() and is not owned here, so it must let go of the
    // SDK before device destroys it at the end of the scope.
    class_fencing_data_model::get_instance()->set_bl_interface(nullptr);
}

// One run of the unsaved-edits check with the 10 circles of the shown fence.
void unsaved_edits_check(benchmark::State& state)
{
    program_folder folder;
    connected_device device(false, 1);
    if (!device.error.isEmpty()) {
        state.SkipWithError(qPrintable(device.error));
        return;
    }
    std::unique_ptr<class_geo_fencing_main> page(
        static_cast<class_geo_fencing_main*>(make_geo_fencing_panel(device.sdk.get(), nullptr)));
    page->resize(1000, 760);
    page->show();
    auto* view = page->findChild<gps_view*>(QStringLiteral("view_gps"));
    if (!wait(
            [&] {
                // Gives -1 while the script has not defined all_circles yet, so the wait goes on
                // through the page load and ends only when all 10 circles are there.
                return view->page()
                           ->mainFrame()
                           ->evaluateJavaScript(
                               "typeof all_circles === 'function' ? all_circles().length : -1")
                           .toInt() == 10;
            },
            20000)) {
        state.SkipWithError("the map page did not draw the fence");
        return;
    }
    for (auto _ : state)
        page->slot_ui_restriction_4();
    class_fencing_data_model::get_instance()->set_bl_interface(nullptr);
}

} // namespace

// Arg 0 runs at full speed and Arg 1 paced. The count is fixed at 3 because a paced pass is slow,
// and the library would otherwise choose the number itself.
BENCHMARK(first_load)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(unsaved_edits_check)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    // It lets the widgets run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
