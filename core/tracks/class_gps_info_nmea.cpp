// NMEA 0183: each point a $GPGGA sentence (altitude) and a $GPRMC sentence (time, date,
// position).
#include "class_gps_info.h"

#include "track_number.h"
#include "track_prefetch.h"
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

// The point time of an RMC sentence: "hh:mm:ss" from the first six characters of the
// time field (fractions dropped) on the date "ddmmyy", as UTC.
QString rmc_time(const field& t, const field& d)
{
    const int hh = t.digits(0, 2), mi = t.digits(2, 2), ss = t.digits(4, 2);
    const int dd = d.digits(0, 2), mo = d.digits(2, 2), yy = d.digits(4, 2);
    if (hh >= 0 && mi >= 0 && ss >= 0 && dd >= 0 && mo >= 0 && yy >= 0 && hh < 24 && mi < 60 && ss < 60 &&
        track_time::valid_date(century(yy) + yy, mo, dd)) {
        const qint64 unix_seconds =
            track_time::days_from_civil(century(yy) + yy, mo, dd) * 86400 + hh * 3600 + mi * 60 + ss;
        return track_number::integer(unix_seconds - track_time::gps_epoch_unix);
    }
    // Anything else is built as text and read as such, with what that gives.
    QString time;
    QString prefix;
    if (!t.empty()) {
        const QString s = t.text();
        time = s.mid(0, 2) + QLatin1Char(':') + s.mid(2, 2) + QLatin1Char(':') + s.mid(4, 2);
    }
    if (!d.empty()) {
        const QString s = d.text();
        const QString yy_text = s.mid(4, 2);
        const bool old =
            yy_text.size() == 2 && (yy_text.at(0) == QLatin1Char('8') || yy_text.at(0) == QLatin1Char('9'));
        prefix = QLatin1String(old ? "19" : "20") + yy_text + QLatin1Char('-') + s.mid(2, 2) +
                 QLatin1Char('-') + s.mid(0, 2) + QLatin1Char(' ');
    }
    return class_gps_info::utc_text_to_gps_seconds(prefix + time);
}

// A coordinate field in NMEA form as degrees with 15 decimals; empty when the field
// holds no number.
QString coordinate(const field& value, const field& hemisphere, const char* negative)
{
    if (value.empty() || hemisphere.empty())
        return QString();
    bool ok = false;
    double v = track_number::to_double(value.p, value.n, &ok);
    if (!ok || !std::isfinite(v))
        return QString();
    if (hemisphere.is(negative))
        v = -v;
    class_gps_info::nmea_to_degrees(v);
    return track_number::fixed(v, 15);
}

struct rmc_record
{
    QString time;
    QString latitude;
    QString longitude;
};

void parse_gprmc(const fields& f, rmc_record& rmc)
{
    rmc.time = rmc_time(at(f, 1), at(f, 9));
    rmc.longitude = coordinate(at(f, 5), at(f, 6), "W");
    rmc.latitude = coordinate(at(f, 3), at(f, 4), "S");
}

// What both sentences of a point share, as the text they carry.
struct nmea_point
{
    char time[10]; // hhmmss.000
    char date[6];  // ddmmyy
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
        if (!_have || day != _day) {
            const track_time::civil c = track_time::civil_from_unix(day * 86400);
            put2(_date, c.day);
            put2(_date + 2, c.month);
            put2(_date + 4, int(((c.year % 100) + 100) % 100));
            _day = day;
            _have = true;
        }
        return _date;
    }

private:
    char _date[6] = {};
    qint64 _day = 0;
    bool _have = false;
};

nmea_point nmea_point_of(const gps_loc& point, nmea_calendar& calendar)
{
    nmea_point n;
    // Point times are never before 1970, so the day is the plain quotient.
    const qint64 unix_seconds = track_time::gps_epoch_unix + track_time::gps_seconds_of(point.time);
    const int rest = int(unix_seconds % 86400);
    put2(n.time, rest / 3600);
    put2(n.time + 2, rest / 60 % 60);
    put2(n.time + 4, rest % 60);
    std::memcpy(n.time + 6, ".000", 4);
    std::memcpy(n.date, calendar.date_of(unix_seconds / 86400), 6);
    // A coordinate that is not a number counts as 0.
    bool ok = false;
    double lat = track_number::to_double(point.latitude, &ok);
    if (!ok || !std::isfinite(lat))
        lat = 0;
    double lon = track_number::to_double(point.longitude, &ok);
    if (!ok || !std::isfinite(lon))
        lon = 0;
    n.lat_n = nmea_coordinate(lat, n.lat);
    n.ns = lat >= 0 ? 'N' : 'S';
    n.lon_n = nmea_coordinate(lon, n.lon);
    n.ew = lon >= 0 ? 'E' : 'W';
    return n;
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
    w.put(n.time, 10);
    // "A": a valid fix; readers drop sentences marked otherwise.
    w.put(",A,", 3);
    w.position(n);
    w.put(",,,", 3);
    w.put(n.date, 6);
    w.put(",,", 2);
    w.checksum(body);
}

// The altitude text as the PC's codec writes it: as it stands when it is ASCII.
struct altitude_bytes
{
    explicit altitude_bytes(const QString& altitude) : text(altitude)
    {
        for (const QChar c : altitude)
            ascii &= c.unicode() < 0x80;
        if (!ascii)
            encoded = altitude.toLocal8Bit();
    }
    int size() const { return ascii ? text.size() : encoded.size(); }

    const QString& text;
    bool ascii = true;
    QByteArray encoded;
};

void write_gpgga(byte_writer& w, const nmea_point& n, const altitude_bytes& altitude)
{
    const char* body = w.d;
    w.put("GPGGA,", 6);
    w.put(n.time, 10);
    w.put(',');
    w.position(n);
    w.put(",1,,,", 5);
    if (altitude.ascii) {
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

void class_gps_info::read_nmea(const QByteArray& data)
{
    rmc_record rmc;
    QString altitude;
    int counter = 0;
    fields f;

    const char* p = data.constData();
    const int size = data.size();
    // A point's two sentences take some 100 bytes or more.
    _gps_info_loc.reserve(_gps_info_loc.size() + size / 100);
    int start = 0;
    while (start < size) {
        const char* nl = static_cast<const char*>(std::memchr(p + start, '\n', size - start));
        const int end = nl ? int(nl - p) : size;
        const char* line = p + start;
        int n = end - start;
        start = end + 1;
        if (n > 0 && line[n - 1] == '\r')
            --n;
        if (n < 6 || line[0] != '$' || line[1] != 'G' || line[2] != 'P')
            continue;
        if (!strip_checksum(line, n))
            continue;
        split_fields(line, n, f);
        if (f[0].is("$GPRMC")) {
            parse_gprmc(f, rmc);
        } else if (f[0].is("$GPGGA")) {
            const field alt = at(f, 9);
            altitude = alt.empty() ? QString() : alt.text();
        } else {
            continue;
        }
        if (++counter == 2) {
            counter = 0;
            // A fix without a position is no point (it would sit at 0,0 on the map).
            if (rmc.latitude.isEmpty() || rmc.longitude.isEmpty())
                continue;
            gps_loc point;
            point.time = rmc.time;
            point.longitude = rmc.longitude;
            point.latitude = rmc.latitude;
            point.altitude = altitude.isEmpty() ? QStringLiteral("0") : altitude;
            _gps_info_loc.append(point);
        }
    }
    _status = 1;
    _error.clear();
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
    track_prefetch::for_each_point(_gps_info_loc, [&](const gps_loc& p) {
        const nmea_point n = nmea_point_of(p, calendar);
        const altitude_bytes alt(p.altitude);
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
    });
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
