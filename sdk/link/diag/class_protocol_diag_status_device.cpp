/*
 * Builds short query packets and decodes their replies, which have a fixed layout: a 4-byte
 * header, one byte at offset 4 and, in the longer ones, data from offset 5. Commands without
 * arguments go through plain(), and the three text replies share parse_text(). Where byte 4 is a
 * status, verdict() or status_ok() decides whether the reply counts; where it is not, whole() asks
 * only whether the record is complete. No state is kept, so the caller matches each reply with its
 * decoder.
 */
#include "class_protocol_diag_status_device.h"

#include "class_diag_header.h"
#include "class_diag_packet.h"
#include "class_diag_record.h"
#include "class_diag_text.h"
#include "class_protocol_diag_advanced_device_setting.h"

namespace {

constexpr quint16 cmd_get_name = 0x0000;
constexpr quint16 cmd_set_name = 0x0001;
constexpr quint16 cmd_get_msisdn = 0x0002;
constexpr quint16 cmd_get_email = 0x0003;
constexpr quint16 cmd_get_battery = 0x0004;
constexpr quint16 cmd_reset = 0x0005;
constexpr quint16 cmd_compare_password = 0x000A;
constexpr quint16 cmd_get_storage = 0x0042;
constexpr quint16 cmd_get_version = 0x0044;
constexpr quint16 cmd_get_usim_status = 0x004A;

constexpr int text_offset = 5;
// Each record is text_offset plus two bytes per unit: 5 + 2 * 31 = 67, 5 + 2 * 21 = 47, 5 + 2 * 61
// = 127. A changed unit count needs its record length changed with it.
constexpr int name_record = 67, name_units = 31;
constexpr int msisdn_record = 47, msisdn_units = 21;
constexpr int email_record = 127, email_units = 61;

constexpr int version_record = 52;
// The two fields are adjacent and fill the record: 5 + 16 = 21 and 21 + 31 = 52.
constexpr int imei_offset = 5, imei_bytes = 16;
constexpr int outer_offset = 21, outer_bytes = 31;

int plain(quint16 command, class_send_cmd& cmd)
{
    return class_diag_packet(class_diag_header::SUBSYSTEM_SETTING, command).fill(cmd);
}

int parse_text(const class_response_cmd& response, int record, int units, QString& text)
{
    const class_diag_record r(response.payload, record);
    // A verdict of 0 lets the reply through; any other value is handed to the caller before text
    // is assigned.
    if (const int v = r.verdict())
        return v;
    text = class_diag_text::utf16_text(r.bytes(text_offset, 2 * units));
    return 0;
}

// 8-bit text up to its first zero byte.
QString latin1_field(const QByteArray& field)
{
    // A field filled to its end holds no zero; indexOf() then gives -1 and the whole field is the
    // text.
    const int zero = field.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? field : field.left(zero));
}

} // namespace

class_protocol_diag_status_device::class_protocol_diag_status_device(QObject* parent) : QObject(parent) {}

// The reply to this command belongs to parse_get_device_name_cmd(), although the two names differ.
int class_protocol_diag_status_device::make_get_device_gps_name_cmd(class_send_cmd& cmd) const
{
    return plain(cmd_get_name, cmd);
}

int class_protocol_diag_status_device::make_set_device_name_cmd(class_send_cmd& cmd, QString name) const
{
    return class_diag_packet(class_diag_header::SUBSYSTEM_SETTING, cmd_set_name)
        .bytes(class_diag_text::utf16_field(name, device_name_units))
        .fill(cmd);
}

int class_protocol_diag_status_device::make_get_device_msisdn_cmd(class_send_cmd& cmd) const
{
    return plain(cmd_get_msisdn, cmd);
}

int class_protocol_diag_status_device::make_get_device_email_cmd(class_send_cmd& cmd) const
{
    return plain(cmd_get_email, cmd);
}

int class_protocol_diag_status_device::make_get_device_battery_cmd(class_send_cmd& cmd) const
{
    return plain(cmd_get_battery, cmd);
}

int class_protocol_diag_status_device::make_device_all_reset_cmd(class_send_cmd& cmd) const
{
    return plain(cmd_reset, cmd);
}

int class_protocol_diag_status_device::make_device_cmp_password_cmd(class_send_cmd& cmd,
                                                                    QString password) const
{
    QByteArray bytes;
    // Once this has passed, bytes holds at most 10 bytes, so the zero count below is at least 1. A
    // password of 4 characters gets 11 - 4 = 7 zeros and one of 10 gets 1, which keeps the field
    // at 11 bytes.
    if (!class_protocol_diag_advanced_device_setting::password_bytes(password, max_password_length, bytes))
        return class_diag_packet::refuse(cmd);
    // 1: check the given password; the field keeps a zero behind it.
    return class_diag_packet(class_diag_header::SUBSYSTEM_SETTING, cmd_compare_password)
        .u8(1)
        .bytes(bytes)
        .zeros(max_password_length + 1 - bytes.size())
        .fill(cmd);
}

int class_protocol_diag_status_device::make_device_get_version_cmd(class_send_cmd& cmd) const
{
    return plain(cmd_get_version, cmd);
}

int class_protocol_diag_status_device::make_device_get_storage_cmd(class_send_cmd& cmd) const
{
    return plain(cmd_get_storage, cmd);
}

int class_protocol_diag_status_device::make_device_get_usim_status_cmd(class_send_cmd& cmd) const
{
    return plain(cmd_get_usim_status, cmd);
}

int class_protocol_diag_status_device::parse_get_device_name_cmd(const class_response_cmd& response,
                                                                 QString& name) const
{
    return parse_text(response, name_record, name_units, name);
}

int class_protocol_diag_status_device::parse_get_device_msisdn_cmd(const class_response_cmd& response,
                                                                   QString& msisdn) const
{
    return parse_text(response, msisdn_record, msisdn_units, msisdn);
}

int class_protocol_diag_status_device::parse_get_device_email_cmd(const class_response_cmd& response,
                                                                  QString& email) const
{
    return parse_text(response, email_record, email_units, email);
}

int class_protocol_diag_status_device::parse_device_get_version_cmd(
    const class_response_cmd& response, QMultiMap<QString, QString>& version) const
{
    // The IMEI names the position logs and the per-device settings: a reply cut
    // short must not read as a shorter IMEI or an empty one.
    const class_diag_record r(response.payload, version_record);
    if (!r.whole())
        return class_diag_record::short_reply;
    // Done only after the length check, so a short reply leaves the old entries. It is needed
    // because insert() on a QMultiMap adds a second value under an existing key instead of
    // replacing the first.
    version.clear();
    version.insert(QStringLiteral("Device_IMEI"), latin1_field(r.bytes(imei_offset, imei_bytes)));
    version.insert(QStringLiteral("Outer_version"),
                   trim_outer_version(latin1_field(r.bytes(outer_offset, outer_bytes))));
    return 0;
}

QString class_protocol_diag_status_device::trim_outer_version(const QString& text)
{
    // Keep every digit of the last component; anything behind it is not version.
    // A last component without digits keeps one character, a text without "." its
    // leading digits (or its first character).
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    // For "1.0.12 beta" the last dot is at 3, so from is 4; the loop stops at 6 and the result is
    // "1.0.12".
    const int from = dot < 0 ? 0 : dot + 1;
    int end = from;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    // No digit stands at from: "1.0.x" keeps its x. qMin() covers a text that ends there, so
    // "1.0." stays as it is and an empty text stays empty.
    if (end == from)
        end = qMin(from + 1, text.size());
    return text.left(end);
}

int class_protocol_diag_status_device::parse_device_get_usim_status_cmd(const class_response_cmd& response,
                                                                        USIM_STATUS& status) const
{
    // The state byte is the answer itself: a reply without it must not read as "ready".
    const class_diag_record r(response.payload, 5);
    // Only the length is checked: a non-zero byte at 4 is a SIM state here, not a failed command.
    if (!r.whole())
        return class_diag_record::short_reply;
    status = static_cast<USIM_STATUS>(r.u8(4));
    return 0;
}

int class_protocol_diag_status_device::parse_device_get_storage_cmd(const class_response_cmd& response,
                                                                    int& first, int& second) const
{
    const class_diag_record r(response.payload, 13);
    if (const int v = r.verdict())
        return v;
    // Two signed 32-bit values side by side, in bytes 5 to 8 and 9 to 12, which makes the record
    // 13 bytes long. A failed verdict leaves both outputs as they were.
    first = r.i32(5);
    second = r.i32(9);
    return 0;
}

int class_protocol_diag_status_device::parse_get_device_battery_cmd(const class_response_cmd& response,
                                                                    int& level) const
{
    const class_diag_record r(response.payload, 7);
    if (const int v = r.verdict())
        return v;
    // The device's 16-bit number is passed on without scaling.
    level = r.u16(5);
    return 0;
}

int class_protocol_diag_status_device::parse_device_cmp_password_cmd(const class_response_cmd& response) const
{
    const class_diag_record r(response.payload, 6);
    if (const int v = r.verdict())
        return v;
    return r.u8(5) != 0 ? 1 : 0;
}

int class_protocol_diag_status_device::parse_device_all_reset_cmd(const class_response_cmd& response) const
{
    // The answer is only 0 or 1; the device's own status code is not passed on.
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 1;
}

int class_protocol_diag_status_device::parse_set_device_name_cmd(const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 1;
}
