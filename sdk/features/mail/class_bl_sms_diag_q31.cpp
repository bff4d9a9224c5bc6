/*
 * Loads, sends, stores and changes device mail over DIAG and keeps the messages read in msg_cache.
 * sms_load fills the cache and sms_get_all answers from it alone, so a load has to come first.
 * Each command passes through exchange, which judges the transfer, while the protocol's parse call
 * judges the device's answer. Add, edit, delete and status changes touch the cache only after the
 * device has agreed. Long texts travel in parts, with an offset carried from one exchange to the
 * next. New-mail frames reach the slot, which reads the message and puts it at the front of the
 * cache.
 */
#include "class_bl_sms_diag_q31.h"

#include "class_data_router.h"
#include "class_diag_record.h"
#include "class_protocol_diag.h"
#include "devlink_log.h"

namespace {

// Compared whole with the header of an incoming frame; the slot drops frames with a different one.
const QByteArray new_mail_header = QByteArray::fromHex("4b0e2800");

} // namespace

class_bl_sms_diag_q31::class_bl_sms_diag_q31(QObject* parent) : class_bl_sms_diag_base(parent)
{
    // Replaces the 3000 ms of the mail base. Sending uses multiples of this value, so a change
    // here also stretches or shortens the send time-outs.
    m_time_out = 1200;
}

// Answers 0 only if the router call succeeded and the reply's own result is 0. An empty command,
// which a builder may leave behind, is never sent. The reply is reset first so that nothing from
// an earlier exchange survives when the caller reuses the object, as load_store does.
int class_bl_sms_diag_q31::exchange(class_response_cmd& reply, const class_send_cmd& cmd, int time_out)
{
    if (!m_data_router || cmd.data.isEmpty())
        return 3;
    reply = class_response_cmd();
    if (m_data_router->send_and_receive_cmd(reply, cmd, time_out) != 0 || reply.result != 0)
        return 3;
    return 0;
}

int class_bl_sms_diag_q31::sms_load()
{
    // Cleared before anything is asked, so a load that fails does not leave the messages of an
    // earlier load behind.
    msg_cache.clear();
    loaded_count = 0;
    expected_count = 0;
    int used = 0;
    int total = 0;
    // The answer is ignored on purpose: usage only feeds the progress total. If it fails, used
    // stays 0 and the load goes on with 0 expected.
    sms_get_memory_usage(used, total, MEMORY_LOCATION_ME);
    expected_count = qMax(0, used);
    return sms_load_me() == 0 ? 0 : 3;
}

int class_bl_sms_diag_q31::sms_load_me()
{
    return load_store(MEMORY_LOCATION_ME, true);
}

// Lists box 0 without asking the device for one. It resets neither the cache nor the counters, so
// its messages are added to those already there.
int class_bl_sms_diag_q31::sms_load_sm()
{
    return load_store(MEMORY_LOCATION_SM, false);
}

// Works in three steps: find the box, collect the list page by page, then read each listed
// message. Messages gather in a local list and join msg_cache only at the end, so a failure
// halfway adds none of them.
int class_bl_sms_diag_q31::load_store(MEMORY_LOCATION location, bool ask_box)
{
    if (!m_protocol_diag)
        return 3;
    // The shared way out after a failure: -1, -1 tells a progress display to stop waiting. The
    // check above returns without it, as nothing has begun.
    const auto fail = [this] {
        emit signal_sms_loading(-1, -1);
        return 3;
    };
    class_response_cmd reply;
    int box = 0;
    if (ask_box) {
        class_send_cmd cmd;
        m_protocol_diag->make_sms_get_box_cmd_q31(cmd, location, 0);
        if (exchange(reply, cmd, m_time_out) != 0)
            return fail();
        int decoded = 0;
        const int r = m_protocol_diag->parse_sms_get_box_cmd_q31(decoded, reply);
        if (r == 10)
            return 0; // the device keeps no mail box
        // A reply of the wrong length names no box: listing box 0 in its place
        // would show another box's mail.
        if (r == class_diag_record::short_reply)
            return fail();
        box = decoded;
    }

    QList<q31_diag_load_sms_list_rsp> entries;
    // Only result 11 ends the list normally. With entries on pages 0 to 2, the fourth request, for
    // page 3, gets 11 and leaves the loop. The bound stops a device that never sends 11, and
    // reaching it counts as a failure, not as a shorter list.
    for (unsigned int page = 0;; ++page) {
        if (page >= static_cast<unsigned int>(max_list_pages))
            return fail();
        class_send_cmd cmd;
        m_protocol_diag->make_sms_load_cmd_q31(cmd, location, box, page);
        if (exchange(reply, cmd, m_time_out) != 0)
            return fail();
        const int r = m_protocol_diag->parse_sms_load_cmd_q31(entries, reply);
        if (r == 11)
            break;
        if (r != 0)
            return fail();
    }

    // The counter runs on across stores, so the opening signal is not sent again when an earlier
    // store has already counted messages.
    if (loaded_count == 0)
        emit signal_sms_loading(0, expected_count);
    QList<class_msg> read;
    for (const q31_diag_load_sms_list_rsp& entry : qAsConst(entries)) {
        class_msg message;
        const READ_RESULT r = read_message(message, box, entry.message_id(), entry.type_code(), location);
        if (r == READ_FAILED)
            return fail();
        // Counts refused messages too, so progress can reach the total. With three entries and the
        // second refused, the signals carry 1, 2 and 3, yet at most two messages are kept.
        ++loaded_count;
        emit signal_sms_loading(loaded_count, expected_count);
        // A message the device would not hand out has nothing of its own to show.
        if (r == READ_REFUSED)
            continue;
        // Set after the read because the text comes from the list entry, not from the message
        // reply. Messages whose msg_type is not 1 were counted above but are not kept.
        message.list_text = entry.text();
        if (message.msg_type == 1)
            read.append(message);
    }
    msg_cache.append(read);
    return 0;
}

// Asks for a message part by part until the device announces no more. The parser moves offset on,
// and the next request starts from there; a message in three parts takes three rounds, with more
// at 0 in the third. On a result other than READ_OK the message may be partly filled, so callers
// must drop it.
class_bl_sms_diag_q31::READ_RESULT class_bl_sms_diag_q31::read_message(class_msg& message, int box,
                                                                       quint32 id, quint32 type,
                                                                       MEMORY_LOCATION location)
{
    unsigned int offset = 0;
    for (int part = 0; part < max_message_parts; ++part) {
        class_send_cmd cmd;
        m_protocol_diag->make_sms_get_cmd_q31(cmd, box, id, type, location, offset);
        class_response_cmd reply;
        if (exchange(reply, cmd, m_time_out) != 0)
            return READ_FAILED;
        const unsigned int before = offset;
        int more = 0;
        const int decoded = m_protocol_diag->parse_sms_get_cmd_q31(message, reply, offset, more);
        // A part of the wrong length (or of a length no message has) was not read:
        // the load fails rather than leave the message out unsaid.
        if (decoded == class_diag_record::short_reply)
            return READ_FAILED;
        if (decoded != 0)
            return READ_REFUSED;
        if (more == 0)
            return READ_OK;
        // More parts announced but this one carried nothing: asking again would get the same.
        if (offset == before)
            return READ_FAILED;
    }
    // Reached when the last permitted part still announced another: a message cut off at the bound
    // is not passed off as complete.
    return READ_FAILED;
}

int class_bl_sms_diag_q31::sms_get_memory_usage(int& used, int& total, MEMORY_LOCATION location)
{
    if (!m_protocol_diag)
        return 3;
    class_send_cmd cmd;
    m_protocol_diag->make_sms_get_memory_usage_cmd_andriod(cmd, location);
    class_response_cmd reply;
    if (exchange(reply, cmd, m_time_out) != 0)
        return 3;
    // Decoded into locals so that the caller's figures change only on success; sms_load relies on
    // this to keep its 0 after a failure.
    int u = 0;
    int t = 0;
    // A refusal is a failure too: the outputs would otherwise pass for the device's figures.
    if (m_protocol_diag->parse_sms_get_memory_usage_res_andriod(u, t, reply) != 0)
        return 3;
    used = u;
    total = t;
    return 0;
}

// No exchange takes place. The list is replaced, not extended, and an empty cache gives an empty
// list with 0. A single store cannot be asked for: locations other than MEMORY_LOCATION_ALL answer
// 4.
int class_bl_sms_diag_q31::sms_get_all(QList<class_msg>& messages, MEMORY_LOCATION location)
{
    if (location != MEMORY_LOCATION_ALL)
        return 4;
    messages = msg_cache;
    return 0;
}

// Sends the encoded body in parts, for a new message or for an edit. The builder has to move
// position and remaining on, since nothing else here does and the loop ends on remaining. The text
// buffer must outlive the loop because position points into it. Each reply overwrites last_id, so
// the caller gets the id from the last part.
int class_bl_sms_diag_q31::store_parts(class_msg& message, bool add, unsigned int& last_id)
{
    const QByteArray text = class_protocol_diag_q31_sms::encode_body(message.body, message.location);
    const char* position = text.constData();
    int remaining = text.size();
    unsigned int offset = 0;
    // The condition is tested at the end so that an empty body still sends one command.
    do {
        class_send_cmd cmd;
        m_protocol_diag->make_sms_add_edit_cmd_q31(cmd, position, remaining, offset, message, add);
        class_response_cmd reply;
        if (exchange(reply, cmd, m_time_out) != 0) {
            emit signal_sms_loading(-1, -1);
            return 3;
        }
        if (add) {
            int id = 0;
            if (m_protocol_diag->parse_sms_add_cmd_q31(id, reply) != 0) {
                emit signal_sms_loading(-1, -1);
                return 3;
            }
            last_id = static_cast<unsigned int>(id);
        } else {
            unsigned int a = 0, b = 0, c = 0;
            const int decoded = m_protocol_diag->parse_sms_edit_cmd_q31(a, b, c, reply);
            if (decoded != 0) {
                emit signal_sms_loading(-1, -1);
                // A reply cut short is no refusal: what the device stored is not known.
                return decoded == class_diag_record::short_reply ? 3 : 4;
            }
            // Of the three values in the edit reply, only the third is kept, as the message's id.
            last_id = c;
        }
        // Moves by the full part size even after a shorter last part, which does no harm as the
        // loop then ends. The parts start at 0, part_bytes_out, twice part_bytes_out and so on.
        offset += class_protocol_diag_q31_sms::part_bytes_out;
    } while (remaining > 0);
    return 0;
}

int class_bl_sms_diag_q31::sms_add(int& id, class_msg& message)
{
    if (!m_protocol_diag)
        return 3;
    unsigned int last_id = 0;
    const int r = store_parts(message, true, last_id);
    if (r != 0)
        return r;
    // From here on the device has stored the message, so the caller's object takes the new id and
    // folder and is then cached. After a failure neither it nor id has changed.
    message.index = static_cast<int>(last_id);
    // Derives the folder from the status: 1 and 2 give 0, 16 gives 2, 4 gives 3 and 8 gives 1.
    // Another status keeps the folder the caller set. sms_edit and sms_send write the same pairs
    // by hand, so change them together.
    switch (message.status) {
    case 1:
    case 2:
        message.folder = 0;
        break;
    case 16:
        message.folder = 2;
        break;
    case 4:
        message.folder = 3;
        break;
    case 8:
        message.folder = 1;
        break;
    default:
        break;
    }
    msg_cache.append(message);
    id = message.index;
    return 0;
}

int class_bl_sms_diag_q31::sms_edit(class_msg& message)
{
    if (!m_protocol_diag)
        return 3;
    unsigned int last_id = 0;
    const int r = store_parts(message, false, last_id);
    if (r != 0)
        return r;
    // The search must come before message.index is overwritten, because it needs the old id.
    // Status 16 is required as well, so a message of another status with the same index is left in
    // place.
    int found = -1;
    for (int i = 0; i < msg_cache.size(); ++i) {
        if (msg_cache.at(i).index == message.index && msg_cache.at(i).status == 16) {
            found = i;
            break;
        }
    }
    message.index = static_cast<int>(last_id);
    message.folder = 2;
    message.status = 16;
    // The entry is removed and appended again, so an edited message moves to the end of the cache.
    // If none was found, it is simply added.
    if (found >= 0)
        msg_cache.removeAt(found);
    msg_cache.append(message);
    return 0;
}

// Sends one copy per number in the list separated by semicolons, and stores each copy before the
// next goes out. "A; ;B" gives two sends, since the blank entry is skipped. A failure ends the run
// at once: earlier copies stay sent and stored, and id is not written. With no usable number the
// answer is 0 and id is untouched.
int class_bl_sms_diag_q31::sms_send(int& id, class_msg& message)
{
    if (!m_protocol_diag)
        return 3;
    const QStringList numbers = message.number.split(QLatin1Char(';'));
    bool sent = false;
    int last_id = 0;
    for (const QString& number : numbers) {
        class_msg copy = message;
        copy.number = number.trimmed();
        copy.index = -1;
        if (copy.number.isEmpty())
            continue;
        // The whole text sets the wait for each of its parts: 600 encoded bytes give 600 / 256 + 1
        // = 3, times 5 times 1200 ms, so 18000 ms. An empty text waits 6000 ms.
        const QByteArray text = class_protocol_diag_q31_sms::encode_body(copy.body, MEMORY_LOCATION_SM);
        // A send waits for the network as well as for the device: longer for longer texts.
        const int time_out = (text.size() / 256 + 1) * 5 * m_time_out;
        const char* position = text.constData();
        int remaining = text.size();
        unsigned int offset = 0;
        unsigned int a = 0, b = 0;
        int sent_id = 0;
        do {
            class_send_cmd cmd;
            m_protocol_diag->make_sms_send_cmd_q31(cmd, position, remaining, offset, copy);
            class_response_cmd reply;
            if (exchange(reply, cmd, time_out) != 0) {
                emit signal_sms_loading(-1, -1);
                return 3;
            }
            if (m_protocol_diag->parse_sms_send_cmd_q31(a, b, sent_id, reply) != 0)
                return 3;
            offset += class_protocol_diag_q31_sms::part_bytes_out;
        } while (remaining > 0);

        // Folder and status are set before sms_add because the builder there receives the message.
        // The index from sending is replaced by the id of the stored copy.
        copy.folder = 3;
        copy.status = 4;
        copy.index = sent_id;
        int stored = 0;
        // The message has already gone out at this point, so a failure answered from here does not
        // mean that nothing was sent.
        const int r = sms_add(stored, copy);
        if (r != 0)
            return r;
        sent = true;
        last_id = stored;
    }
    if (sent)
        id = last_id;
    return 0;
}

int class_bl_sms_diag_q31::sms_delete(int index, MEMORY_LOCATION location, MSG_TYPE type, int box)
{
    if (!m_protocol_diag)
        return 3;
    class_send_cmd cmd;
    m_protocol_diag->make_sms_delete_cmd_q31(cmd, index, location, type, box);
    class_response_cmd reply;
    if (exchange(reply, cmd, m_time_out) != 0 || m_protocol_diag->parse_sms_delete_cmd_q31(reply) != 0) {
        emit signal_sms_loading(-1, -1);
        return 3;
    }
    // Done only after the device confirmed. An index is matched together with its location, as the
    // index alone need not be unique across stores; type and box are not compared.
    for (int i = 0; i < msg_cache.size(); ++i) {
        if (msg_cache.at(i).index == index && msg_cache.at(i).location == location) {
            msg_cache.removeAt(i);
            break;
        }
    }
    return 0;
}

// A single command names the location and the box, with no message index. A failed exchange and a
// refusal both answer 3.
int class_bl_sms_diag_q31::sms_delete_all(MEMORY_LOCATION location, int box)
{
    if (!m_protocol_diag)
        return 3;
    class_send_cmd cmd;
    m_protocol_diag->make_sms_delete_all_cmd_q31(cmd, location, static_cast<unsigned int>(box));
    class_response_cmd reply;
    if (exchange(reply, cmd, m_time_out) != 0 || m_protocol_diag->parse_sms_delete_all_cmd_q31(reply) != 0)
        return 3;
    return 0;
}

int class_bl_sms_diag_q31::sms_set_status(class_msg message, bool read)
{
    if (!m_protocol_diag)
        return 3;
    class_send_cmd cmd;
    m_protocol_diag->make_sms_set_status_cmd_q31(cmd, static_cast<unsigned int>(message.folder),
                                                 message.index,
                                                 static_cast<MEMORY_LOCATION>(message.location), read);
    class_response_cmd reply;
    if (exchange(reply, cmd, m_time_out) != 0)
        return 3;
    // A refusal answers 4 here, unlike sms_delete, so the caller can tell it from a failed
    // exchange.
    if (m_protocol_diag->parse_sms_set_status_cmd_q31(reply) != 0)
        return 4;
    // The caller's copy replaces the whole cached entry, not just its status: 1 for read, 2 for
    // unread. Since message is passed by value, the caller's object keeps its old status. A
    // message not in the cache still gives 0, as the device has made the change.
    for (int i = msg_cache.size() - 1; i >= 0; --i) {
        if (msg_cache.at(i).index == message.index && msg_cache.at(i).msg_type == message.msg_type) {
            message.status = read ? 1 : 2;
            msg_cache[i] = message;
            break;
        }
    }
    return 0;
}

int class_bl_sms_diag_q31::sms_get_boxes(QList<class_msg_box>&)
{
    return 4;
}

int class_bl_sms_diag_q31::sms_add_box(int, const class_msg_box&)
{
    return 4;
}

int class_bl_sms_diag_q31::sms_edit_box(const class_msg_box&)
{
    return 4;
}

int class_bl_sms_diag_q31::sms_delete_box(int)
{
    return 4;
}

// Passes on a message only after the frame's header, result, storage and type have been checked.
// The frame carries no text, only where to find it, so the message is fetched with exchanges made
// inside the slot.
void class_bl_sms_diag_q31::slot_sms_new_arrival(class_response_cmd response)
{
    qCDebug(devlink_log) << "vortel slot_sms_new_arrival cmd_header" << response.header.toHex();
    // A frame that failed its check cannot say which message to read.
    if (response.header != new_mail_header || response.result != 0 || !m_protocol_diag)
        return;
    q31_diag_new_sms_ind indication;
    if (m_protocol_diag->parse_sms_new_arrival_ind_q31(indication, response) != 0)
        return;
    qCDebug(devlink_log) << "vortel slot_sms_new_arrival delete_index =" << indication.delete_index;
    // The read below asks for MEMORY_LOCATION_ME, so an id from another storage would point at the
    // wrong message.
    if (indication.storage_code != class_protocol_diag_q31_sms::STORAGE_ME) {
        qCDebug(devlink_log) << "vortel slot_sms_new_arrival location != MEMORY_LOCATION_ME";
        return;
    }
    if (indication.type_code != 1) {
        qCDebug(devlink_log) << "vortel slot_sms_new_arrival 1 != res.msg_type";
        return;
    }
    class_msg message;
    const READ_RESULT r = read_message(message, indication.box, indication.message_id, indication.type_code,
                                       MEMORY_LOCATION_ME);
    if (r == READ_REFUSED) {
        qCDebug(devlink_log) << "vortel error slot_sms_new_arrival protocol_error_sms";
        return;
    }
    // A failed read is dropped without a signal, and the cache stays as it was.
    if (r != READ_OK)
        return;
    if (message.msg_type == 1) {
        qCDebug(devlink_log) << "vortel slot_sms_new_arrival emit signal_sms_new_arrival";
        // Cached before the signal, so a directly connected receiver that calls sms_get_all
        // already finds the message, at the front.
        msg_cache.prepend(message);
        emit signal_sms_new_arrival(message, indication.delete_index);
    }
}
