#pragma once

// What the schedule and fence families share: the five commands over a list of
// numbered items (count, read, add, delete, change, in this order of command
// codes), the texts of their fixture files and the claimed-count control.
#include "class_emulator_bytes.h"
#include "class_emulator_dispatch.h"
#include "class_emulator_engine.h"

#include <QRegularExpression>
#include <QStringList>

#include <functional>

inline QByteArray emulator_status(bool ok)
{
    return QByteArray(1, ok ? '\0' : '\1');
}

// A UTF-16LE name field of `units` units, and its text up to the first zero unit.
inline void emulator_put_name(QByteArray& b, const QString& name, int units)
{
    for (int i = 0; i < units; ++i)
        class_emulator_bytes::put16(b, i < name.size() ? name.at(i).unicode() : 0);
}

inline QString emulator_name_at(const class_emulator_bytes& r, int at, int units)
{
    QString name;
    for (int i = 0; i < units; ++i) {
        const quint16 u = r.u16(at + 2 * i);
        if (u == 0)
            break;
        name.append(QChar(u));
    }
    return name;
}

// "2024-04-01", "9999-99-99" or "0000-00-00" into year, month and day.
inline bool emulator_parse_date(const QString& text, quint16& year, quint8& month, quint8& day)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$")).match(text.trimmed());
    if (!m.hasMatch())
        return false;
    year = static_cast<quint16>(m.captured(1).toUInt());
    month = static_cast<quint8>(m.captured(2).toUInt());
    day = static_cast<quint8>(m.captured(3).toUInt());
    return true;
}

// "07:00-08:30" into the hours and minutes of a daily window.
inline bool emulator_parse_window(const QString& text, quint8& start_hour, quint8& start_minute,
                                  quint8& end_hour, quint8& end_minute)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d{1,2}):(\\d{2})-(\\d{1,2}):(\\d{2})$")).match(text.trimmed());
    if (!m.hasMatch())
        return false;
    start_hour = static_cast<quint8>(m.captured(1).toUInt());
    start_minute = static_cast<quint8>(m.captured(2).toUInt());
    end_hour = static_cast<quint8>(m.captured(3).toUInt());
    end_minute = static_cast<quint8>(m.captured(4).toUInt());
    return true;
}

// How one kind of item travels: its fields from the name on (the same bytes in the
// add request, the change request and the read reply), and what the device takes.
template <typename ITEM>
struct emulator_item_codec
{
    int fields_bytes;
    std::function<QByteArray(const ITEM&)> encode;
    std::function<ITEM(const class_emulator_bytes&, int at)> decode;
    std::function<bool(const ITEM&)> valid;
};

// Registers the five commands from `first_command` on. The count reply holds the
// list's capacity, the count and `max` id slots; a read of an unknown id, an add to a
// full list or of an item the device does not take, a delete or change of an unknown
// id and any request of the wrong length are refused with status 1.
template <typename ITEM>
void emulator_add_item_commands(class_emulator_dispatch& d, quint8 subsystem, quint16 first_command, int max,
                                std::function<emulator_item_list<ITEM>&(class_emulator_state&)> list_of,
                                emulator_item_codec<ITEM> codec)
{
    using bytes = class_emulator_bytes;
    constexpr int id_request_bytes = 6;
    const int add_request_bytes = 4 + codec.fields_bytes;
    const int change_request_bytes = 8 + codec.fields_bytes;

    d.add_diag(subsystem, first_command, [=](class_emulator_context& ctx) {
        const emulator_item_list<ITEM>& l = list_of(ctx.state);
        QByteArray body = emulator_status(true);
        bytes::put16(body, static_cast<quint16>(max));
        bytes::put16(body, static_cast<quint16>(l.claimed_count >= 0 ? l.claimed_count : l.items.size()));
        for (int i = 0; i < max; ++i)
            bytes::put16(body, i < l.items.size() ? l.items[i].id : 0);
        ctx.reply_with(body);
    });
    d.add_diag(subsystem, first_command + 1, [=](class_emulator_context& ctx) {
        const emulator_item_list<ITEM>& l = list_of(ctx.state);
        const int i = ctx.request.size() == id_request_bytes ? l.index_of(bytes(ctx.request).u16(4)) : -1;
        if (i < 0) {
            ctx.reply_with(emulator_status(false) + QByteArray(2 + codec.fields_bytes, '\0'));
            return;
        }
        QByteArray body = emulator_status(true);
        bytes::put16(body, l.items[i].number);
        ctx.reply_with(body + codec.encode(l.items[i]));
    });
    d.add_diag(subsystem, first_command + 2, [=](class_emulator_context& ctx) {
        emulator_item_list<ITEM>& l = list_of(ctx.state);
        ITEM item = codec.decode(bytes(ctx.request), 4);
        if (ctx.request.size() != add_request_bytes || !codec.valid(item) || l.items.size() >= max) {
            ctx.reply_with(emulator_status(false) + QByteArray(4, '\0'));
            return;
        }
        item.id = l.take_id();
        item.number = l.next_number++;
        l.items.append(item);
        QByteArray body = emulator_status(true);
        bytes::put16(body, item.id);
        bytes::put16(body, item.number);
        ctx.reply_with(body);
    });
    d.add_diag(subsystem, first_command + 3, [=](class_emulator_context& ctx) {
        emulator_item_list<ITEM>& l = list_of(ctx.state);
        const int i = ctx.request.size() == id_request_bytes ? l.index_of(bytes(ctx.request).u16(4)) : -1;
        if (i >= 0)
            l.items.removeAt(i);
        ctx.reply_with(emulator_status(i >= 0));
    });
    // The item of that id takes the new content; its id and number stay.
    d.add_diag(subsystem, first_command + 4, [=](class_emulator_context& ctx) {
        emulator_item_list<ITEM>& l = list_of(ctx.state);
        const bytes r(ctx.request);
        ITEM item = codec.decode(r, 8);
        const int i = ctx.request.size() == change_request_bytes ? l.index_of(r.u16(4)) : -1;
        const bool ok = i >= 0 && codec.valid(item);
        if (ok) {
            item.id = l.items[i].id;
            item.number = l.items[i].number;
            l.items[i] = item;
        }
        ctx.reply_with(emulator_status(ok));
    });
}

// The control command behind claim-schedule-count and claim-fence-count.
inline QString emulator_claim_count_control(const QStringList& args, int& claimed, QString& error,
                                            const QString& name)
{
    if (args.value(0) == QLatin1String("off")) {
        claimed = -1;
        return QStringLiteral("%1 off").arg(name);
    }
    bool ok = false;
    const uint v = args.value(0).toUInt(&ok);
    if (!ok || v > 0xFFFF) {
        error = QStringLiteral("%1 N (0 to 65535) or off").arg(name);
        return QString();
    }
    claimed = static_cast<int>(v);
    return QStringLiteral("%1 %2").arg(name).arg(v);
}
