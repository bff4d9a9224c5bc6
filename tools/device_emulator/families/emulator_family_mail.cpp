// The device's mailbox (subsystem 0x0E): memory usage, mail box, list pages,
// message parts, store and send, read state, delete, delete all, and the new-mail
// indication. Seeded from the fixture's [mail] section and its mail/*.msg files.
#include "class_emulator_dispatch.h"
#include "class_emulator_engine.h"
#include "emulator_bytes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace emulator_bytes;

namespace {

// Emulates a mailbox whose messages of all stores lie in one list, where a message is found by its
// store and id together. The loader seeds that list, the diag handlers page through it, read it,
// change it and delete from it, and mail-arrive adds to it and tells the host. Each handler checks
// the request length first, then fills a reply of fixed size and marks a failure in its status
// field. A store or send comes in several requests, gathered in the state's pending entry until
// the last one. Ids for stored, sent and arriving messages come from one counter, next_id.
constexpr quint8 subsystem_mail = 0x0E;
constexpr quint32 storage_me = 6;
constexpr quint32 storage_sm = 5;
constexpr quint32 storage_other = 7;
// Takes the place of a message id in a list page when there is no message at that position.
constexpr quint32 end_of_list = 0xFFFFFFFFu;
// The text field of a 0x23 reply starts at byte 706, and 706 + 384 = 1090 is the whole reply. The
// fixture's part_bytes is held to this limit for that reason.
constexpr int max_part_out = 384;

bool known_storage(quint32 storage)
{
    return storage == storage_me || storage == storage_sm || storage == storage_other;
}

// Low byte first, with no byte order mark and no terminator: "A" becomes 41 00.
QByteArray to_utf16(const QString& s)
{
    QByteArray b(s.size() * 2, '\0');
    for (int i = 0; i < s.size(); ++i) {
        b[2 * i] = char(s.at(i).unicode() & 0xFF);
        b[2 * i + 1] = char(s.at(i).unicode() >> 8);
    }
    return b;
}

// Reads whole pairs only, so an odd last byte is dropped: 5 bytes give 2 units.
QString from_utf16(const QByteArray& b)
{
    QString s;
    for (int i = 0; i + 1 < b.size(); i += 2)
        s.append(QChar(ushort(quint8(b[i]) | (quint8(b[i + 1]) << 8))));
    return s;
}

// The text in the store's own encoding.
QByteArray store_text(quint32 storage, const QString& text)
{
    // The encoding follows from the store, so a message's storage must be settled before its text
    // is encoded. text_of relies on the same link to read it back.
    return storage == storage_me ? text.toUtf8() : to_utf16(text);
}

QString text_of(const emulator_mail_message& m)
{
    return m.storage == storage_me ? QString::fromUtf8(m.text) : from_utf16(m.text);
}

// The device refuses a request of the wrong length as a bad command.
bool expect_length(class_emulator_context& ctx, int length)
{
    if (ctx.request.size() == length)
        return true;
    // The refusal is sent from here: the byte 0x13 and then the request unchanged. A caller that
    // gets false must return without a reply of its own.
    ctx.reply(QByteArray(1, char(0x13)) + ctx.request);
    return false;
}

// Six values from year to second, in the order the requests and replies carry them. An invalid
// time gives six zeros.
void set_time(emulator_mail_message& m, const QDateTime& t)
{
    const int v[] = {t.date().year(), t.date().month(),  t.date().day(),
                     t.time().hour(), t.time().minute(), t.time().second()};
    for (int i = 0; i < 6; ++i)
        m.time[i] = quint16(t.isValid() ? v[i] : 0);
}

// The 0 returned with ok false is not one of the known stores.
quint32 storage_from_name(const QString& name, bool& ok)
{
    ok = true;
    if (name == QLatin1String("me"))
        return storage_me;
    if (name == QLatin1String("sim"))
        return storage_sm;
    if (name == QLatin1String("other"))
        return storage_other;
    ok = false;
    return 0;
}

// A message file: "key: value" lines, a blank line, then the text (UTF-8).
bool read_message_file(const QString& path, emulator_mail_message& m, QString& error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 cannot be read").arg(path);
        return false;
    }
    const QByteArray all = f.readAll();
    // The first pair of newlines ends the header, so later blank lines belong to the text. Without
    // such a pair the whole file is header and the text is empty.
    const int split = all.indexOf("\n\n");
    const QList<QByteArray> head = (split < 0 ? all : all.left(split)).split('\n');
    QString text = split < 0 ? QString() : QString::fromUtf8(all.mid(split + 2));
    // Takes off just one newline, the one that ends the file's last line. A text that should end
    // in a newline needs two.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QString list_text;
    bool have_list = false;
    const QString name = QFileInfo(path).fileName();
    for (const QByteArray& raw : head) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Splits at the first colon only, so the colons in a value such as 2024-03-05 09:07:00
        // survive.
        const int colon = line.indexOf(':');
        if (colon < 0) {
            error = QStringLiteral("%1: line without a key: %2").arg(name, QString::fromUtf8(line));
            return false;
        }
        const QByteArray key = line.left(colon).trimmed();
        const QString value = QString::fromUtf8(line.mid(colon + 1).trimmed());
        // Stays true for the keys that take any value (number, list, refuse_read); the others
        // report a bad value through it to the shared check below.
        bool ok = true;
        if (key == "store") {
            m.storage = storage_from_name(value, ok);
        } else if (key == "id") {
            m.id = value.toUInt(&ok);
        } else if (key == "type") {
            m.type_code = value.toUInt(&ok);
        } else if (key == "status") {
            m.status_code = value.toUInt(&ok);
        } else if (key == "time") {
            const QDateTime t = QDateTime::fromString(value, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            ok = t.isValid();
            set_time(m, t);
        } else if (key == "number") {
            m.number = value.toLatin1();
        } else if (key == "list") {
            list_text = value;
            have_list = true;
        } else if (key == "refuse_read") {
            // Any other word means no and is not an error.
            m.refuse_read = value == QLatin1String("yes") || value == QLatin1String("true");
        } else {
            error = QStringLiteral("%1: unknown key %2").arg(name, QString::fromLatin1(key));
            return false;
        }
        if (!ok) {
            error = QStringLiteral("%1: bad %2: %3").arg(name, QString::fromLatin1(key), value);
            return false;
        }
    }
    // Done after the loop because the store line may stand anywhere in the header and decides the
    // encoding.
    m.text = store_text(m.storage, text);
    // A list line wins even if its value is empty; otherwise the list shows the first 40 units of
    // the text. The list text is UTF-8 in every store, unlike the message text.
    m.list_text = (have_list ? list_text : text.left(40)).toUtf8();
    return true;
}

bool load(class_emulator_state& state, QSettings& ini, const QString& folder, QString& error)
{
    emulator_mail_state& s = state.mail;
    ini.beginGroup(QStringLiteral("mail"));
    bool ok_box = true, ok_cap = true, ok_part = true;
    s.me_box = ini.value(QStringLiteral("box"), s.me_box).toInt(&ok_box);
    s.capacity = ini.value(QStringLiteral("capacity"), s.capacity).toInt(&ok_cap);
    s.part_bytes = ini.value(QStringLiteral("part_bytes"), s.part_bytes).toInt(&ok_part);
    ini.endGroup();
    if (!ok_box || !ok_cap || !ok_part || s.part_bytes < 1 || s.part_bytes > max_part_out) {
        error = QStringLiteral("[mail] box, capacity and part_bytes (1 to 384) must be numbers");
        return false;
    }
    const QDir dir(QDir(folder).filePath(QStringLiteral("mail")));
    // Sorting by file name fixes the order of the messages, and with it the page at which each is
    // listed.
    const QStringList files = dir.entryList({QStringLiteral("*.msg")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        emulator_mail_message m;
        if (!read_message_file(dir.filePath(file), m, error))
            return false;
        // The same id may occur in two different stores, but not twice in one.
        if (s.find(m.storage, m.id) >= 0) {
            error = QStringLiteral("%1: id %2 is used twice in its store").arg(file).arg(m.id);
            return false;
        }
        s.messages.append(m);
        // Keeps the counter above every loaded id: after files with ids 3 and 7 the next message
        // gets at least 8.
        s.next_id = qMax(s.next_id, m.id + 1);
    }
    return true;
}

// 0x22: u16 status at 4, the store's capacity (i32 at 6) and its messages (i32 at 10).
void memory_usage(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 12))
        return;
    const emulator_mail_state& s = ctx.state.mail;
    const quint32 storage = u32(ctx.request, 4);
    QByteArray a = answer(ctx.request, 14);
    if (!known_storage(storage)) {
        put16(a, 4, 1);
    } else {
        // Every store reports the same capacity, while the count covers the requested store alone.
        put32(a, 6, quint32(s.capacity));
        put32(a, 10, quint32(s.count(storage)));
    }
    ctx.reply(a);
}

// 0x20: 276 bytes, the box number (i32 at 10), -1 when the store has none.
void get_box(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 76))
        return;
    QByteArray a = answer(ctx.request, 276);
    const quint32 storage = u32(ctx.request, 4);
    // A box of -1 goes out as FF FF FF FF. Stores other than storage_me report box 0.
    put32(a, 10, quint32(storage == storage_me ? ctx.state.mail.me_box : 0));
    ctx.reply(a);
}

// 0x21: page n of the list is the store's n-th message, one entry of 954 bytes.
void list_page(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 16))
        return;
    const emulator_mail_state& s = ctx.state.mail;
    const quint32 storage = u32(ctx.request, 4);
    const quint32 page = u32(ctx.request, 12);
    QByteArray a = answer(ctx.request, 954);
    const emulator_mail_message* found = nullptr;
    // Counts only messages of the requested store. If the list holds me, sim, me, then page 1 of
    // me is the third entry.
    quint32 n = 0;
    for (const emulator_mail_message& m : s.messages) {
        if (m.storage != storage)
            continue;
        if (n++ == page) {
            found = &m;
            break;
        }
    }
    // With endless_list set, a page past the end repeats the first message of the whole list,
    // whichever store it is in, so a host that waits for end_of_list never gets it.
    if (!found && s.endless_list && !s.messages.isEmpty())
        found = &s.messages.first();
    if (!found) {
        put32(a, 14, end_of_list);
    } else {
        put32(a, 14, found->id);
        put32(a, 22, found->type_code);
        put_bytes(a, 698, found->list_text, 255);
    }
    ctx.reply(a);
}

// 0x23: one part of a message, 1090 bytes, status (u16 at 5) 1 for a message the device does not have.
void get_part(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 25))
        return;
    const emulator_mail_state& s = ctx.state.mail;
    const quint32 storage = u32(ctx.request, 5);
    const quint32 id = u32(ctx.request, 13);
    const quint32 offset = u32(ctx.request, 17);
    QByteArray a = answer(ctx.request, 1090);
    const int i = s.find(storage, id);
    // A message marked refuse_read and an offset beyond the text get the same status as a missing
    // message. An offset equal to the size is accepted and gives an empty last part. The check
    // also keeps total - offset below from wrapping.
    if (i < 0 || s.messages.at(i).refuse_read || offset > quint32(s.messages.at(i).text.size())) {
        put16(a, 5, 1);
        ctx.reply(a);
        return;
    }
    const emulator_mail_message& m = s.messages.at(i);
    const quint32 total = quint32(m.text.size());
    // The device sizes its parts itself (part_bytes), whatever the request asks for.
    quint32 part = qMin(quint32(s.part_bytes), total - offset);
    const bool more = offset + part < total;
    // Comes after more has been worked out: the part is emptied and the flag at 45 is still set,
    // so a host that goes by the returned length never moves on.
    if (s.stuck_part)
        part = 0;
    put32(a, 7, m.storage);
    put32(a, 15, m.id);
    put32(a, 19, total);
    put32(a, 23, m.status_code);
    put32(a, 27, m.type_code);
    for (int k = 0; k < 6; ++k)
        put16(a, 33 + 2 * k, m.time[k]);
    put8(a, 45, (more || s.stuck_part) ? 1 : 0);
    put32(a, 50, part);
    put_bytes(a, 56, m.number, 649);
    // Offsets count bytes in the store's encoding, so a UTF-8 character can be cut between two
    // parts. The host has to join the parts before decoding.
    put_bytes(a, 706, m.text.mid(int(offset), int(part)), max_part_out);
    ctx.reply(a);
}

// 0x24: the parts of a store (add or edit) or a send, gathered until the last.
void store_or_send(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 479))
        return;
    const QByteArray& q = ctx.request;
    emulator_mail_state& s = ctx.state.mail;
    emulator_mail_pending& p = s.pending;
    QByteArray a = answer(q, 170);
    // Every refusal also throws away the parts gathered so far, so the host has to begin again at
    // offset 0.
    const auto refuse = [&] {
        p = emulator_mail_pending();
        put16(a, 5, 1);
        ctx.reply(a);
    };
    const bool send = u8(q, 5) == 0;
    const quint32 offset = u32(q, 45);
    const quint32 length = u32(q, 49);
    const quint32 total = u32(q, 41);
    const quint32 number_length = u16(q, 53);
    // The sum is made in 64 bits because in 32 bits an offset of 0xFFFFFFFF with length 2 would
    // wrap to 1 and pass. The number has room for 40 bytes, from 55 up to the text at 95.
    if (length > 256 || number_length > 40 || quint64(offset) + length > total)
        return refuse();
    // Offset 0 starts afresh and drops an unfinished transfer. The description of the message is
    // taken from this part; later parts add only text.
    if (offset == 0) {
        p = emulator_mail_pending();
        p.active = true;
        p.send = send;
        p.edit = u8(q, 6) == 1;
        p.storage = u32(q, 7);
        p.index = qint32(u32(q, 15));
        p.encoding = u8(q, 20);
        p.total = total;
        p.message.status_code = u32(q, 21);
        p.message.type_code = u32(q, 25);
        for (int k = 0; k < 6; ++k)
            p.message.time[k] = u16(q, 29 + 2 * k);
        p.message.number = q.mid(55, int(number_length));
    } else if (!p.active || p.send != send || quint32(p.text.size()) != offset || p.total != total) {
        return refuse(); // a part out of its place
    }
    p.text.append(q.mid(95, int(length)));
    ++p.parts;
    if (u8(q, 19) != 0) {
        ctx.reply(a); // more parts follow
        return;
    }
    // The part that says it is the last must also complete the announced total.
    if (quint32(p.text.size()) != p.total)
        return refuse();

    if (p.send) {
        if (p.message.number.isEmpty())
            return refuse();
        // A sent message is recorded apart from the mailbox, so it takes an id but no room in a
        // store. Its text stays as the bytes that came in.
        s.sent.append({p.message.number, p.text, p.parts});
        put32(a, 18, s.next_id++);
        p = emulator_mail_pending();
        ctx.reply(a);
        return;
    }
    if (!known_storage(p.storage))
        return refuse();
    emulator_mail_message m = p.message;
    m.storage = p.storage;
    // The incoming encoding and the store's are independent, so the text is decoded and encoded
    // again. "AB" received as 4 bytes of UTF-16 is kept as 2 bytes in storage_me, and get_part
    // then reports a total of 2.
    const QString text = p.encoding == 4 ? QString::fromUtf8(p.text) : from_utf16(p.text);
    m.text = store_text(m.storage, text);
    m.list_text = text.left(40).toUtf8();
    if (p.edit) {
        // An edit replaces the whole record at its old place in the list and carries over only the
        // id. It needs no free room, so it works in a full store.
        const int i = s.find(p.storage, quint32(p.index));
        if (i < 0)
            return refuse();
        m.id = s.messages.at(i).id;
        s.messages[i] = m;
    } else {
        // The limit applies to each store by itself and is checked before an id is used up.
        if (s.count(p.storage) >= s.capacity)
            return refuse(); // the store is full
        m.id = s.next_id++;
        s.messages.append(m);
    }
    put32(a, 10, m.storage);
    put32(a, 14, m.status_code);
    put32(a, 18, m.id);
    p = emulator_mail_pending();
    ctx.reply(a);
}

// 0x25: read (0) or unread (1) at 16; u16 status at 4.
void set_status(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 20))
        return;
    emulator_mail_state& s = ctx.state.mail;
    QByteArray a = answer(ctx.request, 6);
    const int i = s.find(u32(ctx.request, 4), u32(ctx.request, 8));
    if (i < 0)
        put16(a, 4, 1);
    else
        s.messages[i].status_code = u32(ctx.request, 16) ? 1 : 0;
    ctx.reply(a);
}

// 0x26: 8 bytes, u16 status at 6.
void delete_one(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 16))
        return;
    emulator_mail_state& s = ctx.state.mail;
    QByteArray a = answer(ctx.request, 8);
    const int i = s.find(u32(ctx.request, 4), u32(ctx.request, 12));
    if (i < 0)
        put16(a, 6, 1);
    else
        s.messages.removeAt(i);
    ctx.reply(a);
}

// 0x27: empties the store; 8 bytes, u16 status at 6.
void delete_all(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 12))
        return;
    emulator_mail_state& s = ctx.state.mail;
    QByteArray a = answer(ctx.request, 8);
    const quint32 storage = u32(ctx.request, 4);
    if (!known_storage(storage)) {
        put16(a, 6, 1);
    } else {
        // Runs backwards so that a removal shifts only entries already visited. Messages in other
        // stores stay, and an empty store is a success.
        for (int i = s.messages.size() - 1; i >= 0; --i)
            if (s.messages.at(i).storage == storage)
                s.messages.removeAt(i);
    }
    ctx.reply(a);
}

// Carries the store, type, box and id but neither number nor text; the host uses the store and id
// to fetch those with 0x23.
QByteArray new_mail_indication(const emulator_mail_message& m, quint32 box, quint32 delete_index)
{
    QByteArray p(310, '\0');
    put_bytes(p, 0, QByteArray::fromHex("4b0e2800"), 4);
    put32(p, 6, m.storage);
    put32(p, 10, m.type_code);
    put32(p, 14, box);
    put32(p, 18, m.id);
    put32(p, 278, delete_index);
    return p;
}

// mail-arrive [store=me|sim|other] [type=N] [delete-index=N] NUMBER TEXT...
QString arrive(class_emulator_engine& e, const QStringList& args, QString& error)
{
    emulator_mail_state& s = e.state().mail;
    emulator_mail_message m;
    // 1 is unread, the same value that 0x25 sets.
    m.status_code = 1;
    quint32 delete_index = 0;
    int i = 0;
    // Options end at the first argument without an equals sign, which is the number. After that an
    // equals sign is plain text.
    for (; i < args.size() && args.at(i).contains(QLatin1Char('=')); ++i) {
        const QString key = args.at(i).section(QLatin1Char('='), 0, 0);
        const QString value = args.at(i).section(QLatin1Char('='), 1);
        bool ok = true;
        if (key == QLatin1String("store"))
            m.storage = storage_from_name(value, ok);
        else if (key == QLatin1String("type"))
            m.type_code = value.toUInt(&ok);
        else if (key == QLatin1String("delete-index"))
            delete_index = value.toUInt(&ok);
        else
            ok = false;
        if (!ok) {
            error = QStringLiteral("bad argument %1").arg(args.at(i));
            return QString();
        }
    }
    // Only the number is required; without words after it the message has an empty text. Errors
    // return before the mailbox is touched.
    if (i >= args.size()) {
        error = QStringLiteral("mail-arrive [store=me|sim|other] [type=N] [delete-index=N] NUMBER TEXT...");
        return QString();
    }
    m.number = args.at(i).toLatin1();
    const QString text = args.mid(i + 1).join(QLatin1Char(' '));
    m.text = store_text(m.storage, text);
    m.list_text = text.left(40).toUtf8();
    set_time(m, QDateTime::currentDateTime());
    m.id = s.next_id++;
    // A new message goes to the front and becomes page 0 of its store, while loaded and stored
    // ones go to the end. It is added before the indication is sent so that the host can read it
    // at once. The capacity is not consulted here.
    s.messages.prepend(m);
    e.send_unsolicited(new_mail_indication(m, quint32(m.storage == storage_me ? s.me_box : 0), delete_index));
    return QStringLiteral("id %1").arg(m.id);
}

QString list(class_emulator_engine& e, const QStringList&, QString&)
{
    QStringList lines;
    // Number and text go in with one arg call, so that a sequence like %6 inside the number is not
    // taken for the place of the text.
    for (const emulator_mail_message& m : e.state().mail.messages)
        lines << QStringLiteral("id=%1 store=%2 type=%3 status=%4 number=%5 text=%6")
                     .arg(m.id)
                     .arg(m.storage)
                     .arg(m.type_code)
                     .arg(m.status_code)
                     .arg(QString::fromLatin1(m.number), text_of(m).left(60));
    for (const emulator_mail_sent& x : e.state().mail.sent)
        lines << QStringLiteral("sent number=%1 parts=%2 text=%3")
                     .arg(QString::fromLatin1(x.number))
                     .arg(x.parts)
                     .arg(from_utf16(x.text).left(60));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The handlers are plain functions that reach the mailbox through their context or engine
// argument, so a new command needs only its function and one call here.
void emulator_register_mail_family(class_emulator_dispatch& d)
{
    d.add_fixture_loader(QStringLiteral("mail"), load);
    d.add_diag(subsystem_mail, 0x22, memory_usage);
    d.add_diag(subsystem_mail, 0x20, get_box);
    d.add_diag(subsystem_mail, 0x21, list_page);
    d.add_diag(subsystem_mail, 0x23, get_part);
    d.add_diag(subsystem_mail, 0x24, store_or_send);
    d.add_diag(subsystem_mail, 0x25, set_status);
    d.add_diag(subsystem_mail, 0x26, delete_one);
    d.add_diag(subsystem_mail, 0x27, delete_all);
    // This command is the only source of unsolicited messages in this family; the diag handlers
    // speak only when asked.
    d.add_control(QStringLiteral("mail-arrive"),
                  QStringLiteral("mail-arrive [store=me|sim|other] [type=N] [delete-index=N] NUMBER TEXT...: "
                                 "a new message arrives (indication 4B 0E 28 00)"),
                  arrive);
    d.add_control(QStringLiteral("mail-list"), QStringLiteral("mail-list: the mailbox and the messages sent"),
                  list);
}
