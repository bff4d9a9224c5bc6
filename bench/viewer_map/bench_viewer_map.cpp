// Drawing position logs on the viewer's map, timed from the program's call to the map
// drawn on the screen (a pixel of the track's last marker read back from the view):
// the page's readiness, logs of 1 000, 10 000 and 100 000 points with their markers,
// then a pan and a zoom of the view with such a log drawn, and a click on its row (its
// records asked back from the page and sent again with the focused pictures). Medians of
// five runs.
//
//   bench/viewer_map/run.sh          (on a virtual X display)
//   build/bin/bench_viewer_map [runs]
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

    // The colour of the view at one point, read back from what it paints.
    QColor pixel(const QPoint& p)
    {
        const QImage image = view->grab(QRect(p, QSize(1, 1))).toImage();
        return image.isNull() ? QColor() : image.pixelColor(0, 0);
    }

    // Where the view shows a position: inside the end marker's ring, beside the mark at
    // its centre.
    QPoint marker_at(const gps_loc& point)
    {
        const QVariantMap p =
            eval(QStringLiteral("td_map_point(%1,%2)").arg(point.latitude, point.longitude)).toMap();
        if (p.isEmpty())
            return QPoint(-1, -1);
        return QPoint(qRound(p.value(QStringLiteral("x")).toDouble()) + 6,
                      qRound(p.value(QStringLiteral("y")).toDouble()));
    }

    static bool is_marker_colour(const QColor& c)
    {
        // The first group's focused colour, #10ABDE.
        return c.isValid() && std::abs(c.red() - 0x10) < 24 && std::abs(c.green() - 0xAB) < 24 &&
               std::abs(c.blue() - 0xDE) < 24;
    }

    // The marker's colour anywhere within a few pixels of p.
    bool drawn_at(const QPoint& p)
    {
        const QImage image = view->grab(QRect(p - QPoint(5, 5), QSize(11, 11))).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (is_marker_colour(image.pixelColor(x, y)))
                    return true;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString dist = qEnvironmentVariable("TD_DIST_DIR", QStringLiteral(TD_DIST_DIR_DEFAULT));
    bench b;
    if (!b.setup(dist)) {
        std::fprintf(stderr, "bench_viewer_map: cannot set up the folders\n");
        return 1;
    }

    // The page alone in a bare map view, loaded twice (the first load of a process
    // also starts QtWebKit's own machinery).
    for (int k = 0; k < 2; ++k) {
        gps_view bare;
        bare.resize(1024, 700);
        bare.show();
        qint64 loaded = -1, ready = -1;
        QElapsedTimer t;
        QObject::connect(&bare, &gps_view::signal_js_obj_cleared,
                         [&]() { bare.add_to_javascript_window(QStringLiteral("main_windows_obj")); });
        QObject::connect(&bare, &gps_view::signal_script_call_back,
                         [&](const QString& name, const QMap<QString, QVariant>&) {
                             if (name == QLatin1String("LOADED")) {
                                 loaded = t.elapsed();
                                 emit bare.signal_call_script_fun(QStringLiteral("init_gps_view"),
                                                                  gps_view::tile_settings());
                             } else if (name == QLatin1String("GPS_READY")) {
                                 ready = t.elapsed();
                             }
                         });
        t.start();
        bare.load_page(class_widget_viewer_main::page_url());
        pump_until([&]() { return ready >= 0; }, 20000);
        std::printf("bare map view, load %d: \"LOADED\" %lld ms, \"GPS_READY\" %lld ms after load_page\n",
                    k + 1, loaded, ready);
    }

    QElapsedTimer clock;
    clock.start();
    b.viewer = new class_widget_viewer_main(nullptr, nullptr);
    const double made_ms = clock.elapsed();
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
    pump_until([]() { return false; }, 300);

    // The logs, listed as after a change of the log location (the viewer started with
    // none, so its readiness above is the page's and the window's alone).
    const int sizes[] = {1000, 10000, 100000};
    QStringList paths;
    for (int i = 0; i < 3; ++i)
        paths << b.write_log(sizes[i], i);
    const QString warm = b.write_log(10, 5);
    b.viewer->slot_log_location_changed();
    viewer_model* model = viewer_model::get_instance();
    if (!pump_until([&]() { return model->rowCount() == 4; }, 20000)) {
        std::fprintf(stderr, "bench_viewer_map: the logs were not listed\n");
        return 1;
    }
    auto item_of = [&](const QString& path) {
        position_item item;
        model->get_item_by_path(path, item);
        return item;
    };
    // The marker pictures load once.
    b.viewer->add_markers(item_of(warm), 1, 0, true);
    pump_until([]() { return false; }, 300);

    std::printf(
        "viewer made in %.0f ms; map page ready %.0f ms after its last load started (load, \"LOADED\", "
        "init_gps_view, \"GPS_READY\"), %.0f ms after the viewer was made; offline base map drawn %.0f ms "
        "after the page was ready\n",
        made_ms, ready_ms - last_load_ms, ready_ms, base_map_ms - ready_ms);
    std::printf("%8s %10s %10s %14s %10s %10s %10s %8s\n", "points", "parse ms", "call ms", "call->drawn ms",
                "pan ms", "zoom ms", "click ms", "runs");
    for (int s = 0; s < 3; ++s) {
        const position_item item = item_of(paths.at(s));
        QModelIndex index;
        for (int r = 0; r < model->rowCount(); ++r)
            if (field_text(model->get_item_at(r).path) == paths.at(s))
                index = model->index(r, 0);
        std::vector<double> parse, call, draw, pan, zoom, click;
        gps_loc last;
        for (int r = 0; r < runs; ++r) {
            emit b.viewer->signal_call_js(QStringLiteral("all_clear"));
            pump_until([]() { return false; }, 50);
            {
                QElapsedTimer t;
                t.start();
                QByteArray bytes;
                QString p = paths.at(s);
                model->read_log_file(p, bytes);
                class_gps_info info;
                info.parse(bytes, class_gps_info::KIND_KML);
                parse.push_back(t.nsecsElapsed() / 1e6);
                last = info.get_points().last();
            }
            QElapsedTimer t;
            t.start();
            b.viewer->add_markers(item, 1, 0, true);
            call.push_back(t.nsecsElapsed() / 1e6);
            const QPoint end = b.marker_at(last);
            if (!pump_until([&]() { return b.drawn_at(end); }, 10000)) {
                const QColor c = b.pixel(end);
                std::fprintf(stderr, "bench_viewer_map: %d points never drawn (at %d,%d: %s)\n", sizes[s],
                             end.x(), end.y(), qPrintable(c.name()));
                b.view->grab().save(QStringLiteral("/tmp/bench_viewer_map_failed.png"));
                return 1;
            }
            draw.push_back(t.nsecsElapsed() / 1e6);

            t.restart();
            b.eval(QStringLiteral("td_map_pan(-60, -40)"));
            const QPoint moved = end + QPoint(60, 40);
            if (!pump_until([&]() { return b.drawn_at(moved); }, 5000))
                std::fprintf(stderr, "bench_viewer_map: the pan was not seen\n");
            pan.push_back(t.nsecsElapsed() / 1e6);

            t.restart();
            b.eval(QStringLiteral("td_map_zoom_by(-1)"));
            const QPoint zoomed = b.marker_at(last);
            if (!pump_until([&]() { return b.drawn_at(zoomed); }, 5000))
                std::fprintf(stderr, "bench_viewer_map: the zoom was not seen\n");
            zoom.push_back(t.nsecsElapsed() / 1e6);

            // A click on the log's row: its records asked back and sent again focused.
            t.restart();
            b.viewer->slot_item_clicked(index, QModelIndex());
            click.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("%8d %10.1f %10.1f %14.1f %10.1f %10.1f %10.1f %8d\n", sizes[s], median(parse),
                    median(call), median(draw), median(pan), median(zoom), median(click), runs);
    }
    std::printf(
        "goals: page ready within 300 ms, 10 000 points with markers within 300 ms, 100 000 within 1 s, "
        "pan or zoom within 100 ms\n");
    delete b.viewer;
    class_program_dir::set_path(QString());
    return 0;
}
