// trail_desk's main window with every panel the build made, switched through
// the settings page: every text of every panel follows each language, with
// real glyphs, and back to English; every panel follows a skin switch; the
// style and the font are there again after a restart; the help page shows
// its pictures.
#include "class_font_qss.h"
#include "class_widget_main.h"
#include "language_walk.h"
#include "program_fixture.h"
#include "startup.h"
#include "td_modal.h"
#include "test_paths.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

namespace {

// Widgets that show the user's or the device's own data, which no
// translation changes (object name, and why).
const struct
{
    const char* object_name;
    const char* why;
} data_widgets[] = {
    {"combo_box_style", "the platform's style names"},
    // The device's battery, storage and version, filled from the device; the
    // form's placeholder stands there until then.
    {"label_battery_loaded", "the device's battery level"},
    {"label_storage_loaded", "the device's free storage"},
    {"label_version_loaded", "the device's software version"},
    // The PC program's version name, the same in every language.
    {"label_version_info", "the program's version name"},
};

// Widgets that take the skin when they are made and do not follow a switch
// (by class name, and why).
const struct
{
    const char* class_name;
    const char* why;
} skinned_when_made[] = {
    {"gps_calendar_ctrl", "the calendar pop-up reads the selected skin as it is made"},
};

const char* const language_names[] = {"English", "Japanese", "Simplified Chinese", "Traditional Chinese"};

class main_window_test : public td_test::program_fixture
{
protected:
    void SetUp() override
    {
        td_test::program_fixture::SetUp();
        // Every panel of the build, beside the test program as beside trail_desk.
        const QString folder = td_test::dist_dir() + "/ui_plugins";
        for (const QFileInfo& f : QDir(folder).entryInfoList({"lib*.so"}, QDir::Files)) {
            const QString name = f.completeBaseName().mid(3);
            install_panel(name, folder);
            panels << name;
        }
        ASSERT_TRUE(panels.contains("panel_preferences"));
        for (const auto& d : data_widgets)
            data << d.object_name;
    }
    void TearDown() override
    {
        window.reset();
        qApp->setStyleSheet(QString());
        td_test::program_fixture::TearDown();
    }
    void start()
    {
        window = std::make_unique<class_widget_main>(static_cast<QApplication*>(qApp));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), td_test::wait_ms));
        QCoreApplication::processEvents();
    }
    QComboBox* combo(const char* name)
    {
        auto* c = window->findChild<QComboBox*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // A choice on the settings page, as the user makes it.
    void choose(const char* combo_name, int id)
    {
        QComboBox* c = combo(combo_name);
        const int row = c->findData(id);
        ASSERT_GE(row, 0) << combo_name << " " << id;
        c->setCurrentIndex(row);
        emit c->activated(row);
        td_test::deliver_language_change();
        td_test::pump(50); // the events the change posts (each handled at once)
    }
    static QString lines(const QStringList& list) { return "\n  " + list.join("\n  "); }

    std::unique_ptr<class_widget_main> window;
    QStringList panels;
    QSet<QString> data;
};

TEST_F(main_window_test, every_panel_follows_each_language_and_back_with_real_glyphs)
{
    start();
    const td_test::shown_texts english = td_test::visible_texts(window.get(), data);
    // The walk sees the pages of every panel the window loaded.
    for (int page : {UI_PLUGIN_GUIDE, UI_PLUGIN_PREFERENCES, UI_PLUGIN_LINK})
        EXPECT_FALSE(td_test::visible_texts(window->plugin_widget(page), data).isEmpty()) << page;
    EXPECT_TRUE(english.keys().join(' ').contains("class_widget_help_main"));
    EXPECT_TRUE(english.keys().join(' ').contains("widget_setting_prompt"));
    EXPECT_EQ(td_test::missing_glyphs(window.get(), english), QStringList());

    for (int id : {1, 2, 3}) {
        choose("combo_box_language", id);
        const td_test::shown_texts now = td_test::visible_texts(window.get(), data);
        const QStringList left = td_test::untranslated(english, now, id);
        EXPECT_TRUE(left.isEmpty()) << language_names[id] << ", " << left.size()
                                    << " texts not translated:" << lines(left).toStdString();
        const QStringList boxes = td_test::missing_glyphs(window.get(), now);
        EXPECT_TRUE(boxes.isEmpty()) << language_names[id]
                                     << ", missing glyphs:" << lines(boxes).toStdString();
        EXPECT_GE(now.size(), english.size() * 9 / 10) << "texts vanished in " << language_names[id];
    }
    choose("combo_box_language", 0);
    const QStringList stuck = td_test::changed(english, td_test::visible_texts(window.get(), data));
    EXPECT_TRUE(stuck.isEmpty()) << "not back in English:" << lines(stuck).toStdString();
    EXPECT_TRUE(read("config/language.xml").contains("selected_id=\"0\""));
}

// Each style sheet file of the default skin, by its text.
QMap<QString, QString> skin_files(const QString& folder)
{
    QMap<QString, QString> files;
    for (QDirIterator it(folder, {"*.qss"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            files.insert(QString::fromLatin1(f.readAll()), file.mid(folder.size()));
    }
    return files;
}

TEST_F(main_window_test, every_panel_follows_a_skin_switch)
{
    // A second skin: the default's files, each marked as the other skin's.
    const QString from = path("resource/skin/default");
    for (QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        const QString relative = file.mid(from.size());
        QByteArray bytes = read("resource/skin/default" + relative);
        if (file.endsWith(".qss"))
            bytes += "\n/* skin other" + relative.toLatin1() + " */\n";
        write("resource/skin/other" + relative, bytes);
    }
    write("config/skin.xml", "<skins selected_id=\"0\">"
                             "<skin id=\"0\" name=\"default\" display_name=\"Default\"/>"
                             "<skin id=\"1\" name=\"other\" display_name=\"Default\"/></skins>");
    start();
    const QMap<QString, QString> default_files = skin_files(from);
    QMap<QWidget*, QString> skinned; // widget -> its file
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window.get();
    for (QWidget* w : widgets)
        if ((w == window.get() || !w->isWindow()) && default_files.contains(w->styleSheet()) &&
            std::none_of(std::begin(skinned_when_made), std::end(skinned_when_made),
                         [w](const auto& s) { return w->inherits(s.class_name); }))
            skinned.insert(w, default_files.value(w->styleSheet()));
    QSet<QString> files_in_use(skinned.cbegin(), skinned.cend());
    for (const char* panel_module : {"/setting/", "/help/", "/main/"})
        EXPECT_TRUE(std::any_of(files_in_use.cbegin(), files_in_use.cend(), [&](const QString& f) {
            return f.startsWith(panel_module);
        })) << panel_module;

    choose("combo_box_skin", 1);
    QStringList not_restyled;
    for (auto it = skinned.cbegin(); it != skinned.cend(); ++it)
        if (!it.key()->styleSheet().contains("/* skin other" + it.value().toLatin1() + " */"))
            not_restyled << QString::fromLatin1(it.key()->metaObject()->className()) + " " + it.value();
    EXPECT_TRUE(not_restyled.isEmpty()) << lines(not_restyled).toStdString();
    EXPECT_TRUE(read("config/skin.xml").contains("selected_id=\"1\""));
}

TEST_F(main_window_test, the_chosen_style_and_font_are_there_after_a_restart)
{
    const QStringList styles = QStyleFactory::keys();
    ASSERT_GE(styles.size(), 2);
    set_config("style_switch", "1");
    set_config("style", "0");
    start();
    QComboBox* style = combo("combo_box_style");
    ASSERT_EQ(style->count(), styles.size());
    const int chosen = styles.size() - 1;
    style->setCurrentIndex(chosen);
    emit style->activated(chosen);
    EXPECT_EQ(QApplication::style()->objectName().toLower(), styles.at(chosen).toLower());

    const QFont font("DejaVu Serif", 13, QFont::Bold, true);
    td_test::when_modal([&](QWidget* d) {
        auto* dialog = qobject_cast<QFontDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentFont(font);
        static_cast<QDialog*>(dialog)->accept();
    });
    window->findChild<QPushButton*>("button_font")->click();
    td_test::deliver_language_change();
    const QString rule = "QObject{font: 75 italic 13pt \"DejaVu Serif\";}";
    EXPECT_EQ(read("resource/font/font.qss"), rule);
    // The application's sheet adds the face of the interface's language for CJK letters.
    const QString applied = "QObject{font: 75 italic 13pt \"DejaVu Serif\", \"Noto Sans CJK JP\";}";
    EXPECT_EQ(qApp->styleSheet(), applied) << "the whole application takes the font at once";

    // A restart: the window goes, the application starts as main() starts it.
    window.reset();
    qApp->setStyleSheet(QString());
    QApplication::setStyle(styles.at(0));
    startup::apply_font_style_sheet(*qApp);
    // (Under an application style sheet the style is wrapped and nameless.)
    EXPECT_EQ(startup::apply_configured_style(*qApp), styles.at(chosen));
    start();
    EXPECT_EQ(qApp->styleSheet(), applied);
    EXPECT_EQ(combo("combo_box_style")->currentIndex(), chosen);
    EXPECT_EQ(window->findChild<QLabel*>("label_font")->text(),
              class_font_qss::get_font_description(QFont("DejaVu Serif", 13, 75, true)));
    EXPECT_EQ(window->findChild<QLabel*>("label_font")->font().family(), "DejaVu Serif");
}

TEST_F(main_window_test, the_help_page_shows_with_its_pictures)
{
    start();
    auto* pages = window->findChild<QStackedWidget*>("stacket_widget_plugin");
    ASSERT_NE(pages, nullptr);
    window->findChild<QPushButton*>("button_help")->click();
    EXPECT_TRUE(td_test::pump_until([&] { return pages->currentIndex() == int(UI_PLUGIN_GUIDE); }));
    QWidget* help = window->plugin_widget(UI_PLUGIN_GUIDE);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    for (const char* name : {"image_terminal", "image_led", "label_5", "label_6", "label_7"}) {
        auto* picture = help->findChild<QLabel*>(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_TRUE(picture->isVisible()) << name;
        // What the label paints: the picture, not an empty label.
        const QImage shown = picture->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                colours.insert(shown.pixel(x, y));
        EXPECT_GT(colours.size(), 3) << name;
    }
}

} // namespace
