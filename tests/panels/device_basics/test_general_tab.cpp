// The general tab end to end against the simulated device, inside the hub:
// the device's name, beep (with its preview) and clock, and the program's log
// location and body weight, each saved and read back from the device and from
// app_config.xml; the logged-out view; what blocks a save; failed and short
// reads, refused writes and an unplug during a save; the clock that runs on
// across midnight and is sent only when the user set it.
#include "hub_fixture.h"

#include <QDateTimeEdit>
#include <QSpinBox>
#include <QTimeEdit>

namespace {

class general_tab : public hub_fixture
{
protected:
    QWidget* panel() const { return tab(2); }
    // The general tab's own widgets (other tabs use some of the same names).
    template <typename T = QWidget>
    T* in_panel(const char* name) const
    {
        T* w = panel()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* name() const { return in_panel<QLineEdit>("line_edit_device_name"); }
    QComboBox* sound() const { return in_panel<QComboBox>("combo_box_beeping_sound"); }
    QComboBox* volume() const { return in_panel<QComboBox>("combo_box_beeping_volume"); }
    QSpinBox* seconds() const { return in_panel<QSpinBox>("spinbox_beeping_time"); }
    QComboBox* location() const { return in_panel<QComboBox>("combo_box_log_location"); }
    QLineEdit* weight() const { return in_panel<QLineEdit>("line_edit_weight"); }
    QDateTimeEdit* date() const { return in_panel<QDateTimeEdit>("date_edit_device_date"); }
    QTimeEdit* hour() const { return in_panel<QTimeEdit>("spinbox_device_hour"); }
    QTimeEdit* minute() const { return in_panel<QTimeEdit>("spinbox_device_minute"); }
    QPushButton* save() const { return in_panel<QPushButton>("button_save"); }
    QPushButton* cancel() const { return in_panel<QPushButton>("btn_cancel"); }

    void open_logged_in()
    {
        set_config("host_weight", "60.0");
        connect_device();
        make_hub();
        report(true);
        log_in("123456");
        click_tab(2);
        ASSERT_EQ(shown_page(), 2);
    }
    // Saves and returns the notices and boxes shown, in order (a box is answered Ok).
    QStringList press_save()
    {
        QStringList shown;
        td_test::dialog_script script;
        const auto keep = [&shown](QWidget* d) {
            shown << td_test::label_texts(d);
            if (QAbstractButton* ok = td_test::button_with_text(d, "Ok"))
                ok->click();
        };
        script.then(QString(), keep).then(QString(), keep);
        save()->click();
        td_test::pump_until([&] { return QApplication::activeModalWidget() == nullptr; }, 5000);
        return shown;
    }
    QString device_general(const QString& key) { return device_value("general", key); }
    // The panel shows again (returning to the tab): it reads everything again.
    void show_again()
    {
        click_tab(0);
        click_tab(2);
    }
};

TEST_F(general_tab, logged_out_only_the_program_settings_are_shown_and_saved)
{
    start_without_device();
    make_hub();
    click_tab(2);
    for (const char* device_section :
         {"widget_02", "widget_03", "widget_04", "widget_05", "widget_10", "widget_11"})
        EXPECT_FALSE(in_panel<QWidget>(device_section)->isVisible()) << device_section;
    for (const char* section : {"widget_06", "widget_07", "widget_08", "widget_09"})
        EXPECT_TRUE(in_panel<QWidget>(section)->isVisible()) << section;
    EXPECT_EQ(location()->currentIndex(), 0) << "the shipped log_location";
    EXPECT_FALSE(save()->isEnabled());

    QSignalSpy location_changed(hub.get(), &class_widget_device_setting_main::signal_log_location_changed);
    QSignalSpy weight_changed(hub.get(), &class_widget_device_setting_main::signal_host_weight_change);
    location()->setCurrentIndex(1);
    EXPECT_TRUE(save()->isEnabled());
    EXPECT_TRUE(dirty->last().at(0).toBool());
    EXPECT_EQ(press_save(), QStringList{"Saved successfully."});
    EXPECT_EQ(config("log_location"), "1");
    EXPECT_EQ(location_changed.count(), 1);
    EXPECT_EQ(weight_changed.count(), 1);
    EXPECT_FALSE(save()->isEnabled());
    EXPECT_FALSE(dirty->last().at(0).toBool());

    // Away and back to the saved value: unchanged again.
    location()->setCurrentIndex(2);
    EXPECT_TRUE(save()->isEnabled());
    location()->setCurrentIndex(1);
    EXPECT_FALSE(save()->isEnabled());

    // The same location again: only the weight is announced.
    weight()->setText("58.5");
    EXPECT_EQ(press_save(), QStringList{"Saved successfully."});
    EXPECT_EQ(config("host_weight"), "58.5");
    EXPECT_EQ(location_changed.count(), 1);
    EXPECT_EQ(weight_changed.count(), 2);

    // An unknown log_location leaves the selection; an absent one means "PC".
    set_config("log_location", "5");
    show_again();
    EXPECT_EQ(location()->currentIndex(), 1);
    write("config/app_config.xml",
          "<?xml version=\"1.0\"?>\n<config>\n    <host_weight>70.0</host_weight>\n</config>\n");
    show_again();
    EXPECT_EQ(location()->currentIndex(), 0);
    EXPECT_EQ(weight()->text(), "70.0");
}

TEST_F(general_tab, every_setting_is_saved_and_read_back)
{
    open_logged_in();
    // What the demo device holds: volume 2 (standard), pattern 3, 10 s, 2014-03-05 12:30.
    EXPECT_EQ(name()->text(), "Taro's Roamlet");
    EXPECT_EQ(volume()->currentText(), "Srandard");
    EXPECT_EQ(sound()->currentText(), "Pattern 3");
    EXPECT_EQ(seconds()->value(), 10);
    EXPECT_EQ(date()->date(), QDate(2014, 3, 5));
    EXPECT_EQ(hour()->time().hour(), 12);
    EXPECT_EQ(minute()->time().minute(), 30);
    EXPECT_FALSE(save()->isEnabled());

    QSignalSpy renamed(hub.get(), &class_widget_device_setting_main::signal_update_device_name);
    name()->setText(QString::fromUtf8("山歩きの端末"));
    sound()->setCurrentIndex(5);
    volume()->setCurrentIndex(2);
    seconds()->setValue(20);
    date()->setDate(QDate(2015, 12, 31));
    hour()->setTime(QTime(23, 0));
    minute()->setTime(QTime(0, 45));
    location()->setCurrentIndex(2);
    weight()->setText("65.5");
    ASSERT_TRUE(save()->isEnabled());
    EXPECT_EQ(press_save(), QStringList{"Saved successfully."});
    EXPECT_FALSE(save()->isEnabled());

    EXPECT_EQ(device_general("name"), QString::fromUtf8("山歩きの端末"));
    EXPECT_EQ(device_general("beep"), "1,6,20") << "Small is volume code 1, Pattern 6 is 6";
    EXPECT_EQ(emulator().control("general").section('\n', 1, 1), "clock=2015-12-31 23:45");
    EXPECT_EQ(config("log_location"), "2");
    EXPECT_EQ(config("host_weight"), "65.5");
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toString(), QString::fromUtf8("山歩きの端末"));

    // Read back: as saved.
    show_again();
    EXPECT_EQ(name()->text(), QString::fromUtf8("山歩きの端末"));
    EXPECT_EQ(volume()->currentText(), "Small");
    EXPECT_EQ(sound()->currentText(), "Pattern 6");
    EXPECT_EQ(seconds()->value(), 20);
    EXPECT_EQ(date()->date(), QDate(2015, 12, 31));
    EXPECT_EQ(hour()->time().hour(), 23);
    EXPECT_EQ(minute()->time().minute(), 45);
    EXPECT_EQ(location()->currentIndex(), 2);
    EXPECT_EQ(weight()->text(), "65.5");

    // Cancel drops an edit by reading the device again.
    name()->setText("changed");
    ASSERT_TRUE(cancel()->isEnabled());
    cancel()->click();
    EXPECT_EQ(name()->text(), QString::fromUtf8("山歩きの端末"));
    EXPECT_FALSE(save()->isEnabled());
}

TEST_F(general_tab, the_preview_plays_what_is_chosen)
{
    open_logged_in();
    volume()->setCurrentIndex(0);
    sound()->setCurrentIndex(1);
    seconds()->setValue(7);
    in_panel<QPushButton>("button_preview")->click();
    EXPECT_EQ(device_general("previews"), "1");
    const QByteArray last = emulator().call([](class_emulator_engine& e) {
        const emulator_general_state& g = e.state().general;
        return QByteArray(reinterpret_cast<const char*>(g.last_preview), 3);
    });
    EXPECT_EQ(last.toHex(), "030207") << "Larger is volume code 3";
    EXPECT_EQ(device_general("beep"), "2,3,10") << "a preview stores nothing";
}

TEST_F(general_tab, odd_device_values_are_shown_within_the_form)
{
    // A beep the panel cannot choose: no pattern, the longest time, no volume.
    set_config("host_weight", "60.0");
    connect_device();
    emulator().call([](class_emulator_engine& e) {
        emulator_general_state& g = e.state().general;
        g.beep_volume = 7;
        g.beep_pattern = 9;
        g.beep_seconds = 75;
    });
    make_hub();
    report(true);
    log_in("123456");
    click_tab(2);
    EXPECT_EQ(sound()->currentIndex(), -1);
    EXPECT_EQ(volume()->currentIndex(), -1);
    EXPECT_EQ(seconds()->value(), 60);
    // Saved with nothing chosen: the device's own volume and pattern go back to it.
    name()->setText("Renamed");
    EXPECT_EQ(press_save(), QStringList{"Saved successfully."});
    EXPECT_EQ(device_general("beep"), "7,9,60");
    // A pattern the user picks is sent; the volume still is the device's.
    sound()->setCurrentIndex(1);
    EXPECT_EQ(press_save(), QStringList{"Saved successfully."});
    EXPECT_EQ(device_general("beep"), "7,2,60");
    // A name of 30 characters fits; a 31st is not taken.
    name()->clear();
    type_keys(name(), QString(31, 'n'));
    EXPECT_EQ(name()->text(), QString(30, 'n'));
}

TEST_F(general_tab, what_blocks_a_save_writes_nothing)
{
    open_logged_in();
    const QString stored_weight = config("host_weight");
    // A beeping time of 0: nothing at all.
    seconds()->setValue(0);
    EXPECT_TRUE(in_panel<QLabel>("label_06")->styleSheet().contains("red"));
    name()->setText("New name");
    EXPECT_TRUE(press_save().isEmpty());
    EXPECT_EQ(device_general("name"), "Taro's Roamlet");
    seconds()->setValue(10);

    // No weight, or 0: said, and nothing written, neither here nor on the device.
    for (const char* w : {"", "0.0"}) {
        weight()->setText(w);
        EXPECT_TRUE(in_panel<QLabel>("label_weight")->styleSheet().contains("red")) << w;
        EXPECT_EQ(press_save(), QStringList{"Attention|Please input your weight (0.1 to 999.9 kg)."}) << w;
        EXPECT_EQ(config("host_weight"), stored_weight);
        EXPECT_EQ(requests_of(0x0001), 0);
    }

    // "75." is completed to "75.0".
    weight()->setText("75.");
    EXPECT_EQ(press_save(), QStringList{"Saved successfully."});
    EXPECT_EQ(weight()->text(), "75.0");
    EXPECT_EQ(config("host_weight"), "75.0");
    EXPECT_EQ(device_general("name"), "New name");

    // No name: the program settings are kept, the device is left as it is.
    name()->clear();
    EXPECT_TRUE(in_panel<QLabel>("label_name")->styleSheet().contains("red"));
    weight()->setText("76.0");
    EXPECT_TRUE(press_save().isEmpty());
    EXPECT_EQ(config("host_weight"), "76.0");
    EXPECT_EQ(device_general("name"), "New name");
    EXPECT_TRUE(save()->isEnabled());
}

TEST_F(general_tab, a_failed_write_is_reported_never_as_saved)
{
    open_logged_in();
    // A configuration file that cannot be parsed takes nothing.
    write("config/app_config.xml", "<config><log_location>0</log_location");
    location()->setCurrentIndex(1);
    name()->setText("Other name");
    EXPECT_EQ(press_save(), QStringList{"Failed to save the settings."});
    EXPECT_EQ(device_general("name"), "Taro's Roamlet") << "nothing went to the device either";
    EXPECT_TRUE(save()->isEnabled());

    // The device refuses the beep: said so, the clock is not written, the form stays changed.
    write("config/app_config.xml", "<?xml version=\"1.0\"?>\n<config/>\n");
    class_emulator_misbehaviour refuse;
    refuse.subsystem = 0xD9;
    refuse.command = 0x0033;
    refuse.reject_code = 0x14;
    emulator().misbehave(refuse);
    date()->setDate(QDate(2016, 1, 2));
    EXPECT_EQ(press_save(), QStringList{"Failed|Failed to save the device settings.<br>"
                                        "The device did not accept the request.<br>"
                                        "Saved: log location, weight, device name.<br>"
                                        "Not saved: beep, clock."});
    EXPECT_EQ(device_general("name"), "Other name") << "the name was written before";
    EXPECT_EQ(requests_of(0x000E), 0) << "the clock after the refused beep is not";
    EXPECT_TRUE(save()->isEnabled());
    EXPECT_TRUE(cancel()->isEnabled());
}

TEST_F(general_tab, an_unread_value_is_cleared_and_not_written)
{
    open_logged_in();
    ASSERT_EQ(name()->text(), "Taro's Roamlet");
    // The name read refused, or answered with its status and one character
    // (4B D9 00 00 00 41): neither is the device's name.
    for (const char* misbehaviour : {"reject 13", "short 2"}) {
        SCOPED_TRACE(misbehaviour);
        hub->slot_login_success(false);
        emulator().control("clear");
        ASSERT_TRUE(emulator()
                        .control(QStringLiteral("%1 count=50 on=d9:0000").arg(misbehaviour))
                        .startsWith("next 50"));
        click_tab(0);
        log_in("123456");
        click_tab(2);

        // The name is unknown: empty and locked, not the earlier one; the rest was read.
        EXPECT_TRUE(name()->text().isEmpty());
        EXPECT_FALSE(name()->isEnabled());
        EXPECT_FALSE(in_panel<QLabel>("label_name")->styleSheet().contains("red"));
        EXPECT_EQ(sound()->currentText(), "Pattern 3");
        const int renames = requests_of(0x0001);
        weight()->setText(weight()->text() == "61.0" ? "62.0" : "61.0");
        EXPECT_EQ(press_save(), QStringList{"Saved successfully."});
        EXPECT_EQ(requests_of(0x0001), renames) << "no name goes to the device";
        EXPECT_EQ(device_general("name"), "Taro's Roamlet");
    }
    emulator().control("clear");
}

TEST_F(general_tab, the_clock_runs_on_across_midnight_without_marking_the_form)
{
    open_logged_in();
    auto* clock = panel()->findChild<QTimer*>("clock_timer", Qt::FindDirectChildrenOnly);
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isActive());
    EXPECT_EQ(clock->interval(), 60000);
    struct
    {
        QDate date;
        int hour, minute;
        QDate next_date;
        int next_hour, next_minute;
    } cases[] = {
        {QDate(2014, 3, 5), 10, 30, QDate(2014, 3, 5), 10, 31},
        {QDate(2014, 3, 5), 10, 59, QDate(2014, 3, 5), 11, 0},
        {QDate(2014, 3, 5), 23, 59, QDate(2014, 3, 6), 0, 0},
        {QDate(2015, 12, 31), 23, 59, QDate(2016, 1, 1), 0, 0},
        {QDate(2016, 2, 28), 23, 59, QDate(2016, 2, 29), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.hour) + ":" +
                     std::to_string(c.minute));
        // Loaded so: the device's clock, and the form unchanged.
        emulator().call([&](class_emulator_engine& e) {
            emulator_general_state& g = e.state().general;
            g.year = quint16(c.date.year());
            g.month = quint8(c.date.month());
            g.day = quint8(c.date.day());
            g.hour = quint8(c.hour);
            g.minute = quint8(c.minute);
        });
        show_again();
        ASSERT_FALSE(save()->isEnabled());
        QMetaObject::invokeMethod(panel(), "update_timeedit");
        EXPECT_EQ(date()->date(), c.next_date);
        EXPECT_EQ(hour()->time().hour(), c.next_hour);
        EXPECT_EQ(minute()->time().minute(), c.next_minute);
        // A later change elsewhere compares with the advanced clock.
        weight()->setText("61.0");
        weight()->setText(config("host_weight"));
        EXPECT_FALSE(save()->isEnabled());
    }
}

TEST_F(general_tab, a_save_sends_the_clock_only_when_the_user_set_it)
{
    open_logged_in();
    ASSERT_EQ(date()->date(), QDate(2014, 3, 5));
    ASSERT_EQ(hour()->time().hour(), 12);
    const auto sent_clock = [this] { return emulator().control("general").section('\n', 1, 1); };

    // Untouched, the device's clock is left to run on with its own seconds.
    const int sets = requests_of(0x000E);
    seconds()->setValue(11);
    EXPECT_EQ(press_save(), QStringList{"Saved successfully."});
    EXPECT_EQ(device_general("beep"), "2,3,11");
    EXPECT_EQ(requests_of(0x000E), sets);
    EXPECT_FALSE(save()->isEnabled());

    // A clock the user set is sent as set ...
    hour()->setTime(QTime(8, 0));
    EXPECT_EQ(press_save(), QStringList{"Saved successfully."});
    EXPECT_EQ(requests_of(0x000E), sets + 1);
    EXPECT_EQ(sent_clock(), "clock=2014-03-05 08:30");
    // ... and once saved, the next save of something else leaves it again.
    seconds()->setValue(12);
    EXPECT_EQ(press_save(), QStringList{"Saved successfully."});
    EXPECT_EQ(requests_of(0x000E), sets + 1);
}

TEST_F(general_tab, an_unplug_during_a_save_says_so_and_what_was_saved)
{
    open_logged_in();
    name()->setText("Unplugged");
    seconds()->setValue(20);
    date()->setDate(QDate(2016, 1, 2));
    // The device takes the name, then goes while the beep waits for its answer.
    emulator().call([](class_emulator_engine& e) {
        e.dispatch().add_diag(0xD9, 0x0033, [&e](class_emulator_context&) {
            QMetaObject::invokeMethod(
                &e, [&e] { e.unplug(); }, Qt::QueuedConnection);
        });
    });
    EXPECT_EQ(press_save(), QStringList{"Failed|Failed to save the device settings.<br>"
                                        "The device was unplugged.<br>"
                                        "Saved: log location, weight, device name.<br>"
                                        "Not saved: beep, clock."});
    EXPECT_EQ(device_general("name"), "Unplugged");
    EXPECT_EQ(device_general("beep"), "2,3,10");
    EXPECT_EQ(requests_of(0x000E), 0);
}

} // namespace
