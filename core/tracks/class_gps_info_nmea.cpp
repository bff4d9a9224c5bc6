// NMEA 0183: each point a $GPGGA sentence (altitude) and a $GPRMC sentence (time, date,
// position).
#include "class_gps_info.h"

#include "track_array.h"
#include "track_file.h"
#include "track_number.h"
#include "track_time.h"
#include "tracks_log.h"

#include <QVarLengthArray>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

struct field
{
    const char* p = nullptr;
    int n = 0;
    bool empty() const { return n == 0; }
    bool is(const char* s) const { return int(std::strlen(s)) == n && std::memcmp(p, s, n) == 0; }
    bool ascii() const
    {
        for (int i = 0; i < n; ++i)
            if (static_cast<unsigned char>(p[i]) >= 0x80)
                return false;
        return true;
    }
    // The text as the PC's codec reads it.
    QString text() const { return ascii() ? QString::fromLatin1(p, n) : QString::fromLocal8Bit(p, n); }
    int digits(int at, int count) const
    {
        int v = 0;
        for (int i = at; i < at + count; ++i) {
            if (i >= n || p[i] < '0' || p[i] > '9')
                return -1;
            v = v * 10 + (p[i] - '0');
        }
        return v;
    }
};

using fields = QVarLengthArray<field, 24>;

field at(const fields& f, int i)
{
    return i < f.size() ? f[i] : field();
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Drops the checksum from the sentence. False when one is given and does not match,
// or is no checksum at all.
bool strip_checksum(const char* p, int& n)
{
    const char* star = static_cast<const char*>(std::memchr(p, '*', n));
    if (!star)
        return true;
    const int body = int(star - p);
    int end = n;
    while (end > body + 1 && (p[end - 1] == ' ' || p[end - 1] == '\t'))
        --end;
    if (end - body != 3)
        return false;
    const int hi = hex_value(p[body + 1]);
    const int lo = hex_value(p[body + 2]);
    if (hi < 0 || lo < 0)
        return false;
    unsigned char sum = 0;
    for (int i = 1; i < body; ++i)
        sum ^= static_cast<unsigned char>(p[i]);
    if (sum != ((hi << 4) | lo))
        return false;
    n = body;
    return true;
}

void split_fields(const char* p, int n, fields& out)
{
    out.clear();
    int start = 0;
    for (;;) {
        const char* comma = static_cast<const char*>(std::memchr(p + start, ',', n - start));
        if (!comma)
            break;
        const int at = int(comma - p);
        out.append(field{p + start, at - start});
        start = at + 1;
    }
    out.append(field{p + start, n - start});
}

// Two-digit years from the GPS epoch on: 80 to 99 are 1980 to 1999.
int century(int yy)
{
    return yy >= 80 ? 1900 : 2000;
}

// The field without the blanks some receivers put around it.
field trimmed(field f)
{
    while (f.n > 0 && (*f.p == ' ' || *f.p == '\t')) {
        ++f.p;
        --f.n;
    }
    while (f.n > 0 && (f.p[f.n - 1] == ' ' || f.p[f.n - 1] == '\t'))
        --f.n;
    return f;
}

// "hhmmss" with an optional fraction (rounded to the millisecond) as milliseconds of
// the day; -1 for anything else.
qint64 time_of_day(field t)
{
    t = trimmed(t);
    const int hh = t.digits(0, 2), mi = t.digits(2, 2), ss = t.digits(4, 2);
    if (hh < 0 || mi < 0 || ss < 0 || hh > 23 || mi > 59 || ss > 59)
        return -1;
    int ms = 0;
    if (t.n > 6) {
        if (t.p[6] != '.')
            return -1;
        int digits = 0;
        int next = 0; // the digit after the milliseconds, for the rounding
        for (int i = 7; i < t.n; ++i, ++digits) {
            if (t.p[i] < '0' || t.p[i] > '9')
                return -1;
            if (digits < 3)
                ms = ms * 10 + (t.p[i] - '0');
            else if (digits == 3)
                next = t.p[i] - '0';
        }
        for (; digits < 3; ++digits)
            ms *= 10;
        ms += next >= 5;
    }
    return (hh * 3600 + mi * 60 + ss) * qint64(1000) + ms;
}

const qint64 no_day = std::numeric_limits<qint64>::min();

// "ddmmyy" as days since 1970; no_day for anything else.
qint64 rmc_date(field d)
{
    d = trimmed(d);
    const int dd = d.digits(0, 2), mo = d.digits(2, 2), yy = d.digits(4, 2);
    if (d.n != 6 || dd < 0 || mo < 0 || yy < 0 || !track_time::valid_date(century(yy) + yy, mo, dd))
        return no_day;
    return track_time::days_from_civil(century(yy) + yy, mo, dd);
}

// A coordinate field in NMEA form as degrees; false when the field holds no number or
// one beyond limit degrees.
bool coordinate(const field& value, const field& hemisphere, const char* negative, double limit, double& out)
{
    if (value.empty() || hemisphere.empty())
        return false;
    bool ok = false;
    double v = track_number::to_double(value.p, value.n, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (hemisphere.is(negative))
        v = -v;
    class_gps_info::nmea_to_degrees(v);
    if (!(v >= -limit && v <= limit))
        return false;
    out = v;
    return true;
}

// Both coordinates of a sentence, or false.
bool position(const fields& f, int at_lat, double& lon, double& lat)
{
    return coordinate(at(f, at_lat + 2), at(f, at_lat + 3), "W", 180, lon) &&
           coordinate(at(f, at_lat), at(f, at_lat + 1), "S", 90, lat);
}

// The talkers of satellite receivers: GPS, any mix, GLONASS, Galileo, BeiDou (both
// names), QZSS, NavIC. Proprietary sentences ($P...) never match.
// Its bit among the talkers, 0 for none of them.
int talker_bit(const char* t)
{
    static const char talkers[][3] = {"GP", "GN", "GL", "GA", "GB", "BD", "GQ", "GI"};
    for (int i = 0; i < 8; ++i)
        if (t[0] == talkers[i][0] && t[1] == talkers[i][1])
            return 1 << i;
    return 0;
}

// One fix: what the sentences of one time of day say. A point once it has a position.
struct nmea_fix
{
    int kinds = 0;           // the sentences taken: 1 RMC, 2 GGA
    int talkers[3] = {};     // per kind (RMC, GGA, ZDA), the talkers whose sentence was taken
    bool timed = false;      // whether the sentences had a time of day
    qint64 day_ms = -1;      // their time of day, -1 when unreadable
    qint64 day = no_day;     // their date, from RMC or ZDA
    bool anchor = false;     // a date without a position (ZDA)
    bool placed = false;     // whether it has a position
    bool rmc_placed = false; // whether that position came from an RMC
    double longitude = 0;
    double latitude = 0;
    QString altitude;
};

// The fixes of a log in order, with the dates of the fixes that have none (GGA only)
// taken from the nearest fix before or after them that has one, a day later or
// earlier where the time of day wraps past midnight between them.
class nmea_fixes
{
public:
    explicit nmea_fixes(gps_point_list& points) : out(points), first_point(points.size()) {}

    void add(const fields& f, int kind, const char* type, int talker)
    {
        const field t = at(f, 1);
        const qint64 day_ms = t.empty() ? -1 : time_of_day(t);
        const bool rmc = std::strcmp(type, "RMC") == 0;
        const qint64 day = rmc ? rmc_date(at(f, 9)) : no_day;
        if (fix_open && !same_fix(kind, talker, !t.empty(), day_ms, day))
            close();
        if (!fix_open) {
            current_fix = nmea_fix();
            current_fix.timed = !t.empty();
            current_fix.day_ms = day_ms;
            fix_open = true;
        }
        current_fix.kinds |= kind;
        current_fix.talkers[slot(kind)] |= talker;
        if (rmc) {
            if (day != no_day && current_fix.day == no_day)
                current_fix.day = day;
            // RMC's position counts over GGA's; both are the same fix. Of the talkers of
            // one epoch, the first that has a position gives it.
            double lon = 0;
            double lat = 0;
            if (!current_fix.rmc_placed && position(f, 3, lon, lat)) {
                current_fix.longitude = lon;
                current_fix.latitude = lat;
                current_fix.placed = true;
                current_fix.rmc_placed = true;
            }
        } else if (std::strcmp(type, "GGA") == 0) {
            if (!current_fix.placed)
                current_fix.placed = position(f, 2, current_fix.longitude, current_fix.latitude);
            const field alt = at(f, 9);
            if (!alt.empty() && current_fix.altitude.isEmpty())
                current_fix.altitude = alt.text();
        } else {
            // ZDA: hhmmss.ss,dd,mm,yyyy; a date for the fixes around it.
            const int dd = at(f, 2).digits(0, 2), mo = at(f, 3).digits(0, 2), yyyy = at(f, 4).digits(0, 4);
            if (at(f, 2).n == 2 && at(f, 3).n == 2 && at(f, 4).n == 4 && track_time::valid_date(yyyy, mo, dd))
                current_fix.day = track_time::days_from_civil(yyyy, mo, dd);
            current_fix.anchor = true;
        }
    }

    // Ends the log: the points get their times, dated from the fixes around them where
    // they have none of their own.
    void finish()
    {
        if (fix_open)
            close();
        date_the_undated();
        int k = first_point;
        for (size_t i = 0; i < fixes.size(); ++i) {
            const fix_time& x = fixes[i];
            if (!x.placed)
                continue;
            gps_point& p = out[k++];
            // A time of day without a date anywhere in the log is no time.
            if (x.day_ms >= 0 && x.day != no_day32)
                out.set_time(p, qint64(x.day) * 86400000 + x.day_ms);
        }
        fixes.clear();
    }
    bool past(int limit) const { return limit > 0 && out.size() - first_point > limit; }

private:
    static int slot(int kind) { return kind == 1 ? 0 : kind == 2 ? 1 : 2; }

    // A sentence belongs to the open fix when it has the same readable time of day
    // and the fix has no sentence of its kind from its talker yet: a
    // multi-constellation receiver sends GGA and RMC once per talker for one epoch,
    // while two points of one second (as written by us) repeat the talker. An RMC
    // of another date is another fix. Without a readable time a sentence belongs
    // only when both have none (or neither can be read) and the fix has no sentence
    // of its kind yet.
    bool same_fix(int kind, int talker, bool timed, qint64 day_ms, qint64 day) const
    {
        if (timed && current_fix.timed && day_ms >= 0 && day_ms == current_fix.day_ms)
            return !(current_fix.talkers[slot(kind)] & talker) &&
                   (day == no_day || current_fix.day == no_day || day == current_fix.day);
        if (current_fix.kinds & kind)
            return false;
        if (timed != current_fix.timed)
            return false;
        return !timed || day_ms == current_fix.day_ms;
    }

    void close()
    {
        fix_open = false;
        if (current_fix.anchor && current_fix.kinds != 4)
            current_fix.anchor = false;
        if (!current_fix.placed && !current_fix.anchor)
            return;
        // A point as soon as its fix is complete; of the fix only what dates it is kept.
        fix_time t;
        t.day_ms = qint32(current_fix.day_ms);
        t.day = current_fix.day == no_day ? no_day32 : qint32(current_fix.day);
        t.placed = current_fix.placed;
        fixes.push_back(t);
        if (!current_fix.placed)
            return;
        // The coordinates were checked when they were read.
        gps_point& p = out.append();
        char buf[64];
        int n = track_number::fixed_chars(current_fix.longitude, 15, buf);
        if (n >= 0)
            out.set_ascii(p, FIELD_LONGITUDE, buf, n);
        else
            out.set(p, FIELD_LONGITUDE, track_number::fixed(current_fix.longitude, 15));
        n = track_number::fixed_chars(current_fix.latitude, 15, buf);
        if (n >= 0)
            out.set_ascii(p, FIELD_LATITUDE, buf, n);
        else
            out.set(p, FIELD_LATITUDE, track_number::fixed(current_fix.latitude, 15));
        if (current_fix.altitude.isEmpty())
            out.set_ascii(p, FIELD_ALTITUDE, "0", 1);
        else
            out.set(p, FIELD_ALTITUDE, current_fix.altitude);
    }

    void date_the_undated()
    {
        const qint64 half_day = 12 * 3600 * qint64(1000);
        // Forwards from each dated fix, then backwards for those before the first one.
        qint64 day = no_day32;
        qint64 last_ms = -1;
        for (size_t i = 0; i < fixes.size(); ++i) {
            fix_time& x = fixes[i];
            if (x.day_ms < 0)
                continue;
            if (x.day != no_day32) {
                day = x.day;
            } else if (day != no_day32) {
                if (x.day_ms + half_day < last_ms)
                    ++day;
                x.day = qint32(day);
            }
            last_ms = x.day_ms;
        }
        day = no_day32;
        last_ms = -1;
        for (size_t i = fixes.size(); i-- > 0;) {
            fix_time& x = fixes[i];
            if (x.day_ms < 0)
                continue;
            if (x.day != no_day32) {
                day = x.day;
            } else if (day != no_day32) {
                if (x.day_ms > last_ms + half_day)
                    --day;
                x.day = qint32(day);
            }
            last_ms = x.day_ms;
        }
    }

    // What dates a fix once it is closed: its time of day and its date.
    struct fix_time
    {
        qint32 day_ms; // -1 when unreadable
        qint32 day;    // no_day32 when none
        bool placed;   // whether it is a point (else a date without a position)
    };
    static constexpr qint32 no_day32 = std::numeric_limits<qint32>::min();

    gps_point_list& out;
    const int first_point;
    track_array<fix_time> fixes;
    nmea_fix current_fix;
    bool fix_open = false;
};

// What both sentences of a point share, as the text they carry.
struct nmea_point
{
    char time[10];  // hhmmss.fff
    int time_n = 0; // 0 for a point without a time
    char date[6];   // ddmmyy
    int date_n = 0;
    char lat[64];
    int lat_n = 0;
    char ns = 'N';
    char lon[64];
    int lon_n = 0;
    char ew = 'E';
};

void put2(char* p, int v)
{
    p[0] = char('0' + v / 10);
    p[1] = char('0' + v % 10);
}

// |degrees| as ddmm.mmmm (no leading zeros), into out; its length.
int nmea_coordinate(double degrees, char* out)
{
    double v = std::fabs(degrees);
    if (!std::isfinite(v))
        v = 0;
    double d = std::trunc(v);
    double value = (v - d) * 60 + d * 100;
    // Minutes that would print as 60.0000 belong to the next degree.
    if (std::round((v - d) * 60 * 10000) >= 600000) {
        d += 1;
        value = d * 100;
    }
    const int n = track_number::fixed_chars(value, 4, out);
    if (n >= 0)
        return n;
    std::memcpy(out, "0.0000", 6);
    return 6;
}

// The date of a point's day as ddmmyy, made once for the many points of one day.
class nmea_calendar
{
public:
    const char* date_of(qint64 day)
    {
        if (!have_day || day != cached_day) {
            const track_time::civil c = track_time::civil_from_unix(day * 86400);
            put2(date_text, c.day);
            put2(date_text + 2, c.month);
            put2(date_text + 4, int(((c.year % 100) + 100) % 100));
            cached_day = day;
            have_day = true;
        }
        return date_text;
    }

private:
    char date_text[6] = {};
    qint64 cached_day = 0;
    bool have_day = false;
};

// timed: whether the point has a time, ms; lat and lon: the coordinates, 0 for a
// coordinate that is not a number.
nmea_point nmea_point_of(bool timed, qint64 ms, double lat, double lon, nmea_calendar& calendar)
{
    nmea_point n;
    // Two-digit years hold 1980 to 2079 only; a point without a time, or with one
    // outside them, has empty time and date fields rather than an invented one.
    if (timed) {
        const qint64 seconds = track_time::floor_seconds(ms);
        const qint64 day = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
        const int year = int(track_time::civil_from_unix(day * 86400).year);
        if (year >= 1980 && year <= 2079) {
            const int rest = int(seconds - day * 86400);
            put2(n.time, rest / 3600);
            put2(n.time + 2, rest / 60 % 60);
            put2(n.time + 4, rest % 60);
            const int millis = track_time::millis_of(ms);
            n.time[6] = '.';
            n.time[7] = char('0' + millis / 100);
            n.time[8] = char('0' + millis / 10 % 10);
            n.time[9] = char('0' + millis % 10);
            n.time_n = 10;
            std::memcpy(n.date, calendar.date_of(day), 6);
            n.date_n = 6;
        }
    }
    n.lat_n = nmea_coordinate(lat, n.lat);
    n.ns = lat >= 0 ? 'N' : 'S';
    n.lon_n = nmea_coordinate(lon, n.lon);
    n.ew = lon >= 0 ? 'E' : 'W';
    return n;
}

// A coordinate that is not a number counts as 0.
inline double coordinate_or_zero(double v, bool ok)
{
    return ok && std::isfinite(v) ? v : 0;
}

nmea_point nmea_point_of(const gps_loc& point, nmea_calendar& calendar)
{
    qint64 ms = 0;
    const bool timed = track_time::point_time_of(point.time, ms);
    bool lat_ok = false;
    bool lon_ok = false;
    const double lat = track_number::to_double(point.latitude, &lat_ok);
    const double lon = track_number::to_double(point.longitude, &lon_ok);
    return nmea_point_of(timed, ms, coordinate_or_zero(lat, lat_ok), coordinate_or_zero(lon, lon_ok),
                         calendar);
}

nmea_point nmea_point_of(const gps_point_list& points, const gps_point& point, nmea_calendar& calendar)
{
    qint64 ms = 0;
    const bool timed = points.time_of(point, ms);
    bool lat_ok = false;
    bool lon_ok = false;
    const double lat = points.to_double(point, FIELD_LATITUDE, &lat_ok);
    const double lon = points.to_double(point, FIELD_LONGITUDE, &lon_ok);
    return nmea_point_of(timed, ms, coordinate_or_zero(lat, lat_ok), coordinate_or_zero(lon, lon_ok),
                         calendar);
}

// Writes a sentence into room made for it beforehand.
struct byte_writer
{
    char* d;
    void put(const char* s, int n)
    {
        std::memcpy(d, s, size_t(n));
        d += n;
    }
    void put(char c) { *d++ = c; }
    // "*" and the checksum of the body from body on.
    void checksum(const char* body)
    {
        // Eight bytes at a time, folded at the end.
        quint64 wide = 0;
        const char* q = body;
        for (; d - q >= 8; q += 8) {
            quint64 word;
            std::memcpy(&word, q, 8);
            wide ^= word;
        }
        unsigned char sum = 0;
        for (int shift = 0; shift < 64; shift += 8)
            sum ^= static_cast<unsigned char>(wide >> shift);
        for (; q < d; ++q)
            sum ^= static_cast<unsigned char>(*q);
        static const char digits[] = "0123456789ABCDEF";
        put('*');
        put(digits[sum >> 4]);
        put(digits[sum & 15]);
    }
    // "LAT,NS,LON,EW", as both sentences carry it.
    void position(const nmea_point& n)
    {
        put(n.lat, n.lat_n);
        put(',');
        put(n.ns);
        put(',');
        put(n.lon, n.lon_n);
        put(',');
        put(n.ew);
    }
};

// The fixed parts, both coordinates and the checksum fit in this; the altitude comes on top.
const int sentence_room = 256;

void write_gprmc(byte_writer& w, const nmea_point& n)
{
    const char* body = w.d;
    w.put("GPRMC,", 6);
    w.put(n.time, n.time_n);
    // "A": a valid fix; readers drop sentences marked otherwise.
    w.put(",A,", 3);
    w.position(n);
    w.put(",,,", 3);
    w.put(n.date, n.date_n);
    w.put(",,", 2);
    w.checksum(body);
}

// The altitude text as the PC's codec writes it: as it stands when it is ASCII. What
// would end the field, the sentence or the line is not written into it.
struct altitude_bytes
{
    explicit altitude_bytes(const QString& altitude) : text(class_gps_info::altitude_field(altitude, ",*$"))
    {
        for (const QChar c : text)
            ascii &= c.unicode() < 0x80;
        if (!ascii)
            encoded = text.toLocal8Bit();
    }
    // A plain number as it stands: nothing in it ends a field.
    altitude_bytes(const gps_point_list& points, const gps_point& point)
    {
        plain_n = gps_point_list::plain(point, FIELD_ALTITUDE, plain);
        if (plain_n >= 0)
            return;
        text = class_gps_info::altitude_field(points.text(point, FIELD_ALTITUDE), ",*$");
        for (const QChar c : text)
            ascii &= c.unicode() < 0x80;
        if (!ascii)
            encoded = text.toLocal8Bit();
    }
    int size() const { return plain_n >= 0 ? plain_n : ascii ? text.size() : encoded.size(); }

    QString text;
    bool ascii = true;
    QByteArray encoded;
    char plain[24];
    int plain_n = -1;
};

void write_gpgga(byte_writer& w, const nmea_point& n, const altitude_bytes& altitude)
{
    const char* body = w.d;
    w.put("GPGGA,", 6);
    w.put(n.time, n.time_n);
    w.put(',');
    w.position(n);
    w.put(",1,,,", 5);
    if (altitude.plain_n >= 0) {
        w.put(altitude.plain, altitude.plain_n);
    } else if (altitude.ascii) {
        for (const QChar c : altitude.text)
            w.put(char(c.unicode()));
    } else {
        w.put(altitude.encoded.constData(), altitude.encoded.size());
    }
    w.put(",,,,", 4);
    w.checksum(body);
}

// Appends the sentence that write puts into a byte_writer, with the room given.
template <typename F>
void append_sentence(QByteArray& out, int room, F write)
{
    const int at = out.size();
    out.resize(at + room);
    byte_writer w{out.data() + at};
    write(w);
    out.resize(int(w.d - out.constData()));
}

void append_gprmc(QByteArray& out, const nmea_point& n)
{
    append_sentence(out, sentence_room, [&n](byte_writer& w) { write_gprmc(w, n); });
}

void append_gpgga(QByteArray& out, const nmea_point& n, const QString& altitude)
{
    const altitude_bytes alt(altitude);
    append_sentence(out, sentence_room + alt.size(), [&](byte_writer& w) { write_gpgga(w, n, alt); });
}

} // namespace

void class_gps_info::read_nmea(const QByteArray& data, track_file::input* in)
{
    fields f;
    const char* p = data.constData();
    const int size = data.size();
    nmea_fixes fixes(_gps_info_loc);
    const int before = _gps_info_loc.size();
    int start = 0;
    int checked = 0;
    while (start < size) {
        // The lines behind go back to the system as the log is read; now and then, the
        // bound on the points.
        if (start - checked > (1 << 20)) {
            checked = start;
            if (in)
                in->release_before(p + start);
            if (fixes.past(point_limit)) {
                _gps_info_loc.truncate(before);
                fail_too_many();
                return;
            }
        }
        // Lines end at CR LF, CR CR LF, LF or CR alike.
        const char* nl = static_cast<const char*>(std::memchr(p + start, '\n', size - start));
        int end = nl ? int(nl - p) : size;
        const char* cr = static_cast<const char*>(std::memchr(p + start, '\r', end - start));
        if (cr)
            end = int(cr - p);
        const char* line = p + start;
        int n = end - start;
        start = end + 1;
        const int talker = n < 7 ? 0 : talker_bit(line + 1);
        if (n < 7 || line[0] != '$' || line[6] != ',' || !talker)
            continue;
        const char* type = nullptr;
        int kind = 0;
        if (std::memcmp(line + 3, "RMC", 3) == 0) {
            type = "RMC";
            kind = 1;
        } else if (std::memcmp(line + 3, "GGA", 3) == 0) {
            type = "GGA";
            kind = 2;
        } else if (std::memcmp(line + 3, "ZDA", 3) == 0) {
            type = "ZDA";
            kind = 4;
        } else {
            continue;
        }
        if (!strip_checksum(line, n))
            continue;
        split_fields(line, n, f);
        // A void fix is no point: RMC status V, GGA quality 0.
        if (kind == 1 && at(f, 2).is("V"))
            continue;
        if (kind == 2 && at(f, 6).is("0"))
            continue;
        fixes.add(f, kind, type, talker);
    }
    fixes.finish();
    if (past_limit(_gps_info_loc.size() - before)) {
        _gps_info_loc.truncate(before);
        fail_too_many();
        return;
    }
    _status = 1;
    error_text.clear();
}

QString class_gps_info::make_gprmc(const gps_loc& point)
{
    QByteArray out;
    nmea_calendar calendar;
    append_gprmc(out, nmea_point_of(point, calendar));
    return QString::fromLocal8Bit(out);
}

QString class_gps_info::make_gpgga(const gps_loc& point)
{
    QByteArray out;
    nmea_calendar calendar;
    append_gpgga(out, nmea_point_of(point, calendar), point.altitude);
    return QString::fromLocal8Bit(out);
}

QByteArray class_gps_info::make_nmea(const chunk_sink* sink) const
{
    // The sentences go straight into out, of which the first used bytes are written;
    // with a sink, out stays one chunk long.
    const int chunk = 1 << 18;
    QByteArray out;
    out.resize(sink ? chunk + 2 * sentence_room : qMax(_gps_info_loc.size(), 1) * 120);
    int used = 0;
    const bool debug = lc_tracks().isDebugEnabled();
    nmea_calendar calendar;
    for (const gps_point& p : _gps_info_loc) {
        const nmea_point n = nmea_point_of(_gps_info_loc, p, calendar);
        const altitude_bytes alt(_gps_info_loc, p);
        const int room = 2 * sentence_room + alt.size();
        if (used + room > out.size()) {
            if (sink && used > 0) {
                (*sink)(QByteArray::fromRawData(out.constData(), used));
                used = 0;
            }
            if (used + room > out.size()) {
                const qint64 most = std::numeric_limits<int>::max() - 64;
                if (qint64(used) + room > most)
                    qBadAlloc(); // as QByteArray itself does past its size
                out.resize(int(qMin(2 * qint64(out.size()) + room, most)));
            }
        }
        byte_writer w{out.data() + used};
        // GGA first: GPSBabel, among others, takes the RMC sentence that follows a GGA
        // of the same time as its date, and mismatches the points in the other order.
        // Our reader pairs the two in either order.
        w.put('$');
        write_gpgga(w, n, alt);
        w.put('\n');
        w.put('$');
        const char* rmc = w.d;
        write_gprmc(w, n);
        if (debug)
            qCDebug(lc_tracks).noquote() << QString::fromLatin1(rmc, int(w.d - rmc));
        w.put('\n');
        used = int(w.d - out.constData());
        if (sink && used >= chunk) {
            (*sink)(QByteArray::fromRawData(out.constData(), used));
            used = 0;
        }
    }
    if (sink) {
        if (used > 0)
            (*sink)(QByteArray::fromRawData(out.constData(), used));
        return QByteArray();
    }
    out.resize(used);
    return out;
}

QString class_gps_info::degrees_to_nmea(double degrees)
{
    char buf[64];
    return QString::fromLatin1(buf, nmea_coordinate(degrees, buf));
}
