#include "class_protocol_diag_fencing.h"

#include "class_diag_record.h"

class_protocol_diag_fencing::class_protocol_diag_fencing(QObject* parent) : QObject(parent) {}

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
    if (!r.status_ok())
        return 1;
    id = r.u16(5);
    number = r.u16(7);
    return 0;
}

int class_protocol_diag_fencing::parse_get_fencing_num_cmd(const class_response_cmd& response,
                                                           fencing_num& num) const
{
    const class_diag_record r(response.payload, 49);
    if (!r.status_ok())
        return 1;
    num = fencing_num();
    num.reserved = r.u16(5);
    num.num = r.u16(7);
    for (int i = 0; i < 20; ++i)
        num.ids[i] = r.u16(9 + 2 * i);
    return 0;
}

int class_protocol_diag_fencing::parse_get_fencing_item_cmd(const class_response_cmd& response,
                                                            fencing_item& item) const
{
    const class_diag_record r(response.payload, 270);
    if (!r.status_ok())
        return 1;
    item = fencing_item();
    item.number = r.u16(5);
    for (int i = 0; i < 31; ++i)
        item.name[i] = r.u16(7 + 2 * i);
    for (int k = 0; k < 10; ++k) {
        const int at = 69 + 18 * k;
        const qint16 radius = r.i16(at + 16);
        if (radius == 0)
            break;
        item.circles[k].longitude = r.f64(at);
        item.circles[k].latitude = r.f64(at + 8);
        item.circles[k].radius = radius;
    }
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
