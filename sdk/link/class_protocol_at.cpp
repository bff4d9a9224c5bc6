/*
 * Builds AT command records, a command line ending in CR plus the prefix its reply should carry,
 * and extracts the model name and the IMSI from reply payloads. The builders share fill(), which
 * replaces all three fields, so a record can be reused.
 */
#include "class_protocol_at.h"

namespace {

int fill(class_send_cmd& cmd, const char* data, const char* header)
{
    cmd.kind = class_send_cmd::KIND_AT;
    cmd.data = QByteArray(data);
    cmd.header = QByteArray(header);
    return 0;
}

// 8-bit text up to the first zero byte.
QString text_to_zero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero));
}

} // namespace

class_protocol_at::class_protocol_at(QObject* parent) : QObject(parent) {}

int class_protocol_at::make_hello_exec_cmd(class_send_cmd& cmd) const
{
    return fill(cmd, "AT\r", "");
}

int class_protocol_at::make_cimi_read_cmd(class_send_cmd& cmd) const
{
    return fill(cmd, "AT+CIMI\r", "");
}

int class_protocol_at::make_cgmm_read_cmd(class_send_cmd& cmd) const
{
    return fill(cmd, "AT+CGMM?\r", "+CGMM");
}

int class_protocol_at::make_e_exec_cmd(class_send_cmd& cmd, bool echo) const
{
    return fill(cmd, echo ? "ATE1\r" : "ATE0\r", "E");
}

int class_protocol_at::parse_cgmm_read_res(QString& model, const class_response_cmd& response) const
{
    // split() yields one empty item for an empty payload, so the model is then empty. "X1,rev2"
    // gives "X1".
    model = text_to_zero(response.payload.split(',').value(0));
    return 0;
}

int class_protocol_at::parse_cimi_read_res(QString& imsi, const class_response_cmd& response) const
{
    // The answer is 0 whatever the payload holds; an empty reply shows only as an empty imsi.
    imsi = text_to_zero(response.payload);
    return 0;
}
