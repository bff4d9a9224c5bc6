/*
 * Runs the fading message box and the base dialog under Google Test by driving real windows and
 * reading back opacity, visibility, results and the finished signal. Fade steps are taken either
 * by calling the notice's slot by hand, which needs no waiting, or by letting its timers run in an
 * event loop. Tests that block in exec() queue their input first with QTimer::singleShot, because
 * nothing after exec() runs until the dialog ends. The skin tests write the skin list and resource
 * files before they build the dialog that should pick them up.
 */
#include "class_dialog_base.h"
#include "class_message_box_fade.h"
#include "debug_capture.h"
#include "program_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A program folder of its own: config/skin.xml and what each test puts under resource/.
class skin_folder : public td_test::empty_program_fixture
{
protected:
    // The id is written without a check against the two listed skins, so a caller can also select
    // one that does not exist, such as 5.
    void write_skins(int selected)
    {
        write("config/skin.xml", QByteArray("<skins selected_id=\"") + QByteArray::number(selected) +
                                     "\">\n"
                                     "    <skin id=\"0\" name=\"default\" display_name=\"Default\"/>\n"
                                     "    <skin id=\"1\" name=\"blue\" display_name=\"Blue\"/>\n"
                                     "</skins>\n");
    }
};

// Calls the slot by name instead of waiting for a timer. The notice lives in the calling thread,
// so the slot has run by the time the opacity is read. The expectation fails if no slot of that
// name can be invoked.
double tick(class_message_box_fade& notice)
{
    EXPECT_TRUE(QMetaObject::invokeMethod(&notice, "slot_change_opacity"));
    return notice.windowOpacity();
}

} // namespace

TEST(message_box_fade, each_tick_lowers_the_opacity_by_a_growing_step_and_the_twelfth_closes_it)
{
    // The steps start at 0.035 and grow by 0.01: 1.0 - 0.035 = 0.965, then - 0.045 = 0.920, down
    // to 0.065 after the eleventh. The twelfth step, 0.145, would pass zero, so that tick is
    // checked apart from the table.
    const double expected[] = {0.965, 0.920, 0.865, 0.800, 0.725, 0.640, 0.545, 0.440, 0.325, 0.200, 0.065};
    class_message_box_fade notice("Saved successfully.", false);
    QSignalSpy finished(&notice, &QDialog::finished);
    notice.open();
    EXPECT_DOUBLE_EQ(notice.windowOpacity(), 1.0);
    for (int i = 0; i < 11; ++i) {
        // A new text before the fifth tick must not restart the fade: the table goes straight on
        // from 0.800 to 0.725.
        if (i == 4)
            notice.set_text("Deleted successfully.");
        // The window keeps its opacity in whole 1/255 steps, rounded down.
        EXPECT_NEAR(tick(notice), expected[i], 1.5 / 255) << "tick " << i + 1;
        EXPECT_TRUE(notice.isVisible()) << "tick " << i + 1;
    }
    EXPECT_EQ(notice.findChild<QLabel*>("label_message")->text(), "Deleted successfully.");
    EXPECT_EQ(tick(notice), 0.0);
    EXPECT_FALSE(notice.isVisible());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
}

TEST(message_box_fade, a_started_notice_stays_fully_shown_for_three_seconds_then_fades_and_closes)
{
    class_message_box_fade notice("Converted successfully", true);
    QSignalSpy finished(&notice, &QDialog::finished);
    notice.open();
    QElapsedTimer shown;
    shown.start();
    // Watched until it closes: every look before the time to read it is up
    // finds it there at full opacity, and the last such look is close to it.
    qint64 last_look_in_time = -1;
    // The 30 second bound turns a notice that stays open into failed checks instead of a hang.
    while (notice.isVisible() && shown.elapsed() < 30000) {
        const double opacity = notice.windowOpacity();
        const qint64 at = shown.elapsed();
        if (at < class_message_box_fade::read_ms) {
            EXPECT_DOUBLE_EQ(opacity, 1.0) << at << " ms after the show";
            last_look_in_time = at;
        }
        // qWait runs the event loop, which the notice's timers need. A plain sleep would hold the
        // fade back.
        QTest::qWait(25); // the next look
    }
    EXPECT_GE(shown.elapsed(), class_message_box_fade::read_ms + 1100) << "then the fade's twelve ticks";
    // Without a late look, the opacity check in the loop could pass with hardly anything seen. The
    // start value -1 means that no look was in time.
    EXPECT_GT(last_look_in_time, class_message_box_fade::read_ms - 1000);
    ASSERT_EQ(finished.count(), 1) << "it closed by itself";
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    EXPECT_LE(notice.windowOpacity(), 0.0);
}

TEST(message_box_fade, a_started_notice_closes_at_once_when_read_by_a_click_or_a_key)
{
    const struct
    {
        const char* how;
        std::function<void(QWidget*)> read;
    } ways[] = {
        {"click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }},
        {"Return", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }},
        {"Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Enter); }},
        {"Space", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }},
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        class_message_box_fade notice("Copied successfully", true);
        QSignalSpy finished(&notice, &QDialog::finished);
        notice.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice)) << way.how;
        QElapsedTimer clock;
        clock.start();
        way.read(&notice);
        EXPECT_FALSE(notice.isVisible()) << way.how;
        EXPECT_EQ(finished.count(), 1) << way.how;
        // Staying below the reading time tells a close caused by the input from the notice's own
        // timed close.
        EXPECT_LT(clock.elapsed(), class_message_box_fade::read_ms) << way.how;
    }
}

TEST(message_box_fade, an_unstarted_notice_stays_opaque_ignores_escape_and_ends_when_its_owner_ends_it)
{
    class_message_box_fade notice("Sending......", false);
    // Stays false if the notice ends before the timer fires, so the checks inside the lambda
    // cannot be skipped unnoticed.
    bool checked = false;
    QTimer::singleShot(300, &notice, [&] {
        EXPECT_TRUE(notice.isVisible());
        EXPECT_DOUBLE_EQ(notice.windowOpacity(), 1.0);
        QTest::keyClick(&notice, Qt::Key_Escape);
        EXPECT_TRUE(notice.isVisible());
        checked = true;
        notice.done(2);
    });
    EXPECT_EQ(notice.exec(), 2);
    EXPECT_TRUE(checked);
}

TEST(message_box_fade, a_notice_that_faded_before_it_was_shown_does_not_block)
{
    class_message_box_fade notice("Saved successfully.", false);
    for (int i = 0; i < 12; ++i)
        tick(notice);
    // Guard against a blocking exec(): the code 7 differs from the expected 0, and 3000 ms is well
    // past the 1000 ms limit below.
    QTimer::singleShot(3000, &notice, [&] { notice.done(7); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(notice.exec(), 0);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(skin_folder, the_notice_takes_the_selected_skins_style_sheet_up_to_its_first_zero_byte)
{
    write_skins(1);
    // The array keeps the bytes after the embedded zero, and sizeof minus 1 drops just the closing
    // terminator. A QByteArray built from the bare pointer would end at the first zero, and the
    // file would not hold the part that has to be ignored.
    static const char qss[] = "QLabel { color: red; }\0#label_message { color: blue; }";
    write("resource/skin/blue/common/class_message_box_fade.qss", QByteArray(qss, sizeof qss - 1));
    class_message_box_fade notice("x", false);
    EXPECT_EQ(notice.styleSheet(), "QLabel { color: red; }");
}

TEST_F(skin_folder, a_missing_style_sheet_leaves_the_notice_unstyled_and_writes_one_debug_line)
{
    struct
    {
        const char* what;
        int selected;
    } cases[] = {{"selected skin without the file", 0}, {"skin id not in the list", 5}};
    write_skins(0);
    // Declared outside the loop because the check after it reads the line of the last case. The
    // unlisted id 5 must therefore stay last in the table.
    QStringList captured_debug;
    for (const auto& c : cases) {
        write_skins(c.selected);
        {
            td_test::debug_capture debug;
            class_message_box_fade notice("x", false);
            captured_debug = debug.lines();
            EXPECT_TRUE(notice.styleSheet().isEmpty()) << c.what;
        }
        ASSERT_EQ(captured_debug.size(), 1) << c.what;
        EXPECT_TRUE(captured_debug[0].startsWith("slot_change_skin::open qss file fail::")) << c.what;
        EXPECT_TRUE(captured_debug[0].contains("class_message_box_fade.qss")) << c.what;
    }
    // An id the list does not hold falls back to the folder "english".
    EXPECT_TRUE(captured_debug[0].contains("/resource/skin/english/common/"))
        << captured_debug[0].toStdString();
}

TEST_F(skin_folder, dialogs_carry_the_selected_skins_window_icon)
{
    write_skins(1);
    class_dialog_base without_icon;
    EXPECT_TRUE(without_icon.windowIcon().isNull());

    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(QColor(16, 171, 222));
    // QImage::save does not create missing folders, so the path has to exist first.
    QDir(dir.path()).mkpath("resource/pic/blue/ico");
    ASSERT_TRUE(picture.save(dir.path() + "/resource/pic/blue/ico/application.ico", "ICO"));
    class_dialog_base dialog;
    class_message_box_fade notice("x", false);
    EXPECT_FALSE(dialog.windowIcon().isNull());
    EXPECT_FALSE(notice.windowIcon().isNull());
}

TEST(dialog_base, escape_rejects_a_dialog_without_a_cancel_and_enter_reaches_the_default_button)
{
    class_dialog_base dialog;
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Return); });
    // Started once, this guard covers both exec() calls: if either key does nothing, the dialog
    // ends with 7, which is neither Accepted nor Rejected.
    QTimer::singleShot(3000, &dialog, [&] { dialog.done(7); });
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
}
