// The device's login session (subsystem 0xD9): login and logout, the password
// check and change, the password resend, the simulated crash, and the device's own
// logout notice (the clock of the first use is the general settings', the member
// list the members family's).
#include "class_emulator_dispatch.h"
#include "class_emulator_engine.h"

#include <QStringList>

namespace {

// Plays the device's side of a login session: PC requests go to the handlers registered at the
// end, which read or change one shared session state and answer at once. A fixture loader sets the
// password and the two configurable answers, and text controls can change those answers or end the
// session from the device's side. Login state links the commands: a login answered with 0 sets it,
// a logout or a logout notice clears it, and replacing a saved password depends on it. The full
// reset of the status family also clears the password and the login state kept here.
constexpr quint8 subsystem_setting = 0xD9;
constexpr int password_field_bytes = 10;

// Shifts out the lowest byte first, so the order does not depend on the host: 0x01020304 becomes
// 04 03 02 01.
QByteArray le32(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

// A byte past the end reads as 0, so a short request needs no check before the call. Offsets must
// not be negative; only the upper end is tested.
quint8 byte_at(const QByteArray& p, int offset)
{
    return offset < p.size() ? static_cast<quint8>(p[offset]) : 0;
}

// The 8-bit text of a zero-filled field.
QByteArray field_text(const QByteArray& p, int offset, int size)
{
    // mid() cuts at the end of the packet, so a short request gives a shorter text. A field
    // without a zero byte counts in full.
    QByteArray f = p.mid(offset, size);
    const int zero = f.indexOf('\0');
    return zero >= 0 ? f.left(zero) : f;
}

// One byte, 0 for success and 1 for failure, the reverse of what a bool would give when cast.
QByteArray status(bool ok)
{
    return QByteArray(1, ok ? '\0' : '\1');
}

// A missing password key gives an empty password, which the handlers take as none saved. The
// password and login_answer go into the state before the checks, so a load that returns false may
// already have changed them.
bool load(class_emulator_state& state, QSettings& ini, const QString&, QString& error)
{
    emulator_session_state& s = state.session;
    ini.beginGroup(QStringLiteral("session"));
    s.password = ini.value(QStringLiteral("password")).toString().toLatin1();
    bool ok_login = true, ok_resend = true;
    s.login_answer = ini.value(QStringLiteral("login_answer"), 0).toUInt(&ok_login);
    const uint resend = ini.value(QStringLiteral("resend_answer"), 0).toUInt(&ok_resend);
    ini.endGroup();
    // toUInt() accepts the whole 32-bit range, which suits login_answer, but resend_answer travels
    // as one byte, so 256 must be refused here before the cast below cuts it to 0.
    if (!ok_login || !ok_resend || resend > 0xFF) {
        error = QStringLiteral("login_answer and resend_answer must be numbers");
        return false;
    }
    s.resend_answer = static_cast<quint8>(resend);
    // The requests carry the password in a 10-byte field, so a longer one could never be matched
    // by the compare command.
    if (s.password.size() > password_field_bytes) {
        error = QStringLiteral("password is longer than %1 characters").arg(password_field_bytes);
        return false;
    }
    return true;
}

// Parses the first argument, checks it against max and only then calls set, so a refused value
// leaves the session as it was. A missing argument reads as an empty string, fails to parse and
// gives the usage text as the error. The first word of usage names the control in the answer:
// "resend-answer N" with 3 returns "resend-answer 3".
QString number_control(class_emulator_engine& e, const QStringList& args, QString& error,
                       const QString& usage, quint32 max,
                       const std::function<void(emulator_session_state&, quint32)>& set)
{
    bool ok = false;
    const uint v = args.value(0).toUInt(&ok);
    if (!ok || v > max) {
        error = usage;
        return QString();
    }
    set(e.state().session, v);
    return QStringLiteral("%1 %2").arg(usage.section(QLatin1Char(' '), 0, 0)).arg(v);
}

} // namespace

void emulator_register_session_family(class_emulator_dispatch& d)
{
    d.add_fixture_loader(QStringLiteral("session"), load);

    // Compare password: mode 1 checks the given password (answer 0 right, 1 wrong),
    // mode 0 asks whether one is saved (2 saved, 3 none).
    d.add_diag(subsystem_setting, 0x000A, [](class_emulator_context& ctx) {
        const emulator_session_state& s = ctx.state.session;
        // The refusal is also two bytes long, and its second byte is 0, the value that otherwise
        // means a right password. The status byte has to be read first.
        if (ctx.request.size() < 16) {
            ctx.reply_with(status(false) + QByteArray(1, '\0'));
            return;
        }
        quint8 answer;
        // Any mode other than 1 is handled as the question whether a password is saved. In mode 1
        // the isEmpty() test matters: without it, an empty given password would equal an empty
        // saved one and be answered as right.
        if (byte_at(ctx.request, 4) == 1)
            answer = !s.password.isEmpty() && field_text(ctx.request, 5, password_field_bytes) == s.password
                         ? 0
                         : 1;
        else
            answer = s.password.isEmpty() ? 3 : 2;
        ctx.reply_with(status(true) + QByteArray(1, char(answer)));
    });
    // Set password. The device guards its password: once one is saved, only a
    // logged-in PC may change it; an empty password is refused.
    d.add_diag(subsystem_setting, 0x000B, [](class_emulator_context& ctx) {
        emulator_session_state& s = ctx.state.session;
        const QByteArray pw = field_text(ctx.request, 4, password_field_bytes);
        // The text was taken before the length is known, which does no harm because a short packet
        // only gives a shorter text. A refused change leaves the saved password alone and answers
        // status 1.
        const bool ok = ctx.request.size() >= 15 && !pw.isEmpty() && (s.password.isEmpty() || s.logged_in);
        if (ok)
            s.password = pw;
        ctx.reply_with(status(ok));
    });
    d.add_diag(subsystem_setting, 0x000C, [](class_emulator_context& ctx) {
        ctx.reply_with(QByteArray(1, char(ctx.state.session.resend_answer)));
    });
    // The clock (0x000E) is the general settings' (emulator_family_general.cpp): the device has one.
    // The member list (0x0020) is the members family's (emulator_family_members.cpp).
    d.add_diag(subsystem_setting, 0x0040, [](class_emulator_context& ctx) {
        emulator_session_state& s = ctx.state.session;
        // Counts every login request, accepted or not. The outcome comes from login_answer alone,
        // not from the request or the saved password, and a refused login leaves an earlier login
        // in place.
        ++s.logins;
        if (s.login_answer == 0)
            s.logged_in = true;
        ctx.reply_with(le32(s.login_answer));
    });
    // The crash is only counted and confirmed; login state and password stay as they are.
    d.add_diag(subsystem_setting, 0x0045, [](class_emulator_context& ctx) {
        ++ctx.state.session.crashes;
        ctx.reply_with(status(true));
    });
    d.add_diag(subsystem_setting, 0x0047, [](class_emulator_context& ctx) {
        emulator_session_state& s = ctx.state.session;
        // Counts the PC's requests even when nobody is logged in. The device's own notice below
        // does not add to this number.
        ++s.logouts;
        s.logged_in = false;
        ctx.reply_with(status(true));
    });

    d.add_control(
        QStringLiteral("logout-notice"),
        QStringLiteral("logout-notice [REASON]: the device logs the PC out (4B D9 46 00, reason byte)"),
        [](class_emulator_engine& e, const QStringList& args, QString& error) {
            QByteArray packet = QByteArray::fromHex("4bd94600");
            // Without an argument the packet stays at four bytes; with "5" it becomes 4B D9 46 00
            // 05. A bad reason returns before the login state changes and before anything is sent.
            if (!args.isEmpty()) {
                bool ok = false;
                const uint reason = args.value(0).toUInt(&ok);
                if (!ok || reason > 0xFF) {
                    error = QStringLiteral("logout-notice [REASON 0..255]");
                    return QString();
                }
                packet.append(char(reason));
            }
            e.state().session.logged_in = false;
            e.send_unsolicited(packet);
            return QStringLiteral("sent");
        });
    d.add_control(QStringLiteral("login-answer"),
                  QStringLiteral("login-answer N: answer later logins with N (0 accepted)"),
                  [](class_emulator_engine& e, const QStringList& args, QString& error) {
                      // The limit is the whole 32-bit range, so only toUInt() itself can refuse a
                      // value here.
                      return number_control(e, args, error, QStringLiteral("login-answer N"), 0xFFFFFFFFu,
                                            [](emulator_session_state& s, quint32 v) { s.login_answer = v; });
                  });
    d.add_control(QStringLiteral("resend-answer"),
                  QStringLiteral("resend-answer N: answer later password resends with N (0 sent)"),
                  [](class_emulator_engine& e, const QStringList& args, QString& error) {
                      return number_control(e, args, error, QStringLiteral("resend-answer N"), 0xFF,
                                            [](emulator_session_state& s, quint32 v) {
                                                s.resend_answer = static_cast<quint8>(v);
                                            });
                  });
    // Draws on three parts of the state: session, general settings and members. It tells whether a
    // password is saved but not the password itself. Month, day, hour and minute are padded to two
    // digits, so 7:05 prints as 07:05.
    d.add_control(QStringLiteral("session"),
                  QStringLiteral("session: login state, whether a password is saved, the clock, members"),
                  [](class_emulator_engine& e, const QStringList&, QString&) {
                      const emulator_session_state& s = e.state().session;
                      const emulator_general_state& g = e.state().general;
                      QStringList lines;
                      lines << QStringLiteral("logged_in=%1").arg(s.logged_in ? 1 : 0)
                            << QStringLiteral("password_saved=%1").arg(s.password.isEmpty() ? 0 : 1)
                            << QStringLiteral("clock=%1-%2-%3 %4:%5")
                                   .arg(g.year)
                                   .arg(g.month, 2, 10, QLatin1Char('0'))
                                   .arg(g.day, 2, 10, QLatin1Char('0'))
                                   .arg(g.hour, 2, 10, QLatin1Char('0'))
                                   .arg(g.minute, 2, 10, QLatin1Char('0'))
                            << QStringLiteral("members=%1").arg(e.state().members.members.size())
                            << QStringLiteral("logins=%1 logouts=%2 crashes=%3")
                                   .arg(s.logins)
                                   .arg(s.logouts)
                                   .arg(s.crashes);
                      return lines.join(QLatin1Char('\n'));
                  });
}
