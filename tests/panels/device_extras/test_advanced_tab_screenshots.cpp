// The advanced settings tab on an X display (run through run_under_xvfb.sh):
// pictures of it logged in to the simulated device (the sections from the top
// and from the software update at the foot) and logged out, kept in the
// artefact folder.
#include "advanced_tab_fixture.h"
#include "screen_grab.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>

namespace {

class advanced_tab_screenshots : public advanced_tab
{
protected:
    QImage shot(const QString& name)
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area(hub->mapToGlobal(QPoint(0, 0)), hub->size());
        const QImage image = td_test::settled_shot(
            [&] { return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage(); });
        QDir().mkpath(QString(TD_ARTIFACT_DIR));
        EXPECT_TRUE(image.save(QString(TD_ARTIFACT_DIR) + "/device_advanced_" + name + ".png"))
            << name.toStdString();
        return image;
    }
    QColor at(const QImage& image, QWidget* w, QPoint offset) const
    {
        return image.pixelColor(w->mapTo(hub.get(), offset));
    }
    static bool blue(const QColor& c) { return c.blue() - c.red() > 60; }
};

TEST_F(advanced_tab_screenshots, logged_in_and_out)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "meant for an X display";
    set_config("facebook_token", "stored");
    set_config("facebook_name", "Taro Yamada");
    set_config("image_file_path", "/home/taro/Pictures");
    connect_device();
    make_hub();
    hub->resize(980, 700);
    hub->move(40, 40);
    report(true);
    log_in("123456");
    click_tab(3);
    ASSERT_EQ(shown_page(), 3);
    field("line_edit_password")->setText("abc");
    field("line_edit_password")->setModified(true);
    QImage image = shot("top");
    EXPECT_EQ(label("facebook_name"), "Account: Taro Yamada");
    EXPECT_TRUE(visible("widget_twitter_login"));
    // The Save button is blue (the page is changed), the section headers light blue.
    EXPECT_TRUE(blue(at(image, save(), QPoint(6, save()->height() / 2))))
        << at(image, save(), QPoint(6, save()->height() / 2)).name().toStdString();
    QWidget* header = in_panel("widget_4");
    const QColor header_colour = at(image, header, QPoint(header->width() - 20, header->height() / 2));
    EXPECT_GT(header_colour.blue(), header_colour.red()) << header_colour.name().toStdString();
    EXPECT_TRUE(in_panel<QLabel>("label_2")->styleSheet().contains("red"));

    // The folder box's drop-down has the font's room and shows the skin's blue arrow.
    auto* folders = in_panel<QComboBox>("comBoxImagePos");
    QStyleOptionComboBox option;
    option.initFrom(folders);
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        folders->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, folders);
    EXPECT_GE(arrow.width(), folders->fontMetrics().height()) << arrow.width();
    int blue_pixels = 0;
    for (int x = arrow.left(); x <= arrow.right(); ++x)
        for (int y = arrow.top(); y <= arrow.bottom(); ++y)
            blue_pixels += blue(at(image, folders, QPoint(x, y)));
    EXPECT_GE(blue_pixels, 6) << "no arrow drawn in the drop-down";

    auto* scroll = in_panel<QScrollArea>("scrollArea");
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    image = shot("bottom");
    EXPECT_TRUE(visible("btn_update"));
    EXPECT_TRUE(blue(at(image, update(), QPoint(6, update()->height() / 2))));
    EXPECT_EQ(label("label_retsult_info"), "Success");

    hub->slot_login_success(false);
    click_tab(3);
    image = shot("logged_out");
    EXPECT_FALSE(visible("widget_17"));
    EXPECT_TRUE(visible("widget_15"));
    EXPECT_FALSE(save()->isEnabled()) << "the logout dropped the typed password";
    EXPECT_FALSE(blue(at(image, save(), QPoint(6, save()->height() / 2))));
}

} // namespace
