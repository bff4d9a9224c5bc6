// A picture of the viewer on a real X display (Xvfb): two logs of one day drawn over
// the offline base map (no tile server, no network), kept as
// build/artifacts/viewer_two_logs.png.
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
    QTest::qWait(500); // pictures and the map's next frame
    const QImage picture = viewer->grab().toImage();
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
