// The history log as the device writes it, cut into entries and read into
// records: times, keys, kinds, line ends, markers that do not begin a line,
// the order of the records, and the cells' text for display.
#include "history_log.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

// How a record reads in a failure.
static std::ostream& operator<<(std::ostream& os, const class_history_record& r)
{
    // The brackets make empty fields and stray blanks visible, as in "3 [2013/03/15 12:30]
    // [Schedule] [07:00] [] []". The operator stands outside the unnamed namespace, beside the
    // record's own type, where gtest finds it by the argument's type.
    return os << r.type << " [" << r.time.toStdString() << "] [" << r.subtype.toStdString() << "] ["
              << r.result.toStdString() << "] [" << r.address.toStdString() << "] ["
              << r.details.toStdString() << "]";
}

namespace {

// The expected side of a comparison. Its members are filled by position in the tables below, so
// changing their order silently changes the meaning of every row.
struct parsed
{
    // As the rows show: 0 a mail command, 1 a sent report, 2 a setting change, 3 a positioning, 4
    // an address notification, and -1 when the kind is not known.
    int type;
    QString time, subtype, result, address, details;
};

// Compares with EXPECT throughout, so one run shows every wrong field, each with the row's name
// and the whole record.
void expect_record(const class_history_record& r, const parsed& p, const char* what)
{
    EXPECT_EQ(r.type, p.type) << what << ": " << r;
    EXPECT_EQ(r.time, p.time) << what << ": " << r;
    EXPECT_EQ(r.subtype, p.subtype) << what << ": " << r;
    EXPECT_EQ(r.result, p.result) << what << ": " << r;
    EXPECT_EQ(r.address, p.address) << what << ": " << r;
    EXPECT_EQ(r.details, p.details) << what << ": " << r;
}

// Not a format but the literal text a fresh record holds as its time. An unknown kind keeps it; a
// known kind without a date gets an empty time instead.
const QString default_time = QStringLiteral("YYYY/MM/DD HH:MM");

} // namespace

// One entry (the text after its marker) and the record it gives.
TEST(history_log, entries_become_records)
{
    struct row
    {
        const char* what;
        // Begins right after the marker's colon, hence the leading blank in most rows.
        QString entry;
        // The same field takes different keys by kind: subtype comes from Pos Type, Change Type,
        // CMDType, Log Type or Notification Type, result also from Noti Time, and address from
        // Sender. The time is rewritten by length alone: 12 characters are cut 4-2-2-2-2, so
        // 201303151230 becomes 2013/03/15 12:30, while 10 or 16 characters stay as they are.
        parsed expected;
    } rows[] = {
        {"a positioning",
         " Positioning\nDate Time: 201303151230\nPos Type: Schedule\nNoti Time: 07:00\n",
         {3, "2013/03/15 12:30", "Schedule", "07:00", "", ""}},
        {"ten digits stay", " Positioning\nDate Time: 2013031512\n", {3, "2013031512", "", "", "", ""}},
        {"a shown time stays",
         " Positioning\nDate Time: 2013/03/15 12:30\n",
         {3, "2013/03/15 12:30", "", "", "", ""}},
        {"12 characters of anything are rewritten",
         " Positioning\nDate Time: abcdefghijkl\n",
         {3, "abcd/ef/gh ij:kl", "", "", "", ""}},
        {"a setting change takes Time Date",
         " Setting Change\nTime Date: 201305291000\nChange Type: Name\n",
         {2, "2013/05/29 10:00", "Name", "", "", ""}},
        {"and not Date Time", " Setting Change\nDate Time: 201305291000\n", {2, "", "", "", "", ""}},
        {"details in lines", " Setting Change\nDetails: a*#b*#c\n", {2, "", "", "", "", "a\nb\nc"}},
        {"CMDtype when CMDType is missing",
         " Mail Command Reception\nCMDtype: SipCmd\nSender: a@b\n",
         {0, "", "SipCmd", "", "a@b", ""}},
        {"CMDType wins",
         " Mail Command Reception\nCMDtype: SipCmd\nCMDType: CopCmd\n",
         {0, "", "CopCmd", "", "", ""}},
        {"a sent report's sender is its destination",
         " Report Mail Sending\nDate Time: 201305290806\nLog Type: CopCmd\nResult: Success\nSender: x@y\n",
         {1, "2013/05/29 08:06", "CopCmd", "Success", "x@y", ""}},
        {"an empty value and a line that begins with a colon are ignored",
         " Report Mail Sending\nSender:\n: Result\nResult: a: b\n",
         {1, "", "", "a: b", "", ""}},
        {"the later key wins", " Positioning\nPos Type: A\nPos Type: B\n", {3, "", "B", "", "", ""}},
        {"keys and values are trimmed, keys keep their case",
         " Positioning\n  Pos Type  :  Manual  \nnoti time: 1\n",
         {3, "", "Manual", "", "", ""}},
        {"only the kind", " Positioning", {3, "", "", "", "", ""}},
        {"a notification",
         " E-mail Address Notification\nDate Time: 201305301200\nNotification Type: New\n",
         {4, "2013/05/30 12:00", "New", "", "", ""}},
        {"a kind in other letters is no kind",
         " positioning\nDate Time: 201303151230\n",
         {-1, default_time, "", "", "", ""}},
        {"an unknown kind", " Reboot\nDate Time: 201303151230\n", {-1, default_time, "", "", "", ""}},
        {"CR LF lines",
         " Positioning\r\nDate Time: 201303151230\r\nPos Type: Schedule\r\n",
         {3, "2013/03/15 12:30", "Schedule", "", "", ""}},
        {"the kind on the next line, LF", "\nPositioning\nPos Type: X\n", {3, "", "X", "", "", ""}},
        {"the kind on the next line, CR LF", "\r\nPositioning\r\nPos Type: X\r\n", {3, "", "X", "", "", ""}},
    };
    for (const row& r : rows) {
        // A new record for each row, as a field the entry does not mention keeps what the record
        // held before.
        class_history_record record;
        // True even for an unknown kind, which still gives a record of type -1. The QStringRef
        // only points into the row's string, which must outlive the call.
        ASSERT_TRUE(history_log::parse_record(QStringRef(&r.entry), record)) << r.what;
        expect_record(record, r.expected, r.what);
    }
    // Blank text is the one case with no record at all: the result is false and the caller's
    // record keeps its defaults.
    for (const QString& empty : {QString(), QStringLiteral("\n\n"), QStringLiteral(" \r\n\t\n")}) {
        class_history_record record;
        EXPECT_FALSE(history_log::parse_record(QStringRef(&empty), record));
        EXPECT_EQ(record.type, -1);
        EXPECT_EQ(record.time, default_time) << "left untouched";
    }
}

TEST(history_log, a_file_is_cut_where_the_marker_begins_a_line)
{
    struct row
    {
        const char* what;
        QString text;
        // The kinds in the order parse_log returns them. Most entries here have no time and tie,
        // so they keep the file's order; in the junk row the unknown kind holds the default time,
        // which sorts ahead of an empty one anyway.
        QList<int> types;
    } rows[] = {
        {"two entries", "History Type: Positioning\nHistory Type: Setting Change\n", {3, 2}},
        {"text before the first marker is an entry", "junk\nHistory Type: Positioning\n", {-1, 3}},
        {"line feeds before it are none", "\n\nHistory Type: Positioning\n", {3}},
        {"nor blanks and CRs", " \r\nHistory Type: Positioning\r\n", {3}},
        {"a marker inside a value is text",
         "History Type: Report Mail Sending\nSender: History Type: Positioning\nHistory Type: Positioning\n",
         {1, 3}},
        {"a second marker on the same line is text", "History Type:History Type: Positioning\n", {-1}},
        {"a marker line with nothing after it", "History Type:\nHistory Type: Positioning\n", {3}},
        {"no marker at all", "Date Time: 201303151230\n", {-1}},
        {"empty", "", {}},
        {"a byte-order mark is not text", "\xEF\xBB\xBFHistory Type: Positioning\n", {3}},
    };
    for (const row& r : rows) {
        // The text goes through bytes, as a file from the device does, so decoding and cutting are
        // tested together.
        const QByteArray bytes = r.text.toUtf8();
        const QString text = history_log::decode(bytes.constData(), bytes.size());
        QList<int> types;
        for (const class_history_record& record : history_log::parse_log(text))
            types << record.type;
        EXPECT_EQ(types, r.types) << r.what;
    }
    // The marker inside a value stays in that value.
    const QString quoted = "History Type: Report Mail Sending\nSender: History Type: Positioning\n";
    const QVector<class_history_record> records = history_log::parse_log(quoted);
    // Checked first, because a wrongly cut marker would give two records, and the index below
    // needs at least one.
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].address, "History Type: Positioning");
}

TEST(history_log, a_crlf_file_reads_as_its_lf_form)
{
    // The second entry has its marker alone on a line and its kind on the next, so in the other
    // form a CR stands between the two.
    const QString lf = "History Type: Mail Command Reception\nDate Time: 201305290755\nCMDType: CopCmd\n"
                       "Sender: family@example.jp\nHistory Type:\nSetting Change\nTime Date: 201305291000\n"
                       "Details: Schedule 1*#07:00 every day\n";
    QString crlf = lf;
    crlf.replace("\n", "\r\n");
    const QVector<class_history_record> a = history_log::parse_log(lf);
    const QVector<class_history_record> b = history_log::parse_log(crlf);
    ASSERT_EQ(a.size(), 2);
    ASSERT_EQ(b.size(), 2);
    // The LF records are the expected side here. Both readings could still be wrong alike, so the
    // literal checks below pin the result down.
    for (int i = 0; i < 2; ++i)
        expect_record(b[i], {a[i].type, a[i].time, a[i].subtype, a[i].result, a[i].address, a[i].details},
                      "crlf");
    // The setting change is second in the file but later in time (10:00 against 07:55), so it
    // comes first.
    EXPECT_EQ(b[0].type, 2);
    EXPECT_EQ(b[0].details, "Schedule 1\n07:00 every day");
}

TEST(history_log, text_ends_at_the_first_zero_byte)
{
    // The length is given because the constructor would otherwise stop at the zero: 26 bytes for
    // the first line, 1 for the zero and 29 for the second line make 56.
    const QByteArray bytes("History Type: Positioning\n\0History Type: Setting Change\n", 56);
    const QVector<class_history_record> records =
        history_log::parse_log(history_log::decode(bytes.constData(), bytes.size()));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].type, 3);
    // A null pointer gives empty text whatever length comes with it.
    EXPECT_TRUE(history_log::decode(nullptr, 10).isEmpty());
}

TEST(history_log, records_come_newest_first)
{
    const QString text = "History Type: Positioning\nDate Time: 201303151230\nPos Type: a\n"
                         "History Type: Positioning\nPos Type: no time\n"
                         "History Type: Setting Change\nTime Date: 201412010000\n"
                         "History Type: Reboot\n"
                         "History Type: Positioning\nDate Time: 201303151230\nPos Type: b\n";
    QStringList order;
    for (const class_history_record& r : history_log::parse_log(text))
        order << r.time + "/" + r.subtype;
    // The order fits a descending comparison of the time as text: "Y" sorts above any digit, so
    // the unknown kind leads, and an empty time sorts last. The two records of 12:30 tie and keep
    // the file's order, a before b.
    EXPECT_EQ(order, QStringList({"YYYY/MM/DD HH:MM/", "2014/12/01 00:00/", "2013/03/15 12:30/a",
                                  "2013/03/15 12:30/b", "/no time"}));
}

TEST(history_log, cells_of_several_lines_are_escaped_html)
{
    // The start of each line's paragraph. Its line height of 19 is the number handed to
    // to_cell_html below.
    const QString open =
        "<p style=\"text-align:'center'; margin:0px; line-height:19px; font-family:'MS Gothic'; "
        "font-size:9pt;\">";
    // A line feed alone decides the form: without one the text comes back untouched, with one each
    // line is escaped and wrapped. Escaping does not spare existing entities, so &amp; becomes
    // &amp;amp;. An empty line, also the one after a final line feed, holds &nbsp; so that its
    // paragraph keeps its height.
    struct row
    {
        const char* what;
        QString text;
        QString html;
    } rows[] = {
        {"one line is plain text, as it is", "a <b> & c", "a <b> & c"},
        {"a one-line text that looks like a cell stays plain", "<p style=\"x\">x</p>",
         "<p style=\"x\">x</p>"},
        {"two lines", "a<b\n>&amp;", open + "a&lt;b</p>" + open + "&gt;&amp;amp;</p>"},
        {"an empty middle line", "a\n\nb", open + "a</p>" + open + "&nbsp;</p>" + open + "b</p>"},
        {"a line feed at the end", "a\n", open + "a</p>" + open + "&nbsp;</p>"},
        {"quotes", "\"x\"\n'", open + "&quot;x&quot;</p>" + open + "'</p>"},
    };
    for (const row& r : rows)
        EXPECT_EQ(history_log::to_cell_html(r.text, 19), r.html) << r.what;
}
