/*
 * Turns each beep, name, clock and mail operation into two lambdas, one that builds the command
 * and one that decodes the reply, and hands both to run. There the protocol, the router and the
 * time-out held by the object are added, and the shared exchange function does the rest. Getters
 * decode into locals and copy them out only when the answer is 0; the other operations return the
 * answer as it comes. The lock operations start no exchange.
 */
#include "class_bl_general_device_setting_diag_base.h"

#include "class_bl_diag_exchange.h"

namespace {

constexpr int time_out_ms = 1200;
// Also passed as the refused status where a caller need not tell a refusal from a failed exchange.
constexpr int failed = 3;
constexpr int not_supported = 4;
// Kept apart from 3 so that a caller can tell a name the device turned down from an exchange that
// failed.
constexpr int name_refused = 8;

using diag = const class_protocol_diag&;
using reply = const class_response_cmd&;

} // namespace

class_bl_general_device_setting_diag_base::class_bl_general_device_setting_diag_base(QObject* parent)
    : class_bl_general_device_setting_base(parent)
{
    // Has to be set here: the base leaves it at 0, and run passes on whatever it holds.
    m_time_out = time_out_ms;
}

// A template because each lambda has a type of its own; it can be defined here because it is
// private and its calls are all in this source. The refused argument is the status to answer when
// decode rejects the reply, so the same rejection becomes 8 for a name and 3 for the clock.
template <typename Build, typename Decode>
int class_bl_general_device_setting_diag_base::run(Build build, Decode decode, int refused) const
{
    return class_bl_diag_exchange(m_protocol_diag, m_data_router, m_time_out, build, decode, refused);
}

// The four lock operations answer before a command is built, so the result is the same with or
// without a connected device.
int class_bl_general_device_setting_diag_base::general_setting_get_connect_lock(int&)
{
    return not_supported;
}

int class_bl_general_device_setting_diag_base::general_setting_set_connect_lock(unsigned char)
{
    return not_supported;
}

int class_bl_general_device_setting_diag_base::general_setting_get_key_lock(int&)
{
    return not_supported;
}

int class_bl_general_device_setting_diag_base::general_setting_set_key_lock(unsigned char)
{
    return not_supported;
}

// The clock and beep operations judge the device's status too: a value the device
// refused was not stored (or not played), so the caller hears 3, not 0.
int class_bl_general_device_setting_diag_base::general_setting_set_beep_function(unsigned char b1,
                                                                                 unsigned char b2,
                                                                                 unsigned char b3)
{
    return run([&](diag d, class_send_cmd& c) { d.make_set_beep_function_cmd(c, b1, b2, b3); },
               [](diag d, reply r) { return d.parse_set_beep_function_rsp(r); }, failed);
}

int class_bl_general_device_setting_diag_base::general_setting_get_beep_function(unsigned char& b1,
                                                                                 unsigned char& b2,
                                                                                 unsigned char& b3)
{
    // Decoding goes to locals because a decoder may fill some values before it rejects the reply;
    // the caller's three then stay as they were.
    unsigned char v1 = 0, v2 = 0, v3 = 0;
    const int r = run([](diag d, class_send_cmd& c) { d.make_get_beep_function_cmd(c); },
                      [&](diag d, reply x) { return d.parse_get_beep_function_rsp(x, v1, v2, v3); }, failed);
    if (r == 0) {
        b1 = v1;
        b2 = v2;
        b3 = v3;
    }
    return r;
}

int class_bl_general_device_setting_diag_base::general_setting_preview_beep_pattern(unsigned char b1,
                                                                                    unsigned char b2,
                                                                                    unsigned char b3)
{
    // The values to play travel in the command itself, so no set call is needed first.
    return run([&](diag d, class_send_cmd& c) { d.make_preview_beep_pattern_cmd(c, b1, b2, b3); },
               [](diag d, reply r) { return d.parse_preview_beep_pattern_rsp(r); }, failed);
}

int class_bl_general_device_setting_diag_base::general_setting_get_device_name(QString& name)
{
    // An empty name received with answer 0 still replaces the caller's text; 3 and 8 leave it
    // alone.
    QString received;
    const int r =
        run([](diag d, class_send_cmd& c) { d.make_get_personal_device_name_cmd(c); },
            [&](diag d, reply x) { return d.parse_get_personal_device_name_cmd(received, x); }, name_refused);
    if (r == 0)
        name = received;
    return r;
}

int class_bl_general_device_setting_diag_base::general_setting_set_device_name(QString name)
{
    return run([&](diag d, class_send_cmd& c) { d.make_set_personal_device_name_cmd(c, name); },
               [](diag d, reply r) { return d.parse_set_personal_device_name_cmd(r); }, name_refused);
}

int class_bl_general_device_setting_diag_base::general_setting_set_device_time(
    unsigned short year, unsigned char month, unsigned char day, unsigned char hour, unsigned char minute)
{
    // The values reach the builder unchecked, and no seconds are passed. A date the device refuses
    // comes back as 3.
    return run(
        [&](diag d, class_send_cmd& c) { d.make_set_device_time_cmd(c, year, month, day, hour, minute); },
        [](diag d, reply r) { return d.parse_set_device_time_rsp(r); }, failed);
}

int class_bl_general_device_setting_diag_base::general_setting_get_device_time(unsigned short& year,
                                                                               unsigned char& month,
                                                                               unsigned char& day,
                                                                               unsigned char& hour,
                                                                               unsigned char& minute)
{
    // The local d is the day, which is why the lambdas below call the protocol p: a parameter
    // named d would hide the day inside the decode lambda.
    unsigned short y = 0;
    unsigned char mo = 0, d = 0, h = 0, mi = 0;
    const int r =
        run([](diag p, class_send_cmd& c) { p.make_get_device_time_cmd(c); },
            [&](diag p, reply x) { return p.parse_get_device_time_rsp(x, y, mo, d, h, mi); }, failed);
    if (r == 0) {
        year = y;
        month = mo;
        day = d;
        hour = h;
        minute = mi;
    }
    return r;
}

// The command takes no argument, and 0 says only that the decoder accepted the device's reply.
int class_bl_general_device_setting_diag_base::general_setting_resend_of_mail()
{
    return run([](diag d, class_send_cmd& c) { d.make_resend_of_mail_cmd(c); },
               [](diag d, reply r) { return d.parse_resend_of_mail_rsp(r); }, failed);
}
