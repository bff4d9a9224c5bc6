// Drawing position logs on the viewer's map, timed as the user waits: from the action
// to the last change of the view's window on the screen (its X pixels read back, as a
// screen timer would; the view is never asked to paint for it). The page's readiness;
// for logs of 1 000, 10 000 and 100 000 points the tick of a row (markers, line,
// statistics and the fit to the log), the click on a row drawn before, the zoom buttons
// and a pan by the arrow key with their animations; the resident memory with the log
// shown. Medians of five runs.
//
//   bench/viewer_map/run.sh          (on a virtual X display)
//   build/bin/bench_viewer_map [runs] [largest log]
#include "class_gps_info.h"
#include "class_program_dir.h"
#include "class_widget_viewer_main.h"
#include "gps_view.h"
#include "js_arguments.h"
#include "position_item.h"
#include "viewer_model.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QWebFrame>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char imei[] = "356938035643809";

QByteArray kml_track(int n, const QDateTime& start)
{
    QByteArray coordinates, times;
    coordinates.reserve(n * 40);
    times.reserve(n * 28);
    for (int i = 0; i < n; ++i) {
        // A walk that winds about, some 10 m a point.
        const double lat = 35.60 + 0.00009 * i * std::cos(i / 2000.0) + 0.002 * std::sin(i / 40.0);
        const double lng = 139.60 + 0.00011 * i * std::sin(i / 3000.0 + 1) + 0.002 * std::cos(i / 55.0);
        coordinates += QByteArray::number(lng, 'f', 7) + ',' + QByteArray::number(lat, 'f', 7) + ",20\n";
        times += start.addSecs(i).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + "+09:00,\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml "
           "xmlns=\"http://www.opengis.net/kml/2.2\"><Document>"
           "<Placemark><LineString><coordinates>" +
           coordinates + "</coordinates><KTQPositioningTime>" + times +
           "</KTQPositioningTime></LineString></Placemark></Document></kml>\n";
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

bool pump_until(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

struct bench
{
    QTemporaryDir program;
    QTemporaryDir data;
    QString folder;
    class_widget_viewer_main* viewer = nullptr;
    gps_view* view = nullptr;

    QVariant eval(const QString& script) { return view->page()->mainFrame()->evaluateJavaScript(script); }

    bool setup(const QString& dist)
    {
        QDir(program.path()).mkpath(QStringLiteral("config"));
        for (const char* f : {"js_gps", "resource"})
            QFile::link(dist + QLatin1Char('/') + QLatin1String(f),
                        program.path() + QLatin1Char('/') + QLatin1String(f));
        QFile config(program.path() + QStringLiteral("/config/app_config.xml"));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        // No tile server: the offline map alone, and nothing leaves the machine.
        config.write("<config><log_location>0</log_location><skip_check_popup>1</skip_check_popup>"
                     "<tile_url></tile_url></config>\n");
        config.close();
        class_program_dir::set_path(program.path());
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        folder = data.path() + QStringLiteral("/trail_desk/position_logs/") + QLatin1String(imei);
        if (!QDir().mkpath(folder))
            return false;
        // The PC copy of the device's control file: its header names the device.
        QFile ctrl(folder + QStringLiteral("/__position_log_ctrl.ctrl"));
        if (!ctrl.open(QIODevice::WriteOnly))
            return false;
        QByteArray header(179, '\0');
        const QByteArray id = QByteArray("IMEI:") + imei;
        std::copy(id.begin(), id.end(), header.begin() + 4);
        return ctrl.write(header) == header.size();
    }

    QString write_log(int n, int index)
    {
        const QDateTime start(QDate(2024, 5, 1), QTime(0, 0).addSecs(index * 60));
        const QDateTime end = start.addSecs(n - 1);
        const QString name = QStringLiteral("CopCmd") + start.toString(QStringLiteral("yyyyMMddhhmmss")) +
                             end.toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".kml");
        QFile f(folder + QLatin1Char('/') + name);
        f.open(QIODevice::WriteOnly);
        f.write(kml_track(n, start));
        return f.fileName();
    }

    // What the view's window shows on the screen now.
    QImage screen()
    {
        QScreen* where = view->screen();
        return where ? where->grabWindow(view->winId()).toImage() : QImage();
    }

    // Runs action, then watches the window until it has not changed for quiet_ms:
    // the time of its last change after the action, in ms (0 when nothing changed).
    double settle(const std::function<void()>& action, int quiet_ms = 700, int longest_ms = 20000)
    {
        QImage before = screen();
        QElapsedTimer t;
        t.start();
        action();
        // The quiet time counts from the action's return at the earliest.
        const double returned = t.nsecsElapsed() / 1e6;
        double last = 0;
        while (t.elapsed() - qMax(last, returned) < quiet_ms && t.elapsed() < longest_ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            const double at = t.nsecsElapsed() / 1e6;
            QImage now = screen();
            if (now != before) {
                last = at;
                before = now;
            }
        }
        return last;
    }

    void key(int code)
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
        QCoreApplication::sendEvent(view, &release);
    }
};

double resident_mb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int largest = argc > 2 ? std::max(1000, atoi(argv[2])) : 100000;
    const QString dist = qEnvironmentVariable("TD_DIST_DIR", QStringLiteral(TD_DIST_DIR_DEFAULT));
    bench b;
    if (!b.setup(dist)) {
        std::fprintf(stderr, "bench_viewer_map: cannot set up the folders\n");
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    b.viewer = new class_widget_viewer_main(nullptr, nullptr);
    b.view = b.viewer->findChild<gps_view*>(QStringLiteral("view_gps"));
    // As the program does: load_plugin's init_viewer loads the page, the host shows the
    // viewer, and its first show loads the page again (the page is not ready yet).
    double last_load_ms = 0;
    QObject::connect(b.view, &QWebView::loadStarted, [&]() { last_load_ms = clock.elapsed(); });
    b.viewer->resize(1280, 760);
    b.viewer->init_viewer();
    b.viewer->show();
    if (!pump_until([&]() { return b.viewer->is_page_ready(); }, 20000)) {
        std::fprintf(stderr, "bench_viewer_map: the page never got ready\n");
        return 1;
    }
    const double ready_ms = clock.elapsed();
    pump_until([&]() { return b.eval(QStringLiteral("td_map_state().base_map")).toBool(); }, 20000);
    const double base_map_ms = clock.elapsed();
    pump_until([]() { return false; }, 500);
    const double rest_mb = resident_mb();

    std::vector<int> sizes;
    for (int n : {1000, 10000, 100000, 1000000})
        if (n <= largest)
            sizes.push_back(n);
    if (sizes.back() != largest)
        sizes.push_back(largest);
    QStringList paths;
    for (size_t i = 0; i < sizes.size(); ++i)
        paths << b.write_log(sizes[i], int(i));
    const QString warm = b.write_log(10, 9);
    b.viewer->slot_log_location_changed();
    viewer_model* model = viewer_model::get_instance();
    if (!pump_until([&]() { return model->rowCount() == paths.size() + 1; }, 60000)) {
        std::fprintf(stderr, "bench_viewer_map: the logs were not listed\n");
        return 1;
    }
    auto index_of = [&](const QString& path) {
        for (int r = 0; r < model->rowCount(); ++r)
            if (field_text(model->get_item_at(r).path) == path)
                return model->index(r, 0);
        return QModelIndex();
    };
    // The marker pictures load once.
    const QModelIndex warm_index = index_of(warm);
    b.viewer->slot_item_index_checked(warm_index, true, 0, QModelIndex(), true);
    pump_until([]() { return false; }, 500);
    b.viewer->slot_item_index_checked(warm_index, false, 0, QModelIndex(), true);
    pump_until([]() { return false; }, 300);

    std::printf("map page ready %.0f ms after its last load started, offline base map drawn %.0f ms later; "
                "resident %.0f MB at rest\n",
                ready_ms - last_load_ms, base_map_ms - ready_ms, rest_mb);
    std::printf("%8s %9s %9s %9s %9s %9s %9s %10s %5s\n", "points", "tick ms", "click ms", "zoom+ ms",
                "zoom- ms", "pan ms", "untick ms", "shown MB", "runs");
    for (size_t s = 0; s < sizes.size(); ++s) {
        const QModelIndex index = index_of(paths.at(int(s)));
        std::vector<double> tick, click, zoom_in, zoom_out, pan, untick, shown;
        for (int r = 0; r < runs; ++r) {
            // The tick of the row by the user: markers, line, statistics, the fit.
            tick.push_back(
                b.settle([&]() { b.viewer->slot_item_index_checked(index, true, 0, QModelIndex(), true); }));
            shown.push_back(resident_mb());
            // A click on its row, another row clicked before: its markers again, focused,
            // the view moved to its first marker.
            click.push_back(b.settle([&]() { b.viewer->slot_item_clicked(index, warm_index); }));
            zoom_in.push_back(b.settle([&]() {
                b.eval(QStringLiteral("document.querySelector('.leaflet-control-zoom-in').click()"));
            }));
            zoom_out.push_back(b.settle([&]() {
                b.eval(QStringLiteral("document.querySelector('.leaflet-control-zoom-out').click()"));
            }));
            b.eval(QStringLiteral("document.getElementById('map').focus()"));
            pan.push_back(b.settle([&]() { b.key(Qt::Key_Left); }));
            untick.push_back(
                b.settle([&]() { b.viewer->slot_item_index_checked(index, false, 0, QModelIndex(), true); }));
        }
        std::printf("%8d %9.0f %9.0f %9.0f %9.0f %9.0f %9.0f %10.0f %5d\n", sizes[s], median(tick),
                    median(click), median(zoom_in), median(zoom_out), median(pan), median(untick),
                    median(shown), runs);
    }
    std::printf("goals: a tick or click of 10 000 points settled within 250 ms, of 100 000 within 1 s; "
                "zoom within 400 ms with 100 000 points\n");
    delete b.viewer;
    class_program_dir::set_path(QString());
    return 0;
}
