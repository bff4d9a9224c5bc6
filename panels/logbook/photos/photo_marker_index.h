#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

// The recorded times of the markers that take photos, each marker's "date" read once
// and sorted, so that a photo finds its marker by a search instead of a pass over
// every marker. Times are plain clock readings in seconds: no time zone or daylight
// saving enters either side, as the device's logs and a camera's clock are compared
// as they read.
class photo_marker_index
{
public:
    // The farthest a photo may lie from its marker.
    static constexpr qint64 max_secs_apart = 1800;

    // Over the markers (marker maps) of the list that take part and whose "date"
    // reads as "yyyy-MM-dd HH:mm:ss"; the others are passed over.
    explicit photo_marker_index(const QList<QVariant>& markers);

    // The list index of the marker nearest to the clock reading, at most
    // max_secs_apart away; at equal distance the one earlier in the list; -1 when
    // none is near enough. (Within 1800 s the two calendar dates are at most one
    // day apart, so the day test needs no check of its own.)
    int nearest(qint64 clock_secs) const;
    int size() const { return int(times.size()); }

    // A date and time as its clock reads, in seconds from a fixed day.
    static qint64 clock_seconds(const QDate& date, const QTime& time);
    static qint64 clock_seconds(const QDateTime& time) { return clock_seconds(time.date(), time.time()); }
    // "yyyy-MM-dd HH:mm:ss" exactly (as QDateTime::fromString reads that format);
    // false for any other text.
    static bool parse_marker_date(const QString& text, QDate& date, QTime& time)
    {
        return parse_clock_text(text, QLatin1Char('-'), QLatin1Char(' '), date, time);
    }
    // "yyyy<s>MM<s>dd<m>HH:mm:ss" with the date separator s and the separator m
    // before the time: exactly 19 characters, a valid date and time.
    static bool parse_clock_text(const QString& text, QChar date_separator, QChar middle, QDate& date,
                                 QTime& time);

private:
    std::vector<qint64> times;    // sorted
    std::vector<int> list_index;  // the marker's place in the list, rising within equal times
    std::vector<int> group_first; // the position of the first entry with the same time
};
