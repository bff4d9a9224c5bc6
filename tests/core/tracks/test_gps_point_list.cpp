// How a track holds its points: every text comes back as it was given, with the number
// and the time its text reads as; and a file cut short while it is read is no crash.
#include "class_gps_info.h"
#include "gps_point_list.h"
#include "track_file.h"
#include "track_test_util.h"
#include "track_time.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

#include <unistd.h>

namespace {

const char* const texts[] = {
    // Plain numbers, held as digits.
    "0", "-0", "7", "-7", "0.5", "-0.50", "0.005", "139.691706", "-33.900000", "1306454400", "1306454405.25",
    "139.691706000000000", "123456789012345678", "-12345678.9012345678",
    // Forms a number's digits would not write again, held as text.
    "00.5", ".5", "5.", "+5", "1e5", "-", "1.2.3", " 5", "5 ", "1234567890123456789", "0x10", "1,5",
    // Short and long texts of any characters.
    "x", "abcdefgh", "abcdefghi", "N/A", "\xc3\xa9t\xc3\xa9", "\xe6\x97\xa5\xe6\x9c\xac", "a;b#c,d<e&f",
    "2021-06-01T09:00:00+09:00", "65535.00000000000000"};

} // namespace

TEST(gps_point_list, gives_back_every_text_and_reads_it_as_its_text_reads)
{
    gps_point_list list;
    for (const char* t : texts) {
        const QString text = QString::fromUtf8(t);
        SCOPED_TRACE(t);
        for (int field = FIELD_TIME; field <= FIELD_ALTITUDE; ++field) {
            gps_point& p = list.append();
            list.set(p, field, text);
            EXPECT_EQ(list.text(p, field), text);
            bool ok = false;
            bool expected_ok = false;
            const double v = list.to_double(p, field, &ok);
            const double expected = text.toDouble(&expected_ok);
            EXPECT_EQ(ok, expected_ok);
            if (ok) {
                EXPECT_EQ(v, expected);
            }
            if (field == FIELD_TIME) {
                qint64 ms = 0;
                qint64 expected_ms = 0;
                const bool timed = list.time_of(p, ms);
                EXPECT_EQ(timed, track_time::point_time_of(text, expected_ms));
                if (timed) {
                    EXPECT_EQ(ms, expected_ms);
                }
            }
            // Only a number or nothing is written as it stands.
            char plain[24];
            const int n = gps_point_list::plain(p, field, plain);
            if (n >= 0) {
                EXPECT_EQ(QString::fromLatin1(plain, n), text);
            }
        }
    }
    // The same from bytes, and texts the pool holds survive a copy of the list.
    const gps_point_list copy = list;
    for (int i = 0; i < list.size(); ++i)
        for (int field = FIELD_TIME; field <= FIELD_ALTITUDE; ++field)
            EXPECT_EQ(copy.text(i, field), list.text(i, field));
    gps_point& p = list.append();
    list.set_ascii(p, FIELD_ALTITUDE, "+12.50m", 7);
    EXPECT_EQ(list.text(p, FIELD_ALTITUDE), QStringLiteral("+12.50m"));
    list.set_ascii(p, FIELD_ALTITUDE, "", 0);
    EXPECT_TRUE(gps_point_list::is_empty(p, FIELD_ALTITUDE));
}

TEST(gps_point_list, writes_times_and_integers_as_their_texts_are_written)
{
    gps_point_list list;
    const qint64 moments[] = {track_time::gps_epoch_unix_ms,
                              track_time::gps_epoch_unix_ms - 500,
                              track_time::gps_epoch_unix_ms - 1,
                              1622505600000,
                              1622505600250,
                              1622505600050,
                              1622505600001,
                              -62135596800000,
                              253402300799999};
    for (const qint64 ms : moments) {
        gps_point& p = list.append();
        list.set_time(p, ms);
        EXPECT_EQ(list.text(p, FIELD_TIME), track_time::point_time_text(ms)) << ms;
    }
    for (const qint64 v : {qint64(0), qint64(-1), qint64(1306454400), qint64(-999999999999999999),
                           std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}) {
        gps_point& p = list.append();
        list.set_integer(p, FIELD_TIME, v);
        EXPECT_EQ(list.text(p, FIELD_TIME), QString::number(v)) << v;
    }
}

TEST(track_input, a_file_cut_short_while_it_is_mapped_reads_as_zeros_and_says_so)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("walk.csv"));
    const long page = ::sysconf(_SC_PAGESIZE);
    ASSERT_TRUE(track_test::write_all(path, QByteArray(int(3 * page), 'x')));
    track_file::input in;
    ASSERT_TRUE(in.open(path));
    ASSERT_EQ(in.bytes().size(), 3 * page);
    EXPECT_FALSE(in.cut_short());
    // Another program truncates the file: its last page is gone under the mapping.
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), page), 0);
    EXPECT_EQ(in.bytes().at(0), 'x');
    EXPECT_EQ(in.bytes().at(int(3 * page - 1)), '\0');
    EXPECT_TRUE(in.cut_short());
}
