/*
 * Carries the advanced settings and firmware operations over DIAG as single request and reply
 * exchanges, and turns the update frames a device sends by itself into signals. The two yes-or-no
 * firmware queries go through flag_query, which keeps the router's own result code; the other
 * operations here give run a lambda that builds the request and one that decodes the reply. The
 * password operations add a step that translates the decoder's number into the caller's code.
 * Nothing read from the device is kept in the object: results go to the caller's references or out
 * with a signal.
 */
#include "class_bl_advanced_device_setting_diag_base.h"

#include "class_bl_diag_exchange.h"
#include "class_protocol_diag.h"
#include "devlink_log.h"

namespace {

// Equals the default of run's refused parameter, so flag_query and the comparison report a bad
// reply with the same code as the other operations.
constexpr int failed = 3;
// Given to run by the two password writes in place of the default 3, so that a caller can tell a
// refused password from a failed exchange.
constexpr int device_refused = 5;
// The comparison's answers 0 to 3 decode as 4 to 7 and are reported as 17 to 20.
constexpr int compare_decoded_base = 4;
// A decoded 5, for instance, becomes 17 + 5 - 4 = 18, the answer for a wrong password.
constexpr int compare_result_base = 17;

// The password writes' decoders answer 3 for the device's no, which the exchange
// would take for a reply cut short.
int refusal(int decoded)
{
    // Folds each non-zero decoder answer into 1, which keeps the special 3 away from the exchange;
    // 0 stays success.
    return decoded == 0 ? 0 : 1;
}

} // namespace

class_bl_advanced_device_setting_diag_base::class_bl_advanced_device_setting_diag_base(QObject* parent)
    : class_bl_advanced_device_setting_base(parent)
{
    // The base leaves the time-out at 0. It must be set here because run and flag_query both pass
    // m_time_out on with each request.
    m_time_out = time_out_ms;
}

// The template body sits in this source file, which is enough because run is private and called
// only from the methods below. A new caller in another source file would not find an
// instantiation.
template <typename Make, typename Parse>
int class_bl_advanced_device_setting_diag_base::run(Make make, Parse parse, int refused)
{
    return class_bl_diag_exchange(m_protocol_diag, m_data_router, m_time_out, make, parse, refused);
}

int class_bl_advanced_device_setting_diag_base::advance_setting_get_fifo_status(int& status)
{
    // The decoder writes straight into the caller's status, with no local copy in between.
    return run([](const class_protocol_diag& d, class_send_cmd& c) { return d.make_get_fifo_cmd(c); },
               [&](const class_protocol_diag& d, const class_response_cmd& r) {
                   return d.parse_get_fifo_rsp(status, r);
               });
}

int class_bl_advanced_device_setting_diag_base::advance_setting_set_fifo(unsigned char status)
{
    // The lambda captures status by reference, which holds because the request is built before
    // this method returns.
    return run(
        [&](const class_protocol_diag& d, class_send_cmd& c) { return d.make_set_fifo_cmd(c, status); },
        [](const class_protocol_diag& d, const class_response_cmd& r) { return d.parse_set_fifo_rsp(r); });
}

int class_bl_advanced_device_setting_diag_base::advance_setting_fota_get_time(char& hour, char& minute)
{
    // Decoding into locals makes hour and minute change together or not at all: if the decoder
    // fails after filling one of them, the caller still has its old pair.
    char h = 0, m = 0;
    const int r =
        run([](const class_protocol_diag& d, class_send_cmd& c) { return d.make_fota_get_time_cmd(c); },
            [&](const class_protocol_diag& d, const class_response_cmd& reply) {
                return d.parse_fota_get_time_rsp(reply, h, m);
            });
    if (r == 0) {
        hour = h;
        minute = m;
    }
    return r;
}

int class_bl_advanced_device_setting_diag_base::advance_setting_fota_set_time(char& hour, char& minute)
{
    // Here hour and minute are the values to send; they are references because the signature
    // matches the base's.
    return run([&](const class_protocol_diag& d,
                   class_send_cmd& c) { return d.make_fota_set_time_cmd(hour, minute, c); },
               [](const class_protocol_diag& d, const class_response_cmd& r) {
                   return d.parse_fota_set_time_rsp(r);
               });
}

int class_bl_advanced_device_setting_diag_base::advance_setting_fota_get_new_version(char& state)
{
    return run(
        [](const class_protocol_diag& d, class_send_cmd& c) { return d.make_fota_get_new_version_cmd(c); },
        [&](const class_protocol_diag& d, const class_response_cmd& r) {
            return d.parse_fota_get_new_version_rsp(r, state);
        });
}

int class_bl_advanced_device_setting_diag_base::advance_setting_fota_get_last_update_result(int& result)
{
    return run([](const class_protocol_diag& d,
                  class_send_cmd& c) { return d.make_fota_get_last_update_result_cmd(c); },
               [&](const class_protocol_diag& d, const class_response_cmd& r) {
                   return d.parse_fota_get_last_update_result_rsp(r, result);
               });
}

int class_bl_advanced_device_setting_diag_base::advance_setting_fota_download_new_version(
    unsigned char answer)
{
    // The answer goes into the request; the reply's decoder yields just a status, so success means
    // the exchange went through and not that the download has finished.
    return run([&](const class_protocol_diag& d,
                   class_send_cmd& c) { return d.make_fota_download_new_version_cmd(c, answer); },
               [](const class_protocol_diag& d, const class_response_cmd& r) {
                   return d.parse_fota_download_new_version_rsp(r);
               });
}

// Shared body of the two flag getters, which differ only in the pair of member functions they
// pass. It does not use run because the caller is to see the router's own code, such as 13 for a
// time-out.
int class_bl_advanced_device_setting_diag_base::flag_query(
    char& value, int (class_protocol_diag::*make)(class_send_cmd&) const,
    int (class_protocol_diag::*parse)(const class_response_cmd&, char&) const)
{
    // Cleared before the first possible return, so each failure path leaves 0 and not the caller's
    // old value.
    value = 0;
    if (!m_protocol_diag)
        return failed;
    class_send_cmd cmd;
    (m_protocol_diag->*make)(cmd);
    class_response_cmd reply;
    const int r = exchange(reply, cmd, m_time_out);
    if (r != 0)
        return r;
    // A decoder that fails could already have written to its output. The local takes that write,
    // so value stays 0 unless decoding succeeds.
    char v = 0;
    if ((m_protocol_diag->*parse)(reply, v) != 0)
        return failed;
    value = v;
    return 0;
}

int class_bl_advanced_device_setting_diag_base::advance_setting_fota_get_is_downloading(char& downloading)
{
    return flag_query(downloading, &class_protocol_diag::make_fota_get_is_downloading_cmd,
                      &class_protocol_diag::parse_fota_get_is_downloading_rsp);
}

int class_bl_advanced_device_setting_diag_base::advance_setting_fota_get_is_package_exist(char& exists)
{
    return flag_query(exists, &class_protocol_diag::make_fota_get_is_package_exist_cmd,
                      &class_protocol_diag::parse_fota_get_is_package_exist_rsp);
}

int class_bl_advanced_device_setting_diag_base::advance_setting_get_password(QString& password)
{
    return run([](const class_protocol_diag& d, class_send_cmd& c) { return d.make_get_password_cmd(c); },
               [&](const class_protocol_diag& d, const class_response_cmd& r) {
                   return d.parse_get_password_rsp(r, password);
               });
}

int class_bl_advanced_device_setting_diag_base::advance_setting_compare_password(QString& password,
                                                                                 bool& flag)
{
    // 1 lies outside the valid range 4 to 7, so an unset result cannot pass for an answer of the
    // device.
    int decoded = 1;
    const int r = run([&](const class_protocol_diag& d,
                          class_send_cmd& c) { return d.make_compare_password_cmd(c, password, flag); },
                      [&](const class_protocol_diag& d, const class_response_cmd& reply) {
                          // The comparison's number is an answer and not an error code. The lambda
                          // keeps it aside and returns 0, otherwise the exchange would treat a
                          // decoded 4 as a failure.
                          decoded = d.parse_compare_password_rsp(reply);
                          return 0;
                      });
    if (r != 0)
        return r;
    // Accepts 4 to 7 and nothing else: a decoded 3 or 8 gives 3, while 7 passes and is reported as
    // 17 + 7 - 4 = 20.
    if (decoded < compare_decoded_base || decoded > compare_decoded_base + 3)
        return failed;
    return compare_result_base + decoded - compare_decoded_base;
}

int class_bl_advanced_device_setting_diag_base::advance_setting_set_password(QString& password)
{
    // refusal and device_refused belong together: the first gives the exchange a plain failure
    // instead of the decoder's 3, the second is the code that failure is reported as.
    return run(
        [&](const class_protocol_diag& d, class_send_cmd& c) { return d.make_set_password_cmd(c, password); },
        [](const class_protocol_diag& d, const class_response_cmd& r) {
            return refusal(d.parse_set_password_rsp(r));
        },
        device_refused);
}

int class_bl_advanced_device_setting_diag_base::advance_setting_set_password_for_mail(QString& password)
{
    return run([&](const class_protocol_diag& d,
                   class_send_cmd& c) { return d.make_set_password_for_mail_cmd(c, password); },
               [](const class_protocol_diag& d, const class_response_cmd& r) {
                   return refusal(d.parse_set_password_for_mail_rsp(r));
               },
               device_refused);
}

int class_bl_advanced_device_setting_diag_base::advance_setting_resend_password(int& answer)
{
    // The return value and answer say different things: the first whether the exchange worked, the
    // second what the device did. A caller has to look at both, in that order.
    return run([](const class_protocol_diag& d, class_send_cmd& c) { return d.make_resend_password_cmd(c); },
               [&](const class_protocol_diag& d, const class_response_cmd& r) {
                   return d.parse_resend_password_rsp(r, answer);
               });
}

int class_bl_advanced_device_setting_diag_base::advance_setting_get_password_for_mail(QString& password)
{
    return run(
        [](const class_protocol_diag& d, class_send_cmd& c) { return d.make_get_password_for_mail_cmd(c); },
        [&](const class_protocol_diag& d, const class_response_cmd& r) {
            return d.parse_get_password_for_mail_rsp(r, password);
        });
}

// A frame that came back rejected or failed its check sequence tells nothing about
// the update, so no slot acts on one.
bool class_bl_advanced_device_setting_diag_base::indication(const class_response_cmd& response,
                                                            const char* header_hex)
{
    // The result is tested first, so the header of a rejected frame is not even compared.
    return response.result == class_response_cmd::RESULT_OK && indication_is(response, header_hex);
}

void class_bl_advanced_device_setting_diag_base::slot_fota_new_version_initiative_response(
    class_response_cmd response)
{
    // Each slot tests for its own header, so a frame meant for one of the other two is dropped
    // here without being decoded.
    if (!m_protocol_diag || !indication(response, "4BD94100"))
        return;
    class_fota_new_version version;
    if (m_protocol_diag->parse_fota_new_version_rsp(response, version) != 0)
        return;
    qCDebug(devlink_log) << "HHHHHHHHHHHHHHHHHHHHHHslot_fota_new_version_initiative_response in";
    emit signal_new_version_initiative(version);
}

void class_bl_advanced_device_setting_diag_base::slot_fota_download_progress_initiative_response(
    class_response_cmd response)
{
    if (!m_protocol_diag || !indication(response, "4BD93600"))
        return;
    // Where char is unsigned, a byte FF would widen to 255; the casts below make it -1 on each
    // platform.
    char state = 0, percent = 0;
    if (m_protocol_diag->parse_fota_download_status_rsp(response, state, percent) != 0)
        return;
    // Both bytes are signed 8-bit values on the wire, whatever the signedness of char.
    emit signal_download_progress_initiative(static_cast<signed char>(state),
                                             static_cast<signed char>(percent));
}

void class_bl_advanced_device_setting_diag_base::slot_fota_low_battery_initiative_response(
    class_response_cmd response)
{
    if (!m_protocol_diag || !indication(response, "4BD93700"))
        return;
    // Starts at 0, which means no warning. The signal needs both a good decode and a non-zero
    // flag, so a frame reporting 0 stays silent.
    char low = 0;
    if (m_protocol_diag->parse_fota_low_battery_rsp(response, low) == 0 && low != 0)
        emit signal_low_battery_initiative();
}
