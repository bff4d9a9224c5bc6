// The device's positioning settings (subsystem 0xD9): continuous positioning and up
// to 20 positioning schedules.
#include "emulator_item_commands.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

// Answers requests for one continuous positioning setting and a list of positioning schedules,
// both kept in the emulator state. Registration hooks in a fixture loader, the request handlers
// and two text controls. The loader fills the state from ini values, and the handlers and controls
// then read or change that same state. Schedules pass through a matching pair of functions that
// write and read one fixed byte layout, and fixture schedules go through the same validity test
// that is handed to the shared item commands.
constexpr quint8 subsystem_setting = 0xD9;
// Counted in units of two bytes, so the name field takes 62 bytes on the wire.
constexpr int name_units = 31;
// A schedule from its name to its week days: 62 + 1 + 4 + 4 + 4 + 2 + 1 bytes.
constexpr int fields_bytes = 78;
// Four bytes ahead of the values, a 16-bit interval at offset 4 and a 32-bit duration at offset 6.
constexpr int continuous_request_bytes = 10;

using bytes = class_emulator_bytes;

// Writes the layout that schedule_from reads, so a change of order or width here must be made
// there and in fields_bytes too. The id and number are not part of these bytes.
QByteArray fields_of(const emulator_schedule& s)
{
    QByteArray b;
    emulator_put_name(b, s.name, name_units);
    bytes::put8(b, s.state);
    bytes::put16(b, s.start_year);
    b.append(char(s.start_month)).append(char(s.start_day));
    bytes::put16(b, s.end_year);
    b.append(char(s.end_month)).append(char(s.end_day));
    b.append(char(s.start_hour))
        .append(char(s.start_minute))
        .append(char(s.end_hour))
        .append(char(s.end_minute));
    bytes::put16(b, s.interval);
    bytes::put8(b, s.week_days);
    return b;
}

// Expects fields_bytes readable from at onwards and does no checking of values itself; valid
// judges the result. The id and number keep their defaults, as the bytes carry neither.
emulator_schedule schedule_from(const bytes& r, int at)
{
    emulator_schedule s;
    s.name = emulator_name_at(r, at, name_units);
    // From here the offsets count from the end of the name: the last field, at 15, is byte 62 + 15
    // = 77 of the 78.
    at += 2 * name_units;
    s.state = r.u8(at);
    s.start_year = r.u16(at + 1);
    s.start_month = r.u8(at + 3);
    s.start_day = r.u8(at + 4);
    s.end_year = r.u16(at + 5);
    s.end_month = r.u8(at + 7);
    s.end_day = r.u8(at + 8);
    s.start_hour = r.u8(at + 9);
    s.start_minute = r.u8(at + 10);
    s.end_hour = r.u8(at + 11);
    s.end_minute = r.u8(at + 12);
    s.interval = r.u16(at + 13);
    s.week_days = r.u8(at + 15);
    return s;
}

// What the device takes: a name, on or off, a start date (or no dates at all), an
// end date on or after it or none, a real time window, 1 to 1440 minutes between
// fixes and at least one day.
bool valid(const emulator_schedule& s)
{
    const QDate start(s.start_year, s.start_month, s.start_day);
    const QDate end(s.end_year, s.end_month, s.end_day);
    // 9999-99-99 means no end date. It needs its own test because QDate holds month 99 to be
    // invalid.
    const bool no_end = s.end_year == 9999 && s.end_month == 99 && s.end_day == 99;
    const bool no_dates = s.start_year == 0 && s.start_month == 0 && s.start_day == 0 && s.end_year == 0 &&
                          s.end_month == 0 && s.end_day == 0;
    // All six date fields must be zero to count as no dates. A zero start with a real end, or with
    // 9999-99-99, fails because the start is not a valid date.
    const bool dates_ok = no_dates || (start.isValid() && (no_end || (end.isValid() && end >= start)));
    // The times are tested for range only, so a window from 22:00 to 06:00 passes. The upper limit
    // of 127 keeps week_days within seven bits.
    return !s.name.isEmpty() && s.state <= 1 && dates_ok && s.start_hour < 24 && s.start_minute < 60 &&
           s.end_hour < 24 && s.end_minute < 60 && s.interval >= 1 && s.interval <= 1440 &&
           s.week_days >= 1 && s.week_days <= 127;
}

bool valid_continuous(quint16 interval, quint32 duration)
{
    // The interval is in seconds and the duration in minutes, and the duration must be long enough
    // for one interval. With an interval of 90, a duration of 1 gives 60 and fails, while 2 gives
    // 120 and passes.
    return interval >= 10 && interval <= 3600 && duration >= 1 && duration <= 1440 &&
           quint64(duration) * 60 >= interval;
}

// schedules.ini beside device.ini: one group per schedule, in the device's order.
bool load_schedules(emulator_item_list<emulator_schedule>& list, const QString& path, QString& error)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    for (const QString& group : ini.childGroups()) {
        ini.beginGroup(group);
        emulator_schedule s;
        bool ok_id = false, ok_interval = false, ok_days = false, ok_state = false;
        // The id and interval have no default, so a group without either is refused. A missing
        // state counts as 1, missing week_days as 127 and a missing end as no end date.
        const uint id = ini.value(QStringLiteral("id")).toUInt(&ok_id);
        s.name = ini.value(QStringLiteral("name")).toString();
        const uint state = ini.value(QStringLiteral("state"), 1).toUInt(&ok_state);
        const uint interval = ini.value(QStringLiteral("interval")).toUInt(&ok_interval);
        const uint days = ini.value(QStringLiteral("week_days"), 127).toUInt(&ok_days);
        const bool fields_ok =
            emulator_parse_date(ini.value(QStringLiteral("start")).toString(), s.start_year, s.start_month,
                                s.start_day) &&
            emulator_parse_date(ini.value(QStringLiteral("end"), QStringLiteral("9999-99-99")).toString(),
                                s.end_year, s.end_month, s.end_day) &&
            emulator_parse_window(ini.value(QStringLiteral("window")).toString(), s.start_hour,
                                  s.start_minute, s.end_hour, s.end_minute);
        ini.endGroup();
        s.id = static_cast<quint16>(id);
        s.state = static_cast<quint8>(state);
        s.interval = static_cast<quint16>(interval);
        s.week_days = static_cast<quint8>(days);
        s.number = list.next_number++;
        // The id is tested at its full width, before narrowing could hide a large value. Refusing
        // 0xFFFF also keeps the id + 1 below from wrapping to 0.
        if (!ok_id || id == 0 || id >= 0xFFFF || !ok_state || !ok_interval || !ok_days || !fields_ok ||
            s.name.size() > name_units || !valid(s) || list.index_of(s.id) >= 0) {
            error =
                QStringLiteral("%1 [%2]: id, name, state, start, end, window, interval or week_days is wrong")
                    .arg(QFileInfo(path).fileName(), group);
            return false;
        }
        // Tested before the append, so a file with exactly max_schedules groups loads and the
        // first one beyond that fails.
        if (list.items.size() == emulator_positioning_state::max_schedules) {
            error = QStringLiteral("%1 holds more than %2 schedules")
                        .arg(QFileInfo(path).fileName())
                        .arg(emulator_positioning_state::max_schedules);
            return false;
        }
        list.items.append(s);
        // Keeps next_id above the loaded ids whatever their order: ids 5 then 3 leave it at 6 if
        // it started lower.
        list.next_id = qMax<quint16>(list.next_id, static_cast<quint16>(s.id + 1));
    }
    return true;
}

bool load(class_emulator_state& state, QSettings& ini, const QString& folder, QString& error)
{
    emulator_positioning_state& p = state.positioning;
    ini.beginGroup(QStringLiteral("positioning"));
    bool ok_i = true, ok_d = true;
    // The present state values serve as defaults, so a fixture may leave out either setting.
    const uint interval =
        ini.value(QStringLiteral("continuous_interval"), p.continuous_interval).toUInt(&ok_i);
    const uint duration =
        ini.value(QStringLiteral("continuous_duration"), p.continuous_duration).toUInt(&ok_d);
    ini.endGroup();
    // The 16-bit limit is tested before the cast; otherwise 65546 would become 10 and pass as a
    // valid interval.
    if (!ok_i || !ok_d || interval > 0xFFFF || !valid_continuous(quint16(interval), duration)) {
        error =
            QStringLiteral("continuous_interval (10-3600 s) or continuous_duration (1-1440 min) is wrong");
        return false;
    }
    p.continuous_interval = static_cast<quint16>(interval);
    p.continuous_duration = duration;
    const QString path = QDir(folder).filePath(QStringLiteral("schedules.ini"));
    // A folder without schedules.ini is accepted and adds no schedules.
    return !QFileInfo::exists(path) || load_schedules(p.schedules, path, error);
}

// Dates and times are padded with zeros to a fixed width, so missing dates show as 0000-00-00 and
// an open end as 9999-99-99.
QString describe(const emulator_schedule& s)
{
    return QStringLiteral("id=%1 number=%2 name=%3 state=%4 start=%5-%6-%7 end=%8-%9-%10 "
                          "window=%11:%12-%13:%14 interval=%15 week_days=%16")
        .arg(s.id)
        .arg(s.number)
        .arg(s.name)
        .arg(s.state)
        .arg(s.start_year, 4, 10, QLatin1Char('0'))
        .arg(s.start_month, 2, 10, QLatin1Char('0'))
        .arg(s.start_day, 2, 10, QLatin1Char('0'))
        .arg(s.end_year, 4, 10, QLatin1Char('0'))
        .arg(s.end_month, 2, 10, QLatin1Char('0'))
        .arg(s.end_day, 2, 10, QLatin1Char('0'))
        .arg(s.start_hour, 2, 10, QLatin1Char('0'))
        .arg(s.start_minute, 2, 10, QLatin1Char('0'))
        .arg(s.end_hour, 2, 10, QLatin1Char('0'))
        .arg(s.end_minute, 2, 10, QLatin1Char('0'))
        .arg(s.interval)
        .arg(s.week_days);
}

} // namespace

void emulator_register_positioning_family(class_emulator_dispatch& d)
{
    d.add_fixture_loader(QStringLiteral("positioning"), load);

    // 0x26 count, 0x27 read, 0x28 add, 0x29 delete, 0x2A edit.
    emulator_add_item_commands<emulator_schedule>(
        d, subsystem_setting, 0x0026, emulator_positioning_state::max_schedules,
        [](class_emulator_state& s) -> emulator_item_list<emulator_schedule>& {
            // Returned by reference, so the shared commands work on the list in the state, the
            // same one the loader fills and the controls use.
            return s.positioning.schedules;
        },
        {fields_bytes, fields_of, schedule_from, valid});

    d.add_diag(subsystem_setting, 0x002B, [](class_emulator_context& ctx) {
        const emulator_positioning_state& p = ctx.state.positioning;
        // The reply holds the status, then the interval in 2 bytes and the duration in 4, the
        // order in which the set request carries them.
        QByteArray body = emulator_status(true);
        bytes::put16(body, p.continuous_interval);
        bytes::put32(body, p.continuous_duration);
        ctx.reply_with(body);
    });
    d.add_diag(subsystem_setting, 0x002C, [](class_emulator_context& ctx) {
        emulator_positioning_state& p = ctx.state.positioning;
        const bytes r(ctx.request);
        // The size is compared first, so the values are read only from a request of exactly 10
        // bytes.
        const bool ok =
            ctx.request.size() == continuous_request_bytes && valid_continuous(r.u16(4), r.u32(6));
        // Both values are stored together or not at all; a refused request leaves the old pair in
        // place and gets a failed status.
        if (ok) {
            p.continuous_interval = r.u16(4);
            p.continuous_duration = r.u32(6);
        }
        ctx.reply_with(emulator_status(ok));
    });

    d.add_control(QStringLiteral("schedules"),
                  QStringLiteral("schedules: continuous positioning and every schedule, one a line"),
                  [](class_emulator_engine& e, const QStringList&, QString&) {
                      const emulator_positioning_state& p = e.state().positioning;
                      QStringList lines{QStringLiteral("continuous interval=%1 duration=%2")
                                            .arg(p.continuous_interval)
                                            .arg(p.continuous_duration)};
                      for (const emulator_schedule& s : p.schedules.items)
                          lines << describe(s);
                      return lines.join(QLatin1Char('\n'));
                  });
    d.add_control(QStringLiteral("claim-schedule-count"),
                  QStringLiteral("claim-schedule-count N|off: the schedule count reply claims N schedules"),
                  [](class_emulator_engine& e, const QStringList& args, QString& error) {
                      // Only claimed_count is handed over, not the items, so the claimed number
                      // can differ from the number of schedules held.
                      return emulator_claim_count_control(args, e.state().positioning.schedules.claimed_count,
                                                          error, QStringLiteral("claim-schedule-count"));
                  });
}
