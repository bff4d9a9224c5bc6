// The device's status (subsystem 0xD9): number, mail address, battery, full reset,
// storage, version and SIM state, and the new-mail and SIM indications. The device
// name (0x00, 0x01) belongs to the general settings family.
#include "class_emulator_dispatch.h"
#include "class_emulator_engine.h"
#include "emulator_fields.h"

#include <QStringList>

using namespace emulator_fields;

namespace {

// Answers the PC's questions about the device from one status state, which the fixture loader
// fills and the text controls adjust while the emulator runs. Handlers read that state when a
// request arrives, so a changed value shows in the next reply. The controls for the SIM state and
// new mail also send a packet the PC did not ask for. The full reset reaches beyond this state
// into the members, session and advanced families. Field sizes are checked at load time, because
// the encoders that build the replies would silently cut a longer text.
constexpr quint8 subsystem_setting = 0xD9;
// Sizes in bytes of UTF-16 fields, two bytes a unit: 42 bytes hold 21 units and 122 hold 61.
constexpr int msisdn_bytes = 42, email_bytes = 122;
constexpr int imei_bytes = 16, version_bytes = 31;
// Shared by the fixture loader and the reset-time control, so both accept the same range.
constexpr int max_reset_ms = 60000;

// The present state supplies the defaults, so a missing key keeps its value. Texts are written
// straight into the state, while numbers wait in locals until every check has passed. A load that
// returns false can therefore leave new texts beside the old numbers.
bool load(class_emulator_state& state, QSettings& ini, const QString&, QString& error)
{
    emulator_status_state& s = state.status;
    ini.beginGroup(QStringLiteral("status"));
    s.msisdn = ini.value(QStringLiteral("msisdn"), s.msisdn).toString();
    s.email = ini.value(QStringLiteral("email"), s.email).toString();
    s.imei = ini.value(QStringLiteral("imei"), QString::fromLatin1(s.imei)).toString().toLatin1();
    s.outer_version = ini.value(QStringLiteral("outer_version"), QString::fromLatin1(s.outer_version))
                          .toString()
                          .toLatin1();
    bool ok[5] = {true, true, true, true, true};
    const int reset_ms = ini.value(QStringLiteral("reset_ms"), s.reset_ms).toInt(&ok[4]);
    const uint battery = ini.value(QStringLiteral("battery"), s.battery).toUInt(&ok[0]);
    // Read as 64-bit so that a negative or too large size can be seen and refused instead of
    // wrapping in 32 bits.
    const qlonglong total = ini.value(QStringLiteral("storage_total"), s.storage_total).toLongLong(&ok[1]);
    const qlonglong free = ini.value(QStringLiteral("storage_free"), s.storage_free).toLongLong(&ok[2]);
    const uint sim = ini.value(QStringLiteral("sim_state"), s.sim_state).toUInt(&ok[3]);
    ini.endGroup();
    // The largest total is 4294967295, the most the 32-bit reply field can carry. free needs no
    // upper limit of its own because it may not exceed total.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || !ok[4] || battery > 100 || sim > 0xFF || total < 0 ||
        free < 0 || free > total || total > 0xFFFFFFFFLL || reset_ms < 0 || reset_ms > max_reset_ms) {
        error = QStringLiteral("battery (0-100), storage_total (up to 4 GiB), storage_free (free <= total), "
                               "sim_state and reset_ms (0-60000) must be numbers");
        return false;
    }
    // QString::size() counts UTF-16 units, hence the halved byte sizes; the other two are 8-bit
    // texts and compare directly. A text that fills its field exactly is accepted and then has no
    // zero after it in the reply.
    if (s.msisdn.size() > msisdn_bytes / 2 || s.email.size() > email_bytes / 2 ||
        s.imei.size() > imei_bytes || s.outer_version.size() > version_bytes) {
        error = QStringLiteral("msisdn, email, imei or outer_version is longer than its field");
        return false;
    }
    // The range checks above make these narrowing casts lossless.
    s.battery = static_cast<quint16>(battery);
    s.storage_total = static_cast<quint32>(total);
    s.storage_free = static_cast<quint32>(free);
    s.reset_ms = reset_ms;
    s.sim_state = static_cast<quint8>(sim);
    return true;
}

// On a refusal it fills error, returns an empty string and does not call set; sim-state relies on
// that to decide whether to send its packet. "battery 80" returns "battery 80", while "battery
// 101" gives the usage text.
QString set_number(class_emulator_engine& e, const QStringList& args, QString& error, const QString& usage,
                   uint max, const std::function<void(emulator_status_state&, uint)>& set)
{
    bool ok = false;
    const uint v = args.value(0).toUInt(&ok);
    if (!ok || v > max) {
        error = usage;
        return QString();
    }
    set(e.state().status, v);
    return QStringLiteral("%1 %2").arg(usage.section(QLatin1Char(' '), 0, 0)).arg(v);
}

} // namespace

void emulator_register_status_family(class_emulator_dispatch& d)
{
    d.add_fixture_loader(QStringLiteral("status"), load);

    d.add_diag(subsystem_setting, 0x0002, [](class_emulator_context& ctx) {
        // The field has a fixed width whatever the text length, so the reply is 43 bytes: the
        // status and 42 bytes padded with zeros.
        ctx.reply_with(status(true) + utf16(ctx.state.status.msisdn, msisdn_bytes));
    });
    d.add_diag(subsystem_setting, 0x0003, [](class_emulator_context& ctx) {
        ctx.reply_with(status(true) + utf16(ctx.state.status.email, email_bytes));
    });
    d.add_diag(subsystem_setting, 0x0004, [](class_emulator_context& ctx) {
        // Two bytes, low byte first: 80 percent follows the status as 50 00.
        ctx.reply_with(status(true) + le16(ctx.state.status.battery));
    });
    // The full reset: members, passwords and the log FIFO go back to nothing.
    d.add_diag(subsystem_setting, 0x0005, [](class_emulator_context& ctx) {
        // Changes four families at once. The number, mail address, battery, storage and versions
        // stay, as do the session's configured answers and counters.
        class_emulator_state& s = ctx.state;
        ++s.status.resets;
        s.members.members.clear();
        // With no password saved, the set-password command again accepts a new one without a
        // login, as on first use.
        s.session.password.clear();
        s.session.logged_in = false;
        s.advanced.mail_password.clear();
        s.advanced.fifo = 0;
        ctx.reply_with(status(true));
        // The state is already cleared at this point; the delay concerns only the answer.
        ctx.reply_delay_ms = s.status.reset_ms;
    });
    d.add_diag(subsystem_setting, 0x0042, [](class_emulator_context& ctx) {
        const emulator_status_state& s = ctx.state.status;
        // Total goes first, then free, the opposite of the order in which device-status prints
        // them.
        ctx.reply_with(status(true) + le32(s.storage_total) + le32(s.storage_free));
    });
    d.add_diag(subsystem_setting, 0x0044, [](class_emulator_context& ctx) {
        const emulator_status_state& s = ctx.state.status;
        // The leading zero is the same byte as status(true). The two texts are padded to 16 and 31
        // bytes, so the reply is 48 bytes long and the version starts at offset 17.
        ctx.reply_with(QByteArray(1, '\0') + latin1(s.imei, imei_bytes) +
                       latin1(s.outer_version, version_bytes));
    });
    d.add_diag(subsystem_setting, 0x004A, [](class_emulator_context& ctx) {
        // The single byte is the SIM state itself with no status in front, so a value other than 0
        // does not mean that the command failed.
        ctx.reply_with(QByteArray(1, char(ctx.state.status.sim_state)));
    });

    d.add_control(
        QStringLiteral("sim-state"),
        QStringLiteral("sim-state N: the SIM state becomes N and the device reports it (4B D9 4C 00 N)"),
        [](class_emulator_engine& e, const QStringList& args, QString& error) {
            const QString r =
                set_number(e, args, error, QStringLiteral("sim-state N"), 0xFF,
                           [](emulator_status_state& s, uint v) { s.sim_state = static_cast<quint8>(v); });
            // Sent after the state has changed, so the packet and a later query give the same
            // value. It goes out even if N equals the old state. The test expects error to be
            // empty on entry; text left in it would suppress the packet.
            if (error.isEmpty())
                e.send_unsolicited(QByteArray::fromHex("4bd94c00") +
                                   QByteArray(1, char(e.state().status.sim_state)));
            return r;
        });
    d.add_control(QStringLiteral("new-email"),
                  QStringLiteral("new-email: the device reports new mail at its address (4B D9 4B 00)"),
                  [](class_emulator_engine& e, const QStringList&, QString&) {
                      // Four bytes with nothing after them; the status state is not touched.
                      e.send_unsolicited(QByteArray::fromHex("4bd94b00"));
                      return QStringLiteral("sent");
                  });
    // Sends nothing to the PC, which sees the new level when it next asks for the battery.
    d.add_control(QStringLiteral("battery"), QStringLiteral("battery N: the battery level becomes N percent"),
                  [](class_emulator_engine& e, const QStringList& args, QString& error) {
                      return set_number(
                          e, args, error, QStringLiteral("battery N"), 100,
                          [](emulator_status_state& s, uint v) { s.battery = static_cast<quint16>(v); });
                  });
    d.add_control(QStringLiteral("reset-time"),
                  QStringLiteral("reset-time MS: the full reset works this long before it is answered"),
                  [](class_emulator_engine& e, const QStringList& args, QString& error) {
                      // The reset handler reads this value when it runs, so the change applies
                      // from the next reset on: 5000 asks for a delay of five seconds.
                      return set_number(e, args, error, QStringLiteral("reset-time MS"), max_reset_ms,
                                        [](emulator_status_state& s, uint v) { s.reset_ms = int(v); });
                  });
    // One name=value line for each item, with storage as free/total and the number of full resets
    // next to their delay.
    d.add_control(QStringLiteral("device-status"),
                  QStringLiteral("device-status: number, mail address, battery, storage, version, SIM"),
                  [](class_emulator_engine& e, const QStringList&, QString&) {
                      const emulator_status_state& s = e.state().status;
                      return QStringList{
                          QStringLiteral("msisdn=%1").arg(s.msisdn),
                          QStringLiteral("email=%1").arg(s.email),
                          QStringLiteral("battery=%1").arg(s.battery),
                          QStringLiteral("storage=%1/%2").arg(s.storage_free).arg(s.storage_total),
                          QStringLiteral("imei=%1").arg(QString::fromLatin1(s.imei)),
                          QStringLiteral("outer_version=%1").arg(QString::fromLatin1(s.outer_version)),
                          QStringLiteral("sim_state=%1").arg(s.sim_state),
                          QStringLiteral("resets=%1 reset_ms=%2").arg(s.resets).arg(s.reset_ms)}
                          .join(QLatin1Char('\n'));
                  });
}
