// The general settings page and its container: the close behaviour, the skin
// and language lists by id, the style, the font, and what is passed on.
#include "class_font_qss.h"
#include "class_widget_general_setting.h"
#include "class_widget_setting_main.h"
#include "debug_capture.h"
#include "program_fixture.h"
#include "td_modal.h"

#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyleFactory>

namespace {

// Works the general settings page through its real widgets and compares what it shows with the
// configuration files, and what it writes with the signals it sends. The page loads its values
// when it is built, so a test writes the files first; later changes are picked up through
// slot_refresh_ctrl_value(0). Lists are filled with gaps in their ids, so that a row taken for an
// id gives a wrong answer. The last two tests put the page inside its container and follow tab
// changes, choices going up and skins going down.
class general_setting : public td_test::program_fixture
{
protected:
    // Takes out the whole element, so the key is missing and not just empty. The pattern matches
    // plain text values, since it stops at the first "<", and the key goes into it unescaped.
    void remove_config(const QString& key)
    {
        QString text = config_text();
        text.remove(QRegularExpression(QStringLiteral("<%1>[^<]*</%1>").arg(key)));
        write("config/app_config.xml", text.toUtf8());
    }
    // Searches by type and object name at any depth. EXPECT is used because ASSERT needs a
    // function that returns nothing; a miss is recorded and null goes back, so a test that must
    // stop there has to assert on the pointer itself.
    template <class T>
    static T* child(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Gives the first checked button below the page, or an empty string if none is checked. It
    // relies on the page having a single group of radio buttons that exclude one another.
    static QString checked_radio(QWidget* page)
    {
        for (QRadioButton* r : page->findChildren<QRadioButton*>())
            if (r->isChecked())
                return r->objectName();
        return QString();
    }
    // The skins 0, 2 and 5, with 1 forbidden: rows and ids differ.
    void write_skins(int selected)
    {
        // Without the forbidden id 1, rows 0, 1 and 2 hold the ids 0, 2 and 5. The selected id is
        // written unchecked, so a test can also store one that is not in the list.
        write("config/skin.xml",
              QStringLiteral("<skins selected_id=\"%1\">"
                             "<skin id=\"0\" name=\"default\" display_name=\"Default\"/>"
                             "<skin id=\"1\" name=\"old\" display_name=\"Old\" forbidden=\"true\"/>"
                             "<skin id=\"2\" name=\"blue\" display_name=\"Blue\"/>"
                             "<skin id=\"5\" name=\"green\" display_name=\"Green\"/>"
                             "</skins>")
                  .arg(selected)
                  .toUtf8());
    }
    // Cuts the text after selected_id=" up to the next quote, so selected_id="5" gives 5. A
    // missing attribute also gives 0, which is a real skin id, so tests look for other values.
    int stored_skin()
    {
        return QString::fromUtf8(read("config/skin.xml"))
            .section("selected_id=\"", 1)
            .section('"', 0, 0)
            .toInt();
    }
};

TEST_F(general_setting, the_close_choice_shows_what_is_stored_and_each_button_stores_its_pair)
{
    // An ask value of "1" wins whatever the quit value is. With ask at "0", a quit value other
    // than zero means exit, as "7" shows. The missing pair and the unknown ask value "2" fall back
    // to minimising.
    struct
    {
        const char* ask; // null: missing
        const char* quit;
        const char* checked;
    } shown[] = {
        {nullptr, nullptr, "radio_button_min"}, {"1", "0", "radio_button_ask"},
        {"1", "1", "radio_button_ask"},         {"0", "1", "radio_button_exit"},
        {"0", "7", "radio_button_exit"},        {"2", "0", "radio_button_min"},
        {"0", "0", "radio_button_min"},
    };
    class_widget_general_setting page;
    for (const auto& c : shown) {
        // The file keeps the values of the row before, so a null has to remove the key actively;
        // skipping it would test the old value again.
        if (c.ask)
            set_config("close_ask_switch", c.ask);
        else
            remove_config("close_ask_switch");
        if (c.quit)
            set_config("close_switch", c.quit);
        else
            remove_config("close_switch");
        page.slot_refresh_ctrl_value(0);
        EXPECT_EQ(checked_radio(&page), c.checked) << (c.ask ? c.ask : "-") << " " << (c.quit ? c.quit : "-");
    }

    // The last row left the minimise button checked. These values would check the ask button on a
    // reload, so an unchanged page proves that index 3 was ignored.
    set_config("close_ask_switch", "1");
    set_config("close_switch", "1");
    page.slot_refresh_ctrl_value(3); // another page's index: nothing reloads
    EXPECT_EQ(checked_radio(&page), "radio_button_min");

    // The page stands on minimise, so this order makes each click change the selection. Both keys
    // must be written each time: exit leaves close_switch at "1", and the ask button has to set it
    // back to "0".
    const struct
    {
        const char* button;
        const char* ask;
        const char* quit;
    } clicks[] = {
        {"radio_button_exit", "0", "1"}, {"radio_button_ask", "1", "0"}, {"radio_button_min", "0", "0"}};
    for (const auto& c : clicks) {
        child<QRadioButton>(&page, c.button)->click();
        EXPECT_EQ(config("close_ask_switch"), c.ask) << c.button;
        EXPECT_EQ(config("close_switch"), c.quit) << c.button;
    }
}

TEST_F(general_setting, skins_are_listed_chosen_and_stored_by_id)
{
    write_skins(5);
    write("resource/skin/green/setting/class_widget_general_setting.qss", "#x { color: green; }");
    class_widget_general_setting page;
    QComboBox* skins = child<QComboBox>(&page, "combo_box_skin");
    ASSERT_EQ(skins->count(), 3) << "the forbidden skin is left out";
    EXPECT_EQ(skins->currentText(), "Green") << "the stored id, not the row";
    EXPECT_EQ(skins->currentData().toInt(), 5);

    QSignalSpy changed(&page, &class_widget_general_setting::signal_change_skin);
    // Setting the index in code does not emit activated, which Qt keeps for the user's choice, so
    // the test emits it by hand. Row 1 must give id 2; taking the row as the id would store the
    // forbidden skin 1.
    skins->setCurrentIndex(1);
    emit skins->activated(1);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    EXPECT_EQ(stored_skin(), 2);

    // A stored id no skin has: no row is chosen for it.
    write_skins(1);
    page.slot_refresh_ctrl_value(0);
    EXPECT_EQ(skins->count(), 3);
    EXPECT_EQ(skins->currentIndex(), -1);
    // The current index is still -1, so the id has to come from the row the signal carries: row 2
    // holds id 5. The refresh before it must also have emptied the list, or it would have six
    // entries and not three.
    emit skins->activated(2);
    EXPECT_EQ(stored_skin(), 5);
    EXPECT_EQ(page.styleSheet(), "#x { color: green; }") << "the page takes the chosen skin at once";
}

TEST_F(general_setting, languages_are_listed_translated_and_chosen_by_id)
{
    write("config/language.xml",
          "<languages language_series=\"default\" selected_id=\"3\">"
          "<language id=\"0\" name=\"english\" display_name=\"English\"/>"
          "<language id=\"1\" name=\"japanese\" display_name=\"Japanese\" forbidden=\"true\"/>"
          "<language id=\"2\" name=\"chinese_simplified\" display_name=\"Simplified Chinese\"/>"
          "<language id=\"3\" name=\"chinese_traditional\" display_name=\"Traditional Chinese\"/>"
          "</languages>");
    class_widget_general_setting page;
    QComboBox* languages = child<QComboBox>(&page, "combo_box_language");
    ASSERT_EQ(languages->count(), 3);
    EXPECT_EQ(languages->currentText(), "Traditional Chinese");
    QSignalSpy changed(&page, &class_widget_general_setting::signal_change_language);
    // With id 1 forbidden, row 1 holds id 2. The combo box still stands on the stored language, so
    // the handler has to use the row it is given.
    emit languages->activated(1);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    EXPECT_TRUE(read("config/language.xml").contains("selected_id=\"2\""));

    // An unreadable list stays empty and a choice does nothing.
    write("config/language.xml", "<languages");
    page.slot_refresh_ctrl_value(0);
    EXPECT_EQ(languages->count(), 0);
    emit languages->activated(0);
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(general_setting, the_style_group_shows_only_where_the_installation_enables_it)
{
    // The installed styles depend on the platform, so counts and rows are worked out from this
    // list and not written down as numbers.
    const QStringList styles = QStyleFactory::keys();
    ASSERT_FALSE(styles.isEmpty());
    {
        set_config("style_switch", "0");
        set_config("style", "0");
        class_widget_general_setting page;
        // The page is not shown here, so isVisible() would be false for the group in either case.
        // isHidden() tells whether the group itself was hidden.
        EXPECT_TRUE(child<QGroupBox>(&page, "group_box_style")->isHidden());
        EXPECT_EQ(child<QComboBox>(&page, "combo_box_style")->count(), 0);
    }
    // One value lies past the end and one before the start. Both show row 0, yet the stored value
    // stays, so opening the page does not overwrite a setting that does not fit the styles found.
    for (const char* stored : {"99", "-1"}) {
        set_config("style_switch", "1");
        set_config("style", stored);
        class_widget_general_setting page;
        QComboBox* combo = child<QComboBox>(&page, "combo_box_style");
        EXPECT_FALSE(child<QGroupBox>(&page, "group_box_style")->isHidden());
        EXPECT_EQ(combo->count(), styles.size());
        EXPECT_EQ(combo->currentIndex(), 0) << stored;
        EXPECT_EQ(config("style"), stored) << "nothing is written until the user picks";
    }
    // The last row is the highest value still in range, which guards the edge of the check made
    // above.
    set_config("style", QString::number(styles.size() - 1));
    class_widget_general_setting page;
    QComboBox* combo = child<QComboBox>(&page, "combo_box_style");
    EXPECT_EQ(combo->currentIndex(), styles.size() - 1);
    QSignalSpy changed(&page, &class_widget_general_setting::signal_change_style);
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    ASSERT_EQ(changed.size(), 1);
    // The signal carries the style's name while the configuration stores its row, so the two are
    // compared with different values.
    EXPECT_EQ(changed.at(0).at(0).toString(), styles.at(0));
    EXPECT_EQ(config("style"), "0");
}

TEST_F(general_setting, a_chosen_font_is_stored_and_passed_on_with_the_language)
{
    write("resource/font/font.qss", "QObject{font: 10pt \"DejaVu Sans\";}");
    set_config("style_switch", "0");
    class_widget_general_setting page;
    QLabel* label = child<QLabel>(&page, "label_font");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Font : DejaVu Sans    Font Style : Normal    Font Size : 10");
    QSignalSpy font_changed(&page, &class_widget_general_setting::signal_change_font);
    QSignalSpy language_changed(&page, &class_widget_general_setting::signal_change_language);
    QPushButton* button = child<QPushButton>(&page, "button_font");

    // Cancelled: nothing changes.
    QFont preset;
    // The handler must be set up before the click, since the click does not return until the
    // dialog is closed. An ASSERT inside it leaves just the handler and not the test, so the
    // preset is copied out and compared afterwards.
    td_test::when_modal([&](QWidget* d) {
        auto* dialog = qobject_cast<QFontDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        preset = dialog->currentFont();
        dialog->reject();
    });
    button->click();
    EXPECT_EQ(preset.family(), "DejaVu Sans");
    EXPECT_EQ(preset.pointSize(), 10);
    EXPECT_EQ(label->text(), "Font : DejaVu Sans    Font Style : Normal    Font Size : 10");
    EXPECT_EQ(read("resource/font/font.qss"), "QObject{font: 10pt \"DejaVu Sans\";}");
    EXPECT_EQ(font_changed.size(), 0);

    // Accepted: stored, then the font and the same language passed on.
    auto choose = [](const QFont& f) {
        // The font is captured by value because the handler runs after choose has returned. A
        // reference would dangle for the temporary font passed further down.
        td_test::when_modal([f](QWidget* d) {
            auto* dialog = qobject_cast<QFontDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentFont(f);
            dialog->accept();
        });
    };
    QFont bold("DejaVu Sans", 14, QFont::Bold);
    choose(bold);
    button->click();
    EXPECT_EQ(read("resource/font/font.qss"), "QObject{font: 75 14pt \"DejaVu Sans\";}");
    EXPECT_EQ(label->text(), "Font : DejaVu Sans    Font Style : Bold     Font Size : 14");
    ASSERT_EQ(font_changed.size(), 1);
    // One accepted font sends both signals. The language id stays 0, since no language was picked.
    ASSERT_EQ(language_changed.size(), 1);
    EXPECT_EQ(language_changed.at(0).at(0).toInt(), 0);

    // The file cannot be written: the label and the next preset keep the
    // font the program has.
    QFile::remove(user_path("resource/font/font.qss"));
    // With the user's file removed, a folder of the same name takes its place and the save fails.
    // The dialog is accepted all the same, so the missing signals come from the failed save and
    // not from a cancel.
    QDir().mkpath(user_path("resource/font/font.qss"));
    choose(QFont("DejaVu Serif", 20));
    button->click();
    EXPECT_EQ(label->text(), "Font : DejaVu Sans    Font Style : Bold     Font Size : 14");
    EXPECT_EQ(font_changed.size(), 1);
    EXPECT_EQ(language_changed.size(), 1);
    // The preset still holds 10pt from the first dialog, so reading 14 below shows that it was
    // filled anew and that the page kept the last font it stored.
    td_test::when_modal([&](QWidget* d) {
        preset = qobject_cast<QFontDialog*>(d)->currentFont();
        qobject_cast<QDialog*>(d)->reject();
    });
    button->click();
    EXPECT_EQ(preset.family(), "DejaVu Sans");
    EXPECT_EQ(preset.pointSize(), 14);
}

TEST_F(general_setting, the_font_dialog_opens_on_the_style_in_use_and_a_new_size_keeps_it)
{
    // The user only types another size: weight and slant stay as they were.
    struct row
    {
        // Both strings differ in the size alone: 75 and italic have to survive when the user
        // touches nothing but the size.
        const char* stored;
        const char* after;
    };
    const row rows[] = {
        {"QObject{font: 10pt \"DejaVu Sans\";}", "QObject{font: 11pt \"DejaVu Sans\";}"},
        {"QObject{font: 75 10pt \"DejaVu Sans\";}", "QObject{font: 75 11pt \"DejaVu Sans\";}"},
        {"QObject{font: italic 10pt \"DejaVu Sans\";}", "QObject{font: italic 11pt \"DejaVu Sans\";}"},
        {"QObject{font: 75 italic 10pt \"DejaVu Serif\";}",
         "QObject{font: 75 italic 11pt \"DejaVu Serif\";}"},
    };
    set_config("style_switch", "0");
    for (const row& r : rows) {
        SCOPED_TRACE(r.stored);
        write("resource/font/font.qss", r.stored);
        // A new page is built for each row because it takes the font from the file written just
        // before.
        class_widget_general_setting page;
        const QFont stored = class_font_qss().get_default_font_content();
        QFont preset;
        td_test::when_modal([&](QWidget* d) {
            auto* dialog = qobject_cast<QFontDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            preset = dialog->currentFont();
            // The family and style boxes of Qt's font dialog are read-only, which leaves the size
            // box. The sample text is editable too and takes "11" as well, without any effect on
            // the font.
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
                if (!edit->isReadOnly())
                    edit->setText("11");
            dialog->accept();
        });
        child<QPushButton>(&page, "button_font")->click();
        // Slant is compared as "not normal", because the dialog may answer with an oblique face
        // where the file says italic. Weight is compared the same way, as above normal or not,
        // which is all the file can tell.
        EXPECT_EQ(preset.style() != QFont::StyleNormal, stored.style() != QFont::StyleNormal);
        EXPECT_EQ(preset.weight() > QFont::Normal, stored.weight() > QFont::Normal);
        EXPECT_EQ(read("resource/font/font.qss"), r.after);
    }
}

TEST_F(general_setting, the_container_routes_tabs_reloads_pages_and_passes_choices_up)
{
    class_widget_setting_main panel(nullptr);
    QStackedWidget* stack = child<QStackedWidget>(&panel, "stacked_widget_setting");
    EXPECT_EQ(stack->currentIndex(), 0);
    auto* general = child<class_widget_general_setting>(&panel, "widget_setting_general");
    QRadioButton* exit = child<QRadioButton>(&panel, "radio_button_exit");

    // The values change after the panel has loaded its pages. Going to the alert tab must leave
    // the general page stale, and coming back must reload it, so the exit button tells the two
    // moments apart.
    set_config("close_ask_switch", "0");
    set_config("close_switch", "1");
    child<QPushButton>(&panel, "button_alert_setting")->click();
    EXPECT_EQ(stack->currentIndex(), 1);
    EXPECT_FALSE(exit->isChecked()) << "the general page reloads only when it becomes current";
    child<QPushButton>(&panel, "button_general_setting")->click();
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_TRUE(exit->isChecked());

    QSignalSpy language(&panel, &class_widget_setting_main::signal_change_language);
    QSignalSpy skin(&panel, &class_widget_setting_main::signal_change_skin);
    QSignalSpy style(&panel, &class_widget_setting_main::signal_change_style);
    QSignalSpy font(&panel, &class_widget_setting_main::signal_change_font);
    // The signals are emitted straight from the inner page, without its widgets, so just the
    // container's forwarding is tested: one signal out for each one in, with the same argument.
    emit general->signal_change_language(2);
    emit general->signal_change_skin(0);
    emit general->signal_change_style("Fusion");
    emit general->signal_change_font();
    ASSERT_EQ(language.size(), 1);
    EXPECT_EQ(language.at(0).at(0).toInt(), 2);
    ASSERT_EQ(skin.size(), 1);
    ASSERT_EQ(style.size(), 1);
    EXPECT_EQ(style.at(0).at(0).toString(), "Fusion");
    EXPECT_EQ(font.size(), 1);

    // A device status change reaches the tab bar and changes nothing.
    emit panel.signal_device_status_changed(true, class_device_property());
    EXPECT_EQ(stack->currentIndex(), 0);
}

TEST_F(general_setting, the_skin_passes_down_only_when_the_containers_own_sheet_exists)
{
    // The order matches the parts array below, and both are read with the same index. Each sheet
    // holds its own class name, so a widget that got another one's sheet shows up.
    const char* classes[] = {"class_widget_setting_main", "class_widget_setting_plugin",
                             "class_widget_general_setting", "class_widget_audio_prompt_setting"};
    for (const char* c : classes)
        write(QStringLiteral("resource/skin/default/setting/%1.qss").arg(c), QByteArray("#") + c + " {}");
    class_widget_setting_main panel(nullptr);
    panel.slot_change_skin(0);
    QWidget* parts[] = {&panel, child<QWidget>(&panel, "widget_setting_plugin"),
                        child<QWidget>(&panel, "widget_setting_general"),
                        child<QWidget>(&panel, "widget_setting_prompt")};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(parts[i]->styleSheet(), QString("#") + classes[i] + " {}");

    for (const char* c : classes)
        write(QStringLiteral("resource/skin/default/setting/%1.qss").arg(c), "QWidget { color: red; }");
    // The three inner sheets are new and readable, but the container's own is gone. The change
    // must stop there: all four widgets keep their first sheet, and the inner ones are not asked
    // to load theirs.
    QFile::remove(path("resource/skin/default/setting/class_widget_setting_main.qss"));
    td_test::debug_capture debug;
    panel.slot_change_skin(0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(parts[i]->styleSheet(), QString("#") + classes[i] + " {}") << classes[i];
    // The capture began after the first, successful change. One message means that the container
    // reported its missing sheet and nothing below it reported another.
    EXPECT_EQ(debug.count("slot_change_skin::open qss file fail::"), 1);
}

} // namespace
