// The device's members and its log deletion (subsystem 0xD9): the member list, one
// member, add, delete and modify, and the deletion of the history log and of a
// position log by name. Members are seeded from members.txt in the fixture folder.
#include "class_emulator_dispatch.h"
#include "class_emulator_engine.h"
#include "emulator_bytes.h"
#include "emulator_fields.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <utility>

using namespace emulator_fields;

namespace {

constexpr quint8 subsystem_setting = 0xD9;
constexpr int flag_bytes = 8;
constexpr int name_bytes = 62, email_bytes = 258, phone_bytes = 24;
constexpr int name_units = 30, email_units = 128, phone_units = 11;
constexpr int log_name_bytes = 512;
constexpr quint8 owner_flag = 0x02;

int find(const emulator_members_state& s, quint16 index)
{
    for (int i = 0; i < s.members.size(); ++i) {
        if (s.members[i].index == index)
            return i;
    }
    return -1;
}

int find_id(const emulator_members_state& s, quint16 id)
{
    for (int i = 0; i < s.members.size(); ++i) {
        if (s.members[i].id == id)
            return i;
    }
    return -1;
}

// The lowest index no member holds; the owner's 0 is only ever given by a fixture.
quint16 free_index(const emulator_members_state& s)
{
    quint16 index = 1;
    while (find(s, index) >= 0)
        ++index;
    return index;
}

// The device keeps one owner, at index 0 and first in its list: a member
// stored with the owner flag while another member is the owner takes index 0
// and the front of the list; the previous owner loses the flag and takes the
// index the new owner had. Ids stay each member's own.
void take_owner(emulator_members_state& s, int i)
{
    if (!(s.members[i].flags & owner_flag))
        return;
    int previous = -1;
    for (int j = 0; j < s.members.size(); ++j) {
        if (j != i && (s.members[j].flags & owner_flag))
            previous = j;
    }
    if (previous < 0)
        return;
    emulator_member owner = s.members[i];
    emulator_member& old_owner = s.members[previous];
    old_owner.flags &= static_cast<quint8>(~owner_flag);
    std::swap(old_owner.index, owner.index);
    s.members.removeAt(i);
    s.members.prepend(owner);
}

bool fits(const emulator_member& m)
{
    return m.name.size() <= name_units && m.email.size() <= email_units && m.phone.size() <= phone_units;
}

// The flag bytes and texts of an add (from 4) or modify (from 8) request.
emulator_member read_member(const QByteArray& r, int offset)
{
    emulator_member m;
    for (int bit = 0; bit < flag_bytes; ++bit) {
        if (u8(r, offset + bit) != 0)
            m.flags |= static_cast<quint8>(1u << bit);
    }
    offset += flag_bytes;
    m.name = utf16_text(r, offset, name_bytes);
    m.email = utf16_text(r, offset + name_bytes, email_bytes);
    m.phone = utf16_text(r, offset + name_bytes + email_bytes, phone_bytes);
    return m;
}

QByteArray member_fields(const emulator_member& m)
{
    QByteArray b;
    for (int bit = 0; bit < flag_bytes; ++bit)
        b.append(char((m.flags >> bit) & 1));
    return b + utf16(m.name, name_bytes) + utf16(m.email, email_bytes) + utf16(m.phone, phone_bytes);
}

// A log name as the device reads it: UTF-8 up to its first zero byte.
QString log_name(const QByteArray& r)
{
    return QString::fromUtf8(latin1_text(r, 4, log_name_bytes));
}

// The device's list of its position logs: a 179-byte header (count, IMEI, title) and
// one 179-byte record per log, its name first. A deleted log leaves the list, so
// that a PC reading the list again no longer finds it.
void drop_from_log_list(emulator_files_state& files, const QByteArray& name)
{
    static const QByteArray list_path = QByteArrayLiteral("fm/__position_log_ctrl.ctrl");
    constexpr int record = 179, name_field = 128;
    const emulator_file_node* node = files.find(list_path);
    if (!node || node->folder || node->data.size() < record)
        return;
    const QByteArray& old = node->data;
    const qint32 count = static_cast<qint32>(emulator_bytes::u32(old, 0));
    QByteArray kept = old.left(record);
    int listed = 0, dropped = 0;
    for (int at = record; at + record <= old.size() && listed < count; at += record, ++listed) {
        const QByteArray r = old.mid(at, record);
        if (r.left(qstrnlen(r.constData(), name_field)) == name)
            ++dropped;
        else
            kept += r;
    }
    if (!dropped)
        return;
    emulator_bytes::put32(kept, 0, static_cast<quint32>(count - dropped));
    const qint32 time = node->mtime;
    files.put_file(list_path, kept, time);
}

void delete_log(class_emulator_context& ctx)
{
    if (ctx.request.size() != 4 + log_name_bytes) {
        ctx.reply(bad_length(ctx.request));
        return;
    }
    emulator_members_state& s = ctx.state.members;
    const QString name = log_name(ctx.request);
    const bool ok = s.logs.removeOne(name);
    if (ok) {
        s.deleted_logs.append(name);
        // The deleted log leaves the file system too; names may carry the "fs:" volume prefix.
        QByteArray path = name.toUtf8();
        if (path.startsWith("fs:"))
            path.remove(0, 3);
        const emulator_file_node* node = ctx.state.files.find(path);
        if (node && !node->folder)
            ctx.state.files.remove(path);
        drop_from_log_list(ctx.state.files, name.toUtf8());
    }
    ctx.reply_with(le32(ok ? 0 : 1));
}

// members.txt: one member a line, "index|id|flags|name|email|phone", UTF-8; "#" starts a comment.
bool load_members(emulator_members_state& s, const QString& path, QString& error)
{
    s.members.clear();
    QFile f(path);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("%1 cannot be read").arg(path);
        return false;
    }
    QTextStream in(&f);
    in.setCodec("UTF-8");
    int line_number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++line_number;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char('|'));
        bool ok_index = false, ok_id = false, ok_flags = false;
        emulator_member m;
        if (parts.size() == 6) {
            const uint index = parts[0].trimmed().toUInt(&ok_index);
            const uint id = parts[1].trimmed().toUInt(&ok_id);
            const uint flags = parts[2].trimmed().toUInt(&ok_flags, 0);
            ok_index = ok_index && index <= 0xFFFF;
            ok_id = ok_id && id <= 0xFFFF;
            ok_flags = ok_flags && flags <= 0xFF;
            m.index = static_cast<quint16>(index);
            m.id = static_cast<quint16>(id);
            m.flags = static_cast<quint8>(flags);
            m.name = parts[3];
            m.email = parts[4];
            m.phone = parts[5];
        }
        if (!ok_index || !ok_id || !ok_flags || !fits(m) || find(s, m.index) >= 0) {
            error = QStringLiteral("%1:%2: not a member (index|id|flags|name|email|phone, unique index, "
                                   "texts within 30/128/11 units)")
                        .arg(path)
                        .arg(line_number);
            return false;
        }
        s.members.append(m);
        s.next_id = qMax<quint16>(s.next_id, static_cast<quint16>(m.id + 1));
    }
    if (s.members.size() > emulator_members_state::max_members) {
        error = QStringLiteral("%1 holds more than %2 members")
                    .arg(path)
                    .arg(emulator_members_state::max_members);
        return false;
    }
    return true;
}

bool load(class_emulator_state& state, QSettings& ini, const QString& folder, QString& error)
{
    emulator_members_state& s = state.members;
    ini.beginGroup(QStringLiteral("members"));
    bool ok = true;
    const uint second = ini.value(QStringLiteral("list_second"), 0).toUInt(&ok);
    const QStringList logs = ini.value(QStringLiteral("logs")).toStringList();
    ini.endGroup();
    if (!ok || second > 0xFFFF) {
        error = QStringLiteral("list_second must be a 16-bit number");
        return false;
    }
    s.list_second = static_cast<quint16>(second);
    s.logs.clear();
    for (const QString& log : logs) {
        if (!log.trimmed().isEmpty())
            s.logs.append(log.trimmed());
    }
    return load_members(s, folder + QStringLiteral("/members.txt"), error);
}

} // namespace

void emulator_register_members_family(class_emulator_dispatch& d)
{
    d.add_fixture_loader(QStringLiteral("members"), load);

    // The member list: exactly 69 bytes, 30 index slots.
    d.add_diag(subsystem_setting, 0x0020, [](class_emulator_context& ctx) {
        const emulator_members_state& s = ctx.state.members;
        QByteArray body = status(true) + le16(s.list_second) + le16(static_cast<quint16>(s.members.size()));
        for (int i = 0; i < emulator_members_state::max_members; ++i)
            body += le16(i < s.members.size() ? s.members[i].index : 0);
        ctx.reply_with(body);
    });
    d.add_diag(subsystem_setting, 0x0021, [](class_emulator_context& ctx) {
        if (ctx.request.size() != 6) {
            ctx.reply(bad_length(ctx.request));
            return;
        }
        const emulator_members_state& s = ctx.state.members;
        const int i = find(s, u16(ctx.request, 4));
        if (i < 0) {
            ctx.reply_with(status(false) + QByteArray(354, '\0'));
            return;
        }
        ctx.reply_with(status(true) + le16(s.members[i].id) + member_fields(s.members[i]));
    });
    // Add: a full list is refused; the device gives the new index and id.
    d.add_diag(subsystem_setting, 0x0022, [](class_emulator_context& ctx) {
        if (ctx.request.size() != 356) {
            ctx.reply(bad_length(ctx.request));
            return;
        }
        emulator_members_state& s = ctx.state.members;
        if (s.members.size() >= emulator_members_state::max_members) {
            ctx.reply_with(status(false) + QByteArray(4, '\0'));
            return;
        }
        emulator_member m = read_member(ctx.request, 4);
        m.index = free_index(s);
        m.id = s.next_id++;
        s.members.append(m);
        take_owner(s, s.members.size() - 1);
        ctx.reply_with(status(true) + le16(s.members[find_id(s, m.id)].index) + le16(m.id));
    });
    d.add_diag(subsystem_setting, 0x0023, [](class_emulator_context& ctx) {
        if (ctx.request.size() != 6) {
            ctx.reply(bad_length(ctx.request));
            return;
        }
        emulator_members_state& s = ctx.state.members;
        const int i = find(s, u16(ctx.request, 4));
        if (i >= 0)
            s.members.removeAt(i);
        ctx.reply_with(status(i >= 0));
    });
    // Modify: the index must name a member and the id must be that member's.
    d.add_diag(subsystem_setting, 0x0024, [](class_emulator_context& ctx) {
        if (ctx.request.size() != 360) {
            ctx.reply(bad_length(ctx.request));
            return;
        }
        emulator_members_state& s = ctx.state.members;
        const int i = find(s, u16(ctx.request, 4));
        const bool ok = i >= 0 && s.members[i].id == u16(ctx.request, 6);
        if (ok) {
            emulator_member m = read_member(ctx.request, 8);
            m.index = s.members[i].index;
            m.id = s.members[i].id;
            s.members[i] = m;
            take_owner(s, i);
        }
        ctx.reply_with(status(ok));
    });
    d.add_diag(subsystem_setting, 0x003B, delete_log);
    d.add_diag(subsystem_setting, 0x003D, delete_log);

    d.add_control(QStringLiteral("members"), QStringLiteral("members: the member list, one a line"),
                  [](class_emulator_engine& e, const QStringList&, QString&) {
                      QStringList lines;
                      for (const emulator_member& m : e.state().members.members)
                          lines << QStringLiteral("%1|%2|0x%3|%4|%5|%6")
                                       .arg(m.index)
                                       .arg(m.id)
                                       .arg(m.flags, 2, 16, QLatin1Char('0'))
                                       .arg(m.name, m.email, m.phone);
                      lines << QStringLiteral("count=%1").arg(e.state().members.members.size());
                      return lines.join(QLatin1Char('\n'));
                  });
    d.add_control(QStringLiteral("logs"), QStringLiteral("logs: the logs the device holds and those deleted"),
                  [](class_emulator_engine& e, const QStringList&, QString&) {
                      const emulator_members_state& s = e.state().members;
                      QStringList lines;
                      for (const QString& l : s.logs)
                          lines << QStringLiteral("log=%1").arg(l);
                      for (const QString& l : s.deleted_logs)
                          lines << QStringLiteral("deleted=%1").arg(l);
                      return lines.join(QLatin1Char('\n'));
                  });
}
