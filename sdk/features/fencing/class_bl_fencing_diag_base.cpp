#include "class_bl_fencing_diag_base.h"

#include "class_bl_diag_exchange.h"

namespace {

constexpr int time_out_ms = 3000;
constexpr int failed = 3;

using diag = const class_protocol_diag&;
using reply = const class_response_cmd&;

} // namespace

class_bl_fencing_diag_base::class_bl_fencing_diag_base(QObject* parent) : class_bl_fencing_base(parent)
{
    m_time_out = time_out_ms;
}

template <typename Build, typename Decode>
int class_bl_fencing_diag_base::run(Build build, Decode decode) const
{
    return class_bl_diag_exchange(m_protocol_diag, m_data_router, m_time_out, build, decode, failed);
}

int class_bl_fencing_diag_base::get_fencing_num(fencing_num& num)
{
    fencing_num received;
    const int r = run([](diag p, class_send_cmd& c) { p.make_get_fencing_num_cmd(c); },
                      [&](diag p, reply x) { return p.parse_get_fencing_num_cmd(x, received); });
    if (r == 0)
        num = received;
    return r;
}

int class_bl_fencing_diag_base::get_fencing_item(unsigned short id, fencing_item& item)
{
    fencing_item received;
    const int r = run([&](diag p, class_send_cmd& c) { p.make_get_fencing_item_cmd(c, id); },
                      [&](diag p, reply x) { return p.parse_get_fencing_item_cmd(x, received); });
    if (r == 0)
        item = received;
    return r;
}

int class_bl_fencing_diag_base::add_fencing_item(fencing_item& item, unsigned short& id,
                                                 unsigned short& number)
{
    unsigned short new_id = 0, new_number = 0;
    const int r = run([&](diag p, class_send_cmd& c) { p.make_add_fencing_item_cmd(c, item); },
                      [&](diag p, reply x) { return p.parse_add_fencing_item_cmd(x, new_id, new_number); });
    if (r == 0) {
        id = item.id = new_id;
        number = item.number = new_number;
    }
    return r;
}

// A fence the device refused to delete or change is still as it was: 3, not 0.
int class_bl_fencing_diag_base::del_fencing_item(unsigned short id)
{
    return run([&](diag p, class_send_cmd& c) { p.make_del_fencing_item_cmd(c, id); },
               [](diag p, reply x) { return p.parse_del_fencing_item_cmd(x); });
}

int class_bl_fencing_diag_base::modify_fencing_item(fencing_item item)
{
    return run([&](diag p, class_send_cmd& c) { p.make_modify_fencing_item_cmd(c, item); },
               [](diag p, reply x) { return p.parse_modify_fencing_item_cmd(x); });
}
