/*
 * Converts fence records between what the device holds, what the map page answers and what the
 * form can show, and decides whether two records match and whether one may be written. The fixed
 * arrays carry their own length: a name ends at its first zero unit, the circles at the first
 * radius of 0. A circle the page gives wrongly keeps its slot with refused_radius, so that
 * valid_for_device() can reject the record. That check has to come before as_shown(), which lifts
 * the mark to a radius of 1.
 */
#include "fence_record.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fence_record {

namespace {

constexpr int name_units = int(sizeof(fencing_item::name) / sizeof(fencing_item::name[0]));

int name_size(const fencing_item& item)
{
    int n = 0;
    while (n < name_units && item.name[n] != 0)
        ++n;
    return n;
}

bool on_globe(double lat, double lng)
{
    return std::isfinite(lat) && std::isfinite(lng) && std::fabs(lat) <= 90 && std::fabs(lng) <= 180;
}

// An unordered comparison (NaN) counts as close.
bool close(double a, double b)
{
    return !(std::fabs(a - b) > 1e-10);
}

// The date as the date fields can show it: a real day between the fields' first
// and last day.
void clamp_date(quint16& year, quint8& month, quint8& day)
{
    const QDate first(1752, 9, 14);
    const QDate last(9999, 12, 31);
    const int y = qBound(1752, int(year), 9999);
    const int m = qBound(1, int(month), 12);
    // The day is limited by the month already clamped: day 31 of month 2 in 2023 becomes 28, and
    // month 13 has become 12 before its length is asked for.
    const int d = qBound(1, int(day), QDate(y, m, 1).daysInMonth());
    // The parts alone can still give a day too early: 5 March 1752 is raised to 14 September 1752.
    const QDate date = qBound(first, QDate(y, m, d), last);
    year = quint16(date.year());
    month = quint8(date.month());
    day = quint8(date.day());
}

} // namespace

QString name_of(const fencing_item& item)
{
    // The size is passed along because a name that fills the whole field has no terminator.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(item.name), name_size(item));
}

void set_name(fencing_item& item, const QString& name)
{
    // Clearing the whole field first leaves a zero unit after the copied text, and nothing of a
    // longer former name.
    std::fill(std::begin(item.name), std::end(item.name), quint16(0));
    const int n = std::min<int>(name.size(), name_length);
    for (int i = 0; i < n; ++i)
        item.name[i] = name.at(i).unicode();
}

int circle_count(const fencing_item& item)
{
    int n = 0;
    // The bound is tested before the entry is read, as a full record has no entry of radius 0. A
    // negative radius does not end the list.
    while (n < max_circles && item.circles[n].radius != 0)
        ++n;
    return n;
}

void set_circles_from_page(fencing_item& item, const QVariant& answer)
{
    // Cleared before the answer is looked at, so an answer that is no list, or a shorter one,
    // leaves no former circles behind.
    for (fencing_circle& c : item.circles)
        c = fencing_circle();
    if (answer.userType() != QMetaType::QVariantList)
        return;
    const QVariantList list = answer.toList();
    const int n = std::min<int>(list.size(), max_circles);
    for (int k = 0; k < n; ++k) {
        const QVariantMap entry = list.at(k).toMap();
        bool ok_lat = false, ok_lng = false, ok_radius = false;
        const double lat = entry.value(QStringLiteral("lat")).toDouble(&ok_lat);
        const double lng = entry.value(QStringLiteral("lng")).toDouble(&ok_lng);
        const double radius = entry.value(QStringLiteral("radius")).toDouble(&ok_radius);
        fencing_circle& c = item.circles[k];
        c.latitude = ok_lat ? lat : 0;
        c.longitude = ok_lng ? lng : 0;
        // The radius is tested for being finite before std::lround, whose result is unspecified
        // otherwise. The rounded value decides: 0.5 gives 1 and is kept, 0.4 gives 0 and is
        // refused, 32767.5 gives 32768 and is refused.
        const bool kept = ok_lat && ok_lng && ok_radius && on_globe(lat, lng) && std::isfinite(radius) &&
                          std::lround(radius) >= min_radius && std::lround(radius) <= max_radius;
        // The mark is not 0, since a 0 here would end the list and hide the circles after it.
        c.radius = kept ? qint16(std::lround(radius)) : refused_radius;
    }
}

void keep_device_centres(fencing_item& item, const fencing_item& device)
{
    constexpr double same_place = 1e-9;
    constexpr double unit = 1e6;
    const int stored = circle_count(device);
    for (int k = 0; k < circle_count(item); ++k) {
        fencing_circle& c = item.circles[k];
        if (!on_globe(c.latitude, c.longitude))
            continue;
        const auto kept =
            std::find_if(device.circles, device.circles + stored, [&c](const fencing_circle& d) {
                return std::fabs(d.latitude - c.latitude) <= same_place &&
                       std::fabs(d.longitude - c.longitude) <= same_place;
            });
        // The search covers all circles of the device, not just the one at the same index, so
        // removing or reordering circles on the page does not lose the exact centres.
        if (kept != device.circles + stored) {
            c.latitude = kept->latitude;
            c.longitude = kept->longitude;
        } else {
            // For example 35.6812345678 becomes 35681234.5678 units, is rounded to 35681235 and
            // stored as 35.681235.
            c.latitude = std::round(c.latitude * unit) / unit;
            c.longitude = std::round(c.longitude * unit) / unit;
        }
    }
}

bool valid_for_device(const fencing_item& item)
{
    if (name_size(item) == 0 || item.circles[0].radius == 0 || item.week_days == 0 || item.interval < 1 ||
        item.interval > max_interval || item.duration == 0)
        return false;
    for (int k = 0; k < circle_count(item); ++k) {
        const fencing_circle& c = item.circles[k];
        // The lower limit catches refused_radius as well as any negative radius read from a
        // device.
        if (c.radius < min_radius || !on_globe(c.latitude, c.longitude))
            return false;
    }
    return true;
}

bool same_circles(const fencing_item& a, const fencing_item& b)
{
    // All ten entries are compared, also those after the first radius of 0, so leftovers there
    // make two records differ. as_shown() and set_circles_from_page() reset the unused ones.
    for (int k = 0; k < max_circles; ++k) {
        const fencing_circle& x = a.circles[k];
        const fencing_circle& y = b.circles[k];
        if (!close(x.longitude, y.longitude) || !close(x.latitude, y.latitude) || x.radius != y.radius)
            return false;
    }
    return true;
}

bool same_fence(const fencing_item& a, const fencing_item& b)
{
    // Units after the first zero do not count. The other fields are compared raw: without
    // as_shown() on both sides, volumes 0 and 1 differ although the form shows them alike.
    const int n = name_size(a);
    if (n != name_size(b) || !std::equal(a.name, a.name + n, b.name))
        return false;
    return same_circles(a, b) && a.start_year == b.start_year && a.start_month == b.start_month &&
           a.start_day == b.start_day && a.start_hour == b.start_hour && a.start_minute == b.start_minute &&
           a.end_hour == b.end_hour && a.end_minute == b.end_minute && a.end_year == b.end_year &&
           a.end_month == b.end_month && a.end_day == b.end_day && a.interval == b.interval &&
           a.week_days == b.week_days && a.notify == b.notify && a.beep == b.beep && a.volume == b.volume &&
           a.pattern == b.pattern && a.duration == b.duration;
}

fencing_item new_fence(const QString& name, const QDate& today)
{
    fencing_item item;
    item.id = unsaved_id;
    item.number = 0;
    set_name(item, name);
    item.option = 1;
    item.start_year = quint16(today.year());
    item.start_month = quint8(today.month());
    item.start_day = quint8(today.day());
    // Year 9999 with month and day 99 is the same form of "no end" that as_shown() gives, so a new
    // fence compares equal to its shown copy in these fields.
    item.end_year = 9999;
    item.end_month = 99;
    item.end_day = 99;
    item.interval = 10;
    // The seven low bits, one for each day, the same bits that as_shown() keeps with 0x7F.
    item.week_days = 127;
    item.notify = 3;
    item.beep = 0;
    item.volume = 3;
    item.pattern = 1;
    item.duration = 10;
    return item;
}

fencing_item as_shown(const fencing_item& item)
{
    fencing_item out = item;
    // The round trip cuts a name of 31 units to 30 and zeroes whatever stood after the terminator.
    set_name(out, name_of(item));
    const int n = circle_count(item);
    for (int k = 0; k < max_circles; ++k) {
        fencing_circle& c = out.circles[k];
        if (k >= n) {
            c = fencing_circle();
            continue;
        }
        c.latitude = std::isfinite(c.latitude) ? qBound(-90.0, c.latitude, 90.0) : 0;
        c.longitude = std::isfinite(c.longitude) ? qBound(-180.0, c.longitude, 180.0) : 0;
        // Entries here have a radius other than 0, so only negative ones change, to 1.
        c.radius = std::max<qint16>(c.radius, min_radius);
    }
    clamp_date(out.start_year, out.start_month, out.start_day);
    // Kept away from clamp_date(), which would turn month and day 99 into 31 December.
    if (item.end_year == 9999) {
        out.end_month = 99;
        out.end_day = 99;
    } else {
        clamp_date(out.end_year, out.end_month, out.end_day);
        // The form keeps the start no later than the end: an end before the
        // start takes the start back to it.
        const QDate start(out.start_year, out.start_month, out.start_day);
        const QDate end(out.end_year, out.end_month, out.end_day);
        // A start of 10 May with an end of 1 May in the same year becomes a start of 1 May.
        if (end < start) {
            out.start_year = out.end_year;
            out.start_month = out.end_month;
            out.start_day = out.end_day;
        }
    }
    out.start_hour = std::min<quint8>(out.start_hour, 23);
    out.end_hour = std::min<quint8>(out.end_hour, 23);
    out.start_minute = std::min<quint8>(out.start_minute, 59);
    out.end_minute = std::min<quint8>(out.end_minute, 59);
    // Only the upper end is limited: an interval of 0 stays 0, and valid_for_device() refuses it.
    out.interval = std::min<quint16>(out.interval, max_interval);
    out.week_days &= 0x7F;
    // Unlike the fields above, a value too large falls to 0, not to the highest one.
    if (out.notify > 3)
        out.notify = 0;
    out.beep = out.beep ? 1 : 0;
    // Going to the index and back does the limiting: volume 0 gives index 2 and returns as 1,
    // volume 9 gives index 0 and returns as 3.
    out.volume = volume_of_index(volume_index(out.volume));
    out.pattern = pattern_of_index(pattern_index(out.pattern));
    out.duration = std::min<quint8>(out.duration, 60);
    return out;
}

int volume_index(quint8 volume)
{
    // The order is reversed: volume 3 is index 0, volume 1 is index 2.
    return 3 - qBound(1, int(volume), 3);
}

int pattern_index(quint8 pattern)
{
    return qBound(1, int(pattern), 6) - 1;
}

quint8 volume_of_index(int index)
{
    // The index is not limited here: callers pass 0 to 2, as -1 would give volume 4.
    return quint8(3 - index);
}

quint8 pattern_of_index(int index)
{
    // Takes 0 to 5; an index of -1 would give pattern 0.
    return quint8(index + 1);
}

} // namespace fence_record
