// The mail page end to end against the simulated device: the list read on the
// show after a login, the read state changed when a message is opened, new
// mail arriving while the page is open, Retrieve; and a message's text shown
// as written, its web addresses as links that open only when they are web
// addresses, and nothing of it in the debug output.
#include "class_mail_device_setting_main.h"
#include "class_tableview_model.h"
#include "device_tab_fixture.h"
#include "test_paths.h"
#include "text_fit.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>
#include <QUrl>

namespace {

// Stands in for the system's browser: records what it was asked to open.
class url_catcher : public QObject
{
    Q_OBJECT

public:
    // In the order of the calls, so a test can compare the whole list and see an address too many
    // as well as one missing.
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// Holds the page under test and the steps that the tests combine. open() is the usual way in;
// tests that need mail waiting or a refusal set up beforehand call connect_device(), make_page(),
// show() and login() themselves, since the list is read only once the page is both shown and
// logged in.
class mail_page : public device_tab_fixture
{
protected:
    // The page was given a plain pointer to the SDK, so it has to go before the base class takes
    // its own things down.
    void TearDown() override
    {
        page.reset();
        device_tab_fixture::TearDown();
    }
    void make_page()
    {
        // Made without a parent, so the unique_ptr is its only owner.
        page = std::make_unique<class_mail_device_setting_main>(sdk.get(), nullptr);
        // A fixed size keeps the number of rows in view the same, which the scrolling test and the
        // row clicks depend on.
        page->resize(980, 560);
    }
    void open(const QString& state = QStringLiteral("demo"))
    {
        connect_device(state);
        make_page();
        page->show();
        login(true);
    }
    // Calls the slot by its name, which works whatever its access. Page and test share a thread,
    // so it has run when this returns.
    void login(bool in) { QMetaObject::invokeMethod(page.get(), "slot_init_login_status", Q_ARG(bool, in)); }

    template <typename T = QWidget>
    T* find(const char* name) const
    {
        // A missing widget fails the test under its name, but the null pointer still goes back to
        // the caller.
        T* w = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    class_tableview_model* model() const { return page->model(); }
    QString cell(int row, int column) const { return model()->index(row, column).data().toString(); }
    QTableView* list() const { return find<QTableView>("tableView"); }
    // visualRect() is in the viewport's coordinates, so the click goes to the viewport and not to
    // the table. The row must be scrolled into view.
    void click_row(int row)
    {
        const QRect r = list()->visualRect(model()->index(row, 1));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // Gives -1 without a selection. If several rows were selected, this would give the first one
    // listed.
    int selected_row() const
    {
        const QModelIndexList sel = list()->selectionModel()->selectedRows();
        return sel.isEmpty() ? -1 : sel.first().row();
    }
    // The icon is the only sign of the read state in the list. It is compared as an image, pixel
    // by pixel, since two pixmaps loaded separately are different objects.
    bool shows_read_icon(int row) const
    {
        const QPixmap icon = model()->index(row, 0).data(Qt::DecorationRole).value<QPixmap>();
        const QPixmap read(td_test::dist_dir() + "/resource/pic/default/mail/mail_read.png");
        EXPECT_FALSE(icon.isNull());
        return icon.toImage() == read.toImage();
    }
    QString detail_text() const { return find<QTextBrowser>("textEdit")->toPlainText(); }
    // A message arriving at the device, and its indication handled by the page.
    void arrive(const QString& number_and_text)
    {
        // The spy exists before the command goes out, so a quick arrival cannot be missed.
        QSignalSpy arrived(sdk.get(), &class_bl_interface::signal_sms_new_arrival);
        emulator().control("mail-arrive " + number_and_text);
        ASSERT_TRUE(arrived.wait(5000));
    }

    std::unique_ptr<class_mail_device_setting_main> page;
};

} // namespace

TEST_F(mail_page, the_list_is_read_at_login_in_the_devices_order)
{
    open();
    ASSERT_EQ(model()->rowCount(), 3) << "received mail of the device memory only";
    EXPECT_EQ(cell(0, 1), "2014/03/05 12:30");
    EXPECT_EQ(cell(1, 1), "2014/03/06 08:05");
    EXPECT_EQ(cell(2, 1), "2014/03/07 18:45");
    EXPECT_TRUE(cell(0, 2).startsWith("Welcome to your Roamlet."));
    EXPECT_FALSE(shows_read_icon(0));
    EXPECT_TRUE(shows_read_icon(1));
    EXPECT_TRUE(page->isEnabled());
    EXPECT_EQ(list()->columnWidth(0), 33);
    EXPECT_GE(list()->columnWidth(1), 150) << "the least; wider where the date needs it";

    // Shown again: no new read.
    const int before = requests();
    page->hide();
    page->show();
    // Hiding and showing is no reason to read again after a load that worked; the failed ones are
    // covered further down.
    EXPECT_EQ(requests(), before);
}

TEST_F(mail_page, opening_an_unread_message_marks_it_read_once)
{
    open();
    // Counts the requests that mark a message as read; the tests compare with a count taken
    // before, as the total runs on.
    const int marks = requests_of(0x0E, 0x0025);
    click_row(0);
    EXPECT_EQ(find<QLabel>("label_time")->text(), "Time:2014/03/05 12:30");
    EXPECT_EQ(detail_text(),
              "Content: Welcome to your Roamlet. Position reports will reach your members by mail.");
    EXPECT_TRUE(shows_read_icon(0));
    const int after_first = requests_of(0x0E, 0x0025);
    EXPECT_EQ(after_first, marks + 1);
    // Row 2 is unread and costs one request. Row 0 is read by now and costs none, which gives one
    // more in all.
    click_row(2);
    click_row(0);
    EXPECT_EQ(requests_of(0x0E, 0x0025), after_first + 1) << "the second unread one only";
    // The device keeps it read: a new login reads it as read.
    login(true);
    EXPECT_TRUE(shows_read_icon(0));
    EXPECT_TRUE(shows_read_icon(2));
}

// Run at a font DPI of 96 and of 144 (ctest): each row's date and time shows
// whole in its column, not cut to "2014/03/05 1...".
TEST_F(mail_page, every_date_shows_whole_at_the_font_dpi)
{
    open();
    ASSERT_EQ(model()->rowCount(), 3);
    const QStringList cut = td_test::text_fit_problems(list());
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    // A list of problems is also empty when nothing was measured, so this shows that texts were
    // looked at.
    EXPECT_GT(td_test::texts_measured(), 0);
}

// Run at a font DPI of 96 and of 144 (ctest): the open message's text grows
// with the font DPI like the rest of the page (14 px letters on 22 px lines at 96 DPI).
TEST_F(mail_page, the_open_message_grows_with_the_font_dpi)
{
    open();
    click_row(0);
    auto* detail = find<QTextEdit>("textEdit");
    const QTextBlock block = detail->document()->begin();
    const QFont font = block.begin().fragment().charFormat().font();
    const qreal dpi = detail->logicalDpiY();
    // A font set in points has no pixel size and has to be converted: 10.5 points are 14 pixels at
    // 96 DPI and 21 at 144.
    const qreal pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi / 72;
    EXPECT_NEAR(pixels, 14 * dpi / 96, 0.5);
    // The line height has to grow with the letters, from 22 at 96 DPI to 33 at 144, or larger
    // letters would be cramped.
    EXPECT_NEAR(block.blockFormat().lineHeight(), 22 * dpi / 96, 0.5);
}

TEST_F(mail_page, a_language_switch_shows_the_open_message_again_in_the_new_language)
{
    open();
    click_row(0);
    QTranslator japanese;
    ASSERT_TRUE(japanese.load(td_test::dist_dir() + "/resource/language/default/japanese.qm"));
    QCoreApplication::installTranslator(&japanese);
    // Qt posts the language change to the windows, so it is delivered here instead of waiting for
    // the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString time = QCoreApplication::translate("class_mail_device_setting_main", "Time:");
    const QString content = QCoreApplication::translate("class_mail_device_setting_main", "Content: ");
    // Without a translation the source text would come back, and the checks below would pass on a
    // page that had not changed at all.
    ASSERT_NE(content, "Content: ");
    EXPECT_EQ(find<QLabel>("label_time")->text(), time + "2014/03/05 12:30") << "the time is kept";
    EXPECT_TRUE(detail_text().startsWith(content + "Welcome to your Roamlet."))
        << detail_text().toStdString();
    QCoreApplication::removeTranslator(&japanese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(find<QLabel>("label_time")->text(), "Time:2014/03/05 12:30");

    // With no message open the pane stays empty.
    login(false);
    QCoreApplication::installTranslator(&japanese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::removeTranslator(&japanese);
    EXPECT_TRUE(find<QLabel>("label_time")->text().isEmpty());
}

TEST_F(mail_page, a_refused_read_mark_leaves_the_message_unread)
{
    open();
    // The refusal is used up by one request, so the first opening fails and the second gets
    // through.
    emulator().control("reject 13 on=0E:0025");
    click_row(0);
    EXPECT_TRUE(detail_text().startsWith("Content: Welcome")) << "shown all the same";
    EXPECT_FALSE(shows_read_icon(0));
    // The row is already selected, so this also shows that a click on the same row opens its
    // message again.
    click_row(0);
    EXPECT_TRUE(shows_read_icon(0)) << "tried again on the next opening";
}

TEST_F(mail_page, new_mail_goes_on_top_and_keeps_the_selection)
{
    open();
    click_row(1);
    const QString shown = detail_text();
    // The text after the number is what the list shows; the new message pushes the others down by
    // one.
    arrive("delete-index=4 09077778888 Where are you now?");
    ASSERT_EQ(model()->rowCount(), 4);
    EXPECT_EQ(cell(0, 2), "Where are you now?");
    EXPECT_FALSE(shows_read_icon(0));
    EXPECT_EQ(selected_row(), 2) << "the same message, one row down";
    EXPECT_EQ(detail_text(), shown);

    // Without a selection the detail pane is emptied.
    list()->clearSelection();
    arrive("09077778888 Second");
    EXPECT_EQ(cell(0, 2), "Second");
    EXPECT_EQ(selected_row(), -1);
    // The pane follows the selection: with none to keep, the arrival does not leave the old
    // message standing there.
    EXPECT_TRUE(detail_text().isEmpty());
}

TEST_F(mail_page, the_rows_in_view_stay_in_view_when_mail_arrives)
{
    connect_device();
    QSignalSpy arrived(sdk.get(), &class_bl_interface::signal_sms_new_arrival);
    // With the 3 messages already there this makes 17 rows, enough to scroll but below the 20 at
    // which an arrival reads the whole list again.
    for (int i = 0; i < 14; ++i)
        emulator().control(QStringLiteral("mail-arrive 0900000%1 filler %1").arg(i, 2, 10, QLatin1Char('0')));
    ASSERT_TRUE(td_test::pump_until([&] { return arrived.size() == 14; }, 10000));
    make_page();
    page->show();
    login(true);
    ASSERT_EQ(model()->rowCount(), 17);
    QScrollBar* bar = list()->verticalScrollBar();
    // The scroll range is set when the table is laid out, which may come later than the load, so
    // it is waited for.
    ASSERT_TRUE(td_test::pump_until([&] { return bar->maximum() > 0; }))
        << "the list scrolls: " << list()->height() << " " << list()->rowHeight(0);
    // Halfway down, so that a jump to either end of the list would show.
    bar->setValue(bar->maximum() / 2);
    const int top_row = list()->indexAt(QPoint(2, 2)).row();
    arrive("09077778888 On top");
    EXPECT_EQ(cell(0, 2), "On top");
    EXPECT_EQ(list()->indexAt(QPoint(2, 2)).row(), top_row + 1)
        << "the same message stays at the top of the view";
}

TEST_F(mail_page, mail_arriving_before_the_first_load_changes_nothing)
{
    connect_device();
    make_page();
    login(true); // hidden: nothing read yet
    arrive("09077778888 Early");
    // There is no list yet to put the message into. Adding it alone would leave a list of one row
    // that looks loaded.
    EXPECT_EQ(model()->rowCount(), 0);
    page->show();
    ASSERT_EQ(model()->rowCount(), 4) << "read on the show, the early one included";
    EXPECT_EQ(cell(0, 2), "Early");
}

// At 20 rows an arrival reads the whole list again; a reload that fails leaves
// the list empty and is read again on the next show.
TEST_F(mail_page, a_full_list_is_read_again_and_a_failed_reread_is_retried)
{
    connect_device();
    QSignalSpy arrived(sdk.get(), &class_bl_interface::signal_sms_new_arrival);
    for (int i = 0; i < 17; ++i)
        emulator().control(QStringLiteral("mail-arrive 0900000%1 filler %1").arg(i, 2, 10, QLatin1Char('0')));
    // Each one taken in by the SDK before the page reads the list.
    ASSERT_TRUE(td_test::pump_until([&] { return arrived.size() == 17; }, 10000));
    make_page();
    page->show();
    login(true);
    // The 3 messages of the device and the 17 sent here reach exactly the 20 at which the next
    // arrival reads again.
    ASSERT_EQ(model()->rowCount(), 20);
    click_row(5);
    const QString selected_text = cell(5, 2);
    const int lists = requests_of(0x0E, 0x0022);
    arrive("09077778888 Twenty-first");
    EXPECT_GT(requests_of(0x0E, 0x0022), lists) << "read again from the device";
    ASSERT_EQ(model()->rowCount(), 21);
    EXPECT_EQ(cell(0, 2), "Twenty-first");
    ASSERT_GE(selected_row(), 0);
    // After a whole new read the old row number means nothing, so the selected message is
    // recognised by its text.
    EXPECT_EQ(cell(selected_row(), 2), selected_text);

    // Refuses the next read once, so the arrival below empties the list and the show after it can
    // succeed.
    emulator().control("reject 13 on=0E:0020");
    td_test::debug_capture debug;
    arrive("09077778888 Lost for now");
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_EQ(selected_row(), -1);
    EXPECT_TRUE(debug.contains("vortel The mail load failed!"));
    page->hide();
    page->show();
    // The 20 of the start and both later arrivals, so the one whose reread failed is not lost.
    EXPECT_EQ(model()->rowCount(), 22) << "read again on the next show";
}

TEST_F(mail_page, a_failed_load_is_read_again_on_the_next_show)
{
    connect_device();
    emulator().control("reject 13 on=0E:0020");
    make_page();
    td_test::debug_capture debug;
    page->show();
    login(true);
    EXPECT_TRUE(debug.contains("vortel The mail load failed!"));
    EXPECT_EQ(model()->rowCount(), 0);
    // A failed load does not disable the page; only a logout does.
    EXPECT_TRUE(page->isEnabled());
    page->hide();
    page->show();
    EXPECT_EQ(model()->rowCount(), 3);
}

TEST_F(mail_page, logout_empties_and_disables_and_a_disconnection_clears_the_detail)
{
    open();
    click_row(1);
    // A lost connection empties the open message alone. The logout further down also empties the
    // list and disables the page.
    QMetaObject::invokeMethod(page.get(), "slot_device_status_changed", Q_ARG(bool, false));
    EXPECT_EQ(model()->rowCount(), 3) << "the list stays until the next show";
    EXPECT_TRUE(detail_text().isEmpty());
    EXPECT_TRUE(page->isEnabled());
    login(false);
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_FALSE(page->isEnabled());
    EXPECT_TRUE(find<QLabel>("label_time")->text().isEmpty());
    const int before = requests();
    page->hide();
    page->show();
    // Logged out, a show asks the device for nothing, although the list is empty.
    EXPECT_EQ(requests(), before);
}

TEST_F(mail_page, retrieve_asks_the_device_to_send_its_mail_again)
{
    open();
    QString notice;
    {
        // The script is set up before the click, because the click opens the dialog that the
        // script has to answer. The inner block ends it before the second script starts.
        td_test::dialog_script script;
        script.then("class_message_box_fade", note(notice));
        find<QPushButton>("pushButton")->click();
        finish(script);
    }
    EXPECT_EQ(notice, "Retrieved successfully.");
    EXPECT_EQ(requests_of(0xD9, 0x0013), 1);
    // Makes the device answer the next request with a failure, which brings up the other message
    // box.
    emulator().control("resend-mail-answer 1");
    QString failure;
    td_test::dialog_script script;
    script.then("class_message_box", note(failure, "Ok"));
    find<QPushButton>("pushButton")->click();
    finish(script);
    EXPECT_TRUE(failure.contains("Retrieve failed!")) << failure.toStdString();
    EXPECT_TRUE(failure.contains("Attention"));
    EXPECT_EQ(model()->rowCount(), 3) << "the list is not read again";
}

// A sender's text is shown as written; its web addresses open in the browser
// on a click, nothing else does; and none of it reaches the debug output.
TEST_F(mail_page, a_senders_text_is_shown_as_written)
{
    // Begins before the page opens, so the debug output of the login and the first list read is
    // covered too.
    td_test::debug_capture debug;
    open();
    arrive("09077778888 <b>Hi</b> &amp; see http://example.jp/a?b=1&c=2 or "
           "ftp://files.example.jp/x or javascript:alert(1)");
    click_row(0);
    // "&amp;" stays five characters and the tags stay visible, which shows that the text was
    // escaped before it went into the HTML.
    EXPECT_EQ(detail_text(), "Content: <b>Hi</b> &amp; see http://example.jp/a?b=1&c=2 or "
                             "ftp://files.example.jp/x or javascript:alert(1)");
    const QString html = find<QTextBrowser>("textEdit")->toHtml();
    EXPECT_TRUE(html.contains("href=\"http://example.jp/a?b=1&amp;c=2\"")) << html.toStdString();
    EXPECT_FALSE(html.contains("href=\"ftp")) << "only web addresses are links";

    url_catcher browser;
    // With these handlers Qt hands the addresses to the catcher, so nothing is opened on the
    // machine that runs the test.
    QDesktopServices::setUrlHandler("http", &browser, "open");
    QDesktopServices::setUrlHandler("ftp", &browser, "open");
    QDesktopServices::setUrlHandler("javascript", &browser, "open");
    QDesktopServices::setUrlHandler("file", &browser, "open");
    auto* text = find<QTextBrowser>("textEdit");
    // Raises the signal directly, also for addresses that the page does not turn into links, so
    // the check made at opening is tested on its own.
    for (const char* url : {"http://example.jp/a?b=1&c=2", "ftp://files.example.jp/x", "javascript:alert(1)",
                            "file:///etc/passwd"})
        QMetaObject::invokeMethod(text, "anchorClicked", Q_ARG(QUrl, QUrl(url)));
    // The handlers apply to the whole application and point to a local object, so they are taken
    // out before it goes.
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("ftp");
    QDesktopServices::unsetUrlHandler("javascript");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(browser.opened, QList<QUrl>({QUrl("http://example.jp/a?b=1&c=2")}));

    for (const QString& line : debug.lines()) {
        for (const char* personal : {"Hi", "example.jp/a", "Welcome", "Where"})
            EXPECT_FALSE(line.contains(QString::fromLatin1(personal))) << line.toStdString();
    }
}

TEST_F(mail_page, the_detail_html_of_a_message)
{
    // The letters are 10.5 points, which is 14 pixels at 96 DPI; the 22 is the line height passed
    // to to_detail_html() below.
    const QString p = "<p style=\"margin:0px; line-height:22px; font-family:'MS Gothic'; font-size:10.5pt\">";
    // The address goes in twice, as the target and as the visible text, and both places take it in
    // its escaped form.
    const QString link =
        "<a href=\"%1\"><span style=\" text-decoration: underline; color:#0000ff;\">%1</span></a>";
    // The rows fix how line ends count: "a\n\nb" gives two paragraphs, while "a\r\n\r\nb" gives
    // three, with a blank in the middle one so that it keeps its height. A full stop after an
    // address stays outside the link.
    struct row
    {
        const char* what;
        QString text;
        QString html;
    } rows[] = {
        {"blanks kept", "a  b", p + "a&nbsp;&nbsp;b</p>"},
        {"a web address between words", "go http://a.jp/x now",
         p + "go&nbsp;" + link.arg("http://a.jp/x") + "&nbsp;now</p>"},
        {"https, and punctuation that ends no address", "https://a.b.jp/p?q=1.",
         p + link.arg("https://a.b.jp/p?q=1") + ".</p>"},
        {"other schemes stay text", "ftp://a.jp mailto:x@y.jp", p + "ftp://a.jp&nbsp;mailto:x@y.jp</p>"},
        {"markup and entities as written", "<i>&lt;</i> \"q\"",
         p + "&lt;i&gt;&amp;lt;&lt;/i&gt;&nbsp;&quot;q&quot;</p>"},
        {"two LF make two paragraphs", "a\n\nb", p + "a</p>" + p + "b</p>"},
        {"CR LF CR LF make three", "a\r\n\r\nb", p + "a</p>" + p + "&nbsp;</p>" + p + "b</p>"},
        {"an address with an ampersand", "http://a.jp/?x=1&y=2",
         p + link.arg("http://a.jp/?x=1&amp;y=2") + "</p>"},
    };
    for (const row& r : rows)
        EXPECT_EQ(class_mail_device_setting_main::to_detail_html(r.text, 22), r.html) << r.what;
    EXPECT_FALSE(class_mail_device_setting_main::may_open(QUrl("ftp://a.jp")));
    // QUrl turns the scheme into lower case, so an address written in capitals is accepted as
    // well.
    EXPECT_TRUE(class_mail_device_setting_main::may_open(QUrl("HTTPS://a.jp")));
}

#include "test_mail_page.moc"
