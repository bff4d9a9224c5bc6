#include "class_protocol_diag_general_device_setting.h"

#include "class_diag_record.h"
#include "class_protocol_diag.h"

namespace {

constexpr quint16 cmd_set_device_time = 0x000E;

} // namespace

class_protocol_diag_general_device_setting::class_protocol_diag_general_device_setting(QObject* parent)
    : QObject(parent)
{
}

int class_protocol_diag_general_device_setting::make_set_device_time_cmd(
    class_send_cmd& cmd, unsigned short year, unsigned char month, unsigned char day, unsigned char hour,
    unsigned char minute) const
{
    QByteArray r =
        class_protocol_diag::make_header(class_protocol_diag::SUBSYSTEM_SETTING, cmd_set_device_time);
    r.append(static_cast<char>(year & 0xFF));
    r.append(static_cast<char>(year >> 8));
    r.append(static_cast<char>(month));
    r.append(static_cast<char>(day));
    r.append(static_cast<char>(hour));
    r.append(static_cast<char>(minute));
    cmd.kind = class_send_cmd::KIND_DIAG;
    cmd.data = r;
    cmd.header = r.left(4);
    return 0;
}

int class_protocol_diag_general_device_setting::parse_set_device_time_rsp(
    const class_response_cmd& response) const
{
    return class_diag_record(response.payload, 5).status_ok() ? 0 : 1;
}
