/*
 * Carries out the positioning operations as DIAG exchanges. Each method gives run a lambda that
 * fills the command, one that decodes the reply, and the code to return when the device refuses.
 * Values read from the device are decoded into locals and reach the caller after success, while a
 * newly added schedule takes its id and number from the reply.
 */
#include "class_bl_positioning_setting_diag_base.h"

#include "class_bl_diag_exchange.h"

namespace {

constexpr int time_out_ms = 2000;
// Kept apart from 3, the code of a failed exchange, so a caller can tell a device that said no
// from an exchange that broke down.
constexpr int refused = 5;
constexpr int schedule_ids = class_protocol_diag_positionning_setting::schedule_ids;

using diag = const class_protocol_diag&;
using reply = const class_response_cmd&;

} // namespace

class_bl_positioning_setting_diag_base::class_bl_positioning_setting_diag_base(QObject* parent)
    : class_bl_positioning_setting_base(parent)
{
    // The base starts with 2000 as well, but this assignment runs later, so the constant above
    // decides the wait for this class.
    m_time_out = time_out_ms;
}

template <typename Build, typename Decode>
int class_bl_positioning_setting_diag_base::run(Build build, Decode decode, int refused_code) const
{
    return class_bl_diag_exchange(m_protocol_diag, m_data_router, m_time_out, build, decode, refused_code);
}

int class_bl_positioning_setting_diag_base::get_positioning_continous(unsigned short& interval,
                                                                      unsigned int& duration)
{
    unsigned short i = 0;
    unsigned int d = 0;
    bool decoded = false;
    const int r = run([](diag p, class_send_cmd& c) { p.make_get_postioning_continous_cmd(c); },
                      [&](diag p, reply x) {
                          // The device's no keeps the caller's values; a reply cut short fails.
                          const int parsed = p.parse_get_postioning_continous_rsp(i, d, x);
                          // Remembers what the return value hides, because a refusal and a decoded
                          // reply both leave this lambda as 0.
                          decoded = parsed == 0;
                          return parsed == class_diag_record::short_reply ? parsed : 0;
                      },
                      0);
    // Testing r alone would not do. Take a caller holding 60 and 30 and a device that refuses: the
    // parser's code is turned into 0, r is 0 and decoded stays false, so 60 and 30 remain instead
    // of being overwritten by the locals.
    if (r == 0 && decoded) {
        interval = i;
        duration = d;
    }
    return r;
}

int class_bl_positioning_setting_diag_base::set_positioning_continous(unsigned short& interval,
                                                                      unsigned int& duration)
{
    // A setting the device refused was not stored: 5, not 0.
    return run([&](diag p, class_send_cmd& c) { p.make_set_postioning_continous_cmd(c, interval, duration); },
               [](diag p, reply x) { return p.parse_set_postioning_continous_rsp(x); }, refused);
}

int class_bl_positioning_setting_diag_base::get_postioning_scheduled_num(unsigned short& first,
                                                                         unsigned short& count,
                                                                         unsigned short* ids)
{
    unsigned short f = 0, n = 0, received[schedule_ids] = {};
    const int r =
        run([](diag p, class_send_cmd& c) { p.make_get_postioning_scheduled_num_cmd(c); },
            [&](diag p, reply x) { return p.parse_get_postioning_scheduled_num_rsp(f, n, received, x); },
            refused);
    if (r == 0) {
        first = f;
        count = n;
        // A null ids is accepted from a caller that wants just first and count. Otherwise all
        // schedule_ids slots are copied, however small n is, so the buffer must not be sized by
        // count.
        if (ids)
            std::copy(received, received + schedule_ids, ids);
    }
    return r;
}

int class_bl_positioning_setting_diag_base::get_postioning_scheduled(class_positioning_scheduled& schedule,
                                                                     unsigned short id)
{
    // Begins as a copy of the caller's record, because the whole record is assigned back below and
    // whatever the decoder does not set, such as the id, must keep its value.
    class_positioning_scheduled received = schedule;
    const int r =
        run([&](diag p, class_send_cmd& c) { p.make_get_postioning_scheduled_cmd(c, id); },
            [&](diag p, reply x) { return p.parse_get_postioning_scheduled_rsp(received, x); }, refused);
    if (r == 0)
        schedule = received;
    return r;
}

int class_bl_positioning_setting_diag_base::add_postioning_scheduled(class_positioning_scheduled& schedule)
{
    unsigned short id = 0, number = 0;
    const int r =
        run([&](diag p, class_send_cmd& c) { p.make_add_postioning_scheduled_cmd(c, schedule); },
            [&](diag p, reply x) { return p.parse_add_postioning_scheduled_rsp(id, number, x); }, refused);
    if (r == 0) {
        // The caller needs this id afterwards, since reading and deleting a schedule both take it
        // as their argument.
        schedule.id = id;
        schedule.number = number;
    }
    return r;
}

int class_bl_positioning_setting_diag_base::delete_postioning_scheduled(unsigned short id)
{
    // A schedule the device refused to delete is still there: 5, not 0.
    return run([&](diag p, class_send_cmd& c) { p.make_delete_postioning_scheduled_cmd(c, id); },
               [](diag p, reply x) { return p.parse_delete_postioning_scheduled_rsp(x); }, refused);
}

int class_bl_positioning_setting_diag_base::edit_postioning_scheduled(class_positioning_scheduled& schedule)
{
    // No values are copied back from the reply: the result alone tells whether the device took the
    // edit, and after a 5 its stored schedule is as before.
    return run([&](diag p, class_send_cmd& c) { p.make_edit_postioning_scheduled_cmd(c, schedule); },
               [](diag p, reply x) { return p.parse_edit_postioning_scheduled_rsp(x); }, refused);
}
