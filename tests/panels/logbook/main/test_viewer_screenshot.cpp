// A picture of the viewer on a real X display (Xvfb): two logs of one day drawn over
// the offline base map (no tile server, no network), kept as
// build/artifacts/viewer_two_logs.png.
#include "log_list_style.h"
#include "screen_grab.h"
#include "viewer_fixture.h"

#include <QImage>
#include <QTest>

using viewer_test::fixture;

namespace {

int count_near(const QImage& image, const QColor& colour, int tolerance)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance &&
                std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    return n;
}

} // namespace

TEST_F(fixture, two_logs_over_the_offline_map)
{
    const QDate day(2024, 5, 1);
    // Two walks side by side by Tokyo Bay, where the map shows land and sea.
    add_log(QStringLiteral("CopCmd"), QDateTime(day, QTime(9, 0)), 70, QStringLiteral("kml"), nullptr, 35.600,
            139.755);
    const QString second = add_log(QStringLiteral("DurIdo"), QDateTime(day, QTime(14, 0)), 60,
                                   QStringLiteral("gpx"), nullptr, 35.598, 139.790);
    open_viewer();
    viewer->slot_change_skin(0);
    ASSERT_TRUE(
        td_test::pump_until([&]() { return state().value(QStringLiteral("base_map")).toBool(); }, 15000));
    show_day(day);
    ASSERT_EQ(state().value(QStringLiteral("logs")).toInt(), 2);
    // The second as the user checks it: focused, and the view fitted to it.
    position_item item;
    ASSERT_TRUE(viewer_model::get_instance()->get_item_by_path(second, item));
    viewer->slot_remove_markers(second, true);
    ASSERT_TRUE(viewer->add_markers(item, 1, 0, true));
    // One level out, so that the first log shows beside it.
    eval(QStringLiteral("td_map_zoom_by(-1)"));
    // The pictures loaded and the zoom done; then the frame drawn.
    ASSERT_TRUE(td_test::pump_until([&] {
        const QVariantMap s = state();
        return !s.value(QStringLiteral("zooming")).toBool() &&
               s.value(QStringLiteral("icons_loading")).toInt() == 0;
    }));
    const QImage picture = td_test::settled_shot([&] { return viewer->grab().toImage(); });
    const QString folder = QStringLiteral(TD_BUILD_DIR) + QStringLiteral("/artifacts");
    QDir().mkpath(folder);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/viewer_two_logs.png")));

    const QImage map = view()->grab().toImage();
    const int pixels = map.width() * map.height();
    // Land and sea of the offline map, the first log's light line and markers, the
    // second's focused ones.
    EXPECT_GT(count_near(map, QColor(0xf2, 0xef, 0xe6), 3), pixels / 10) << "land";
    EXPECT_GT(count_near(map, QColor(0xb7, 0xd3, 0xe9), 3), pixels / 20) << "sea";
    EXPECT_GT(count_near(map, QColor(0x8f, 0xe6, 0xff), 40), 100) << "the first log";
    EXPECT_GT(count_near(map, QColor(0x10, 0xab, 0xde), 40), 100) << "the second log";
    EXPECT_EQ(state().value(QStringLiteral("markers")).toInt(), 130);
}

TEST_F(fixture, a_track_crossing_the_view_is_drawn_with_both_ends_out_of_it)
{
    const QDate day(2024, 5, 1);
    // Two points some 6 km apart.
    const QByteArray kml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml "
                           "xmlns=\"http://www.opengis.net/kml/2.2\"><Document><Placemark><LineString>"
                           "<coordinates>139.70,35.66,0\n139.76,35.68,0\n</coordinates><KTQPositioningTime>"
                           "2024-05-01T09:00:00+09:00,\n2024-05-01T09:30:00+09:00,\n</KTQPositioningTime>"
                           "</LineString></Placemark></Document></kml>\n";
    const QString walk =
        add_log(QStringLiteral("CopCmd"), QDateTime(day, QTime(9, 0)), 2, QStringLiteral("kml"), &kml);
    open_viewer();
    show_day(day);
    position_item item;
    ASSERT_TRUE(viewer_model::get_instance()->get_item_by_path(walk, item));
    viewer->slot_remove_markers(walk, true);
    ASSERT_TRUE(viewer->add_markers(item, 1, 0, true));
    // Three levels in from the fit: both points, the line's ends, far outside the view.
    eval(QStringLiteral("td_map_zoom_by(3)"));
    ASSERT_TRUE(td_test::pump_until([&] {
        const QVariantMap s = state();
        return !s.value(QStringLiteral("zooming")).toBool() &&
               s.value(QStringLiteral("icons_loading")).toInt() == 0;
    }));
    const QImage map = td_test::settled_shot([&] { return view()->grab().toImage(); });
    class_gps_info info;
    QByteArray bytes;
    QString path = walk;
    ASSERT_TRUE(viewer_model::get_instance()->read_log_file(path, bytes));
    info.parse(bytes, class_gps_info::KIND_KML);
    for (const gps_loc& p : info.get_points()) {
        const QVariantMap at =
            eval(QStringLiteral("td_map_point(%1,%2)").arg(p.latitude, p.longitude)).toMap();
        EXPECT_FALSE(
            map.rect().adjusted(-20, -20, 20, 20).contains(at.value("x").toInt(), at.value("y").toInt()))
            << "a point in view at " << at.value("x").toInt() << "," << at.value("y").toInt();
    }
    log_list_style style;
    ASSERT_TRUE(get_list_style(0, style));
    EXPECT_GT(count_near(map, QColor(style.colour_dark), 30), map.width() / 2) << "the line across the view";
}
