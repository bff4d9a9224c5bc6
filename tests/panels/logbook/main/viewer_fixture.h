#pragma once

// The viewer with the real map page over a program folder and a data folder of the
// test's own: config/app_config.xml without a tile server (nothing reaches the
// network), js_gps/ and resource/ from the build's program folder, and the PC copies
// of one device's logs under position_logs/<IMEI>/. Any line the page writes to its
// console fails the test.
#include "class_gps_info.h"
#include "class_program_dir.h"
#include "class_user_dir.h"
#include "class_widget_viewer_main.h"
#include "debug_capture.h"
#include "gps_view.h"
#include "position_item.h"
#include "td_modal.h"
#include "test_paths.h"
#include "viewer_model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebSettings>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace viewer_test {

constexpr char imei[] = "356938035643809";

// A track of n points along a gentle curve from (lat, lng), one point every 10 s from
// start (wall clock at +09:00), in the file format of kind.
inline QByteArray track(int n, double lat, double lng, int kind, const QDateTime& start)
{
    QByteArray coordinates, times;
    for (int i = 0; i < n; ++i) {
        coordinates += QByteArray::number(lng + 0.0006 * i, 'f', 7) + ',' +
                       QByteArray::number(lat + 0.0004 * i + 0.002 * std::sin(i / 15.0), 'f', 7) + ",12\n";
        times +=
            start.addSecs(10 * i).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + "+09:00,\n";
    }
    const QByteArray kml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">"
        "<Document><Placemark><LineString><coordinates>" +
        coordinates + "</coordinates><KTQPositioningTime>" + times +
        "</KTQPositioningTime></LineString></Placemark></Document></kml>\n";
    if (kind == class_gps_info::KIND_KML)
        return kml;
    class_gps_info info;
    info.set_path_log(true);
    info.parse(kml, class_gps_info::KIND_KML);
    switch (kind) {
    case class_gps_info::KIND_GPX:
        return info.build_gpx();
    case class_gps_info::KIND_NMEA:
        return info.build_nmea();
    default:
        return info.build_csv();
    }
}

class fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        ASSERT_TRUE(data.isValid());
        QDir(program.path()).mkpath(QStringLiteral("config"));
        for (const char* folder : {"js_gps", "resource"})
            ASSERT_TRUE(QFile::link(td_test::dist_dir() + QLatin1Char('/') + QLatin1String(folder),
                                    program.path() + QLatin1Char('/') + QLatin1String(folder)));
        // Settings and data of a user of the test's own.
        qputenv("XDG_CONFIG_HOME", (data.path() + QStringLiteral("/config")).toLocal8Bit());
        write_config(QStringLiteral("0"));
        ASSERT_TRUE(QFile::copy(td_test::dist_dir() + QStringLiteral("/config/skin.xml"),
                                program.path() + QStringLiteral("/config/skin.xml")));
        class_program_dir::set_path(program.path());
        // Each test is a first start of the viewer.
        class_widget_viewer_main::first_load = true;
        class_widget_viewer_main::location_changed = false;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        folder = data.path() + QStringLiteral("/trail_desk/position_logs/") + QLatin1String(imei);
        QDir().mkpath(folder);
        QFile ctrl(folder + QStringLiteral("/__position_log_ctrl.ctrl"));
        ASSERT_TRUE(ctrl.open(QIODevice::WriteOnly));
        QByteArray header(179, '\0');
        const QByteArray id = QByteArray("IMEI:") + imei;
        std::memcpy(header.data() + 4, id.constData(), id.size());
        const QByteArray title = "Taro's Roamlet";
        std::memcpy(header.data() + 54, title.constData(), title.size());
        ctrl.write(header);
    }

    void TearDown() override
    {
        viewer.reset();
        // What the web engine keeps of this test's page goes with this test: its objects
        // deleted later and its script's garbage (clearMemoryCaches collects it). Left
        // to the first event loop of the next test (a dialog's, the date filter's while
        // it reads), they now and then crashed the next page's script at its next call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWebSettings::clearMemoryCaches();
        viewer_model::get_instance()->remove_all_items();
        class_program_dir::set_path(QString());
        EXPECT_TRUE(console_lines().isEmpty()) << "the page wrote to its console:\n"
                                               << console_lines().join(QLatin1Char('\n')).toStdString();
    }

    // The settings as shipped and as the user's copy, which the program reads.
    void write_config(const QString& log_location)
    {
        for (const QString& path : {program.path() + QStringLiteral("/config/app_config.xml"),
                                    class_user_dir::config_path() + QStringLiteral("/app_config.xml")})
            write_config_file(path, log_location);
    }

    void write_config_file(const QString& path, const QString& log_location)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n    <log_location>" +
                log_location.toUtf8() +
                "</log_location>\n    <skip_check_popup>1</skip_check_popup>\n    "
                "<tile_url></tile_url>\n</config>\n");
    }

    // A PC log of the device: its file name carries its kind and its times.
    QString add_log(const QString& kind, const QDateTime& start, int points, const QString& extension,
                    const QByteArray* content = nullptr, double lat = 35.68, double lng = 139.76)
    {
        const QDateTime end = start.addSecs(10 * qMax(0, points - 1));
        const QString name = kind + start.toString(QStringLiteral("yyyyMMddhhmmss")) +
                             end.toString(QStringLiteral("yyyyMMddhhmmss")) + QLatin1Char('.') + extension;
        QFile f(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        const int file_kind = extension == QLatin1String("kml")    ? class_gps_info::KIND_KML
                              : extension == QLatin1String("gpx")  ? class_gps_info::KIND_GPX
                              : extension == QLatin1String("nmea") ? class_gps_info::KIND_NMEA
                                                                   : class_gps_info::KIND_CSV;
        f.write(content ? *content : track(points, lat, lng, file_kind, start));
        return f.fileName();
    }

    // Builds the viewer as load_plugin does and waits for its first load and the page.
    void open_viewer()
    {
        viewer = std::make_unique<class_widget_viewer_main>(nullptr, nullptr);
        calls = std::make_unique<QSignalSpy>(view(), &gps_view::signal_call_script_fun);
        viewer->resize(1100, 640);
        viewer->init_viewer();
        viewer->show();
        ASSERT_TRUE(td_test::pump_until([&]() { return viewer->is_page_ready(); }, 15000));
        ASSERT_TRUE(td_test::pump_until(
            [&]() { return viewer_model::get_instance()->rowCount() > 0 || !logs_expected; }, 5000));
    }

    void show_day(const QDate& day)
    {
        calls->clear();
        viewer->slot_filter_date(day, day);
    }

    // The log model's row of the log listed under path; invalid when none is.
    static QModelIndex row_of(const QString& path)
    {
        viewer_model* model = viewer_model::get_instance();
        for (int r = 0; r < model->rowCount(); ++r)
            if (field_text(model->get_item_at(r).path) == path)
                return model->index(r, 0);
        return QModelIndex();
    }

    gps_view* view() const { return viewer->findChild<gps_view*>(QStringLiteral("view_gps")); }
    QVariant eval(const QString& script) const
    {
        return view()->page()->mainFrame()->evaluateJavaScript(script);
    }
    // The page's state and the viewer's layer's logs, markers and lines.
    QVariantMap state() const
    {
        QVariantMap s = eval(QStringLiteral("td_map_state()")).toMap();
        const QVariantMap own = eval(QStringLiteral("td_viewer_state()")).toMap();
        for (auto i = own.begin(); i != own.end(); ++i)
            s.insert(i.key(), i.value());
        return s;
    }

    // The page calls of one name since the spy was last cleared, with their arguments.
    QList<QVariantMap> sent(const QString& name) const
    {
        QList<QVariantMap> out;
        for (const QList<QVariant>& call : *calls)
            if (call.at(0).toString() == name)
                out << call.at(1).toMap();
        return out;
    }

    // The packed positions of "add_markers" and "add_polyline": doubles, latitude first.
    static void positions(const QVariantMap& args, QVariantList& lat, QVariantList& lng)
    {
        const QByteArray bytes = args.value(QStringLiteral("positions")).toByteArray();
        const int n = bytes.size() / int(2 * sizeof(double));
        for (int i = 0; i < n; ++i) {
            double v[2];
            std::memcpy(v, bytes.constData() + i * sizeof(v), sizeof(v));
            lat << v[0];
            lng << v[1];
        }
    }

    // The marker records sent since the spy was last cleared, one by one or in the
    // batches of "add_markers" (as records, or as shared keys and lists), as the page
    // makes them.
    QList<QVariantMap> sent_markers() const
    {
        QList<QVariantMap> out;
        for (const QList<QVariant>& call : *calls) {
            const QString name = call.at(0).toString();
            const QVariantMap args = call.at(1).toMap();
            if (name == QLatin1String("add_marker")) {
                out << args;
            } else if (name == QLatin1String("add_markers") && args.contains(QStringLiteral("records"))) {
                for (const QVariant& r : args.value(QStringLiteral("records")).toList())
                    out << r.toMap();
            } else if (name == QLatin1String("add_markers")) {
                QVariantList lat, lng;
                positions(args, lat, lng);
                const QStringList date =
                    args.value(QStringLiteral("date")).toString().split(QLatin1Char('\n'));
                const QVariantList icons = args.value(QStringLiteral("marker_icon")).toList();
                for (int i = 0; i < lat.size(); ++i) {
                    QVariantMap r = args.value(QStringLiteral("shared")).toMap();
                    r.insert(QStringLiteral("lat"), lat.at(i));
                    r.insert(QStringLiteral("lng"), lng.at(i));
                    r.insert(QStringLiteral("date"), date.value(i));
                    const bool end = i == lat.size() - 1 && args.value(QStringLiteral("ends"), true).toBool();
                    const bool start = i == 0 && args.value(QStringLiteral("starts"), true).toBool();
                    r.insert(QStringLiteral("marker_icon"), icons.value(end ? 2 : (start ? 0 : 1)));
                    if (i == lat.size() - 1 && args.value(QStringLiteral("auto_fit")).toBool())
                        r.insert(QStringLiteral("auto_fit"), QVariant());
                    out << r;
                }
            }
        }
        return out;
    }

    QStringList console_lines() const
    {
        QStringList out;
        for (const QString& l : td_test::debug_capture::lines().mid(accepted_lines))
            if (l.contains(QLatin1String("js console:")))
                out << l;
        return out;
    }

    td_test::debug_capture capture;
    int accepted_lines = 0;
    bool logs_expected = true;
    QTemporaryDir program;
    QTemporaryDir data;
    QString folder;
    std::unique_ptr<class_widget_viewer_main> viewer;
    std::unique_ptr<QSignalSpy> calls;
};

} // namespace viewer_test
