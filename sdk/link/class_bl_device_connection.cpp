/*
 * Each request follows one path: m_protocol_diag builds a command, the base class's exchange sends
 * it and waits for the reply, and the matching parser reads that reply. The DIAG protocol must
 * therefore be set before the first request. Every failure on the way comes back as 3, and output
 * arguments are written only once a usable answer has been parsed. The login status is the one
 * piece of state that the requests share with the two slots, which clear it when the device logs
 * out or disappears.
 */
#include "class_bl_device_connection.h"

#include "class_protocol_diag.h"
#include "class_send_cmd.h"
#include "devlink_log.h"

namespace {

// Answers of the compare decoder: 4 plus the device's answer byte.
constexpr int compare_matches = 4;
constexpr int compare_differs = 5;
constexpr int compare_saved = 6;
constexpr int compare_none_saved = 7;

} // namespace

class_bl_device_connection::class_bl_device_connection(QObject* parent) : class_bl_common(parent) {}

// Returns the last recorded status without asking the device, so it never waits for an exchange.
bool class_bl_device_connection::device_connection_get_login_status() const
{
    return m_login_status;
}

// Serves requests whose reply carries nothing but a status; the caller passes the parser that
// belongs to the command it built. The cause is not kept: a time-out (13) and a refused status
// both come out as 3.
int class_bl_device_connection::exchange_status(const class_send_cmd& cmd,
                                                int (class_protocol_diag::*parse)(const class_response_cmd&)
                                                    const)
{
    class_response_cmd reply;
    if (exchange(reply, cmd, m_time_out) != 0)
        return 3;
    return (m_protocol_diag->*parse)(reply) == 0 ? 0 : 3;
}

int class_bl_device_connection::device_connection_send_login_to_device(int& answer)
{
    class_send_cmd cmd;
    m_protocol_diag->make_send_login_to_device_cmd(cmd);
    class_response_cmd reply;
    if (exchange(reply, cmd, login_time_out) != 0)
        return 3;
    // Parsed into a local first, so the caller's answer stays untouched when the reply cannot be
    // read.
    int device_answer = 0;
    if (m_protocol_diag->parse_send_login_to_device_rsp(reply, device_answer) != 0)
        return 3;
    answer = device_answer;
    // Any other answer, say 2, still returns 0 but leaves the status as it was.
    if (device_answer == 0)
        m_login_status = true;
    return 0;
}

int class_bl_device_connection::device_connection_logout_device()
{
    class_send_cmd cmd;
    m_protocol_diag->make_send_logout_to_device_cmd(cmd);
    if (exchange_status(cmd, &class_protocol_diag::parse_send_logout_to_device_rsp) != 0)
        return 3;
    // Reached only after the device has acknowledged; a logout that fails leaves the status
    // unchanged.
    m_login_status = false;
    return 0;
}

int class_bl_device_connection::device_connection_resend_password(int& answer)
{
    class_send_cmd cmd;
    m_protocol_diag->make_resend_password_cmd(cmd);
    class_response_cmd reply;
    if (exchange(reply, cmd, m_time_out) != 0)
        return 3;
    int device_answer = 0;
    if (m_protocol_diag->parse_resend_password_rsp(reply, device_answer) != 0)
        return 3;
    answer = device_answer;
    return 0;
}

int class_bl_device_connection::device_connection_verify_password(QString& password, bool& matches)
{
    class_send_cmd cmd;
    if (m_protocol_diag->make_compare_password_cmd(cmd, password, true) != 0)
        return 3;
    class_response_cmd reply;
    if (exchange(reply, cmd, m_time_out) != 0)
        return 3;
    // Answer byte 0 decodes to 4 (matches) and 1 to 5 (differs). The saved-password codes 6 and 7
    // do not answer this question and count as failure.
    switch (m_protocol_diag->parse_compare_password_rsp(reply)) {
    case compare_matches:
        matches = true;
        return 0;
    case compare_differs:
        matches = false;
        return 0;
    default:
        return 3;
    }
}

int class_bl_device_connection::device_connection_is_password_saved(bool& saved)
{
    class_send_cmd cmd;
    QString none;
    // The same command with false asks whether a password is saved, so only 6 and 7 are accepted
    // below.
    m_protocol_diag->make_compare_password_cmd(cmd, none, false);
    class_response_cmd reply;
    if (exchange(reply, cmd, m_time_out) != 0)
        return 3;
    switch (m_protocol_diag->parse_compare_password_rsp(reply)) {
    case compare_saved:
        saved = true;
        return 0;
    case compare_none_saved:
        saved = false;
        return 0;
    default:
        return 3;
    }
}

int class_bl_device_connection::device_connection_set_password(QString& password)
{
    class_send_cmd cmd;
    if (m_protocol_diag->make_set_password_cmd(cmd, password) != 0)
        return 3;
    return exchange_status(cmd, &class_protocol_diag::parse_set_password_rsp);
}

int class_bl_device_connection::device_connection_init_time(QDateTime& date_time)
{
    if (date_time.isNull() || !date_time.isValid())
        return 3;
    const QDate d = date_time.date();
    const QTime t = date_time.time();
    // The year travels as 16 bits; one outside them would arrive as another year.
    if (d.year() < 0 || d.year() > 0xFFFF)
        return 3;
    class_send_cmd cmd;
    // The byte casts lose nothing: in a valid value these parts are at most 12, 31, 23 and 59.
    m_protocol_diag->make_set_device_time_cmd(
        cmd, static_cast<unsigned short>(d.year()), static_cast<unsigned char>(d.month()),
        static_cast<unsigned char>(d.day()), static_cast<unsigned char>(t.hour()),
        static_cast<unsigned char>(t.minute()));
    return exchange_status(cmd, &class_protocol_diag::parse_set_device_time_rsp);
}

int class_bl_device_connection::device_connection_is_member_list_empty(bool& empty)
{
    class_send_cmd cmd;
    m_protocol_diag->make_setting_get_member_list_cmd(cmd);
    class_response_cmd reply;
    if (exchange(reply, cmd, m_time_out) != 0)
        return 3;
    int count = 0;
    int second = 0;
    int indexes[class_protocol_diag_setting::member_list_indexes];
    if (m_protocol_diag->parse_setting_get_member_list_cmd(count, second, indexes, reply) != 0)
        return 3;
    // Only the count matters here; the other outputs are there because the parser fills them.
    empty = count == 0;
    return 0;
}

int class_bl_device_connection::device_connection_simulate_crash()
{
    class_send_cmd cmd;
    m_protocol_diag->make_simulate_crash_cmd(cmd);
    return exchange_status(cmd, &class_protocol_diag::parse_simulate_crash_rsp);
}

void class_bl_device_connection::slot_initiative_logout(class_response_cmd response)
{
    if (!indication_is(response, "4BD94600"))
        return;
    // The reason is the fifth byte; a payload of four bytes or fewer reports 0 and still counts as
    // a logout.
    const quint8 reason = response.payload.size() > 4 ? static_cast<quint8>(response.payload[4]) : 0;
    qCDebug(devlink_log) << "slot_initiative_logout" << static_cast<int>(reason);
    // Cleared before the signal, so a directly connected receiver already reads false.
    m_login_status = false;
    emit signal_initiative_logout(reason);
}

void class_bl_device_connection::slot_device_changed(bool present)
{
    // An arriving device changes nothing: after a removal the status stays false until a new login
    // succeeds.
    if (!present)
        m_login_status = false;
}
