// The history page end to end against the simulated device: the log read from
// fm/history_log.txt when the page is shown after a login, shown by kind,
// exported as UTF-8 text (and not over a good file when the disk is full), and
// cleared on the device.
#include "class_history_device_setting_main.h"
#include "class_itemdelegate.h"
#include "class_tablemodel.h"
#include "class_tableview.h"
#include "device_tab_fixture.h"

#include "file_size_limit.h"
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cerrno>

#include <csignal>
#include <sys/resource.h>

namespace {

// The whole demo log as exported: CR LF ends, times as the bare 12 digits rather than the shown
// form, and field names like the table's headers. The details take three lines, the last two
// without a name. The kinds run from 0 to 4, which in this log is also the order of time.
const QByteArray demo_export = "Command reception\r\n"
                               "Time: 201305290755\r\n"
                               "Name: CopCmd\r\n"
                               "Sender: family@example.jp\r\n"
                               "Sent message\r\n"
                               "Time: 201305290806\r\n"
                               "Type: CopCmd\r\n"
                               "Result: Success\r\n"
                               "Destination: family@example.jp\r\n"
                               "Setting change\r\n"
                               "Time: 201305291000\r\n"
                               "Type of setting change: Positioning schedule\r\n"
                               "The content of change: Schedule 1\r\n"
                               "07:00 every day\r\n"
                               "Notify: on\r\n"
                               "Positioning\r\n"
                               "Time: 201305300700\r\n"
                               "Type of positioning: Schedule\r\n"
                               "Notification timing ( if Geo Fencing): 07:00\r\n"
                               "E-mail Address Notification Reception\r\n"
                               "Time: 201305301200\r\n"
                               "Type: Address changed\r\n";

using td_test::file_size_limit;

// Holds a page over a simulated device. The order matters: connect, build the page, show it, then
// log in. A test that must change the device's files or faults first connects by itself and then
// calls open().
class history_page : public device_tab_fixture
{
protected:
    void TearDown() override
    {
        // The page was given the plain sdk pointer, so it has to be gone before the base fixture
        // takes its own part down.
        page.reset();
        device_tab_fixture::TearDown();
    }

    void make_page()
    {
        // Takes sdk as it is at this moment, so a device must have been connected before.
        page = std::make_unique<class_history_device_setting_main>(sdk.get(), nullptr);
        page->resize(980, 560);
    }
    // Shown and logged in, and the delayed read done.
    void open(const QString& state = QStringLiteral("demo"))
    {
        // When the test has already connected, that connection is kept and state has no effect.
        if (!sdk)
            connect_device(state);
        make_page();
        page->show();
        login_and_wait();
    }
    void login_and_wait()
    {
        // Counted before the login, so that a later read is told apart from those already made.
        // This lets the function be called again in the same test.
        const int reads = requests_of(0x13, 0x000F);
        // Called by name through the meta-object, which works whatever the slot's access is.
        QMetaObject::invokeMethod(page.get(), "slot_init_login_status", Q_ARG(bool, true));
        // The read runs in one go on the GUI thread: once the device saw it, it is done.
        ASSERT_TRUE(td_test::pump_until([&] { return requests_of(0x13, 0x000F) > reads; }));
    }
    void put_log(const QByteArray& text)
    {
        // Replaces the log on the device only. The page keeps its old records until a login makes
        // it read again.
        emulator().call(
            [&](class_emulator_engine& e) { e.state().files.put_file("fm/history_log.txt", text); });
    }

    template <typename T = QWidget>
    T* find(const char* name) const
    {
        T* w = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // All records of every kind, whichever is chosen in the list.
    class_tablemodel* model() const { return page->table_model(); }
    // The model the view really uses, filtered to the chosen kind: with the demo log it has one
    // row where model() has five. Row numbers of the two must not be mixed.
    QAbstractItemModel* shown() const { return find<class_tableview>("tableView")->model(); }
    void choose_type(int type)
    {
        // Chooses by a real click, so the list's own selection handling is tested too. visualRect
        // gives viewport coordinates, so the click goes to the viewport and not to the list. The
        // row in the list is the kind's number.
        auto* list = find<QListView>("listView");
        const QRect r = list->visualRect(list->model()->index(type, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    QString header(int column) const { return shown()->headerData(column, Qt::Horizontal).toString(); }
    QString cell(int row, int column) const { return shown()->index(row, column).data().toString(); }
    // Hidden columns still exist in the model and keep their numbers, so the list may have gaps:
    // {0, 1, 3} means that column 2 is hidden.
    QList<int> visible_columns() const
    {
        QList<int> out;
        for (int c = 0; c < 6; ++c)
            if (!find<class_tableview>("tableView")->isColumnHidden(c))
                out << c;
        return out;
    }
    // The two buttons must agree at every call, so each use of this function checks that as well.
    bool buttons_enabled() const
    {
        const bool e = find<QPushButton>("export_2")->isEnabled();
        EXPECT_EQ(find<QPushButton>("Delete")->isEnabled(), e);
        return e;
    }

    // Export through the save dialog, to path; the overwrite question answered yes.
    // The notice of success, or the failure box (answered Ok), lands in notice.
    void export_to(const QString& path, bool expect_notice, bool asks_overwrite = false)
    {
        // The steps are laid down in the order the dialogs appear, and before the click that opens
        // the first one.
        td_test::dialog_script script;
        script.then("QFileDialog", [path](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Save File");
            EXPECT_EQ(dialog->nameFilters(), QStringList("TXT file(*.txt)"));
            // Typed into the name field, as a user does.
            dialog->setDirectory(QFileInfo(path).absolutePath());
            // This is the object name inside Qt's own file dialog; a native dialog has no such
            // child.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QFileInfo(path).fileName());
            // QFileDialog keeps accept() protected, so it is invoked by name. It also runs the
            // dialog's own checks, among them the question about an existing file.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // Asked from within accept(), so this step must stand between the save dialog and the
        // notice.
        if (asks_overwrite)
            script.then("QMessageBox",
                        [](QWidget* d) { qobject_cast<QMessageBox*>(d)->button(QMessageBox::Yes)->click(); });
        // Success and failure come as different classes, so a notice of the wrong sort does not
        // match the script.
        if (expect_notice)
            script.then("class_message_box_fade", note(notice));
        else
            script.then("class_message_box", note(notice, "Ok"));
        find<QPushButton>("export_2")->click();
        finish(script);
    }

    std::unique_ptr<class_history_device_setting_main> page;
    QString notice, question;
    // A new folder for each test, removed with the fixture, so no export meets a file from another
    // test.
    QTemporaryDir out;
};

} // namespace

TEST_F(history_page, the_log_is_read_after_login_and_shown_by_kind)
{
    // Does the steps of open() by hand, because the state between the login and the delayed read
    // is looked at first.
    connect_device();
    make_page();
    page->show();
    QMetaObject::invokeMethod(page.get(), "slot_init_login_status", Q_ARG(bool, true));
    // Between the show and the read: enabled, the first kind chosen, nothing to export yet.
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(buttons_enabled());
    EXPECT_EQ(find<QListView>("listView")->selectionModel()->selectedIndexes().value(0).row(), 0);
    // Waits for the rows first and the buttons second, as the buttons stay disabled while there is
    // nothing to export.
    ASSERT_TRUE(td_test::pump_until([&] { return model()->rowCount() == 5; }));
    EXPECT_TRUE(td_test::pump_until([&] { return buttons_enabled(); }));

    // What each kind shows. Headers and cells line up with columns, not with the numbers 0, 1, 2,
    // so r.headers[i] belongs to column r.columns[i].
    struct row
    {
        int type;
        QList<int> columns;
        QStringList headers; // of the visible columns
        QStringList cells;
        int time_width;
    } rows[] = {
        {0, {0, 1, 3}, {"Time", "Name", "Sender"}, {"2013/05/29 07:55", "CopCmd", "family@example.jp"}, 230},
        {1,
         {0, 1, 2, 3},
         {"Time", "Type", "Result", "Destination"},
         {"2013/05/29 08:06", "CopCmd", "Success", "family@example.jp"},
         150},
        {2,
         {0, 1, 4},
         {"Time", "Type of setting change", "The content of change"},
         {"2013/05/29 10:00", "Positioning schedule", ""},
         190},
        {3,
         {0, 1, 2},
         {"Time", "Type of positioning", "Notification timing ( if Geo Fencing)"},
         {"2013/05/30 07:00", "Schedule", "07:00"},
         190},
        {4, {0, 1}, {"Time", "Type"}, {"2013/05/30 12:00", "Address changed"}, 230},
    };
    for (const row& r : rows) {
        choose_type(r.type);
        // The demo log has one record of each kind, so every choice must leave exactly one of the
        // five.
        ASSERT_EQ(shown()->rowCount(), 1) << r.type;
        EXPECT_EQ(visible_columns(), r.columns) << r.type;
        for (int i = 0; i < r.columns.size(); ++i) {
            EXPECT_EQ(header(r.columns[i]), r.headers[i]) << r.type;
            // An empty expected cell means "not compared here": the details of the setting change
            // are HTML and are looked at after the loop.
            if (!r.cells[i].isEmpty()) {
                EXPECT_EQ(cell(0, r.columns[i]), r.cells[i]) << r.type;
            }
        }
        EXPECT_EQ(find<class_tableview>("tableView")->columnWidth(0), r.time_width) << r.type;
        EXPECT_TRUE(find<class_tableview>("tableView")->horizontalHeader()->stretchLastSection());
    }
    // The details of a setting change are lines, shown as rich text and centred vertically only.
    choose_type(2);
    // Column 4 holds the details, which only the setting changes show.
    const QModelIndex details = shown()->index(0, 4);
    EXPECT_TRUE(details.data(class_tablemodel::rich_text_role).toBool());
    EXPECT_TRUE(details.data().toString().contains("Schedule 1</p>"));
    EXPECT_EQ(details.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignVCenter));
    // A plain cell of the same row, for contrast: it is centred both ways.
    EXPECT_EQ(shown()->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // The bound is 36 pixels, three lines of 12, which a row of one text line would not reach.
    EXPECT_GT(find<class_tableview>("tableView")->rowHeight(0), 3 * 12) << "as high as its three lines";

    // Shown again: read no more.
    const int reads = requests_of(0x13, 0x000F);
    page->hide();
    page->show();
    td_test::pump(50); // a read would start within it
    EXPECT_EQ(requests_of(0x13, 0x000F), reads);
}

TEST_F(history_page, every_record_is_exported_as_utf8_text)
{
    open();
    // Another kind than the first is on screen, so an export of just the visible rows would hold
    // only the positioning.
    choose_type(3);
    const QString path = out.filePath("history.txt");
    export_to(path, true);
    EXPECT_EQ(notice, "Exported successfully.");
    // Opened without text translation, so the CR LF ends are compared byte for byte.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), demo_export) << "every kind, whichever is shown";

    // A name without an extension gets ".txt"; text of any script is UTF-8, without a mark.
    put_log("History Type: Positioning\nDate Time: 201403051230\nPos Type: 手動\n");
    // A new login reads the log again though the page was never hidden, and the new record
    // replaces the five old ones.
    login_and_wait();
    export_to(out.filePath("second"), true);
    QFile second(out.filePath("second.txt"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    // The record has no notification time, yet its line is written with an empty value after the
    // colon.
    EXPECT_EQ(second.readAll(),
              QByteArray("Positioning\r\nTime: 201403051230\r\nType of positioning: 手動\r\n"
                         "Notification timing ( if Geo Fencing): \r\n"));
}

// A write that fails (a full disk) is said with its cause, and the file that
// was there before is still whole; nothing half-written is left beside it.
TEST_F(history_page, an_export_that_cannot_be_written_keeps_the_old_file)
{
    open();
    const QString path = out.filePath("kept.txt");
    {
        // The inner block closes the file, so its text is on disk before the export begins.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the earlier export\n");
    }
    td_test::debug_capture debug;
    {
        // The limit of 64 bytes is far below the length of the export, so the write fails partway.
        // It holds for this block only; the second export runs without it.
        file_size_limit disk_full(64);
        // The overwrite is even confirmed with Yes, and the old text must still survive the
        // failure.
        export_to(path, false, true);
    }
    EXPECT_TRUE(debug.contains("vortel The history export failed!"));
    EXPECT_EQ(notice, "Failed|Failed to export the history.<br>The disk is full.");
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the earlier export\n"));
    // Hidden files are listed too, so a temporary file left behind would show.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList("kept.txt"));

    // With room, the same export replaces it.
    export_to(path, true, true);
    // Opened anew, as this handle has already read to the end and may still refer to the old file
    // if the export put another in its place.
    kept.close();
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), demo_export);
    // A folder that does not exist cannot be written to.
    EXPECT_EQ(model()->export_to_file(out.filePath("no/such/folder/x.txt")), ENOENT);
}

TEST_F(history_page, a_clear_the_device_refuses_is_said_and_keeps_the_history)
{
    open();
    // Aimed at the request that clears the log, the same pair that
    // clear_deletes_the_log_on_the_device counts. The login and the read before it went through
    // normally.
    emulator().control("reject 14 on=D9:003B");
    td_test::dialog_script script;
    // The question and the failure are boxes of the same class, so only their order tells them
    // apart: the first is confirmed, the second is noted.
    script.then("class_message_box", press("Ok")).then("class_message_box", note(notice, "Ok"));
    find<QPushButton>("Delete")->click();
    finish(script);
    EXPECT_EQ(notice, "Failed|Failed to clear the history.<br>The device did not accept the request.");
    // The table is emptied only after the device has accepted, so all five records are still there
    // and can still be exported.
    EXPECT_EQ(model()->rowCount(), 5);
    EXPECT_TRUE(buttons_enabled());
}

TEST_F(history_page, a_cancelled_save_dialog_writes_nothing)
{
    open();
    td_test::dialog_script script;
    script.then("QFileDialog", [](QWidget* d) { qobject_cast<QFileDialog*>(d)->reject(); });
    find<QPushButton>("export_2")->click();
    finish(script);
    // seen lists the dialogs in the order they came; a notice after the cancel would be a second
    // entry.
    EXPECT_EQ(script.seen, QStringList("QFileDialog")) << "and no notice";
}

TEST_F(history_page, clear_deletes_the_log_on_the_device)
{
    open();
    // Cancel sends nothing.
    {
        td_test::dialog_script script;
        // Notes the question's text and leaves it with Cancel. The block ends this script before
        // the next one is laid down.
        script.then("class_message_box", note(question, "Cancel"));
        find<QPushButton>("Delete")->click();
        finish(script);
    }
    EXPECT_TRUE(question.contains("Do you want to clear all the history?"));
    // Checked at the device's side: the page asks before it sends, not after.
    EXPECT_EQ(requests_of(0xD9, 0x003B), 0);
    EXPECT_EQ(model()->rowCount(), 5);

    td_test::dialog_script script;
    script.then("class_message_box", press("Ok")).then("class_message_box_fade", note(notice));
    find<QPushButton>("Delete")->click();
    finish(script);
    EXPECT_EQ(notice, "Cleared successfully.");
    // An empty table alone would not prove that the device's file is gone, so the simulated
    // device's own log is searched.
    EXPECT_TRUE(emulator().control("logs").contains("deleted=fm/history_log.txt"));
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_FALSE(buttons_enabled());
    // Cleared, the history stays read: a show does not read the device again.
    const int reads = requests_of(0x13, 0x000F);
    page->hide();
    page->show();
    td_test::pump(50); // a read would start within it
    EXPECT_EQ(requests_of(0x13, 0x000F), reads);
}

TEST_F(history_page, a_device_without_a_log_has_an_empty_history)
{
    connect_device();
    // Needs the connection made above; open() then finds sdk set and does not connect again, which
    // keeps the file removed.
    emulator().call([](class_emulator_engine& e) { e.state().files.remove("fm/history_log.txt"); });
    td_test::debug_capture debug;
    open();
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_FALSE(buttons_enabled());
    EXPECT_TRUE(page->isEnabled());
    // A missing log is not a failed read: the table is empty, the page stays enabled and no
    // failure is reported. The next test shows the other case.
    EXPECT_FALSE(debug.contains("vortel The historylog load failed!"));
    // Counts requests of every sort, so even a mere question about the file on the second show
    // would be noticed.
    const int stats = requests();
    page->hide();
    page->show();
    td_test::pump(50); // a read would start within it
    EXPECT_EQ(requests(), stats) << "an empty history is a history read";
}

TEST_F(history_page, a_failed_read_leaves_an_empty_table_and_is_retried_on_the_next_show)
{
    connect_device();
    // The test never lifts this fault, yet expects the next read to succeed, so it relies on the
    // fault striking once.
    emulator().control("files-fault refuse-open");
    td_test::debug_capture debug;
    open();
    // The table looks just as it does for an empty history; the message is what tells the two
    // apart.
    EXPECT_TRUE(debug.contains("vortel The historylog load failed!"));
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_FALSE(buttons_enabled());
    page->hide();
    page->show();
    // A failed read does not count as read, so showing the page again is enough and no new login
    // is needed.
    ASSERT_TRUE(td_test::pump_until([&] { return model()->rowCount() == 5; }));
}

TEST_F(history_page, logged_out_it_reads_nothing)
{
    connect_device();
    make_page();
    page->show();
    // The page does not disable itself within show() for certain, so the change is waited for.
    EXPECT_TRUE(td_test::pump_until([&] { return !page->isEnabled(); })) << "shown while logged out";
    page->hide();
    // A login while hidden waits for the show.
    QMetaObject::invokeMethod(page.get(), "slot_init_login_status", Q_ARG(bool, true));
    td_test::pump(50); // a read would start within it
    // Zero since the start of the test: neither the show while logged out nor the login while
    // hidden has read the device.
    EXPECT_EQ(requests_of(0x13, 0x000F), 0);
    page->show();
    ASSERT_TRUE(td_test::pump_until([&] { return model()->rowCount() == 5; }));

    // A logout between a show and its delayed read: the device is not read.
    QMetaObject::invokeMethod(page.get(), "slot_init_login_status", Q_ARG(bool, true));
    QMetaObject::invokeMethod(page.get(), "slot_init_login_status", Q_ARG(bool, false));
    const int opens = requests_of(0x13, 0x000F);
    td_test::pump(100); // longer than the delay of the read
    EXPECT_EQ(requests_of(0x13, 0x000F), opens);
    EXPECT_FALSE(page->isEnabled());
    // A logout empties the table at once, unlike the disconnection further down.
    EXPECT_EQ(model()->rowCount(), 0);

    // A disconnection alone leaves the records on screen until the next show.
    QMetaObject::invokeMethod(page.get(), "slot_init_login_status", Q_ARG(bool, true));
    ASSERT_TRUE(td_test::pump_until([&] { return model()->rowCount() == 5; }));
    QMetaObject::invokeMethod(page.get(), "slot_device_status_changed", Q_ARG(bool, false));
    // Only the link is reported lost here, with no logout, so the five records remain readable.
    EXPECT_EQ(model()->rowCount(), 5);
    page->hide();
    page->show();
    // The show is where the page catches up with the lost connection: it drops the records and
    // disables itself.
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_FALSE(page->isEnabled());
}

// What the device and the senders wrote is shown as text, never as markup.
TEST_F(history_page, device_text_is_shown_as_written)
{
    connect_device();
    // Three cases in one log: tags in a one-line value, tags and an entity in details of two lines
    // (split at *#), and a one-line sender that looks like the paragraphs the model itself makes.
    put_log("History Type: Setting Change\nTime Date: 201403051230\nChange Type: <b>x</b>\n"
            "Details: <i>a</i> &amp;*#<img src=x>\n"
            "History Type: Mail Command Reception\nDate Time: 201403051231\n"
            "Sender: <p style=\"color:red\">evil</p>\n");
    open();
    choose_type(2);
    EXPECT_FALSE(shown()->index(0, 1).data(class_tablemodel::rich_text_role).toBool());
    EXPECT_EQ(cell(0, 1), "<b>x</b>") << "one line: plain text";
    // Two lines are shown as HTML, so the device's own signs must be escaped, the & of its entity
    // included.
    EXPECT_TRUE(cell(0, 4).contains("&lt;i&gt;a&lt;/i&gt; &amp;amp;</p>")) << cell(0, 4).toStdString();
    EXPECT_TRUE(cell(0, 4).contains("&lt;img src=x&gt;"));
    choose_type(0);
    EXPECT_FALSE(shown()->index(0, 3).data(class_tablemodel::rich_text_role).toBool())
        << "a one-line value is plain, whatever it looks like";
    auto* view = find<class_tableview>("tableView");
    // Built by hand so that the delegate can be asked for a size without painting. The cell is 300
    // pixels wide and one line high.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = QRect(0, 0, 300, 20);
    option.font = view->font();
    const QSize plain = view->itemDelegate()->sizeHint(option, shown()->index(0, 3));
    // The flag tested above must also steer the delegate: a height of 40 or more would mean that
    // the value was not laid out as one plain line.
    EXPECT_LT(plain.height(), 40) << "sized as one line of plain text";
}

// A row is as high as the cell's HTML makes it, though it is measured without
// parsing that HTML.
TEST(history_cells, are_sized_as_their_html_lays_out)
{
    // The model is fed with text directly, so this test needs neither a device nor a page.
    class_tablemodel model(nullptr);
    // Every Details value contains *#, so all four rows are rich text. They cover three plain
    // lines, empty lines in the middle and at the end, escaped signs, and a line of 12 x 21 = 252
    // characters that must wrap when the cell is narrow. None has a time, so they keep this order.
    model.set_log_text("History Type: Setting Change\nDetails: a*#b*#c\n"
                       "History Type: Setting Change\nDetails: a*#*#b*#\n"
                       "History Type: Setting Change\nDetails: <b>&amp;</b>*#&lt;i&gt;\n"
                       "History Type: Setting Change\nDetails: " +
                       QString("a long line of words ").repeated(12) + "*#x\n");
    class_itemdelegate delegate;
    QStyleOptionViewItem option;
    // From narrow to wide, because wrapping changes the height and the widest line changes the
    // width.
    for (int width : {120, 300, 2000}) {
        option.rect = QRect(0, 0, width, 20);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex details = model.index(row, 4);
            // A plain cell would be measured in another way, and the comparison with an HTML
            // document would mean nothing.
            ASSERT_TRUE(details.data(class_tablemodel::rich_text_role).toBool());
            QTextDocument html;
            html.setHtml(details.data().toString());
            // The width must be set before the sizes are read, as idealWidth() and size() depend
            // on how the lines break.
            html.setTextWidth(width);
            // Both fractions are cut off by int(), not rounded up, and the delegate must match
            // that to the pixel.
            EXPECT_EQ(delegate.sizeHint(option, details),
                      QSize(int(html.idealWidth()), int(html.size().height())))
                << row << " at " << width;
        }
    }
}
