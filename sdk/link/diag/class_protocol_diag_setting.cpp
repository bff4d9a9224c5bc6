#include "class_protocol_diag_setting.h"

#include "class_diag_record.h"
#include "class_protocol_diag.h"

namespace {

constexpr quint16 cmd_get_member_list = 0x0020;
constexpr int member_list_reply_bytes = 69;

} // namespace

class_protocol_diag_setting::class_protocol_diag_setting(QObject* parent) : QObject(parent) {}

int class_protocol_diag_setting::make_setting_get_member_list_cmd(class_send_cmd& cmd) const
{
    cmd.kind = class_send_cmd::KIND_DIAG;
    cmd.data = class_protocol_diag::make_header(class_protocol_diag::SUBSYSTEM_SETTING, cmd_get_member_list);
    cmd.header = cmd.data;
    return 0;
}

int class_protocol_diag_setting::parse_setting_get_member_list_cmd(int& count, int& second, int* indexes,
                                                                   const class_response_cmd& response) const
{
    if (response.payload.size() != member_list_reply_bytes)
        return 3;
    const class_diag_record r(response.payload);
    if (!r.status_ok())
        return 1;
    second = r.u16(5);
    count = r.u16(7);
    for (int i = 0; i < member_list_indexes; ++i)
        indexes[i] = r.u16(9 + 2 * i);
    return 0;
}
