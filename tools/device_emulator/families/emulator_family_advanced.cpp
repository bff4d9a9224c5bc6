// The device's advanced settings (subsystem 0xD9): the log FIFO, reading the device
// and mail passwords and setting the mail password (only for a logged-in PC), the
// firmware update time, and the firmware update itself: the version check answered
// later by a new-version indication, the download with its progress and
// low-battery indications, and the download and package flags.
#include "class_emulator_dispatch.h"
#include "class_emulator_engine.h"
#include "emulator_fields.h"

#include <QStringList>

using namespace emulator_fields;

namespace {

constexpr quint8 subsystem_setting = 0xD9;
constexpr int device_password_bytes = 10;
// The field is one byte wider on the wire than the password: a set request is 4 header bytes + 4 +
// 1 = 9.
constexpr int mail_password_bytes = 4;
constexpr int description_bytes = 512;

using clock = emulator_advanced_state::clock;

// Puts the two fixed bytes and the little-endian command before the body, so command 0x0036 starts
// with 4B D9 36 00.
QByteArray indication(quint16 command, const QByteArray& body)
{
    return QByteArray::fromHex("4bd9") + le16(command) + body;
}

// A download that has run its course leaves its package behind (or nothing, when it failed).
void settle(emulator_advanced_state& a)
{
    // No timer ends a download; the change happens when somebody looks. Code that reads
    // downloading or package_present must therefore call this first, or a finished download still
    // appears to run. Further calls change nothing until the next download starts.
    if (a.downloading && clock::now() >= a.download_ends) {
        a.downloading = false;
        a.package_present = !a.download_fails;
    }
}

QByteArray new_version_packet(quint8 state, const QByteArray& description)
{
    // The description goes out only with state 1, cut to 512 bytes; for other states the body is
    // the state byte alone.
    QByteArray body(1, char(state));
    if (state == 1)
        body += description.left(description_bytes);
    return indication(0x0041, body);
}

// Reads the family's part of a fixture. Some fields are stored before the checks, so a false
// return can leave the state partly changed.
bool load(class_emulator_state& state, QSettings& ini, const QString&, QString& error)
{
    emulator_advanced_state& a = state.advanced;
    ini.beginGroup(QStringLiteral("advanced"));
    bool ok[8] = {true, true, true, true, true, true, true, true};
    // The present value serves as the default, so a missing key keeps it and still counts as a
    // valid number. The passwords and descriptions read below have no such default: a missing key
    // empties them.
    const uint fifo = ini.value(QStringLiteral("fifo"), a.fifo).toUInt(&ok[0]);
    a.mail_password = ini.value(QStringLiteral("mail_password")).toString().toLatin1();
    const uint hour = ini.value(QStringLiteral("fota_hour"), a.fota_hour).toUInt(&ok[1]);
    const uint minute = ini.value(QStringLiteral("fota_minute"), a.fota_minute).toUInt(&ok[2]);
    const uint last = ini.value(QStringLiteral("last_update_result"), a.last_update_result).toUInt(&ok[3]);
    const uint finds = ini.value(QStringLiteral("check_finds"), a.check_finds).toUInt(&ok[4]);
    a.new_version_description = ini.value(QStringLiteral("new_version_description")).toString().toUtf8();
    const uint min_battery = ini.value(QStringLiteral("min_battery"), a.min_battery).toUInt(&ok[5]);
    a.download_fails = ini.value(QStringLiteral("download_fails"), false).toBool();
    const QStringList steps = ini.value(QStringLiteral("download_percentages")).toStringList();
    a.step_ms = ini.value(QStringLiteral("step_ms"), a.step_ms).toInt(&ok[6]);
    a.package_present = ini.value(QStringLiteral("package_present"), false).toBool();
    ini.endGroup();
    // Ranges are checked on the wide values, before the casts below narrow them; a fifo of 256
    // would otherwise turn into 0 and pass.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || !ok[4] || !ok[5] || !ok[6] || fifo > 1 || hour > 23 ||
        minute > 59 || last > 0xFF || finds > 2 || min_battery > 100 || a.step_ms < 0) {
        error = QStringLiteral("fifo (0/1), fota_hour, fota_minute, last_update_result, check_finds (0-2), "
                               "min_battery and step_ms must be numbers in range");
        return false;
    }
    if (a.mail_password.size() > mail_password_bytes) {
        error = QStringLiteral("mail_password is longer than %1 characters").arg(mail_password_bytes);
        return false;
    }
    a.fifo = static_cast<quint8>(fifo);
    a.fota_hour = static_cast<quint8>(hour);
    a.fota_minute = static_cast<quint8>(minute);
    a.last_update_result = static_cast<quint8>(last);
    a.check_finds = static_cast<quint8>(finds);
    a.min_battery = static_cast<quint16>(min_battery);
    // A missing list keeps the built-in steps, while a given one replaces them entirely. A line
    // such as 10,50,90 arrives as three strings.
    if (!steps.isEmpty()) {
        a.download_percentages.clear();
        for (const QString& p : steps) {
            bool ok_p = false;
            const int v = p.trimmed().toInt(&ok_p);
            if (!ok_p || v < 0 || v > 100) {
                error = QStringLiteral("download_percentages holds %1, not a percentage").arg(p);
                return false;
            }
            a.download_percentages.append(v);
        }
    }
    return true;
}

// The control commands that send one indication: their bytes, or an error.
bool parse_byte(const QString& text, quint8& v)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // Accepts a byte written as signed or unsigned, so -1 and 255 both give 0xFF. On failure v is
    // left untouched, which lets callers preset a default.
    if (!ok || n < -128 || n > 255)
        return false;
    v = static_cast<quint8>(n);
    return true;
}

} // namespace

void emulator_register_advanced_family(class_emulator_dispatch& d)
{
    d.add_fixture_loader(QStringLiteral("advanced"), load);

    d.add_diag(subsystem_setting, 0x0011, [](class_emulator_context& ctx) {
        ctx.reply_with(status(true) + QByteArray(1, char(ctx.state.advanced.fifo)));
    });
    d.add_diag(subsystem_setting, 0x0012, [](class_emulator_context& ctx) {
        // Four header bytes and one value byte; another length gets the bad-length reply and
        // changes nothing.
        if (ctx.request.size() != 5) {
            ctx.reply(bad_length(ctx.request));
            return;
        }
        const quint8 v = u8(ctx.request, 4);
        // A value above 1 is answered with a false status and the stored setting stays.
        if (v <= 1)
            ctx.state.advanced.fifo = v;
        ctx.reply_with(status(v <= 1));
    });
    // The passwords are read and changed only by a logged-in PC.
    d.add_diag(subsystem_setting, 0x003C, [](class_emulator_context& ctx) {
        // The login flag belongs to the session family's state. A PC that is not logged in gets a
        // false status and an empty text of the same field width.
        const emulator_session_state& s = ctx.state.session;
        ctx.reply_with(status(s.logged_in) +
                       latin1(s.logged_in ? s.password : QByteArray(), device_password_bytes + 1));
    });
    d.add_diag(subsystem_setting, 0x003E, [](class_emulator_context& ctx) {
        const bool ok = ctx.state.session.logged_in;
        ctx.reply_with(status(ok) +
                       latin1(ok ? ctx.state.advanced.mail_password : QByteArray(), mail_password_bytes + 1));
    });
    d.add_diag(subsystem_setting, 0x003F, [](class_emulator_context& ctx) {
        if (ctx.request.size() != 9) {
            ctx.reply(bad_length(ctx.request));
            return;
        }
        const QByteArray pw = latin1_text(ctx.request, 4, mail_password_bytes);
        // An empty password is refused even after login, so this command can replace the mail
        // password but not clear it.
        const bool ok = ctx.state.session.logged_in && !pw.isEmpty();
        if (ok)
            ctx.state.advanced.mail_password = pw;
        ctx.reply_with(status(ok));
    });
    d.add_diag(subsystem_setting, 0x003A, [](class_emulator_context& ctx) {
        const emulator_advanced_state& a = ctx.state.advanced;
        ctx.reply_with(status(true) + QByteArray(1, char(a.fota_hour)) + QByteArray(1, char(a.fota_minute)));
    });
    d.add_diag(subsystem_setting, 0x0034, [](class_emulator_context& ctx) {
        if (ctx.request.size() != 6) {
            ctx.reply(bad_length(ctx.request));
            return;
        }
        const quint8 hour = u8(ctx.request, 4), minute = u8(ctx.request, 5);
        // Hour and minute are stored together or not at all: 23:59 is accepted, 24:00 leaves the
        // old time in place.
        const bool ok = hour < 24 && minute < 60;
        if (ok) {
            ctx.state.advanced.fota_hour = hour;
            ctx.state.advanced.fota_minute = minute;
        }
        ctx.reply_with(status(ok));
    });
    d.add_diag(subsystem_setting, 0x0038, [](class_emulator_context& ctx) {
        // This reply has no status byte; the result follows directly. The two flag replies below
        // do the same.
        ctx.reply_with(QByteArray(1, char(ctx.state.advanced.last_update_result)));
    });
    d.add_diag(subsystem_setting, 0x0048, [](class_emulator_context& ctx) {
        settle(ctx.state.advanced);
        ctx.reply_with(QByteArray(1, ctx.state.advanced.downloading ? 1 : 0));
    });
    d.add_diag(subsystem_setting, 0x0049, [](class_emulator_context& ctx) {
        settle(ctx.state.advanced);
        ctx.reply_with(QByteArray(1, ctx.state.advanced.package_present ? 1 : 0));
    });
    // The version check: answered at once, its finding follows as an indication.
    d.add_diag(subsystem_setting, 0x0035, [](class_emulator_context& ctx) {
        emulator_advanced_state& a = ctx.state.advanced;
        settle(a);
        ++a.checks;
        // A running download overrides the configured finding with 3, a value the fixture loader
        // does not accept for check_finds.
        const quint8 finds = a.downloading ? 3 : a.check_finds;
        // Set when the check is answered, not when the delayed indication leaves, so a decision
        // sent in between is already accepted. A later check with another finding withdraws the
        // announcement.
        a.announced = finds == 1;
        ctx.reply_with(status(true) + QByteArray(1, '\0'));
        ctx.indicate(new_version_packet(finds, a.new_version_description), a.check_delay_ms);
    });
    // The PC's decision on an announced version: 1 download now, 0 not. Without an
    // announced version, or while a download runs, the request is refused.
    d.add_diag(subsystem_setting, 0x0043, [](class_emulator_context& ctx) {
        if (ctx.request.size() != 5) {
            ctx.reply(bad_length(ctx.request));
            return;
        }
        emulator_advanced_state& a = ctx.state.advanced;
        settle(a);
        const quint8 answer = u8(ctx.request, 4);
        if (answer > 1 || !a.announced || a.downloading) {
            ctx.reply_with(status(false));
            return;
        }
        // The request is accepted before the battery is looked at; a low battery shows up only in
        // the indication that follows.
        ctx.reply_with(status(true));
        if (answer == 0) {
            a.announced = false;
            return;
        }
        // announced stays set here, so the PC can accept again once the battery is high enough,
        // without a new check. A level equal to min_battery is enough.
        if (ctx.state.status.battery < a.min_battery) {
            ctx.indicate(indication(0x0037, QByteArray(1, '\1')), a.step_ms);
            return;
        }
        // The announcement is used up and the earlier package is gone as soon as a download
        // starts, even if that download later fails.
        a.announced = false;
        a.downloading = true;
        a.package_present = false;
        ++a.downloads;
        // Each indication leaves step_ms after the one before it.
        for (const int percent : qAsConst(a.download_percentages))
            ctx.indicate(indication(0x0036, QByteArray(1, '\0') + QByteArray(1, char(percent))), a.step_ms);
        // The closing indication has state 1 with 0x64 (100 percent) on success, or state 2 with 0
        // on failure; the steps before it have state 0.
        ctx.indicate(
            indication(0x0036, a.download_fails ? QByteArray::fromHex("0200") : QByteArray::fromHex("0164")),
            a.step_ms);
        // The port counts whole milliseconds, so the last indication may leave up to one
        // millisecond before now + total_ms; the download is over by the time it arrives.
        const int total_ms = a.step_ms * (a.download_percentages.size() + 1);
        // With step_ms 100 and three percentages, four indications are due at 100, 200, 300 and
        // 400 ms, and the download counts as over from 399 ms. settle() compares against this
        // time.
        a.download_ends = clock::now() + std::chrono::milliseconds(total_ms - 1);
    });

    d.add_control(QStringLiteral("fota-progress"),
                  QStringLiteral("fota-progress STATE PERCENT: a download-progress indication (4B D9 36 00)"),
                  [](class_emulator_engine& e, const QStringList& args, QString& error) {
                      quint8 state = 0, percent = 0;
                      if (args.size() != 2 || !parse_byte(args[0], state) || !parse_byte(args[1], percent)) {
                          error = QStringLiteral("fota-progress STATE PERCENT");
                          return QString();
                      }
                      // Only sends the packet: downloading and package_present stay as they are,
                      // so the flag commands do not follow what is sent here.
                      e.send_unsolicited(
                          indication(0x0036, QByteArray(1, char(state)) + QByteArray(1, char(percent))));
                      return QStringLiteral("sent");
                  });
    d.add_control(QStringLiteral("low-battery"),
                  QStringLiteral("low-battery [N]: a low-battery indication (4B D9 37 00 N, default 1)"),
                  [](class_emulator_engine& e, const QStringList& args, QString& error) {
                      // Used when no argument is given; parse_byte() overwrites it otherwise.
                      quint8 v = 1;
                      if (!args.isEmpty() && !parse_byte(args[0], v)) {
                          error = QStringLiteral("low-battery [N]");
                          return QString();
                      }
                      e.send_unsolicited(indication(0x0037, QByteArray(1, char(v))));
                      return QStringLiteral("sent");
                  });
    d.add_control(QStringLiteral("new-version"),
                  QStringLiteral("new-version STATE [DESCRIPTION]: a version-check indication (4B D9 41 00)"),
                  [](class_emulator_engine& e, const QStringList& args, QString& error) {
                      quint8 state = 0;
                      if (args.isEmpty() || !parse_byte(args[0], state)) {
                          error = QStringLiteral("new-version STATE [DESCRIPTION]");
                          return QString();
                      }
                      // The remaining words are joined with single spaces, so a description needs
                      // no quoting.
                      const QByteArray description = args.mid(1).join(QLatin1Char(' ')).toUtf8();
                      // Unlike new_version_packet(), this sends the description with any state. It
                      // does not set announced either, so a download decision is still refused
                      // unless a version check has set it.
                      QByteArray body(1, char(state));
                      body += description.left(description_bytes);
                      e.send_unsolicited(indication(0x0041, body));
                      return QStringLiteral("sent");
                  });
    d.add_control(
        QStringLiteral("fota"), QStringLiteral("fota: the firmware update's state (never the passwords)"),
        [](class_emulator_engine& e, const QStringList&, QString&) {
            emulator_advanced_state& a = e.state().advanced;
            // Settled first, so the printout shows a download that has just run out as finished.
            settle(a);
            // One name=value line per item, with the time padded to two digits: hour 3 and minute
            // 5 print as 03:05.
            return QStringList{QStringLiteral("fifo=%1").arg(a.fifo),
                               QStringLiteral("fota_time=%1:%2")
                                   .arg(a.fota_hour, 2, 10, QLatin1Char('0'))
                                   .arg(a.fota_minute, 2, 10, QLatin1Char('0')),
                               QStringLiteral("check_finds=%1").arg(a.check_finds),
                               QStringLiteral("announced=%1").arg(a.announced ? 1 : 0),
                               QStringLiteral("downloading=%1").arg(a.downloading ? 1 : 0),
                               QStringLiteral("package_present=%1").arg(a.package_present ? 1 : 0),
                               QStringLiteral("checks=%1 downloads=%2").arg(a.checks).arg(a.downloads)}
                .join(QLatin1Char('\n'));
        });
}
