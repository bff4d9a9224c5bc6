// The device's general settings (subsystem 0xD9): its name, its clock, its beep
// function and the preview of a beep, and the resend of its mail.
#include "class_emulator_bytes.h"
#include "class_emulator_dispatch.h"
#include "class_emulator_engine.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace {

// Keeps the general settings in state.general: the fixture loader fills it at the start, the diag
// handlers read or change it, and the control commands show it or adjust one value. A handler that
// writes checks the request's exact size and its ranges first, and a refused request changes
// nothing. Replies carry one status byte, followed by data where there is any. Because the state
// is shared, a name, clock or beep set by one request is what the next read returns.
constexpr quint8 subsystem_setting = 0xD9;
// Two bytes per unit give the 62-byte field, so a rename request with its 4 leading bytes is 4 +
// 62 = 66 bytes.
constexpr int name_field_units = 31;

using bytes = class_emulator_bytes;

// The sense is inverted on the wire: 0 is success and 1 is refusal. The count of 1 keeps the zero
// byte, which a plain empty C string would lose.
QByteArray status(bool ok)
{
    return QByteArray(1, ok ? '\0' : '\1');
}

// QDate does the calendar work, so 29 February passes in 2024 and fails in 2023. The arguments are
// unsigned, so hour and minute need only an upper limit.
bool valid_clock(quint16 year, quint8 month, quint8 day, quint8 hour, quint8 minute)
{
    return QDate(year, month, day).isValid() && hour < 24 && minute < 60;
}

// What the general settings panel can choose: volume code 1 to 3, pattern 1 to 6,
// up to 60 seconds (a stored beep lasts at least one second; a preview may be silent).
bool valid_beep(quint8 volume, quint8 pattern, quint8 seconds, bool preview)
{
    // Zero seconds is the one case that depends on the caller: volume 1, pattern 1, seconds 0
    // passes as a preview and fails as a stored beep.
    return volume >= 1 && volume <= 3 && pattern >= 1 && pattern <= 6 && seconds <= 60 &&
           (preview || seconds >= 1);
}

// The result has the same length for every name: three units fill 6 bytes and 56 zero bytes
// follow. Units past the 31st are dropped.
QByteArray name_field(const QString& name)
{
    QByteArray b;
    for (int i = 0; i < name_field_units; ++i)
        bytes::put16(b, i < name.size() ? name.at(i).unicode() : 0);
    return b;
}

// Reads until the first zero unit or the end of the field, so a name that fills all 31 units needs
// no terminator. This undoes name_field.
QString name_from(const bytes& r, int at)
{
    QString name;
    for (int i = 0; i < name_field_units; ++i) {
        const quint16 u = r.u16(at + 2 * i);
        if (u == 0)
            break;
        name.append(QChar(u));
    }
    return name;
}

// Absent name, clock and beep keys keep what the state already holds. Values are stored one after
// another as they pass, so a false return can leave earlier ones already set.
bool load(class_emulator_state& state, QSettings& ini, const QString&, QString& error)
{
    emulator_general_state& g = state.general;
    ini.beginGroup(QStringLiteral("general_settings")); // [General] is the file's root to QSettings
    g.device_name = ini.value(QStringLiteral("device_name"), g.device_name).toString();
    const QString clock = ini.value(QStringLiteral("clock")).toString();
    // QSettings splits an unquoted comma list by itself, so beep=2,3,5 arrives as three strings.
    const QStringList beep = ini.value(QStringLiteral("beep")).toStringList();
    bool ok_answer = true;
    const uint answer = ini.value(QStringLiteral("resend_mail_answer"), 0).toUInt(&ok_answer);
    ini.endGroup();

    // Empty: a device on its first use, which has no name yet.
    if (g.device_name.size() > emulator_general_state::name_units_kept) {
        error = QStringLiteral("device_name must hold at most %1 UTF-16 units")
                    .arg(emulator_general_state::name_units_kept);
        return false;
    }
    if (!clock.isEmpty()) {
        const QDateTime t = QDateTime::fromString(clock, QStringLiteral("yyyy-MM-dd HH:mm"));
        if (!t.isValid()) {
            error = QStringLiteral("clock must read yyyy-MM-dd HH:mm");
            return false;
        }
        g.year = static_cast<quint16>(t.date().year());
        g.month = static_cast<quint8>(t.date().month());
        g.day = static_cast<quint8>(t.date().day());
        g.hour = static_cast<quint8>(t.time().hour());
        g.minute = static_cast<quint8>(t.time().minute());
    }
    if (!beep.isEmpty()) {
        // QStringList::value gives an empty string beyond the end, which fails to convert, so a
        // short list is refused without an index error. The limit of 0xFF is tested before the
        // casts because 257 would otherwise become 1 and pass valid_beep.
        bool ok[3] = {};
        const uint v[3] = {beep.value(0).trimmed().toUInt(&ok[0]), beep.value(1).trimmed().toUInt(&ok[1]),
                           beep.value(2).trimmed().toUInt(&ok[2])};
        if (beep.size() != 3 || !ok[0] || !ok[1] || !ok[2] || v[0] > 0xFF || v[1] > 0xFF || v[2] > 0xFF ||
            !valid_beep(quint8(v[0]), quint8(v[1]), quint8(v[2]), false)) {
            error = QStringLiteral("beep must be volume (1-3), pattern (1-6), seconds (1-60)");
            return false;
        }
        g.beep_volume = quint8(v[0]);
        g.beep_pattern = quint8(v[1]);
        g.beep_seconds = quint8(v[2]);
    }
    // The range is tested before the cast: 256 would turn into 0, which counts as a resend that
    // worked.
    if (!ok_answer || answer > 0xFF) {
        error = QStringLiteral("resend_mail_answer must be a number 0 to 255");
        return false;
    }
    g.resend_mail_answer = static_cast<quint8>(answer);
    return true;
}

} // namespace

void emulator_register_general_family(class_emulator_dispatch& d)
{
    d.add_fixture_loader(QStringLiteral("general"), load);

    // The name: 67 bytes, the name in a 62-byte UTF-16 field.
    d.add_diag(subsystem_setting, 0x0000, [](class_emulator_context& ctx) {
        ctx.reply_with(status(true) + name_field(ctx.state.general.device_name));
    });
    // Rename: exactly 66 bytes; the device refuses an empty name and one longer than
    // it keeps.
    d.add_diag(subsystem_setting, 0x0001, [](class_emulator_context& ctx) {
        const QString name = name_from(bytes(ctx.request), 4);
        // A field that starts with a zero unit reads as an empty name and is refused, and the old
        // name stays.
        const bool ok = ctx.request.size() == 4 + 2 * name_field_units && !name.isEmpty() &&
                        name.size() <= emulator_general_state::name_units_kept;
        if (ok)
            ctx.state.general.device_name = name;
        ctx.reply_with(status(ok));
    });
    // Sends the stored clock as it stands; it does not run on between requests. Year takes two
    // bytes, then month, day, hour and minute one each, the layout that 0x000E accepts.
    d.add_diag(subsystem_setting, 0x000D, [](class_emulator_context& ctx) {
        const emulator_general_state& g = ctx.state.general;
        QByteArray body = status(true);
        bytes::put16(body, g.year);
        body.append(char(g.month)).append(char(g.day)).append(char(g.hour)).append(char(g.minute));
        ctx.reply_with(body);
    });
    // Set the clock: exactly 10 bytes of a real date and time.
    d.add_diag(subsystem_setting, 0x000E, [](class_emulator_context& ctx) {
        const bytes r(ctx.request);
        // The size is tested first, so the fields are checked only in a request of 10 bytes: 4
        // leading bytes, 2 for the year and 4 single ones.
        const bool ok = ctx.request.size() == 10 && valid_clock(r.u16(4), r.u8(6), r.u8(7), r.u8(8), r.u8(9));
        if (ok) {
            emulator_general_state& g = ctx.state.general;
            g.year = r.u16(4);
            g.month = r.u8(6);
            g.day = r.u8(7);
            g.hour = r.u8(8);
            g.minute = r.u8(9);
        }
        ctx.reply_with(status(ok));
    });
    // The reply byte is the configured answer itself, not the result of status(). Only answer 0
    // counts as a resend: with answer 3 the host gets 3 and mail_resends stays put.
    d.add_diag(subsystem_setting, 0x0013, [](class_emulator_context& ctx) {
        emulator_general_state& g = ctx.state.general;
        if (g.resend_mail_answer == 0)
            ++g.mail_resends;
        ctx.reply_with(QByteArray(1, char(g.resend_mail_answer)));
    });
    d.add_diag(subsystem_setting, 0x0032, [](class_emulator_context& ctx) {
        const emulator_general_state& g = ctx.state.general;
        ctx.reply_with(status(true) + QByteArray(1, char(g.beep_volume)) +
                       QByteArray(1, char(g.beep_pattern)) + QByteArray(1, char(g.beep_seconds)));
    });
    d.add_diag(subsystem_setting, 0x0033, [](class_emulator_context& ctx) {
        const bytes r(ctx.request);
        emulator_general_state& g = ctx.state.general;
        // What the device holds it takes back, even a volume or pattern beyond the panel's lists.
        const quint8 volume = r.u8(4), pattern = r.u8(5);
        // A value equal to the stored one is checked as 1, which is in range. With a stored volume
        // of 9, a request for 9 passes and one for 8 fails. The test for at least 1 keeps zero
        // refused even if zero is stored, and seconds get no such exception.
        const bool ok = ctx.request.size() == 7 &&
                        valid_beep(volume >= 1 && volume == g.beep_volume ? 1 : volume,
                                   pattern >= 1 && pattern == g.beep_pattern ? 1 : pattern, r.u8(6), false);
        if (ok) {
            // The requested values are stored, not the 1 that stood in for them during the check.
            g.beep_volume = r.u8(4);
            g.beep_pattern = r.u8(5);
            g.beep_seconds = r.u8(6);
        }
        ctx.reply_with(status(ok));
    });
    // A preview leaves the stored beep alone; it is only counted and its three bytes kept in
    // last_preview.
    d.add_diag(subsystem_setting, 0x0039, [](class_emulator_context& ctx) {
        const bytes r(ctx.request);
        const bool ok = ctx.request.size() == 7 && valid_beep(r.u8(4), r.u8(5), r.u8(6), true);
        if (ok) {
            emulator_general_state& g = ctx.state.general;
            ++g.previews;
            for (int i = 0; i < 3; ++i)
                g.last_preview[i] = r.u8(4 + i);
        }
        ctx.reply_with(status(ok));
    });

    d.add_control(
        QStringLiteral("general"),
        QStringLiteral("general: the device name, clock and beep function, previews and resends"),
        [](class_emulator_engine& e, const QStringList&, QString&) {
            const emulator_general_state& g = e.state().general;
            return QStringList{
                QStringLiteral("name=%1").arg(g.device_name),
                QStringLiteral("clock=%1-%2-%3 %4:%5")
                    .arg(g.year)
                    .arg(g.month, 2, 10, QLatin1Char('0'))
                    .arg(g.day, 2, 10, QLatin1Char('0'))
                    .arg(g.hour, 2, 10, QLatin1Char('0'))
                    .arg(g.minute, 2, 10, QLatin1Char('0')),
                QStringLiteral("beep=%1,%2,%3").arg(g.beep_volume).arg(g.beep_pattern).arg(g.beep_seconds),
                QStringLiteral("previews=%1 mail_resends=%2").arg(g.previews).arg(g.mail_resends)}
                .join(QLatin1Char('\n'));
        });
    d.add_control(QStringLiteral("resend-mail-answer"),
                  QStringLiteral("resend-mail-answer N: answer later mail resends with status N (0 sent)"),
                  [](class_emulator_engine& e, const QStringList& args, QString& error) {
                      bool ok = false;
                      // A missing argument reads as an empty string and fails to convert, so it
                      // ends in the same usage error as a bad number.
                      const uint v = args.value(0).toUInt(&ok);
                      if (!ok || v > 0xFF) {
                          error = QStringLiteral("resend-mail-answer N (0 to 255)");
                          return QString();
                      }
                      // Replaces the fixture's resend_mail_answer and applies from the next 0x0013
                      // request on.
                      e.state().general.resend_mail_answer = static_cast<quint8>(v);
                      return QStringLiteral("resend-mail-answer %1").arg(v);
                  });
}
