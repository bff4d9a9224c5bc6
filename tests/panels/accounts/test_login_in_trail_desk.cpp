// trail_desk's main window with the real connection and login panels against
// the simulated device: the panels are loaded from ui_plugins/ and wired by the
// window, the device is found and connected without a click, and the user logs
// in and out from the title bar; the device's SIM reports reach the title bar
// and the login panel through the window.
#include "accounts_fixture.h"
#include "class_widget_main.h"
#include "startup.h"

#include <QScreen>
#include <QTableView>
#include <QTranslator>

namespace {

class login_in_trail_desk : public accounts_fixture
{
protected:
    // The built panels beside the test program, where code is loaded from as
    // beside trail_desk.
    void install_panels()
    {
        for (const char* panel : {"panel_link", "panel_accounts"})
            install_panel(panel, td_test::dist_dir() + "/ui_plugins");
    }
    static QString status_text(class_widget_main& w)
    {
        return w.findChild<QLabel*>("label_device_status")->text();
    }
    static QPushButton* login_button(class_widget_main& w)
    {
        return w.findChild<QPushButton*>("button_login");
    }
};

TEST_F(login_in_trail_desk, a_used_device_is_connected_at_start_and_logged_in_from_the_title_bar)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("used"), false);
    device_emu = &emu;
    install_panels();
    class_widget_main w(static_cast<QApplication*>(qApp));
    w.show();
    QPushButton* login = login_button(w);
    ASSERT_TRUE(td_test::pump_until([&] { return login->isEnabled(); })) << status_text(w).toStdString();
    EXPECT_EQ(status_text(w), "The device is connected");
    auto* table = w.findChild<QTableView*>("table_view_devices");
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(table->model()->index(0, 1).data().toString(), "Roamlet Q31");
    EXPECT_EQ(table->model()->index(0, 5).data().toString(), "Connected");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a used device waits for the login";

    {
        td_test::dialog_script script;
        script.then("class_login_entry", enter_password("roam2014")).then("class_message_box_fade");
        login->click();
        finish(script);
    }
    EXPECT_EQ(login->text(), "Log out");
    EXPECT_EQ(status_text(w), "Mobile number: 09012345678");
    EXPECT_EQ(session("logged_in"), "1");

    {
        td_test::dialog_script script;
        script.then("class_logout", [](QWidget* d) { click(d, "btnOK"); });
        login->click();
        finish(script);
    }
    EXPECT_EQ(login->text(), "Log in");
    EXPECT_EQ(session("logged_in"), "0");

    // The device logs the PC out by itself.
    {
        td_test::dialog_script script;
        script.then("class_login_entry", enter_password("roam2014")).then("class_message_box_fade");
        login->click();
        finish(script);
    }
    ASSERT_EQ(login->text(), "Log out");
    emu.device().control("logout-notice 2");
    ASSERT_TRUE(td_test::pump_until([&] { return login->text() == "Log in"; }));

    // Unplugged: the window hears it from the connection panel.
    emu.device().unplug();
    ASSERT_TRUE(td_test::pump_until([&] { return status_text(w) == "The device is disconnected"; }));
    EXPECT_FALSE(login->isEnabled());
    EXPECT_EQ(table->model()->rowCount() == 0 ||
                  table->model()->index(0, 5).data().toString() == "Not Connected",
              true);
}

TEST_F(login_in_trail_desk, the_devices_sim_reports_reach_the_title_bar_and_the_login)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("used"), false);
    device_emu = &emu;
    install_panels();
    class_widget_main w(static_cast<QApplication*>(qApp));
    QPushButton* login = login_button(w);
    ASSERT_TRUE(td_test::pump_until([&] { return login->isEnabled(); }));
    {
        td_test::dialog_script script;
        script.then("class_login_entry", enter_password("roam2014")).then("class_message_box_fade");
        login->click();
        finish(script);
    }
    struct
    {
        int sim;
        const char* status;
        bool may_log_in;
    } cases[] = {
        {1, "No USIM card", false},
        {2, "Invalid USIM card", false},
        {4, "Invalid USIM card", false},
        {5, "The device is connected", true},
        {0, "The device is connected", true},
        {3, "The device is connected but switched off", false}, // logs out without asking
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sim);
        emu.device().control(QString("sim-state %1").arg(c.sim));
        ASSERT_TRUE(td_test::pump_until([&] { return status_text(w) == c.status; }))
            << status_text(w).toStdString();
        EXPECT_EQ(login->isEnabled(), c.may_log_in);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    ASSERT_TRUE(td_test::pump_until([&] { return session("logged_in") == "0"; }));
    EXPECT_EQ(login->text(), "Log in");
}

TEST_F(login_in_trail_desk, a_first_use_device_is_taken_through_its_first_use_when_connected)
{
    device_emu = &start_device(QStringLiteral("first_use"), false);
    install_panels();
    td_test::dialog_script script;
    script.then("class_license_agreement", accept())
        .then("class_init_device_name", name_ok())
        .then("class_user_login_main", set_password("walk2024"))
        .then("class_init_time", [](QWidget* d) { click(d, "btnOK"); })
        .then("class_message_box_fade")
        .then("class_message_box", box_ok());
    class_widget_main w(static_cast<QApplication*>(qApp));
    w.show();
    finish(script, 15000);
    EXPECT_EQ(login_button(w)->text(), "Log out");
    EXPECT_EQ(session("logged_in"), "1");
    EXPECT_EQ(session("password_saved"), "1");
}

// Each dialog of the login opens over the main window, centred on it, at
// either font DPI (ctest runs this at 96 and 144), wherever the window is.
// (The window, larger than the test's screen, is put where a dialog centred
// on it is on the screen too, and off the screen's middle.)
TEST_F(login_in_trail_desk, the_login_dialogs_open_centred_on_the_main_window)
{
    td_test::emulator_fixture& emu = start_device(QStringLiteral("used"), false);
    device_emu = &emu;
    install_panels();
    // As trail_desk starts: its language is in force before the window is made and
    // sized, or its texts would arrive later and widen it after the move below.
    QTranslator start_translator;
    ASSERT_TRUE(startup::install_start_translator(*static_cast<QApplication*>(qApp), start_translator));
    class_widget_main w(static_cast<QApplication*>(qApp));
    w.show();
    const QPoint off_middle = w.screen()->availableGeometry().center() + QPoint(20, 20);
    w.move(w.pos() + off_middle - w.frameGeometry().center());
    QPushButton* login = login_button(w);
    ASSERT_TRUE(td_test::pump_until([&] { return login->isEnabled(); })) << status_text(w).toStdString();
    QMap<QString, QPoint> centres;
    const auto note_centre = [&centres](const char* name, td_test::dialog_script::action then) {
        return [&centres, name, then](QWidget* d) {
            QApplication::processEvents();
            centres.insert(QString::fromLatin1(name), d->frameGeometry().center());
            then(d);
        };
    };
    {
        td_test::dialog_script script;
        script.then("class_login_entry", note_centre("class_login_entry", enter_password("roam2014")))
            .then("class_message_box_fade");
        login->click();
        finish(script);
    }
    {
        td_test::dialog_script script;
        script.then("class_logout", note_centre("class_logout", [](QWidget* d) { click(d, "btnOK"); }));
        login->click();
        finish(script);
    }
    const QPoint centre = w.frameGeometry().center();
    ASSERT_EQ(centres.size(), 2);
    for (auto it = centres.cbegin(); it != centres.cend(); ++it)
        EXPECT_LE((it.value() - centre).manhattanLength(), 2)
            << it.key().toStdString() << " centred at " << it.value().x() << "," << it.value().y()
            << ", the window at " << centre.x() << "," << centre.y();
}

} // namespace
