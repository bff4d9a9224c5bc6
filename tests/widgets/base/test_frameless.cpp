/*
 * Checks two frameless window classes through what Qt reports about them: flags, modality,
 * reaction to Escape, dragging and the window icon. Input goes in as synthetic key and mouse
 * events, and the outcome is read back from position, visibility or result code. The icon test
 * writes the skin configuration and the icon file into the fixture's directory first, because the
 * windows look for them when they are constructed.
 */
#include "class_widget_frameless.h"
#include "class_widget_frameless_no_move.h"
#include "program_fixture.h"
#include "td_modal.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

using frameless_test = td_test::empty_program_fixture;

TEST_F(frameless_test, flags_attributes_and_modality)
{
    class_widget_frameless window;
    // The whole flag value is compared, so a flag gained or lost fails just as a wrong window type
    // does.
    EXPECT_EQ(int(window.windowFlags()), 0x4800 | int(Qt::Window)); // no parent: a top-level window
    EXPECT_TRUE(window.isWindow());
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));

    class_widget_frameless_no_move dialog;
    EXPECT_EQ(int(dialog.windowFlags()), 0x803);
    EXPECT_TRUE(dialog.isModal());
    // show() returns at once, unlike exec(), so the modal state can be asked while the dialog is
    // up.
    dialog.show();
    EXPECT_EQ(QApplication::activeModalWidget(), &dialog); // modal also when shown with show()
    dialog.hide();
}

TEST_F(frameless_test, with_a_parent_it_is_embedded_as_a_child)
{
    QWidget host;
    auto* child = new class_widget_frameless(&host);
    EXPECT_FALSE(child->isWindow());
    EXPECT_EQ(child->parentWidget(), &host);
}

TEST_F(frameless_test, escape_is_swallowed_by_the_window_and_rejects_the_dialog)
{
    class_widget_frameless window;
    window.show();
    QSignalSpy rejected(&window, &QDialog::rejected);
    // QDialog by itself rejects on Escape; this class has to take the key so that the window
    // neither hides nor emits rejected.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(rejected.count(), 0);

    class_widget_frameless_no_move dialog;
    // Arranged before exec(), which blocks until the dialog ends; the key press is what ends it.
    td_test::when_modal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
}

TEST_F(frameless_test, left_drag_on_the_body_moves_the_window_and_other_buttons_do_not)
{
    class_widget_frameless window;
    auto* layout = new QVBoxLayout(&window);
    // The label fills the body, so the press lands on a child and has to reach the window from
    // there.
    auto* label = new QLabel("body", &window);
    layout->addWidget(label);
    window.resize(200, 100);
    window.move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();

    QTest::mousePress(label, Qt::RightButton, {}, QPoint(10, 10));
    // A move names no button of its own (Qt::NoButton); the held one stands in the buttons mask.
    QMouseEvent right_move(QEvent::MouseMove, QPoint(40, 30), label->mapToGlobal(QPoint(40, 30)),
                           Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(label, &right_move);
    QTest::mouseRelease(label, Qt::RightButton, {}, QPoint(40, 30));
    EXPECT_EQ(window.pos(), start);

    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent left_move(QEvent::MouseMove, QPoint(40, 30), label->mapToGlobal(QPoint(40, 30)), Qt::NoButton,
                          Qt::LeftButton, {});
    QApplication::sendEvent(label, &left_move);
    // The pointer went from (10, 10) to (40, 30) on the label, so the window must have gone 30
    // right and 20 down.
    EXPECT_EQ(window.pos(), start + QPoint(30, 20));
}

TEST_F(frameless_test, window_icon_comes_from_the_selected_skin)
{
    write("config/skin.xml",
          "<s selected_id=\"0\"><k id=\"0\" name=\"default\" display_name=\"Default\"/></s>");
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QDir(dir.path()).mkpath("resource/pic/default/ico");
    ASSERT_TRUE(image.save(path("resource/pic/default/ico/application.ico"), "ICO"));
    class_widget_frameless window;
    class_widget_frameless_no_move dialog;
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_FALSE(dialog.windowIcon().isNull());
    // One decoded copy for every window, not one each.
    EXPECT_EQ(window.windowIcon().cacheKey(), dialog.windowIcon().cacheKey());
    EXPECT_EQ(window.windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});

    // A file written anew is read anew.
    QImage larger(32, 32, QImage::Format_ARGB32);
    larger.fill(Qt::blue);
    ASSERT_TRUE(larger.save(path("resource/pic/default/ico/application.ico"), "ICO"));
    QFile icon_file(path("resource/pic/default/ico/application.ico"));
    // setFileTime needs an open file, and ReadWrite opens it without truncating it, as WriteOnly
    // would.
    ASSERT_TRUE(icon_file.open(QIODevice::ReadWrite));
    // Its time too, should both writes fall in one tick of the file system's clock.
    ASSERT_TRUE(
        icon_file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    icon_file.close();
    EXPECT_EQ(class_widget_frameless().windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});

    // With the file gone, the copy read earlier must not be handed out either.
    QFile::remove(path("resource/pic/default/ico/application.ico"));
    EXPECT_TRUE(class_widget_frameless().windowIcon().isNull());
}

} // namespace
