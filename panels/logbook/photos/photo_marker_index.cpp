/*
 * Keeps the times of the markers that take photos in sorted order and finds the one nearest to a
 * photo by binary search. The constructor fills three parallel vectors once, and a position in one
 * means the same marker in the other two. After that nearest only reads them. Marker dates and
 * photo times must both pass through clock_seconds, or their difference means nothing.
 */
#include "photo_marker_index.h"

#include "photo_marker_mapping.h"

#include <algorithm>
#include <numeric>

namespace {

// count decimal digits at text[at..], false when any is not a digit.
bool digits(const QChar* text, int at, int count, int& out)
{
    out = 0;
    for (int i = at; i < at + count; ++i) {
        const ushort c = text[i].unicode();
        if (c < '0' || c > '9')
            return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

} // namespace

bool photo_marker_index::parse_clock_text(const QString& text, QChar date_separator, QChar middle,
                                          QDate& date, QTime& time)
{
    // The length test comes first because the fixed positions read below, up to 18, must exist.
    if (text.size() != 19)
        return false;
    const QChar* t = text.constData();
    if (t[4] != date_separator || t[7] != date_separator || t[10] != middle || t[13] != QLatin1Char(':') ||
        t[16] != QLatin1Char(':'))
        return false;
    int year, month, day, hour, minute, second;
    if (!digits(t, 0, 4, year) || !digits(t, 5, 2, month) || !digits(t, 8, 2, day) ||
        !digits(t, 11, 2, hour) || !digits(t, 14, 2, minute) || !digits(t, 17, 2, second))
        return false;
    // An impossible date such as 30 February gives an invalid QDate, so digits alone do not pass.
    // The out parameters are overwritten even when the result is false.
    date = QDate(year, month, day);
    time = QTime(hour, minute, second);
    return date.isValid() && time.isValid();
}

qint64 photo_marker_index::clock_seconds(const QDate& date, const QTime& time)
{
    // Counting from the day number keeps distances right across midnight: 23:50 and 00:10 the next
    // day are 1200 s apart. Milliseconds are cut off.
    return date.toJulianDay() * 86400 + time.msecsSinceStartOfDay() / 1000;
}

photo_marker_index::photo_marker_index(const QList<QVariant>& markers)
{
    std::vector<std::pair<qint64, int>> entries;
    entries.reserve(size_t(markers.size()));
    for (int i = 0; i < markers.size(); ++i) {
        const QMap<QString, QVariant> marker = markers.at(i).toMap();
        if (photo_marker_mapping::is_skipped_marker(marker))
            continue;
        QDate date;
        QTime time;
        if (!parse_marker_date(marker.value(QStringLiteral("date")).toString(), date, time))
            continue;
        // The place i is that of the full list, so markers passed over leave gaps in the numbers
        // but never shift them.
        entries.emplace_back(clock_seconds(date, time), i);
    }
    // Pairs sort by time and then by list place, which puts the earliest marker first within equal
    // times.
    std::sort(entries.begin(), entries.end());
    times.reserve(entries.size());
    list_index.reserve(entries.size());
    group_first.reserve(entries.size());
    for (size_t p = 0; p < entries.size(); ++p) {
        times.push_back(entries[p].first);
        list_index.push_back(entries[p].second);
        // Times 100, 100, 250 give 0, 0, 2: an equal time inherits its group's start, a new one
        // starts its own.
        group_first.push_back(p > 0 && entries[p - 1].first == entries[p].first ? group_first.back()
                                                                                : int(p));
    }
}

int photo_marker_index::nearest(qint64 clock_secs) const
{
    // The nearest time at or after the photo and the nearest before it; within a
    // group of equal times the first entry is the earliest marker in the list.
    const auto at = std::lower_bound(times.begin(), times.end(), clock_secs);
    const int after = int(at - times.begin());
    int best = -1;
    qint64 best_distance = max_secs_apart + 1;
    if (after < int(times.size())) {
        best_distance = times[size_t(after)] - clock_secs;
        best = list_index[size_t(after)];
    }
    if (after > 0) {
        // The entry before the search point is the last of its group, so step back to the group's
        // first one.
        const int first = group_first[size_t(after - 1)];
        const qint64 distance = clock_secs - times[size_t(first)];
        const int index = list_index[size_t(first)];
        // With times 1000 (list place 4) and 1600 (place 2), a reading of 1300 is 300 s from both,
        // and place 2 wins.
        if (distance < best_distance || (distance == best_distance && index < best)) {
            best_distance = distance;
            best = index;
        }
    }
    return best_distance <= max_secs_apart ? best : -1;
}
