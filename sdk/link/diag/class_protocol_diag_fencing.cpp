/*
 * Builds the requests that count, read, add, change and delete fences, and decodes their replies.
 * Requests are written by appending fields one after another, so the order of the calls is the
 * wire layout and must not be rearranged. Adding and modifying share one routine for the fence
 * body, which also completes the command. Replies are read at fixed offsets instead, and the
 * parsers that return data leave their outputs untouched when the status check fails.
 */
#include "class_protocol_diag_fencing.h"

#include "class_diag_header.h"
#include "class_diag_packet.h"
#include "class_diag_record.h"

namespace {

constexpr quint16 cmd_get_fencing_num = 0x002D;
constexpr quint16 cmd_get_fencing_item = 0x002E;
constexpr quint16 cmd_add_fencing_item = 0x002F;
constexpr quint16 cmd_del_fencing_item = 0x0030;
constexpr quint16 cmd_modify_fencing_item = 0x0031;

constexpr int circle_count = 10;
// Two 8-byte coordinates and a 2-byte radius.
constexpr int circle_bytes = 18;

class_diag_packet packet(quint16 command)
{
    return class_diag_packet(class_diag_header::SUBSYSTEM_SETTING, command);
}

// The fence from its name to its alarm duration, as the add and modify requests carry it.
int fill_fence(class_diag_packet& p, class_send_cmd& cmd, const fencing_item& item)
{
    // The whole name array is sent, unused units included, so that the circles after it start at a
    // fixed place.
    for (quint16 unit : item.name)
        p.u16(unit);
    // The first zero radius ends the list, even if circles follow it: radii 50, 80, 0, 30 send two
    // circles.
    int used = 0;
    while (used < circle_count && item.circles[used].radius != 0)
        ++used;
    for (int k = 0; k < used; ++k)
        p.f64(item.circles[k].longitude)
            .f64(item.circles[k].latitude)
            .u16(static_cast<quint16>(item.circles[k].radius));
    // Empty slots are padded so that the option byte keeps its position. Two used circles leave 8
    // * 18 = 144 zero bytes.
    return p.zeros((circle_count - used) * circle_bytes)
        .u8(item.option)
        .u16(item.start_year)
        .u8(item.start_month)
        .u8(item.start_day)
        .u16(item.end_year)
        .u8(item.end_month)
        .u8(item.end_day)
        .u8(item.start_hour)
        .u8(item.start_minute)
        .u8(item.end_hour)
        .u8(item.end_minute)
        .u16(item.interval)
        .u8(item.week_days)
        .u8(item.notify)
        .u8(item.beep)
        .u8(item.volume)
        .u8(item.pattern)
        .u8(item.duration)
        .fill(cmd);
}

} // namespace

class_protocol_diag_fencing::class_protocol_diag_fencing(QObject* parent) : QObject(parent) {}

int class_protocol_diag_fencing::make_get_fencing_num_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_get_fencing_num).fill(cmd);
}

int class_protocol_diag_fencing::make_get_fencing_item_cmd(class_send_cmd& cmd, unsigned short id) const
{
    return packet(cmd_get_fencing_item).u16(id).fill(cmd);
}

// The request carries no id or number; both come back in the reply read by
// parse_add_fencing_item_cmd.
int class_protocol_diag_fencing::make_add_fencing_item_cmd(class_send_cmd& cmd, fencing_item& item) const
{
    class_diag_packet p = packet(cmd_add_fencing_item);
    return fill_fence(p, cmd, item);
}

int class_protocol_diag_fencing::make_del_fencing_item_cmd(class_send_cmd& cmd, unsigned short id) const
{
    return packet(cmd_del_fencing_item).u16(id).fill(cmd);
}

int class_protocol_diag_fencing::make_modify_fencing_item_cmd(class_send_cmd& cmd, fencing_item item) const
{
    class_diag_packet p = packet(cmd_modify_fencing_item);
    // These two must be appended before the shared body, which is the only difference from the add
    // request.
    p.u16(item.id).u16(item.number);
    return fill_fence(p, cmd, item);
}

int class_protocol_diag_fencing::parse_modify_fencing_item_cmd(const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 1;
}

int class_protocol_diag_fencing::parse_del_fencing_item_cmd(const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 1;
}

int class_protocol_diag_fencing::parse_add_fencing_item_cmd(const class_response_cmd& response,
                                                            unsigned short& id, unsigned short& number) const
{
    const class_diag_record r(response.payload, 9);
    if (const int v = r.verdict())
        return v;
    id = r.u16(5);
    number = r.u16(7);
    return 0;
}

int class_protocol_diag_fencing::parse_get_fencing_num_cmd(const class_response_cmd& response,
                                                           fencing_num& num) const
{
    const class_diag_record r(response.payload, 49);
    // A non-zero verdict is handed on as it is, so callers may see codes other than the plain 1 of
    // the delete and modify parsers.
    if (const int v = r.verdict())
        return v;
    num = fencing_num();
    num.reserved = r.u16(5);
    // Capped at the size of the id table, so num can serve as a loop bound over ids whatever the
    // device reports.
    num.num = qMin<quint16>(r.u16(7), fence_ids);
    // The whole table is copied regardless of the count; only the first num entries are counted
    // ones.
    for (int i = 0; i < fence_ids; ++i)
        num.ids[i] = r.u16(9 + 2 * i);
    return 0;
}

int class_protocol_diag_fencing::parse_get_fencing_item_cmd(const class_response_cmd& response,
                                                            fencing_item& item) const
{
    const class_diag_record r(response.payload, 270);
    if (const int v = r.verdict())
        return v;
    // Clears old circles and fields, and with them the caller's id, which this reply does not
    // restore. Set the id again before passing the item to make_modify_fencing_item_cmd.
    item = fencing_item();
    item.number = r.u16(5);
    // 31 two-byte units from offset 7 end at 69, where the circles begin.
    for (int i = 0; i < 31; ++i)
        item.name[i] = r.u16(7 + 2 * i);
    for (int k = 0; k < circle_count; ++k) {
        // Circle 1 starts at 87 and has its radius at 103. The radius is read first because zero
        // marks the end of the list, leaving the remaining circles at their defaults.
        const int at = 69 + circle_bytes * k;
        const qint16 radius = r.i16(at + 16);
        if (radius == 0)
            break;
        item.circles[k].longitude = r.f64(at);
        item.circles[k].latitude = r.f64(at + 8);
        item.circles[k].radius = radius;
    }
    // Ten slots of 18 bytes after 69 end here, however many circles were used. The 21 bytes that
    // follow have the same order as in fill_fence, so a change to one side needs the same change
    // in the other.
    int at = 249;
    item.option = r.u8(at);
    item.start_year = r.u16(at + 1);
    item.start_month = r.u8(at + 3);
    item.start_day = r.u8(at + 4);
    item.end_year = r.u16(at + 5);
    item.end_month = r.u8(at + 7);
    item.end_day = r.u8(at + 8);
    item.start_hour = r.u8(at + 9);
    item.start_minute = r.u8(at + 10);
    item.end_hour = r.u8(at + 11);
    item.end_minute = r.u8(at + 12);
    item.interval = r.u16(at + 13);
    item.week_days = r.u8(at + 15);
    item.notify = r.u8(at + 16);
    item.beep = r.u8(at + 17);
    item.volume = r.u8(at + 18);
    item.pattern = r.u8(at + 19);
    item.duration = r.u8(at + 20);
    return 0;
}
