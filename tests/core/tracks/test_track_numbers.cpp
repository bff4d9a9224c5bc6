// The fast number and time conversions give exactly what Qt's own give.
#include "class_gps_info.h"
#include "track_number.h"
#include "track_time.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Seconds since the GPS epoch, with the fraction of a second Qt reads, if any.
QString qt_iso_seconds(const QString& text)
{
    const QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Text that Qt does not accept gives an empty string, which is also what the fast conversion
    // returns for it.
    if (!t.isValid())
        return QString();
    const qint64 ms = QDateTime(QDate(1980, 1, 6), QTime(0, 0), Qt::UTC).msecsTo(t.toUTC());
    // The sign is added by hand because the division drops it for less than a second: -500 ms
    // would give 0 and lose its minus. For -315964799500 ms the parts are 315964799, the minus and
    // .5.
    QString s = QString::number(std::abs(ms) / 1000);
    if (ms < 0)
        s.prepend('-');
    if (ms % 1000) {
        // Padded to three digits before the zeros at the end are cut, so 50 ms becomes .050 and
        // then .05, not .5.
        s += QStringLiteral(".%1").arg(std::abs(ms) % 1000, 3, 10, QLatin1Char('0'));
        while (s.endsWith('0'))
            s.chop(1);
    }
    return s;
}

QString qt_utc_seconds(const QString& text)
{
    const QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!t.isValid())
        return QString();
    // The text has no zone and Qt reads it as local time. Its date and clock time are taken over
    // as UTC, so the result does not depend on the machine's zone.
    return QString::number(
        QDateTime(QDate(1980, 1, 6), QTime(0, 0), Qt::UTC).secsTo(QDateTime(t.date(), t.time(), Qt::UTC)));
}

// Valid-looking times with one field pushed around.
QString random_time(QRandomGenerator& r, char separator, const char* zone)
{
    // The upper bounds are exclusive: months run from 0 to 13, days to 32, hours to 25, minutes
    // and seconds to 61, each a little past what is valid. Values in braces are evaluated from
    // left to right, so a seed gives the same times on each run.
    const int fields[] = {int(r.bounded(1, 10000)), int(r.bounded(0, 14)), int(r.bounded(0, 33)),
                          int(r.bounded(0, 26)),    int(r.bounded(0, 62)), int(r.bounded(0, 62))};
    return QString::asprintf("%04d-%02d-%02d%c%02d:%02d:%02d%s", fields[0], fields[1], fields[2], separator,
                             fields[3], fields[4], fields[5], zone);
}

} // namespace

TEST(track_number, parses_as_qt_does)
{
    // Chosen around the edges: 4294967295 is the largest 32-bit number and the next one must fail,
    // 1e400 is too large for a double and 1e-320 is below its normal range.
    const char* const texts[] = {
        "0",    "12",  "012",      "4294967295", "4294967296", "99999999999", " 12", "+12",
        "-0",   "1 2", "",         "x",          "3540.8600",  "-.5",         "1.",  ".",
        "-",    "1e5", "1e",       "1e400",      "+1.5",       " 1.5 ",       "inf", "nan",
        "0x10", "1,5", "139.7671", "-0.0",       "1e-320",     "00012.50",    "١"};
    for (const char* t : texts) {
        const QString s = QString::fromUtf8(t);
        bool ok_fast = false, ok_qt = false;
        // The value and the success flag are both compared, so what is returned for refused text
        // has to match Qt as well.
        EXPECT_EQ(track_number::to_uint(s, &ok_fast), s.toUInt(&ok_qt, 10)) << t;
        EXPECT_EQ(ok_fast, ok_qt) << t;
        const double a = track_number::to_double(s, &ok_fast);
        const double b = s.toDouble(&ok_qt);
        EXPECT_EQ(ok_fast, ok_qt) << t;
        // NaN is not equal to itself, so two NaN results need a test of their own.
        EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << t;
        const QByteArray bytes(t);
        // The version for bytes takes an explicit length and is held to QByteArray's conversion,
        // not QString's.
        const double c = track_number::to_double(bytes.constData(), bytes.size(), &ok_fast);
        const double d = bytes.toDouble(&ok_qt);
        EXPECT_EQ(ok_fast, ok_qt) << t;
        EXPECT_TRUE(c == d || (std::isnan(c) && std::isnan(d))) << t;
    }
}

TEST(track_number, parses_plain_decimals_as_qt_does)
{
    // The fixed seed repeats the same 20000 texts on each run, so a failure can be reproduced.
    QRandomGenerator r(5);
    for (int i = 0; i < 20000; ++i) {
        QString text;
        if (i % 2) {
            // Coordinates and other numbers as programs print them.
            const double v = r.generateDouble() * std::pow(10.0, int(r.bounded(13))) * (i % 3 ? 1 : -1);
            text = QString::number(v, 'f', int(r.bounded(18)));
        } else {
            // Digit strings of any length, a point anywhere or nowhere.
            const int n = int(r.bounded(1, 24));
            for (int k = 0; k < n; ++k)
                text += QChar('0' + int(r.bounded(10)));
            // Gives 0 to n + 1: 0 puts the point before the first digit, n behind the last, and n
            // + 1 leaves it out.
            const int point = int(r.bounded(n + 2));
            if (point <= n)
                text.insert(point, QLatin1Char('.'));
        }
        bool ok_fast = false, ok_qt = false;
        const double a = track_number::to_double(text, &ok_fast);
        const double b = text.toDouble(&ok_qt);
        ASSERT_EQ(ok_fast, ok_qt) << qPrintable(text);
        // Compared for exact equality, not nearness: a result wrong in its last bit would change
        // the digits written later.
        ASSERT_EQ(a, b) << qPrintable(text);
        const QByteArray bytes = text.toLatin1();
        ASSERT_EQ(track_number::to_double(bytes.constData(), bytes.size(), &ok_fast), bytes.toDouble(&ok_qt))
            << bytes.constData();
        ASSERT_EQ(ok_fast, ok_qt) << bytes.constData();
    }
}

TEST(track_number, formats_as_qt_does)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Includes exact halves, such as 0.03125 at 4 decimals, a negative number that rounds to zero
    // there, and 59.99995, where rounding up would carry through all its digits.
    const double values[] = {
        0,     -0.0,    0.03125, 0.09375,       2.5,   -2.5, 1.5,  3540.872,  35.681, -0.00001,
        1e-20, -1e-20,  1e15,    123456789.125, 1e300, inf,  -inf, 13946.026, 139.01, 35.0000152587890625,
        0.5,   59.99995};
    for (const double v : values)
        for (const int decimals : {0, 2, 4, 15})
            EXPECT_EQ(track_number::fixed(v, decimals), QString::number(v, 'f', decimals))
                << v << " " << decimals;
    QRandomGenerator r(7);
    for (int i = 0; i < 20000; ++i) {
        // Coordinates, minutes and exact binary fractions, where halves are common.
        const double v = i % 3 == 0   ? r.generateDouble() * 360 - 180
                         : i % 3 == 1 ? std::ldexp(double(r.bounded(1 << 20)), -int(r.bounded(24)))
                                      : r.generateDouble() * 18000;
        for (const int decimals : {4, 15})
            ASSERT_EQ(track_number::fixed(v, decimals), QString::number(v, 'f', decimals)) << v;
    }
    // The smallest 64-bit number has no positive counterpart, so a conversion that first negates
    // its input would overflow on it.
    for (const qint64 v :
         {qint64(0), qint64(-518400), qint64(1261882800), std::numeric_limits<qint64>::min()})
        EXPECT_EQ(track_number::integer(v), QString::number(v));
}

TEST(track_time, reads_times_as_qdatetime_does)
{
    const char* const fixed[] = {
        "2020-01-01T12:00:00+09:00", "2020-01-01T03:00:00Z",      "2020-02-29T00:00:00Z",
        "2019-02-29T00:00:00Z",      "2020-01-01T24:00:00Z",      "2020-01-01T12:00:00+14:00",
        "2020-01-01T12:00:00+14:01", "2020-01-01T12:00:00-00:00", "0001-01-01T00:00:00Z",
        "2020-01-01T12:00:00+9:00",  "2020-01-01T12:00:00.5Z",    "2020-01-01"};
    for (const char* t : fixed)
        EXPECT_EQ(class_gps_info::iso_time_to_gps_seconds(t), qt_iso_seconds(t)) << t;
    QRandomGenerator r(11);
    const char* const zones[] = {"Z", "+09:00", "-05:30", "+14:00", "-23:59", "+24:00", "+09:60"};
    for (int i = 0; i < 5000; ++i) {
        // The 7 is the number of entries in zones and has to change with them. Some, like +09:60,
        // are wrong on purpose; Qt decides what is expected.
        const QString iso = random_time(r, 'T', zones[r.bounded(7)]);
        ASSERT_EQ(class_gps_info::iso_time_to_gps_seconds(iso), qt_iso_seconds(iso)) << qPrintable(iso);
        const QString utc = random_time(r, ' ', "");
        ASSERT_EQ(class_gps_info::utc_text_to_gps_seconds(utc), qt_utc_seconds(utc)) << qPrintable(utc);
    }
}

TEST(track_time, readers_and_writers_of_many_times_agree_with_the_single_ones)
{
    // A track's times: mostly a second or a minute apart, now and then a jump of days,
    // a broken field or a zone.
    QRandomGenerator r(3);
    // One reader and one writer serve the whole run, so anything they keep from one time to the
    // next is tested against functions that start afresh on each call.
    track_time::iso_zone_reader reader;
    track_time::date_time_writer writer;
    qint64 t = 1261882800;
    for (int i = 0; i < 20000; ++i) {
        const int step = int(r.bounded(100));
        // Of 100 steps, 80 are one second, 15 a minute, 4 a jump of 1 to 39 days ahead and 1 a
        // jump of three days back.
        t += step < 80 ? 1 : step < 95 ? 60 : step < 99 ? 86400 * qint64(r.bounded(1, 40)) : -86400 * 3;
        char out[32];
        char expected[32];
        const int n = writer.write(t, 'T', out);
        ASSERT_EQ(QByteArray(out, n), QByteArray(expected, track_time::write_date_time(t, 'T', expected)))
            << t;
        QByteArray text = QByteArray(out, n) + (i % 3 ? "+09:00" : "Z");
        // Positions 5 to 18 run from the month to the last digit of the seconds. The new digit may
        // land on a separator or make a field invalid, and both readers must then agree on
        // refusing it.
        if (step == 42)
            text[5 + int(r.bounded(14))] = char('0' + r.bounded(10));
        if (step == 43)
            text[int(r.bounded(text.size()))] = 'x';
        qint64 a = 0, b = 0;
        const bool ok = reader.read(text.constData(), text.size(), a);
        ASSERT_EQ(ok, track_time::parse_iso_with_zone(text.constData(), text.size(), b)) << text.constData();
        // The numbers are compared only after a successful read; after a refusal just the refusal
        // itself has to agree.
        if (ok) {
            ASSERT_EQ(a, b) << text.constData();
        }
    }
    // Years of other widths, and back again.
    for (const qint64 v : {qint64(-62135596801), qint64(253402300800), qint64(0), qint64(-1)}) {
        char out[32];
        char expected[32];
        // The first two values are one second before the year 1 and the first second of the year
        // 10000, where four digits no longer fit the year.
        const int n = writer.write(v, ' ', out);
        EXPECT_EQ(QByteArray(out, n), QByteArray(expected, track_time::write_date_time(v, ' ', expected)))
            << v;
    }
}

TEST(track_time, calendar_arithmetic_matches_qdate)
{
    // From the first century on (QDate has no year 0).
    for (qint64 days = -700000; days <= 800000; days += 997) {
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds. For days before 1970 the total is
        // negative, and the division has to round down, or the day and the clock time would both
        // come out wrong.
        const track_time::civil c = track_time::civil_from_unix(days * 86400 + 3725);
        const QDate q = QDate(1970, 1, 1).addDays(days);
        ASSERT_EQ(c.year, q.year()) << days;
        ASSERT_EQ(c.month, q.month()) << days;
        ASSERT_EQ(c.day, q.day()) << days;
        // Runs the calculation backwards: year, month and day must lead to the same day number
        // again.
        ASSERT_EQ(track_time::days_from_civil(c.year, c.month, c.day), days);
        EXPECT_EQ(c.hour * 3600 + c.minute * 60 + c.second, 3725);
    }
}
