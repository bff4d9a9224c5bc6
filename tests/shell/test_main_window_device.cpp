// The main window with the real SDK against the simulated device: a device
// started as the connection panel starts it, then unplugged; the line drop
// comes from the serial thread and reaches the title bar and the panels
// through the window, on the window's thread.
#include "class_widget_main.h"
#include "emulator_fixture.h"
#include "norvik_error.h"
#include "sdk_on_device.h"
#include "shell_fixture.h"
#include "td_modal.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

class main_window_device_test : public shell_fixture
{
protected:
    void SetUp() override
    {
        shell_fixture::SetUp();
        ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
        td_test::use_registry_of(emu);
    }
    static QStringList calls(QWidget* panel)
    {
        QStringList out;
        QMetaObject::invokeMethod(panel, "take_calls", Qt::DirectConnection, Q_RETURN_ARG(QStringList, out));
        return out;
    }

    td_test::emulator_fixture emu;
};

TEST_F(main_window_device_test, an_unplugged_device_is_reported_everywhere)
{
    install_all_panels();
    class_widget_main w(static_cast<QApplication*>(qApp));
    class_bl_interface* sdk = w.sdk();
    class_device_property diag;
    ASSERT_EQ(td_test::start_sdk_on(*sdk, emu, diag, path("config")), NORVIK_OK);

    // What the connection panel reports after a successful start.
    QWidget* link = w.plugin_widget(UI_PLUGIN_LINK);
    QMetaObject::invokeMethod(link, "signal_device_status_changed", Q_ARG(bool, true),
                              Q_ARG(class_device_property, diag), Q_ARG(bool, false));
    QLabel* status = w.findChild<QLabel*>("label_device_status");
    EXPECT_NE(status->text(), "The device is disconnected");
    EXPECT_TRUE(w.findChild<QPushButton*>("button_login")->isEnabled());
    for (int i = 0; i < UI_PLUGIN_COUNT; ++i)
        calls(w.plugin_widget(UI_PLUGIN_ID(i)));

    w.findChild<QPushButton*>("button_help")->click();
    emu.device().unplug();
    ASSERT_TRUE(td_test::pump_until([&] { return status->text() == "The device is disconnected"; }, 5000));
    EXPECT_FALSE(w.findChild<QPushButton*>("button_login")->isEnabled());
    EXPECT_EQ(w.findChild<QStackedWidget*>("stacket_widget_plugin")->currentIndex(), 3);
    EXPECT_EQ(calls(w.plugin_widget(UI_PLUGIN_LOGBOOK)), QStringList{"slot_device_status_changed(0)|gui"});
    EXPECT_EQ(calls(w.plugin_widget(UI_PLUGIN_ACCOUNTS)),
              QStringList{"slot_device_status_changed(0,/1/0,0)|gui"});
}

} // namespace
