/*
 * Holds a track's points and document fields, reads them from KML, NMEA, GPX or CSV and writes
 * them out as any of the four. Reading goes through parse, which picks the reader by kind; writing
 * goes through write_file to save, which streams a make function's output into a replacement file.
 * Both sides report in _status: 1 read, 2 written, -1 cleared or unknown output kind, -2 failed
 * read, -3 failed write, with the cause in error_text. The convert functions chain clear, read and
 * write. The remaining functions turn times between GPS seconds and text and check positions and
 * altitudes.
 */
#include "class_gps_info.h"

#include "track_file.h"
#include "track_number.h"
#include "track_time.h"
#include "tracks_log.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <utility>

namespace {

const QDateTime& gps_epoch()
{
    static const QDateTime epoch(QDate(1980, 1, 6), QTime(0, 0, 0), Qt::UTC);
    return epoch;
}

} // namespace

class_gps_info::class_gps_info(QObject* parent) : QObject(parent)
{
    clear();
}

// The convert functions call this before they read, so that nothing of an earlier track gets into
// their output.
void class_gps_info::clear()
{
    _status = -1;
    over_limit = false;
    error_text.clear();
    no_points_cause.clear();
    _gps_info_loc.clear();
    _document_name.clear();
    _document_description.clear();
    _style_id.clear();
    _style_line_color.clear();
    _style_line_width.clear();
    _style_poly_color.clear();
    _mark_name.clear();
    _mark_description.clear();
    _mark_styleUrl.clear();
    _mark_ls_extrude.clear();
    _mark_tessellate.clear();
}

void class_gps_info::parse(const QByteArray& data, int kind)
{
    parse(data, kind, nullptr);
}

// in is null when the bytes come from memory; read_file passes its open input, which is handed on
// to the chosen reader.
void class_gps_info::parse(const QByteArray& data, int kind, track_file::input* in)
{
    // Reset at each parse because clear() need not run between two of them; only fail_too_many
    // sets it.
    over_limit = false;
    switch (kind) {
    case KIND_KML:
        read_kml(data, in);
        break;
    case KIND_NMEA:
        read_nmea(data, in);
        break;
    case KIND_GPX:
        read_gpx(data, in);
        break;
    case KIND_CSV:
        read_csv(data, in);
        break;
    default:
        fail_read(QStringLiteral("unknown track kind %1").arg(kind));
        break;
    }
}

void class_gps_info::read_file(const QString& path, int kind)
{
    track_file::input in;
    // Nothing read (not opened, too large): the status stays as it was.
    if (!in.open(path, &error_text))
        return;
    // Points held before the call survive a spoiled read: with 500 in the list, a file that
    // changes midway loses only those from index 500 on.
    const int before = _gps_info_loc.size();
    parse(in.bytes(), kind, &in);
    if (in.cut_short()) {
        _gps_info_loc.truncate(before);
        fail_read(QStringLiteral("%1 changed while it was read").arg(path));
    }
}

QList<gps_loc> class_gps_info::get_points() const
{
    QList<gps_loc> out;
    out.reserve(_gps_info_loc.size());
    for (int i = 0; i < _gps_info_loc.size(); ++i)
        out.append(_gps_info_loc.loc(i));
    return out;
}

void class_gps_info::fail_read(const QString& why)
{
    // Besides reporting the failure, -2 makes write_file refuse, so a partly read track cannot
    // replace a file that way.
    _status = -2;
    error_text = why;
}

void class_gps_info::fail_too_many()
{
    fail_read(QStringLiteral("more than %1 track points").arg(point_limit));
    // Lets a caller tell this failure from the other -2 results without looking at the message.
    over_limit = true;
}

void class_gps_info::write_file(const QString& path, int kind)
{
    // The read's status and message stay in place for the caller.
    if (_status == -2)
        return;
    switch (kind) {
    case KIND_KML:
        write_kml(path);
        break;
    case KIND_NMEA:
        write_nmea(path);
        break;
    case KIND_GPX:
        write_gpx(path);
        break;
    case KIND_CSV:
        write_csv(path);
        break;
    default:
        // An unknown kind is -1 here but -2 in parse. Only -2 blocks write_file, so a second call
        // with a known kind still writes.
        _status = -1;
        error_text = QStringLiteral("unknown track kind %1").arg(kind);
        break;
    }
}

QByteArray class_gps_info::build_kml() const
{
    // With a null sink the whole document comes back as the return value; save() passes a sink to
    // take it in pieces.
    return make_kml(nullptr);
}
QByteArray class_gps_info::build_gpx() const
{
    return make_gpx(nullptr);
}
QByteArray class_gps_info::build_nmea() const
{
    return make_nmea(nullptr);
}

void class_gps_info::write_kml(const QString& path)
{
    save(path, &class_gps_info::make_kml);
}
void class_gps_info::write_nmea(const QString& path)
{
    save(path, &class_gps_info::make_nmea);
}
void class_gps_info::write_gpx(const QString& path)
{
    save(path, &class_gps_info::make_gpx);
}
void class_gps_info::write_csv(const QString& path)
{
    save(path, &class_gps_info::make_csv);
}

// Large tracks go to the file as they are made rather than whole from memory; the old
// content stays in place until the new one is complete on disk.
void class_gps_info::save(const QString& path, QByteArray (class_gps_info::*make)(const chunk_sink*) const)
{
    // The bytes make returns are dropped, since here the output travels through the sink.
    const auto produce = [this, make](const track_file::chunk_sink& sink) { (this->*make)(&sink); };
    if (!track_file::replace(path, produce, &error_text)) {
        _status = -3;
        return;
    }
    _status = 2;
    error_text.clear();
}

int class_gps_info::convert_buffer(const QByteArray& data, const QString& out_path, int from_kind,
                                   int to_kind)
{
    clear();
    parse(data, from_kind);
    return convert_read(out_path, to_kind);
}

int class_gps_info::convert_file(const QString& in_path, const QString& out_path, int from_kind, int to_kind)
{
    // Needed before read_file, which leaves _status alone when the file does not open: the -1 set
    // here then stops convert_read, where a 1 left from an earlier read would let the old track be
    // written.
    clear();
    read_file(in_path, from_kind);
    return convert_read(out_path, to_kind);
}

// A conversion writes only what it read: a source with no points replaces no file
// with an empty track.
int class_gps_info::convert_read(const QString& out_path, int to_kind)
{
    if (_status != 1)
        return _status;
    if (_gps_info_loc.isEmpty()) {
        fail_read(no_points_cause.isEmpty()
                      ? QStringLiteral("no track points in the input")
                      : QStringLiteral("no track points in the input: ") + no_points_cause);
        return _status;
    }
    write_file(out_path, to_kind);
    // Callers get 0 for success while _status itself stays 2; a failed write gives -3 and an
    // unknown to_kind -1.
    return _status == 2 ? 0 : _status;
}

QDateTime class_gps_info::gps_seconds_to_utc(const QString& seconds)
{
    qint64 ms = 0;
    if (!track_time::point_time_of(seconds, ms))
        return QDateTime();
    // ms already counts from 1970, so no epoch shift is needed. Text without a usable time gives
    // an invalid QDateTime above.
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

QDateTime class_gps_info::gps_seconds_to_date_time(const QString& seconds)
{
    // Labelled UTC so that the printed wall clock is the +09:00 one on any PC.
    qint64 ms = 0;
    if (!track_time::point_time_of(seconds, ms))
        return QDateTime();
    // The result is nine hours ahead of the true instant, so it is for printing and must not be
    // compared with gps_seconds_to_utc: 20:00 UTC comes out as 05:00 of the next day.
    return QDateTime::fromMSecsSinceEpoch(ms + track_time::japan_offset * 1000, Qt::UTC);
}

namespace {

// The point's time as "yyyy-MM-ddThh:mm:ss[.fff]" at offset seconds east of UTC,
// followed by zone; empty for a point without a time.
QString zoned_time(const QString& seconds, qint64 offset, const char* zone)
{
    qint64 ms = 0;
    if (!track_time::point_time_of(seconds, ms))
        return QString();
    // Shifted before the date is split off, so that the day carries over: 20:00:00 UTC at +09:00
    // prints as 05:00:00+09:00 on the following day.
    ms += offset * 1000;
    char buf[48];
    int n = track_time::write_date_time(track_time::floor_seconds(ms), 'T', buf);
    // The milliseconds go right behind the n characters already written; the length, not a
    // terminating null, ends the text.
    n += track_time::write_millis(track_time::millis_of(ms), buf + n);
    return QString::fromLatin1(buf, n) + QLatin1String(zone);
}

} // namespace

QString class_gps_info::gps_seconds_to_kml_time(const QString& seconds)
{
    return zoned_time(seconds, track_time::japan_offset, "+09:00");
}

QString class_gps_info::gps_seconds_to_gpx_time(const QString& seconds)
{
    return zoned_time(seconds, 0, "Z");
}

QString class_gps_info::iso_time_to_gps_seconds(const QString& text)
{
    qint64 unix_seconds = 0;
    // Moves the count from the 1970 epoch to the 1980 one: ten seconds past midnight UTC on 6
    // January 1980 gives 10.
    if (track_time::parse_iso_with_zone(text, unix_seconds))
        return track_number::integer(unix_seconds - track_time::gps_epoch_unix);
    // Other ISO forms, among them fractions of a second and a time without zone, which
    // is the PC's local time.
    const QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid())
        return QString();
    return track_time::point_time_text(t.toMSecsSinceEpoch());
}

QString class_gps_info::utc_text_to_gps_seconds(const QString& text)
{
    qint64 unix_seconds = 0;
    if (track_time::parse_utc_text(text, unix_seconds))
        return track_number::integer(unix_seconds - track_time::gps_epoch_unix);
    const QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!t.isValid())
        return QString();
    // fromString reads the clock as local time, so date and time are relabelled UTC to keep the
    // PC's zone out of the result. For example 1980-01-07 00:00:00 gives 86400.
    return QString::number(gps_epoch().secsTo(QDateTime(t.date(), t.time(), Qt::UTC)));
}

// Makes altitude fit as one field where white space or a separator ends a field. Outer white space
// is trimmed, but a break inside empties the field, as it would shift those after it: with a comma
// as separator, " 12.5 " gives "12.5" and "12,5" gives an empty string.
QString class_gps_info::altitude_field(const QString& altitude, const char* separators)
{
    const auto breaks = [separators](QChar c) {
        const ushort u = c.unicode();
        // strchr also finds the string's closing null, hence the test for 0. The bound of 128
        // keeps the cast from cutting a wide character down to a separator: U+012C would turn into
        // 0x2C, a comma.
        return c.isSpace() || (u < 128 && u != 0 && std::strchr(separators, char(u)));
    };
    bool clean = true;
    for (const QChar c : altitude)
        clean &= !breaks(c);
    if (clean)
        return altitude;
    const QString trimmed = altitude.trimmed();
    for (const QChar c : trimmed)
        if (breaks(c))
            return QString();
    return trimmed;
}

namespace {

inline unsigned code(QChar c)
{
    return c.unicode();
}
inline unsigned code(char c)
{
    // Through unsigned char, as a plain char may be signed and a byte above 127 would then become
    // a huge number.
    return static_cast<unsigned char>(c);
}

// Whether a plain decimal text ([-+]digits[.digits]) lies within +-limit: 1 yes, 0 no,
// -1 for any other form, which the general conversion decides. Exact, as no rounding
// is involved.
template <typename C>
int decimal_within(const C* p, int n, int limit)
{
    int i = 0;
    if (i < n && (code(p[i]) == '-' || code(p[i]) == '+'))
        ++i;
    int whole = 0;
    const int start = i;
    while (i < n && code(p[i]) >= '0' && code(p[i]) <= '9') {
        // At most four whole digits are taken, so whole cannot overflow; a fifth, even after
        // leading zeros as in 00139.5, leaves the text to the general conversion.
        if (i - start >= 4)
            return -1;
        whole = whole * 10 + int(code(p[i]) - '0');
        ++i;
    }
    if (i == start)
        return -1;
    bool fraction = false;
    if (i < n && code(p[i]) == '.') {
        const int digits = ++i;
        while (i < n && code(p[i]) >= '0' && code(p[i]) <= '9') {
            fraction |= code(p[i]) != '0';
            ++i;
        }
        if (i == digits)
            return -1;
    }
    if (i != n)
        return -1;
    // The sign plays no part because the range is symmetric. A fraction matters only at the limit
    // itself: for 180, 179.9 and 180.000 are within and 180.001 is not.
    return whole < limit || (whole == limit && !fraction) ? 1 : 0;
}

inline double number_of(const QChar* p, int n, bool* ok)
{
    // fromRawData does not copy, so the characters at p must stay valid during the call.
    return track_number::to_double(QString::fromRawData(p, n), ok);
}
inline double number_of(const char* p, int n, bool* ok)
{
    return track_number::to_double(p, n, ok);
}

template <typename C>
bool position_of(const C* longitude, int longitude_n, const C* latitude, int latitude_n)
{
    const int lon_quick = decimal_within(longitude, longitude_n, 180);
    const int lat_quick = decimal_within(latitude, latitude_n, 90);
    // The quick verdict needs both texts to be plain decimals; one -1 sends both to the
    // conversion, as with 139.7 and 3.5e1.
    if (lon_quick >= 0 && lat_quick >= 0)
        return lon_quick && lat_quick;
    bool ok_lon = false;
    bool ok_lat = false;
    const double lon = number_of(longitude, longitude_n, &ok_lon);
    const double lat = number_of(latitude, latitude_n, &ok_lat);
    return ok_lon && ok_lat && class_gps_info::is_position(lon, lat);
}

} // namespace

bool class_gps_info::is_position(const QString& longitude, const QString& latitude)
{
    return position_of(longitude.constData(), longitude.size(), latitude.constData(), latitude.size());
}

bool class_gps_info::is_position(const QChar* longitude, int longitude_n, const QChar* latitude,
                                 int latitude_n)
{
    return position_of(longitude, longitude_n, latitude, latitude_n);
}

bool class_gps_info::is_position(const char* longitude, int longitude_n, const char* latitude, int latitude_n)
{
    return position_of(longitude, longitude_n, latitude, latitude_n);
}

void class_gps_info::nmea_to_degrees(double& value)
{
    // The input is degrees times 100 plus minutes: 3541.5 splits into 35 and 41.5, and 41.5 / 60
    // makes it 35.69167. trunc keeps negative values symmetric, -3541.5 giving -35.69167, where
    // floor would start from -36.
    const double d = std::trunc(value / 100);
    value = d + (value - 100 * d) / 60;
}

void class_gps_info::dump() const
{
    // Leaves early so that a large track is not turned into text line by line when debug output is
    // off.
    if (!lc_tracks().isDebugEnabled())
        return;
    qCDebug(lc_tracks) << "_document_name:" << _document_name;
    qCDebug(lc_tracks) << "_document_description:" << _document_description;
    qCDebug(lc_tracks) << "_style_id:" << _style_id;
    qCDebug(lc_tracks) << "_style_line_color:" << _style_line_color;
    qCDebug(lc_tracks) << "_style_line_width:" << _style_line_width;
    qCDebug(lc_tracks) << "_style_poly_color:" << _style_poly_color;
    qCDebug(lc_tracks) << "_mark_name:" << _mark_name;
    qCDebug(lc_tracks) << "_mark_description:" << _mark_description;
    qCDebug(lc_tracks) << "_mark_styleUrl:" << _mark_styleUrl;
    qCDebug(lc_tracks) << "_mark_ls_extrude:" << _mark_ls_extrude;
    qCDebug(lc_tracks) << "_mark_tessellate:" << _mark_tessellate;
    for (int i = 0; i < _gps_info_loc.size(); ++i) {
        const gps_loc p = _gps_info_loc.loc(i);
        qCDebug(lc_tracks).noquote() << "_gps_info_loc:"
                                     << p.time + QLatin1Char(',') + p.longitude + QLatin1Char(',') +
                                            p.latitude + QLatin1Char(',') + p.altitude;
    }
}
