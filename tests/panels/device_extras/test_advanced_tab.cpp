// The advanced settings tab end to end against the simulated device, inside
// the hub: the signed-out view, the fill from the device, log deletion, the
// picture folder, password skipping, the check pop-up and the update time,
// saved and read back; what a failed read or write leaves; the passwords.
#include "advanced_tab_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

namespace {

// press_save() returns the dialogs it met, and the tests compare the whole list with this one
// entry, so a save that also raised a second box would fail as well.
const QString saved = QStringLiteral("Save successfully.");

} // namespace

// The user's pictures folder, as the desktop's user-dirs.dirs names it.
QString make_pictures_folder()
{
    // XDG_CONFIG_HOME has to be set by now: empty, it would turn the two paths below into
    // "/../Photos" and "/user-dirs.dirs" at the root of the file system.
    const QString config_home = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString pictures = config_home + QStringLiteral("/../Photos");
    EXPECT_TRUE(QDir().mkpath(pictures));
    QFile dirs(config_home + QStringLiteral("/user-dirs.dirs"));
    EXPECT_TRUE(dirs.open(QIODevice::WriteOnly));
    // cleanPath folds the ".." away, so a config home of /tmp/x/config gives /tmp/x/Photos. The
    // file and the return value get the same spelling, which lets callers compare plain strings.
    // The file is closed when the function returns, so the line is on disk before a caller asks
    // QStandardPaths.
    dirs.write("XDG_PICTURES_DIR=\"" + QDir::cleanPath(pictures).toUtf8() + "\"\n");
    return QDir::cleanPath(pictures);
}

TEST_F(advanced_tab, signed_out_only_the_program_settings_are_shown_and_saved)
{
    // Done before the hub exists, so that the tab finds the folder when it first fills its list.
    const QString proposed = make_pictures_folder();
    // Stops here if Qt did not take the folder from user-dirs.dirs; the later comparison with the
    // folder box would then say nothing about the tab.
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), proposed);
    start_without_device();
    make_hub();
    click_tab(3);
    ASSERT_EQ(shown_page(), 3);
    // This list and the next one split widget_1 to widget_17 between them: ten groups that need a
    // login and seven that do not. A new group belongs in one of the two, and the ten are listed
    // again in the signed-in test.
    for (const char* group : {"widget_4", "widget_5", "widget_6", "widget_7", "widget_10", "widget_11",
                              "widget_12", "widget_13", "widget_16", "widget_17"})
        EXPECT_FALSE(visible(group)) << group;
    for (const char* always :
         {"widget_1", "widget_2", "widget_3", "widget_8", "widget_9", "widget_14", "widget_15"})
        EXPECT_TRUE(visible(always)) << always;
    EXPECT_EQ(label("label_version_info"), "PCW_JP_KTQ_K48R_V1.0.4");
    // No folder stored: the pictures folder that the viewer's Photos proposes
    // too, only shown, so that Photos still asks.
    EXPECT_EQ(in_panel<QComboBox>("comBoxImagePos")->currentText(), proposed);
    EXPECT_EQ(config("image_file_path"), "");
    EXPECT_TRUE(radio("btn_skip_check_on")->isChecked());
    EXPECT_FALSE(save()->isEnabled());

    radio("btn_skip_check_off")->click();
    EXPECT_TRUE(save()->isEnabled());
    // The last recorded notification carries the page's unsaved state as its first argument; it
    // has to agree with the Save button at each step.
    EXPECT_TRUE(dirty->last().at(0).toBool());
    // Unsaved means different from the values read, not touched since then: going off and back on
    // ends where it began, so Save goes grey again.
    radio("btn_skip_check_on")->click();
    EXPECT_FALSE(save()->isEnabled()) << "back to what was read";
    EXPECT_FALSE(dirty->last().at(0).toBool());

    // The folder chooser: a folder is taken into the list, and saved with Save.
    QTemporaryDir pictures;
    // The handler is set up before the click further down that opens the chooser, because that
    // click returns only when the chooser has been closed.
    td_test::when_modal([&](QWidget* d) {
        auto* chooser = qobject_cast<QFileDialog*>(d);
        // An ASSERT inside the lambda leaves the lambda alone; the test body carries on after it.
        ASSERT_NE(chooser, nullptr) << d->metaObject()->className();
        EXPECT_TRUE(chooser->testOption(QFileDialog::ShowDirsOnly));
        // What the user types into the chooser's name field.
        auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
        // "fileNameEdit" is a child of Qt's own widget-based chooser. A native dialog has no such
        // child, and the check ends the handler before a null pointer is used.
        ASSERT_NE(name, nullptr);
        name->setText(pictures.path());
        // QFileDialog makes done() protected, while QDialog has it public; the cast reaches the
        // same virtual function through the base class.
        static_cast<QDialog*>(chooser)->done(QDialog::Accepted);
    });
    in_panel<QPushButton>("btn_browse_image_loc")->click();
    EXPECT_EQ(in_panel<QComboBox>("comBoxImagePos")->currentText(), pictures.path());
    // One entry means that the chosen folder took the place of the proposed one and was not added
    // below it.
    EXPECT_EQ(in_panel<QComboBox>("comBoxImagePos")->count(), 1);
    EXPECT_EQ(config("image_file_path"), "") << "only Save stores it";
    radio("btn_skip_check_off")->click();
    EXPECT_EQ(press_save(), QStringList{saved});
    EXPECT_EQ(config("image_file_path"), pictures.path());
    // The stored value runs against the button's name: "on" shows the pop-up, and "off" stores "1"
    // for skipping it.
    EXPECT_EQ(config("skip_check_popup"), "1");
    EXPECT_FALSE(save()->isEnabled());
    EXPECT_FALSE(dirty->last().at(0).toBool());

    // A cancelled chooser changes nothing.
    td_test::when_modal([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    in_panel<QPushButton>("btn_browse_image_loc")->click();
    EXPECT_EQ(in_panel<QComboBox>("comBoxImagePos")->currentText(), pictures.path());
    EXPECT_FALSE(save()->isEnabled());

    // Read back.
    show_again();
    EXPECT_TRUE(radio("btn_skip_check_off")->isChecked());
    EXPECT_EQ(in_panel<QComboBox>("comBoxImagePos")->currentText(), pictures.path());
}

TEST_F(advanced_tab, connected_but_not_logged_in_nothing_is_asked_of_the_device)
{
    // The device is there and reported to the hub, but log_in() is left out. That separates being
    // connected from being logged in, and the page must behave as it does without a device.
    connect_device();
    make_hub();
    report(true);
    click_tab(3);
    ASSERT_EQ(shown_page(), 3);
    EXPECT_FALSE(visible("widget_5"));
    radio("btn_skip_check_off")->click();
    EXPECT_EQ(press_save(), QStringList{saved});
    EXPECT_EQ(config("skip_check_popup"), "1");
    // Reads and writes are both counted. Among them 0x0012 writes the log deletion setting and
    // 0x0034 the update time, as the later tests use them.
    for (int command : {0x0011, 0x0012, 0x0038, 0x003A, 0x003E, 0x0034})
        EXPECT_EQ(requests_of(command), 0) << std::hex << command;
}

TEST_F(advanced_tab, signed_in_every_setting_is_read_saved_and_read_back)
{
    open_logged_in();
    for (const char* group : {"widget_4", "widget_5", "widget_6", "widget_7", "widget_10", "widget_11",
                              "widget_12", "widget_13", "widget_16", "widget_17"})
        EXPECT_TRUE(visible(group)) << group;
    // The demo device: FIFO off, last update a success, updates at 03:00,
    // mail password 1234 (shown masked); the status tab's login stored "0"
    // for skipping.
    EXPECT_TRUE(radio("btn_fifo_off")->isChecked());
    EXPECT_EQ(label("label_retsult_info"), "Success");
    EXPECT_EQ(in_panel<QTimeEdit>("spinbox_fota_hour")->time().hour(), 3);
    EXPECT_EQ(in_panel<QTimeEdit>("spinbox_fota_minte")->time().minute(), 0);
    // The time box starts unticked whatever time the device reports, and the time fields stay
    // disabled until it is ticked.
    EXPECT_FALSE(in_panel<QCheckBox>("checkbox_set_time")->isChecked());
    EXPECT_FALSE(in_panel<QTimeEdit>("spinbox_fota_hour")->isEnabled());
    EXPECT_EQ(label("label_pw_for_mail"), "****");
    EXPECT_TRUE(radio("btn_skip_pw_off")->isChecked());
    EXPECT_TRUE(radio("btn_skip_pw_on")->isEnabled());
    EXPECT_FALSE(save()->isEnabled());

    // Clicking what is already chosen changes nothing; ticking the time box
    // does, and unticking it again undoes that.
    radio("btn_fifo_off")->click();
    EXPECT_FALSE(save()->isEnabled());
    in_panel<QCheckBox>("checkbox_set_time")->click();
    EXPECT_TRUE(save()->isEnabled());
    EXPECT_TRUE(in_panel<QTimeEdit>("spinbox_fota_hour")->isEnabled());
    in_panel<QCheckBox>("checkbox_set_time")->click();
    EXPECT_FALSE(save()->isEnabled());

    radio("btn_fifo_on")->click();
    radio("btn_skip_pw_on")->click();
    radio("btn_skip_check_off")->click();
    in_panel<QCheckBox>("checkbox_set_time")->click();
    // Each field supplies one half of the time: the hour comes from 4:00 and the minute from 0:30,
    // which together reach the device as "04:30". The other half of each value is not used.
    in_panel<QTimeEdit>("spinbox_fota_hour")->setTime(QTime(4, 0));
    in_panel<QTimeEdit>("spinbox_fota_minte")->setTime(QTime(0, 30));
    ASSERT_TRUE(save()->isEnabled());
    EXPECT_EQ(press_save(), QStringList{saved});
    EXPECT_FALSE(save()->isEnabled());
    EXPECT_FALSE(dirty->last().at(0).toBool());
    EXPECT_EQ(fota("fifo"), "1");
    EXPECT_EQ(fota("fota_time"), "04:30");
    EXPECT_EQ(config(skip_key()), "1");
    EXPECT_EQ(config("skip_check_popup"), "1");

    show_again();
    EXPECT_TRUE(radio("btn_fifo_on")->isChecked());
    EXPECT_TRUE(radio("btn_skip_pw_on")->isChecked());
    EXPECT_TRUE(radio("btn_skip_check_off")->isChecked());
    EXPECT_EQ(in_panel<QTimeEdit>("spinbox_fota_hour")->time().hour(), 4);
    EXPECT_EQ(in_panel<QTimeEdit>("spinbox_fota_minte")->time().minute(), 30);
    // The tick is not a setting that is kept: after a save and a new fill it is off again, though
    // the time it allowed was stored.
    EXPECT_FALSE(in_panel<QCheckBox>("checkbox_set_time")->isChecked());

    // An unticked box leaves the device's update time alone; Cancel reads
    // everything again.
    radio("btn_fifo_off")->click();
    // With the box unticked the field is disabled, but setTime() still works from code. Cancel
    // then has a 7 to replace with the device's 4.
    in_panel<QTimeEdit>("spinbox_fota_hour")->setTime(QTime(7, 0));
    ASSERT_TRUE(cancel()->isEnabled());
    cancel()->click();
    EXPECT_TRUE(radio("btn_fifo_on")->isChecked());
    EXPECT_EQ(in_panel<QTimeEdit>("spinbox_fota_hour")->time().hour(), 4);
    EXPECT_FALSE(save()->isEnabled());
    EXPECT_FALSE(cancel()->isEnabled());
    // The first save has already written the time, so the count is taken here and compared
    // afterwards; a comparison with zero would fail.
    const int time_writes = requests_of(0x0034);
    radio("btn_fifo_off")->click();
    EXPECT_EQ(press_save(), QStringList{saved});
    EXPECT_EQ(requests_of(0x0034), time_writes);
    EXPECT_EQ(fota("fifo"), "0");

    // The device goes: its groups hide and the next show asks it nothing.
    report(false);
    EXPECT_FALSE(visible("widget_5"));
    const int reads = requests_of(0x0011);
    show_again();
    EXPECT_FALSE(visible("widget_5"));
    EXPECT_EQ(requests_of(0x0011), reads);
}

TEST_F(advanced_tab, a_device_update_time_of_24_00_is_shown_as_00_00)
{
    connect_device();
    // QTime accepts hours 0 to 23, so a time edit cannot hold 24 and the tab has to turn it into
    // 0. The state is set before the login so that the first fill already meets it.
    advanced_state([](emulator_advanced_state& a) {
        a.fota_hour = 24;
        a.fota_minute = 0;
        a.last_update_result = 1;
    });
    make_hub();
    report(true);
    log_in("123456");
    click_tab(3);
    EXPECT_EQ(in_panel<QTimeEdit>("spinbox_fota_hour")->time().hour(), 0);
    EXPECT_EQ(in_panel<QTimeEdit>("spinbox_fota_minte")->time().minute(), 0);
    EXPECT_FALSE(in_panel<QCheckBox>("checkbox_set_time")->isChecked());
    EXPECT_EQ(label("label_retsult_info"), "Failed");
    // A result of 1 was told as "Failed"; 2 gives the same "---" that the tab shows when the
    // result could not be read.
    advanced_state([](emulator_advanced_state& a) { a.last_update_result = 2; });
    show_again();
    EXPECT_EQ(label("label_retsult_info"), "---");
}

TEST_F(advanced_tab, a_failed_read_leaves_the_setting_unknown_and_it_is_not_written)
{
    open_logged_in();
    misbehave_on(0x0011);
    misbehave_on(0x0038);
    misbehave_on(0x003E);
    show_again();
    // Neither button is checked: an unknown setting must not look like "off", and it does not
    // count as a change either, so Save stays disabled below.
    EXPECT_FALSE(radio("btn_fifo_on")->isChecked());
    EXPECT_FALSE(radio("btn_fifo_off")->isChecked());
    EXPECT_EQ(label("label_retsult_info"), "---") << "not \"Success\"";
    EXPECT_EQ(label("label_pw_for_mail"), "---") << "the current password is not left blank";
    EXPECT_FALSE(save()->isEnabled());

    // A save of something else leaves the device's FIFO setting alone.
    radio("btn_skip_check_off")->click();
    EXPECT_EQ(press_save(), QStringList{saved});
    EXPECT_EQ(requests_of(0x0012), 0);
    EXPECT_FALSE(save()->isEnabled());

    // What the user chooses is written.
    radio("btn_fifo_on")->click();
    EXPECT_TRUE(save()->isEnabled());
    EXPECT_EQ(press_save(), QStringList{saved});
    // The count had stayed at zero through the fill and the other save, so this one request comes
    // from the user's own choice.
    EXPECT_EQ(requests_of(0x0012), 1);
    EXPECT_EQ(fota("fifo"), "1");
}

TEST_F(advanced_tab, a_failed_write_is_reported_and_the_page_stays_unsaved)
{
    open_logged_in();
    radio("btn_fifo_on")->click();
    radio("btn_skip_check_off")->click();
    // The refusal has worn off by the next save of this setting, which succeeds further down
    // without a call to lift it.
    misbehave_on(0x0012, 0x14);
    EXPECT_EQ(press_save(), QStringList{"Failed|These settings could not be saved: log deletion."});
    EXPECT_EQ(fota("fifo"), "0");
    // A refused write does not end the save: the other settings are still stored, and the message
    // names just the one that failed.
    EXPECT_EQ(config("skip_check_popup"), "1") << "the writes around it are made";
    EXPECT_TRUE(save()->isEnabled());
    EXPECT_TRUE(dirty->last().at(0).toBool());
    // Only what failed stays unsaved: the check pop-up back to Show is a change.
    radio("btn_skip_check_on")->click();
    EXPECT_TRUE(save()->isEnabled());
    // Puts the pop-up back to its stored value, so that log deletion is the one change left for
    // the next save.
    radio("btn_skip_check_off")->click();

    // Once more, and the device takes it.
    EXPECT_EQ(press_save(), QStringList{saved});
    EXPECT_EQ(fota("fifo"), "1");
    EXPECT_FALSE(save()->isEnabled());

    // A refused mail password keeps its fields for another try; the label
    // keeps the old password's mask.
    QTest::keyClicks(field("line_edit_pw_mail"), "5678");
    QTest::keyClicks(field("line_edit_pw_mail_cnfm"), "5678");
    misbehave_on(0x003F, 0x14);
    EXPECT_EQ(press_save(),
              QStringList{"Failed|These settings could not be saved: password for mail command."});
    EXPECT_EQ(field("line_edit_pw_mail")->text(), "5678");
    EXPECT_TRUE(save()->isEnabled());
    // Asks the simulated device itself, because the label shows "****" for the old password and
    // would look the same for a new one.
    EXPECT_EQ(emulator().call([](class_emulator_engine& e) { return e.state().advanced.mail_password; }),
              QByteArray("1234"));
}

TEST_F(advanced_tab, passwords_are_checked_before_anything_is_written)
{
    open_logged_in();
    // The fields take letters and digits only, ten (device) or four (mail) at most.
    type_keys(field("line_edit_password"), "ab!c$12345678XYZ");
    EXPECT_EQ(field("line_edit_password")->text(), "abc1234567");
    type_keys(field("line_edit_pw_mail"), "1-2345");
    EXPECT_EQ(field("line_edit_pw_mail")->text(), "1234");
    for (const char* name :
         {"line_edit_password", "line_edit_password_cnfm", "line_edit_pw_mail", "line_edit_pw_mail_cnfm"})
        EXPECT_EQ(field(name)->echoMode(), QLineEdit::Password) << name;
    // Cancel has to empty the fields, since type_keys() adds to what is there. A field still
    // holding ten characters would take no more, and the hint below would not turn red.
    cancel()->click();

    // The hint turns red while the device password is too short.
    type_keys(field("line_edit_password"), "abc");
    EXPECT_TRUE(in_panel<QLabel>("label_2")->styleSheet().contains("red"));
    // Added to "abc" this makes abc123, six characters and the shortest length allowed, so the
    // hint is black again.
    type_keys(field("line_edit_password"), "123");
    EXPECT_TRUE(in_panel<QLabel>("label_2")->styleSheet().contains("black"));
    // An empty field asks for no change of password, so it is not treated as too short.
    field("line_edit_password")->clear();
    EXPECT_TRUE(in_panel<QLabel>("label_2")->styleSheet().contains("black"));
    type_keys(field("line_edit_pw_mail"), "12");
    EXPECT_TRUE(in_panel<QLabel>("label_3")->styleSheet().contains("red"));
    cancel()->click();

    struct
    {
        const char* what;
        const char* password;
        const char* confirm;
        const char* mail;
        const char* mail_confirm;
        QStringList dialogs;
        // Mismatches are told by a label on the page and not by a dialog, which is why those cases
        // expect an empty dialog list and set one of these flags.
        bool device_mismatch, mail_mismatch;
    } cases[] = {
        {"device password too short",
         "abc12",
         "abc12",
         "",
         "",
         {"Attention|The new password must be 6 to 10 letters or digits."},
         false,
         false},
        {"device password not confirmed", "abc123", "abc124", "", "", {}, true, false},
        {"letter case differs", "Abc123", "abc123", "", "", {}, true, false},
        {"mail password too short",
         "",
         "",
         "123",
         "123",
         {"Attention|The new password for mail commands must be 4 letters or digits."},
         false,
         false},
        {"mail password not confirmed", "abc123", "abc123", "1234", "1243", {}, false, true},
    };
    for (const auto& c : cases) {
        // Gives every case a valid change that is waiting to be written, so the zero counts below
        // show that a failed password check holds back the other settings too.
        radio("btn_fifo_on")->click();
        type_keys(field("line_edit_password"), c.password);
        type_keys(field("line_edit_password_cnfm"), c.confirm);
        type_keys(field("line_edit_pw_mail"), c.mail);
        type_keys(field("line_edit_pw_mail_cnfm"), c.mail_confirm);
        EXPECT_EQ(press_save(c.dialogs.size()), c.dialogs) << c.what;
        EXPECT_EQ(visible("label_pw_not_mach"), c.device_mismatch) << c.what;
        EXPECT_EQ(visible("label_pw_mail_not_mach"), c.mail_mismatch) << c.what;
        if (c.device_mismatch) {
            EXPECT_TRUE(field("line_edit_password_cnfm")->text().isEmpty()) << c.what;
        }
        if (c.mail_mismatch) {
            EXPECT_TRUE(field("line_edit_pw_mail_cnfm")->text().isEmpty()) << c.what;
        }
        EXPECT_EQ(requests_of(0x0012), 0) << c.what << ": nothing is written";
        // The last case matters most here: its device password is valid and confirmed, yet the
        // mail password's mismatch must stop it from being sent.
        EXPECT_EQ(requests_of(0x000B), 0) << c.what;
        EXPECT_EQ(requests_of(0x003F), 0) << c.what;
        EXPECT_TRUE(save()->isEnabled()) << c.what;
        // Clears the typed text and the log deletion change; otherwise the next case would type
        // onto this one's passwords and its click would change nothing.
        cancel()->click();
    }

    // A password typed and deleted again is not sent.
    type_keys(field("line_edit_password"), "abc123");
    field("line_edit_password")->clear();
    radio("btn_fifo_on")->click();
    EXPECT_EQ(press_save(), QStringList{saved});
    EXPECT_EQ(requests_of(0x000B), 0);
    // The cases above sent no such request, so exactly one comes from this save.
    EXPECT_EQ(requests_of(0x0012), 1);
}

TEST_F(advanced_tab, the_device_and_mail_passwords_are_changed_and_never_shown_or_logged)
{
    open_logged_in();
    // Created after the login and before the typing, so it covers the whole password change and
    // none of the login.
    td_test::debug_capture debug;
    type_keys(field("line_edit_password"), "Trail2026");
    type_keys(field("line_edit_password_cnfm"), "Trail2026");
    type_keys(field("line_edit_pw_mail"), "9z8y");
    type_keys(field("line_edit_pw_mail_cnfm"), "9z8y");
    EXPECT_TRUE(save()->isEnabled());
    EXPECT_EQ(press_save(), QStringList{saved});
    EXPECT_EQ(emulator().call([](class_emulator_engine& e) { return e.state().session.password; }),
              QByteArray("Trail2026"));
    EXPECT_EQ(emulator().call([](class_emulator_engine& e) { return e.state().advanced.mail_password; }),
              QByteArray("9z8y"));
    EXPECT_EQ(label("label_pw_for_mail"), "****");
    for (const char* name :
         {"line_edit_password", "line_edit_password_cnfm", "line_edit_pw_mail", "line_edit_pw_mail_cnfm"})
        EXPECT_TRUE(field(name)->text().isEmpty()) << name;
    EXPECT_FALSE(save()->isEnabled());
    // Without this the search below would also succeed on an empty log.
    EXPECT_TRUE(debug.contains("set pw")) << "the debug lines are there";
    // The old mail password is searched for as well as the new ones. The hex forms catch logged
    // bytes, 9z8y being 397a3879, and ignoring case covers upper-case hex.
    for (const QString& secret : {QStringLiteral("Trail2026"), QStringLiteral("9z8y"), QStringLiteral("1234"),
                                  QString::fromLatin1(QByteArray("Trail2026").toHex()),
                                  QString::fromLatin1(QByteArray("9z8y").toHex())})
        for (const QString& line : debug.lines())
            EXPECT_FALSE(line.contains(secret, Qt::CaseInsensitive)) << line.toStdString();

    // The new password logs in.
    hub->slot_login_success(false);
    // The advanced tab is still in front after the logout, so the first tab is brought up for
    // log_in().
    click_tab(0);
    log_in("Trail2026");
}

TEST_F(advanced_tab, password_skipping_is_kept_only_for_a_device_with_a_proper_imei)
{
    connect_device();
    // Changed before the hub and the login, so that this is the number the program reads from the
    // device.
    emulator().call([](class_emulator_engine& e) { e.state().status.imei = "IMEI-UNKNOWN"; });
    make_hub();
    report(true);
    log_in("123456");
    click_tab(3);
    // With no usable number to keep the choice under, the tab shows neither answer and disables
    // the choice instead of offering one that would be lost.
    EXPECT_FALSE(radio("btn_skip_pw_on")->isChecked());
    EXPECT_FALSE(radio("btn_skip_pw_off")->isChecked());
    EXPECT_FALSE(radio("btn_skip_pw_on")->isEnabled());
    radio("btn_fifo_on")->click();
    EXPECT_EQ(press_save(), QStringList{saved});
    // The whole configuration text is searched, so an entry stored under an unexpected key would
    // be found too.
    EXPECT_FALSE(config_text().contains("skip_password_entry")) << config_text().toStdString();
}

TEST_F(advanced_tab, password_skipping_set_here_decides_the_next_connections_login)
{
    open_logged_in();
    // Needed for the click to be a change; if skipping were on already, there would be nothing to
    // save.
    ASSERT_TRUE(radio("btn_skip_pw_off")->isChecked());
    radio("btn_skip_pw_on")->click();
    EXPECT_EQ(press_save(), QStringList{saved});
    EXPECT_EQ(config(skip_key()), "1");

    // The device comes again: logged in without typing, and this tab is
    // filled from the device at once.
    report(false);
    EXPECT_FALSE(hub->logged_in());
    {
        // The script has to exist before report(true), because the automatic login opens its box
        // from there. The block ends the script before the tab is used again.
        td_test::dialog_script script;
        script.then("class_message_box_fade");
        report(true);
        finish(script);
    }
    EXPECT_TRUE(hub->logged_in());
    click_tab(3);
    EXPECT_TRUE(visible("widget_7"));
    EXPECT_TRUE(radio("btn_skip_pw_on")->isChecked());

    // Switched off here: the next connection asks for the password again.
    radio("btn_skip_pw_off")->click();
    EXPECT_EQ(press_save(), QStringList{saved});
    // Switching off stores "0" and does not remove the entry.
    EXPECT_EQ(config(skip_key()), "0");
    report(false);
    report(true);
    td_test::pump(300); // a login without the password would start within it
    EXPECT_FALSE(hub->logged_in());
    EXPECT_FALSE(visible("widget_7"));
}
