// The AT receive path of the command router: cuts the received text into replies
// with the end-flag table and hands a finished reply to the waiting caller.
#include "class_data_router.h"

#include "devlink_log.h"

#include <QList>
#include <QMutexLocker>

namespace {

const QByteArray line_end("\r\n");

bool has_named_line(const QByteArray& body)
{
    int from = 0;
    int end;
    while ((end = body.indexOf(line_end, from)) >= 0) {
        if (body.mid(from, end - from).contains(": "))
            return true;
        from = end + 2;
    }
    return false;
}

} // namespace

int class_data_router::parse_at_received_data(QByteArray data)
{
    // The model query's answer does not end with OK on its own.
    if (data.contains("\r\n+CGMM:"))
        data.append("\r\nOK\r\n");

    QList<class_response_cmd> indications;
    {
        QMutexLocker lock(&m_mutex);
        m_buffer.append(data);
        for (;;) {
            class_response_cmd response;
            if (section_at_received_data(response, m_buffer) != 0)
                break;
            // Clearing the expected header on the match keeps a second OK from
            // overwriting the reply before the caller has collected it.
            if (!take_reply_locked(response) && response.result == PROTOCOL_RES_UNSOLICITED) {
                m_indication = response;
                indications.append(response);
            }
        }
        if (m_buffer.size() > receive_buffer_limit) {
            qCDebug(devlink_log) << "class_data_router::parse_at_received_data no end flag in"
                                 << m_buffer.size() << "bytes, dropped";
            m_buffer.clear();
        }
    }
    for (const class_response_cmd& indication : qAsConst(indications))
        emit signal_indicate_cmd(indication);
    return 0;
}

int class_data_router::section_at_received_data(class_response_cmd& response, QByteArray& buffer) const
{
    const int first_line = buffer.indexOf(line_end);
    if (first_line >= 0)
        buffer.remove(0, first_line);
    else if (buffer.size() > 1)
        buffer = buffer.right(1); // a CR split from its LF survives until the next burst

    if (m_at_end_flags->isEmpty())
        return 3;

    int best_row = -1;
    int best_pos = -1;
    for (int row = 0; row < m_at_end_flags->size(); ++row) {
        const int pos = buffer.indexOf(m_at_end_flags->at(row).text);
        if (pos < 0)
            continue;
        if (best_pos < 0 || pos < best_pos) {
            best_pos = pos;
            best_row = row;
            if (pos == 0)
                break;
        }
    }
    if (best_row < 0)
        return 3;

    const class_at_end_flag& flag = m_at_end_flags->at(best_row);
    const int flag_end = best_pos + flag.text.size();

    if (flag.result == PROTOCOL_RES_OK && flag.has_parameters == AT_RES_NO_PARA) {
        response.result = PROTOCOL_RES_OK;
        if (best_pos > 0) {
            const QByteArray body = buffer.left(best_pos);
            buffer.remove(0, flag_end);
            parse_at_ok_response(response, body);
        } else {
            response.header = m_current_request.header;
            buffer.remove(0, flag_end);
        }
        return 0;
    }

    // Every other row consumes what it examined, so that the receive loop ends.
    // Its parameters, or the error code of +CMS/+CME ERROR, run to the end of the line;
    // until that line end arrives the row waits in the buffer.
    const bool runs_to_line_end = flag.has_parameters == AT_RES_HAVE_PARA_YES ||
                                  flag.result == PROTOCOL_RES_CMS_ERROR ||
                                  flag.result == PROTOCOL_RES_CME_ERROR;
    int end = flag_end;
    QByteArray parameters;
    if (runs_to_line_end) {
        end = buffer.indexOf(line_end, flag_end);
        if (end < 0)
            return 3;
        parameters = buffer.mid(flag_end, end - flag_end);
    }
    response.result = flag.result;
    response.payload = parameters;
    if (flag.result == PROTOCOL_RES_UNSOLICITED) {
        // An indication: what stood before it may still be the start of a reply.
        response.header = flag.parameter;
        buffer.remove(best_pos, end - best_pos);
    } else {
        // A final result other than OK answers the pending request as a failure;
        // the text before it belongs to that failed answer.
        response.header = m_current_request.header;
        buffer.remove(0, end);
    }
    return 0;
}

int class_data_router::parse_at_ok_response(class_response_cmd& response, const QByteArray& body_in) const
{
    QByteArray body = body_in.mid(2);
    int end;
    while ((end = body.indexOf(line_end)) >= 0) {
        const QByteArray line = body.left(end);
        body.remove(0, end + 2);
        if (line.isEmpty())
            continue;
        const int colon = line.indexOf(": ");
        if (colon < 0) {
            if (!response.header.isEmpty())
                response.payload.append(",\"").append(line).append('"');
            else if (!has_named_line(body))
                response.payload.append(line).append(line_end);
            continue;
        }
        const QByteArray name = line.left(colon);
        const QByteArray value = line.mid(colon + 2);
        if (response.header.isEmpty()) {
            response.payload.append(value);
            response.header = name;
        } else if (name == response.header) {
            response.payload.append(';').append(value);
        } else {
            return 3;
        }
    }
    return 0;
}
