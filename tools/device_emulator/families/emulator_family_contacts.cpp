// The device's phone book (subsystem 0xC8): index lists, vCard reads and writes in
// 512-byte chunks, delete, groups, SIM field parameters and memory usage. Seeded
// from the fixture's [contacts] section and its contacts/<memory>_<index>.vcf files.
#include "class_emulator_dispatch.h"
#include "class_emulator_engine.h"
#include "emulator_bytes.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

using namespace emulator_bytes;

namespace {

constexpr quint8 subsystem_contacts = 0xC8;
constexpr int chunk = 512;

// The three memories are numbered as load assigns them: 0 for sim, 1 for me and 2 for other.
bool known_storage(quint32 storage)
{
    return storage <= 2;
}

// An exact length is what lets the handlers read fields at fixed offsets. On a mismatch the reply,
// 0x13 followed by the whole request, has already been sent, so the caller must return without
// answering again.
bool expect_length(class_emulator_context& ctx, int length)
{
    if (ctx.request.size() == length)
        return true;
    ctx.reply(QByteArray(1, char(0x13)) + ctx.request);
    return false;
}

// Keeps the contacts ordered by memory, then by index. index_list sends them in this order without
// sorting, so code that appends a contact has to call this afterwards.
void sort(emulator_contacts_state& s)
{
    std::stable_sort(s.contacts.begin(), s.contacts.end(),
                     [](const emulator_contact& a, const emulator_contact& b) {
                         return a.storage != b.storage ? a.storage < b.storage : a.index < b.index;
                     });
}

bool load(class_emulator_state& state, QSettings& ini, const QString& folder, QString& error)
{
    emulator_contacts_state& s = state.contacts;
    ini.beginGroup(QStringLiteral("contacts"));
    bool ok = true;
    s.capacity = ini.value(QStringLiteral("capacity"), s.capacity).toInt(&ok);
    const QStringList keys = ini.childKeys();
    for (const QString& key : keys) {
        if (!key.startsWith(QLatin1String("sim_field_")))
            continue;
        bool field_ok = true;
        // The prefix "sim_field_" is 10 characters long, so mid(10) leaves the number:
        // "sim_field_3" gives field 3.
        const quint32 field = key.mid(10).toUInt(&field_ok);
        const QStringList values = ini.value(key).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QList<quint32> v;
        for (const QString& x : values)
            v << x.toUInt(&field_ok);
        // sim_field reads positions 0, 1 and 2 of this list without checking its size, so a list
        // of any other length must not get in.
        if (!field_ok || v.size() != 3) {
            error = QStringLiteral("%1 takes three numbers").arg(key);
            ini.endGroup();
            return false;
        }
        s.sim_fields.insert(field, v);
    }
    ini.endGroup();
    // The capacity conversion is judged only here, after the loop and endGroup, so a bad
    // sim_field_ key is reported first.
    if (!ok) {
        error = QStringLiteral("capacity is not a number");
        return false;
    }

    static const QRegularExpression name(QStringLiteral("^(me|sim|other)_(\\d+)\\.vcf$"));
    // A fixture without this folder gives an empty list and so an empty phone book, not an error.
    const QDir dir(QDir(folder).filePath(QStringLiteral("contacts")));
    for (const QString& file : dir.entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = name.match(file);
        // One misnamed .vcf file stops the load, so a typing slip shows up instead of a silently
        // missing contact.
        if (!m.hasMatch()) {
            error = QStringLiteral("%1: name it me_N.vcf, sim_N.vcf or other_N.vcf").arg(file);
            return false;
        }
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("%1 cannot be read").arg(file);
            return false;
        }
        emulator_contact c;
        const QString memory = m.captured(1);
        c.storage = memory == QLatin1String("sim") ? 0 : memory == QLatin1String("me") ? 1 : 2;
        c.index = m.captured(2).toUInt();
        c.vcard = f.readAll();
        s.contacts.append(c);
    }
    // The folder listing is ordered by name, which puts me_10.vcf before me_2.vcf; the sort brings
    // them into number order.
    sort(s);
    return true;
}

// 0x06: u16 status at 4, count at 14, then per contact its index (u16) and two unused bytes.
void index_list(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 8))
        return;
    const emulator_contacts_state& s = ctx.state.contacts;
    const quint32 storage = u32(ctx.request, 4);
    if (!known_storage(storage)) {
        QByteArray a = answer(ctx.request, 18);
        put16(a, 4, 1);
        ctx.reply(a);
        return;
    }
    const int n = s.count(storage);
    // Each contact adds 4 bytes to the 18 before the list, so three contacts make a reply of 30
    // bytes.
    QByteArray a = answer(ctx.request, 18 + 4 * n);
    put32(a, 14, quint32(n));
    int k = 0;
    // k moves on only for a contact of the requested memory, so the entries lie without gaps at
    // 18, 22, 26 and so on, however many contacts of other memories come between.
    for (const emulator_contact& c : s.contacts)
        if (c.storage == storage)
            put16(a, 18 + 4 * k++, c.index);
    ctx.reply(a);
}

// 0x08: one chunk of a contact's vCard, 542 bytes.
void read_chunk(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 20))
        return;
    const emulator_contacts_state& s = ctx.state.contacts;
    const quint32 storage = u32(ctx.request, 4);
    const quint32 index = u32(ctx.request, 8);
    const quint32 offset = u32(ctx.request, 12);
    QByteArray a = answer(ctx.request, 30 + chunk);
    // Memory and index are echoed before the lookup, so a refusal also tells which contact was
    // asked for.
    put32(a, 4, storage);
    put32(a, 8, index);
    const int i = s.find(storage, index);
    // An offset equal to the size is allowed and yields a chunk of length 0. A larger one is
    // refused, which also keeps the unsigned subtraction below from wrapping around.
    if (i < 0 || offset > quint32(s.contacts.at(i).vcard.size())) {
        put16(a, 12, 1);
        ctx.reply(a);
        return;
    }
    const QByteArray& v = s.contacts.at(i).vcard;
    // chunk_bytes is held between 1 and 512. With 512, a vCard of 1300 bytes comes as 512, 512 and
    // 276 bytes at offsets 0, 512 and 1024. stuck_read sends length 0 with the true total, so a
    // reader that advances by the length makes no progress.
    const quint32 length =
        s.stuck_read ? 0 : qMin(quint32(qBound(1, s.chunk_bytes, chunk)), quint32(v.size()) - offset);
    put32(a, 18, quint32(v.size()));
    put32(a, 22, offset);
    put32(a, 26, length);
    put_bytes(a, 30, v.mid(int(offset), int(length)), chunk);
    ctx.reply(a);
}

// 0x07: the chunks of a contact write, gathered until the whole text is in.
void write_chunk(class_emulator_context& ctx)
{
    // 32 bytes of fields plus a full 512-byte chunk. The last chunk has this size too, and its
    // length field tells how much of it counts.
    if (!expect_length(ctx, 544))
        return;
    const QByteArray& q = ctx.request;
    emulator_contacts_state& s = ctx.state.contacts;
    // A reference into the shared state: the gathered text outlives the single request, and there
    // is room for just one unfinished write at a time.
    emulator_contact_pending& p = s.pending;
    QByteArray a = answer(q, 26);
    // A refusal also throws away what has been gathered, so the sender has to begin again at
    // offset 0.
    const auto refuse = [&] {
        p = emulator_contact_pending();
        put16(a, 12, 1);
        ctx.reply(a);
    };
    const quint32 operation = u32(q, 4);
    const quint32 storage = u32(q, 8);
    const quint32 size = u32(q, 20);
    const quint32 offset = u32(q, 24);
    const quint32 length = u32(q, 28);
    // The sum is taken in 64 bits because in 32 bits an offset of 0xFFFFFFF0 with a length of 0x20
    // would wrap to 0x10 and pass as small.
    if (operation > 1 || !known_storage(storage) || length > quint32(chunk) ||
        quint64(offset) + length > size)
        return refuse();
    // Offset 0 starts afresh even while another write is unfinished, and the earlier text is
    // dropped. The index is taken from this first chunk only.
    if (offset == 0) {
        p = emulator_contact_pending();
        p.active = true;
        p.operation = operation;
        p.storage = storage;
        p.index = u32(q, 12);
        p.size = size;
    } else if (!p.active || p.size != size || quint32(p.vcard.size()) != offset || p.operation != operation) {
        // A later chunk must begin exactly where the gathered text ends and repeat the size and
        // operation of the first, so a lost or repeated chunk ends the write.
        return refuse();
    }
    p.vcard.append(q.mid(32, int(length)));
    // Until the text is complete the phone book is unchanged and the chunk is merely acknowledged.
    // A size of 0 is complete with its first chunk.
    if (quint32(p.vcard.size()) < p.size) {
        ctx.reply(a);
        return;
    }
    quint32 index = p.index;
    // Operation 1 replaces the text of a contact that must exist, so the capacity does not matter.
    // Operation 0 adds a contact.
    if (p.operation == 1) {
        const int i = s.find(p.storage, p.index);
        if (i < 0)
            return refuse();
        s.contacts[i].vcard = p.vcard;
    } else {
        if (s.count(p.storage) >= s.capacity)
            return refuse(); // the memory is full
        // A new contact takes the lowest free index and not the one requested: with 1, 2 and 4 in
        // use it becomes 3. The reply carries that index back.
        index = 1;
        while (s.find(p.storage, index) >= 0)
            ++index;
        s.contacts.append({p.storage, index, p.vcard});
        sort(s);
    }
    put32(a, 8, index);
    p = emulator_contact_pending();
    ctx.reply(a);
}

// 0x09: 14 bytes, u16 status at 12.
void delete_one(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 12))
        return;
    emulator_contacts_state& s = ctx.state.contacts;
    QByteArray a = answer(ctx.request, 14);
    // The other contacts keep their indexes. The freed one is the next to be given out if it is
    // the lowest free one in its memory.
    const int i = s.find(u32(ctx.request, 4), u32(ctx.request, 8));
    if (i < 0)
        put16(a, 12, 1);
    else
        s.contacts.removeAt(i);
    ctx.reply(a);
}

// 0x0A: 288 bytes, u16 status at 6.
void group_get(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 6))
        return;
    ctx.reply(answer(ctx.request, 288));
}

// 0x0B: 14 bytes, u16 status at 4, the group's id at 6.
void group_write(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 54))
        return;
    QByteArray a = answer(ctx.request, 14);
    // The id advances only for an accepted request, so a refused one leaves no gap in the
    // numbering.
    if (u32(ctx.request, 4) > 1)
        put16(a, 4, 1);
    else
        put32(a, 6, ctx.state.contacts.next_group_id++);
    ctx.reply(a);
}

// 0x0C: 40 bytes: the field at 8, u32 status at 12, its three values at 16, 20 and 24.
void sim_field(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 12))
        return;
    const emulator_contacts_state& s = ctx.state.contacts;
    const quint32 field = u32(ctx.request, 8);
    QByteArray a = answer(ctx.request, 40);
    put32(a, 8, field);
    const auto it = s.sim_fields.constFind(field);
    // An unknown memory and a field the fixture does not list are answered alike, with status 1.
    if (!known_storage(u32(ctx.request, 4)) || it == s.sim_fields.constEnd()) {
        put32(a, 12, 1);
    } else {
        for (int k = 0; k < 3; ++k)
            put32(a, 16 + 4 * k, it.value().at(k));
    }
    ctx.reply(a);
}

// 0x0D: 20 bytes: u32 status at 8, used at 12, capacity at 16.
void volume(class_emulator_context& ctx)
{
    if (!expect_length(ctx, 8))
        return;
    const emulator_contacts_state& s = ctx.state.contacts;
    const quint32 storage = u32(ctx.request, 4);
    QByteArray a = answer(ctx.request, 20);
    if (!known_storage(storage)) {
        put32(a, 8, 1);
    } else {
        put32(a, 12, quint32(s.count(storage)));
        // One capacity stands for each memory separately, the same limit write_chunk applies
        // before it adds a contact.
        put32(a, 16, quint32(s.capacity));
    }
    ctx.reply(a);
}

QString list(class_emulator_engine& e, const QStringList&, QString&)
{
    QStringList lines;
    for (const emulator_contact& c : e.state().contacts.contacts)
        lines
            << QStringLiteral("memory=%1 index=%2 bytes=%3").arg(c.storage).arg(c.index).arg(c.vcard.size());
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void emulator_register_contacts_family(class_emulator_dispatch& d)
{
    d.add_fixture_loader(QStringLiteral("contacts"), load);
    d.add_diag(subsystem_contacts, 0x06, index_list);
    d.add_diag(subsystem_contacts, 0x07, write_chunk);
    d.add_diag(subsystem_contacts, 0x08, read_chunk);
    d.add_diag(subsystem_contacts, 0x09, delete_one);
    d.add_diag(subsystem_contacts, 0x0A, group_get);
    d.add_diag(subsystem_contacts, 0x0B, group_write);
    d.add_diag(subsystem_contacts, 0x0C, sim_field);
    d.add_diag(subsystem_contacts, 0x0D, volume);
    d.add_control(QStringLiteral("contacts-list"), QStringLiteral("contacts-list: the phone book"), list);
}
