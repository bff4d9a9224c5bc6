/*
 * Drives the title bar widget on its own, with no main window around it. A test builds the bar,
 * calls its slots or clicks its named child buttons, then compares label texts, button states and
 * the signals that came out. The signals pass through watch() into one list of strings, so their
 * order and arguments are checked together. Tests that need other settings write the files into
 * the fixture's folder before they construct the bar. A click that opens a question does not
 * return until the question closes, so its answer is arranged before the click.
 */
#include "class_language_map.h"
#include "class_widget_plugin.h"
#include "shell_fixture.h"
#include "td_modal.h"
#include "test_paths.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace {

// The helpers find widgets by object name, so a child renamed in the bar breaks these tests when
// they run, not when they compile.
class title_bar_test : public shell_fixture
{
protected:
    // Every signal of the bar, in the order it was emitted.
    static QStringList* watch(class_widget_plugin& bar)
    {
        // The caller owns the list and wraps it in a unique_ptr. The lambdas keep the raw pointer
        // and their connections last as long as the bar, so the bar must emit nothing once the
        // list has been freed.
        auto* log = new QStringList;
        QObject::connect(&bar, &class_widget_plugin::signal_select_panel,
                         [log](int p) { *log << QString("select_panel(%1)").arg(p); });
        QObject::connect(&bar, &class_widget_plugin::signal_min, [log]() { *log << "min"; });
        // A bool goes through arg() as a number, so true is logged as "max(1)" and false as
        // "max(0)".
        QObject::connect(&bar, &class_widget_plugin::signal_max,
                         [log](bool m) { *log << QString("max(%1)").arg(m); });
        QObject::connect(&bar, &class_widget_plugin::signal_close, [log]() { *log << "close"; });
        QObject::connect(&bar, &class_widget_plugin::signal_change_language,
                         [log](int id) { *log << QString("change_language(%1)").arg(id); });
        QObject::connect(&bar, &class_widget_plugin::signal_about, [log]() { *log << "about"; });
        QObject::connect(&bar, &class_widget_plugin::signal_login, [log]() { *log << "login"; });
        QObject::connect(&bar, &class_widget_plugin::signal_logout, [log]() { *log << "logout"; });
        QObject::connect(&bar, &class_widget_plugin::signal_simulate_crash,
                         [log]() { *log << "simulate_crash"; });
        QObject::connect(&bar, &class_widget_plugin::signal_turn_to_device_widget,
                         [log](int t) { *log << QString("turn_to_device_widget(%1)").arg(t); });
        QObject::connect(&bar, &class_widget_plugin::signal_set_tab_checked_in_device_setting,
                         [log](int t) { *log << QString("set_tab_checked(%1)").arg(t); });
        QObject::connect(&bar, &class_widget_plugin::signal_remove_dirty,
                         [log]() { *log << "remove_dirty"; });
        QObject::connect(&bar, &class_widget_plugin::signal_content_changed,
                         [log](bool c) { *log << QString("content_changed(%1)").arg(c); });
        // The cast logs the enum by its number, which lets a test expect "check_sim_status(0)"
        // without naming the enumerator.
        QObject::connect(&bar, &class_widget_plugin::signal_check_sim_status,
                         [log](USIM_STATUS s) { *log << QString("check_sim_status(%1)").arg(int(s)); });
        QObject::connect(&bar, &class_widget_plugin::signal_logout_for_power_off,
                         [log]() { *log << "logout_for_power_off"; });
        return log;
    }
    // A missing child is reported with its name, but the null pointer is still returned: the
    // ASSERT macros, which would stop here, need a function that returns void.
    template <class T>
    static T* child(QWidget& bar, const char* name)
    {
        T* w = bar.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QString status(QWidget& bar) { return child<QLabel>(bar, "label_device_status")->text(); }
    static QPushButton* button(QWidget& bar, const char* name) { return child<QPushButton>(bar, name); }
    // The result follows the order of this fixed list, not the order of checking, so it can be
    // compared directly with an expected list. More than one entry means that a page change left
    // an old button checked.
    static QStringList checked_buttons(QWidget& bar)
    {
        QStringList out;
        for (const char* n : {"button_connect", "button_viewer", "button_position_setting",
                              "button_device_setting", "button_help", "button_setting"})
            if (button(bar, n)->isChecked())
                out << n;
        return out;
    }
    static class_device_property connected_device()
    {
        class_device_property d;
        d.device_model_name = "M1";
        d.device_state = 0;
        d.protocol_set = 200;
        return d;
    }
    // Must be called before the click that opens the box. The lambda keeps only the pointer to the
    // text, so pass a string literal. A box without a button of exactly this text gets no click
    // from here.
    static void answer_box(const char* text)
    {
        td_test::when_modal([text](QWidget* modal) {
            for (QPushButton* b : modal->findChildren<QPushButton*>())
                if (b->text() == text)
                    b->click();
        });
    }
};

TEST_F(title_bar_test, starts_disconnected_with_every_panel_button)
{
    class_widget_plugin bar;
    EXPECT_EQ(status(bar), "The device is disconnected");
    EXPECT_EQ(button(bar, "button_login")->text(), "Log in");
    EXPECT_FALSE(button(bar, "button_login")->isEnabled());
    // The bar is never shown here, so isVisible() would be false for every child. isHidden() tells
    // whether the child itself was hidden, which is what the settings decide.
    EXPECT_TRUE(button(bar, "button_crash")->isHidden()); // shipped: simulate_crash_show 0
    EXPECT_FALSE(button(bar, "button_more")->isHidden());
    for (const char* n : {"button_connect", "button_viewer", "button_position_setting",
                          "button_device_setting", "button_help", "button_setting"}) {
        EXPECT_FALSE(button(bar, n)->isHidden()) << n;
        EXPECT_TRUE(button(bar, n)->isEnabled()) << n;
    }
    // Qt reads a single & in a button text as a shortcut mark and draws && as one ampersand.
    // text() returns the raw string, so both characters are expected.
    EXPECT_EQ(button(bar, "button_position_setting")->text(), "Scheduled &&\narea positioning");
}

TEST_F(title_bar_test, crash_button_shows_only_for_a_value_reading_1)
{
    // The setting is read as a number, not compared as a string: "01" shows the button just as "1"
    // does, while "2", an empty value and a word leave it hidden.
    struct
    {
        const char* value; // nullptr: key missing
        bool shown;
    } cases[] = {{"1", true},  {"01", true},   {"0", false},    {"", false},
                 {"2", false}, {"yes", false}, {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "missing");
        if (c.value) {
            // QFile::copy refuses to overwrite, so the file left by the previous round has to go
            // first. Each round then starts from the shipped settings with one value changed.
            remove("config/app_config.xml");
            QFile::copy(td_test::source_dir() + "/config/app_config.xml", path("config/app_config.xml"));
            set_config("simulate_crash_show", c.value);
        } else {
            // The whole file is removed here, not just the key, so this row also covers a bar that
            // starts without any app_config.xml.
            remove("config/app_config.xml");
        }
        // A new bar for each row, built after the file is in place, so that the row's value
        // decides whether the button shows.
        class_widget_plugin bar;
        EXPECT_EQ(!button(bar, "button_crash")->isHidden(), c.shown);
    }
}

TEST_F(title_bar_test, panel_buttons_follow_the_plugin_list)
{
    QFile f(path("config/ui_plugins.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // One entry for each rule: forbidden hides a button even though it is enabled, "false" greys
    // it but leaves it visible, "TRUE" counts in any case, and "yes" does not count as true.
    f.write("<ui_plugins>"
            "<p name=\"panel_guide\" enabled=\"true\" forbidden=\"true\"/>"
            "<p name=\"panel_link\" enabled=\"false\"/>"
            "<p name=\"panel_fix_hub\" enabled=\"TRUE\"/>"
            "<p name=\"panel_preferences\" enabled=\"yes\"/>"
            "</ui_plugins>");
    // Closing writes out the buffered text. The bar constructed next would otherwise find an empty
    // or partial file.
    f.close();
    class_widget_plugin bar;
    // The panel names of the file and the object names of the buttons differ: panel_guide is
    // button_help, panel_link is button_connect, panel_fix_hub is button_position_setting and
    // panel_preferences is button_setting.
    EXPECT_TRUE(button(bar, "button_help")->isHidden());
    EXPECT_FALSE(button(bar, "button_connect")->isEnabled());
    EXPECT_FALSE(button(bar, "button_connect")->isHidden());
    EXPECT_TRUE(button(bar, "button_position_setting")->isEnabled());
    EXPECT_FALSE(button(bar, "button_setting")->isEnabled());
    EXPECT_TRUE(button(bar, "button_viewer")->isEnabled()); // not listed: shown and enabled
}

TEST_F(title_bar_test, sim_states_give_their_texts_and_login_button)
{
    // States 0 and 5 share a text, as do 2 and 4. 255 stands for a number outside the listed ones
    // and gets the same abnormal text as 6.
    struct
    {
        int state;
        const char* text;
        bool login_enabled;
    } cases[] = {
        {0, "The device is connected", true},
        {5, "The device is connected", true},
        {1, "No USIM card", false},
        {2, "Invalid USIM card", false},
        {4, "Invalid USIM card", false},
        {3, "The device is connected but powered off", false},
        {6, "The device status is abnormal", false},
        {255, "The device status is abnormal", false},
    };
    // One bar goes through all the rows, so each state must also undo what the one before it set.
    // The login button, for example, is enabled by 5 and must be disabled again by 1.
    class_widget_plugin bar;
    std::unique_ptr<QStringList> log(watch(bar));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        log->clear();
        bar.slot_usim_status(USIM_STATUS(c.state));
        EXPECT_EQ(status(bar), c.text);
        EXPECT_EQ(button(bar, "button_login")->isEnabled(), c.login_enabled);
        // Only state 3, connected but powered off, makes the bar ask for a logout. The list is
        // cleared for each row, so a signal from an earlier state cannot hide a missing one.
        EXPECT_EQ(*log, c.state == 3 ? QStringList{"logout_for_power_off"} : QStringList{});
    }
}

TEST_F(title_bar_test, device_and_login_states_drive_the_status_line)
{
    class_widget_plugin bar;
    std::unique_ptr<QStringList> log(watch(bar));

    bar.slot_login_state_changed(true); // no device: nothing happens
    EXPECT_EQ(status(bar), "The device is disconnected");
    EXPECT_EQ(button(bar, "button_login")->text(), "Log in");

    // The last argument is the phone number. It is kept but not shown yet: the status line uses it
    // only after the login below. Connecting also makes the bar ask for the SIM state.
    bar.slot_device_status_changed(true, connected_device(), false, "09012345678");
    EXPECT_EQ(*log, QStringList{"check_sim_status(0)"});
    EXPECT_EQ(status(bar), "The device is connected");
    EXPECT_TRUE(button(bar, "button_login")->isEnabled());

    bar.slot_login_state_changed(true);
    EXPECT_EQ(status(bar), "Mobile number:09012345678");
    EXPECT_EQ(button(bar, "button_login")->text(), "Log out");
    EXPECT_TRUE(button(bar, "button_position_setting")->isEnabled());

    bar.slot_login_state_changed(false);
    EXPECT_EQ(status(bar), "The device is connected");
    EXPECT_EQ(button(bar, "button_login")->text(), "Log in");
    // This button was enabled in a new bar and is disabled only by the logout, so its state
    // depends on what happened before and not just on being logged out.
    EXPECT_FALSE(button(bar, "button_position_setting")->isEnabled());

    // Logs in again so that the disconnection has a login to undo. Without this line the "Log in"
    // text below would already be there.
    bar.slot_login_state_changed(true);
    bar.slot_device_status_changed(false, class_device_property(), false, QString());
    EXPECT_EQ(status(bar), "The device is disconnected");
    EXPECT_EQ(button(bar, "button_login")->text(), "Log in");
    EXPECT_FALSE(button(bar, "button_login")->isEnabled());
    EXPECT_FALSE(button(bar, "button_position_setting")->isEnabled());
}

TEST_F(title_bar_test, login_button_asks_for_logout_by_its_translated_text_in_any_case)
{
    class_widget_plugin bar;
    std::unique_ptr<QStringList> log(watch(bar));
    QPushButton* login = button(bar, "button_login");
    // No device is connected, so the button is disabled, and click() does nothing on a disabled
    // button.
    login->setEnabled(true);
    // The bar decides from the text on the button, ignoring case. Whoever changes that text
    // therefore also changes which signal a click emits.
    for (const char* text : {"Log out", "LOG OUT", "log Out"}) {
        login->setText(text);
        login->click();
    }
    login->setText("Log in");
    login->click();
    EXPECT_EQ(*log, (QStringList{"logout", "logout", "logout", "login"}));
}

TEST_F(title_bar_test, unsaved_edits_guard_every_page_change)
{
    class_widget_plugin bar;
    bar.slot_plugin_changed(UI_PLUGIN_LOGBOOK);
    std::unique_ptr<QStringList> log(watch(bar));
    // Sets the unsaved flag. The bar is already being watched, so the empty log after Cancel also
    // shows that this slot does not send content_changed back out.
    bar.slot_content_changed(true);

    answer_box("Cancel");
    button(bar, "button_help")->click();
    EXPECT_TRUE(log->isEmpty());
    // Cancel leaves the old page's button as the checked one, although another button was clicked.
    EXPECT_EQ(checked_buttons(bar), QStringList{"button_viewer"});

    answer_box("Ok");
    button(bar, "button_help")->click();
    // The order matters: the flag is cleared and the edits are dropped before the panel changes,
    // so the page switch comes last. The 4 is the panel number that goes with button_help.
    EXPECT_EQ(*log, (QStringList{"content_changed(0)", "remove_dirty", "select_panel(4)"}));
    EXPECT_EQ(checked_buttons(bar), QStringList{"button_help"});

    log->clear(); // the flag was cleared: no question now
    button(bar, "button_setting")->click();
    EXPECT_EQ(*log, QStringList{"select_panel(5)"});
}

TEST_F(title_bar_test, the_checked_button_asks_nothing_and_stays_checked)
{
    class_widget_plugin bar;
    bar.slot_plugin_changed(UI_PLUGIN_LOGBOOK);
    bar.slot_content_changed(true);
    std::unique_ptr<QStringList> log(watch(bar));
    // No answer is arranged here on purpose. The page has unsaved edits, but a click on its own
    // button is no page change and must not open the question.
    button(bar, "button_viewer")->click();
    EXPECT_TRUE(log->isEmpty());
    EXPECT_EQ(checked_buttons(bar), QStringList{"button_viewer"});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(title_bar_test, device_settings_button_turns_to_the_first_tab_unless_logged_in)
{
    class_widget_plugin bar;
    bar.slot_plugin_changed(UI_PLUGIN_LOGBOOK);
    std::unique_ptr<QStringList> log(watch(bar));
    button(bar, "button_device_setting")->click();
    // The panel is selected before its tab is, and both tab signals carry 0, the first tab.
    EXPECT_EQ(*log, (QStringList{"select_panel(3)", "turn_to_device_widget(0)", "set_tab_checked(0)"}));

    bar.slot_device_status_changed(true, connected_device(), false, "1");
    bar.slot_login_state_changed(true);
    // The earlier click left the device settings button checked, and a checked button does nothing
    // when clicked. Marking another page makes the next click a real page change.
    bar.slot_plugin_changed(UI_PLUGIN_LOGBOOK);
    log->clear();
    button(bar, "button_device_setting")->click();
    // Once logged in, the bar selects the panel and leaves the tab alone.
    EXPECT_EQ(*log, QStringList{"select_panel(3)"});
}

TEST_F(title_bar_test, marking_the_page_checks_its_button_only)
{
    class_widget_plugin bar;
    bar.slot_plugin_changed(UI_PLUGIN_FIX_HUB);
    EXPECT_EQ(checked_buttons(bar), QStringList{"button_position_setting"});
    // This page has no button among the six, so marking it must uncheck the previous one and check
    // nothing else.
    bar.slot_plugin_changed(UI_PLUGIN_ACCOUNTS);
    EXPECT_TRUE(checked_buttons(bar).isEmpty());
}

TEST_F(title_bar_test, maximise_button_takes_its_picture_from_the_default_skin)
{
    QFile f(path("config/skin.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The selected skin is 1, named other, while the files compared below lie in the default
    // folder. A bar that followed the selection would fail here.
    f.write("<skins selected_id=\"1\"><s id=\"0\" name=\"default\"/><s id=\"1\" name=\"other\"/></skins>");
    f.close();
    // An unreadable file gives the word missing, not an empty string, so it cannot match a button
    // whose style sheet is simply empty.
    auto file_text = [this](const char* name) {
        QFile qss(path(QString("resource/skin/default/main/") + name));
        return qss.open(QIODevice::ReadOnly) ? QString::fromLatin1(qss.readAll()) : QString("missing");
    };
    class_widget_plugin bar;
    std::unique_ptr<QStringList> log(watch(bar));
    button(bar, "button_max")->click();
    // The picture shows what the next click will do: restore after maximising, maximise after
    // restoring. The bar keeps this state itself, as no window is there to be maximised.
    EXPECT_EQ(button(bar, "button_max")->styleSheet(), file_text("button_max_restore.qss"));
    button(bar, "button_max")->click();
    EXPECT_EQ(button(bar, "button_max")->styleSheet(), file_text("button_max_max.qss"));
    EXPECT_EQ(*log, (QStringList{"max(1)", "max(0)"}));
}

TEST_F(title_bar_test, only_a_left_double_click_maximises)
{
    class_widget_plugin bar;
    std::unique_ptr<QStringList> log(watch(bar));
    // The right button goes first, while the log is still empty, so a reaction to it cannot be
    // taken for the left button's.
    QTest::mouseDClick(&bar, Qt::RightButton, {}, QPoint(300, 20));
    EXPECT_TRUE(log->isEmpty());
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_EQ(*log, QStringList{"max(1)"});
}

TEST_F(title_bar_test, window_buttons_emit_their_signals)
{
    class_widget_plugin bar;
    std::unique_ptr<QStringList> log(watch(bar));
    button(bar, "button_min")->click();
    button(bar, "button_close")->click();
    // The shipped settings hide this button, but click() only looks at whether a button is
    // enabled, so the signal can still be tested.
    button(bar, "button_crash")->click();
    EXPECT_EQ(*log, (QStringList{"min", "close", "simulate_crash"}));
}

TEST_F(title_bar_test, language_menu_lists_the_languages_and_stores_the_choice)
{
    class_widget_plugin bar;
    std::unique_ptr<QStringList> log(watch(bar));
    QMenu* more = button(bar, "button_more")->menu();
    ASSERT_NE(more, nullptr);
    // The size is asserted, not just expected, because the at() calls below need both entries to
    // exist.
    ASSERT_EQ(more->actions().size(), 2);
    EXPECT_EQ(more->actions().at(0)->text(), "Language");
    EXPECT_EQ(more->actions().at(1)->text(), "About");
    QMenu* languages = more->actions().at(0)->menu();
    ASSERT_NE(languages, nullptr);
    QStringList names;
    for (QAction* a : languages->actions())
        names << a->text();
    // The order is part of the contract: the action at index 2, Simplified Chinese, emits id 2
    // when triggered below.
    EXPECT_EQ(names, (QStringList{"English", "Japanese", "Simplified Chinese", "Traditional Chinese"}));

    languages->actions().at(2)->trigger();
    EXPECT_EQ(*log, QStringList{"change_language(2)"});
    // Asked through a new class_language_map and not through the bar, so the choice must have been
    // stored and not merely announced.
    EXPECT_EQ(class_language_map().get_selected_id(), 2);

    log->clear();
    more->actions().at(1)->trigger();
    EXPECT_EQ(*log, QStringList{"about"});
}

TEST_F(title_bar_test, language_menu_without_languages_or_forbidden)
{
    QFile f(path("config/language.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Covers two cases at once: forbidden hides the button, and the missing child elements leave
    // the language list empty.
    f.write("<l language_series=\"default\" selected_id=\"0\" forbidden=\"true\"/>");
    f.close();
    // Must exist before the bar, since the message is written while the bar is being constructed.
    td_test::debug_capture debug;
    class_widget_plugin bar;
    EXPECT_TRUE(button(bar, "button_more")->isHidden());
    // The hidden button still has its menu, and the language entry still has a submenu, only an
    // empty one. Code that walks down to it needs no null check for this case.
    EXPECT_TRUE(button(bar, "button_more")->menu()->actions().at(0)->menu()->actions().isEmpty());
    EXPECT_TRUE(debug.contains("class_widget_plugin::add_language_sub_menu_actions::language_map<=0."));
}

TEST_F(title_bar_test, a_language_change_retranslates_the_bar)
{
    class_widget_plugin bar;
    bar.slot_device_status_changed(true, connected_device(), false, "0312");
    // State 1 puts "No USIM card" on the status line. The text expected after the translation
    // differs from it, which shows where the bar takes its status from when it redraws.
    bar.slot_usim_status(USIM_STATUS(1));
    QTranslator translator;
    ASSERT_TRUE(translator.load(path("resource/language/default/japanese.qm")));
    qApp->installTranslator(&translator);
    QCoreApplication::processEvents(); // the change reaches the widgets as a posted event
    EXPECT_EQ(button(bar, "button_viewer")->text(), QString::fromUtf8("ビューア"));
    EXPECT_EQ(button(bar, "button_login")->text(), QString::fromUtf8("ログイン"));
    // The status follows the stored SIM state (0 here), not the last indication.
    EXPECT_EQ(status(bar), QString::fromUtf8("端末が接続されています"));
    QMenu* more = button(bar, "button_more")->menu();
    EXPECT_EQ(more->actions().at(0)->text(), QString::fromUtf8("言語"));
    EXPECT_EQ(more->actions().at(0)->menu()->actions().at(1)->text(), QString::fromUtf8("日本語"));
    // The login comes after the language change, so the number line is built with the translated
    // prefix and the number given at connection.
    bar.slot_login_state_changed(true);
    EXPECT_EQ(status(bar), QString::fromUtf8("電話番号：0312"));
    // The logout test uses the translated text.
    std::unique_ptr<QStringList> log(watch(bar));
    button(bar, "button_login")->click();
    EXPECT_EQ(*log, QStringList{"logout"});
    // Takes the translation out so that the tests that follow see English again. As with
    // installing, the texts change only once the posted events have run.
    qApp->removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(button(bar, "button_viewer")->text(), "Viewer");
}

} // namespace
