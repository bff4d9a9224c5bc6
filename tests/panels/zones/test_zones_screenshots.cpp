// Run under Xvfb: the geo-fencing page as the X server draws it, in English as
// the program shows it, a fence of three circles on the offline map with their
// centre and edge handles and its details open. The picture is kept in the
// artefact folder.
#include "class_language_map.h"
#include "screen_grab.h"
#include "zones_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTranslator>
#include <QWindow>

namespace {

class zones_screenshots : public zones_fixture
{
protected:
    QImage grab(const QString& file)
    {
        QImage image = td_test::settled_shot(
            [&] { return panel->windowHandle()->screen()->grabWindow(panel->winId()).toImage(); });
        QDir().mkpath(TD_ARTIFACT_DIR);
        EXPECT_TRUE(image.save(QString(TD_ARTIFACT_DIR) + "/" + file + ".png")) << file.toStdString();
        return image;
    }
    static bool near(QColor c, QColor want, int tolerance = 48)
    {
        return qAbs(c.red() - want.red()) < tolerance && qAbs(c.green() - want.green()) < tolerance &&
               qAbs(c.blue() - want.blue()) < tolerance;
    }
    QPoint in_panel(const QPoint& in_view) { return view()->mapTo(panel.get(), in_view); }
};

TEST_F(zones_screenshots, a_fence_of_three_circles_on_the_map)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    // The program's English texts (the form's own are the developers' keys).
    QTranslator english;
    ASSERT_TRUE(english.load(class_language_map().get_qm_path(0)));
    ASSERT_TRUE(QApplication::installTranslator(&english));
    connect_device();
    emulator_fence home = fence(1, "Home", three_circles());
    home.week_days = 31;
    home.notify = 1;
    home.beep = 1;
    home.pattern = 3;
    set_fences({home, fence(2, "学校", {{139.70, 35.69, 150}}), fence(3, "Park", {{139.69, 35.69, 400}})});
    make_panel();
    panel->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    panel->setGeometry(40, 20, 1100, 760);
    panel->slot_change_skin(0);
    show_panel(3);
    ASSERT_TRUE(td_test::pump_until([&] { return eval("td_map_state().base_map").toBool(); }, 10000));

    const QImage shot = grab("geo_fencing_three_circles");
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(1100, 760));
    const QVariantList circles = fence_state().value("circles").toList();
    ASSERT_EQ(circles.size(), 3);
    for (int k = 0; k < 3; ++k) {
        const QVariantMap c = circles[k].toMap();
        const QPoint centre(qRound(c.value("x").toDouble()), qRound(c.value("y").toDouble()));
        const QPoint edge(qRound(c.value("edge_x").toDouble()), qRound(c.value("edge_y").toDouble()));
        // The centre handle is white ringed in the circles' orange, the edge handle orange.
        EXPECT_TRUE(near(shot.pixelColor(in_panel(centre)), Qt::white, 24))
            << k << " " << shot.pixelColor(in_panel(centre)).name().toStdString();
        EXPECT_TRUE(near(shot.pixelColor(in_panel(centre + QPoint(6, 0))), QColor(0xe8, 0x59, 0x0c)))
            << k << " " << shot.pixelColor(in_panel(centre + QPoint(6, 0))).name().toStdString();
        EXPECT_TRUE(near(shot.pixelColor(in_panel(edge)), QColor(0xe8, 0x59, 0x0c)))
            << k << " " << shot.pixelColor(in_panel(edge)).name().toStdString();
        // Inside the circle, between centre and edge: the map under the light orange fill.
        const QPoint inside = (centre * 2 + edge) / 3;
        const QColor fill = shot.pixelColor(in_panel(inside));
        EXPECT_GT(fill.red(), fill.blue()) << k << " " << fill.name().toStdString();
    }

    // With the details open.
    w<QCheckBox>("btn_detail")->click();
    const QImage details = grab("geo_fencing_details");
    EXPECT_NE(details, shot);
    EXPECT_EQ(w<QPushButton>("btn_beep_pattern")->text(), "Preview");
    panel.reset();
    QApplication::removeTranslator(&english);
}

} // namespace
