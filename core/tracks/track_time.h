#pragma once

#include "track_number.h"

#include <QString>
#include <QtGlobal>

// Calendar arithmetic of the track formats: proleptic Gregorian, no leap seconds, the
// same rules as QDateTime in UTC. The readers and writers call these on every point, so
// they avoid QDateTime's formatting and time-zone machinery on the hot paths; anything
// outside the plain fixed-width forms is left to QDateTime by the callers.
namespace track_time {

// 1980-01-06 00:00:00 UTC (the GPS epoch) in seconds from 1970-01-01 00:00:00 UTC.
constexpr qint64 gps_epoch_unix = 315964800;
// The wall clock of the exported times runs at +09:00.
constexpr qint64 japan_offset = 9 * 3600;

constexpr qint64 gps_epoch_unix_ms = gps_epoch_unix * 1000;

// A point's time: its text is seconds since the GPS epoch, negative before it, with
// a fraction when the source had one (kept to the millisecond). False, when the text
// holds no time (empty, not a number) or one outside the years 1 to 9999, which no
// format writes: such a point is written without a time.
bool point_time_of(const QString& text, qint64& unix_ms);
bool point_time_of(const char* text, int size, qint64& unix_ms); // ASCII
// The text of a time given in milliseconds since 1970: "S" or "S.fff" (no trailing
// zeros) in seconds since the GPS epoch.
QString point_time_text(qint64 unix_ms);
// Floor division of milliseconds into whole seconds and the milliseconds after them.
inline qint64 floor_seconds(qint64 ms)
{
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
inline int millis_of(qint64 ms)
{
    return int(ms - floor_seconds(ms) * 1000);
}
// ".fff" into out for milliseconds that are not 0; its length (0 or 4).
int write_millis(int ms, char* out);

struct civil
{
    qint64 year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

qint64 days_from_civil(qint64 year, int month, int day);
civil civil_from_unix(qint64 unix_seconds);
bool valid_date(qint64 year, int month, int day);

// "yyyy-MM-dd hh:mm:ss" with valid fields, taken as UTC. False for any other text.
bool parse_utc_text(const QChar* text, int size, qint64& unix_seconds);
inline bool parse_utc_text(const QString& text, qint64& unix_seconds)
{
    return parse_utc_text(text.constData(), text.size(), unix_seconds);
}
// "yyyy-MM-ddThh:mm:ss" followed by "Z" or by an offset "+hh:mm" / "-hh:mm" of at most
// 14 hours. False for any other text (no zone, fractions, other offset forms).
bool parse_iso_with_zone(const QChar* text, int size, qint64& unix_seconds);
bool parse_iso_with_zone(const char* text, int size, qint64& unix_seconds); // ASCII
inline bool parse_iso_with_zone(const QString& text, qint64& unix_seconds)
{
    return parse_iso_with_zone(text.constData(), text.size(), unix_seconds);
}
// An xsd:dateTime as GPX files carry it: "yyyy-MM-ddThh:mm:ss", optional fractional
// seconds (rounded to the millisecond into ms when given, 1000 at most), then "Z", "+hh:mm", "+hhmm", "+hh"
// or nothing (UTC, as GPX says).
bool parse_xsd_date_time(const QString& text, qint64& unix_seconds, int* ms = nullptr);
bool parse_xsd_date_time(const char* text, int size, qint64& unix_seconds, int* ms = nullptr); // ASCII

// parse_iso_with_zone for the many times of one track: consecutive points mostly share
// their date, which is then checked and counted once.
class iso_zone_reader
{
public:
    bool read(const char* text, int size, qint64& unix_seconds);

private:
    char date_text[10] = {};
    qint64 cached_days = 0;
    bool have_date = false;
};

// Fixed-width texts of a time given in seconds from 1970-01-01 (UTC unless told).
QString format_date_time(qint64 unix_seconds, char separator); // yyyy-MM-dd?hh:mm:ss
// The same into out (room for 32 characters); returns the length.
int write_date_time(qint64 unix_seconds, char separator, char* out);
// write_date_time for the many times of one track, the date made once a day.
class date_time_writer
{
public:
    int write(qint64 unix_seconds, char separator, char* out);

private:
    char date_text[10] = {};
    qint64 cached_day = 0;
    bool have_date = false;
};
QString format_nmea_time(qint64 unix_seconds); // hhmmss.000
QString format_nmea_date(qint64 unix_seconds); // ddmmyy

} // namespace track_time
