// The status tab end to end against the simulated device, inside the hub that
// relays its login to every tab: the login page with the right and a wrong
// password, password skipping on and off, the resend link; the status page's
// values, their refresh and the full reset with its confirmation; the SIM
// state; and what a failed read leaves on screen.
#include "hub_fixture.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QSignalSpy>

namespace {

class status_tab : public hub_fixture
{
protected:
    void SetUp() override
    {
        hub_fixture::SetUp();
        set_config("host_weight", "60.0");
        // The demo device's full reset, shortened from its usual 20 s.
        connect_device();
        emulator().control("reset-time 1500");
    }

    // The login page, connected to the demo device.
    void open()
    {
        make_hub();
        report(true);
    }
    bool on_status_page() const { return status_page()->objectName() == "page_status_para"; }
    QString field(const char* name) const { return status_text(name); }
    QString session(const QString& key) { return device_value("session", key); }
    void set_storage(quint32 total, quint32 free)
    {
        emulator().call([=](class_emulator_engine& e) {
            e.state().status.storage_total = total;
            e.state().status.storage_free = free;
        });
    }
    // What the main window hands the hub when the login panel logged the user out.
    void log_out() { hub->slot_login_success(false); }
};

TEST_F(status_tab, a_wrong_password_is_refused_and_the_right_one_shows_the_device_status)
{
    open();
    EXPECT_EQ(status_page()->objectName(), "page_login");
    EXPECT_EQ(login_text("label_name_loaded"), "Taro's Roamlet");
    EXPECT_EQ(login_text("label_no_device"), "You must be loged in to view the status of the device.");
    EXPECT_TRUE(find<QPushButton>("btn_login")->isEnabled());

    type_password("654321");
    find<QCheckBox>("checkBox_skip_password")->setChecked(true);
    find<QPushButton>("btn_login")->click();
    EXPECT_EQ(login_text("label_no_device"), "The password is wrong, please try again.");
    EXPECT_TRUE(find<QLabel>("label_no_device")->styleSheet().contains("red"));
    EXPECT_FALSE(find<QCheckBox>("checkBox_skip_password")->isChecked());
    EXPECT_FALSE(hub->logged_in());
    EXPECT_EQ(session("logged_in"), "0");
    EXPECT_EQ(requests_of(0x0040), 0) << "no login request for a wrong password";

    log_in("123456");
    EXPECT_EQ(session("logged_in"), "1");
    EXPECT_TRUE(on_status_page());
    EXPECT_EQ(field("label_name_loaded"), "Taro's Roamlet");
    EXPECT_EQ(field("label_mobile_loaded"), "09012345678");
    EXPECT_EQ(field("label_mail_loaded"), "roamlet@example.jp");
    EXPECT_EQ(field("label_storage_loaded"), "64.00 / 256.00MByte");
    EXPECT_EQ(field("label_battery_loaded"), "80%");
    EXPECT_EQ(field("label_version_loaded"), "1.0.4");
    EXPECT_EQ(find<QProgressBar>("progressBar_storage")->maximum(), 256);
    EXPECT_EQ(find<QProgressBar>("progressBar_storage")->value(), 64);
    EXPECT_EQ(find<QProgressBar>("progressBar_battery")->value(), 80);
    EXPECT_EQ(config(skip_key()), "0") << "typed without skipping";
    // The device's password is never asked for.
    EXPECT_EQ(requests_of(0x003C), 0);
}

TEST_F(status_tab, storage_above_2_gib_and_the_battery_as_the_device_reads_them)
{
    set_storage(3221225472u, 1073741824u); // 3 GiB, 1 GiB free
    open();
    log_in("123456");
    EXPECT_EQ(field("label_storage_loaded"), "2048.00 / 3072.00MByte");
    EXPECT_EQ(find<QProgressBar>("progressBar_storage")->maximum(), 3072);
    EXPECT_EQ(find<QProgressBar>("progressBar_storage")->value(), 2048);
    auto* timer = find<QWidget>("page_status_para")->findChild<QTimer*>("_timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 100000) << "80 %: read again every 100 s";

    // A falling battery is shown as read, when the tab is shown again.
    emulator().control("battery 35");
    set_storage(4294967295u, 0u);
    click_tab(2);
    click_tab(0);
    EXPECT_EQ(field("label_battery_loaded"), "35%");
    EXPECT_EQ(find<QProgressBar>("progressBar_battery")->value(), 35);
    EXPECT_EQ(field("label_storage_loaded"), "4096.00 / 4096.00MByte");
    EXPECT_EQ(timer->interval(), 60000) << "below 60 %: every minute";
    emulator().control("battery 100");
    click_tab(2);
    click_tab(0);
    EXPECT_EQ(field("label_battery_loaded"), "100%");
    emulator().control("battery 62");
    click_tab(2);
    click_tab(0);
    EXPECT_EQ(field("label_battery_loaded"), "62%") << "the refresh goes on past a full battery";
    EXPECT_TRUE(timer->isActive());
    log_out();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(status_tab, the_battery_sets_how_often_it_is_read_again)
{
    auto* timer = [this] {
        open();
        return find<QWidget>("page_status_para")->findChild<QTimer*>("_timer");
    }();
    ASSERT_NE(timer, nullptr);
    // At login the shown battery decides: 60 % or less is read again every minute.
    for (const auto& c : {std::make_pair(60, 60000), std::make_pair(61, 100000)}) {
        SCOPED_TRACE(c.first);
        emulator().control(QStringLiteral("battery %1").arg(c.first));
        log_in("123456");
        EXPECT_EQ(field("label_battery_loaded"), QStringLiteral("%1%").arg(c.first));
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), c.second);
        log_out();
        click_tab(0);
    }
    // A refresh goes by the reading: below 60 % every minute, from 60 % every 100 s.
    log_in("123456");
    for (const auto& c : {std::make_pair(59, 60000), std::make_pair(60, 100000), std::make_pair(0, 60000),
                          std::make_pair(100, 100000)}) {
        SCOPED_TRACE(c.first);
        emulator().control(QStringLiteral("battery %1").arg(c.first));
        click_tab(2);
        click_tab(0);
        EXPECT_EQ(field("label_battery_loaded"), QStringLiteral("%1%").arg(c.first));
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), c.second);
    }
}

TEST_F(status_tab, a_device_that_reports_no_storage_shows_an_empty_bar)
{
    set_storage(0, 0);
    open();
    log_in("123456");
    EXPECT_EQ(field("label_storage_loaded"), "0.00 / 0.00MByte");
    auto* bar = find<QProgressBar>("progressBar_storage");
    EXPECT_GT(bar->maximum(), bar->minimum()) << "0 to 0 would draw the busy indicator";
    EXPECT_EQ(bar->value(), 0);
    // A real size after it is drawn as before.
    set_storage(256u << 20, 192u << 20);
    click_tab(2);
    click_tab(0);
    EXPECT_EQ(bar->maximum(), 256);
    EXPECT_EQ(bar->value(), 64);
}

TEST_F(status_tab, a_refused_reset_or_resend_is_said_with_its_cause)
{
    open();
    QString told;
    {
        emulator().control("reject 14 on=D9:000C");
        td_test::dialog_script script;
        script.then("class_message_box", press("Ok")).then("class_message_box", note(told, "Ok"));
        QTest::mouseClick(find<QLabel>("label_resent"), Qt::LeftButton);
        finish(script);
    }
    EXPECT_EQ(told, "Failed|Failed to resend password.<br>The device did not accept the request.");

    log_in("123456");
    {
        emulator().control("reject 13 on=D9:0005");
        td_test::dialog_script script;
        script.then("class_message_box", press("Yes")).then("class_message_box", note(told, "Ok"));
        find<QPushButton>("btn_reset")->click();
        finish(script);
    }
    EXPECT_EQ(told, "Failed|Failed to reset the device.<br>The device did not accept the request.");
    EXPECT_EQ(device_value("device-status", "resets"), "0");
    EXPECT_TRUE(hub->logged_in()) << "nothing changed";
    EXPECT_TRUE(on_status_page());
}

TEST_F(status_tab, skipping_the_password_logs_in_on_connection_until_it_is_switched_off)
{
    open();
    log_in("123456", true);
    EXPECT_EQ(config(skip_key()), "1");

    // The device comes again: logged in without typing.
    report(false);
    EXPECT_FALSE(hub->logged_in());
    EXPECT_EQ(status_page()->objectName(), "page_login");
    const int checks = requests_of(0x000A);
    {
        td_test::dialog_script script;
        script.then("class_message_box_fade");
        report(true);
        finish(script);
    }
    EXPECT_TRUE(hub->logged_in());
    EXPECT_TRUE(on_status_page());
    EXPECT_EQ(session("logged_in"), "1");

    // Logged out: the page keeps skipping; the field is locked and empty (the
    // password is never read to fill it), and "Log in" needs no password.
    log_out();
    auto* password = find<QLineEdit>("lineEdit_input_password");
    EXPECT_TRUE(find<QCheckBox>("checkBox_skip_password")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("checkBox_skip_password")->isEnabled());
    EXPECT_FALSE(password->isEnabled());
    EXPECT_TRUE(password->text().isEmpty());
    {
        td_test::dialog_script script;
        script.then("class_message_box_fade");
        find<QPushButton>("btn_login")->click();
        finish(script);
    }
    EXPECT_TRUE(hub->logged_in());
    EXPECT_EQ(requests_of(0x003C), 0) << "the device's password is never read";

    // Switched off (as the advanced tab does): the page asks for the password again.
    set_config(skip_key(), "0");
    report(false);
    report(true);
    EXPECT_FALSE(hub->logged_in());
    EXPECT_TRUE(password->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("checkBox_skip_password")->isChecked());
    log_in("123456");
    EXPECT_EQ(config(skip_key()), "0");
    EXPECT_GT(requests_of(0x000A), checks) << "typed logins are checked by the device";

    // "2" counts as set for the page, but only "1" logs in on connection.
    set_config(skip_key(), "2");
    report(false);
    report(true);
    td_test::pump(200); // a login without the password would start within it
    EXPECT_FALSE(hub->logged_in());
    EXPECT_TRUE(find<QCheckBox>("checkBox_skip_password")->isChecked());
}

TEST_F(status_tab, a_replug_while_the_login_notice_shows_logs_in_again_at_once)
{
    open();
    log_in("123456", true);
    const auto notices = [] {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("class_message_box_fade"))
                out << w;
        return out;
    };
    // Plugged in again and again faster than a notice fades: each login's call ends
    // with its notice showing, none runs inside the notice before it.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        report(false);
        EXPECT_FALSE(hub->logged_in());
        report(true);
        EXPECT_TRUE(hub->logged_in());
        EXPECT_FALSE(notices().isEmpty()) << "the login waited for its notice";
    }
    for (QWidget* w : notices())
        w->close();
    ASSERT_TRUE(td_test::pump_until([&] { return notices().isEmpty(); }, 30000));
    EXPECT_TRUE(hub->logged_in());
    EXPECT_TRUE(on_status_page());
    EXPECT_EQ(config(skip_key()), "1");
}

TEST_F(status_tab, the_resend_link_asks_then_has_the_device_send_the_password)
{
    open();
    auto* link = find<QLabel>("label_resent");
    ASSERT_TRUE(link->isEnabled());
    QString asked;
    {
        td_test::dialog_script script;
        script.then("class_message_box", note(asked, "Cancel"));
        QTest::mouseClick(link, Qt::RightButton);
        finish(script);
    }
    EXPECT_EQ(asked, "Attention|Do you want to resend your password?");
    EXPECT_EQ(requests_of(0x000C), 0);

    QString told;
    {
        td_test::dialog_script script;
        script.then("class_message_box", press("Ok")).then("class_message_box_fade", note(told));
        QTest::mouseClick(link, Qt::LeftButton);
        finish(script);
    }
    EXPECT_EQ(requests_of(0x000C), 1);
    EXPECT_EQ(told, "The password has been sent.");

    emulator().control("resend-answer 1");
    {
        td_test::dialog_script script;
        script.then("class_message_box", press("Ok")).then("class_message_box", note(told, "Ok"));
        QTest::mouseClick(link, Qt::LeftButton);
        finish(script);
    }
    EXPECT_EQ(told, "Attention|Failed to resend password.");

    // No device: the link is disabled and asks nothing.
    report(false);
    EXPECT_FALSE(link->isEnabled());
    td_test::dialog_script script;
    QTest::mouseClick(link, Qt::LeftButton);
    td_test::pump(200); // a dialog would come within it
    EXPECT_TRUE(script.seen.isEmpty());
}

TEST_F(status_tab, the_full_reset_asks_waits_for_the_device_and_forgets_skipping)
{
    open();
    log_in("123456", true);
    ASSERT_EQ(config(skip_key()), "1");
    auto* reset = find<QPushButton>("btn_reset");
    QString asked;
    {
        td_test::dialog_script script;
        script.then("class_message_box", note(asked, "No"));
        reset->click();
        finish(script);
    }
    EXPECT_TRUE(
        asked.contains("It will delete all the registered information such as log and registered member "
                       "data, continue?"));
    EXPECT_EQ(device_value("device-status", "resets"), "0");
    EXPECT_TRUE(hub->logged_in());

    QElapsedTimer clock;
    QString told;
    {
        td_test::dialog_script script;
        script
            .then("class_message_box",
                  [&](QWidget* d) {
                      clock.start();
                      press("Yes")(d);
                  })
            .then("class_message_box_fade", note(told));
        reset->click();
        finish(script);
    }
    EXPECT_GE(clock.elapsed(), 1400) << "the program waited for the device's working time";
    EXPECT_EQ(told, "All reset successfully.");
    EXPECT_EQ(device_value("device-status", "resets"), "1");
    EXPECT_EQ(session("password_saved"), "0");
    EXPECT_FALSE(hub->logged_in());
    ASSERT_GE(logins->count(), 2);
    EXPECT_FALSE(logins->last().at(0).toBool()) << "the hub and the title bar hear of the logout";
    EXPECT_EQ(status_page()->objectName(), "page_login");
    EXPECT_FALSE(find<QPushButton>("btn_login")->isEnabled());
    EXPECT_EQ(config(skip_key()), "0") << "no skipping of a password the device no longer has";
}

TEST_F(status_tab, a_rename_reaches_the_device_and_both_pages)
{
    open();
    log_in("123456");
    QString told;
    {
        td_test::dialog_script script;
        script.then("class_message_box_fade", note(told));
        QMetaObject::invokeMethod(tab(0), "slot_change_device_name",
                                  Q_ARG(QString, QString::fromUtf8("花子の端末")));
        finish(script);
    }
    EXPECT_EQ(told, "Device name has been changed.");
    EXPECT_EQ(device_value("general", "name"), QString::fromUtf8("花子の端末"));
    EXPECT_EQ(field("label_name_loaded"), QString::fromUtf8("花子の端末"));

    // The device refuses an empty name: said so, and the names stay.
    {
        td_test::dialog_script script;
        script.then("class_message_box_fade", note(told));
        QMetaObject::invokeMethod(tab(0), "slot_change_device_name", Q_ARG(QString, QString()));
        finish(script);
    }
    EXPECT_EQ(told, "Fail to change device name.");
    EXPECT_EQ(field("label_name_loaded"), QString::fromUtf8("花子の端末"));

    // Renamed on the general tab: the status tab reads the name on its next show.
    click_tab(2);
    auto* name = find<QLineEdit>("line_edit_device_name");
    name->setText("Roamlet 2");
    {
        td_test::dialog_script script;
        script.then("class_message_box_fade");
        find<QPushButton>("button_save")->click();
        finish(script);
    }
    click_tab(0);
    EXPECT_EQ(field("label_name_loaded"), "Roamlet 2");
    // Device names are shown as text, never as markup.
    EXPECT_EQ(on_page<QLabel>("page_status_para", "label_name_loaded")->textFormat(), Qt::PlainText);
    EXPECT_EQ(on_page<QLabel>("page_login", "label_name_loaded")->textFormat(), Qt::PlainText);
}

TEST_F(status_tab, the_sim_state_decides_the_login_page)
{
    open();
    log_in("123456", true);
    const int logins_before = requests_of(0x0040);
    QSignalSpy reported(sdk.get(), &class_bl_interface::signal_usim_status);
    emulator().control("sim-state 5");
    ASSERT_TRUE(td_test::pump_until([&] { return !reported.isEmpty(); }));
    td_test::pump(100); // what the hub does with the report it does within it
    EXPECT_TRUE(hub->logged_in());
    EXPECT_TRUE(on_status_page());
    EXPECT_EQ(requests_of(0x0040), logins_before) << "a usable SIM keeps the login as it is";

    emulator().control("sim-state 2");
    ASSERT_TRUE(td_test::pump_until([&] { return !hub->logged_in(); }));
    EXPECT_EQ(status_page()->objectName(), "page_login");

    // Usable again with skipping set: logged in again at once.
    {
        td_test::dialog_script script;
        script.then("class_message_box_fade");
        emulator().control("sim-state 0");
        finish(script);
    }
    EXPECT_TRUE(hub->logged_in());

    // Powered off: logged out, every control disabled, and a login is not even tried.
    emulator().control("sim-state 3");
    ASSERT_TRUE(td_test::pump_until([&] { return !hub->logged_in(); }));
    EXPECT_TRUE(login_text("label_no_device").contains("The device is connected but powered off"));
    EXPECT_FALSE(find<QPushButton>("btn_login")->isEnabled());
    EXPECT_FALSE(find<QLineEdit>("lineEdit_input_password")->isEnabled());
    EXPECT_FALSE(on_page<QLabel>("page_login", "label_name_loaded")->isVisible());
}

TEST_F(status_tab, a_powered_off_device_is_not_sent_a_login)
{
    open();
    hub->slot_check_sim_status(USIM_STATUS_POWERED_OFF);
    EXPECT_FALSE(find<QPushButton>("btn_login")->isEnabled());
    // Pressed all the same (it was enabled before the state came).
    find<QPushButton>("btn_login")->setEnabled(true);
    type_password("123456");
    QString told;
    {
        td_test::dialog_script script;
        script.then("class_message_box", note(told, "Ok"));
        find<QPushButton>("btn_login")->click();
        finish(script);
    }
    EXPECT_EQ(told,
              "Failed|<p style='line-height:21px'>The device is connected but powered off, please power on "
              "before log in.</p>");
    EXPECT_EQ(requests_of(0x0040), 0);
    EXPECT_FALSE(hub->logged_in());
}

TEST_F(status_tab, a_device_without_members_sends_the_user_to_the_member_tab)
{
    emulator().call([](class_emulator_engine& e) { e.state().members.members.clear(); });
    open();
    QSignalSpy has_member(hub.get(), &class_widget_device_setting_main::signal_has_member);
    type_password("123456");
    QString told;
    {
        td_test::dialog_script script;
        script.then("class_message_box_fade").then("class_message_box", note(told, "Ok"));
        find<QPushButton>("btn_login")->click();
        finish(script);
    }
    EXPECT_EQ(told, "Attention|There is no member, you are required to register member in the member list.");
    ASSERT_EQ(has_member.count(), 1);
    EXPECT_EQ(has_member.at(0).at(0).toInt(), 0);
    EXPECT_EQ(hub->current_page(), 1) << "the next return to the device page shows the member tab";
}

TEST_F(status_tab, a_failed_read_leaves_no_earlier_value_on_the_page)
{
    open();
    log_in("123456");
    ASSERT_EQ(field("label_mobile_loaded"), "09012345678");
    log_out();
    report(false);

    // The number and mail reads fail from now on (refused as bad commands).
    for (int command : {0x0002, 0x0003}) {
        class_emulator_misbehaviour m;
        m.subsystem = 0xD9;
        m.command = command;
        m.count = 50;
        m.reject_code = 0x13;
        emulator().misbehave(m);
    }
    report(true);
    log_in("123456");
    EXPECT_TRUE(on_status_page());
    EXPECT_EQ(field("label_name_loaded"), "Taro's Roamlet");
    EXPECT_EQ(field("label_mobile_loaded"), "");
    EXPECT_EQ(field("label_mail_loaded"), "");
    EXPECT_EQ(field("label_version_loaded"), "1.0.4");
}

} // namespace

namespace {

class status_tab_first_use : public hub_fixture
{
};

TEST_F(status_tab_first_use, a_device_without_a_password_cannot_be_logged_in_here)
{
    connect_device("first_use");
    make_hub();
    report(true);
    // The field is locked; "Log in" (enabled again by the usable SIM) says why.
    EXPECT_FALSE(find<QLineEdit>("lineEdit_input_password")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("checkBox_skip_password")->isEnabled());
    auto* login = find<QPushButton>("btn_login");
    ASSERT_TRUE(login->isEnabled());
    login->click();
    EXPECT_EQ(login_text("label_no_device"), "Hey, you have to set password first.");
    EXPECT_EQ(requests_of(0x0040), 0);
    EXPECT_FALSE(hub->logged_in());
}

} // namespace
