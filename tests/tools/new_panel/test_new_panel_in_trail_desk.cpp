// Main-window panels written by tools/new_panel/new_panel.sh and built as they
// stand: trail_desk's main window loads them from beside the program after its
// own, gives them their skin and shows them on their pages, and its title bar
// makes their buttons, or says at start which one it cannot make.
#include "class_widget_main.h"
#include "debug_capture.h"
#include "program_fixture.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

namespace {

// A language in which the bar's "Probe" reads otherwise.
class probe_translator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        return QByteArray(context) == "class_widget_plugin" && QByteArray(text) == "Probe" ? "Probe (ja)"
                                                                                           : QString();
    }
};

// The new panel's skin is installed beside this program by its td_add_panel.
using new_panel_in_trail_desk = td_test::own_panels_program_fixture;

TEST_F(new_panel_in_trail_desk, loads_onto_its_page_with_its_skin_and_shows_when_its_page_is_chosen)
{
    td_test::debug_capture debug;
    class_widget_main w(static_cast<QApplication*>(qApp));
    QWidget* probe = w.plugin_widget(7);
    ASSERT_NE(probe, nullptr);
    EXPECT_STREQ(probe->metaObject()->className(), "class_probe_main");
    auto* stack = w.findChild<QStackedWidget*>("stacket_widget_plugin");
    EXPECT_EQ(probe->parentWidget(), stack->widget(7));
    // The main window's start skin reached it: the style sheet of its folder's skin/.
    QFile sheet(TD_NEW_PANEL_SKIN);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_EQ(probe->styleSheet(), QString::fromLatin1(sheet.readAll()));
    // The main window's own panels are looked for as before (none is beside this program).
    EXPECT_EQ(debug.count("class_widget_main::load_ui"), 7);

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_FALSE(probe->isVisible());
    // The title bar's page request (row 38) shows it.
    QMetaObject::invokeMethod(w.findChild<QWidget*>("widget_plugin"), "signal_select_panel", Q_ARG(int, 7));
    EXPECT_EQ(stack->currentIndex(), 7);
    EXPECT_TRUE(probe->isVisible());
    EXPECT_EQ(probe->findChild<QLabel*>("label_title")->text(), "Probe");
}

TEST_F(new_panel_in_trail_desk, its_title_bar_button_is_made_after_the_forms_and_changes_to_its_page)
{
    // What the start says of a button it cannot make is shown as shipped.
    td_test::debug_capture debug(td_test::debug_capture::as_shipped);
    class_widget_main w(static_cast<QApplication*>(qApp));
    auto* bar = w.findChild<QWidget*>("widget_plugin");
    auto* button = bar->findChild<QPushButton*>("button_probe");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Probe");
    EXPECT_TRUE(button->isCheckable());
    // In the row of panel buttons, after the form's last one.
    auto* row = bar->findChild<QWidget*>("widget_bottom");
    EXPECT_EQ(button->parentWidget(), row);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_GT(button->x(), row->findChild<QPushButton*>("button_setting")->x());
    EXPECT_GT(row->findChild<QWidget*>("label_main_tab_right")->x(), button->x());

    auto* stack = w.findChild<QStackedWidget*>("stacket_widget_plugin");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(stack->currentIndex(), 7);
    EXPECT_TRUE(w.plugin_widget(7)->isVisible());
    EXPECT_TRUE(button->isChecked());
    EXPECT_FALSE(row->findChild<QPushButton*>("button_viewer")->isChecked());
    QTest::mouseClick(row->findChild<QPushButton*>("button_viewer"), Qt::LeftButton);
    EXPECT_EQ(stack->currentIndex(), 1);
    EXPECT_FALSE(button->isChecked());

    // The panel whose info gives no text for its button has none, and the
    // start says so; its page is there all the same.
    EXPECT_EQ(bar->findChild<QPushButton*>("button_probe_bare"), nullptr);
    EXPECT_EQ(debug.count("the title bar has no button button_probe_bare for panel_probe_bare"), 1)
        << debug.lines().join('\n').toStdString();
    EXPECT_EQ(debug.count("button_probe "), 0);
    ASSERT_NE(w.plugin_widget(8), nullptr);
    EXPECT_EQ(w.plugin_widget(8)->parentWidget(), stack->widget(8));
}

TEST_F(new_panel_in_trail_desk, its_button_is_hidden_by_the_plugin_list_and_retitled_in_another_language)
{
    write("config/ui_plugins.xml", "<plugins><plugin name=\"panel_probe\" forbidden=\"true\"/></plugins>");
    {
        class_widget_main w(static_cast<QApplication*>(qApp));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_FALSE(w.findChild<QPushButton*>("button_probe")->isVisible());
    }
    remove("config/ui_plugins.xml");

    class_widget_main w(static_cast<QApplication*>(qApp));
    auto* button = w.findChild<QPushButton*>("button_probe");
    // Its text is translated in the bar's context, where the panel's own
    // translations put it.
    probe_translator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(button->text(), "Probe (ja)");
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(button->text(), "Probe");
}

} // namespace
