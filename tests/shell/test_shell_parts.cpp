/*
 * Tests the parts of the shell that work apart from the main window: the about and close-choice
 * dialogs, the single-instance check, the language's font face, and what a start applies or
 * reports. Most tests run on the shell fixture, write settings or resource files into its folders,
 * call one part and compare what it returns, shows or leaves on disk. Modal dialogs are answered
 * by a callback registered before exec(), since exec() does not return until the dialog closes.
 * Application-wide state such as the style, the translators, the style sheet and the environment
 * outlives a single step, so the order of steps inside a test matters.
 */
#include "class_config_xml.h"
#include "class_language_map.h"
#include "class_settings_notice.h"
#include "class_single_instance.h"
#include "class_user_dir.h"
#include "class_widget_about.h"
#include "class_widget_close_switch.h"
#include "language_font.h"
#include "shell_fixture.h"
#include "startup.h"
#include "td_modal.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLocalSocket>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTranslator>

#include <thread>
#include <vector>

namespace {

using shell_parts_test = shell_fixture;

// The startup functions take a QApplication, while instance() gives the base class; the cast is
// unchecked and relies on the test program having made a QApplication.
QApplication& application()
{
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

TEST_F(shell_parts_test, about_dialog_shows_the_built_in_version_and_every_way_closes_it)
{
    set_config("style", "99"); // the version does not come from any file
    // The first two entries are object names of buttons to click; "escape" names no widget and
    // stands for the key press.
    for (const char* how : {"button_about_ok", "button_about_close", "escape"}) {
        SCOPED_TRACE(how);
        class_widget_about about;
        EXPECT_EQ(about.findChild<QLabel*>("label_about_version")->text(), "PCW_JP_KTQ_K48R_V1.0.4");
        EXPECT_TRUE(about.isModal());
        EXPECT_FALSE(about.styleSheet().isEmpty()); // the shipped skin styles it
        td_test::when_modal([how](QWidget* modal) {
            if (QString(how) == "escape")
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                modal->findChild<QPushButton*>(how)->click();
        });
        about.exec();
        EXPECT_FALSE(about.isVisible());
    }
}

TEST_F(shell_parts_test, close_choice_dialog_stores_the_choice_only_when_not_asking_again)
{
    // Only an accepted dialog with the box ticked writes: quit stores "0" and "1", tray stores "0"
    // and "0". The three ways of cancelling tick both choices first, so a write on that path would
    // show.
    struct
    {
        const char* name;
        bool quit;
        bool dont_ask;
        const char* button;
        bool ok;
        const char* stored_ask; // nullptr: nothing written
        const char* stored_close;
    } cases[] = {
        {"quit, don't ask, ok", true, true, "button_close_switch_ok", true, "0", "1"},
        {"tray, don't ask, ok", false, true, "button_close_switch_ok", true, "0", "0"},
        {"quit, ok", true, false, "button_close_switch_ok", true, nullptr, nullptr},
        {"tray, ok", false, false, "button_close_switch_ok", true, nullptr, nullptr},
        {"quit, don't ask, cancel", true, true, "button_close_switch_cancel", false, nullptr, nullptr},
        {"quit, don't ask, close button", true, true, "button_close_switch_close", false, nullptr, nullptr},
        {"quit, don't ask, escape", true, true, "escape", false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_config("close_ask_switch", "1");
        // "5" is a value that no choice stores, so a close_switch of "0" or "1" afterwards must
        // come from the dialog.
        set_config("close_switch", "5");
        // Taken after both values are set, so it is the exact text the cases that store nothing
        // must leave behind.
        const QString before = config_text();
        class_widget_close_switch dialog;
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("radio_button_close_switch_min")->isChecked());
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("check_box_close_switch_ask")->isChecked());
        td_test::when_modal([&c](QWidget* modal) {
            // The tray choice is already checked when the dialog opens, as tested above, so only
            // quitting needs a click.
            if (c.quit)
                modal->findChild<QRadioButton*>("radio_button_close_switch_quit")->click();
            if (c.dont_ask)
                modal->findChild<QCheckBox*>("check_box_close_switch_ask")->click();
            if (QString(c.button) == "escape")
                QTest::keyClick(modal, Qt::Key_Escape);
            else
                modal->findChild<QPushButton*>(c.button)->click();
        });
        // exec() gives 0 even when the choice was confirmed; callers have to read is_ok for the
        // outcome, and is_quit counts only when is_ok is true.
        EXPECT_EQ(dialog.exec(), 0);
        EXPECT_EQ(dialog.is_ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(dialog.is_quit, c.quit);
        }
        class_config_xml config("app_config.xml");
        if (c.stored_ask) {
            EXPECT_EQ(config.get_value("close_ask_switch"), c.stored_ask);
            EXPECT_EQ(config.get_value("close_switch"), c.stored_close);
        } else {
            // Comparing the whole text also catches a change to another key, or a rewrite of the
            // file with the same values.
            EXPECT_EQ(config_text(), before);
        }
    }
}

TEST_F(shell_parts_test, a_second_instance_finds_the_first_running)
{
    // The process id keeps the key apart from a running trail_desk and from other test processes
    // on the same machine.
    const QString key = "trail_desk-test-" + QString::number(QCoreApplication::applicationPid());
    // Held by pointer so that it can be destroyed in mid-test, as when the first program ends.
    auto first = std::make_unique<class_single_instance>(key);
    EXPECT_FALSE(first->is_running());
    EXPECT_FALSE(first->is_running()); // asking again changes nothing
    class_single_instance second(key);
    EXPECT_TRUE(second.is_running());
    first.reset();
    // The second object is still alive here, yet the third finds nobody running: an instance that
    // found another one does not take the key over when that one goes.
    class_single_instance third(key);
    EXPECT_FALSE(third.is_running());
    EXPECT_TRUE(class_single_instance::default_key().startsWith("trail_desk-"));
    EXPECT_EQ(class_single_instance::default_key(), class_single_instance::default_key());
}

TEST_F(shell_parts_test, a_second_instance_asks_the_first_to_show_its_window)
{
    const QString key = "trail_desk-show-" + QString::number(QCoreApplication::applicationPid());
    class_single_instance first(key);
    ASSERT_FALSE(first.is_running());
    int asked = 0;
    QObject::connect(&first, &class_single_instance::signal_show_requested, [&asked] { ++asked; });
    // The second start runs in a process of its own; here threads stand in.
    std::vector<std::thread> others;
    // Sends raw bytes to the first instance's socket, going round ask_running_to_show(). The key
    // and message are captured by copy because the thread runs on after this call has returned.
    auto send = [&](const QByteArray& message) {
        others.emplace_back([key, message] {
            QLocalSocket s;
            s.connectToServer(class_single_instance(key).socket_path());
            if (s.waitForConnected(2000)) {
                s.write(message);
                s.waitForBytesWritten(2000);
                // Keeps the connection open for up to a second, so that the message can be read
                // before the socket is destroyed; a timeout here is no failure.
                s.waitForDisconnected(1000);
            }
        });
    };
    bool delivered = false;
    // The thread writes to delivered by reference, so it may be read only after the join below.
    others.emplace_back([key, &delivered] {
        class_single_instance second(key);
        delivered = second.is_running() && second.ask_running_to_show();
    });
    // This thread must keep its event loop turning while it waits, because the first instance
    // lives on it; joining the threads at this point would stop that loop.
    EXPECT_TRUE(td_test::pump_until([&] { return asked == 1; }, 5000));
    // Anything but the request is ignored.
    send("hello\n");
    send("sh");
    td_test::pump(300); // a second request would come within it
    EXPECT_EQ(asked, 1);
    // Every thread has to be joined before the vector goes, as destroying a joinable std::thread
    // ends the process.
    for (std::thread& t : others)
        t.join();
    EXPECT_TRUE(delivered);
    // Nobody runs: the request is not delivered.
    class_single_instance lone("trail_desk-nobody-" + QString::number(QCoreApplication::applicationPid()));
    EXPECT_FALSE(lone.ask_running_to_show(200));
}

TEST(language_font_test, the_languages_face_follows_every_family_list)
{
    EXPECT_EQ(language_font::cjk_family("japanese"), "Noto Sans CJK JP");
    EXPECT_EQ(language_font::cjk_family("chinese_simplified"), "Noto Sans CJK SC");
    EXPECT_EQ(language_font::cjk_family("chinese_traditional"), "Noto Sans CJK TC");
    // A language without a CJK face of its own gets the Japanese one.
    EXPECT_EQ(language_font::cjk_family("english"), "Noto Sans CJK JP");
    // The family goes, quoted, to the end of each family list, and the rest of the sheet keeps its
    // spacing. In the seventh case, "9pt X" becomes "9pt X, "F"" and the second rule's "Y" becomes
    // "Y, "F"". A list that already names a Noto Sans CJK face stays as it is, even though that
    // face is not "F".
    const struct
    {
        const char* sheet;
        const char* expected;
    } cases[] = {
        {R"(QObject{font: 9pt "DejaVu Sans";})", R"(QObject{font: 9pt "DejaVu Sans", "F";})"},
        {R"(QLabel { font : bold 10pt 'MS Gothic' })", R"(QLabel { font : bold 10pt 'MS Gothic', "F" })"},
        {"QLabel{font-family: Arial, Helvetica;}", R"(QLabel{font-family: Arial, Helvetica, "F";})"},
        {"QLabel{font: bold 12pt;}", "QLabel{font: bold 12pt;}"}, // no families: the inherited ones stay
        {"QLabel{font-size: 11pt; font-weight: bold;}", "QLabel{font-size: 11pt; font-weight: bold;}"},
        {R"(*{font-family: "Noto Sans CJK SC";})", R"(*{font-family: "Noto Sans CJK SC";})"},
        {R"(a{font: 9pt X;} b{font-family: Y})", R"(a{font: 9pt X, "F";} b{font-family: Y, "F"})"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(language_font::with_family(QString::fromUtf8(c.sheet), "F"), QString::fromUtf8(c.expected))
            << c.sheet;
}

TEST_F(shell_parts_test, configured_style_follows_style_switch_and_index)
{
    // The installed styles differ between machines, so the expected names are taken from this list
    // instead of being written out.
    const QStringList styles = QStyleFactory::keys();
    ASSERT_FALSE(styles.isEmpty());
    // The index counts from 0, and one out of range or not a number falls back to the first style:
    // with three styles, "2" gives the last, while "3", "-1" and "abc" give the first. The switch
    // is on for "01" as for "1", but not for "2" or an empty value.
    struct
    {
        const char* style_switch;
        QString style;
        QString expected; // empty: setStyle is not called
    } cases[] = {
        {"1", "-1", styles.first()},
        {"1", QString::number(styles.size()), styles.first()},
        {"1", QString::number(styles.size() - 1), styles.last()},
        {"1", "abc", styles.first()},
        {"0", "0", ""},
        {"", "0", ""},
        {"01", "0", styles.first()},
        {"2", "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.style_switch) + "/" + c.style.toStdString());
        set_config("style_switch", c.style_switch);
        set_config("style", c.style);
        QStyle* before = QApplication::style();
        const QString applied = startup::apply_configured_style(application());
        EXPECT_EQ(applied, c.expected);
        // Without a style to apply, the very same style object must still be in place; otherwise
        // names are compared in lower case, as a style's object name and its factory key can
        // differ in case.
        if (c.expected.isEmpty())
            EXPECT_EQ(QApplication::style(), before);
        else
            EXPECT_EQ(QApplication::style()->objectName().toLower(), c.expected.toLower());
    }
    remove("config/app_config.xml");
    EXPECT_EQ(startup::apply_configured_style(application()), "");
}

TEST_F(shell_parts_test, start_translator_and_font_style_sheet)
{
    {
        QTranslator translator;
        EXPECT_TRUE(startup::install_start_translator(application(), translator)); // English, shipped
        application().removeTranslator(&translator);
    }
    // Id 1 is Japanese. It stays selected to the end of the test, and the font check further down
    // depends on it.
    ASSERT_TRUE(class_language_map().set_selected_id(1));
    {
        QTranslator translator;
        EXPECT_TRUE(startup::install_start_translator(application(), translator));
        // One text is the program's own and the next belongs to Qt's line edit, so the translation
        // has to cover both.
        EXPECT_EQ(QCoreApplication::translate("class_widget_plugin", "Log in"),
                  QString::fromUtf8("ログイン"));
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QString::fromUtf8("コピー(&C)"));
        application().removeTranslator(&translator);
    }
    // The language stays selected while its file is gone: installing then reports failure and
    // texts come out in their English source form.
    QFile::remove(path("resource/language/default/japanese.qm"));
    {
        td_test::debug_capture debug;
        QTranslator translator;
        EXPECT_FALSE(startup::install_start_translator(application(), translator));
        EXPECT_TRUE(debug.contains("main::change_language false"));
        EXPECT_EQ(QCoreApplication::translate("class_widget_plugin", "Log in"), "Log in");
        application().removeTranslator(&translator);
    }

    write("resource/font/font.qss", QString::fromUtf8("QObject{font: 12pt \"微软雅黑\";}").toUtf8());
    EXPECT_TRUE(startup::apply_font_style_sheet(application()));
    // With the Japanese face for the CJK letters (Japanese is selected).
    const QString applied = QString::fromUtf8("QObject{font: 12pt \"微软雅黑\", \"Noto Sans CJK JP\";}");
    EXPECT_EQ(qApp->styleSheet(), applied);
    remove("resource/font/font.qss");
    EXPECT_FALSE(startup::apply_font_style_sheet(application()));
    // A missing file makes the call return false and leaves the sheet applied before in force.
    EXPECT_EQ(qApp->styleSheet(), applied);
}

// The start says, once and over the window, what of the user's settings could
// not be read or cannot be kept, and leaves the files as they are; with
// everything in order it says nothing.
TEST_F(shell_parts_test, the_start_says_what_settings_were_not_read_or_cannot_be_kept)
{
    // Kept because both variables are changed below for the whole process; the data folder's value
    // is needed again in mid-test.
    const QByteArray config_home = qgetenv("XDG_CONFIG_HOME"), data_home = qgetenv("XDG_DATA_HOME");
    class_user_dir::seed();
    QDialog window;
    window.resize(600, 400);
    window.show();
    EXPECT_EQ(class_settings_notice::show(&window), nullptr);

    // Neither element is closed, so the text is not well-formed XML.
    const QByteArray broken = "<config><close_ask_switch>0";
    {
        // The inner block closes the file, so its content is on disk before the notice looks at
        // it.
        QFile copy(user_path("config/app_config.xml"));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        copy.write(broken);
    }
    // No folder can be made beneath a plain file, whatever rights the user running the test has.
    write("not_a_folder", "x");
    qputenv("XDG_DATA_HOME", path("not_a_folder").toLocal8Bit());
    QPointer<QDialog> notice = class_settings_notice::show(&window);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->parentWidget(), &window);
    const QString said = td_test::label_texts(notice);
    EXPECT_TRUE(said.contains(user_path("config/app_config.xml") + " could not be read"))
        << said.toStdString();
    EXPECT_TRUE(said.contains(path("not_a_folder") + "/trail_desk cannot be written")) << said.toStdString();
    // The settings folder itself is still usable at this point, so the notice must name the
    // unreadable file and the data folder, but not this one.
    EXPECT_FALSE(said.contains("settings folder")) << said.toStdString();
    td_test::button_with_text(notice, "Ok")->click();
    EXPECT_TRUE(td_test::pump_until([&] {
        // (Outside an event loop deferred deletions are made only when asked for.)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return notice.isNull();
    })) << "deleted as it closes";
    EXPECT_EQ(read("config/app_config.xml"), broken);

    // The settings folder's place taken by a file: nothing the user changes is kept.
    qputenv("XDG_CONFIG_HOME", path("not_a_folder").toLocal8Bit());
    // The data folder is put back first, leaving the settings folder as the place that cannot be
    // written.
    qputenv("XDG_DATA_HOME", data_home);
    notice = class_settings_notice::show(&window);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(td_test::label_texts(notice).contains("The settings folder " + path("not_a_folder") +
                                                      "/trail_desk cannot be written"))
        << td_test::label_texts(notice).toStdString();
    // This notice is not clicked away, so it is deleted here, ahead of the window that is its
    // parent.
    delete notice;
    qputenv("XDG_CONFIG_HOME", config_home);
}

} // namespace
