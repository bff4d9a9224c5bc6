// The device-settings page on an X display (run through run_under_xvfb.sh):
// a picture of each built tab as the X server shows it, kept in the artefact
// folder: the status tab's login page, its status page after the login to the
// simulated device, and the general tab logged in and logged out.
#include "hub_fixture.h"
#include "screen_grab.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace {

class device_hub_screenshots : public hub_fixture
{
protected:
    // The hub's area of the screen, as the X server has it.
    QImage shot(const QString& name)
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area(hub->mapToGlobal(QPoint(0, 0)), hub->size());
        const QImage image = td_test::settled_shot(
            [&] { return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage(); });
        QDir().mkpath(QString(TD_ARTIFACT_DIR));
        EXPECT_TRUE(image.save(QString(TD_ARTIFACT_DIR) + "/device_hub_" + name + ".png"))
            << name.toStdString();
        return image;
    }
    // The colour at a widget's centre, in the picture of the hub.
    static QColor at(const QImage& image, QWidget* hub, QWidget* w)
    {
        return image.pixelColor(w->mapTo(hub, w->rect().center()));
    }
    static bool blue(const QColor& c) { return c.blue() - c.red() > 60; }
    static bool light(const QColor& c) { return c.red() > 225 && c.green() > 225 && c.blue() > 225; }
};

TEST_F(device_hub_screenshots, each_built_tab)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "meant for an X display";
    set_config("host_weight", "62.5");
    connect_device();
    make_hub();
    hub->move(40, 40);
    report(true);

    QImage image = shot("status_login");
    // The checked tab is drawn white on the light tab row; the login button is blue.
    EXPECT_TRUE(light(at(image, hub.get(), tab_button(0))))
        << at(image, hub.get(), tab_button(0)).name().toStdString();
    EXPECT_FALSE(light(at(image, hub.get(), tab_button(1))));
    EXPECT_TRUE(blue(at(image, hub.get(), find<QWidget>("btn_login"))));
    // The device picture on the left of the status tab.
    auto* picture = find<QWidget>("widget_left_image");
    EXPECT_TRUE(blue(image.pixelColor(picture->mapTo(hub.get(), QPoint(75, 250)))));

    log_in("123456");
    image = shot("status");
    EXPECT_EQ(status_text("label_battery_loaded"), "80%");
    auto* bar = on_page<QWidget>("page_status_para", "progressBar_battery");
    // 80 %: the left of the bar is filled (green), its right end not.
    const QPoint bar_at = bar->mapTo(hub.get(), QPoint(0, bar->height() / 2));
    const QColor filled = image.pixelColor(bar_at + QPoint(bar->width() / 4, 0));
    const QColor empty = image.pixelColor(bar_at + QPoint(bar->width() - 6, 0));
    EXPECT_GT(filled.green() - filled.red(), 50) << filled.name().toStdString();
    EXPECT_TRUE(light(empty) || empty.blue() > 200) << empty.name().toStdString();

    click_tab(2);
    image = shot("general");
    EXPECT_TRUE(light(at(image, hub.get(), tab_button(2))));
    auto* header = tab(2)->findChild<QWidget*>("widget_02");
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isVisible());
    const QColor header_colour =
        image.pixelColor(header->mapTo(hub.get(), QPoint(header->width() - 20, header->height() / 2)));
    EXPECT_GT(header_colour.blue(), header_colour.red()) << header_colour.name().toStdString();

    hub->slot_login_success(false);
    click_tab(2);
    image = shot("general_logged_out");
    EXPECT_TRUE(tab(2)->isVisible());
    EXPECT_FALSE(header->isVisible());
}

} // namespace
