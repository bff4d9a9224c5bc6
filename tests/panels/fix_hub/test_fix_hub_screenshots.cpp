// Run under Xvfb: the position settings filled from the simulated device, as
// the X server draws them. Pictures of the schedule tab and of the continuous
// positioning tab are kept in the artefact folder.
#include "class_widget_position_setting_main.h"
#include "position_fixture.h"
#include "screen_grab.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTableView>
#include <QWindow>

namespace {

// Draws the hub under a real X server with known schedules and checks the picture by a few sampled
// pixels. The device's state is set before the hub is made and shown, because the tabs fill
// themselves from it. grab() needs the hub's window on screen; it saves each picture as a PNG and
// returns it for the colour checks. in_hub() turns a widget's own coordinates into a position in
// that picture.
class fix_hub_screenshots : public position_fixture
{
protected:
    void TearDown() override
    {
        // The hub goes before the sdk it was built on.
        hub.reset();
        position_fixture::TearDown();
    }
    // The hub's window as the X server has it.
    QImage grab(const QString& name)
    {
        QImage image = td_test::settled_shot(
            [&] { return hub->windowHandle()->screen()->grabWindow(hub->winId()).toImage(); });
        // QImage::save() does not create folders, so the path is made first; an existing one is
        // fine.
        QDir().mkpath(TD_ARTIFACT_DIR);
        EXPECT_TRUE(image.save(QString(TD_ARTIFACT_DIR) + "/" + name + ".png")) << name.toStdString();
        return image;
    }
    static bool near(QColor c, QColor want, int tolerance = 40)
    {
        // Each channel must differ by less than the tolerance: with 40, a wanted red of 0x2a (42)
        // accepts 3 to 81.
        return qAbs(c.red() - want.red()) < tolerance && qAbs(c.green() - want.green()) < tolerance &&
               qAbs(c.blue() - want.blue()) < tolerance;
    }
    static int colours(const QImage& image)
    {
        // Every fourth pixel both ways is enough: a 1000 by 640 picture gives 250 by 160 samples.
        // A blank page would yield very few colours.
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                seen.insert(image.pixel(x, y));
        return seen.size();
    }
    QPoint in_hub(QWidget* w, const QPoint& at) { return w->mapTo(hub.get(), at); }

    std::unique_ptr<class_widget_position_setting_main> hub;
};

TEST_F(fix_hub_screenshots, both_tabs_filled_from_the_device)
{
    // The pictures are read back from the X server, so another platform plugin would not test the
    // same thing.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    for (const char* panel : {"panel_timed_fix", "panel_tracking"})
        install_panel(panel, td_test::dist_dir() + "/ui_plugins");
    connect_device();
    emulator_schedule commute = schedule(1, "Commute", "07:30-09:00", 15, 31);
    emulator_schedule weekend = schedule(2, "Weekend walk", "10:00-10:00", 1440, 96);
    // schedule() starts everything on 1 April 2024; this one runs from 1 May to 30 September
    // instead, to fill the date fields.
    weekend.start_month = 5;
    weekend.end_year = 2024;
    weekend.end_month = 9;
    weekend.end_day = 30;
    emulator_schedule school = schedule(3, "School run", "08:10-08:10", 1440, 31);
    // Turns this schedule off, for the grey switch checked below.
    school.state = 0;
    set_schedules({commute, weekend, school});
    set_continuous(90, 180);

    hub = std::make_unique<class_widget_position_setting_main>(sdk.get());
    // Without a frame, the window's content is exactly the geometry set next.
    hub->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    hub->setGeometry(40, 40, 1000, 640);
    hub->slot_change_skin(0);
    hub->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hub.get()));
    QWidget* schedules = hub->panel(UI_POSITION_PLUGIN_SCHEDULED);
    ASSERT_NE(schedules, nullptr);
    auto* list = child<QTableView>(schedules, "table_view_data");
    ASSERT_EQ(list->model()->rowCount(), 3);

    // The weekend walk shown, with its name and dates opened.
    const QPoint weekend_row = list->visualRect(list->model()->index(1, 0)).center();
    // Item views take mouse events on their viewport, and visualRect() is in its coordinates too.
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, weekend_row);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, weekend_row);
    child<QCheckBox>(schedules, "checkbox_show_details")->click();
    const QImage tab0 = grab("position_settings_schedules");
    ASSERT_FALSE(tab0.isNull());
    // One picture pixel per widget unit, which the sampled positions below rely on.
    EXPECT_EQ(tab0.size(), QSize(1000, 640));
    EXPECT_GT(colours(tab0), 40);
    // The switches: the commute on (blue), the school run off (grey).
    const QPoint on = in_hub(list->viewport(), list->visualRect(list->model()->index(0, 1)).center());
    const QPoint off = in_hub(list->viewport(), list->visualRect(list->model()->index(2, 1)).center());
    EXPECT_TRUE(near(tab0.pixelColor(on + QPoint(-8, 0)), QColor(0x2a, 0x80, 0xc0)))
        << tab0.pixelColor(on + QPoint(-8, 0)).name().toStdString();
    EXPECT_TRUE(near(tab0.pixelColor(off + QPoint(8, 0)), QColor(0xb8, 0xc6, 0xd3)))
        << tab0.pixelColor(off + QPoint(8, 0)).name().toStdString();
    // The selected tab is white, the others blue-grey.
    QWidget* first_tab = child<QWidget>(hub.get(), "button_scheduled_position");
    QWidget* other_tab = child<QWidget>(hub.get(), "button_continuous_position");
    // The tolerance is tight because the two tab colours are close: white and #dde6ee differ by
    // 34, 25 and 17, so the default of 40 would take one for the other.
    EXPECT_TRUE(near(tab0.pixelColor(in_hub(first_tab, QPoint(8, first_tab->height() - 6))), Qt::white, 12));
    EXPECT_TRUE(near(tab0.pixelColor(in_hub(other_tab, QPoint(8, other_tab->height() - 6))),
                     QColor(0xdd, 0xe6, 0xee), 12));

    child<QPushButton>(hub.get(), "button_continuous_position")->click();
    const QImage tab1 = grab("position_settings_continuous");
    ASSERT_FALSE(tab1.isNull());
    EXPECT_GT(colours(tab1), 20);
    // Proves that the second picture was taken after the page had changed.
    EXPECT_NE(tab0, tab1);
    QWidget* save = child<QWidget>(hub->panel(UI_POSITION_PLUGIN_CONTINUOUS), "btnSave");
    // Nothing edited yet: Save is the disabled grey-blue.
    EXPECT_TRUE(near(tab1.pixelColor(in_hub(save, QPoint(10, 10))), QColor(0xa9, 0xbf, 0xd1), 12))
        << tab1.pixelColor(in_hub(save, QPoint(10, 10))).name().toStdString();
}

} // namespace
