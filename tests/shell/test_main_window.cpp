/*
 * Builds the main window inside a running QApplication and checks it from outside: how panel
 * libraries are loaded, which signals connect the SDK object, window, title bar and panels, and
 * how closing, moving, languages, skins and message boxes behave. A test installs panels first,
 * because the window loads them while it is constructed, then emits signals on a panel or the SDK
 * object, or clicks title bar buttons. Panels record the slots and signals that reach them, with
 * arguments and thread, and reading that record empties it. Expected connections are written out
 * in one table, which is compared with Qt's own connection dump in both directions.
 */
#include "class_config_xml.h"
#include "class_language_map.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_widget_main.h"
#include "shell_fixture.h"
#include "startup.h"
#include "td_modal.h"
#include "test_paths.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <thread>

namespace {

// The cast is unchecked, so a QApplication, and not a plain QCoreApplication, has to exist before
// a test here runs.
QApplication* application()
{
    return static_cast<QApplication*>(QCoreApplication::instance());
}

// Holds no state of its own: the helpers are static or build a new window, and folders and
// configuration come from shell_fixture.
class main_window_test : public shell_fixture
{
protected:
    // The panels' records are emptied before the window is handed out, so a test that compares a
    // record for equality sees only the calls it caused itself. Panels have to be installed or
    // removed before this call, as loading is over when the constructor returns.
    std::unique_ptr<class_widget_main> make_window()
    {
        auto w = std::make_unique<class_widget_main>(application());
        take_all(*w);
        return w;
    }
    // Found by object name, so the string must match the name set in the window letter for letter,
    // including its odd spelling. The result is used without a null check.
    static QStackedWidget* stack(class_widget_main& w)
    {
        return w.findChild<QStackedWidget*>("stacket_widget_plugin");
    }
    static QWidget* title(class_widget_main& w) { return w.findChild<QWidget*>("widget_plugin"); }
    // Searches only below the title bar, so a button of the same name on a panel's page cannot be
    // picked up by mistake.
    static QPushButton* title_button(class_widget_main& w, const char* name)
    {
        return title(w)->findChild<QPushButton*>(name);
    }
    // Goes through the meta-object system, so the test needs no header of a panel class. The call
    // must be direct, because Qt cannot deliver a return value through a queued call. A null panel
    // gives an empty list, which lets take_all run over panels that were not loaded.
    static QStringList calls(QWidget* panel)
    {
        QStringList out;
        if (panel)
            QMetaObject::invokeMethod(panel, "take_calls", Qt::DirectConnection,
                                      Q_RETURN_ARG(QStringList, out));
        return out;
    }
    static void take_all(class_widget_main& w)
    {
        for (int i = 0; i < UI_PLUGIN_COUNT; ++i)
            calls(w.plugin_widget(UI_PLUGIN_ID(i)));
    }
    // These values come back in the panels' records as "M1/0/200": model name, state and protocol
    // set, in that order.
    static class_device_property device()
    {
        class_device_property d;
        d.device_model_name = "M1";
        d.device_state = 0;
        d.protocol_set = 200;
        return d;
    }
    // Emits a signal of sender by its signature with fixed arguments by type,
    // with a direct invocation on the calling thread.
    static bool emit_signal(QObject* sender, const char* signature)
    {
        // indexOfSignal compares text exactly, so the signature is brought into Qt's normal form
        // first, without extra spaces or const references. A signal that is not found gives false
        // instead of a call with index -1.
        const QByteArray normal = QMetaObject::normalizedSignature(signature);
        const int index = sender->metaObject()->indexOfSignal(normal.constData());
        if (index < 0)
            return false;
        const QMetaMethod method = sender->metaObject()->method(index);
        // QGenericArgument keeps only the address of a value, so these must stay alive until
        // invoke has returned. Slots reached through a queued connection get copies that Qt makes
        // while emitting.
        static bool b = true;
        static int i = 1;
        static QString s = "x";
        static class_device_property d = device();
        static USIM_STATUS u = USIM_STATUS(2);
        static UI_PLUGIN_ID p = UI_PLUGIN_FIX_HUB;
        QGenericArgument args[4];
        // Four places are enough for the longest signal in the wiring table,
        // signal_device_status_changed with its four parameters. A parameter type without a branch
        // here leaves its place empty; invoke then finds too few arguments and returns false,
        // which the caller reports.
        for (int n = 0; n < method.parameterCount() && n < 4; ++n) {
            const QByteArray type = method.parameterTypes().at(n);
            if (type == "bool")
                args[n] = QGenericArgument("bool", &b);
            else if (type == "int")
                args[n] = QGenericArgument("int", &i);
            else if (type == "QString")
                args[n] = QGenericArgument("QString", &s);
            else if (type == "class_device_property")
                args[n] = QGenericArgument("class_device_property", &d);
            else if (type == "USIM_STATUS")
                args[n] = QGenericArgument("USIM_STATUS", &u);
            else if (type == "UI_PLUGIN_ID")
                args[n] = QGenericArgument("UI_PLUGIN_ID", &p);
        }
        return method.invoke(sender, Qt::DirectConnection, args[0], args[1], args[2], args[3]);
    }
    // The window's quit path ends the application's event loops; a test that
    // went through it runs one short loop so that later dialogs run again.
    static void forget_quit()
    {
        // The exit has to come from inside the loop: called before exec() it would end nothing,
        // and exec() would then block the test for good.
        QTimer::singleShot(0, []() { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    // Several rounds are run because handling one posted event can post another, as a language
    // change does on its way through the widgets. The fixed count keeps a stream of events from
    // holding the test forever.
    static void settle()
    {
        for (int n = 0; n < 5; ++n)
            QCoreApplication::processEvents();
    }
};

TEST_F(main_window_test, panels_load_in_order_onto_their_pages)
{
    install_all_panels();
    auto w = make_window();
    // The order is part of the contract: accounts and link come after the panels shown by the
    // title bar buttons. The list is read from a property of the application object, so it covers
    // all libraries together.
    EXPECT_EQ(qApp->property("td_load_order").toStringList(),
              (QStringList{"panel_logbook", "panel_fix_hub", "panel_device_hub", "panel_guide",
                           "panel_preferences", "panel_accounts", "panel_link"}));
    for (int i = 0; i < UI_PLUGIN_COUNT; ++i) {
        QWidget* panel = w->plugin_widget(UI_PLUGIN_ID(i));
        ASSERT_NE(panel, nullptr) << i;
        // Both pointers are compared as bare addresses. What counts is identity: a panel must have
        // been given this very window as parent and this window's own SDK object, not another
        // instance.
        EXPECT_EQ(panel->property("td_parent").value<void*>(), static_cast<void*>(w.get()));
        EXPECT_EQ(panel->property("td_bl_interface").value<void*>(), static_cast<void*>(w->sdk()));
        // Below UI_PLUGIN_ACCOUNTS the panel's id is also the index of its page in the stack. The
        // accounts panel has no page: it must be a direct child of the window, and indexOf must
        // answer -1 for it.
        if (i < UI_PLUGIN_ACCOUNTS) {
            EXPECT_EQ(panel->parentWidget(), stack(*w)->widget(i)) << i;
        }
    }
    QWidget* accounts = w->plugin_widget(UI_PLUGIN_ACCOUNTS);
    EXPECT_EQ(accounts->parentWidget(), w.get());
    EXPECT_EQ(stack(*w)->indexOf(accounts), -1);
    EXPECT_EQ(stack(*w)->count(), 17);
    EXPECT_EQ(stack(*w)->currentIndex(), 1);
    EXPECT_TRUE(title_button(*w, "button_viewer")->isChecked());
    EXPECT_EQ(w->size(), QSize(980, 700));
    EXPECT_EQ(w->windowTitle(), "Roamlet");
}

TEST_F(main_window_test, every_panel_gets_the_start_skin_first)
{
    install_all_panels();
    // Constructed directly and not through make_window, which would empty the records and with
    // them the skin call this test looks for.
    auto w = std::make_unique<class_widget_main>(application());
    for (int i = 0; i < UI_PLUGIN_COUNT; ++i) {
        const QStringList got = calls(w->plugin_widget(UI_PLUGIN_ID(i)));
        ASSERT_FALSE(got.isEmpty()) << i;
        // Only the first entry is compared, so a panel may get further calls during start-up as
        // long as the skin comes before them. The entry reads as method, arguments, then the
        // thread it ran in.
        EXPECT_EQ(got.first(), "slot_change_skin(0)|gui") << i;
    }
    // The window's own style sheet is in place from the start.
    EXPECT_FALSE(w->styleSheet().isEmpty());
    EXPECT_FALSE(w->windowIcon().isNull());
}

TEST_F(main_window_test, no_plugin_folder_gives_an_empty_page_1_and_seven_debug_lines)
{
    // The capture must exist before the window does, since the loading messages are written during
    // construction.
    td_test::debug_capture debug;
    auto w = make_window();
    EXPECT_EQ(debug.count("class_widget_main::load_ui"), 7);
    // A failed load must name the full path that was tried, under the code folder and with the
    // "lib" prefix and ".so" ending, so that the message alone tells which panel is missing.
    for (const char* p : {"panel_logbook", "panel_fix_hub", "panel_device_hub", "panel_guide",
                          "panel_preferences", "panel_accounts", "panel_link"})
        EXPECT_TRUE(debug.contains(code_path("ui_plugins/lib") + p + ".so")) << p;
    EXPECT_EQ(stack(*w)->currentIndex(), 1);
    EXPECT_EQ(stack(*w)->widget(1)->children().size(), 2); // its layout and the placeholder
    for (int i = 0; i < UI_PLUGIN_COUNT; ++i)
        EXPECT_EQ(w->plugin_widget(UI_PLUGIN_ID(i)), nullptr);
}

TEST_F(main_window_test, a_library_without_the_entry_point_leaves_its_page_empty)
{
    install_all_panels();
    // The good library has to go first, because its file name is then used again:
    // panel_without_entry is installed as libpanel_guide.so. It can be opened but has no
    // load_plugin function, which is a different failure from a missing file.
    QFile::remove(code_path("ui_plugins/libpanel_guide.so"));
    install_panel("panel_guide", "panel_without_entry");
    td_test::debug_capture debug;
    auto w = make_window();
    EXPECT_EQ(debug.count("resolve load_plugin false."), 1);
    EXPECT_TRUE(debug.contains(code_path("ui_plugins/libpanel_guide.so")));
    EXPECT_EQ(w->plugin_widget(UI_PLUGIN_GUIDE), nullptr);
    // Only direct children are counted. The single widget left means nothing from the library was
    // put on the page.
    EXPECT_EQ(stack(*w)
                  ->widget(UI_PLUGIN_GUIDE)
                  ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
                  .size(),
              1);
    // Preferences is loaded after guide, so its presence shows that one failed library does not
    // stop the loading of those behind it.
    EXPECT_NE(w->plugin_widget(UI_PLUGIN_PREFERENCES), nullptr);
}

TEST_F(main_window_test, plugins_are_never_taken_from_the_current_directory)
{
    // A folder with panels under the current directory must not be used.
    QTemporaryDir cwd;
    QDir(cwd.path()).mkpath("ui_plugins");
    // The link leads to a real panel library under the correct name. If the window did look in the
    // current directory it would load this one, and the null check below would fail.
    ASSERT_TRUE(QFile::link(QString(TD_TEST_PLUGIN_DIR) + "/libpanel_logbook.so",
                            cwd.path() + "/ui_plugins/libpanel_logbook.so"));
    const QString old = QDir::currentPath();
    QDir::setCurrent(cwd.path());
    auto w = make_window();
    // The current directory belongs to the whole process. It is put back as soon as the window is
    // built, before the check, so that a failure here cannot disturb the tests that follow.
    QDir::setCurrent(old);
    EXPECT_EQ(w->plugin_widget(UI_PLUGIN_LOGBOOK), nullptr);
}

TEST_F(main_window_test, plugins_are_never_taken_from_the_data_folder_that_td_program_dir_names)
{
    // TD_PROGRAM_DIR (the fixture's folder) moves config/ and resource/, never the code.
    QDir(dir.path()).mkpath("ui_plugins");
    ASSERT_TRUE(QFile::link(QString(TD_TEST_PLUGIN_DIR) + "/libpanel_logbook.so",
                            path("ui_plugins/libpanel_logbook.so")));
    td_test::debug_capture debug;
    auto w = make_window();
    EXPECT_EQ(w->plugin_widget(UI_PLUGIN_LOGBOOK), nullptr);
    EXPECT_TRUE(debug.contains(code_path("ui_plugins/libpanel_logbook.so")));
    // A null panel alone could also mean that a library was found and failed to load. The missing
    // path in the log shows that the data folder was not even tried.
    EXPECT_FALSE(debug.contains(path("ui_plugins")));
}

// The main window's wiring table, row by row, written out here on its own
// rather than taken from the panels' panel_info files, which the shell's table
// is made of: sender, signal, receiver, slot or relayed signal, and whether
// the connection is direct.
struct expected_row
{
    // Used to name the row in failure messages, and not unique: row 4 has seven entries, one for
    // each panel that receives the skin.
    int row;
    const char* sender;
    const char* signal;
    const char* receiver;
    // May take fewer parameters than the signal, as Qt drops the trailing ones: row 6 hands only
    // the first of four arguments to panel_logbook. Where a signal stands here, the connection
    // passes the emission on to the receiver's own signal.
    const char* method;
    // True means the method runs in the thread that emits; false means it runs in the window's
    // thread, whichever thread emitted.
    bool direct;
};
// The signatures must be in Qt's normal form, because they are compared as text with Qt's dump.
// "sdk", "main" and "title" are short names that object() resolves; other names are the panels'
// object names. The order of entries does not matter to the checks, but an entry that ends at a
// panel also changes the total of 36 in the thread test.
const expected_row wiring[] = {
    {1, "sdk", "signal_new_email_arrival()", "main", "slot_new_email_arrival()", false},
    {2, "sdk", "signal_usim_status(USIM_STATUS)", "main", "slot_usim_status(USIM_STATUS)", false},
    {3, "sdk", "signal_device_changed(bool)", "main", "slot_device_changed_from_devlink(bool)", false},
    {4, "main", "signal_change_skin(int)", "panel_logbook", "slot_change_skin(int)", false},
    {4, "main", "signal_change_skin(int)", "panel_fix_hub", "slot_change_skin(int)", false},
    {4, "main", "signal_change_skin(int)", "panel_device_hub", "slot_change_skin(int)", false},
    {4, "main", "signal_change_skin(int)", "panel_guide", "slot_change_skin(int)", false},
    {4, "main", "signal_change_skin(int)", "panel_preferences", "slot_change_skin(int)", false},
    {4, "main", "signal_change_skin(int)", "panel_accounts", "slot_change_skin(int)", false},
    {4, "main", "signal_change_skin(int)", "panel_link", "slot_change_skin(int)", false},
    {5, "panel_link", "signal_device_status_changed(bool,class_device_property,bool)", "main",
     "slot_device_status_changed(bool,class_device_property,bool)", false},
    {6, "main", "signal_device_status_changed(bool,class_device_property,bool,QString)", "panel_logbook",
     "slot_device_status_changed(bool)", true},
    {7, "main", "close_main_ui()", "panel_logbook", "slot_write_transport()", true},
    {8, "main", "signal_device_status_changed(bool,class_device_property,bool,QString)", "panel_fix_hub",
     "slot_device_status_changed(bool,class_device_property,bool)", false},
    {9, "panel_fix_hub", "signal_content_changed(bool)", "title", "slot_content_changed(bool)", false},
    {10, "title", "signal_content_changed(bool)", "panel_fix_hub", "slot_content_changed(bool)", false},
    {11, "main", "signal_login_result(bool)", "panel_fix_hub", "slot_login_state_changed(bool)", false},
    {12, "title", "signal_remove_dirty()", "panel_fix_hub", "signal_remove_dirty()", false},
    {13, "main", "signal_device_status_changed(bool,class_device_property,bool,QString)", "panel_device_hub",
     "slot_device_status_changed(bool)", false},
    {14, "panel_device_hub", "signal_content_changed(bool)", "title", "slot_content_changed(bool)", false},
    {15, "title", "signal_content_changed(bool)", "panel_device_hub", "slot_content_changed(bool)", false},
    {16, "panel_device_hub", "signal_log_location_changed()", "panel_logbook", "slot_log_location_changed()",
     false},
    {17, "title", "signal_remove_dirty()", "panel_device_hub", "signal_remove_dirty()", false},
    {18, "main", "signal_new_email_arrival()", "panel_device_hub", "slot_new_email_arrival()", false},
    {19, "main", "signal_device_status_changed(bool,class_device_property,bool,QString)", "panel_preferences",
     "signal_device_status_changed(bool,class_device_property)", false},
    {20, "panel_preferences", "signal_change_language(int)", "main", "slot_change_language(int)", false},
    {21, "panel_preferences", "signal_change_skin(int)", "main", "slot_change_skin(int)", false},
    {22, "panel_preferences", "signal_change_style(QString)", "main", "slot_style_changed(QString)", false},
    {23, "panel_preferences", "signal_change_font()", "main", "slot_change_font()", false},
    {24, "main", "signal_device_status_changed(bool,class_device_property,bool,QString)", "panel_accounts",
     "slot_device_status_changed(bool,class_device_property,bool)", true},
    {25, "title", "signal_login()", "panel_accounts", "slot_try_to_login_device()", false},
    {26, "title", "signal_login()", "main", "slot_login()", false},
    {27, "title", "signal_turn_to_device_widget(int)", "panel_device_hub", "slot_turn_to_device_widget(int)",
     false},
    {28, "title", "signal_logout()", "panel_accounts", "slot_try_to_logout_device()", false},
    {29, "title", "signal_set_tab_checked_in_device_setting(int)", "panel_device_hub",
     "signal_set_tab_checked_in_device_setting(int)", true},
    {30, "panel_accounts", "signal_login_state_changed(bool)", "main", "slot_login_state_changed(bool)",
     false},
    {31, "panel_accounts", "signal_login_state_changed(bool)", "title", "slot_login_state_changed(bool)",
     false},
    {32, "panel_accounts", "signal_member_list_count(int)", "panel_device_hub", "signal_has_member(int)",
     false},
    {33, "main", "signal_set_tab_checked_in_device_setting(int)", "panel_device_hub",
     "signal_set_tab_checked_in_device_setting(int)", true},
    {34, "main", "signal_turn_to_device_widget(int)", "panel_device_hub", "slot_turn_to_device_widget(int)",
     false},
    {35, "main", "signal_usim_status(USIM_STATUS)", "panel_accounts", "slot_usim_status(USIM_STATUS)", false},
    {36, "title", "signal_simulate_crash()", "panel_accounts", "slot_simulate_crash()", false},
    {37, "title", "signal_logout_for_power_off()", "panel_accounts", "slot_logout_device_for_poweroff()",
     false},
    {38, "title", "signal_select_panel(int)", "main", "slot_select_panel(int)", false},
    {39, "title", "signal_min()", "main", "slot_min()", false},
    {40, "title", "signal_max(bool)", "main", "slot_max_restore(bool)", false},
    {41, "title", "signal_close()", "main", "slot_close()", false},
    {42, "title", "signal_change_language(int)", "main", "slot_change_language(int)", false},
    {43, "title", "signal_about()", "main", "slot_about()", false},
    {44, "panel_device_hub", "signal_login_success(bool)", "title", "slot_login_state_changed(bool)", false},
    {45, "panel_device_hub", "signal_has_member(int)", "main", "slot_member_list_for_login(int)", false},
    {46, "main", "signal_member_count(int)", "panel_device_hub", "slot_member_count(int)", false},
    {47, "main", "signal_login_result(bool)", "panel_device_hub", "slot_login_success(bool)", false},
    {48, "main", "signal_change_skin(int)", "title", "slot_change_skin(int)", false},
    {49, "main", "signal_plugin_changed(UI_PLUGIN_ID)", "title", "slot_plugin_changed(UI_PLUGIN_ID)", false},
    {50, "panel_device_hub", "signal_login_success(bool)", "panel_logbook", "slot_login_state_changed(bool)",
     true},
    {51, "panel_device_hub", "signal_host_weight_change()", "panel_logbook", "slot_host_weight_change()",
     true},
    {52, "panel_device_hub", "signal_update_device_name(QString)", "panel_logbook",
     "slot_update_device_name(QString)", true},
    {53, "title", "signal_check_sim_status(USIM_STATUS)", "panel_device_hub",
     "slot_check_sim_status(USIM_STATUS)", false},
};

// Turns table entries into live objects and into the text of Qt's connection dump, so that both
// sides can be compared as strings.
class wiring_test : public main_window_test
{
protected:
    // The three short names are handled first; any other name is looked up among the loaded panels
    // by object name. Null means that the panel is not loaded, so callers check the result or use
    // names of panels they have installed.
    QObject* object(class_widget_main& w, const QString& name)
    {
        if (name == "sdk")
            return w.sdk();
        if (name == "main")
            return &w;
        if (name == "title")
            return title(w);
        for (int i = 0; i < UI_PLUGIN_COUNT; ++i)
            if (w.plugin_widget(UI_PLUGIN_ID(i)) && w.plugin_widget(UI_PLUGIN_ID(i))->objectName() == name)
                return w.plugin_widget(UI_PLUGIN_ID(i));
        return nullptr;
    }
    // "signal --> ReceiverClass::name method" for every connection of sender,
    // from Qt's own dump of the object's connections.
    static QStringList connections(QObject* sender)
    {
        // dumpObjectInfo writes through Qt's debug output and returns nothing, so the capture has
        // to be in place before the call.
        td_test::debug_capture debug;
        sender->dumpObjectInfo();
        QStringList out;
        QString signal;
        // The dump prints a signal once and below it a line for each receiver, so the last signal
        // seen is carried forward. "signal: signal_login()" followed by "-->
        // class_widget_main::class_widget_main slot_login()" becomes "signal_login() -->
        // class_widget_main::class_widget_main slot_login()". Lines of other forms are skipped, so
        // a connection is taken from its sender's dump only.
        for (const QString& line : td_test::debug_capture::lines()) {
            const QString l = line.trimmed();
            if (l.startsWith("signal: "))
                signal = l.mid(8);
            else if (l.startsWith("--> "))
                out << signal + " --> " + l.mid(4);
        }
        return out;
    }
    // Must give exactly the text that connections() builds, including "unnamed", which Qt prints
    // for an object without a name. The class comes from the live object, as the table holds only
    // object names. A receiver that is not loaded gives an empty string.
    QString receiver_text(class_widget_main& w, const expected_row& r)
    {
        QObject* receiver = object(w, r.receiver);
        if (!receiver)
            return QString();
        const QString name = receiver->objectName().isEmpty() ? "unnamed" : receiver->objectName();
        return QString(r.signal) + " --> " + receiver->metaObject()->className() + "::" + name + " " +
               r.method;
    }
};

TEST_F(wiring_test, every_row_of_the_table_is_made_once)
{
    install_all_panels();
    auto w = make_window();
    // Each sender is dumped once, before the loop, and its list is then used for all entries that
    // start from it.
    QMap<QString, QStringList> made;
    for (const char* sender : {"sdk", "main", "title", "panel_logbook", "panel_fix_hub", "panel_device_hub",
                               "panel_guide", "panel_preferences", "panel_accounts", "panel_link"})
        made[sender] = connections(object(*w, sender));
    for (const expected_row& r : wiring) {
        SCOPED_TRACE(r.row);
        const QString text = receiver_text(*w, r);
        ASSERT_FALSE(text.isEmpty());
        // Exactly one is required: none means the connection is missing, and two would run the
        // slot twice for one signal.
        EXPECT_EQ(made[r.sender].count(text), 1) << text.toStdString();
    }
    // panel_guide only receives the skin; nothing leaves it.
    for (const QString& c : made["panel_guide"])
        EXPECT_TRUE(c.startsWith("destroyed") || c.contains("<functor")) << c.toStdString();
}

// The converse of the previous test: that one finds missing entries, this one finds connections
// that the table does not know. A new connection between two of these ten objects needs an entry
// in the table or this test fails.
TEST_F(wiring_test, nothing_is_connected_between_them_beyond_the_rows)
{
    install_all_panels();
    auto w = make_window();
    const QStringList names = {"sdk",
                               "main",
                               "title",
                               "panel_logbook",
                               "panel_fix_hub",
                               "panel_device_hub",
                               "panel_guide",
                               "panel_preferences",
                               "panel_accounts",
                               "panel_link"};
    QStringList receivers; // "Class::object " of every object of the table
    for (const QString& n : names) {
        QObject* o = object(*w, n);
        ASSERT_NE(o, nullptr) << n.toStdString();
        // The closing space ends the object name, so a receiver cannot match another one whose
        // name merely begins with the same letters.
        receivers << QString(o->metaObject()->className()) +
                         "::" + (o->objectName().isEmpty() ? "unnamed" : o->objectName()) + " ";
    }
    QStringList expected;
    for (const expected_row& r : wiring)
        expected << receiver_text(*w, r);
    QStringList made;
    for (const QString& n : names)
        for (const QString& c : connections(object(*w, n))) {
            // Takes what follows the first arrow, which begins with class and object name of the
            // receiver. Connections to objects outside the ten, such as a panel's inner widgets,
            // match no prefix and are left out.
            const QString to = c.section(" --> ", 1);
            for (const QString& r : receivers)
                if (to.startsWith(r))
                    made << c;
        }
    // Sorting removes the order of table and dump from the comparison but keeps duplicates, so a
    // connection made twice still shows up as a difference.
    expected.sort();
    made.sort();
    EXPECT_EQ(made, expected);
}

// Emitting from a second thread is what tells the two kinds apart. Emitted in the window's own
// thread, an automatic connection would also run at once, and the records would look alike.
TEST_F(wiring_test, direct_rows_run_in_the_emitting_thread_and_auto_rows_in_the_window_thread)
{
    install_all_panels();
    auto w = make_window();
    int checked = 0;
    for (const expected_row& r : wiring) {
        QObject* receiver = object(*w, r.receiver);
        if (!QString(r.receiver).startsWith("panel_"))
            continue; // the window's and the bar's slots are checked by their effects
        SCOPED_TRACE(r.row);
        // Emptied for each entry, as a call left over from an earlier one could otherwise satisfy
        // the search below.
        take_all(*w);
        QObject* sender = object(*w, r.sender);
        bool emitted = false;
        // The result is only stored here and asserted after join, in the test's own thread. When
        // join returns, direct slots have already run in the worker, while the others still wait
        // as posted events until settle() handles them.
        std::thread worker([&]() { emitted = emit_signal(sender, r.signal); });
        worker.join();
        ASSERT_TRUE(emitted) << r.signal;
        settle();
        const QString method_name = QString(r.method).section('(', 0, 0);
        const QString suffix = r.direct ? "|other" : "|gui";
        bool found = false;
        // The record is searched and not compared whole, because one emission can reach a panel by
        // several ways. Only method name and thread are matched; the arguments are left to other
        // tests.
        for (const QString& call : calls(static_cast<QWidget*>(receiver)))
            if (call.startsWith(method_name + "(") && call.endsWith(suffix))
                found = true;
        EXPECT_TRUE(found) << r.method << suffix.toStdString();
        ++checked;
    }
    // Guards against entries being skipped unnoticed. The 53 rows make 59 entries, as row 4 has
    // seven; 23 of them end at the window or the title bar, which leaves 36.
    EXPECT_EQ(checked, 36); // the rows that end at a panel, row 4 once per panel
}

TEST_F(wiring_test, without_the_viewer_its_rows_are_not_made_and_the_device_hub_still_works)
{
    install_all_panels();
    QFile::remove(code_path("ui_plugins/libpanel_logbook.so"));
    auto w = make_window();
    // Rows 16 and 50 to 52 lead from the device hub to panel_logbook. With that library gone, none
    // of them may appear in the hub's dump.
    const QStringList from_hub = connections(w->plugin_widget(UI_PLUGIN_DEVICE_HUB));
    for (const QString& c : from_hub)
        EXPECT_FALSE(c.contains("class_widget_viewer_main")) << c.toStdString();
    QMetaObject::invokeMethod(w.get(), "signal_new_email_arrival");
    // Equality shows two things: the relay of row 18 still works, and nothing else reached the hub
    // since the window was made.
    EXPECT_EQ(calls(w->plugin_widget(UI_PLUGIN_DEVICE_HUB)), QStringList{"slot_new_email_arrival()|gui"});
}

TEST_F(wiring_test, without_the_login_panel_only_its_other_rows_are_made)
{
    install_all_panels();
    QFile::remove(code_path("ui_plugins/libpanel_accounts.so"));
    auto w = make_window();
    // Both ends of rows 26, 27, 29, 33 and 34 exist without the accounts panel, so they must still
    // be made. Rows 26 and 27 start from the same title bar signals or serve the same login steps
    // as rows of the missing panel, which makes them easy to lose with it.
    const QStringList title_out = connections(title(*w));
    const QStringList main_out = connections(w.get());
    EXPECT_TRUE(
        title_out.contains("signal_login() --> class_widget_main::class_widget_main slot_login()")); // 26
    EXPECT_TRUE(title_out.contains(
        "signal_turn_to_device_widget(int) --> class_widget_device_setting_main::panel_device_hub "
        "slot_turn_to_device_widget(int)")); // 27
    EXPECT_TRUE(title_out.contains("signal_set_tab_checked_in_device_setting(int) --> "
                                   "class_widget_device_setting_main::panel_device_hub "
                                   "signal_set_tab_checked_in_device_setting(int)")); // 29
    EXPECT_TRUE(main_out.contains("signal_set_tab_checked_in_device_setting(int) --> "
                                  "class_widget_device_setting_main::panel_device_hub "
                                  "signal_set_tab_checked_in_device_setting(int)")); // 33
    EXPECT_TRUE(main_out.contains(
        "signal_turn_to_device_widget(int) --> class_widget_device_setting_main::panel_device_hub "
        "slot_turn_to_device_widget(int)")); // 34
    EXPECT_EQ(stack(*w)->currentIndex(), 1);
}

TEST_F(main_window_test, close_follows_close_ask_switch_and_close_switch)
{
    install_all_panels();
    // Where the dialog is answered with quit or tray, close_switch holds the opposite choice: "0"
    // stands for hiding and is answered with quit, "1" stands for quitting and is answered with
    // tray. The answer must therefore win over the stored value. Without a file the window hides
    // and does not ask.
    struct
    {
        const char* name;
        const char* ask;
        const char* close;  // nullptr: no app_config.xml at all
        const char* answer; // the dialog's answer, if it asks
        bool quits;
        bool hides;
    } cases[] = {
        {"ask, cancel", "1", "1", "cancel", false, false},
        {"ask, quit", "1", "0", "quit", true, false},
        {"ask, tray", "1", "1", "tray", false, true},
        {"no ask, quit", "0", "1", nullptr, true, false},
        {"no ask, hide", "0", "0", nullptr, false, true},
        {"no file", nullptr, nullptr, nullptr, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed in each round, since QFile::copy does not replace an existing file; without it
        // the settings of the previous case would stay in place.
        remove("config/app_config.xml");
        if (c.ask) {
            QFile::copy(td_test::source_dir() + "/config/app_config.xml", path("config/app_config.xml"));
            set_config("close_ask_switch", c.ask);
            set_config("close_switch", c.close);
        }
        auto w = make_window();
        w->show();
        // The window announces a real quit with this signal, so the count separates quitting from
        // hiding or cancelling.
        QSignalSpy closing(w.get(), &class_widget_main::close_main_ui);
        bool asked = false;
        if (c.answer) {
            const QString answer = c.answer;
            // Registered before the click, because the dialog blocks inside click() until it is
            // answered. For "tray" no radio button is pressed: the choice the dialog opens with is
            // confirmed.
            td_test::when_modal([&asked, answer](QWidget* modal) {
                asked = true;
                if (answer == "cancel") {
                    modal->findChild<QPushButton*>("button_close_switch_cancel")->click();
                    return;
                }
                if (answer == "quit")
                    modal->findChild<QRadioButton*>("radio_button_close_switch_quit")->click();
                modal->findChild<QPushButton*>("button_close_switch_ok")->click();
            });
        }
        title_button(*w, "button_close")->click();
        EXPECT_EQ(asked, c.answer != nullptr);
        EXPECT_EQ(closing.count(), c.quits ? 1 : 0);
        if (c.quits) {
            forget_quit();
            EXPECT_FALSE(w->isVisible());
            // Row 7 is a direct connection, but the click emits in the window's thread, so the
            // record says "gui" here. The single entry means the panel is told to write once per
            // quit.
            EXPECT_EQ(calls(w->plugin_widget(UI_PLUGIN_LOGBOOK)), QStringList{"slot_write_transport()|gui"});
        } else if (c.hides) {
            // Without a notification area the window is minimised, never lost.
            if (w->tray_icon())
                EXPECT_FALSE(w->isVisible());
            else
                EXPECT_TRUE(w->isVisible() && w->isMinimized());
        } else {
            EXPECT_TRUE(w->isVisible());
            EXPECT_FALSE(w->isMinimized());
        }
    }
}

TEST_F(main_window_test, device_reports_are_relayed_once_per_change)
{
    install_all_panels();
    auto w = make_window();
    QWidget* link = w->plugin_widget(UI_PLUGIN_LINK);
    QSignalSpy relayed(w.get(), &class_widget_main::signal_device_status_changed);
    // The link panel's signal enters through row 5. Sender and receiver live in the same thread,
    // so the window has handled it by the time invokeMethod returns, and no settle() is needed.
    const class_device_property d = device();

    QMetaObject::invokeMethod(link, "signal_device_status_changed", Q_ARG(bool, false),
                              Q_ARG(class_device_property, d), Q_ARG(bool, false));
    EXPECT_EQ(relayed.count(), 0); // the first "not connected" changes nothing
    QMetaObject::invokeMethod(link, "signal_device_status_changed", Q_ARG(bool, true),
                              Q_ARG(class_device_property, d), Q_ARG(bool, true));
    ASSERT_EQ(relayed.count(), 1);
    EXPECT_EQ(relayed.at(0).at(3).toString(), ""); // the SDK is not started: no number
    // The window passes on four arguments, and the receivers take as many as they declare: three
    // here, but only two for the preferences panel, which gets no last flag.
    EXPECT_EQ(calls(w->plugin_widget(UI_PLUGIN_ACCOUNTS)),
              QStringList{"slot_device_status_changed(1,M1/0/200,1)|gui"});
    EXPECT_EQ(calls(w->plugin_widget(UI_PLUGIN_PREFERENCES)),
              QStringList{"signal_device_status_changed(1,M1/0/200)|gui"});
    EXPECT_EQ(title(*w)->findChild<QLabel*>("label_device_status")->text(), "The device is connected");
    QMetaObject::invokeMethod(link, "signal_device_status_changed", Q_ARG(bool, true),
                              Q_ARG(class_device_property, d), Q_ARG(bool, false));
    // Only the last flag differs from the report before, while the device is still connected. That
    // is no change of state, so the count stays at 1.
    EXPECT_EQ(relayed.count(), 1);

    // A disconnect on page 1 keeps page 1; the SDK's line drop is relayed
    // with an empty device.
    QMetaObject::invokeMethod(w->sdk(), "signal_device_changed", Q_ARG(bool, false));
    ASSERT_EQ(relayed.count(), 2);
    EXPECT_FALSE(relayed.at(1).at(0).toBool());
    // device() has state 0, so the 1 shows that the relayed record is a fresh one and not the
    // device reported before.
    EXPECT_EQ(relayed.at(1).at(1).value<class_device_property>().device_state, 1);
    EXPECT_EQ(stack(*w)->currentIndex(), 1);
    EXPECT_EQ(title(*w)->findChild<QLabel*>("label_device_status")->text(), "The device is disconnected");

    // While another page is shown, a disconnect turns to page 3.
    QMetaObject::invokeMethod(link, "signal_device_status_changed", Q_ARG(bool, true),
                              Q_ARG(class_device_property, d), Q_ARG(bool, false));
    title_button(*w, "button_setting")->click();
    EXPECT_EQ(stack(*w)->currentIndex(), 5);
    QMetaObject::invokeMethod(w->sdk(), "signal_device_changed", Q_ARG(bool, false));
    EXPECT_EQ(stack(*w)->currentIndex(), 3);
    EXPECT_TRUE(title_button(*w, "button_device_setting")->isChecked());
    // A "connected" from the SDK's line signal changes nothing.
    QMetaObject::invokeMethod(w->sdk(), "signal_device_changed", Q_ARG(bool, true));
    // The four relays are connect, drop, connect and drop. The SDK's "connected" would have made a
    // fifth; connecting is reported by the link panel alone.
    EXPECT_EQ(relayed.count(), 4);
}

TEST_F(main_window_test, login_member_and_sim_relays_turn_pages_without_asking)
{
    install_all_panels();
    auto w = make_window();
    QWidget* hub = w->plugin_widget(UI_PLUGIN_DEVICE_HUB);
    QWidget* accounts = w->plugin_widget(UI_PLUGIN_ACCOUNTS);

    // A member count of 0 after login still opens the member tab.
    QMetaObject::invokeMethod(accounts, "signal_member_list_count", Q_ARG(int, 0));
    EXPECT_EQ(stack(*w)->currentIndex(), 3);
    EXPECT_TRUE(title_button(*w, "button_device_setting")->isChecked());
    // The order shows the route. The accounts panel's count first passes through the hub's own
    // signal (row 32), which tells the window (row 45); the window then sends the count back (row
    // 46), and tab 1 is selected and shown.
    EXPECT_EQ(calls(hub), (QStringList{"signal_has_member(0)|gui", "slot_member_count(0)|gui",
                                       "signal_set_tab_checked_in_device_setting(1)|gui",
                                       "slot_turn_to_device_widget(1)|gui"}));

    // A logout while the viewer is hidden turns to the first tab of page 3.
    title_button(*w, "button_setting")->click();
    QMetaObject::invokeMethod(accounts, "signal_login_state_changed", Q_ARG(bool, false));
    EXPECT_EQ(stack(*w)->currentIndex(), 3);
    // The record was emptied by the check before, so these calls belong to the logout alone. The
    // hub hears of it through row 47 and the other panel below through row 11, both from the
    // window's signal_login_result.
    EXPECT_EQ(calls(hub),
              (QStringList{"slot_login_success(0)|gui", "signal_set_tab_checked_in_device_setting(0)|gui",
                           "slot_turn_to_device_widget(0)|gui"}));
    EXPECT_EQ(calls(w->plugin_widget(UI_PLUGIN_FIX_HUB)), QStringList{"slot_login_state_changed(0)|gui"});

    // SIM state 3 shows page 1 even with unsaved edits, and asks nothing.
    QMetaObject::invokeMethod(hub, "signal_content_changed", Q_ARG(bool, true));
    QMetaObject::invokeMethod(w->sdk(), "signal_usim_status", Q_ARG(USIM_STATUS, USIM_STATUS(3)));
    EXPECT_EQ(stack(*w)->currentIndex(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(title_button(*w, "button_viewer")->isChecked());
    // The order is checked too: the logout from the title bar (row 37) must arrive before the new
    // SIM state (row 35).
    EXPECT_EQ(calls(accounts),
              (QStringList{"slot_logout_device_for_poweroff()|gui", "slot_usim_status(3)|gui"}));
    EXPECT_EQ(title(*w)->findChild<QLabel*>("label_device_status")->text(),
              "The device is connected but switched off");

    // New mail reaches the device-settings page.
    QMetaObject::invokeMethod(w->sdk(), "signal_new_email_arrival");
    // The hub's record was last read after the logout, so the single entry also shows that the SIM
    // change sent nothing to this panel.
    EXPECT_EQ(calls(hub), QStringList{"slot_new_email_arrival()|gui"});
}

TEST_F(main_window_test, the_unsaved_edits_question_guards_the_panel_buttons)
{
    install_all_panels();
    auto w = make_window();
    QWidget* fix = w->plugin_widget(UI_PLUGIN_FIX_HUB);
    // Row 9 carries this to the title bar, which from then on asks before it leaves the page.
    QMetaObject::invokeMethod(fix, "signal_content_changed", Q_ARG(bool, true));
    td_test::when_modal([](QWidget* modal) {
        EXPECT_EQ(modal->findChild<QLabel*>("label_tips")->text(), "Do you want to quit without saving?");
        td_test::button_with_text(modal, "Ok")->click();
    });
    // Clears what start-up and the edit signal left behind, so that the check below sees only the
    // effects of the answer.
    take_all(*w);
    title_button(*w, "button_help")->click();
    EXPECT_EQ(stack(*w)->currentIndex(), 4);
    // Leaving without saving resets both sides: the panel is told that nothing is changed any more
    // (row 10) and gets the signal to drop its edits (row 12).
    EXPECT_EQ(calls(fix), (QStringList{"slot_content_changed(0)|gui", "signal_remove_dirty()|gui"}));
}

TEST_F(main_window_test, skin_language_font_and_style_requests)
{
    install_all_panels();
    auto w = make_window();
    QWidget* prefs = w->plugin_widget(UI_PLUGIN_PREFERENCES);

    // A skin whose style sheet is missing changes nothing anywhere.
    QFile skins(path("config/skin.xml"));
    ASSERT_TRUE(skins.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Skin 1 is listed but has no style sheet in the test's folder, which gives a choice that is
    // valid in the list and fails when opened. The file is closed before the request so that its
    // whole content is on disk.
    skins.write("<skins selected_id=\"0\"><s id=\"0\" name=\"default\"/><s id=\"1\" name=\"none\"/></skins>");
    skins.close();
    const QString sheet = w->styleSheet();
    {
        td_test::debug_capture debug;
        QMetaObject::invokeMethod(prefs, "signal_change_skin", Q_ARG(int, 1));
        EXPECT_TRUE(debug.contains("slot_change_skin::open qss file fail::"));
    }
    EXPECT_EQ(w->styleSheet(), sheet);
    // Empty because make_window had cleared the record: after a failed load the window must not
    // pass the new id on, or panels and window would show different skins.
    EXPECT_TRUE(calls(w->plugin_widget(UI_PLUGIN_GUIDE)).isEmpty());
    QMetaObject::invokeMethod(prefs, "signal_change_skin", Q_ARG(int, 0));
    EXPECT_EQ(calls(w->plugin_widget(UI_PLUGIN_GUIDE)), QStringList{"slot_change_skin(0)|gui"});

    // Language: stored, loaded and sent to every widget.
    QMetaObject::invokeMethod(prefs, "signal_change_language", Q_ARG(int, 1));
    settle(); // the change reaches the widgets as posted events
    // A newly made map is asked, not one held by the window, so the choice must have been stored
    // where a later start can find it.
    EXPECT_EQ(class_language_map().get_selected_id(), 1);
    EXPECT_EQ(title_button(*w, "button_viewer")->text(), QString::fromUtf8("ビューア"));
    EXPECT_EQ(w->windowTitle(), "Roamlet");
    QMetaObject::invokeMethod(prefs, "signal_change_language", Q_ARG(int, 0));
    settle();
    EXPECT_EQ(title_button(*w, "button_viewer")->text(), "Viewer");

    // Font: font.qss becomes the application style sheet; a missing file leaves it.
    write("resource/font/font.qss", "QObject{font: 11pt \"DejaVu Sans\";}");
    QMetaObject::invokeMethod(prefs, "signal_change_font");
    // The family from the file stays first and a font for Han characters is added behind it.
    // Language 0 is selected at this point, which uses the Japanese forms.
    EXPECT_EQ(qApp->styleSheet(), "QObject{font: 11pt \"DejaVu Sans\", \"Noto Sans CJK JP\";}");
    remove("resource/font/font.qss");
    {
        td_test::debug_capture debug;
        QMetaObject::invokeMethod(prefs, "signal_change_font");
        EXPECT_TRUE(debug.contains("class_widget_main::slot_change_font ret =  false"));
    }
    EXPECT_EQ(qApp->styleSheet(), "QObject{font: 11pt \"DejaVu Sans\", \"Noto Sans CJK JP\";}");

    // Style: applied at once (checked without a style sheet, which would wrap it).
    qApp->setStyleSheet(QString());
    const QString fusion = "Fusion";
    QMetaObject::invokeMethod(prefs, "signal_change_style", Q_ARG(QString, fusion));
    EXPECT_EQ(QApplication::style()->objectName().toLower(), "fusion");
}

// Presses at from, moves the left button to to, releases there (points in w).
void drag(QWidget* w, const QPoint& from, const QPoint& to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    // Built by hand so that it carries the left button as held down, with NoButton as its cause,
    // as a move in Qt does. sendEvent delivers it at once, before the release that follows.
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

// The window system moves the window where it can; the window then does not.
class system_moved_window : public class_widget_main
{
public:
    using class_widget_main::class_widget_main;
    // Counts how often the window hands a move over to the window system.
    int asked = 0;

protected:
    // Returning true tells the window that the system has taken the move over.
    bool start_system_move() override
    {
        ++asked;
        return true;
    }
};

TEST_F(main_window_test, the_window_system_moves_the_window_from_the_title_bar)
{
    system_moved_window w(application());
    w.move(50, 40);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QPoint before = w.pos();
    // Pressing on a page is left to that page, so the window system must not be asked at all.
    drag(stack(w)->currentWidget(), QPoint(100, 100), QPoint(160, 130));
    EXPECT_EQ(w.asked, 0);
    drag(w.findChild<QWidget*>("label_logo"), QPoint(10, 10), QPoint(70, 40));
    EXPECT_EQ(w.asked, 1);
    // The drag covers 60 by 30 pixels. Had the window moved itself as well, it would now be that
    // much away from its old place.
    EXPECT_EQ(w.pos(), before);
}

// The face that draws each run of text in the font a widget has now.
QStringList faces_of(QWidget* w, const QString& text)
{
    // A font set by a style sheet reaches the widget only when it is polished; without this line
    // w->font() could still be the old one.
    w->ensurePolished();
    QTextLayout layout(text, w->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList out;
    // Qt splits a laid-out text into runs by the font that really draws it, fallbacks included.
    // Text drawn by a single face gives a list with one entry, which the callers rely on.
    for (const QGlyphRun& run : layout.glyphRuns())
        out << run.rawFont().familyName();
    return out;
}

TEST_F(main_window_test, each_language_draws_han_characters_in_its_own_forms)
{
    // The style sheet has to be in force before the window is made, as the families compared below
    // come from it.
    ASSERT_TRUE(startup::apply_font_style_sheet(*application()));
    auto w = make_window();
    w->show();
    QWidget* status = w->findChild<QWidget*>("label_device_status");
    const QString han = QString::fromUtf8("直角骨"); // drawn differently in Japan and in China
    const struct
    {
        // The order makes each case from the second on expect another face than the one before, so
        // a switch without effect is noticed. Language 0 comes last and must return from the
        // Traditional Chinese face to the Japanese one. The named fonts have to be installed.
        int language;
        const char* face;
    } cases[] = {
        {1, "Noto Sans CJK JP"}, {2, "Noto Sans CJK SC"}, {3, "Noto Sans CJK TC"}, {0, "Noto Sans CJK JP"}};
    for (const auto& c : cases) {
        QMetaObject::invokeMethod(w.get(), "slot_change_language", Q_ARG(int, c.language));
        settle();
        EXPECT_EQ(faces_of(status, han), QStringList{c.face}) << c.language;
    }
    // Latin letters stay in the font of font.qss (the face a font with fallbacks
    // draws them in is named after all its families).
    const QStringList latin = faces_of(status, "Log in");
    ASSERT_EQ(latin.size(), 1);
    EXPECT_TRUE(latin[0].startsWith("DejaVu Sans")) << latin[0].toStdString();
}

// The texts of Qt's own dialogs and buttons, as a window made now shows them.
QString standard_cancel_text()
{
    // A new box is made for each call, so the text comes from the translators installed at this
    // moment and not from an earlier look-up.
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}
QStringList font_dialog_texts()
{
    QFontDialog dialog;
    // A native dialog would have no Qt labels to read, so Qt's own widgets are asked for. The
    // dialog need not be shown for that.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    QStringList out;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        out << label->text();
    return out;
}

TEST_F(main_window_test, qt_own_dialogs_and_buttons_follow_the_language_from_the_start_and_on_a_switch)
{
    const QString japanese_cancel = QString::fromUtf8("キャンセル");
    const QString japanese_font = QString::fromUtf8("フォント(&F)");
    // Stored before the translator is installed, because the start translator takes its language
    // from the stored choice.
    ASSERT_TRUE(class_language_map().set_selected_id(1));
    QTranslator start_translator;
    startup::install_start_translator(*application(), start_translator);
    EXPECT_EQ(standard_cancel_text(), japanese_cancel) << "Japanese from the start";
    EXPECT_TRUE(font_dialog_texts().contains(japanese_font)) << font_dialog_texts().join('|').toStdString();

    auto w = make_window();
    QMetaObject::invokeMethod(w.get(), "slot_change_language", Q_ARG(int, 0));
    settle();
    EXPECT_EQ(standard_cancel_text(), "Cancel");
    EXPECT_TRUE(font_dialog_texts().contains("&Font")) << font_dialog_texts().join('|').toStdString();
    // Nor does the start's Japanese answer for Qt's texts that the program translates.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), "&Copy");

    // Languages 2 and 3 share the same text, so the step between them only shows that it is not
    // lost. The steps into 2 and from 3 to 1 are the ones where the text must change.
    const struct
    {
        int language;
        const char* cancel;
    } cases[] = {{2, "取消"}, {3, "取消"}, {1, "キャンセル"}};
    for (const auto& c : cases) {
        QMetaObject::invokeMethod(w.get(), "slot_change_language", Q_ARG(int, c.language));
        settle();
        EXPECT_EQ(standard_cancel_text(), QString::fromUtf8(c.cancel)) << c.language;
    }
    // An open dialog is re-texted too.
    QFontDialog open_dialog;
    // The dialog is made while language 1 is selected, so its labels start in Japanese. Finding
    // "&Font" afterwards means that existing labels were changed.
    open_dialog.setOption(QFontDialog::DontUseNativeDialog);
    QMetaObject::invokeMethod(w.get(), "slot_change_language", Q_ARG(int, 0));
    settle();
    QStringList open_texts;
    for (QLabel* label : open_dialog.findChildren<QLabel*>())
        open_texts << label->text();
    EXPECT_TRUE(open_texts.contains("&Font")) << open_texts.join('|').toStdString();
    // Translators belong to the whole application, while this one is a local variable. It is taken
    // off so that later tests start without its texts.
    application()->removeTranslator(&start_translator);
}

TEST_F(main_window_test, maximise_restore_and_dragging)
{
    auto w = make_window();
    w->resize(980, 700);
    w->move(50, 40);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Read after the window is exposed, so that it is the geometry the window really got and not
    // only the one asked for.
    const QRect normal = w->geometry();
    QPushButton* max = title_button(*w, "button_max");
    // The available area of the screen; narrower screens than the title bar's
    // minimum width (the test screen is 800 wide) keep that minimum.
    const QRect area = w->screen()->availableGeometry();
    // Looks at the geometry each time it is called, since it is used both after maximising and
    // after the attempted drag.
    auto fills_area = [&]() {
        return w->geometry().topLeft() == area.topLeft() && w->height() == area.height() &&
               w->width() == std::max(area.width(), w->minimumSizeHint().width());
    };
    max->click();
    EXPECT_TRUE(fills_area());
    EXPECT_FALSE(w->windowState() & Qt::WindowMaximized); // set by hand, never Qt's maximised state

    // Dragging a maximised window does nothing.
    QWidget* page = stack(*w)->currentWidget();
    QTest::mousePress(page, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent move_event(QEvent::MouseMove, QPoint(150, 130), page->mapToGlobal(QPoint(150, 130)),
                           Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(page, &move_event);
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(150, 130));
    EXPECT_TRUE(fills_area());

    // The same button leads back, so the first geometry must have been kept through the maximised
    // state and the attempted drag.
    max->click();
    EXPECT_EQ(w->geometry(), normal);

    // A second maximise keeps the first normal geometry.
    QMetaObject::invokeMethod(w.get(), "slot_max");
    QMetaObject::invokeMethod(w.get(), "slot_max");
    QMetaObject::invokeMethod(w.get(), "slot_restore");
    EXPECT_EQ(w->geometry(), normal);
    // Only the title bar moves the window; a press on a page is the page's.
    // (Other points than the first press, which would make a double click.)
    QWidget* bar = w->findChild<QWidget*>("label_device_status");
    const QPoint before_drag = w->pos();
    drag(page, QPoint(200, 200), QPoint(250, 230));
    EXPECT_EQ(w->pos(), before_drag);
    drag(bar, QPoint(10, 5), QPoint(60, 35));
    // From (10,5) to (60,35) is a way of 50 by 30 pixels, and the window must follow by exactly
    // that.
    EXPECT_EQ(w->pos(), before_drag + QPoint(50, 30));
    // A move shorter than a drag leaves it: a double click still reaches the bar.
    const QPoint after = w->pos();
    // One pixel is below the distance from which Qt speaks of a drag.
    drag(bar, QPoint(20, 6), QPoint(21, 6));
    EXPECT_EQ(w->pos(), after);
    // After the release a move without a press does not drag.
    QMouseEvent loose(QEvent::MouseMove, QPoint(90, 40), bar->mapToGlobal(QPoint(90, 40)), Qt::NoButton,
                      Qt::LeftButton, {});
    // The event claims that the left button is down, so the window cannot go by the event alone:
    // it has to remember whether a press on the bar began the drag, and forget it on release.
    QApplication::sendEvent(bar, &loose);
    EXPECT_EQ(w->pos(), after);

    // Escape never closes the main window.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(main_window_test, about_from_the_title_bar_menu)
{
    auto w = make_window();
    QString version;
    // Set up before the menu entry is triggered, as trigger() does not return until the dialog is
    // closed. The version is copied out because the label is gone once the dialog is.
    td_test::when_modal([&version](QWidget* modal) {
        version = modal->findChild<QLabel*>("label_about_version")->text();
        modal->close();
    });
    title_button(*w, "button_more")->menu()->actions().at(1)->trigger();
    EXPECT_EQ(version, "PCW_JP_KTQ_K48R_V1.0.4");
}

// Every box opens over the window, whether it was made with a parent or
// without one (a failure summary longer than the box's design grows as it
// opens); and a box that a hidden controller runs while a question is open on
// the window (the viewer's copy-or-move question) is stacked over that
// question, so that the window on top is the one that takes the input.
TEST_F(main_window_test, boxes_open_over_the_window_and_over_a_question_open_on_it)
{
    auto w = make_window();
    w->show();
    // Larger than the test's screen: put where a box centred on it is on the
    // screen too, off the screen's middle.
    const QRect screen = w->screen()->availableGeometry();
    // Moves the frame's centre to 20 pixels right of and below the middle of the screen. A box
    // centred on the screen instead of the window would then be 40 away by manhattanLength, far
    // over the 2 allowed below, which leave room for rounding with odd sizes.
    w->move(w->pos() + screen.center() + QPoint(20, 20) - w->frameGeometry().center());
    const auto expect_over_window = [&](QWidget* d, const char* what) {
        const QRect r = d->frameGeometry();
        EXPECT_LE((r.center() - w->frameGeometry().center()).manhattanLength(), 2)
            << what << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_TRUE(screen.contains(r)) << what << " at " << r.x() << "," << r.y();
    };

    // Wrapped lines: the box takes the height they need as it opens.
    QString summary = "Copying failed: 2 of 7 positioning logs were copied.";
    for (int i = 0; i < 5; ++i)
        summary +=
            QString("<br>20140305_0821_walk_along_the_river_and_back_%1.gpx: The device did not accept "
                    "the request.")
                .arg(i);
    {
        // Kept in a block of its own, so that this box is destroyed before the next one opens and
        // cannot count as a window below it.
        class_message_box box("Failed", summary, QMessageBox::Ok, nullptr);
        box.show();
        expect_over_window(&box, "a summary without a parent");
    }
    {
        class_message_box_fade notice("Copy successfully", false, nullptr);
        notice.show();
        expect_over_window(&notice, "a notice without a parent");
    }

    QDialog question(w.get());
    question.resize(300, 120);
    auto* copy = new QPushButton("Copy", &question);
    copy->setGeometry(20, 60, 100, 40);
    QSignalSpy copied(copy, &QPushButton::clicked);
    // The click goes to the window handle and not to the button widget, so it takes Qt's way for
    // window input, where a modal dialog holds back clicks on other windows. Sent straight to the
    // widget it would pass by that check.
    const auto click_copy = [&] {
        QTest::mouseClick(question.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          copy->mapTo(&question, copy->rect().center()));
    };
    // open() returns at once and leaves the question up, unlike exec(), so the test can go on and
    // run a second dialog above it.
    question.open();
    QDialog controller(w.get());
    // Its parent is a dialog that is not shown, so the box cannot take its place in the stack from
    // the parent and has to find the visible question instead.
    class_message_box box("Attention",
                          "There is no member, you are required to register member in the member list.",
                          QMessageBox::Ok, &controller);
    // Runs inside box.exec(), the only time when the box is up and active. The last step presses
    // Ok, without which exec() would not return.
    QTimer::singleShot(0, &box, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &box);
        EXPECT_EQ(box.windowHandle()->transientParent(), question.windowHandle())
            << "stacked by the window manager over the question it hides";
        expect_over_window(&box, "the box of a hidden controller");
        click_copy();
        EXPECT_EQ(copied.count(), 0) << "the question waits for the box";
        td_test::button_with_text(&box, "Ok")->click();
    });
    EXPECT_EQ(box.exec(), int(QMessageBox::Ok));
    // The same click at the same point now counts. So the earlier one was held back by the box and
    // did not simply miss the button.
    click_copy();
    EXPECT_EQ(copied.count(), 1) << "the question takes the input once the box is answered";
}

TEST_F(main_window_test, screenshot_in_english_and_after_a_language_change_in_japanese)
{
    install_all_panels();
    auto w = make_window();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QDir().mkpath(QString(TD_ARTIFACT_DIR));
    const QImage english = w->grab().toImage();
    EXPECT_TRUE(english.save(QString(TD_ARTIFACT_DIR) + "/main_window_english.png"));
    // The first entry of this menu holds the language submenu, and the second action in it selects
    // Japanese. Going through the menu tests the title bar's own route, not the preferences
    // panel's.
    QMenu* languages = title_button(*w, "button_more")->menu()->actions().at(0)->menu();
    languages->actions().at(1)->trigger();
    settle();
    EXPECT_EQ(title_button(*w, "button_help")->text(), QString::fromUtf8("ヘルプ"));
    const QImage japanese = w->grab().toImage();
    EXPECT_TRUE(japanese.save(QString(TD_ARTIFACT_DIR) + "/main_window_japanese.png"));
    EXPECT_NE(english, japanese);
    // The title bar is painted by the skin: its blue at the top, the page area below.
    const QColor bar = english.pixelColor(400, 30);
    EXPECT_GT(bar.blue(), bar.red() + 60) << bar.name().toStdString();
    // The panel buttons are drawn by the skin too, not by the platform style.
    QPushButton* help = title_button(*w, "button_help");
    // The point 5 pixels inside the button is converted to window coordinates, because the picture
    // was taken of the whole window.
    const QColor help_colour = english.pixelColor(help->mapTo(w.get(), QPoint(5, 5)));
    EXPECT_GT(help_colour.blue(), help_colour.red() + 60) << help_colour.name().toStdString();
    // A point well below the title bar; the page must be light, above 200 on a scale that ends at
    // 255.
    const QColor page = english.pixelColor(490, 500);
    EXPECT_GT(page.lightness(), 200) << page.name().toStdString();
}

} // namespace
