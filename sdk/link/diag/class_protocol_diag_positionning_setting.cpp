/*
 * Turns positioning schedules and the continuous positioning setting into diag requests, and reads
 * the replies back into plain values. Each builder starts from packet() and appends its fields in
 * wire order, so the order of the chained calls is the layout of the message. Adding and editing
 * share fill_schedule() and differ in what precedes the name and in where the end date comes from.
 * Parsers that return data ask the record for its verdict first and leave the caller's outputs
 * untouched unless it is 0. Nothing is remembered between calls.
 */
#include "class_protocol_diag_positionning_setting.h"

#include "class_diag_header.h"
#include "class_diag_packet.h"
#include "class_diag_record.h"
#include "class_diag_text.h"
#include "devlink_log.h"

namespace {

constexpr quint16 cmd_get_scheduled_num = 0x0026;
constexpr quint16 cmd_get_scheduled = 0x0027;
constexpr quint16 cmd_add_scheduled = 0x0028;
constexpr quint16 cmd_delete_scheduled = 0x0029;
constexpr quint16 cmd_edit_scheduled = 0x002A;
constexpr quint16 cmd_get_continous = 0x002B;
constexpr quint16 cmd_set_continous = 0x002C;

// The last field of the reply, the week days byte, sits at offset 84, which makes 85 bytes in all.
constexpr int scheduled_reply_bytes = 85;
// The end year from which a date is out of the device's range; 9999 says "no range".
constexpr int end_year_limit = 8000;
constexpr int no_end_year = 9999;
// Sent as both the month and the day beside year 9999. No QDate can hold such a date, so it
// travels as three plain numbers.
constexpr int no_end_month_day = 99;

// Begins a request in the setting subsystem; the caller appends the command's own fields, if it
// has any, and ends with fill().
class_diag_packet packet(quint16 command)
{
    return class_diag_packet(class_diag_header::SUBSYSTEM_SETTING, command);
}

// An unset time goes out as 00:00 rather than as bytes of -1.
quint8 hour_of(const QTime& t)
{
    // QTime::hour() gives -1 for an invalid time, which the cast would turn into 255.
    return static_cast<quint8>(t.isValid() ? t.hour() : 0);
}

quint8 minute_of(const QTime& t)
{
    return static_cast<quint8>(t.isValid() ? t.minute() : 0);
}

// The fields from the name to the week days, as the add and edit requests carry them.
int fill_schedule(class_diag_packet& p, class_send_cmd& cmd, const class_positioning_scheduled& s,
                  int end_year, int end_month, int end_day)
{
    // The order is that of the schedule reply from its name to its week days, so a change here has
    // to agree with parse_get_postioning_scheduled_rsp(). The end date arrives as three numbers
    // because 9999-99-99 is not a valid QDate. An invalid start date goes out as 0, 0, 0, which is
    // what QDate returns for its parts.
    return p.bytes(class_diag_text::utf16_field(s.name, class_protocol_diag_positionning_setting::name_units))
        .u8(s.state)
        .u16(static_cast<quint16>(s.start_date.year()))
        .u8(static_cast<quint8>(s.start_date.month()))
        .u8(static_cast<quint8>(s.start_date.day()))
        .u16(static_cast<quint16>(end_year))
        .u8(static_cast<quint8>(end_month))
        .u8(static_cast<quint8>(end_day))
        .u8(hour_of(s.start_time))
        .u8(minute_of(s.start_time))
        .u8(hour_of(s.end_time))
        .u8(minute_of(s.end_time))
        .u16(s.interval)
        .u8(s.week_days)
        .fill(cmd);
}

// A part of the end date text that is not a number gives 0.
int number_or_zero(const QString& digits)
{
    bool ok = false;
    // The base is 10, so a leading zero is only padding: "08" gives 8.
    const uint v = digits.toUInt(&ok);
    return ok ? static_cast<int>(v) : 0;
}

// For replies of which only the status matters: 0 when the record accepts it, 1 otherwise.
int status_only(const class_response_cmd& response)
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 1;
}

} // namespace

class_protocol_diag_positionning_setting::class_protocol_diag_positionning_setting(QObject* parent)
    : QObject(parent)
{
}

int class_protocol_diag_positionning_setting::make_get_postioning_scheduled_num_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_get_scheduled_num).fill(cmd);
}

int class_protocol_diag_positionning_setting::make_get_postioning_scheduled_cmd(class_send_cmd& cmd,
                                                                                unsigned short id) const
{
    return packet(cmd_get_scheduled).u16(id).fill(cmd);
}

int class_protocol_diag_positionning_setting::make_add_postioning_scheduled_cmd(
    class_send_cmd& cmd, class_positioning_scheduled& schedule) const
{
    class_diag_packet p = packet(cmd_add_scheduled);
    const QDate& end = schedule.end_date;
    // end_date counts only when has_end_date is set. A set flag with an invalid end_date sends 0,
    // 0, 0 and not the mark for no end.
    return schedule.has_end_date
               ? fill_schedule(p, cmd, schedule, end.year(), end.month(), end.day())
               : fill_schedule(p, cmd, schedule, no_end_year, no_end_month_day, no_end_month_day);
}

int class_protocol_diag_positionning_setting::make_delete_postioning_scheduled_cmd(class_send_cmd& cmd,
                                                                                   unsigned short id) const
{
    return packet(cmd_delete_scheduled).u16(id).fill(cmd);
}

int class_protocol_diag_positionning_setting::make_edit_postioning_scheduled_cmd(
    class_send_cmd& cmd, class_positioning_scheduled& schedule) const
{
    const QString& e = schedule.end_date_ful_str;
    class_diag_packet p = packet(cmd_edit_scheduled);
    // The id and number go in before fill_schedule() appends the rest, because an edit must name
    // the schedule it changes.
    p.u16(schedule.id).u16(schedule.number);
    // "20251231" gives 2025, 12 and 31, and "99999999" gives back the mark for no end. The day is
    // taken from the end of the text, so the text has to be the full eight digits.
    return fill_schedule(p, cmd, schedule, number_or_zero(e.left(4)), number_or_zero(e.mid(4, 2)),
                         number_or_zero(e.right(2)));
}

int class_protocol_diag_positionning_setting::make_get_postioning_continous_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_get_continous).fill(cmd);
}

int class_protocol_diag_positionning_setting::make_set_postioning_continous_cmd(class_send_cmd& cmd,
                                                                                unsigned short& interval,
                                                                                unsigned int& duration) const
{
    // Both references are only read; the caller's values stay as they are.
    return packet(cmd_set_continous).u16(interval).u32(duration).fill(cmd);
}

int class_protocol_diag_positionning_setting::parse_set_postioning_continous_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

int class_protocol_diag_positionning_setting::parse_get_postioning_continous_rsp(
    unsigned short& first, unsigned int& second, const class_response_cmd& response) const
{
    // Five leading bytes, a 16-bit value at 5 and a 32-bit value at 7 make 11, the same widths and
    // order as in the set request.
    const class_diag_record r(response.payload, 11);
    if (const int v = r.verdict())
        return v;
    first = r.u16(5);
    second = r.u32(7);
    return 0;
}

int class_protocol_diag_positionning_setting::parse_get_postioning_scheduled_num_rsp(
    unsigned short& first, unsigned short& second, unsigned short* ids,
    const class_response_cmd& response) const
{
    // With 20 ids of two bytes after the first 9 bytes, the record covers 49 bytes.
    const class_diag_record r(response.payload, 9 + 2 * schedule_ids);
    if (const int v = r.verdict())
        return v;
    first = r.u16(5);
    second = qMin<unsigned short>(r.u16(7), schedule_ids);
    // A null ids skips the list and still gives both numbers. Otherwise all 20 slots are written,
    // even when the count is lower, so the caller must look at the first count entries only.
    if (ids) {
        for (int i = 0; i < schedule_ids; ++i)
            ids[i] = r.u16(9 + 2 * i);
    }
    return 0;
}

int class_protocol_diag_positionning_setting::parse_get_postioning_scheduled_rsp(
    class_positioning_scheduled& schedule, const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, scheduled_reply_bytes);
    if (const int v = r.verdict())
        return v;
    // The raw date numbers are kept aside because the date, the flag and the text below each need
    // them unaltered.
    const int end_year = r.u16(74), end_month = r.u8(76), end_day = r.u8(77);
    const int start_year = r.u16(70), start_month = r.u8(72), start_day = r.u8(73);

    schedule.number = r.u16(5);
    schedule.name = class_diag_text::utf16_text(r.bytes(7, 2 * name_units));
    schedule.state = r.u8(69);
    // Years the date type cannot carry stand for the last day it takes.
    schedule.end_date = end_year >= end_year_limit && end_year != no_end_year
                            ? QDate(end_year_limit - 1, 12, 31)
                            : QDate(end_year, end_month, end_day);
    // Two patterns mean no end: year 9999, and a start and end that are both entirely zero. A year
    // of 8500 still counts as an end date, although end_date then holds 7999-12-31.
    schedule.has_end_date =
        end_year != no_end_year && !(start_year == 0 && start_month == 0 && start_day == 0 && end_year == 0 &&
                                     end_month == 0 && end_day == 0);
    schedule.start_date = QDate(start_year, start_month, start_day);
    schedule.start_time = QTime(r.u8(78), r.u8(79));
    schedule.end_time = QTime(r.u8(80), r.u8(81));
    schedule.interval = r.u16(82);
    schedule.week_days = r.u8(84);
    // Built from the raw numbers and not from end_date, so that an edit can send back what the
    // device reported: 2025, 3, 7 becomes "20250307", and year 8500 stays 8500 here.
    schedule.end_date_ful_str = QStringLiteral("%1%2%3")
                                    .arg(end_year, 4, 10, QLatin1Char('0'))
                                    .arg(end_month, 2, 10, QLatin1Char('0'))
                                    .arg(end_day, 2, 10, QLatin1Char('0'));
    qCDebug(devlink_log)
        << "tressil************parse_get_postioning_scheduled_rsp:scheduled_pos.end_date_ful_str"
        << schedule.end_date_ful_str;
    return 0;
}

int class_protocol_diag_positionning_setting::parse_add_postioning_scheduled_rsp(
    unsigned short& first, unsigned short& second, const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 9);
    if (const int v = r.verdict())
        return v;
    first = r.u16(5);
    second = r.u16(7);
    return 0;
}

int class_protocol_diag_positionning_setting::parse_edit_postioning_scheduled_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

int class_protocol_diag_positionning_setting::parse_delete_postioning_scheduled_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}
