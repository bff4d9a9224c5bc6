// The file operations' dialogs on their own: the overwrite question, the copy-or-move
// question, the date range and the log browser's lists and buttons (over rows the
// test puts into the log model).
#include "class_checkable_header.h"
#include "dialog_duration.h"
#include "file_alert_dlg.h"
#include "gps_calendar_ctrl.h"
#include "viewer_copy_new_dlg.h"
#include "viewer_filter_model.h"
#include "viewer_log_browser.h"
#include "viewer_log_browser_view.h"
#include "viewer_model.h"

#include "program_fixture.h"
#include "td_modal.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the dialog, acting on it once it is shown; its exec() result.
int run_with(QDialog& dialog, const std::function<void()>& act)
{
    // The zero timer is queued before exec() blocks, so act runs as soon as the dialog's own event
    // loop turns.
    QTimer::singleShot(0, &dialog, act);
    // A dialog that act fails to close would block the test run, so after five seconds it is ended
    // with 99, a result none of the tests expects. Both timers have the dialog as context object
    // and die with it, so a leftover watchdog can't touch a destroyed dialog.
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(99); });
    return dialog.exec();
}

} // namespace

TEST(file_alert_dlg, each_button_returns_its_code_and_escape_cancels)
{
    // The buttons are found by object name, so renaming one in the dialog makes findChild return
    // null and the click crash. Cancel's 0 equals QDialog::Rejected, which is also what Escape
    // gives through reject().
    const struct
    {
        const char* button;
        int code;
    } cases[] = {{"btn_overwrite", 2},
                 {"btn_overwrite_all", 3},
                 {"btn_skip", 4},
                 {"btn_skip_all", 5},
                 {"btn_cancel", 0}};
    for (const auto& c : cases) {
        file_alert_dlg ask;
        EXPECT_EQ(run_with(ask, [&] { ask.findChild<QPushButton*>(c.button)->click(); }), c.code) << c.button;
    }
    file_alert_dlg ask;
    EXPECT_EQ(run_with(ask, [&] { QTest::keyClick(&ask, Qt::Key_Escape); }), 0) << "Escape, as Cancel";
}

TEST(file_alert_dlg, the_name_stays_one_line_of_plain_text)
{
    file_alert_dlg ask;
    // The name holds markup and is far longer than a dialog is wide. A label left on Qt's
    // automatic text format could take it for rich text, and one with word wrap could break it
    // over lines.
    const QString text = "The file <img src=x><b>" + QString(120, 'x') +
                         ".gpx</b> is already existing, do you want to overwrite it?";
    ask.set_text(text);
    auto* label = ask.findChild<QLabel*>("label_content");
    EXPECT_EQ(label->text(), text);
    // text() returns the string as it was set whatever the format, so the comparison above would
    // pass for a label that renders the tags. The format has to be checked separately.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_FALSE(label->wordWrap());
    EXPECT_EQ(ask.objectName(), "gps_base_dlg");
    EXPECT_EQ(ask.findChild<QLabel*>("label_title")->text(), "Confirmation");
}

TEST(viewer_copy_new_dlg, each_button_and_escape_report_their_bit_and_the_dont_ask_bit_then_close_with_0)
{
    // No button: Escape, which answers as Cancel does.
    const struct
    {
        // The action is a set of bits: 1 for copy, 2 for move, 4 for cancel, plus 8 when the box
        // is ticked. Move with the tick is 2 + 8 = 10, and cancelling with it still reports the 8,
        // giving 12.
        const char* button;
        bool tick;
        int action;
    } cases[] = {{"btn_copy", false, 1}, {"btn_copy", true, 9}, {"btn_move", false, 2},
                 {"btn_move", true, 10}, {"cancel", false, 4},  {"cancel", true, 12},
                 {nullptr, false, 4},    {nullptr, true, 12}};
    for (const auto& c : cases) {
        const char* name = c.button ? c.button : "Escape";
        viewer_copy_new_dlg dlg;
        QSignalSpy action(&dlg, &viewer_copy_new_dlg::signal_action);
        // Filled in from inside the signal, because after exec() returns the dialog is hidden in
        // any case. It shows that the signal goes out before the dialog closes.
        bool visible_when_signalled = false;
        QObject::connect(&dlg, &viewer_copy_new_dlg::signal_action,
                         [&] { visible_when_signalled = dlg.isVisible(); });
        // The result is 0 for copy and move as well as for cancel, so a caller can learn the
        // choice from the signal only, not from exec().
        EXPECT_EQ(run_with(dlg,
                           [&] {
                               dlg.findChild<QCheckBox*>("checkBox")->setChecked(c.tick);
                               if (c.button)
                                   dlg.findChild<QPushButton*>(c.button)->click();
                               else
                                   QTest::keyClick(&dlg, Qt::Key_Escape);
                           }),
                  0);
        // This has to be an ASSERT: with no signal recorded, action[0] below would index an empty
        // list.
        ASSERT_EQ(action.size(), 1) << name;
        EXPECT_EQ(action[0][0].toInt(), c.action) << name << c.tick;
        EXPECT_TRUE(visible_when_signalled);
    }
}

namespace {

// "widget" is the start calendar, whose day shows in label_4, and "widget_2" is the end calendar,
// whose day shows in label_5.
gps_calendar_ctrl* calendar(dialog_duration& d, const char* name)
{
    return d.findChild<gps_calendar_ctrl*>(name);
}

// A click on a day of the calendar, as the calendar reports it.
void click_day(gps_calendar_ctrl* c, const QDate& day)
{
    // The selection is set before the signal goes out, so a receiver that reads the calendar back
    // finds the new day and not the old one.
    c->slot_set_selected_date(day);
    emit c->current_date(day);
}

} // namespace

TEST(dialog_duration, ok_needs_an_end_after_the_start_and_reports_the_clicked_days)
{
    // Right after opening both calendars are on today: refused.
    {
        dialog_duration d;
        EXPECT_EQ(d.findChild<QLineEdit*>("label_4")->text(), QDate::currentDate().toString("yyyy/M/d"));
        QSignalSpy range(&d, &dialog_duration::signal_set_duration);
        bool open_after_message = false;
        // The handler is set up before the click that opens the message box, since that click does
        // not return while the box is waiting for an answer.
        td_test::when_modal([&](QWidget* box) {
            EXPECT_TRUE(td_test::label_texts(box).contains(
                "The end time must be later than start time,please reset the end time."));
            qobject_cast<QDialog*>(box)->done(QMessageBox::Ok);
            // Looking at the dialog is put off to a later event, after the code closing the box
            // has returned. The reject() then ends run_with, which would otherwise wait for the
            // watchdog.
            QTimer::singleShot(0, &d, [&] {
                open_after_message = d.isVisible();
                d.reject();
            });
        });
        run_with(d, [&] { d.findChild<QPushButton*>("pushButton")->click(); });
        EXPECT_TRUE(range.isEmpty());
        EXPECT_TRUE(open_after_message);
    }
    // 2024/3/1 to 2024/3/2, each clicked in its calendar: reported, and the dialog closes.
    {
        dialog_duration d;
        QSignalSpy range(&d, &dialog_duration::signal_set_duration);
        const int result = run_with(d, [&] {
            click_day(calendar(d, "widget"), QDate(2024, 3, 1));
            EXPECT_EQ(d.findChild<QLineEdit*>("label_4")->text(), "2024/3/1");
            // Only the start has been clicked so far, so the end field must still hold today: each
            // calendar changes its own field and leaves the other alone.
            EXPECT_EQ(d.findChild<QLineEdit*>("label_5")->text(), QDate::currentDate().toString("yyyy/M/d"));
            click_day(calendar(d, "widget_2"), QDate(2024, 3, 2));
            EXPECT_EQ(d.findChild<QLineEdit*>("label_4")->text(), "2024/3/1");
            EXPECT_EQ(d.findChild<QLineEdit*>("label_5")->text(), "2024/3/2");
            // Paging a calendar afterwards changes nothing the user picked.
            calendar(d, "widget")->slot_nxt_month();
            d.findChild<QPushButton*>("pushButton")->click();
        });
        // OK closes with 0 just as Cancel does in the last block, so the recorded signal is what
        // tells the two apart.
        EXPECT_EQ(result, 0);
        ASSERT_EQ(range.size(), 1);
        EXPECT_EQ(range[0][0].toDate(), QDate(2024, 3, 1));
        EXPECT_EQ(range[0][1].toDate(), QDate(2024, 3, 2));
    }
    // The same day, and an end before the start: refused, the dates kept; a new end passes.
    {
        dialog_duration d;
        // An empty set of log dates must not stop days from being picked or reported.
        d.set_log_dates({});
        QSignalSpy range(&d, &dialog_duration::signal_set_duration);
        int messages = 0;
        // Called once before each click that should be refused. The count of 2 at the end shows
        // that both refusals raised a box and that the accepted click raised none.
        auto answer_box = [&] {
            td_test::when_modal([&](QWidget* box) {
                ++messages;
                qobject_cast<QDialog*>(box)->done(QMessageBox::Ok);
            });
        };
        run_with(d, [&] {
            // With the start at 3/5, an end of 3/5 is refused because it is not later, 3/4 because
            // it is earlier, and 3/6 passes. The fields are read after the second refusal to show
            // that it reset nothing.
            click_day(calendar(d, "widget"), QDate(2024, 3, 5));
            click_day(calendar(d, "widget_2"), QDate(2024, 3, 5));
            answer_box();
            d.findChild<QPushButton*>("pushButton")->click();
            click_day(calendar(d, "widget_2"), QDate(2024, 3, 4));
            answer_box();
            d.findChild<QPushButton*>("pushButton")->click();
            EXPECT_EQ(d.findChild<QLineEdit*>("label_4")->text(), "2024/3/5");
            EXPECT_EQ(d.findChild<QLineEdit*>("label_5")->text(), "2024/3/4");
            // Checked here, inside the running dialog, because the next OK does add an entry to
            // the spy.
            EXPECT_TRUE(range.isEmpty());
            click_day(calendar(d, "widget_2"), QDate(2024, 3, 6));
            d.findChild<QPushButton*>("pushButton")->click();
        });
        EXPECT_EQ(messages, 2);
        ASSERT_EQ(range.size(), 1);
        EXPECT_EQ(range[0][1].toDate(), QDate(2024, 3, 6));
    }
    // Opened on a range: the fields and the calendars show it, and OK reports it as it stands.
    {
        dialog_duration d;
        // The dates are set before the dialog is shown, so opening it must not put both calendars
        // back on today.
        d.set_dates(QDate(2014, 3, 3), QDate(2014, 3, 20));
        EXPECT_EQ(d.findChild<QLineEdit*>("label_4")->text(), "2014/3/3");
        EXPECT_EQ(d.findChild<QLineEdit*>("label_5")->text(), "2014/3/20");
        EXPECT_EQ(calendar(d, "widget")->get_shown_date(), QDate(2014, 3, 3));
        EXPECT_EQ(calendar(d, "widget_2")->get_selected_date(), QDate(2014, 3, 20));
        QSignalSpy range(&d, &dialog_duration::signal_set_duration);
        run_with(d, [&] { d.findChild<QPushButton*>("pushButton")->click(); });
        ASSERT_EQ(range.size(), 1);
        EXPECT_EQ(range[0][0].toDate(), QDate(2014, 3, 3));
        EXPECT_EQ(range[0][1].toDate(), QDate(2014, 3, 20));
    }
    // Cancel reports nothing.
    {
        dialog_duration d;
        QSignalSpy range(&d, &dialog_duration::signal_set_duration);
        EXPECT_EQ(run_with(d, [&] { d.findChild<QPushButton*>("pushButton_2")->click(); }), 0);
        EXPECT_TRUE(range.isEmpty());
    }
}

// --- the log browser's lists and buttons ---

namespace {

// Builds one log entry for the model. Type and size are the same for every row and the end time
// repeats the start, so rows differ only in path, device flag, imei and start, the last being the
// first twelve digits of the date in the path.
position_item row(const char* path, bool device, const char* imei, const char* start)
{
    position_item item;
    set_field(item.path, QByteArray(path));
    set_field(item.imei, QByteArray(imei));
    set_field(item.type, QByteArray("CopCmd"));
    set_field(item.start_time, QByteArray(start));
    set_field(item.end_time, QByteArray(start));
    item.size = 2048;
    item.on_device = device;
    return item;
}

// The model is a single shared instance that outlives each test, so the rows are put in afresh
// before a test and taken out after it. The row counts the tests expect depend on that.
class browser_lists : public td_test::program_fixture
{
protected:
    void SetUp() override
    {
        td_test::program_fixture::SetUp();
        model = viewer_model::get_instance();
        // Loading comes before adding, so that rows left by earlier code don't add to the four
        // below.
        model->slot_load(0);
        add_rows();
    }
    void add_rows()
    {
        // Log 111 has two rows on the device and one on the PC, and 222 has one on the device. So
        // delete mode lists 4, copy mode for 111 lists 2, and an unplug leaves 1. Changing these
        // rows changes the numbers in the tests.
        model->append_items({
            row("fs:/fm/111/CopCmd2014030418340020140304184230.kml", true, "111", "201403041834"),
            row("fs:/fm/111/SipCmd2014022712100720140227121007.csv", true, "111", "201402271210"),
            row("/pc/position_logs/111/DurIdo2014022008210020140220085220.kml", false, "111", "201402200821"),
            row("fs:/fm/222/SipMan2014030116054320140301160543.gpx", true, "222", "201403011605"),
        });
    }
    void TearDown() override
    {
        // The rows are cleared while the base fixture is still set up, hence before its TearDown.
        model->slot_load(0);
        td_test::program_fixture::TearDown();
    }
    static viewer_filter_model* filter_of(viewer_log_browser& b)
    {
        // The view shows the model through a filter, so row numbers used in the tests are those of
        // the filtered list, not of the model.
        return qobject_cast<viewer_filter_model*>(
            b.findChild<viewer_log_browser_view*>("tableView")->model());
    }
    static bool enabled(viewer_log_browser& b, const char* name)
    {
        return b.findChild<QPushButton*>(name)->isEnabled();
    }
    viewer_model* model = nullptr;
};

} // namespace

TEST_F(browser_lists, the_buttons_follow_the_ticks_and_the_header_box_ticks_all)
{
    for (const bool delete_mode : {true, false}) {
        viewer_log_browser b(delete_mode, model);
        if (!delete_mode)
            b.set_imei("111");
        b.show();
        const QStringList actions =
            delete_mode ? QStringList{"btn_del"} : QStringList{"btn_copy", "btn_move"};
        // isHidden() reports whether the button itself was hidden, so the check does not depend on
        // the window being on screen.
        EXPECT_EQ(b.findChild<QPushButton*>("btn_del")->isHidden(), !delete_mode);
        EXPECT_EQ(b.findChild<QPushButton*>("btn_copy")->isHidden(), delete_mode);
        EXPECT_EQ(b.findChild<QLabel*>("label_title")->text(),
                  delete_mode ? "Delete files" : "Copy or move the file");
        for (const QString& a : actions)
            EXPECT_FALSE(enabled(b, qPrintable(a))) << a.toStdString();

        viewer_filter_model* f = filter_of(b);
        // Delete mode lists every log; copy mode this device's logs on the device only.
        EXPECT_EQ(f->rowCount(), delete_mode ? 4 : 2);
        // A click in column 0 toggles the tick: the first click enables the actions, and the
        // second, on the same cell, must disable them again.
        f->slot_click_react(f->index(0, 0));
        for (const QString& a : actions)
            EXPECT_TRUE(enabled(b, qPrintable(a))) << a.toStdString();
        f->slot_click_react(f->index(0, 0));
        for (const QString& a : actions)
            EXPECT_FALSE(enabled(b, qPrintable(a))) << a.toStdString();
        // A click elsewhere in the row ticks nothing.
        f->slot_click_react(f->index(0, 1));
        EXPECT_TRUE(f->checked_source_indexes().isEmpty());

        auto* header = qobject_cast<class_checkable_header*>(
            b.findChild<viewer_log_browser_view*>("tableView")->horizontalHeader());
        ASSERT_NE(header, nullptr);
        // The signal is emitted by hand in place of a mouse click on the first header section. It
        // toggles too: the first click ticks all the listed rows, which in copy mode is 2 and not
        // the model's 4, and the second clears them.
        emit header->sectionClicked(0);
        EXPECT_TRUE(header->get_checked());
        EXPECT_EQ(f->checked_source_indexes().size(), f->rowCount());
        for (const QString& a : actions)
            EXPECT_TRUE(enabled(b, qPrintable(a))) << a.toStdString();
        emit header->sectionClicked(0);
        EXPECT_TRUE(f->checked_source_indexes().isEmpty());
        for (const QString& a : actions)
            EXPECT_FALSE(enabled(b, qPrintable(a))) << a.toStdString();

        auto* view = b.findChild<viewer_log_browser_view*>("tableView");
        EXPECT_EQ(view->horizontalHeader()->sectionSize(0), 20);
        for (int c : {5, 6, 7})
            EXPECT_TRUE(view->isColumnHidden(c)) << c;
        EXPECT_FALSE(view->verticalHeader()->isVisible());
    }
}

// An unplug with the browser open takes the ticked device logs out of it: its buttons
// stay usable while a ticked log is left, and not once none is.
TEST_F(browser_lists, the_buttons_follow_ticked_logs_that_leave)
{
    for (const bool delete_mode : {true, false}) {
        SCOPED_TRACE(delete_mode);
        viewer_log_browser b(delete_mode, model);
        if (!delete_mode)
            b.set_imei("111");
        b.show();
        const char* action = delete_mode ? "btn_del" : "btn_copy";
        viewer_filter_model* f = filter_of(b);
        f->slot_select_all(true);
        // If the second tick were kept as a separate entry, one could outlive its row when the log
        // leaves, and the button would stay enabled with nothing to act on.
        f->slot_set_checked(0); // one log ticked twice over
        QList<bool> enabled_then;
        // Qt calls slots in the order they were connected, so whatever the browser connected while
        // it was built runs before this one, and the state read here is the button's updated one.
        QObject::connect(f, &viewer_filter_model::signal_index_checked, &b,
                         [&] { enabled_then << enabled(b, action); });
        model->clear_device_items();
        // Delete mode keeps its PC log ticked; copy mode listed the device's logs only.
        EXPECT_EQ(enabled_then, delete_mode ? (QList<bool>{true, true, true}) : (QList<bool>{true, false}));
        EXPECT_EQ(enabled(b, action), delete_mode);
        EXPECT_EQ(f->checked_source_indexes().size(), delete_mode ? 1 : 0);
        // The next mode needs all four rows again. Loading first drops the PC row that survived,
        // which would otherwise be listed twice.
        model->slot_load(0);
        add_rows();
    }
}

TEST_F(browser_lists, cancel_and_escape_reject_the_browser)
{
    for (const bool escape : {false, true}) {
        viewer_log_browser b(true, model);
        // Rejected is 0 while the watchdog gives 99, so a browser that ignores Cancel or Escape
        // fails here instead of hanging.
        const int result = run_with(b, [&] {
            if (escape)
                QTest::keyClick(&b, Qt::Key_Escape);
            else
                b.findChild<QPushButton*>("btn_cancel")->click();
        });
        EXPECT_EQ(result, int(QDialog::Rejected)) << escape;
    }
}

TEST_F(browser_lists, every_column_shows_its_contents_whole_without_a_scroll_bar)
{
    // A font half as large again as the default, as at a font DPI of 144: the Date
    // column went behind a horizontal scroll bar in the dialog's first width.
    const QFont before = QApplication::font();
    QFont large = before;
    // A DPI of 144 is 1.5 times the usual 96, so enlarging the point size by 1.5 gives text of the
    // same size without changing the screen.
    large.setPointSizeF(before.pointSizeF() * 1.5);
    QApplication::setFont(large);
    {
        // The inner block destroys the browser before the font is put back, so it is measured with
        // the large font alone.
        viewer_log_browser b(true, model);
        b.show();
        // Showing only queues part of the layout work; the events must run before widths and
        // scroll bar are read.
        QApplication::processEvents();
        auto* view = b.findChild<viewer_log_browser_view*>("tableView");
        ASSERT_EQ(view->model()->rowCount(), 4);
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        const QHeaderView* header = view->horizontalHeader();
        // Starts at 1 because column 0 holds the tick box at a fixed width of 20, not text.
        for (int c = 1; c < header->count(); ++c) {
            if (view->isColumnHidden(c))
                continue;
            // QTableView makes sizeHintForColumn protected, while it is public in
            // QAbstractItemView. The cast gives access, and being virtual the call still reaches
            // the table's version.
            EXPECT_GE(header->sectionSize(c), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c))
                << c;
            // The column's left edge plus its width is its right edge, which must lie within the
            // visible area. This also catches a column pushed out of sight while the scroll bar is
            // switched off.
            EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), view->viewport()->width())
                << c;
        }
    }
    // The font belongs to the whole application, so later tests would otherwise run with the large
    // one.
    QApplication::setFont(before);
}
