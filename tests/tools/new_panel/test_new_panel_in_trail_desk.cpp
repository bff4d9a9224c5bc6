// A panel written by tools/new_panel/new_panel.sh and built as it stands,
// listed after the main window's panels: trail_desk's main window loads it
// from beside the program, gives it its skin and shows it on its page.
#include "class_widget_main.h"
#include "debug_capture.h"
#include "program_fixture.h"

#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

namespace {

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

} // namespace
