/*
 * Keeps a phone book in step with a device over DIAG, with contacts travelling as vCard 2.1 text.
 * contact_load fetches the index lists of the device memory and the SIM, reads each contact in
 * pieces, decodes the text and fills m_contact_cache, which contact_get_all and contact_delete_all
 * then work from, so a load has to come first. Adding and editing encode a contact, send it piece
 * by piece and touch the cache after the device has accepted it. Failures leave through fail,
 * which also tells progress listeners that loading is over.
 */
#include "class_bl_contact_diag_base.h"

#include "class_data_router.h"
#include "class_protocol_diag.h"

#include <QBuffer>
#include <QTextStream>

namespace {

// A value on one vCard line: a line break inside it would start a property of its own.
QString one_line(QString text)
{
    // The pair has to go first so that it becomes one space; replacing the single characters first
    // would turn it into two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The part behind the first c: "a:b:c" gives "b:c". Without c the whole text comes back, so a
// caller cannot tell from the result whether c was there.
QString after_first(const QString& text, QChar c)
{
    const int at = text.indexOf(c);
    return at < 0 ? text : text.mid(at + 1);
}

// The counterpart: "a;b;c" gives "a", a leading separator gives an empty string, and text without
// c comes back whole.
QString before_first(const QString& text, QChar c)
{
    const int at = text.indexOf(c);
    return at < 0 ? text : text.left(at);
}

const char* const crlf = "\r\n";

} // namespace

class_bl_contact_diag_base::class_bl_contact_diag_base(QObject* parent) : class_bl_contact_base(parent)
{
    // Used for each single exchange, so reading a long contact in several pieces may take several
    // times this long.
    m_time_out = 3000;
}

// Lets an error path signal and return in one statement. Nested calls each pass through here, so
// one failed load can emit the pair more than once, and failed writes emit it too; a listener must
// put up with repeats.
int class_bl_contact_diag_base::fail(int code)
{
    emit signal_contact_loading(-1, -1);
    return code;
}

// Sends one request and maps the outcome to two codes: 4 when the request could not be built, 3
// when there is no router, sending failed or the reply carries a bad result. The caller passes the
// builder's return value as built, and that is tested first, so a refused request answers 4 even
// without a router.
int class_bl_contact_diag_base::exchange(class_response_cmd& reply, const class_send_cmd& cmd, int built)
{
    // A request its builder refused is never sent.
    if (built != 0 || cmd.data.isEmpty())
        return 4;
    if (!m_data_router)
        return 3;
    // Starts from a default reply so that no field of an earlier answer can be taken for this one.
    reply = class_response_cmd();
    if (m_data_router->send_and_receive_cmd(reply, cmd, m_time_out) != 0 || reply.result != 0)
        return 3;
    return 0;
}

// Fetches both index lists before any contact, because the total has to be known for the first
// progress signal. With 3 contacts in the device memory and 2 on the SIM, it starts with 0 of 5.
int class_bl_contact_diag_base::contact_load()
{
    // The old cache goes before anything is read. After a failed load it is empty or holds just
    // the device-memory contacts, never the previous contents.
    m_contact_cache.clear();
    m_all_indexes.clear();
    m_me_indexes.clear();
    if (contact_load_index(m_me_indexes, MEMORY_LOCATION_ME) != 0)
        return fail(3);
    m_all_indexes.append(m_me_indexes);
    m_sm_indexes.clear();
    if (contact_load_index(m_sm_indexes, MEMORY_LOCATION_SM) != 0)
        return fail(3);
    m_all_indexes.append(m_sm_indexes);
    m_total = m_all_indexes.size();
    emit signal_contact_loading(0, m_total);
    // The device memory comes first, so cached contacts have the order of m_all_indexes and the
    // progress count rises without a jump.
    if (contact_load(MEMORY_LOCATION_ME) != 0 || contact_load(MEMORY_LOCATION_SM) != 0)
        return fail(3);
    emit signal_contact_loading(-1, -1);
    return 0;
}

// Reads one location using the index list contact_load has stored, and appends to the cache
// without clearing it.
int class_bl_contact_diag_base::contact_load(MEMORY_LOCATION location)
{
    const QList<int>* indexes = nullptr;
    int base = 0;
    if (location == MEMORY_LOCATION_ME) {
        indexes = &m_me_indexes;
    } else if (location == MEMORY_LOCATION_SM) {
        indexes = &m_sm_indexes;
        // SIM contacts are counted on from the device-memory ones.
        base = m_me_indexes.size();
    } else {
        // Only the device memory and the SIM have index lists.
        return fail(4);
    }
    // An empty location is a success. It has to be caught here because contact_load_content
    // answers 4 for an empty list, which would fail the whole load.
    if (indexes->isEmpty())
        return 0;
    // Collected in a local list, so a location that breaks off halfway adds nothing to the cache.
    QList<class_contact> read;
    const int r = contact_load_content(read, *indexes, location, base);
    if (r != 0)
        return fail(r);
    m_contact_cache.append(read);
    return 0;
}

int class_bl_contact_diag_base::contact_load_index(QList<int>& indexes, MEMORY_LOCATION location)
{
    if (!m_protocol_diag)
        return fail(3);
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_get_contact_index_list_cmd(cmd, location);
    class_response_cmd reply;
    const int r = exchange(reply, cmd, built);
    if (r != 0)
        return fail(r);
    // The decoder fills a local list; if it fails, the caller's list has gained no partial
    // entries.
    QList<int> found;
    if (m_protocol_diag->parse_get_contact_index_list_cmd(found, reply) != 0)
        return fail(4);
    indexes.append(found);
    return 0;
}

// Reads the contacts named by indexes one after another and gives up at the first failure. By then
// contacts may hold those read so far, so the caller must drop the list on a non-zero result.
int class_bl_contact_diag_base::contact_load_content(QList<class_contact>& contacts, QList<int> indexes,
                                                     MEMORY_LOCATION location, int base)
{
    contacts.clear();
    if (indexes.isEmpty() || !m_protocol_diag)
        return fail(4);
    // Enough reads for the longest text the decoder accepts; a device that never
    // completes a contact stops there.
    const int max_reads =
        class_protocol_diag_contact::max_vcard_bytes / class_protocol_diag_contact::chunk_bytes + 1;
    for (int i = 0; i < indexes.size(); ++i) {
        class_contact contact;
        // These four carry the state from one read of a contact to the next: the decoder gets them
        // each time, and the next request asks from the offset it left. They are declared inside
        // the loop so that each contact starts from zero.
        int offset = 0;
        int total = 0;
        QByteArray text;
        bool done = false;
        for (int reads = 0; !done; ++reads) {
            // reads counts from 0, so with a limit of 4 the reads 0 to 3 are sent and a fifth is
            // refused.
            if (reads >= max_reads)
                return fail(4);
            class_send_cmd cmd;
            const int built = m_protocol_diag->make_read_contact_cmd(cmd, location, indexes.at(i), offset);
            class_response_cmd reply;
            const int r = exchange(reply, cmd, built);
            if (r != 0)
                return fail(r);
            const int before = offset;
            if (m_protocol_diag->parse_read_contact_cmd(contact, reply, offset, total, text, done) != 0)
                return fail(4);
            if (!done && offset == before)
                return fail(4); // the same read would get the same answer
        }
        // Counts from 1 across both locations: with 3 device contacts, base is 3 for the SIM and
        // its first contact reports 0 + 3 + 1 = 4.
        emit signal_contact_loading(i + base + 1, m_total);
        decode_contact_vcard_file(contact, text);
        contacts.append(contact);
    }
    for (class_contact& c : contacts)
        c.location = location;
    return 0;
}

// Answers from the cache without asking the device, and replaces the caller's list. One location
// alone is not offered: a value other than MEMORY_LOCATION_ALL gives 4.
int class_bl_contact_diag_base::contact_get_all(QList<class_contact>& contacts, MEMORY_LOCATION location)
{
    if (location != MEMORY_LOCATION_ALL)
        return fail(4);
    contacts = m_contact_cache;
    return 0;
}

// Common path of contact_add, which passes operation 0, and contact_edit, which passes 1. The text
// is sent in as many requests as it needs, and each must be accepted before the next goes out.
int class_bl_contact_diag_base::write_contact(const class_contact& contact, int operation, int& index)
{
    if (!m_protocol_diag)
        return fail(3);
    QByteArray vcard;
    if (encode_contact_vcard_file(contact, vcard) != 0)
        return fail(4);
    int remaining = vcard.size();
    int chunk = 0;
    // The loop changes neither remaining nor chunk itself; it depends on the builder to move both
    // forward, and ends when nothing remains.
    do {
        class_send_cmd cmd;
        const int built =
            m_protocol_diag->make_add_modifiy_contact_cmd(cmd, operation, remaining, contact, chunk, vcard);
        class_response_cmd reply;
        const int r = exchange(reply, cmd, built);
        if (r != 0)
            return fail(r);
        int decoded = 0;
        if (m_protocol_diag->parse_add_modifiy_contact_cmd(operation, decoded, reply) != 0)
            return fail(4);
        // Overwritten after each accepted piece, so the caller ends up with the number from the
        // last reply.
        index = decoded;
    } while (remaining > 0);
    return 0;
}

int class_bl_contact_diag_base::contact_add(int& index, const class_contact& contact)
{
    int decoded = 0;
    const int r = write_contact(contact, 0, decoded);
    // Set on failure as well, to 0 or to the number from the last accepted piece, so the result
    // must be tested before index is used.
    index = decoded;
    if (r != 0)
        return r;
    // The caller's contact does not have the device's number yet. The cached copy gets it, so that
    // later edits and deletions can refer to this entry.
    class_contact copy = contact;
    copy.index = decoded;
    m_contact_cache.append(copy);
    return 0;
}

// Changes the device first and the cache second, so a refused edit leaves the cached contact as it
// was. The number decoded from the reply is not needed, as the contact already has its index.
int class_bl_contact_diag_base::contact_edit(const class_contact& contact)
{
    int decoded = 0;
    const int r = write_contact(contact, 1, decoded);
    if (r != 0)
        return r;
    for (class_contact& c : m_contact_cache) {
        if (c.index == contact.index) {
            c = contact;
            break;
        }
    }
    return 0;
}

// Speaks to the device and leaves the cache alone; contact_delete_all takes the entry out itself
// once this has succeeded.
int class_bl_contact_diag_base::contact_delete(int index, MEMORY_LOCATION location)
{
    if (!m_protocol_diag)
        return fail(3);
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_delete_contact_cmd(cmd, index, location);
    class_response_cmd reply;
    const int r = exchange(reply, cmd, built);
    if (r != 0)
        return fail(r);
    if (m_protocol_diag->parse_delete_contact_cmd(index, reply) != 0)
        return fail(4);
    return 0;
}

// Empties one group in one location, going by the cache. For group 5, a contact in no group or in
// 5 alone is deleted, one in 5 and 7 stays with 7 alone, and one in 7 alone is left as it is. The
// first failure ends the run, and what was done until then stays done on the device and in the
// cache.
int class_bl_contact_diag_base::contact_delete_all(int group_id, MEMORY_LOCATION location)
{
    int i = 0;
    while (i < m_contact_cache.size()) {
        // A copy and not a reference, because the cache is changed further down while the contact
        // is still in use.
        const class_contact contact = m_contact_cache.at(i);
        if (contact.location != location) {
            ++i;
            continue;
        }
        const bool lone =
            contact.groups.isEmpty() || (contact.groups.size() == 1 && contact.groups.first().id == group_id);
        if (lone) {
            const int r = contact_delete(contact.index, location);
            if (r != 0)
                return r;
            // The next contact moves into position i, so the loop goes on without raising i;
            // otherwise that contact would be skipped.
            m_contact_cache.removeAt(i);
            continue;
        }
        if (contact.groups.size() > 1) {
            class_contact copy = contact;
            for (int g = 0; g < copy.groups.size(); ++g) {
                if (copy.groups.at(g).id == group_id) {
                    // Removal shifts the later groups, but the loop ends right after the edit, so
                    // no shifted position is visited.
                    copy.groups.removeAt(g);
                    const int r = contact_edit(copy);
                    if (r != 0)
                        return r;
                    m_contact_cache[i] = copy;
                    break;
                }
            }
        }
        ++i;
    }
    return 0;
}

int class_bl_contact_diag_base::contact_load_group(QList<class_contact_group>& groups, quint16 group_number)
{
    if (!m_protocol_diag)
        return fail(3);
    // From here on a failure leaves the list without the caller's old entries, whereas a missing
    // protocol object, tested above, leaves them in place.
    groups.clear();
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_get_contact_group_cmd(cmd, group_number);
    class_response_cmd reply;
    const int r = exchange(reply, cmd, built);
    if (r != 0)
        return fail(r);
    if (m_protocol_diag->parse_get_contact_group_cmd(groups, reply) != 0)
        return fail(4);
    m_group_cache = groups;
    return 0;
}

int class_bl_contact_diag_base::contact_get_groups(QList<class_contact_group>& groups)
{
    if (!m_protocol_diag)
        return fail(3);
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_get_contact_group_cmd(cmd, 0);
    class_response_cmd reply;
    const int r = exchange(reply, cmd, built);
    if (r != 0)
        return fail(r);
    if (m_protocol_diag->parse_get_contact_group_cmd(groups, reply) != 0)
        return fail(4);
    // Stored after a successful decode, so a failed read keeps the groups known before.
    m_group_cache = groups;
    return 0;
}

int class_bl_contact_diag_base::contact_add_group(int& id, const class_contact_group& group)
{
    if (!m_protocol_diag)
        return fail(3);
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_edit_contact_group_cmd(cmd, 0);
    class_response_cmd reply;
    const int r = exchange(reply, cmd, built);
    if (r != 0)
        return fail(r);
    int decoded = 0;
    if (m_protocol_diag->parse_edit_contact_group_cmd(0, decoded, reply) != 0)
        return fail(4);
    // The caller's id changes only once the device's number has been decoded; on failure it stands
    // as passed in.
    id = decoded;
    class_contact_group copy = group;
    copy.id = decoded;
    m_group_cache.append(copy);
    return 0;
}

int class_bl_contact_diag_base::contact_edit_group(const class_contact_group& group)
{
    if (!m_protocol_diag)
        return fail(3);
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_edit_contact_group_cmd(cmd, 1);
    class_response_cmd reply;
    const int r = exchange(reply, cmd, built);
    if (r != 0)
        return fail(r);
    int decoded = 0;
    if (m_protocol_diag->parse_edit_contact_group_cmd(1, decoded, reply) != 0)
        return fail(4);
    class_contact_group copy = group;
    copy.id = decoded;
    m_group_cache.append(copy);
    return 0;
}

int class_bl_contact_diag_base::contact_get_sim_field_para(MEMORY_LOCATION location, int field, int& first,
                                                           int& second)
{
    if (!m_protocol_diag)
        return fail(3);
    class_send_cmd cmd;
    const int built = m_protocol_diag->make_get_sim_field_param_cmd(cmd, location, field);
    class_response_cmd reply;
    const int r = exchange(reply, cmd, built);
    if (r != 0)
        return fail(r);
    // Decoded into locals so that first and second change together, and only on success.
    int a = 0, b = 0;
    if (m_protocol_diag->parse_get_sim_field_param_cmd(a, b, reply) != 0)
        return fail(4);
    first = a;
    second = b;
    return 0;
}

// --- vCard 2.1 ---

int class_bl_contact_diag_base::encode_contact_vcard_file(const class_contact& contact,
                                                          QByteArray& vcard) const
{
    // Whatever the array held is dropped, since the stream writes the card into it from the
    // beginning.
    vcard.clear();
    QBuffer buffer(&vcard);
    buffer.open(QIODevice::WriteOnly);
    QTextStream out(&buffer);
    // Without this the stream would use its default encoding, while the N and ADR lines declare
    // UTF-8.
    out.setCodec("UTF-8");
    // A byte order mark would stand in front of BEGIN:VCARD and so become part of the first line.
    out.setGenerateByteOrderMark(false);
    out << "BEGIN:VCARD" << crlf << "VERSION:2.1" << crlf;
    encode_contact_vcard_file_name(contact, out);
    encode_contact_vcard_file_phone_num(contact, out);
    encode_contact_vcard_file_email(contact, out);
    encode_contact_vcard_file_postal_address(contact, out);
    out << "END:VCARD" << crlf;
    // The stream buffers its output; this pushes the rest through to vcard, whose size
    // write_contact takes as the amount to send.
    out.flush();
    return 0;
}

void class_bl_contact_diag_base::encode_contact_vcard_file_name(const class_contact& contact,
                                                                QTextStream& out) const
{
    // No names, no N line. If one of the two names is missing its place stays empty, so the
    // semicolon between them is still written and the decoder finds each part where it expects it.
    if (contact.names.isEmpty())
        return;
    out << "N;"
        << "CHARSET=UTF-8:" << one_line(contact.names.value(QStringLiteral("FAMILYNAME"))) << ";"
        << one_line(contact.names.value(QStringLiteral("GIVENNAME"))) << crlf;
}

// Every value of a key is written: a second number under the same key is a number of its own.
void class_bl_contact_diag_base::encode_contact_vcard_file_phone_num(const class_contact& contact,
                                                                     QTextStream& out) const
{
    // The key is the complete front part of the line: the key TEL;CELL with the value 123 gives
    // TEL;CELL:123. add_tel_to_contact builds its keys in this form, so what was read can be
    // written back.
    for (auto it = contact.phones.constBegin(); it != contact.phones.constEnd(); ++it)
        out << one_line(it.key()) << ":" << one_line(it.value()) << crlf;
}

void class_bl_contact_diag_base::encode_contact_vcard_file_email(const class_contact& contact,
                                                                 QTextStream& out) const
{
    // The keys again serve as the front of the line, in the form add_email_to_contact stores them.
    for (auto it = contact.emails.constBegin(); it != contact.emails.constEnd(); ++it)
        out << one_line(it.key()) << ":" << one_line(it.value()) << crlf;
}

void class_bl_contact_diag_base::encode_contact_vcard_file_postal_address(const class_contact& contact,
                                                                          QTextStream& out) const
{
    // The order is fixed: after the two empty leading fields these become pieces 2 to 6, which
    // add_adr_to_contact picks out by position.
    static const char* const parts[] = {"STREET", "CITY", "PROVINCE", "POSTCODE", "COUNTRY"};
    for (auto it = contact.addresses.constBegin(); it != contact.addresses.constEnd(); ++it) {
        out << one_line(it.key()) << ";"
            << "CHARSET=UTF-8:"
            << ";;";
        for (int i = 0; i < 5; ++i) {
            if (i > 0)
                out << ";";
            out << one_line(it.value().value(QLatin1String(parts[i])));
        }
        out << crlf;
    }
}

void class_bl_contact_diag_base::decode_contact_vcard_file(class_contact& contact,
                                                           const QByteArray& vcard) const
{
    // Splitting at the line feed and then dropping a trailing carriage return accepts both CRLF
    // and bare LF line ends.
    const QStringList lines = QString::fromUtf8(vcard).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        get_contact_infor_from_str(contact, line);
    }
}

void class_bl_contact_diag_base::get_contact_infor_from_str(class_contact& contact, const QString& line) const
{
    // The property name is what stands before the first semicolon. Lines without one, such as
    // BEGIN:VCARD or VERSION:2.1, hold no contact data and are passed over, as are names not
    // listed below.
    const int semicolon = line.indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return;
    const QString name = line.left(semicolon);
    if (name == QLatin1String("N"))
        add_name_to_contact(contact, line);
    else if (name == QLatin1String("TEL"))
        add_tel_to_contact(contact, line);
    else if (name == QLatin1String("ADR"))
        add_adr_to_contact(contact, line);
    else if (name == QLatin1String("EMAIL"))
        add_email_to_contact(contact, line);
}

void class_bl_contact_diag_base::add_name_to_contact(class_contact& contact, const QString& line) const
{
    // From N;CHARSET=UTF-8:Doe;Jane this leaves Doe;Jane, which the next two lines split into
    // family Doe and given Jane. A third field would be cut off from the given name.
    const QString value = after_first(line, QLatin1Char(':'));
    QString family = before_first(value, QLatin1Char(';'));
    const QString given = before_first(after_first(value, QLatin1Char(';')), QLatin1Char(';'));
    // Depends on the location the contact has when the line is decoded: for the SIM and other
    // places the family part is dropped, and for the device memory the word null counts as no
    // family name.
    if (contact.location == MEMORY_LOCATION_SM || contact.location == MEMORY_LOCATION_OTHER)
        family.clear();
    else if (contact.location == MEMORY_LOCATION_ME && family == QLatin1String("null"))
        family.clear();
    contact.names.insert(QStringLiteral("FAMILYNAME"), family);
    contact.names.insert(QStringLiteral("GIVENNAME"), given);
}

// Reduces the parameters to one of a fixed set of keys. TEL;CELL;WORK:123 has the parameters
// CELL;WORK, so kind is CELL, detail is WORK and the number is stored under TEL;CELL;WORK.
void class_bl_contact_diag_base::add_tel_to_contact(class_contact& contact, const QString& line) const
{
    const QString value = after_first(line, QLatin1Char(':'));
    const QString head = before_first(line, QLatin1Char(':'));
    const QString parameters = after_first(head, QLatin1Char(';'));
    QString kind = parameters;
    QString detail;
    if (parameters.contains(QLatin1Char(';'))) {
        kind = before_first(parameters, QLatin1Char(';'));
        detail = after_first(parameters, QLatin1Char(';'));
    }
    // Stays empty for an unknown kind, or for CELL and FAX with a detail other than WORK or HOME;
    // such a number is not stored.
    QString key;
    if (kind == QLatin1String("CELL") || kind == QLatin1String("FAX")) {
        if (detail == QLatin1String("WORK"))
            key = QStringLiteral("TEL;") + kind + QStringLiteral(";WORK");
        else if (detail == QLatin1String("HOME"))
            key = QStringLiteral("TEL;") + kind + QStringLiteral(";HOME");
        else if (detail.isEmpty())
            key = QStringLiteral("TEL;") + kind;
    } else if (kind == QLatin1String("HOME")) {
        // The detail is not looked at for HOME and WORK, which have one key each.
        key = QStringLiteral("TEL;HOME;VOICE");
    } else if (kind == QLatin1String("WORK")) {
        key = QStringLiteral("TEL;WORK;VOICE");
    }
    if (!key.isEmpty())
        contact.phones.insert(key, value);
}

void class_bl_contact_diag_base::add_email_to_contact(class_contact& contact, const QString& line) const
{
    const QString value = after_first(line, QLatin1Char(':'));
    // EMAIL;HOME;INTERNET:x gives HOME, the text between the first two semicolons. A kind not
    // listed below leaves the key empty and the address unstored.
    const QString kind = before_first(after_first(line, QLatin1Char(';')), QLatin1Char(';'));
    QString key;
    if (kind == QLatin1String("CELL"))
        key = QStringLiteral("EMAIL;CELL;INTERNET");
    else if (kind == QLatin1String("HOME"))
        key = QStringLiteral("EMAIL;HOME;INTERNET");
    else if (kind == QLatin1String("WORK"))
        key = QStringLiteral("EMAIL;WORK;INTERNET");
    else if (kind == QLatin1String("INTERNET"))
        key = QStringLiteral("EMAIL;INTERNET;INTERNET");
    if (!key.isEmpty())
        contact.emails.insert(key, value);
}

void class_bl_contact_diag_base::add_adr_to_contact(class_contact& contact, const QString& line) const
{
    const QString separator = QStringLiteral(";");
    const QString value = after_first(line, QLatin1Char(':'));
    const QString head = before_first(line, QLatin1Char(':'));
    QString type;
    // For the head ADR;HOME;CHARSET=UTF-8 the text before the second semicolon is ADR;HOME, so the
    // type is HOME. ADR;CHARSET=UTF-8 has no second semicolon, which leaves the type empty and
    // selects the plain ADR key.
    const QString to_second = find_str_before_comma(head, 1, separator);
    if (!to_second.isEmpty())
        type = after_first(to_second, QLatin1Char(';'));

    // With a separator added at both ends, each piece lies between two separators, the first and
    // last included. For example a;b becomes ;a;b; with 3 separators and so 2 pieces.
    const QString enclosed = separator + value + separator;
    const int pieces = find_comma_total(enclosed, separator) - 1;
    // An address has exactly seven fields, so six semicolons. With another count the positions
    // below would not fit, and the address is dropped.
    if (pieces != 7)
        return;
    QStringList piece;
    for (int i = 0; i < pieces; ++i) {
        // In ;a;b; the separators are at 0, 2 and 4, so piece 0 runs from 1 up to 2 and piece 1
        // from 3 up to 4.
        const int from = find_comma_position(enclosed, i, separator) + 1;
        const int to = find_comma_position(enclosed, i + 1, separator);
        piece << enclosed.mid(from, to - from);
    }
    QMultiMap<QString, QString> address;
    // Pieces 0 and 1 are not kept; they are the two fields the encoder writes empty.
    address.insert(QStringLiteral("STREET"), piece.at(2));
    address.insert(QStringLiteral("CITY"), piece.at(3));
    address.insert(QStringLiteral("PROVINCE"), piece.at(4));
    address.insert(QStringLiteral("POSTCODE"), piece.at(5));
    address.insert(QStringLiteral("COUNTRY"), piece.at(6));
    if (type == QLatin1String("WORK"))
        contact.addresses.insert(QStringLiteral("ADR;WORK"), address);
    else if (type == QLatin1String("HOME"))
        contact.addresses.insert(QStringLiteral("ADR;HOME"), address);
    else if (type.isEmpty())
        contact.addresses.insert(QStringLiteral("ADR"), address);
}

// Counts any single-character separator, not just commas. A separator of another length gives 0.
int class_bl_contact_diag_base::find_comma_total(const QString& text, const QString& separator)
{
    if (separator.size() != 1)
        return 0;
    return text.count(separator.at(0));
}

// Position of the separator with number n, counted from 0: in a;b;c number 1 is at 3. The answer
// is -1 when there are too few, n is negative or the separator is not one character.
int class_bl_contact_diag_base::find_comma_position(const QString& text, int n, const QString& separator)
{
    if (separator.size() != 1 || n < 0)
        return -1;
    // Starts at -1 so that the first search begins at position 0.
    int at = -1;
    for (int i = 0; i <= n; ++i) {
        at = text.indexOf(separator.at(0), at + 1);
        if (at < 0)
            return -1;
    }
    return at;
}

// The text in front of separator number n: a;b;c with n = 1 gives a;b. An empty result can mean
// that the separator was not found or that it stands at the very start.
QString class_bl_contact_diag_base::find_str_before_comma(const QString& text, int n,
                                                          const QString& separator)
{
    const int at = find_comma_position(text, n, separator);
    return at < 0 ? QString() : text.left(at);
}
