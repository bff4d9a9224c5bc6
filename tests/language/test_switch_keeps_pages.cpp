// trail_desk's main window with every panel the build made, each page and
// tab visited, logged in to the simulated device, connected to it and logged
// out, and without a device: a switch to each language and back, made on the
// settings page, re-texts every page and changes no page's values or state.
// No page then shows a form's placeholder ("TextLabel") or an emptied field,
// every value is back as it was in English, and no page counts as changed:
// leaving any tab asks nothing.
#include "class_widget_main.h"
#include "emulator_fixture.h"
#include "language_walk.h"
#include "program_fixture.h"
#include "sdk_on_device.h"
#include "td_modal.h"
#include "test_paths.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// The texts a form holds until the code gives the widget its own.
const char* const placeholders[] = {"TextLabel", "PushButton", "RadioButton", "CheckBox",
                                    "GroupBox",  "ToolButton", "Form"};

// Values that move on their own while the test runs (object name, and why).
const struct
{
    const char* object_name;
    const char* why;
} moving_values[] = {
    {"date_edit_device_date", "the device's clock, turned on every minute"},
    {"spinbox_device_hour", "the device's clock, turned on every minute"},
    {"spinbox_device_minute", "the device's clock, turned on every minute"},
    {"progressBar_battery", "the battery climbs toward the device's reading at each refresh"},
    {"label_battery_loaded", "the battery climbs toward the device's reading at each refresh"},
    {"combo_box_language", "the choice that switches"},
};

// The device's key in app_config.xml (the demo device's IMEI).
const char* const skip_key = "skip_password_entry:356938035643809";

const char* const language_names[] = {"English", "Japanese", "Simplified Chinese", "Traditional Chinese"};

// Where a widget is: its window's and its own object names (or class names),
// a sibling of the same name told apart by its place.
QString step(const QWidget* w)
{
    QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QWidget* parent = w->isWindow() ? nullptr : w->parentWidget();
    if (!parent)
        return name;
    int index = 0;
    for (const QObject* o : parent->children()) {
        if (o == w)
            break;
        const auto* sibling = qobject_cast<const QWidget*>(o);
        if (sibling &&
            (sibling->objectName().isEmpty() ? QString::fromLatin1(sibling->metaObject()->className())
                                             : sibling->objectName()) == name)
            ++index;
    }
    return index ? name + QLatin1Char('#') + QString::number(index) : name;
}

QString path_of(const QWidget* w)
{
    QStringList steps;
    for (const QWidget* at = w; at; at = at->parentWidget()) {
        steps.prepend(step(at));
        if (at->isWindow() && !at->parentWidget())
            break;
    }
    return steps.join(QLatin1Char('/'));
}

// A user sees it: neither it nor a parent up to its window is hidden (the
// pages of a stack all count).
bool shown(const QWidget* w)
{
    for (const QWidget* at = w; at; at = at->parentWidget()) {
        const bool page = at->parentWidget() && qobject_cast<const QStackedWidget*>(at->parentWidget());
        if (at->isHidden() && !page && !at->isWindow())
            return false;
        if (at->isWindow())
            break;
    }
    return true;
}

// What the user sees of the pages: texts (which a language changes) and
// values (which it must not), by where they are.
struct page_state
{
    QMap<QString, QString> texts;
    QMap<QString, QString> values;
    QSet<QString> moving; // keys of values that move on their own
};

bool under(const QObject* o, const QObject* root)
{
    for (; o; o = o->parent())
        if (o == root)
            return true;
    return false;
}

page_state state_of(const QList<QWidget*>& skipped)
{
    page_state s;
    QSet<QString> moving;
    for (const auto& m : moving_values)
        moving << QString::fromLatin1(m.object_name);
    for (QWidget* w : QApplication::allWidgets()) {
        if (std::any_of(skipped.cbegin(), skipped.cend(), [w](QWidget* root) { return under(w, root); }))
            continue;
        const bool moves = moving.contains(w->objectName()) ||
                           (w->parentWidget() && moving.contains(w->parentWidget()->objectName()));
        // Passing notices and menus come and go by themselves.
        if (w->window()->inherits("class_message_box_fade") || w->window()->inherits("QMenu"))
            continue;
        const QString where = path_of(w);
        const auto value = [&](const char* what, const QVariant& v) {
            const QString key = where + QLatin1Char(':') + QLatin1String(what);
            s.values.insert(key, v.toString());
            if (moves)
                s.moving << key;
        };
        const auto text = [&](const char* what, const QString& t) {
            if (!shown(w))
                return;
            const QString key = where + QLatin1Char(':') + QLatin1String(what);
            s.texts.insert(key, t);
            if (moves)
                s.moving << key;
        };
        if (!w->isWindow() || w->parentWidget())
            value("hidden", w->isHidden());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text("text", label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text("text", button->text());
            value("enabled", button->isEnabled());
            if (button->isCheckable())
                value("checked", button->isChecked());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            text("title", group->title());
            if (group->isCheckable())
                value("checked", group->isChecked());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            value("index", combo->currentIndex());
            value("count", combo->count());
            value("enabled", combo->isEnabled());
            if (combo->isEditable())
                value("text", combo->currentText());
            else
                text("current", combo->currentText());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // (The edits inside spin boxes and combo boxes show their values.)
            QWidget* owner = w->parentWidget();
            if (!qobject_cast<QAbstractSpinBox*>(owner) && !qobject_cast<QComboBox*>(owner))
                value("text", edit->text());
            value("enabled", edit->isEnabled());
            text("placeholder", edit->placeholderText());
        } else if (auto* date = qobject_cast<QDateTimeEdit*>(w)) {
            value("value", date->dateTime());
            value("enabled", date->isEnabled());
        } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            value("value", spin->value());
            value("enabled", spin->isEnabled());
            text("suffix", spin->suffix());
        } else if (auto* real = qobject_cast<QDoubleSpinBox*>(w)) {
            value("value", real->value());
            value("enabled", real->isEnabled());
        } else if (auto* bar = qobject_cast<QProgressBar*>(w)) {
            value("value",
                  QStringLiteral("%1 of %2-%3").arg(bar->value()).arg(bar->minimum()).arg(bar->maximum()));
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            text("text", rich->toPlainText());
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            text("text", plain->toPlainText());
        } else if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
            value("index", stack->currentIndex());
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            value("index", tabs->currentIndex());
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            QAbstractItemModel* model = view->model();
            if (!model)
                continue;
            value("rows", model->rowCount());
            value("columns", model->columnCount());
            for (int r = 0; r < model->rowCount() && r < 30; ++r)
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QModelIndex i = model->index(r, c);
                    text(QStringLiteral("cell%1,%2").arg(r).arg(c).toLatin1().constData(),
                         i.data().toString());
                    const QVariant check = i.data(Qt::CheckStateRole);
                    if (check.isValid())
                        value(QStringLiteral("check%1,%2").arg(r).arg(c).toLatin1().constData(), check);
                }
        }
    }
    return s;
}

// "<where>: <before> -> <now>" for each entry that differs, but those that
// move on their own.
QStringList differences(const QMap<QString, QString>& before, const QMap<QString, QString>& now,
                        const QSet<QString>& moving)
{
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!moving.contains(it.key()) && now.contains(it.key()) && now.value(it.key()) != it.value())
            out << it.key() + ": \"" + it.value() + "\" -> \"" + now.value(it.key()) + "\"";
    return out;
}

QStringList placeholders_in(const QMap<QString, QString>& texts)
{
    QStringList out;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        for (const char* p : placeholders)
            if (it.value() == QLatin1String(p))
                out << it.key() + ": " + it.value();
    return out;
}

// Texts that were there in English and are empty now.
QStringList emptied(const QMap<QString, QString>& english, const QMap<QString, QString>& now)
{
    QStringList out;
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        if (!it.value().trimmed().isEmpty() && now.contains(it.key()) &&
            now.value(it.key()).trimmed().isEmpty())
            out << it.key() + " (was \"" + it.value() + "\")";
    return out;
}

QString lines(const QStringList& list)
{
    return "\n  " + list.join("\n  ");
}

// How the pages are when the language switches.
enum class session
{
    logged_in,  // the demo device connected, the user logged in
    logged_out, // the device connected, nobody logged in
    no_device,
};

class switch_keeps_pages : public td_test::program_fixture
{
protected:
    void SetUp() override
    {
        td_test::program_fixture::SetUp();
        const QString folder = td_test::dist_dir() + "/ui_plugins";
        for (const QFileInfo& f : QDir(folder).entryInfoList({"lib*.so"}, QDir::Files))
            install_panel(f.completeBaseName().mid(3), folder);
        // A choice whose name every language writes in its own words.
        set_config("log_location", "2");
    }
    void TearDown() override
    {
        window.reset();
        emu.reset();
        td_test::program_fixture::TearDown();
    }

    QPushButton* button(const char* name) const
    {
        auto* b = window->findChild<QPushButton*>(QLatin1String(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    template <typename T>
    T* widget(const char* name) const
    {
        auto* w = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Runs act and waits for its dialogs to be answered: none expected.
    void without_dialogs(const std::function<void()>& act, const QString& what)
    {
        td_test::dialog_script script;
        act();
        EXPECT_TRUE(td_test::pump_until([] { return QApplication::activeModalWidget() == nullptr; }, 10000));
        QCoreApplication::processEvents();
        EXPECT_TRUE(script.failure.isEmpty()) << what.toStdString() << ": " << script.failure.toStdString();
    }
    // Every page and each tab of the two hubs, as the user opens them.
    void visit_every_page(const QString& when)
    {
        for (const char* page : {"button_connect", "button_help", "button_setting"})
            without_dialogs([&] { button(page)->click(); }, when + " " + page);
        without_dialogs([&] { button("button_alert_setting")->click(); }, when + " alerts");
        without_dialogs([&] { button("button_general_setting")->click(); }, when + " general settings");
        without_dialogs([&] { button("button_position_setting")->click(); }, when + " position settings");
        for (const char* tab :
             {"button_scheduled_position", "button_geo_fencing", "button_continuous_position"})
            without_dialogs([&] { button(tab)->click(); }, when + " " + tab);
        without_dialogs([&] { button("button_device_setting")->click(); }, when + " device settings");
        // Last the general tab, which the switches then find current.
        for (const char* tab : {"button_status", "button_member", "button_advanced", "button_history",
                                "button_mail", "button_general"})
            without_dialogs([&] { button(tab)->click(); }, when + " " + tab);
        if (now == session::logged_in) {
            // The history tab reads the device just after its show.
            auto* history = widget<QWidget>("class_history_device_setting_main")
                                ->findChild<QAbstractItemView*>("tableView");
            EXPECT_TRUE(td_test::pump_until([&] { return history->model()->rowCount() > 0; }, 10000))
                << when.toStdString();
        }
    }
    // The language of that id, chosen on the settings page as the user does.
    void choose_language(int id)
    {
        without_dialogs([&] { button("button_setting")->click(); }, "settings page");
        auto* combo = widget<QComboBox>("combo_box_language");
        ASSERT_NE(combo, nullptr);
        const int row = combo->findData(id);
        ASSERT_GE(row, 0) << id;
        combo->setCurrentIndex(row);
        emit combo->activated(row);
        td_test::deliver_language_change();
        ASSERT_TRUE(
            read("config/language.xml").contains(QStringLiteral("selected_id=\"%1\"").arg(id).toLatin1()));
    }
    QList<QWidget*> skipped() const
    {
        // The viewer's page is tested with the viewer.
        return {window->plugin_widget(UI_PLUGIN_LOGBOOK)};
    }

    // trail_desk started as the user finds it in that session, each page visited.
    void start(session what)
    {
        now = what;
        if (what == session::no_device) {
            qputenv("TRAIL_DESK_PORT_REGISTRY", QFile::encodeName(empty_registry.path()));
        } else {
            emu = std::make_unique<td_test::emulator_fixture>();
            ASSERT_TRUE(emu->ok()) << emu->error().toStdString();
            td_test::use_registry_of(*emu);
        }
        // Logged in: the status tab logs in by itself when the device connects,
        // says so, and the viewer offers to copy the device's new logs.
        if (what == session::logged_in)
            set_config(skip_key, "1");
        td_test::dialog_script login;
        const auto answer = [](QWidget* d) {
            if (d->inherits("viewer_copy_new_dlg"))
                static_cast<QDialog*>(d)->reject();
        };
        if (what == session::logged_in)
            login.then(QString(), answer).then(QString(), answer);
        window = std::make_unique<class_widget_main>(static_cast<QApplication*>(qApp));
        window->resize(1100, 760);
        window->show();
        // The connection page's search has ended; the device found is started
        // and, logged out, the status tab offers the login.
        auto* search = widget<QPushButton>("button_devices_refresh_usb");
        auto* log_in = widget<QPushButton>("btn_login");
        ASSERT_TRUE(td_test::pump_until(
            [&] {
                if (!login.finished() || QApplication::activeModalWidget() || !search->isEnabled())
                    return false;
                switch (what) {
                case session::logged_in:
                    return window->sdk()->device_connection_get_login_status();
                case session::logged_out:
                    return log_in->isEnabled();
                case session::no_device:
                    return true;
                }
                return false;
            },
            30000))
            << login.seen.join(", ").toStdString();
        EXPECT_TRUE(login.failure.isEmpty()) << login.failure.toStdString();
        visit_every_page("in English");
        if (what == session::logged_in) {
            auto* storage = widget<QLabel>("label_storage_loaded");
            ASSERT_TRUE(
                td_test::pump_until([&] { return storage->text().contains(QLatin1Char('/')); }, 10000));
        }
    }

    // Each language and back to English, chosen on the settings page.
    void switch_every_language()
    {
        without_dialogs([&] { button("button_setting")->click(); }, "settings page");
        const page_state english = state_of(skipped());
        EXPECT_EQ(placeholders_in(english.texts), QStringList()) << "in English already";

        for (int id : {1, 2, 3, 0}) {
            const std::string language = language_names[id];
            choose_language(id);
            const page_state now = state_of(skipped());
            const QStringList left = placeholders_in(now.texts);
            EXPECT_TRUE(left.isEmpty()) << language << ", placeholders:" << lines(left).toStdString();
            const QStringList empty = emptied(english.texts, now.texts);
            EXPECT_TRUE(empty.isEmpty()) << language << ", emptied:" << lines(empty).toStdString();
            const QStringList moved = differences(english.values, now.values, english.moving);
            EXPECT_TRUE(moved.isEmpty()) << language << ", values changed:" << lines(moved).toStdString();
            if (id == 0) {
                const QStringList texts = differences(english.texts, now.texts, english.moving);
                EXPECT_TRUE(texts.isEmpty())
                    << "back in English, texts differ:" << lines(texts).toStdString();
            }

            // No page counts as changed: leaving each tab asks nothing, and each
            // shows what it showed before.
            visit_every_page(QString::fromStdString(language));
            without_dialogs([&] { button("button_setting")->click(); }, "settings page");
            const QStringList read_again =
                differences(english.values, state_of(skipped()).values, english.moving);
            EXPECT_TRUE(read_again.isEmpty())
                << language << ", after the visits, values changed:" << lines(read_again).toStdString();
        }
    }

    session now = session::logged_in;
    QTemporaryDir empty_registry;
    std::unique_ptr<td_test::emulator_fixture> emu;
    std::unique_ptr<class_widget_main> window;
};

TEST_F(switch_keeps_pages, logged_in_to_the_device)
{
    start(session::logged_in);
    switch_every_language();
}

TEST_F(switch_keeps_pages, with_the_device_connected_and_nobody_logged_in)
{
    start(session::logged_out);
    switch_every_language();
}

TEST_F(switch_keeps_pages, without_a_device)
{
    start(session::no_device);
    switch_every_language();
}

} // namespace
