/*
 * Exchanges status information with the device in two directions. Queries and commands go out
 * through run, with one lambda to build the command and one to parse the reply, and a failure
 * comes back as 3. Frames the device sends on its own arrive in the two slots, which check the
 * frame's result and header before they emit a signal.
 */
#include "class_bl_status_device_diag_base.h"

#include "class_bl_diag_exchange.h"
#include "class_protocol_diag.h"
#include "devlink_log.h"

namespace {

constexpr int failed = 3;

} // namespace

class_bl_status_device_diag_base::class_bl_status_device_diag_base(QObject* parent)
    : class_bl_status_device_base(parent)
{
    // The base leaves this at 0; the methods below pass it to run, and the reset multiplies it.
    m_time_out = time_out_ms;
}

// The time-out is an argument here, while the member and positioning families read m_time_out
// inside run, because the reset has to wait far longer than the other requests.
template <typename Make, typename Parse>
int class_bl_status_device_diag_base::run(Make make, Parse parse, int time_out)
{
    return class_bl_diag_exchange(m_protocol_diag, m_data_router, time_out, make, parse, failed);
}

// Here and in the other reads except the version, the parser writes straight into the caller's
// variable. That a failure leaves it unchanged therefore depends on the parser writing nothing
// before it has accepted the reply.
int class_bl_status_device_diag_base::setting_status_get_device_name(QString& name)
{
    return run([](const class_protocol_diag& d, class_send_cmd& c) { return d.make_get_device_name_cmd(c); },
               [&](const class_protocol_diag& d, const class_response_cmd& r) {
                   return d.parse_get_device_name_cmd(r, name);
               },
               m_time_out);
}

// The name is passed on at full length; the cut to the device's 31 units is not made in this
// method.
int class_bl_status_device_diag_base::setting_status_set_device_name(QString name)
{
    return run(
        [&](const class_protocol_diag& d, class_send_cmd& c) { return d.make_set_device_name_cmd(c, name); },
        [](const class_protocol_diag& d, const class_response_cmd& r) {
            return d.parse_set_device_name_cmd(r);
        },
        m_time_out);
}

int class_bl_status_device_diag_base::setting_status_get_device_msisdn(QString& msisdn)
{
    return run(
        [](const class_protocol_diag& d, class_send_cmd& c) { return d.make_get_device_msisdn_cmd(c); },
        [&](const class_protocol_diag& d, const class_response_cmd& r) {
            return d.parse_get_device_msisdn_cmd(r, msisdn);
        },
        m_time_out);
}

int class_bl_status_device_diag_base::setting_status_get_device_email(QString& email)
{
    return run([](const class_protocol_diag& d, class_send_cmd& c) { return d.make_get_device_email_cmd(c); },
               [&](const class_protocol_diag& d, const class_response_cmd& r) {
                   return d.parse_get_device_email_cmd(r, email);
               },
               m_time_out);
}

int class_bl_status_device_diag_base::setting_status_get_device_battery(int& level)
{
    return run(
        [](const class_protocol_diag& d, class_send_cmd& c) { return d.make_get_device_battery_cmd(c); },
        [&](const class_protocol_diag& d, const class_response_cmd& r) {
            return d.parse_get_device_battery_cmd(r, level);
        },
        m_time_out);
}

// With m_time_out at 1000 the wait is 30 * 1000 = 30000 ms, the same as reset_time_out_ms in the
// header. The two are computed separately, so a new factor has to go into both.
int class_bl_status_device_diag_base::setting_status_device_reset()
{
    return run([](const class_protocol_diag& d, class_send_cmd& c) { return d.make_device_all_reset_cmd(c); },
               [](const class_protocol_diag& d, const class_response_cmd& r) {
                   return d.parse_device_all_reset_cmd(r);
               },
               30 * m_time_out);
}

int class_bl_status_device_diag_base::setting_status_get_device_version(QMultiMap<QString, QString>& version)
{
    // Decoded into a map of its own, so that a failure leaves the caller's as it was.
    QMultiMap<QString, QString> read;
    const int r =
        run([](const class_protocol_diag& d, class_send_cmd& c) { return d.make_device_get_version_cmd(c); },
            [&](const class_protocol_diag& d, const class_response_cmd& reply) {
                return d.parse_device_get_version_cmd(reply, read);
            },
            m_time_out);
    // Assignment replaces the caller's map, so old entries disappear; inserting into a QMultiMap
    // would keep them beside the new ones under the same keys.
    if (r == 0)
        version = read;
    return r;
}

// A wrong password, one too long for its field and a failed exchange all come back as 3, so the
// code does not tell a caller which of them happened.
int class_bl_status_device_diag_base::setting_status_device_cmp_password(QString password)
{
    return run([&](const class_protocol_diag& d,
                   class_send_cmd& c) { return d.make_device_cmp_password_cmd(c, password); },
               [](const class_protocol_diag& d, const class_response_cmd& r) {
                   return d.parse_device_cmp_password_cmd(r);
               },
               m_time_out);
}

int class_bl_status_device_diag_base::setting_status_get_device_storage(int& total, int& free)
{
    return run(
        [](const class_protocol_diag& d, class_send_cmd& c) { return d.make_device_get_storage_cmd(c); },
        [&](const class_protocol_diag& d, const class_response_cmd& r) {
            return d.parse_device_get_storage_cmd(r, total, free);
        },
        m_time_out);
}

int class_bl_status_device_diag_base::setting_status_get_usim_status(USIM_STATUS& status)
{
    return run(
        [](const class_protocol_diag& d, class_send_cmd& c) { return d.make_device_get_usim_status_cmd(c); },
        [&](const class_protocol_diag& d, const class_response_cmd& r) {
            return d.parse_device_get_usim_status_cmd(r, status);
        },
        m_time_out);
}

// Overloads the base method rather than overriding it. The return value tells whether the exchange
// worked and answer what the device replied, so the password was sent again only when both are 0.
int class_bl_status_device_diag_base::setting_status_device_resend_password(int& answer)
{
    return run([](const class_protocol_diag& d, class_send_cmd& c) { return d.make_resend_password_cmd(c); },
               [&](const class_protocol_diag& d, const class_response_cmd& r) {
                   return d.parse_resend_password_rsp(r, answer);
               },
               m_time_out);
}

// A frame that came back rejected or failed its check sequence tells nothing about
// the device's state, so neither slot acts on one.

void class_bl_status_device_diag_base::slot_new_email_arrival(class_response_cmd response)
{
    // Logged ahead of the check, so frames this slot goes on to ignore appear in the debug log as
    // well.
    qCDebug(devlink_log) << "slot_new_email_arrival:: response_cmd.cmd_header:" << response.header.toHex();
    // The text is the header 4B D9 4B 00 in hex. The SIM state indication differs from it in the
    // third byte alone (4C), so the comparison has to reach that far.
    if (response.result == class_response_cmd::RESULT_OK && indication_is(response, "4BD94B00"))
        emit signal_new_email_arrival();
}

void class_bl_status_device_diag_base::slot_usim_status(class_response_cmd response)
{
    if (response.result != class_response_cmd::RESULT_OK || !indication_is(response, "4BD94C00"))
        return;
    // Gets its value from the parser and is read only after that returned 0. The same parser
    // serves setting_status_get_usim_status, so a change to it affects both the query and this
    // indication.
    USIM_STATUS status;
    // An indication without its state byte announces nothing.
    if (m_protocol_diag && m_protocol_diag->parse_device_get_usim_status_cmd(response, status) == 0)
        emit signal_usim_status(status);
}
