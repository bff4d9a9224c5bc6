// The control-file reader and the log-name rules, on the device's layouts and on
// hostile files: short headers, counts that lie, fields that fill their width, names
// that are no device paths or no safe PC file names.
#include "ctrl_file_maker.h"
#include "position_log_ctrl.h"
#include "position_log_name.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

using namespace ctrl_file_maker;

namespace {

// Defined above a, b and c because their initialisers call rec(), which reads it. Objects in one
// source file are initialised in order of definition, so moving it below them would leave it
// unbuilt at that point.
const QByteArray imei = "356938035643809";

record rec(const QByteArray& kind, const QByteArray& start14, const QByteArray& end14, const char* ext,
           qint32 size = 1000)
{
    return log_record(imei, kind, start14, end14, ext, size);
}

// The count is written as given and is not taken from records.size(), so a test can make a header
// that claims more or fewer records than follow it. The bytes are the header and then each record
// in list order, with nothing between them.
QByteArray file_of(qint32 count, const QList<record>& records, const QByteArray& head_imei = "IMEI:" + imei,
                   const QByteArray& title = "RL-Q31 log")
{
    QByteArray f = header(count, head_imei, title);
    for (const record& r : records)
        f += record_bytes(r);
    return f;
}

QStringList paths(const QList<position_item>& rows)
{
    QStringList out;
    for (const position_item& r : rows)
        out << field_text(r.path);
    return out;
}

// The three records differ in kind, extension and size, so a row read from the wrong place shows
// up as a mismatch. In c the start equals the end, which is a valid record and must still be
// listed.
const record a = rec("CopCmd", "20130529080000", "20130529080500", "gpx");
const record b = rec("DurIdo", "20130529080000", "20130529093000", "kml", 743);
const record c = rec("SipMan", "20130529131500", "20130529131500", "csv", 85);

} // namespace

// The number of records is the header's count, held between zero and the number of whole records
// the bytes after the header can hold. Header and record are 179 bytes each: the header is 4 for
// the count, 50 for the IMEI and 125 for the title; the record is 128, 4, 21, 13 and 13. Cutting
// at 179 * 3 + 100 therefore keeps the header, two records and 100 bytes of the third, which gives
// 2.
TEST(position_log_ctrl, reads_the_records_that_lie_wholly_in_the_file)
{
    struct
    {
        const char* what;
        QByteArray file;
        int records;
    } cases[] = {
        {"the device's layout", file_of(3, {a, b, c}), 3},
        {"count 10 over three records", file_of(10, {a, b, c}), 3},
        {"count INT_MAX over one record", file_of(INT_MAX, {a}), 1},
        {"count 1 over three records", file_of(1, {a, b, c}), 1},
        {"count 0", file_of(0, {a, b}), 0},
        {"negative count", file_of(-5, {a, b}), 0},
        {"count INT_MIN", file_of(INT_MIN, {a}), 0},
        {"a record cut short", file_of(3, {a, b, c}).left(179 * 3 + 100), 2},
        {"header only", file_of(4, {}), 0},
        {"empty file", QByteArray(), 0},
        {"one byte", QByteArray(1, '\x05'), 0},
        {"count only", QByteArray("\x02\0\0\0", 4), 0},
        {"header cut in the IMEI", file_of(2, {a, b}).left(30), 0},
        {"header less one byte", file_of(2, {a, b}).left(178), 0},
        {"header and one byte of a record", file_of(2, {a, b}).left(180), 0},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        EXPECT_EQ(position_log_ctrl::record_count(t.file), t.records);
        // Here the row count must equal record_count, because the records in this table have names
        // the listing accepts. With other names there can be fewer rows than records.
        EXPECT_EQ(position_log_ctrl::device_rows(t.file, QString::fromLatin1(imei)).size(), t.records);
    }
}

TEST(position_log_ctrl, a_record_becomes_a_device_row)
{
    const QByteArray file = file_of(2, {a, b}, "IMEI:" + imei, "RL-Q31 \xe4\xbd\x8d\xe7\xbd\xae");
    // The IMEI passed in differs from the one in the header on purpose, so the check on the row's
    // IMEI can tell which of the two was used.
    const QList<position_item> rows = position_log_ctrl::device_rows(file, QStringLiteral("123456789012345"));
    ASSERT_EQ(rows.size(), 2);
    // The second row is checked because its record starts at byte 358, after the header and one
    // record, so a wrong record stride would show here and not in the first row.
    const position_item& r = rows[1];
    EXPECT_EQ(field_bytes(r.path), b.name);
    EXPECT_EQ(r.size, 743);
    EXPECT_EQ(field_bytes(r.type), QByteArray("DurIdo"));
    // The record was made from 14 digits, 20130529080000, and the row holds the first 12: the time
    // down to the minute, with the seconds dropped.
    EXPECT_EQ(field_bytes(r.start_time), QByteArray("201305290800"));
    EXPECT_EQ(field_bytes(r.end_time), QByteArray("201305290930"));
    // The row's IMEI is the device's own, not the header's text.
    EXPECT_EQ(field_text(r.imei), QStringLiteral("123456789012345"));
    EXPECT_EQ(field_text(r.header_text), QString::fromUtf8("RL-Q31 \xe4\xbd\x8d\xe7\xbd\xae"));
    EXPECT_TRUE(r.on_device);

    const position_log_ctrl::header h = position_log_ctrl::read_header(file);
    EXPECT_EQ(h.count, 2);
    EXPECT_EQ(h.imei, "IMEI:" + imei);
    // The title comes back at its full width of 125 with its zero padding, while the IMEI above
    // ends at its first zero byte. Code that wants the title as text has to stop at the zero
    // itself.
    EXPECT_EQ(h.title.size(), 125);
}

// A value as long as its field leaves no room for a closing zero, so the reader has to stop at the
// field's width. Running on to the next zero would join the type to the start time, and the start
// time to the end time.
TEST(position_log_ctrl, fields_that_fill_their_width_have_no_terminator)
{
    record full;
    full.name = "fs:/fm/" + QByteArray(128 - 7, 'n');
    full.size = -1;
    full.type = QByteArray(21, 't');
    full.start = QByteArray(13, '1');
    full.end = QByteArray(13, '2');
    const QByteArray file = file_of(1, {full}, QByteArray(50, '9'), QByteArray(125, 'T'));
    const QList<position_item> rows = position_log_ctrl::device_rows(file, QString(60, QLatin1Char('7')));
    ASSERT_EQ(rows.size(), 1);
    const position_item& r = rows[0];
    EXPECT_EQ(field_bytes(r.path), full.name); // 128 bytes, ended by the longer field's zeros
    EXPECT_EQ(field_bytes(r.type), full.type);
    EXPECT_EQ(field_bytes(r.start_time), full.start);
    EXPECT_EQ(field_bytes(r.end_time), full.end);
    EXPECT_EQ(field_bytes(r.header_text), QByteArray(125, 'T'));
    EXPECT_EQ(field_bytes(r.imei), QByteArray(49, '7')); // cut so that it stays terminated
    // The size of -1 was stored as a signed 32-bit number. The cast compares its bits, so the row
    // must carry them unchanged, neither clamped nor refused.
    EXPECT_EQ(static_cast<quint32>(r.size), 0xFFFFFFFFu);
    const position_log_ctrl::header h = position_log_ctrl::read_header(file);
    EXPECT_EQ(h.imei, QByteArray(50, '9'));
    EXPECT_EQ(h.title, QByteArray(125, 'T'));
}

TEST(position_log_ctrl, a_short_header_reads_as_zero_padded)
{
    // The lengths sit around the field edges: the count ends at byte 4, the IMEI at 54, and 178 is
    // one byte short of a whole header. A file of 20 bytes still gives 16 bytes of IMEI text,
    // "IMEI:35693803564".
    for (int length : {0, 1, 3, 4, 20, 53, 54, 100, 178}) {
        SCOPED_TRACE(length);
        const QByteArray file = header(0x01020304, "IMEI:" + imei, "title").left(length);
        const position_log_ctrl::header h = position_log_ctrl::read_header(file);
        const QByteArray full_count("\x04\x03\x02\x01", 4);
        QByteArray count_bytes = full_count.left(length);
        // Missing count bytes are taken as zeros. With 3 bytes the file holds 04 03 02, and
        // little-endian order makes that 0x00020304.
        count_bytes.append(QByteArray(4 - count_bytes.size(), '\0'));
        EXPECT_EQ(h.count, qFromLittleEndian<qint32>(count_bytes.constData()));
        EXPECT_EQ(h.imei, ("IMEI:" + imei).left(qMax(0, length - 4)));
        EXPECT_EQ(h.title.size(), 125);
        // The count field may claim millions of records here, yet there are none, since the file
        // ends inside the header.
        EXPECT_EQ(position_log_ctrl::record_count(file), 0);
    }
}

TEST(position_log_ctrl, names_that_are_no_device_paths_are_not_listed)
{
    // Such a row's "path" would name a file on the PC: reading it would read that file,
    // and deleting the row would delete it.
    const char* const bad[] = {"/etc/passwd", "fm/x.gpx", "FS:/fm/x.gpx", "fs:", "fs:/", "fs:fm/x.gpx", ""};
    // The refused names stand between two good ones, so the test shows that a bad record is
    // skipped and the reading goes on to the next. Nine records go in and two rows come out, in
    // file order.
    QList<record> records{a};
    for (const char* name : bad) {
        record r = b;
        r.name = name;
        records << r;
    }
    records << c;
    const QList<position_item> rows =
        position_log_ctrl::device_rows(file_of(records.size(), records), QString::fromLatin1(imei));
    EXPECT_EQ(paths(rows), (QStringList{QString::fromLatin1(a.name), QString::fromLatin1(c.name)}));
}

// The folder IMEI is the header's text with spaces and each "IMEI:" taken out. Spaces go first:
// "IM EI:12" becomes "IMEI:12" and then "12". The match is case-sensitive and the result isn't
// checked for digits, so "imei:12" comes through whole; is_plain_imei is the test for that. A
// device path is cut after the first ":/" alone, so a later one stays in the path.
TEST(position_log_ctrl, folder_imei_and_device_paths)
{
    struct
    {
        QByteArray header_imei;
        QString imei;
    } cases[] = {
        {"IMEI:356938035643809", "356938035643809"},
        {"IMEI: 356938035643809", "356938035643809"},
        {"356938035643809", "356938035643809"},
        {"IM EI:12", "12"},
        {"IMEI:IMEI:12", "12"},
        {"imei:12", "imei:12"},
        {"", ""},
    };
    for (const auto& t : cases)
        EXPECT_EQ(position_log_ctrl::folder_imei(t.header_imei), t.imei) << t.header_imei.constData();

    EXPECT_EQ(position_log_ctrl::device_path_of("fs:/fm/a.kml"), QStringLiteral("fm/a.kml"));
    EXPECT_EQ(position_log_ctrl::device_path_of("fs:/fm/a:/b.kml"), QStringLiteral("fm/a:/b.kml"));
    EXPECT_EQ(position_log_ctrl::device_path_of("fs:fm/a.kml"), QString());
}

TEST(position_log_ctrl, utf8_cut_keeps_whole_characters)
{
    EXPECT_EQ(utf8_cut(QString(60, QLatin1Char('1')), 49).size(), 49);
    // 20 three-byte characters: 16 of them fit in 49 bytes.
    const QByteArray cut = utf8_cut(QString(20, QChar(0x3042)), 49);
    // A seventeenth character would need 51 bytes, so the cut falls back to 48 and leaves one byte
    // unused, where a cut at 49 would split a character.
    EXPECT_EQ(cut.size(), 48);
    EXPECT_EQ(QString::fromUtf8(cut), QString(16, QChar(0x3042)));
    EXPECT_EQ(utf8_cut(QStringLiteral("short"), 49), QByteArray("short"));
}

// Times are rebuilt from numbers and not copied from the name. In "2013052908+500" the minute is
// "+5" and the second "00", giving 201305290805, and the year 1 is padded back to 0001. Seconds
// are checked for range but left out of the result.
TEST(position_log_name, the_listing_reads_kind_and_times_from_fixed_places)
{
    struct
    {
        const char* name;
        bool listed;
        const char* type;
        const char* start;
        const char* end;
    } cases[] = {
        {"Schedule2013052908000020130529080000.kml", true, "Schedule", "201305290800", "201305290800"},
        {"DurIdo2013052908000020130529093000.gpx", true, "DurIdo", "201305290800", "201305290930"},
        {"CopCmd2013052908000020130529080559.nmea", true, "CopCmd", "201305290800", "201305290805"},
        {"SipCmd2013123123595920140101000000.CSV", true, "SipCmd", "201312312359", "201401010000"},
        {"SipMan2013052913150020130529131500.csv", true, "SipMan", "201305291315", "201305291315"},
        {"CopCmd0001010100000000010101000000.gpx", true, "CopCmd", "000101010000", "000101010000"},
        // Each part read as a number in base 10, which takes a space or a sign before it.
        {"CopCmd2013 5290800002013052908+500.gpx", true, "CopCmd", "201305290800", "201305290805"},
        {"schedule2013052908000020130529080000.kml", false, "", "", ""},
        {"copcmd2013052908000020130529080500.gpx", false, "", "", ""},
        {"CopCmd2013022908000020130229090000.gpx", false, "", "", ""}, // 29 February 2013
        {"xSipMan2013052908000020130529080000.kml", false, "", "",
         ""}, // a kind inside, read from fixed places
        {"CopCmd2013052924000020130529240000.gpx", false, "", "", ""}, // hour 24
        {"CopCmd2013052908006020130529080060.gpx", false, "", "", ""}, // second 60
        {"CopCmd2013002908000020130029080000.gpx", false, "", "", ""}, // month 0
        {"CopCmd201305290800002013052908", false, "", "", ""},         // times too short
        {"CopCmd", false, "", "", ""},
        {"Other2013052908000020130529080000.gpx", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        QByteArray type, start, end;
        EXPECT_EQ(position_log_name::parse(QString::fromUtf8(t.name), type, start, end), t.listed);
        // The outputs are looked at for listed names alone. The empty strings in the refused cases
        // are fillers and promise nothing about what parse leaves behind when it returns false.
        if (t.listed) {
            EXPECT_EQ(type, QByteArray(t.type));
            EXPECT_EQ(start, QByteArray(t.start));
            EXPECT_EQ(end, QByteArray(t.end));
        }
    }
}

// This rule is stricter than the listing's: the whole name must be a kind, 28 plain digits that
// form real times, and one of gpx, kml, nmea or csv. The case of the extension is free, the case
// of the kind is not.
TEST(position_log_name, only_grammar_names_become_pc_file_names)
{
    const char* const good[] = {
        "CopCmd2013052908000020130529080500.gpx",   "DurIdo2013052908000020130529093000.kml",
        "SipCmd2013052912000020130529120000.nmea",  "SipMan2013052913150020130529131500.csv",
        "Schedule2013053007000020130530070000.GPX", "DurIdo2013052908000020130529093000.Kml",
    };
    for (const char* name : good)
        EXPECT_TRUE(position_log_name::is_log_file_name(QString::fromUtf8(name))) << name;

    // The last literal is split in two because a hex escape takes in as many hex digits as follow
    // it, so the 0 after \x92 would become part of the escape.
    const char* const bad[] = {
        "",
        ".",
        "..",
        "/",
        "a/b",
        "../DurIdo2013052908000020130529093000.gpx",
        "DurIdo2013052908000020130529093000.gpx/",
        "DurIdo2013052908000020130529093000.gpx\n",
        "DurIdo2013052908000020130529093000.gp\\x",
        "DurIdo2013052908000020130529093000\t.gpx",
        "DurIdo20130529080000201305290930001.gpx", // 29 digits
        "DurIdo201305290800002013052909300.gpx",   // 27 digits
        "DurIdo2013052908000020130529093000.txt",
        "DurIdo2013052908000020130529093000",
        "DurIdo2013052908000020130529093000.",
        "DurIdo2013052908000020130529093000.gpx.gpx",
        "durido2013052908000020130529093000.gpx",
        "xDurIdo2013052908000020130529093000.gpx",
        "DurIdo2013022908000020130229093000.gpx", // no such day
        "DurIdo\xef\xbc\x92"
        "013052908000020130529093000.gpx", // a full-width digit
    };
    for (const char* name : bad)
        EXPECT_FALSE(position_log_name::is_log_file_name(QString::fromUtf8(name))) << name;

    position_item item;
    // The file name is what follows the last "/", returned if it passes the grammar above and
    // empty otherwise. A backslash does not separate, so "..\DurIdo..." is judged as one name and
    // refused. The last pair spells out QByteArray because a braced list needs one type
    // throughout, and a bare literal would make a different pair.
    for (const auto& t :
         {std::make_pair("fs:/fm/" + imei + "/DurIdo2013052908000020130529093000.kml",
                         QStringLiteral("DurIdo2013052908000020130529093000.kml")),
          std::make_pair("fs:/fm/" + imei + "/..", QString()),
          std::make_pair("fs:/fm/" + imei + "/", QString()),
          std::make_pair(QByteArray("fs:/fm/x/ok/..\\DurIdo2013052908000020130529093000.kml"), QString())}) {
        set_field(item.path, t.first);
        EXPECT_EQ(position_log_name::pc_file_name(item), t.second) << t.first.constData();
    }
}

// One to 49 ASCII digits pass; the length need not be 15. The limit matches the 49 bytes a row's
// IMEI is cut to.
TEST(position_log_name, an_imei_names_a_folder_only_as_plain_digits)
{
    EXPECT_TRUE(position_log_name::is_plain_imei(QStringLiteral("356938035643809")));
    EXPECT_TRUE(position_log_name::is_plain_imei(QString(49, QLatin1Char('1'))));
    for (const QString& bad :
         {QString(), QString(50, QLatin1Char('1')), QStringLiteral("35693803564380a"), QStringLiteral(".."),
          QStringLiteral("../1"), QStringLiteral("/1"), QStringLiteral(" 356"), QStringLiteral("IMEI:356"),
          QString::fromUtf8("\xef\xbc\x93")})
        EXPECT_FALSE(position_log_name::is_plain_imei(bad)) << bad.toStdString();

    EXPECT_EQ(position_log_name::pc_folder(QStringLiteral("/d"), QStringLiteral("356")),
              QStringLiteral("/d/position_logs/356"));
    EXPECT_EQ(position_log_name::pc_folder(QStringLiteral("/d"), QStringLiteral("../x")), QString());
    // An empty base folder gives an empty result. Joining it anyway would yield
    // "/position_logs/356", a path at the root of the disk, so callers must treat empty as no
    // folder.
    EXPECT_EQ(position_log_name::pc_folder(QString(), QStringLiteral("356")), QString());
}
