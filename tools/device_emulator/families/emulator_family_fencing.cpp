// The device's geo-fences (subsystem 0xD9): up to 20 fences of up to 10 circles.
#include "emulator_item_commands.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

constexpr quint8 subsystem_setting = 0xD9;
// Counted in UTF-16 units, so the name takes 62 bytes in the block. load_fences holds names to the
// same limit.
constexpr int name_units = 31;
// Two 8-byte doubles, longitude and latitude, and a 2-byte radius.
constexpr int circle_bytes = 18;
// A fence from its name to its alarm duration: 62 + 10 * 18 + 21 bytes.
constexpr int fields_bytes = 2 * name_units + emulator_fence::max_circles * circle_bytes + 21;

using bytes = class_emulator_bytes;

// Writes the 263-byte block that fence_from reads. The two must agree on order and width, and with
// fields_bytes, so a change to one needs the same change in the others.
QByteArray fields_of(const emulator_fence& f)
{
    QByteArray b;
    emulator_put_name(b, f.name, name_units);
    for (int k = 0; k < emulator_fence::max_circles; ++k) {
        // Slots beyond the fence's circles are filled with default ones, so that the option byte
        // sits at 62 + 180 = 242 however many circles there are.
        const emulator_circle c = k < f.circles.size() ? f.circles[k] : emulator_circle();
        bytes::put_f64(b, c.longitude);
        bytes::put_f64(b, c.latitude);
        bytes::put16(b, static_cast<quint16>(c.radius));
    }
    // The 21 bytes of the tail begin here: 1 for the option, 4 for each date, 4 for the time
    // window, 2 for the interval and 6 single bytes.
    bytes::put8(b, f.option);
    bytes::put16(b, f.start_year);
    b.append(char(f.start_month)).append(char(f.start_day));
    bytes::put16(b, f.end_year);
    b.append(char(f.end_month)).append(char(f.end_day));
    b.append(char(f.start_hour))
        .append(char(f.start_minute))
        .append(char(f.end_hour))
        .append(char(f.end_minute));
    bytes::put16(b, f.interval);
    b.append(char(f.week_days)).append(char(f.notify)).append(char(f.beep));
    b.append(char(f.volume)).append(char(f.pattern)).append(char(f.duration));
    return b;
}

// The device keeps the circles up to the first of radius 0.
emulator_fence fence_from(const bytes& r, int at)
{
    emulator_fence f;
    f.name = emulator_name_at(r, at, name_units);
    at += 2 * name_units;
    for (int k = 0; k < emulator_fence::max_circles; ++k) {
        const int c = at + circle_bytes * k;
        // The radius lies 16 bytes into its slot, behind the two doubles. Radii of 300, 0 and 150
        // give one circle, as the one after the zero is not looked at. A negative radius does not
        // end the list; valid_circle refuses it later.
        if (r.i16(c + 16) == 0)
            break;
        f.circles.append({r.f64(c), r.f64(c + 8), r.i16(c + 16)});
    }
    // Steps over all ten slots, also when the loop stopped early, because the tail has a fixed
    // place.
    at += emulator_fence::max_circles * circle_bytes;
    f.option = r.u8(at);
    f.start_year = r.u16(at + 1);
    f.start_month = r.u8(at + 3);
    f.start_day = r.u8(at + 4);
    f.end_year = r.u16(at + 5);
    f.end_month = r.u8(at + 7);
    f.end_day = r.u8(at + 8);
    f.start_hour = r.u8(at + 9);
    f.start_minute = r.u8(at + 10);
    f.end_hour = r.u8(at + 11);
    f.end_minute = r.u8(at + 12);
    f.interval = r.u16(at + 13);
    f.week_days = r.u8(at + 15);
    f.notify = r.u8(at + 16);
    f.beep = r.u8(at + 17);
    f.volume = r.u8(at + 18);
    f.pattern = r.u8(at + 19);
    f.duration = r.u8(at + 20);
    return f;
}

// The limits themselves are allowed, so a longitude of exactly 180 or a latitude of -90 passes,
// while NaN and infinity do not.
bool valid_circle(const emulator_circle& c)
{
    return c.radius > 0 && std::isfinite(c.longitude) && std::isfinite(c.latitude) &&
           std::fabs(c.longitude) <= 180 && std::fabs(c.latitude) <= 90;
}

// What the device takes: a name, 1 to 10 circles on the globe, a start date and an
// end date on or after it (or none), a real time window, a check interval, at least
// one day, and alarm values within their ranges.
bool valid(const emulator_fence& f)
{
    // This one test serves both the fixture and the item commands, so a fence.ini entry cannot
    // hold what the device would refuse over the wire.
    if (f.name.isEmpty() || f.circles.isEmpty())
        return false;
    for (const emulator_circle& c : f.circles) {
        if (!valid_circle(c))
            return false;
    }
    const QDate start(f.start_year, f.start_month, f.start_day);
    const QDate end(f.end_year, f.end_month, f.end_day);
    // The date 9999-99-99 means "no end". It has to be recognised by its numbers, since QDate
    // holds a month of 99 to be invalid.
    const bool no_end = f.end_year == 9999 && f.end_month == 99 && f.end_day == 99;
    // The two times are checked one by one and not against each other, so a window across midnight
    // such as 22:00-06:00 passes. An end on the start date is allowed too.
    return start.isValid() && (no_end || (end.isValid() && end >= start)) && f.start_hour < 24 &&
           f.start_minute < 60 && f.end_hour < 24 && f.end_minute < 60 && f.interval >= 1 &&
           f.week_days >= 1 && f.week_days <= 127 && f.notify <= 3 && f.beep <= 1 && f.volume >= 1 &&
           f.volume <= 3 && f.pattern >= 1 && f.pattern <= 6 && f.duration <= 60;
}

// "139.7671 35.6812 300 | 139.70 35.69 150": longitude, latitude and radius of each circle.
bool parse_circles(const QString& text, QList<emulator_circle>& circles)
{
    // Empty text gives no circles and still returns true; it is valid that refuses a fence without
    // any.
    for (const QString& part : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QStringList v = part.simplified().split(QLatin1Char(' '));
        bool ok[3] = {};
        // value() gives an empty string for a missing number, so a short part fails in the
        // conversion instead of reading past the list.
        emulator_circle c{v.value(0).toDouble(&ok[0]), v.value(1).toDouble(&ok[1]),
                          static_cast<qint16>(v.value(2).toShort(&ok[2]))};
        // The count is tested before the append: the tenth circle still gets in, an eleventh fails
        // the whole text.
        if (v.size() != 3 || !ok[0] || !ok[1] || !ok[2] || circles.size() == emulator_fence::max_circles)
            return false;
        circles.append(c);
    }
    return true;
}

// The value is narrowed and stored even when it does not fit, so the result must be tested before
// out is used: 300 stores 44 and returns false. The fallback is passed by value, which lets a
// caller give the same field as fallback and out.
bool read_u8(QSettings& ini, const char* key, quint8 fallback, quint8& out)
{
    bool ok = false;
    const uint v = ini.value(QLatin1String(key), fallback).toUInt(&ok);
    out = static_cast<quint8>(v);
    return ok && v <= 0xFF;
}

// fences.ini beside device.ini: one group per fence, in the device's order.
bool load_fences(emulator_item_list<emulator_fence>& s, const QString& path, QString& error)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    for (const QString& group : ini.childGroups()) {
        ini.beginGroup(group);
        emulator_fence f;
        bool ok_id = false, ok_interval = false;
        const uint id = ini.value(QStringLiteral("id")).toUInt(&ok_id);
        f.name = ini.value(QStringLiteral("name")).toString();
        const uint interval = ini.value(QStringLiteral("interval"), f.interval).toUInt(&ok_interval);
        // The chain stops at its first failure and leaves the later fields at their defaults,
        // which does no harm as the fence is then refused. Ids run from 1 to 0xFFFE, so the id + 1
        // below still fits 16 bits.
        bool ok =
            ok_id && ok_interval && interval <= 0xFFFF && id != 0 && id < 0xFFFF &&
            parse_circles(ini.value(QStringLiteral("circles")).toString(), f.circles) &&
            emulator_parse_date(ini.value(QStringLiteral("start")).toString(), f.start_year, f.start_month,
                                f.start_day) &&
            emulator_parse_date(ini.value(QStringLiteral("end"), QStringLiteral("9999-99-99")).toString(),
                                f.end_year, f.end_month, f.end_day) &&
            emulator_parse_window(
                ini.value(QStringLiteral("window"), QStringLiteral("00:00-23:59")).toString(), f.start_hour,
                f.start_minute, f.end_hour, f.end_minute);
        // read_u8 stands to the left of && so that it runs even after an earlier failure, and ok
        // can only go from true to false.
        ok = read_u8(ini, "option", f.option, f.option) && ok;
        ok = read_u8(ini, "week_days", f.week_days, f.week_days) && ok;
        ok = read_u8(ini, "notify", f.notify, f.notify) && ok;
        ok = read_u8(ini, "beep", f.beep, f.beep) && ok;
        ok = read_u8(ini, "volume", f.volume, f.volume) && ok;
        ok = read_u8(ini, "pattern", f.pattern, f.pattern) && ok;
        ok = read_u8(ini, "duration", f.duration, f.duration) && ok;
        ini.endGroup();
        f.id = static_cast<quint16>(id);
        f.interval = static_cast<quint16>(interval);
        f.number = s.next_number++;
        // The fence is not in the list yet, so index_of finds only an earlier one with the same
        // id. The casts above matter only once ok has confirmed the ranges.
        if (!ok || f.name.size() > name_units || !valid(f) || s.index_of(f.id) >= 0) {
            error = QStringLiteral("%1 [%2]: a field is missing or out of range")
                        .arg(QFileInfo(path).fileName(), group);
            return false;
        }
        // Tested before the append, so a list that is just full is accepted and the next fence is
        // the one that fails.
        if (s.items.size() == emulator_fencing_state::max_fences) {
            error = QStringLiteral("%1 holds more than %2 fences")
                        .arg(QFileInfo(path).fileName())
                        .arg(emulator_fencing_state::max_fences);
            return false;
        }
        s.items.append(f);
        // Keeps next_id above the ids loaded so far, whatever their order: after ids 5 and 2 it is
        // at least 6.
        s.next_id = qMax<quint16>(s.next_id, static_cast<quint16>(f.id + 1));
    }
    return true;
}

// Fences have a file of their own, so the device.ini settings go unused. A fixture without
// fences.ini loads with no fences added.
bool load(class_emulator_state& state, QSettings&, const QString& folder, QString& error)
{
    const QString path = QDir(folder).filePath(QStringLiteral("fences.ini"));
    return !QFileInfo::exists(path) || load_fences(state.fencing.fences, path, error);
}

QString describe(const emulator_fence& f)
{
    QStringList circles;
    for (const emulator_circle& c : f.circles)
        circles << QStringLiteral("%1 %2 %3")
                       .arg(c.longitude, 0, 'f', 6)
                       .arg(c.latitude, 0, 'f', 6)
                       .arg(c.radius);
    // Month, day and year are padded with zeros, so a fence without an end shows as
    // end=9999-99-99, the form the fixture takes.
    return QStringLiteral("id=%1 number=%2 name=%3 circles=%4 start=%5-%6-%7 end=%8-%9-%10 interval=%11 "
                          "week_days=%12 notify=%13 beep=%14,%15,%16,%17")
        .arg(f.id)
        .arg(f.number)
        .arg(f.name, circles.join(QStringLiteral(" | ")))
        .arg(f.start_year, 4, 10, QLatin1Char('0'))
        .arg(f.start_month, 2, 10, QLatin1Char('0'))
        .arg(f.start_day, 2, 10, QLatin1Char('0'))
        .arg(f.end_year, 4, 10, QLatin1Char('0'))
        .arg(f.end_month, 2, 10, QLatin1Char('0'))
        .arg(f.end_day, 2, 10, QLatin1Char('0'))
        .arg(f.interval)
        .arg(f.week_days)
        .arg(f.notify)
        .arg(f.beep)
        .arg(f.volume)
        .arg(f.pattern)
        .arg(f.duration);
}

} // namespace

void emulator_register_fencing_family(class_emulator_dispatch& d)
{
    d.add_fixture_loader(QStringLiteral("fencing"), load);

    // 0x2D count, 0x2E read, 0x2F add, 0x30 delete, 0x31 modify.
    emulator_add_item_commands<emulator_fence>(
        d, subsystem_setting, 0x002D, emulator_fencing_state::max_fences,
        [](class_emulator_state& s) -> emulator_item_list<emulator_fence>& { return s.fencing.fences; },
        {fields_bytes, fields_of, fence_from, valid});

    d.add_control(QStringLiteral("fences"), QStringLiteral("fences: every fence, one a line"),
                  [](class_emulator_engine& e, const QStringList&, QString&) {
                      QStringList lines;
                      for (const emulator_fence& f : e.state().fencing.fences.items)
                          lines << describe(f);
                      // An empty list gets words of its own, as an empty answer could be taken for
                      // no answer.
                      return lines.isEmpty() ? QStringLiteral("no fences") : lines.join(QLatin1Char('\n'));
                  });
    d.add_control(QStringLiteral("claim-fence-count"),
                  QStringLiteral("claim-fence-count N|off: the fence count reply claims N fences"),
                  [](class_emulator_engine& e, const QStringList& args, QString& error) {
                      return emulator_claim_count_control(args, e.state().fencing.fences.claimed_count, error,
                                                          QStringLiteral("claim-fence-count"));
                  });
}
