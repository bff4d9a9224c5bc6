// The suite's progress dialog and the viewer dialogs' base.
#include "class_process_dlg.h"
#include "debug_capture.h"
#include "gps_base_dlg.h"
#include "program_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Looks up the dialog's widgets by object name, so renaming one in the form breaks the tests that
// use it. The pointers belong to the dialog and must not be used after it is gone.
struct dialog_parts
{
    explicit dialog_parts(QWidget* d)
        : title(d->findChild<QLabel*>("label_title")), tips(d->findChild<QLabel*>("label_tips")),
          counter(d->findChild<QLabel*>("label_cur_tip")), bar(d->findChild<QProgressBar*>("progressBar")),
          cancel(d->findChild<QPushButton*>("button_cancel"))
    {
    }
    QLabel* title;
    QLabel* tips;
    QLabel* counter;
    QProgressBar* bar;
    QPushButton* cancel;
};

class skin_folder : public td_test::empty_program_fixture
{
protected:
    // Skin 0 is "default" and skin 1 is "blue". These names are also the folder names the tests
    // use under resource/skin and resource/pic.
    void write_skins(int selected)
    {
        write("config/skin.xml", QByteArray("<skins selected_id=\"") + QByteArray::number(selected) +
                                     "\">\n"
                                     "    <skin id=\"0\" name=\"default\" display_name=\"Default\"/>\n"
                                     "    <skin id=\"1\" name=\"blue\" display_name=\"Blue\"/>\n"
                                     "</skins>\n");
    }
};

// A dialog on the base without a class of its own: its style sheet is gps_base_dlg.qss.
class plain_dialog : public gps_base_dlg
{
public:
    // The class has no Q_OBJECT, so its meta object still reports gps_base_dlg as the class name.
    // Loading the sheet is a call the derived class makes itself, once the base is built.
    plain_dialog() { load_style_sheet(); }
};

} // namespace

TEST(process_dlg, construction_shows_title_tips_and_only_the_parts_asked_for)
{
    // After the parent come three switches: the Cancel button, percent mode and the counter. The
    // second dialog below turns the first and the last off.
    class_process_dlg shown("Copying...", "%1 Copying,please wait.", nullptr, true, false, true);
    dialog_parts p(&shown);
    EXPECT_EQ(p.title->text(), "Copying...");
    // No file yet: the place marker is not shown as it stands.
    EXPECT_EQ(p.tips->text(), " Copying,please wait.");
    // isHidden() is used because the dialog is not shown: isVisible() would be false for all its
    // children, hidden on purpose or not.
    EXPECT_FALSE(p.cancel->isHidden());
    EXPECT_FALSE(p.counter->isHidden());
    EXPECT_EQ(shown.windowFlags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
              Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(shown.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(shown.isModal());

    class_process_dlg bare("Downloading...", QString(), nullptr, false, true, false);
    dialog_parts q(&bare);
    EXPECT_TRUE(q.cancel->isHidden());
    EXPECT_TRUE(q.counter->isHidden());
}

TEST(process_dlg, counts_bar_and_end_signal_follow_each_update)
{
    // current, total -> counter text, bar value, end signals (through slot_date_process)
    struct
    {
        int current, total;
        const char* counter;
        int bar;
        int done;
    } cases[] = {
        {0, 5, "0/5", 0, 0},       {2, 5, "2/5", 40, 0},
        {5, 5, "5/5", 100, 1},     {7, 5, "7/5", 100, 0}, // 140 lies outside the bar: unchanged, no end
        {-1, -1, "-1/-1", 100, 2},                        // both end tests hold
        {3, 0, "3/0", 100, 1},                            // a count without a total stops before the end test
    };
    // One dialog serves all rows, so the bar's value carries over and the order of the rows
    // matters. 2 of 5 gives 200 / 5 = 40 and 5 of 5 gives 100. QProgressBar ignores the 140 of 7
    // of 5 and stays at 100, and -100 / -1 gives 100 again.
    class_process_dlg dlg("t", "tips", nullptr);
    dialog_parts p(&dlg);
    QSignalSpy done(&dlg, &class_process_dlg::signal_process_done);
    for (const auto& c : cases) {
        // Cleared so that the count below belongs to this row alone.
        done.clear();
        dlg.slot_date_process(c.current, c.total);
        EXPECT_EQ(p.counter->text(), c.counter) << c.current << "/" << c.total;
        EXPECT_EQ(p.bar->value(), c.bar) << c.current << "/" << c.total;
        EXPECT_EQ(p.bar->maximum(), 100);
        EXPECT_EQ(done.count(), c.done) << c.current << "/" << c.total;
        // This slot carries no file name, so the tips must stay as the constructor set them.
        EXPECT_EQ(p.tips->text(), "tips");
    }
}

TEST(process_dlg, the_tips_take_the_name_of_each_update_as_plain_text)
{
    class_process_dlg dlg("Copying...", "%1 Copying,please wait.", nullptr);
    dialog_parts p(&dlg);
    QSignalSpy done(&dlg, &class_process_dlg::signal_process_done);
    // An empty name takes the place of "%1", which leaves the space that followed the marker at
    // the front.
    dlg.slot_data_loading(0, 3, QString());
    EXPECT_EQ(p.tips->text(), " Copying,please wait.");
    EXPECT_EQ(p.counter->text(), "0/3");
    // A name is shown as it stands, never as markup, and a "%2" inside it stays.
    const QString name = "<img src=x>%2<b>CopCmd.gpx</b>";
    dlg.slot_data_loading(1, 3, name);
    EXPECT_EQ(p.tips->text(), name + " Copying,please wait.");
    EXPECT_EQ(p.tips->textFormat(), Qt::PlainText);
    EXPECT_EQ(p.counter->textFormat(), Qt::PlainText);
    // One of three is 100 / 3, cut down to the whole number 33.
    EXPECT_EQ(p.bar->value(), 33);
    EXPECT_EQ(done.count(), 0);
    dlg.slot_data_loading(3, 3, "last.kml");
    EXPECT_EQ(p.bar->value(), 100);
    EXPECT_EQ(done.count(), 1);
    dlg.slot_data_loading(-1, -1, QString());
    // The spy is not cleared in this test: one signal from 3 of 3 plus two from -1 of -1 make
    // three.
    EXPECT_EQ(done.count(), 3);

    // QString::arg() writes a warning when the text has no place marker. Tips without "%1" must
    // therefore come through unchanged and without such a line, and the capture has to exist
    // before the update.
    class_process_dlg no_marker("Loading", "Loading ......, please wait.", nullptr);
    td_test::debug_capture warnings(td_test::debug_capture::as_shipped);
    no_marker.slot_data_loading(1, 2, "x");
    EXPECT_EQ(dialog_parts(&no_marker).tips->text(), "Loading ......, please wait.");
    EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.lines().join('\n').toStdString();
}

TEST(process_dlg, percent_mode_shows_a_share)
{
    class_process_dlg dlg("Downloading...", QString(), nullptr, false, true, true);
    dialog_parts p(&dlg);
    dlg.slot_date_process(1, 3);
    EXPECT_EQ(p.counter->text(), "33%");
    dlg.slot_date_process(3, 3);
    EXPECT_EQ(p.counter->text(), "100%");
    dlg.slot_date_process(-1, -1);
    // Taken as a plain division, -1 of -1 would read as 100%, so the counter is expected to be
    // empty instead.
    EXPECT_EQ(p.counter->text(), QString()); // no share of no total
    // Large counts do not overflow.
    dlg.slot_date_process(30000000, 60000000);
    // 30000000 times 100 is 3000000000, more than the 2147483647 a 32-bit int can hold, so the
    // share depends on a wider type or another order of calculation.
    EXPECT_EQ(p.counter->text(), "50%");
    EXPECT_EQ(p.bar->value(), 50);
}

TEST(process_dlg, the_two_argument_update_closes_at_a_total_of_one_and_after_a_pause_at_the_end)
{
    {
        class_process_dlg dlg("Downloading...", QString(), nullptr, false, true, true);
        // Queued before exec() so that the update arrives while the dialog is running. With a
        // total of 1 the update closes it even though the current count is still 0.
        QTimer::singleShot(0, &dlg, [&] { dlg.slot_data_loading(0, 1); });
        QTimer::singleShot(3000, &dlg, [&] { dlg.done(7); });
        EXPECT_EQ(dlg.exec(), 0);
    }
    class_process_dlg dlg("Downloading...", QString(), nullptr, false, true, true);
    dialog_parts p(&dlg);
    // Stays at -1 if the queued lambda does not get as far as the last update, and then the check
    // for the pause fails.
    qint64 paused = -1;
    QTimer::singleShot(0, &dlg, [&] {
        dlg.slot_data_loading(40, 100);
        EXPECT_TRUE(dlg.isVisible());
        QElapsedTimer clock;
        clock.start();
        // The pause lies inside this call, so timing the call measures it. The limit of 490 ms
        // leaves a little room below half a second.
        dlg.slot_data_loading(100, 100);
        paused = clock.elapsed();
    });
    QTimer::singleShot(5000, &dlg, [&] { dlg.done(7); });
    EXPECT_EQ(dlg.exec(), 0);
    EXPECT_GE(paused, 490);
    EXPECT_EQ(p.bar->value(), 100);
}

TEST(process_dlg, cancel_and_escape_signal_then_end_the_dialog_and_return_never_cancels)
{
    for (const bool escape : {false, true}) {
        // WA_DeleteOnClose makes the dialog delete itself, so it must live on the heap. The
        // QPointer turns null at that moment, which the end of the loop checks.
        QPointer<class_process_dlg> dlg = new class_process_dlg("Copying...", "%1", nullptr);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        QSignalSpy cancelled(dlg.data(), &class_process_dlg::signal_cancel_clicked);
        QSignalSpy finished(dlg.data(), &QDialog::finished);
        dlg->open();
        // QDialog lets Return press an auto-default button, and a Cancel button would be a
        // candidate. The dialog has to prevent that, or a stray Return would stop the task.
        QTest::keyClick(dlg, Qt::Key_Return);
        EXPECT_TRUE(dlg->isVisible()) << "a task goes on when Return is pressed";
        if (escape)
            QTest::keyClick(dlg, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog_parts(dlg).cancel, Qt::LeftButton);
        EXPECT_EQ(cancelled.count(), 1) << escape;
        ASSERT_EQ(finished.count(), 1) << escape;
        EXPECT_EQ(finished[0][0].toInt(), 0);
        // Deletion on close is posted as a deferred delete, and no event loop is running here to
        // carry it out. Without this call the pointer would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dlg.isNull());
    }
    // Without Cancel, Escape does not stop the task either.
    class_process_dlg running("Copying...", "%1", nullptr, false);
    QSignalSpy cancelled(&running, &class_process_dlg::signal_cancel_clicked);
    running.open();
    QTest::keyClick(&running, Qt::Key_Escape);
    EXPECT_TRUE(running.isVisible());
    EXPECT_EQ(cancelled.count(), 0);
}

TEST(process_dlg, a_language_change_restores_the_forms_texts_until_the_next_update)
{
    class_process_dlg dlg("Copying...", "%1 Copying,please wait.", nullptr);
    dialog_parts p(&dlg);
    dlg.slot_data_loading(1, 2, "a.gpx");
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns and does not take ownership, so the event can
    // live on the stack.
    QCoreApplication::sendEvent(&dlg, &change);
    EXPECT_EQ(p.title->text(), "Hint");
    EXPECT_EQ(p.tips->text(), QString());
    EXPECT_EQ(p.counter->text(), QString());
    EXPECT_EQ(p.cancel->text(), "Cancel");
    // The tips come back with their wording, so the dialog must keep the constructor's text apart
    // from the label that the language change has emptied.
    dlg.slot_data_loading(2, 2, "b.gpx");
    EXPECT_EQ(p.tips->text(), "b.gpx Copying,please wait.");
}

TEST_F(skin_folder, the_progress_dialog_takes_the_selected_skins_common_style_sheet)
{
    write_skins(1);
    write("resource/skin/blue/common/class_process_dlg.qss", "#label_tips { color: red; }");
    class_process_dlg dlg("t", "x", nullptr);
    EXPECT_EQ(dlg.styleSheet(), "#label_tips { color: red; }");

    write_skins(0);
    // The capture must start before the dialog is built, because the failed open is reported
    // during construction.
    td_test::debug_capture debug;
    class_process_dlg unstyled("t", "x", nullptr);
    EXPECT_TRUE(unstyled.styleSheet().isEmpty());
    ASSERT_EQ(debug.lines().size(), 1);
    EXPECT_TRUE(debug.lines()[0].startsWith("slot_change_skin::open qss file fail::"));
}

TEST_F(skin_folder, the_base_is_frameless_named_styled_from_skin_0_and_iconed_from_the_selected_skin)
{
    write_skins(1);
    // The length 27 is 22 characters of style sheet, the zero byte and the 4 of "junk". Without it
    // the literal would end at the zero, and nothing would show that the rest is cut off.
    write("resource/skin/default/viewer/gps_base_dlg.qss", QByteArray("QLabel { color: red; }\0junk", 27));
    // A decoy: skin 1 is selected, yet the red sheet of skin 0 must win. The icon further down
    // does come from the selected skin.
    write("resource/skin/blue/viewer/gps_base_dlg.qss", "QLabel { color: blue; }");
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(QColor(16, 171, 222));
    QDir(dir.path()).mkpath("resource/pic/blue/ico");
    ASSERT_TRUE(picture.save(dir.path() + "/resource/pic/blue/ico/application.ico", "ICO"));

    plain_dialog dlg;
    EXPECT_EQ(dlg.objectName(), "gps_base_dlg");
    // The whole value is compared, so an additional window flag would fail here, unlike the masked
    // check on the progress dialog.
    EXPECT_EQ(int(dlg.windowFlags()), 0x803);
    EXPECT_TRUE(dlg.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(dlg.styleSheet(), "QLabel { color: red; }");
    EXPECT_FALSE(dlg.windowIcon().isNull());
    EXPECT_EQ(dlg.size(), QSize(400, 300));

    // Sets a title first so that the language change has something to clear.
    dlg.setWindowTitle("x");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dlg, &change);
    EXPECT_EQ(dlg.windowTitle(), QString());

    // Escape rejects a dialog without a Cancel of its own.
    QTimer::singleShot(0, &dlg, [&] { QTest::keyClick(&dlg, Qt::Key_Escape); });
    QTimer::singleShot(5000, &dlg, [&] { dlg.done(3); }); // only if Escape did nothing
    EXPECT_EQ(dlg.exec(), int(QDialog::Rejected));

    // Without the file the dialog is unstyled and says nothing.
    QFile::remove(dir.path() + "/resource/skin/default/viewer/gps_base_dlg.qss");
    // Unlike the progress dialog, which writes a debug line for a missing sheet, this base must
    // stay silent.
    td_test::debug_capture debug;
    plain_dialog unstyled;
    EXPECT_TRUE(unstyled.styleSheet().isEmpty());
    EXPECT_TRUE(debug.lines().isEmpty());
}
