// A panel's sheet given before the first show reaches every child, also those Qt
// polished already (a scroll area's contents, a button measured early), whether or
// not the window above it has a sheet of its own by then.
#include "class_style_sheet.h"
#include "program_fixture.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

using style_sheet_test = td_test::empty_program_fixture;

TEST_F(style_sheet_test, a_sheet_set_before_the_show_reaches_children_polished_before_it)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("panel.qss"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#title { color: #1b6aa5; }\nQPushButton { color: #008000; }\n");
    file.close();

    for (const bool window_sheet_first : {false, true}) {
        SCOPED_TRACE(window_sheet_first ? "window's sheet first" : "no window sheet");
        QWidget window;
        if (window_sheet_first)
            window.setStyleSheet(QStringLiteral("#background { background: #eef2f6; }"));
        auto* background = new QWidget(&window);
        background->setObjectName(QStringLiteral("background"));
        (new QVBoxLayout(&window))->addWidget(background);
        auto* panel = new QWidget(background);
        (new QVBoxLayout(background))->addWidget(panel);
        auto* area = new QScrollArea(panel);
        auto* contents = new QWidget;
        auto* title = new QLabel(QStringLiteral("Using the terminal"), contents);
        title->setObjectName(QStringLiteral("title"));
        (new QVBoxLayout(contents))->addWidget(title);
        area->setWidget(contents); // shows, and so polishes, the contents
        auto* button = new QPushButton(QStringLiteral("Help"), panel);
        button->ensurePolished();
        auto* layout = new QVBoxLayout(panel);
        layout->addWidget(area);
        layout->addWidget(button);
        ASSERT_TRUE(title->testAttribute(Qt::WA_WState_Polished));
        ASSERT_FALSE(panel->testAttribute(Qt::WA_WState_Polished));

        ASSERT_TRUE(class_style_sheet::apply(panel, path));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(title->palette().color(QPalette::WindowText).name().toStdString(), "#1b6aa5");
        EXPECT_EQ(button->palette().color(QPalette::ButtonText).name().toStdString(), "#008000");
    }
}

} // namespace
