// Run under Xvfb with td_fake_tray providing a notification area.
#include "class_widget_main.h"
#include "shell_fixture.h"
#include "td_modal.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>

namespace {

using tray_test = shell_fixture;

TEST_F(tray_test, a_window_hidden_to_the_notification_area_comes_back_from_it)
{
    ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable()) << "no notification area on this display";
    set_config("close_ask_switch", "0");
    set_config("close_switch", "0");
    class_widget_main w(static_cast<QApplication*>(qApp));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QSystemTrayIcon* tray = w.tray_icon();
    ASSERT_NE(tray, nullptr);
    EXPECT_TRUE(tray->isVisible());
    EXPECT_EQ(tray->toolTip(), "Roamlet");
    QStringList entries;
    for (QAction* a : tray->contextMenu()->actions())
        if (!a->isSeparator())
            entries << a->text();
    EXPECT_EQ(entries, (QStringList{"Minimize", "Maximize", "Restore", "About", "Quit"}));

    // Closing hides the window; the process and the icon stay.
    w.findChild<QPushButton*>("button_close")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(tray->isVisible());

    // A click on the icon brings it back.
    emit tray->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(w.isVisible());

    // So does the menu's Restore.
    w.findChild<QPushButton*>("button_close")->click();
    ASSERT_FALSE(w.isVisible());
    tray->contextMenu()->actions().at(2)->trigger();
    EXPECT_TRUE(w.isVisible());

    // The menu follows the language.
    QMenu* languages = w.findChild<QPushButton*>("button_more")->menu()->actions().at(0)->menu();
    languages->actions().at(1)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(tray->contextMenu()->actions().last()->text(), QString::fromUtf8("終了"));

    // Quit from the icon's menu emits close_main_ui first.
    bool closing = false;
    QObject::connect(&w, &class_widget_main::close_main_ui, [&closing]() { closing = true; });
    tray->contextMenu()->actions().last()->trigger();
    EXPECT_TRUE(closing);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
