/*
 * Builds request packets for one diagnostic subsystem and decodes the replies, covering passwords,
 * login, a FIFO setting, firmware updates and a simulated crash. A make_ method fills the caller's
 * class_send_cmd through a chained class_diag_packet, and a parse_ method wraps the reply payload
 * in a class_diag_record of the expected size before reading fields at fixed offsets. Decoders
 * look at the payload alone, so the caller must pair each reply with the right one. Replies come
 * in two layouts: in one the answer starts at byte 4, in the other a verdict is checked first and
 * the data starts at byte 5. Return codes differ between decoders, so 0 is not success everywhere.
 */
#include "class_protocol_diag_advanced_device_setting.h"

#include "class_diag_header.h"
#include "class_diag_packet.h"
#include "class_diag_record.h"

// Decoders whose answer is the byte (or word) at 4 fail when the reply does not
// carry it: a header-only reply must not read as a zero answer.

namespace {

constexpr quint8 subsystem = class_diag_header::SUBSYSTEM_SETTING;
// These numbers go out on the wire as command codes, so changing one changes what the device is
// asked to do.
constexpr quint16 cmd_compare_password = 0x000A;
constexpr quint16 cmd_set_password = 0x000B;
constexpr quint16 cmd_resend_password = 0x000C;
constexpr quint16 cmd_get_fifo = 0x0011;
constexpr quint16 cmd_set_fifo = 0x0012;
constexpr quint16 cmd_fota_set_time = 0x0034;
constexpr quint16 cmd_fota_get_new_version = 0x0035;
constexpr quint16 cmd_fota_get_last_update_result = 0x0038;
constexpr quint16 cmd_fota_get_time = 0x003A;
constexpr quint16 cmd_get_password = 0x003C;
constexpr quint16 cmd_get_password_for_mail = 0x003E;
constexpr quint16 cmd_set_password_for_mail = 0x003F;
constexpr quint16 cmd_login = 0x0040;
constexpr quint16 cmd_fota_download_new_version = 0x0043;
constexpr quint16 cmd_simulate_crash = 0x0045;
constexpr quint16 cmd_logout = 0x0047;
constexpr quint16 cmd_fota_get_is_downloading = 0x0048;
constexpr quint16 cmd_fota_get_is_package_exist = 0x0049;

// The record ends where the description does: 5 + 512 = 517, with the state in byte 4 just before
// it. Change these three values together.
constexpr int new_version_record = 517;
constexpr int description_offset = 5, description_bytes = 512;

// Every make_ method starts here, so the subsystem is chosen in one place and callers add only the
// command's own fields.
class_diag_packet packet(quint16 command)
{
    return class_diag_packet(subsystem, command);
}

// A password field: the text, then zeros to the field's end (it always keeps one).
QByteArray password_field(const QByteArray& bytes, int length)
{
    // Relies on password_bytes having limited the text to length; a longer one would get no
    // terminating zero and overrun the field. With a length of 8, "abc" gets 8 + 1 - 3 = 6 zeros,
    // 9 bytes in total.
    return bytes + QByteArray(length + 1 - bytes.size(), '\0');
}

// Reduces the reply to 0 or 1 for commands that return no data. Callers cannot tell a short reply
// from a refused one by this result.
int status_only(const class_response_cmd& response)
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 1;
}

// Shared by the device and mail password decoders, which differ only in record size and field
// length. A non-zero verdict is passed on unchanged and password keeps its old value.
int parse_password(const class_response_cmd& response, int record, int length, QString& password)
{
    const class_diag_record r(response.payload, record);
    if (const int v = r.verdict())
        return v;
    const QByteArray field = r.bytes(5, length);
    const int zero = field.indexOf('\0');
    // Text stops at the first zero, or takes the whole field if there is none. Latin-1 maps each
    // byte to one character, so decoding cannot fail, though a byte above 0x7F yields a password
    // that password_bytes would refuse to send back.
    password = QString::fromLatin1(zero < 0 ? field : field.left(zero));
    return 0;
}

} // namespace

class_protocol_diag_advanced_device_setting::class_protocol_diag_advanced_device_setting(QObject* parent)
    : QObject(parent)
{
}

// Gate for every outgoing password: it must pass before password_field is called. An empty
// password is accepted and becomes a field of zeros only. On failure bytes is left untouched.
bool class_protocol_diag_advanced_device_setting::password_bytes(const QString& password, int max_length,
                                                                 QByteArray& bytes)
{
    if (password.size() > max_length)
        return false;
    // Limiting characters to 1..0x7F makes one character exactly one byte, so the size check above
    // also bounds the byte count. A zero inside the text is refused because parse_password would
    // cut the password there when reading it back.
    for (const QChar c : password) {
        if (c.unicode() == 0 || c.unicode() > 0x7F)
            return false;
    }
    bytes = password.toLatin1();
    return true;
}

int class_protocol_diag_advanced_device_setting::make_compare_password_cmd(class_send_cmd& cmd,
                                                                           QString& password,
                                                                           bool check) const
{
    QByteArray bytes;
    if (!password_bytes(password, device_password_length, bytes))
        return class_diag_packet::refuse(cmd);
    // The check flag goes ahead of the password field, as a full byte holding 1 or 0.
    return packet(cmd_compare_password)
        .u8(check ? 1 : 0)
        .bytes(password_field(bytes, device_password_length))
        .fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_set_password_cmd(class_send_cmd& cmd,
                                                                       QString& password) const
{
    QByteArray bytes;
    if (!password_bytes(password, device_password_length, bytes))
        return class_diag_packet::refuse(cmd);
    return packet(cmd_set_password).bytes(password_field(bytes, device_password_length)).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_set_password_for_mail_cmd(class_send_cmd& cmd,
                                                                                QString& password) const
{
    QByteArray bytes;
    // Same steps as the device password, but with the mail length limit, and the refusal is given
    // code 3, the value parse_set_password_for_mail_rsp returns when the status is not ok.
    if (!password_bytes(password, mail_password_length, bytes))
        return class_diag_packet::refuse(cmd, 3);
    return packet(cmd_set_password_for_mail).bytes(password_field(bytes, mail_password_length)).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_get_password_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_get_password).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_get_password_for_mail_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_get_password_for_mail).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_get_FIFO_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_get_fifo).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_set_FIFO_cmd(class_send_cmd& cmd,
                                                                   unsigned char value) const
{
    return packet(cmd_set_fifo).u8(value).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_fota_get_new_version_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_fota_get_new_version).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_fota_download_new_version_cmd(
    class_send_cmd& cmd, unsigned char answer) const
{
    return packet(cmd_fota_download_new_version).u8(answer).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_fota_get_is_downloading_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_fota_get_is_downloading).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_fota_get_is_package_exist_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_fota_get_is_package_exist).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_fota_get_last_update_result_cmd(
    class_send_cmd& cmd) const
{
    return packet(cmd_fota_get_last_update_result).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_fota_get_time_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_fota_get_time).fill(cmd);
}

// Both references are only read. Hour goes first, then minute, each as one raw byte with no range
// check here, so 23:30 is sent as 0x17, 0x1E.
int class_protocol_diag_advanced_device_setting::make_fota_set_time_cmd(char& hour, char& minute,
                                                                        class_send_cmd& cmd) const
{
    return packet(cmd_fota_set_time).u8(static_cast<quint8>(hour)).u8(static_cast<quint8>(minute)).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_resend_password_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_resend_password).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_send_login_to_device_cmd(class_send_cmd& cmd) const
{
    // The login request carries four zero bytes as its body, unlike logout, which has none.
    return packet(cmd_login).zeros(4).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_simulate_crash_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_simulate_crash).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::make_send_logout_to_device_cmd(class_send_cmd& cmd) const
{
    return packet(cmd_logout).fill(cmd);
}

int class_protocol_diag_advanced_device_setting::parse_send_login_to_device_rsp(
    const class_response_cmd& response, int& answer) const
{
    // The record is 8 bytes because the answer is a 32-bit word in bytes 4 to 7. All four must be
    // present before answer is written.
    const class_diag_record r(response.payload, 8);
    if (!r.holds(4, 4))
        return 1;
    // The word is read as unsigned and then cast, so 0xFFFFFFFF reaches the caller as -1.
    answer = static_cast<int>(r.u32(4));
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_send_logout_to_device_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

int class_protocol_diag_advanced_device_setting::parse_simulate_crash_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

// The byte at 4 is handed over as the answer itself, not judged as a status, so a return of 0
// means only that the reply was complete. The caller must still inspect answer.
int class_protocol_diag_advanced_device_setting::parse_resend_password_rsp(const class_response_cmd& response,
                                                                           int& answer) const
{
    const class_diag_record r(response.payload, 5);
    if (!r.whole())
        return class_diag_record::short_reply;
    answer = r.u8(4);
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_set_password_rsp(
    const class_response_cmd& response) const
{
    // Failure is 3 here, not the 1 that status_only gives, so this cannot be swapped for that
    // helper without changing what callers see.
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 3;
}

int class_protocol_diag_advanced_device_setting::parse_set_password_for_mail_rsp(
    const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 3;
}

int class_protocol_diag_advanced_device_setting::parse_get_password_rsp(const class_response_cmd& response,
                                                                        QString& password) const
{
    return parse_password(response, 16, device_password_length, password);
}

int class_protocol_diag_advanced_device_setting::parse_get_password_for_mail_rsp(
    const class_response_cmd& response, QString& password) const
{
    return parse_password(response, 10, mail_password_length, password);
}

// Never returns 0. A reply with a clean verdict gives 4 to 7 according to the result byte, so
// callers must compare against those values instead of testing for zero.
int class_protocol_diag_advanced_device_setting::parse_compare_password_rsp(
    const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 6);
    if (const int v = r.verdict())
        return v;
    // Only results 0 to 3 are known. Anything larger becomes 1, which keeps it out of the 4 to 7
    // range: a byte of 2 returns 6, a byte of 9 returns 1.
    if (r.u8(5) > 3)
        return 1;
    return 4 + r.u8(5);
}

int class_protocol_diag_advanced_device_setting::parse_set_FIFO_rsp(const class_response_cmd& response) const
{
    return status_only(response);
}

int class_protocol_diag_advanced_device_setting::parse_get_FIFO_rsp(int& value,
                                                                    const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 6);
    if (const int v = r.verdict())
        return v;
    // The value follows the status, at byte 5, and is widened to an int of 0 to 255. It is written
    // only after the verdict passes.
    value = r.u8(5);
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_fota_get_new_version_rsp(
    const class_response_cmd& response, char& state) const
{
    const class_diag_record r(response.payload, 6);
    if (const int v = r.verdict())
        return v;
    state = static_cast<char>(r.u8(5));
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_fota_download_new_version_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

// The flag sits at byte 4, where other replies have their status, so status_ok must not be used:
// it would judge the answer as success or failure.
int class_protocol_diag_advanced_device_setting::parse_fota_get_is_downloading_rsp(
    const class_response_cmd& response, char& downloading) const
{
    const class_diag_record r(response.payload, 5);
    if (!r.whole())
        return class_diag_record::short_reply;
    downloading = static_cast<char>(r.u8(4));
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_fota_get_is_package_exist_rsp(
    const class_response_cmd& response, char& exists) const
{
    const class_diag_record r(response.payload, 5);
    if (!r.whole())
        return class_diag_record::short_reply;
    exists = static_cast<char>(r.u8(4));
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_fota_get_last_update_result_rsp(
    const class_response_cmd& response, int& result) const
{
    const class_diag_record r(response.payload, 5);
    if (!r.whole())
        return class_diag_record::short_reply;
    // Stored in an int, so results above 127 stay positive, which a signed char would not
    // guarantee.
    result = r.u8(4);
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_fota_get_time_rsp(const class_response_cmd& response,
                                                                         char& first, char& second) const
{
    // Seven bytes are expected: the two time values occupy bytes 5 and 6, after the status.
    // Neither output changes if the verdict fails.
    const class_diag_record r(response.payload, 7);
    if (const int v = r.verdict())
        return v;
    first = static_cast<char>(r.u8(5));
    second = static_cast<char>(r.u8(6));
    return 0;
}

int class_protocol_diag_advanced_device_setting::parse_fota_set_time_rsp(
    const class_response_cmd& response) const
{
    return status_only(response);
}

int class_protocol_diag_advanced_device_setting::parse_fota_download_status_rsp(
    const class_response_cmd& response, char& state, char& percent) const
{
    const class_diag_record r(response.payload, 6);
    if (!r.holds(4, 1))
        return 1;
    state = static_cast<char>(r.u8(4));
    percent = static_cast<char>(r.u8(5));
    return 0;
}

// The value is at byte 4 with no status before it. A reply too short to hold it returns 1 and
// leaves value as it was.
int class_protocol_diag_advanced_device_setting::parse_fota_low_battery_rsp(
    const class_response_cmd& response, char& value) const
{
    const class_diag_record r(response.payload, 5);
    if (!r.holds(4, 1))
        return 1;
    value = static_cast<char>(r.u8(4));
    return 0;
}

// Not to be confused with parse_fota_get_new_version_rsp, which checks a verdict and finds its
// state at byte 5; here the state is at byte 4 and the description follows.
int class_protocol_diag_advanced_device_setting::parse_fota_new_version_rsp(
    const class_response_cmd& response, class_fota_new_version& version) const
{
    const class_diag_record r(response.payload, new_version_record);
    // Only the state byte is required, not the full 517 bytes, so a reply shorter than the record
    // is not rejected for its length alone.
    if (!r.holds(4, 1))
        return 1;
    version.state = static_cast<char>(r.u8(4));
    const QByteArray text = r.bytes(description_offset, description_bytes);
    const int zero = text.indexOf('\0');
    // The description is UTF-8, unlike the Latin-1 passwords. It ends at the first zero or fills
    // all 512 bytes, and in that case a multi-byte character cut at the end decodes to a
    // replacement character.
    version.description = QString::fromUtf8(zero < 0 ? text : text.left(zero));
    return 0;
}
