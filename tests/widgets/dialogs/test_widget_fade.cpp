// The small fading notice: its opacity steps, the close on the 11th tick (also
// when never shown), its skin file and the bare form.
#include "class_widget_fade.h"
#include "debug_capture.h"
#include "program_fixture.h"
#include "test_events.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class fade_folder : public td_test::empty_program_fixture
{
protected:
    // The base runs first because it prepares the folder that write() puts the skin list into.
    void SetUp() override
    {
        td_test::empty_program_fixture::SetUp();
        write("config/skin.xml", "<skins selected_id=\"0\">\n"
                                 "    <skin id=\"0\" name=\"default\" display_name=\"Default\"/>\n"
                                 "</skins>\n");
    }
};

// Advances the fade by one step without waiting. The slot runs directly in this thread, so the
// opacity read next is already the new one.
double tick(class_widget_fade& notice)
{
    EXPECT_TRUE(QMetaObject::invokeMethod(&notice, "slot_change_opacity"));
    return notice.windowOpacity();
}

} // namespace

TEST_F(fade_folder, each_tick_lowers_the_opacity_by_a_growing_step_and_the_eleventh_closes_it)
{
    // The steps start at 0.05 and grow by 0.01: 1.0 - 0.05 = 0.95, then - 0.06 = 0.89, down to
    // 0.05 after the tenth. The eleventh step, 0.15, would pass zero, so it closes the notice.
    const double expected[] = {0.95, 0.89, 0.82, 0.74, 0.65, 0.55, 0.44, 0.32, 0.19, 0.05};
    class_widget_fade notice("Title", "Saved.");
    QSignalSpy finished(&notice, &QDialog::finished);
    notice.show();
    EXPECT_DOUBLE_EQ(notice.windowOpacity(), 1.0);
    // The notice has its own fade timer running from construction. The loop does not return to the
    // event loop, so only the ticks made by hand count.
    for (int i = 0; i < 10; ++i) {
        // The window keeps its opacity in whole 1/255 steps, rounded down.
        EXPECT_NEAR(tick(notice), expected[i], 1.5 / 255) << "tick " << i + 1;
        EXPECT_TRUE(notice.isVisible()) << "tick " << i + 1;
    }
    EXPECT_EQ(tick(notice), 0.0);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(notice.findChild<QLabel*>("label_fade_title")->text(), "Title");
    EXPECT_EQ(notice.findChild<QLabel*>("label_fade_body_hint_content")->text(), "Saved.");
    EXPECT_TRUE(notice.isModal());
    EXPECT_EQ(notice.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(notice.windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(fade_folder, it_fades_from_construction_and_closes_after_about_1100_ms_shown_or_not)
{
    for (const bool shown : {false, true}) {
        // The clock starts before the constructor because the fade does too. Started later, it
        // would measure too little against the lower bound.
        QElapsedTimer clock;
        clock.start();
        class_widget_fade notice("", "Saved.");
        if (shown) {
            QTimer::singleShot(5000, &notice, [&] { notice.done(7); }); // only if it never fades
            EXPECT_EQ(notice.exec(), 0);
        } else {
            // A notice that is not shown has no exec() of its own, so the events are pumped here
            // until the fade reaches zero or 5000 ms have passed.
            EXPECT_TRUE(td_test::pump_until([&] { return notice.windowOpacity() <= 0.0; }, 5000));
            EXPECT_TRUE(notice.isHidden());
        }
        const qint64 elapsed = clock.elapsed();
        // Eleven 100 ms ticks; coarse timers may fire up to 5 % early.
        EXPECT_GE(elapsed, 1045) << "shown " << shown;
        EXPECT_LT(elapsed, 5000) << "shown " << shown;
        // Kept to compare after the next round of events: equal values show that no late tick
        // moved the opacity.
        const double stopped = notice.windowOpacity();
        // No timer of the notice runs on, so nothing changes it any more.
        for (const QTimer* timer : notice.findChildren<QTimer*>())
            EXPECT_FALSE(timer->isActive()) << "shown " << shown;
        QCoreApplication::processEvents();
        EXPECT_EQ(notice.windowOpacity(), stopped) << "the timer stopped";
    }
}

TEST_F(fade_folder, the_skins_common_style_sheet_is_applied_and_a_missing_one_writes_one_line)
{
    write("resource/skin/default/common/class_widget_fade.qss", "#label_fade_title { color: red; }");
    {
        class_widget_fade notice("t", "m");
        EXPECT_EQ(notice.styleSheet(), "#label_fade_title { color: red; }");
    }
    QFile::remove(path("resource/skin/default/common/class_widget_fade.qss"));
    // Copied out of the inner block so that the lines can be checked after the capture and the
    // notice are gone.
    QStringList lines;
    {
        td_test::debug_capture debug;
        class_widget_fade notice("t", "m");
        lines = debug.lines();
        EXPECT_TRUE(notice.styleSheet().isEmpty());
    }
    // Stops the test on a wrong count, since the next lines read the first entry.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("slot_change_skin::open qss file fail::"));
    EXPECT_TRUE(lines[0].contains("/resource/skin/default/common/class_widget_fade.qss"));
}

TEST_F(fade_folder, the_bare_form_has_no_texts_skin_or_fade)
{
    // The sheet is there on purpose: an empty style sheet then means that the bare form did not
    // load it, not that the file was missing.
    write("resource/skin/default/common/class_widget_fade.qss", "#label_fade_title { color: red; }");
    class_widget_fade bare;
    EXPECT_TRUE(bare.styleSheet().isEmpty());
    EXPECT_TRUE(bare.findChild<QLabel*>("label_fade_title")->text().isEmpty());
    // Has to stop the test on null, because the next line uses the pointer.
    ASSERT_NE(bare.findChild<QGraphicsView*>("graphics_view_hint"), nullptr);
    EXPECT_LE(bare.findChild<QGraphicsView*>("graphics_view_hint")->maximumWidth(), 50);
    // Nothing would start a fade: the bare form runs no timer.
    for (const QTimer* timer : bare.findChildren<QTimer*>())
        EXPECT_FALSE(timer->isActive());
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(bare.windowOpacity(), 1.0);
    EXPECT_FALSE(bare.windowFlags() & Qt::FramelessWindowHint);
}
