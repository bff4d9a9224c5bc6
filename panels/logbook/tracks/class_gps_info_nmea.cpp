// NMEA 0183: each point a $GPGGA sentence (altitude) and a $GPRMC sentence (time, date,
// position).
#include "class_gps_info.h"

#include "track_number.h"
#include "track_time.h"
#include "tracks_log.h"

#include <QVarLengthArray>

#include <cmath>
#include <cstring>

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

// What both sentences of a point share.
struct nmea_point
{
    QString time; // hhmmss.000
    QString date; // ddmmyy
    QString lat;
    QLatin1Char ns{'N'};
    QString lon;
    QLatin1Char ew{'E'};
};

nmea_point nmea_point_of(const gps_loc& point)
{
    nmea_point n;
    const qint64 t = track_time::gps_epoch_unix + track_time::gps_seconds_of(point.time);
    n.time = track_time::format_nmea_time(t);
    n.date = track_time::format_nmea_date(t);
    bool ok = false;
    double lat = track_number::to_double(point.latitude, &ok);
    if (!ok || !std::isfinite(lat))
        lat = 0;
    double lon = track_number::to_double(point.longitude, &ok);
    if (!ok || !std::isfinite(lon))
        lon = 0;
    n.lat = class_gps_info::degrees_to_nmea(lat);
    n.ns = QLatin1Char(lat >= 0 ? 'N' : 'S');
    n.lon = class_gps_info::degrees_to_nmea(lon);
    n.ew = QLatin1Char(lon >= 0 ? 'E' : 'W');
    return n;
}

// Appends "*" and the checksum of the body that starts at from.
void append_checksum(QString& out, int from)
{
    unsigned char sum = 0;
    bool ascii = true;
    for (int i = from; i < out.size(); ++i) {
        const ushort c = out.at(i).unicode();
        ascii &= c < 0x80;
        sum ^= static_cast<unsigned char>(c);
    }
    if (!ascii) {
        sum = 0;
        for (const char c : out.midRef(from).toLocal8Bit())
            sum ^= static_cast<unsigned char>(c);
    }
    static const char digits[] = "0123456789ABCDEF";
    out += QLatin1Char('*');
    out += QLatin1Char(digits[sum >> 4]);
    out += QLatin1Char(digits[sum & 15]);
}

void append_gprmc(QString& out, const nmea_point& n)
{
    const int from = out.size();
    out += QLatin1String("GPRMC,");
    out += n.time;
    // "A": a valid fix; readers drop sentences marked otherwise.
    out += QLatin1String(",A,");
    out += n.lat;
    out += QLatin1Char(',');
    out += n.ns;
    out += QLatin1Char(',');
    out += n.lon;
    out += QLatin1Char(',');
    out += n.ew;
    out += QLatin1String(",,,");
    out += n.date;
    out += QLatin1String(",,");
    append_checksum(out, from);
}

void append_gpgga(QString& out, const nmea_point& n, const QString& altitude)
{
    const int from = out.size();
    out += QLatin1String("GPGGA,");
    out += n.time;
    out += QLatin1Char(',');
    out += n.lat;
    out += QLatin1Char(',');
    out += n.ns;
    out += QLatin1Char(',');
    out += n.lon;
    out += QLatin1Char(',');
    out += n.ew;
    out += QLatin1String(",1,,,");
    out += altitude;
    out += QLatin1String(",,,,");
    append_checksum(out, from);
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
    QString out;
    append_gprmc(out, nmea_point_of(point));
    return out;
}

QString class_gps_info::make_gpgga(const gps_loc& point)
{
    QString out;
    append_gpgga(out, nmea_point_of(point), point.altitude);
    return out;
}

QByteArray class_gps_info::build_nmea() const
{
    QString out;
    out.reserve(_gps_info_loc.size() * 120);
    const bool debug = lc_tracks().isDebugEnabled();
    for (const gps_loc& p : _gps_info_loc) {
        const nmea_point n = nmea_point_of(p);
        // GGA first: GPSBabel, among others, takes the RMC sentence that follows a GGA
        // of the same time as its date, and mismatches the points in the other order.
        // Our reader pairs the two in either order.
        out += QLatin1Char('$');
        append_gpgga(out, n, p.altitude);
        out += QLatin1Char('\n');
        const int rmc = out.size() + 1;
        out += QLatin1Char('$');
        append_gprmc(out, n);
        if (debug)
            qCDebug(lc_tracks).noquote() << out.midRef(rmc);
        out += QLatin1Char('\n');
    }
    return out.toLocal8Bit();
}
