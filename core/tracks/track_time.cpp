/*
 * Converts between Unix time and the texts used in tracks: dates with or without a zone, counts of
 * seconds from the GPS epoch, and NMEA fields. Calendar arithmetic is done on integers through
 * days_from_civil and civil_from_unix. The parsers are templates over the character type, so
 * QString text and raw bytes follow the same rules, and they write the resulting time only when
 * they return true. iso_zone_reader and date_time_writer remember the last day they handled, so
 * one object must not be used from several threads at once.
 */
#include "track_time.h"

#include <cstdio>
#include <cstring>

namespace track_time {

namespace {

inline unsigned code(QChar c)
{
    return c.unicode();
}
inline unsigned code(char c)
{
    // Going through unsigned char keeps bytes above 127 in 128..255 instead of turning negative
    // ones into huge values.
    return static_cast<unsigned char>(c);
}

// Value of n ASCII digits at p, or -1.
template <typename C>
int digits(const C* p, int n)
{
    // The callers ask for 2 or 4 digits, so v cannot overflow. Signs and blanks are refused like
    // any other non-digit.
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned c = code(p[i]);
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The "yyyy-MM-dd?hh:mm:ss" head shared by every form; the separator is checked by the caller.
template <typename C>
bool parse_head(const C* p, qint64& unix_seconds, bool allow_end_of_day)
{
    // The caller must have made sure of at least 19 characters, as nothing here checks the length.
    if (code(p[4]) != '-' || code(p[7]) != '-' || code(p[13]) != ':' || code(p[16]) != ':')
        return false;
    const int year = digits(p, 4);
    const int month = digits(p + 5, 2);
    const int day = digits(p + 8, 2);
    const int hour = digits(p + 11, 2);
    const int minute = digits(p + 14, 2);
    const int second = digits(p + 17, 2);
    // A field that is not all digits arrives as -1; year 0 is refused as well.
    if (year < 1 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return false;
    if (!valid_date(year, month, day) || minute > 59 || second > 59)
        return false;
    // With allow_end_of_day, 24:00:00 passes and the sum below gives midnight of the next day:
    // 2024-01-01T24:00:00 equals 2024-01-02T00:00:00.
    if (hour > 23 && !(allow_end_of_day && hour == 24 && minute == 0 && second == 0))
        return false;
    unix_seconds = days_from_civil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return true;
}

// v must be 0 to 99, and no terminating zero is written.
void put2(char* p, int v)
{
    p[0] = char('0' + v / 10);
    p[1] = char('0' + v % 10);
}

} // namespace

// Counts days from 1970-01-01 with years that begin in March, which puts the leap day last. For
// 1970-01-01 the year becomes 1969, era is 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080
// - 719468 is 0.
qint64 days_from_civil(qint64 year, int month, int day)
{
    year -= month <= 2;
    // Integer division cuts toward zero, so negative years are moved down by 399 first to land in
    // the right 400-year era.
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yoe = year - era * 400;
    // (153 * m + 2) / 5 is the number of days before month m counted from March: April has m = 1
    // and gives 31.
    const qint64 doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

civil civil_from_unix(qint64 unix_seconds)
{
    qint64 days = unix_seconds / 86400;
    qint64 rest = unix_seconds % 86400;
    // Times before 1970 need the day rounded down: -1 becomes day -1 with 86399 seconds left,
    // which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    civil c;
    c.hour = int(rest / 3600);
    c.minute = int(rest / 60 % 60);
    c.second = int(rest % 60);

    const qint64 z = days + 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    // The three corrections take the leap days out of doe, so that dividing by 365 does not run
    // into the next year at the end of a cycle.
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    c.day = int(doy - (153 * mp + 2) / 5 + 1);
    c.month = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year and belong to the next calendar year.
    c.year = yoe + era * 400 + (c.month <= 2);
    return c;
}

bool valid_date(qint64 year, int month, int day)
{
    static const int length[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return false;
    // 2000 is a leap year by the rule of 400, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= length[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool parse_utc_text(const QChar* text, int size, qint64& unix_seconds)
{
    // The length is tested first, which makes text[10] and the fixed positions in parse_head valid
    // to read.
    if (size != 19 || text[10] != QLatin1Char(' '))
        return false;
    return parse_head(text, unix_seconds, false);
}

namespace {

// The zone after "yyyy-MM-ddThh:mm:ss" (n is 20 or 25): "Z" or "+hh:mm" / "-hh:mm" of
// at most 14 hours, as seconds east of UTC.
template <typename C>
bool zone_offset(const C* p, int n, qint64& offset)
{
    if (n == 20) {
        offset = 0;
        return code(p[19]) == 'Z';
    }
    const unsigned sign = code(p[19]);
    if ((sign != '+' && sign != '-') || code(p[22]) != ':')
        return false;
    const int oh = digits(p + 20, 2);
    const int om = digits(p + 23, 2);
    // The limit is on hours and minutes together: 14:00 passes, 14:01 does not.
    if (oh < 0 || om < 0 || om > 59 || oh * 60 + om > 14 * 60)
        return false;
    // "-05:30" gives -19800.
    offset = (oh * 3600 + om * 60) * (sign == '-' ? -1 : 1);
    return true;
}

template <typename C>
bool iso_with_zone(const C* p, int n, qint64& unix_seconds)
{
    if ((n != 20 && n != 25) || code(p[10]) != 'T')
        return false;
    qint64 local = 0;
    qint64 offset = 0;
    if (!parse_head(p, local, false) || !zone_offset(p, n, offset))
        return false;
    // East of UTC the local clock is ahead, so the offset is subtracted: 09:00:00+09:00 is
    // 00:00:00 UTC.
    unix_seconds = local - offset;
    return true;
}

} // namespace

// Accepts what iso_with_zone accepts, but skips checking and converting the date while it repeats
// that of the last call, as it does for most neighbouring points.
bool iso_zone_reader::read(const char* p, int n, qint64& unix_seconds)
{
    if ((n != 20 && n != 25) || p[10] != 'T')
        return false;
    if (!have_date || std::memcmp(p, date_text, sizeof date_text) != 0) {
        if (p[4] != '-' || p[7] != '-')
            return false;
        const int year = digits(p, 4);
        const int month = digits(p + 5, 2);
        const int day = digits(p + 8, 2);
        if (year < 1 || month < 0 || day < 0 || !valid_date(year, month, day))
            return false;
        // Stored only after the date has proved valid, so a refused date leaves the cache usable.
        // If the time or zone fails later, the cached day is still right.
        std::memcpy(date_text, p, sizeof date_text);
        cached_days = days_from_civil(year, month, day);
        have_date = true;
    }
    if (p[13] != ':' || p[16] != ':')
        return false;
    const int hour = digits(p + 11, 2);
    const int minute = digits(p + 14, 2);
    const int second = digits(p + 17, 2);
    if (hour < 0 || minute < 0 || second < 0 || hour > 23 || minute > 59 || second > 59)
        return false;
    qint64 offset = 0;
    if (!zone_offset(p, n, offset))
        return false;
    unix_seconds = cached_days * 86400 + hour * 3600 + minute * 60 + second - offset;
    return true;
}

bool parse_iso_with_zone(const QChar* p, int n, qint64& unix_seconds)
{
    return iso_with_zone(p, n, unix_seconds);
}
bool parse_iso_with_zone(const char* p, int n, qint64& unix_seconds)
{
    return iso_with_zone(p, n, unix_seconds);
}

namespace {

// The wider reader: either case of T and Z, a fraction after a point or comma, several zone forms,
// and 24:00:00 as the end of a day.
template <typename C>
bool xsd_date_time(const C* p, int n, qint64& unix_seconds, int* ms)
{
    if (n < 19 || (code(p[10]) != 'T' && code(p[10]) != 't'))
        return false;
    qint64 local = 0;
    if (!parse_head(p, local, true))
        return false;
    int i = 19;
    int millis = 0;
    if (i < n && (code(p[i]) == '.' || code(p[i]) == ',')) {
        const int start = ++i;
        int next = 0; // the digit after the milliseconds, for the rounding
        // The first three digits are the milliseconds and the fourth decides the rounding: ".1236"
        // gives 124 and ".9996" gives 1000. Further digits are passed over.
        while (i < n && code(p[i]) >= '0' && code(p[i]) <= '9') {
            if (i - start < 3)
                millis = millis * 10 + int(code(p[i]) - '0');
            else if (i - start == 3)
                next = int(code(p[i]) - '0');
            ++i;
        }
        if (i == start)
            return false;
        // Short fractions are filled up, so ".5" means 500.
        for (int k = i - start; k < 3; ++k)
            millis *= 10;
        millis += next >= 5; // 1000 carries into the seconds where the callers add them
    }
    // Written before the zone is checked, so ms counts only when the call returns true.
    if (ms)
        *ms = millis;
    // A text without a zone is taken as UTC.
    if (i == n) {
        unix_seconds = local;
        return true;
    }
    if (code(p[i]) == 'Z' || code(p[i]) == 'z') {
        if (i + 1 != n)
            return false;
        unix_seconds = local;
        return true;
    }
    if (code(p[i]) != '+' && code(p[i]) != '-')
        return false;
    const int sign = code(p[i]) == '-' ? -1 : 1;
    const int rest = n - i - 1;
    const C* z = p + i + 1;
    int oh = -1;
    int om = 0;
    // The zone may be hh, hhmm or hh:mm; with another length oh stays -1 and is refused below.
    if (rest == 2) {
        oh = digits(z, 2);
    } else if (rest == 4) {
        oh = digits(z, 2);
        om = digits(z + 2, 2);
    } else if (rest == 5 && code(z[2]) == ':') {
        oh = digits(z, 2);
        om = digits(z + 3, 2);
    }
    if (oh < 0 || oh > 23 || om < 0 || om > 59)
        return false;
    unix_seconds = local - sign * (oh * 3600 + om * 60);
    return true;
}

} // namespace

bool parse_xsd_date_time(const QString& text, qint64& unix_seconds, int* ms)
{
    return xsd_date_time(text.constData(), text.size(), unix_seconds, ms);
}

bool parse_xsd_date_time(const char* text, int size, qint64& unix_seconds, int* ms)
{
    return xsd_date_time(text, size, unix_seconds, ms);
}

namespace {

// 0001-01-01T00:00:00Z and 9999-12-31T23:59:59.999Z in milliseconds since 1970.
constexpr qint64 first_ms = -62135596800000LL;
constexpr qint64 last_ms = 253402300799999LL;

} // namespace

namespace {

inline bool blank(QChar c)
{
    return c.isSpace();
}
inline bool blank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads a decimal count of seconds from the GPS epoch, with optional sign, fraction and
// surrounding blanks, as Unix milliseconds.
template <typename C>
bool point_time(const C* p, int n, qint64& unix_ms)
{
    while (n > 0 && blank(*p)) {
        ++p;
        --n;
    }
    while (n > 0 && blank(p[n - 1]))
        --n;
    int i = 0;
    bool negative = false;
    if (i < n && (code(p[i]) == '-' || code(p[i]) == '+'))
        negative = code(p[i++]) == '-';
    const int start = i;
    qint64 seconds = 0;
    while (i < n && code(p[i]) >= '0' && code(p[i]) <= '9') {
        // At most 15 digits, leading zeros included, keep seconds * 1000 below 10^18 and so within
        // qint64.
        if (i - start >= 15)
            return false;
        seconds = seconds * 10 + int(code(p[i]) - '0');
        ++i;
    }
    // At least one digit must stand before the point, so ".5" is refused.
    if (i == start)
        return false;
    int millis = 0;
    if (i < n && code(p[i]) == '.') {
        const int fraction = ++i;
        while (i < n && code(p[i]) >= '0' && code(p[i]) <= '9') {
            // Digits after the third are cut off, not rounded as in xsd_date_time.
            if (i - fraction < 3)
                millis = millis * 10 + int(code(p[i]) - '0');
            ++i;
        }
        for (int k = i - fraction; k < 3; ++k)
            millis *= 10;
    }
    if (i != n)
        return false;
    qint64 ms = seconds * 1000 + millis;
    // The sign is applied to the whole sum, so "-1.5" is -1500 ms and "-0.5" keeps its sign
    // although its seconds are 0.
    if (negative)
        ms = -ms;
    ms += gps_epoch_unix_ms;
    if (ms < first_ms || ms > last_ms)
        return false;
    unix_ms = ms;
    return true;
}

} // namespace

bool point_time_of(const QString& text, qint64& unix_ms)
{
    return point_time(text.constData(), text.size(), unix_ms);
}

bool point_time_of(const char* text, int size, qint64& unix_ms)
{
    return point_time(text, size, unix_ms);
}

QString point_time_text(qint64 unix_ms)
{
    const qint64 gps = unix_ms - gps_epoch_unix_ms;
    // Splitting the magnitude keeps the sign out of both parts: -1500 ms becomes "1", then "-1",
    // then "-1.5".
    const qint64 magnitude = gps < 0 ? -gps : gps;
    const int millis = int(magnitude % 1000);
    QString text = track_number::integer(magnitude / 1000);
    if (gps < 0)
        text.prepend(QLatin1Char('-'));
    if (millis) {
        char buf[4];
        int n = write_millis(millis, buf);
        // millis is not 0 here, so the loop meets another digit before the point: ".250" is
        // shortened to ".25".
        while (buf[n - 1] == '0')
            --n;
        text += QLatin1String(buf, n);
    }
    return text;
}

// ms must be below 1000. For 0 nothing is written and the length is 0, so whole seconds get no
// fraction.
int write_millis(int ms, char* out)
{
    if (ms <= 0)
        return 0;
    out[0] = '.';
    out[1] = char('0' + ms / 100);
    out[2] = char('0' + ms / 10 % 10);
    out[3] = char('0' + ms % 10);
    return 4;
}

// out needs room for 32 characters, the bound of the general form below. The usual form writes
// exactly 19 and no terminating zero, so callers must use the returned length.
int write_date_time(qint64 unix_seconds, char separator, char* out)
{
    const civil c = civil_from_unix(unix_seconds);
    if (c.year < 0 || c.year > 9999)
        return std::snprintf(out, 32, "%lld-%02d-%02d%c%02d:%02d:%02d", static_cast<long long>(c.year),
                             c.month, c.day, separator, c.hour, c.minute, c.second);
    const int y = int(c.year);
    put2(out, y / 100);
    put2(out + 2, y % 100);
    out[4] = '-';
    put2(out + 5, c.month);
    out[7] = '-';
    put2(out + 8, c.day);
    out[10] = separator;
    put2(out + 11, c.hour);
    out[13] = ':';
    put2(out + 14, c.minute);
    out[16] = ':';
    put2(out + 17, c.second);
    return 19;
}

int date_time_writer::write(qint64 unix_seconds, char separator, char* out)
{
    qint64 day = unix_seconds / 86400;
    qint64 rest = unix_seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --day;
    }
    // On a new day the general writer fills out with that day's midnight, and its date part is
    // kept for the following calls.
    if (!have_date || day != cached_day) {
        // Years of other widths take the general way, uncached.
        if (write_date_time(day * 86400, separator, out) != 19)
            return write_date_time(unix_seconds, separator, out);
        std::memcpy(date_text, out, sizeof date_text);
        cached_day = day;
        have_date = true;
    }
    std::memcpy(out, date_text, sizeof date_text);
    // Written on every call, so the same cached day serves different separators.
    out[10] = separator;
    const int r = int(rest);
    put2(out + 11, r / 3600);
    out[13] = ':';
    put2(out + 14, r / 60 % 60);
    out[16] = ':';
    put2(out + 17, r % 60);
    return 19;
}

QString format_date_time(qint64 unix_seconds, char separator)
{
    char buf[32];
    const int n = write_date_time(unix_seconds, separator, buf);
    return QString::fromLatin1(buf, n);
}

QString format_nmea_time(qint64 unix_seconds)
{
    const civil c = civil_from_unix(unix_seconds);
    char buf[10];
    put2(buf, c.hour);
    put2(buf + 2, c.minute);
    put2(buf + 4, c.second);
    buf[6] = '.';
    // The fraction is fixed at zeros, so 12:34:56 becomes "123456.000".
    buf[7] = buf[8] = buf[9] = '0';
    return QString::fromLatin1(buf, 10);
}

QString format_nmea_date(qint64 unix_seconds)
{
    const civil c = civil_from_unix(unix_seconds);
    char buf[6];
    put2(buf, c.day);
    put2(buf + 2, c.month);
    // The second modulo keeps the two digits from going negative: year -1 gives 99.
    const int yy = int(((c.year % 100) + 100) % 100);
    put2(buf + 4, yy);
    return QString::fromLatin1(buf, 6);
}

} // namespace track_time
