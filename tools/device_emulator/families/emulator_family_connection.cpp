// The device's PC connection (subsystem 0xC9), the test command (0x44), and the
// AT greeting and model query of its AT port.
#include "class_emulator_dispatch.h"
#include "class_emulator_engine.h"

namespace {

// Registered with 0x01, 0x02, 0x03 and 0x07 below. The 0x44 subsystem shares the same connection
// state but only adds to its own counter.
constexpr quint8 subsystem_connection = 0xC9;
constexpr quint8 subsystem_test = 0x44;
// Width of the zero-filled name in the 0x03 reply. load refuses a longer model_name, so a loaded
// name goes out whole.
constexpr int name_field_bytes = 32;

// The cast to quint32 comes before the shift so that a negative answer is split by its bit
// pattern: -1 gives FF FF FF FF, and 2 gives 02 00 00 00.
QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<quint32>(v) >> (8 * i)) & 0xFF);
    return b;
}

// A missing model_name keeps the one already in the state, while a missing at_model_name becomes
// empty, which the model query takes as "use model_name".
bool load(class_emulator_state& state, QSettings& ini, const QString&, QString& error)
{
    emulator_connection_state& c = state.connection;
    ini.beginGroup(QStringLiteral("device"));
    c.model_name =
        ini.value(QStringLiteral("model_name"), QString::fromLatin1(c.model_name)).toString().toLatin1();
    c.at_model_name = ini.value(QStringLiteral("at_model_name")).toString().toLatin1();
    c.cgmm_ends_with_ok = ini.value(QStringLiteral("cgmm_ends_with_ok"), false).toBool();
    c.at_echo = ini.value(QStringLiteral("at_echo"), true).toBool();
    bool ok = true;
    // Only this conversion can set ok to false, for example for "busy". The group is closed before
    // ok is tested, so both ways out leave the settings at their former level.
    c.connect_answer = ini.value(QStringLiteral("connect_answer"), 0).toInt(&ok);
    ini.endGroup();
    if (!ok) {
        error = QStringLiteral("connect_answer is not a number");
        return false;
    }
    // The limit is on Latin-1 bytes, not on the text as written in the fixture: 32 bytes pass, 33
    // are refused.
    if (c.model_name.size() > name_field_bytes) {
        error = QStringLiteral("model_name is longer than %1 bytes").arg(name_field_bytes);
        return false;
    }
    return true;
}

} // namespace

void emulator_register_connection_family(class_emulator_dispatch& d)
{
    d.add_fixture_loader(QStringLiteral("connection"), load);

    d.add_diag(subsystem_connection, 0x01, [](class_emulator_context& ctx) {
        ++ctx.state.connection.heartbeats;
        ctx.reply(ctx.header());
    });
    // Clears the same state as the disconnect-notice control, but at the PC's request and with a
    // plain header as the reply.
    d.add_diag(subsystem_connection, 0x02, [](class_emulator_context& ctx) {
        ctx.state.connection.connected = false;
        ctx.state.files.drop_handles();
        ctx.reply(ctx.header());
    });
    d.add_diag(subsystem_connection, 0x03, [](class_emulator_context& ctx) {
        QByteArray name = ctx.state.connection.model_name.left(name_field_bytes);
        // left() has already held the name to 32 bytes, so the count of zeros cannot go negative:
        // a 5-byte name gets 27 of them.
        name.append(QByteArray(name_field_bytes - name.size(), '\0'));
        ctx.reply_with(name);
    });
    d.add_diag(subsystem_connection, 0x07, [](class_emulator_context& ctx) {
        const qint32 answer = ctx.state.connection.connect_answer;
        // Only 0 and 1 count as accepted. Any other answer, such as 2, also ends a connection that
        // was up, and skips the handle reset below.
        ctx.state.connection.connected = answer == 0 || answer == 1;
        if (ctx.state.connection.connected)
            ctx.state.files.drop_handles();
        // The configured number goes out whether or not the connect was accepted, so the PC reads
        // a refusal from this field.
        ctx.reply_with(le32(answer));
    });
    d.add_diag(subsystem_test, 0x01, [](class_emulator_context& ctx) {
        ++ctx.state.connection.tests;
        ctx.reply(ctx.header());
    });

    d.add_at("AT", [](class_emulator_at_context& ctx) { ctx.answer = "\r\nOK\r\n"; });
    d.add_at("AT+CGMM?", [](class_emulator_at_context& ctx) {
        const emulator_connection_state& c = ctx.state.connection;
        // The text in at_model_name wins over model_name, so a fixture can let the AT port and the
        // 0x03 reply name different models.
        ctx.answer = "\r\n+CGMM: " + (c.at_model_name.isEmpty() ? c.model_name : c.at_model_name) + "\r\n";
        if (c.cgmm_ends_with_ok)
            ctx.answer += "\r\nOK\r\n";
    });

    d.add_control(QStringLiteral("disconnect-notice"),
                  QStringLiteral("disconnect-notice: the device ends the PC connection (4B C9 06 00)"),
                  [](class_emulator_engine& e, const QStringList&, QString&) {
                      // The state is changed before the notice goes out, so a request that follows
                      // it already meets the closed connection.
                      e.state().connection.connected = false;
                      e.state().files.drop_handles();
                      e.send_unsolicited(QByteArray::fromHex("4bc90600"));
                      return QStringLiteral("sent");
                  });
    d.add_control(QStringLiteral("connect-answer"),
                  QStringLiteral("connect-answer N: answer the next connects with N (0/1 accept, 2 busy)"),
                  [](class_emulator_engine& e, const QStringList& args, QString& error) {
                      bool ok = false;
                      // value(0) gives an empty string when no argument was typed; that fails the
                      // conversion and leads to the usage error.
                      const int v = args.value(0).toInt(&ok);
                      if (!ok) {
                          error = QStringLiteral("connect-answer N");
                          return QString();
                      }
                      // The number stays in force for each later 0x07 request until it is set
                      // again. A connection that is already up is not touched by this command.
                      e.state().connection.connect_answer = v;
                      return QStringLiteral("connect answer %1").arg(v);
                  });
}
