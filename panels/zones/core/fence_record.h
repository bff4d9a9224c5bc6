#pragma once

#include "fencing_item.h"

#include <QDate>
#include <QString>
#include <QVariant>

// A geo-fence record as the geo-fencing panel reads, shows, compares and writes
// it, without any widget: what the panel's form and the map page exchange with
// the device's records.
namespace fence_record {

// The id of a fence that is only in the panel's list, not on the device yet.
constexpr quint16 unsaved_id = 0xFFFF;
constexpr int max_fences = 10;
constexpr int max_circles = 10;
// Units the name field takes (the record has room for one more, the terminator).
constexpr int name_length = 30;
// The radii a circle may have: the record keeps them in a signed 16-bit field.
constexpr int min_radius = 1;
constexpr int max_radius = 32767;
// The radius that marks a circle of the page that cannot be kept (its radius or
// its centre out of range): such a record is never written.
constexpr qint16 refused_radius = -1;
// The longest interval the form can hold: 24 hours.
constexpr int max_interval = 1440;

// The name up to its first zero unit, or all 31 units.
QString name_of(const fencing_item& item);
// The text's first name_length units, the rest of the field zero.
void set_name(fencing_item& item, const QString& name);
// Circles before the first of radius 0.
int circle_count(const fencing_item& item);

// Fills the circles from the map page's answer to all_circles(): a list of maps
// with "lat", "lng" and "radius". At most max_circles entries are taken; an
// entry whose radius is not min_radius..max_radius, or whose centre is not a
// place on the globe, becomes a circle of refused_radius. An answer that is
// not a list gives no circles.
void set_circles_from_page(fencing_item& item, const QVariant& answer);
// The page hands centres back with a little floating-point noise of its own
// (139.767 as 139.76700000000005). A circle still where one of the device's
// stood (within 1e-9 degrees) takes that circle's centre exactly; a moved or
// new one is rounded to the device's unit of a millionth of a degree.
void keep_device_centres(fencing_item& item, const fencing_item& device);

// Whether the record may be written to the device: a name, a first circle, every
// circle kept (none refused), a day, an interval of 1 to 1440 minutes and a beep
// duration.
bool valid_for_device(const fencing_item& item);

// The ten circle entries equal: centres within 1e-10 degrees (a comparison that
// cannot be made, as with NaN, counts as equal), radii the same.
bool same_circles(const fencing_item& a, const fencing_item& b);
// The same fence as the form shows it: name, circles, dates, times, interval,
// days and alarm; the id, the device's second value and the switch do not count.
bool same_fence(const fencing_item& a, const fencing_item& b);

// What the panel adds: unsaved, switched on, no circle, from today without an
// end, 00:00 to 00:00, every 10 minutes on every day, told on entering and
// leaving, no beep (large, pattern 1, 10 seconds).
fencing_item new_fence(const QString& name, const QDate& today);

// The record as the form can show it. A device may hold values the form has no
// control for (volume 0, pattern 7, hour 25, month 13, a negative radius, an
// interval of 2000 minutes, a name of 31 units): each is brought to the nearest
// value the form shows, so that showing a fence and reading the form back give
// the same record.
fencing_item as_shown(const fencing_item& item);

// The form's indexes of the volume ("Large", "Standard", "Small": 3, 2, 1) and
// the pattern (1 to 6), and back.
int volume_index(quint8 volume);
int pattern_index(quint8 pattern);
quint8 volume_of_index(int index);
quint8 pattern_of_index(int index);

} // namespace fence_record
