/*
 * Simulates the device behind two pseudo-terminals, one for DIAG packets and one for AT commands.
 * Bytes from a port are cut into requests, logged, matched against the queued misbehaviours,
 * passed to a handler from the dispatch tables and answered through write_answer. The handlers
 * work on one device state, which load fills and which outlasts an unplug except for the
 * connection flag and the file handles. Control lines reach the same methods through handlers
 * registered in the constructor. There is no locking, so calls have to stay on the engine's
 * thread.
 */
#include "class_emulator_engine.h"

#include "class_emulator_port.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace {

// Atomic because engines may be made on different threads of one process.
std::atomic<int> g_instances{0};

// "d9:0040" -> subsystem 0xD9, command 0x0040.
bool parse_command_filter(const QString& text, int& subsystem, int& command)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    bool ok1 = false, ok2 = false;
    subsystem = parts[0].toInt(&ok1, 16);
    command = parts[1].toInt(&ok2, 16);
    // toInt takes signs and larger numbers, so the ranges are tested here: "d9:0040" gives 217 and
    // 64, while "1d9:0040" is refused. The outputs may be written even so, and a caller must
    // ignore them on false.
    return ok1 && ok2 && subsystem >= 0 && subsystem <= 0xFF && command >= 0 && command <= 0xFFFF;
}

// Spaces are dropped and the rest must be whole bytes: "4b 0A" gives two, while "4b0", "0x4b" and
// empty text clear ok. The digits are tested first because QByteArray::fromHex skips characters it
// does not know instead of failing.
QByteArray from_hex(const QString& text, bool& ok)
{
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    ok = compact.size() % 2 == 0 && !compact.isEmpty();
    for (QChar c : compact)
        ok = ok && c.isLetterOrNumber() && QByteArray("0123456789abcdefABCDEF").contains(char(c.toLatin1()));
    return ok ? QByteArray::fromHex(compact.toLatin1()) : QByteArray();
}

// \r and \n written as escapes on the control line.
QByteArray unescape_text(const QString& text)
{
    QByteArray in = text.toUtf8();
    in.replace("\\r", "\r");
    in.replace("\\n", "\n");
    return in;
}

} // namespace

// Opens and loads nothing; load and plug come later. paced and entry_container_id start from the
// options and can change afterwards, while engine_options stays as given. The built-in controls go
// in after the families, so they replace a family's control of the same name.
class_emulator_engine::class_emulator_engine(const class_emulator_options& options, QObject* parent)
    : QObject(parent), engine_options(options), dispatcher(class_emulator_dispatch::with_all_families()),
      port_registry(options.registry_dir), paced(options.pacing), entry_container_id(options.container_id)
{
    // The process id and the counter keep names apart when several emulators share a registry
    // folder: the first unnamed engine of process 4242 is emu-4242-0, the next emu-4242-1.
    instance_name = options.instance.isEmpty() ? QStringLiteral("emu-%1-%2").arg(getpid()).arg(g_instances++)
                                               : options.instance;
    register_builtin_controls();
}

class_emulator_engine::~class_emulator_engine()
{
    unplug();
}

bool class_emulator_engine::load(QString& error)
{
    // Nothing from an earlier load is mixed in, and with an empty state name this fresh state is
    // the result. The old state is gone even when the load then fails.
    device_state = class_emulator_state();
    if (engine_options.state.isEmpty())
        return true;
    // The name must be a folder directly below fixture_root: "demo" passes, "/tmp/demo" and ".."
    // do not. QDir::filePath would return an absolute path unchanged.
    if (engine_options.state.contains(QLatin1Char('/')) ||
        engine_options.state.startsWith(QLatin1Char('.'))) {
        error = QStringLiteral("bad state name %1").arg(engine_options.state);
        return false;
    }
    return dispatcher.load_fixture(device_state,
                                   QDir(engine_options.fixture_root).filePath(engine_options.state), error);
}

// Serves as a replug too, since whatever is still open is closed first. The ports are stored only
// when both have opened, so a failure leaves the engine unplugged and never with a single port.
bool class_emulator_engine::plug(QString& error)
{
    unplug();
    auto diag = std::make_unique<class_emulator_port>();
    auto at = std::make_unique<class_emulator_port>();
    if (!diag->open() || !at->open()) {
        error = QStringLiteral("no pseudo-terminal: %1")
                    .arg(diag->error().isEmpty() ? at->error() : diag->error());
        return false;
    }
    diag->set_pacing(paced);
    at->set_pacing(paced);
    connect(diag.get(), &class_emulator_port::signal_received, this, &class_emulator_engine::on_diag_bytes);
    connect(at.get(), &class_emulator_port::signal_received, this, &class_emulator_engine::on_at_bytes);
    // Half a request from the previous line must not be joined to the first bytes of the new one.
    splitter.clear();
    at_buffer.clear();
    device_state.connection.connected = false;
    diag_line = std::move(diag);
    at_line = std::move(at);
    // The entries come last because they need the slave paths, and a program that finds one can
    // then open the port. If the second entry fails, unplug takes back the first.
    if (!port_registry.dir().isEmpty()) {
        const QString container = entry_container_id ? instance_name : QString();
        if (!port_registry.add(registry_service, instance_name + QStringLiteral("-diag"), diag_friendly_name,
                               diag_line->slave_path(), container, &error) ||
            !port_registry.add(registry_service, instance_name + QStringLiteral("-at"), at_friendly_name,
                               at_line->slave_path(), container, &error)) {
            unplug();
            return false;
        }
    }
    return true;
}

// May be called with nothing plugged in, and still counts then, which is how it cancels a waiting
// replug_after. The entries go before the ports close, so they do not lead a reader to a closed
// port. Queued misbehaviours, the request log and the bad frame count are kept.
void class_emulator_engine::unplug()
{
    ++plug_changes;
    if (!port_registry.dir().isEmpty()) {
        port_registry.remove(registry_service, instance_name + QStringLiteral("-diag"));
        port_registry.remove(registry_service, instance_name + QStringLiteral("-at"));
    }
    diag_line.reset();
    at_line.reset();
    device_state.connection.connected = false;
    device_state.files.drop_handles();
}

void class_emulator_engine::replug_after(int gap_ms)
{
    unplug();
    // Taken after the unplug above, which counts itself. If that made it 6 and a plug comes during
    // the gap, the timer finds a number other than 6 and leaves the newer line alone.
    const quint64 change = plug_changes;
    QTimer::singleShot(gap_ms, this, [this, change] {
        if (change != plug_changes)
            return;
        // replug_after has returned by now, so a failure can only be reported on stderr.
        QString error;
        if (!plug(error))
            std::fprintf(stderr, "device_emulator: replug: %s\n", qPrintable(error));
    });
}

bool class_emulator_engine::plugged() const
{
    return diag_line && diag_line->is_open();
}

int class_emulator_engine::diag_queued() const
{
    return diag_line ? diag_line->queued() : 0;
}
QString class_emulator_engine::diag_port() const
{
    return diag_line ? diag_line->slave_path() : QString();
}
QString class_emulator_engine::at_port() const
{
    return at_line ? at_line->slave_path() : QString();
}

QString class_emulator_engine::diag_entry() const
{
    return port_registry.entry_path(registry_service, instance_name + QStringLiteral("-diag"));
}

QString class_emulator_engine::at_entry() const
{
    return port_registry.entry_path(registry_service, instance_name + QStringLiteral("-at"));
}

void class_emulator_engine::set_pacing(bool on)
{
    // Kept as well as passed on, so that the ports of a later plug start with the same setting.
    paced = on;
    if (diag_line)
        diag_line->set_pacing(on);
    if (at_line)
        at_line->set_pacing(on);
}

void class_emulator_engine::misbehave(const class_emulator_misbehaviour& m)
{
    // take_misbehaviour counts down after a match, so an entry with a count of zero would still
    // hit one request.
    if (m.count > 0)
        misbehaviour_queue.push_back(m);
}

void class_emulator_engine::clear_misbehaviours()
{
    misbehaviour_queue.clear();
}

void class_emulator_engine::send_unsolicited(const QByteArray& packet, bool bad_check)
{
    // Passes by the misbehaviour queue; bad_check alone decides the check sequence. Without a line
    // the packet is dropped.
    if (diag_line)
        diag_line->write_now(bad_check ? class_emulator_codec::frame_with_bad_check(packet)
                                       : class_emulator_codec::frame(packet));
}

void class_emulator_engine::send_raw_diag(const QByteArray& wire)
{
    if (diag_line)
        diag_line->write_now(wire);
}

void class_emulator_engine::send_at_text(const QByteArray& text)
{
    if (at_line)
        at_line->write_now(text);
}

// Takes the oldest entry that fits, not just the front one; entries for the other port or another
// command keep their place. A negative subsystem or command in an entry matches anything, and both
// filters count for DIAG only. A request uses up one count of one entry, so two entries for the
// same command act one after the other and do not combine.
bool class_emulator_engine::take_misbehaviour(class_emulator_misbehaviour::PORT port,
                                              const QByteArray& packet, class_emulator_misbehaviour& out)
{
    // The command is little-endian: 4B D9 40 00 gives subsystem 0xD9 and command 0x0040. A field
    // missing from a short packet becomes -2, which equals no filter, so only an entry without
    // that filter can match.
    const int subsystem = packet.size() > 1 ? static_cast<quint8>(packet[1]) : -2;
    const int command =
        packet.size() > 3 ? (static_cast<quint8>(packet[2]) | (static_cast<quint8>(packet[3]) << 8)) : -2;
    for (auto it = misbehaviour_queue.begin(); it != misbehaviour_queue.end(); ++it) {
        if (it->port != port)
            continue;
        if (port == class_emulator_misbehaviour::PORT_DIAG &&
            ((it->subsystem >= 0 && it->subsystem != subsystem) ||
             (it->command >= 0 && it->command != command)))
            continue;
        // Copied first, because the entry may be erased right after, which also ends the use of
        // the iterator.
        out = *it;
        if (--it->count <= 0)
            misbehaviour_queue.erase(it);
        return true;
    }
    return false;
}

void class_emulator_engine::on_diag_bytes(const QByteArray& bytes)
{
    for (const QByteArray& frame : splitter.feed(bytes)) {
        QByteArray packet;
        if (!class_emulator_codec::unframe(frame, packet)) {
            // A real device drops what it cannot check.
            ++bad_frame_count;
            continue;
        }
        // Logged before the misbehaviours are looked at, so a request that gets no answer is still
        // on record. The frame comes without its closing flag, which is put back for the wire
        // bytes.
        request_log.push_back({std::chrono::steady_clock::now(), packet, frame + char(0x7E), false});
        answer_diag(packet);
    }
}

// Collects the replies, damages them if asked, and frames them into one answer. no_answer and
// reject_code act before a handler is looked up, so such a request leaves the handler's changes to
// device_state undone.
void class_emulator_engine::answer_diag(const QByteArray& packet)
{
    class_emulator_misbehaviour m;
    bool misbehaving = take_misbehaviour(class_emulator_misbehaviour::PORT_DIAG, packet, m);
    if (misbehaving && m.no_answer)
        return;

    class_emulator_context ctx(device_state, packet);
    // A rejection is one code byte followed by the whole request: 0x13 for 4B D9 40 00 gives 13 4B
    // D9 40 00. The size test comes before the lookup, so the subsystem and command are read only
    // from packets long enough to hold them.
    if (misbehaving && m.reject_code) {
        ctx.reply(QByteArray(1, char(m.reject_code)) + packet);
    } else if (packet.size() < 4 || static_cast<quint8>(packet[0]) != 0x4B) {
        ctx.reply(QByteArray(1, char(0x13)) + packet);
    } else if (const auto* handler = dispatcher.find_diag(ctx.subsystem(), ctx.command())) {
        (*handler)(ctx);
    } else {
        // An unknown command is rejected as a bad command.
        ctx.reply(QByteArray(1, char(0x13)) + packet);
    }

    // Cut before framing, so the check sequence is computed over the shortened reply. With
    // short_bytes 6 a reply of 20 bytes shrinks to 10, and one of 10 or less stays whole.
    // Rejections are cut by the same rule.
    if (misbehaving && m.short_bytes >= 0) {
        for (QByteArray& reply : ctx.replies)
            if (reply.size() > 4 + m.short_bytes)
                reply.truncate(4 + m.short_bytes);
    }
    QByteArray wire;
    for (const QByteArray& reply : qAsConst(ctx.replies))
        wire += (misbehaving && m.bad_check) ? class_emulator_codec::frame_with_bad_check(reply)
                                             : class_emulator_codec::frame(reply);
    if (ctx.reply_delay_ms > 0) {
        // The device's own working time comes on top of any lateness asked for.
        m.delay_ms += ctx.reply_delay_ms;
        // Makes write_answer look at m. Without a misbehaviour its other fields still hold their
        // defaults, so only the delay is added. A misbehaviour of 200 ms and a handler delay of 50
        // give 250.
        misbehaving = true;
    }
    write_answer(diag_line.get(), wire, misbehaving ? &m : nullptr);
    // Each indication has a frame and a delay of its own, and misbehaviours do not touch it.
    for (const auto& indication : qAsConst(ctx.indications))
        diag_line->write(class_emulator_codec::frame(indication.packet), indication.delay_ms);
}

void class_emulator_engine::write_answer(class_emulator_port* port, const QByteArray& answer,
                                         const class_emulator_misbehaviour* m)
{
    if (!port)
        return;
    if (!m) {
        port->write(answer);
        return;
    }
    // Joined before the split, so the extra bytes are delayed and cut up together with the answer.
    const QByteArray wire = m->before + answer + m->after;
    if (m->split_parts <= 1 || wire.size() < 2) {
        port->write(wire, m->delay_ms);
        return;
    }
    // No more bursts than bytes, so none is empty. Ten bytes in 3 parts are cut at 3, 6 and 10,
    // giving bursts of 3, 3 and 4. The first is written with the answer's delay, the others with
    // split_gap_ms.
    const int parts = qMin(m->split_parts, wire.size());
    int from = 0;
    for (int i = 0; i < parts; ++i) {
        const int to = (i + 1 == parts) ? wire.size() : (wire.size() * (i + 1)) / parts;
        port->write(wire.mid(from, to - from), i == 0 ? m->delay_ms : m->split_gap_ms);
        from = to;
    }
}

void class_emulator_engine::on_at_bytes(const QByteArray& bytes)
{
    at_buffer.append(bytes);
    int cr;
    // Answers every finished line and keeps the rest for the next read. After "AT", CR, LF, the
    // first AT is answered and the LF waits in the buffer until the next CR, when it is stripped.
    while ((cr = at_buffer.indexOf('\r')) >= 0) {
        QByteArray line = at_buffer.left(cr);
        at_buffer.remove(0, cr + 1);
        // A LF left over from a CR LF line end belongs to nothing.
        while (line.startsWith('\n'))
            line.remove(0, 1);
        if (line.isEmpty())
            continue;
        request_log.push_back({std::chrono::steady_clock::now(), line, line + '\r', true});
        answer_at(line);
    }
    // Tested after the loop, so only text still without a CR counts. The limit stops such input
    // from growing the buffer without end.
    if (at_buffer.size() > 4096)
        at_buffer.clear();
}

// Of a misbehaviour, only no_answer and the fields that write_answer reads take effect on this
// port.
void class_emulator_engine::answer_at(const QByteArray& line)
{
    class_emulator_misbehaviour m;
    const bool misbehaving = take_misbehaviour(class_emulator_misbehaviour::PORT_AT, line, m);
    if (misbehaving && m.no_answer)
        return;
    class_emulator_at_context ctx(device_state, line);
    if (const auto* handler = dispatcher.find_at(line))
        (*handler)(ctx);
    else
        ctx.answer = "\r\nERROR\r\n";
    // Read after the handler has run, so a command that changes at_echo already decides about its
    // own echo. The echo keeps the case the line was sent in, though the lookup ignores case.
    const QByteArray echo = device_state.connection.at_echo ? line + '\r' : QByteArray();
    write_answer(at_line.get(), echo + ctx.answer, misbehaving ? &m : nullptr);
}

QString class_emulator_engine::control(const QString& line)
{
    // simplified folds each run of white space into one space, so an argument cannot contain a
    // blank, and text that a handler joins again has single spaces.
    QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString();
    const QString name = words.takeFirst();
    const auto* handler = dispatcher.find_control(name);
    if (!handler)
        return QStringLiteral("error: unknown command %1 (try help)").arg(name);
    QString error;
    const QString reply = (*handler)(*this, words, error);
    // An error wins over any text the handler returned.
    return error.isEmpty() ? reply : QStringLiteral("error: ") + error;
}

// The handlers get the engine as an argument instead of capturing this. Being written inside a
// member function, they can still use its private members.
void class_emulator_engine::register_builtin_controls()
{
    using engine = class_emulator_engine;
    class_emulator_dispatch& d = dispatcher;

    d.add_control(QStringLiteral("help"), QStringLiteral("help: this list"),
                  [](engine& e, const QStringList&, QString&) {
                      return e.dispatcher.control_usage().join(QLatin1Char('\n'));
                  });
    d.add_control(
        QStringLiteral("status"), QStringLiteral("status: ports, registry entries, counters"),
        [](engine& e, const QStringList&, QString&) {
            // Each arg call fills the lowest numbers still open, so the calls must keep the order
            // of the places in the text.
            return QStringLiteral("plugged=%1\ndiag_port=%2\nat_port=%3\ndiag_entry=%4\nat_entry=%5\n"
                                  "requests=%6\nbad_frames=%7\nconnected=%8\nheartbeats=%9")
                .arg(e.plugged() ? 1 : 0)
                .arg(e.diag_port(), e.at_port(), e.registry_dir().isEmpty() ? QString() : e.diag_entry(),
                     e.registry_dir().isEmpty() ? QString() : e.at_entry())
                .arg(e.request_log.size())
                .arg(e.bad_frame_count)
                .arg(e.device_state.connection.connected ? 1 : 0)
                .arg(e.device_state.connection.heartbeats);
        });
    d.add_control(QStringLiteral("unplug"), QStringLiteral("unplug: drop the line (close both ports)"),
                  [](engine& e, const QStringList&, QString&) {
                      e.unplug();
                      return QStringLiteral("unplugged");
                  });
    d.add_control(
        QStringLiteral("replug"),
        QStringLiteral("replug [gap=MS]: come back on new ports; the entries are written again at once, "
                       "or removed and written again MS later"),
        [](engine& e, const QStringList& args, QString& error) {
            if (!args.isEmpty()) {
                // ok stays false unless there is exactly one argument of the form gap=MS, so
                // "replug 500" ends in the usage error. gap=0 still goes through the timer: the
                // reply is returned first and the ports come back in a later turn of the event
                // loop.
                bool ok = false;
                const int gap = args.size() == 1 && args[0].startsWith(QLatin1String("gap="))
                                    ? args[0].mid(4).toInt(&ok)
                                    : -1;
                if (!ok || gap < 0 || gap > 60000) {
                    error = QStringLiteral("replug [gap=MS] (0 to 60000)");
                    return QString();
                }
                e.replug_after(gap);
                return QStringLiteral("unplugged, back in %1 ms").arg(gap);
            }
            if (!e.plug(error))
                return QString();
            return QStringLiteral("diag_port=%1\nat_port=%2").arg(e.diag_port(), e.at_port());
        });
    d.add_control(QStringLiteral("container-id"),
                  QStringLiteral("container-id on|off: the entries written from the next plug on name "
                                 "the device behind the port, or leave it out"),
                  [](engine& e, const QStringList& args, QString& error) {
                      // value(0) is an empty string when there is no argument, so a bare
                      // "container-id" is refused too.
                      if (args.value(0) != QLatin1String("on") && args.value(0) != QLatin1String("off")) {
                          error = QStringLiteral("container-id on|off");
                          return QString();
                      }
                      // Read only by plug, so entries already written stay as they are.
                      e.entry_container_id = args.value(0) == QLatin1String("on");
                      return QStringLiteral("container-id %1").arg(args.value(0));
                  });
    d.add_control(QStringLiteral("pace"), QStringLiteral("pace on|off: 115200 baud pacing"),
                  [](engine& e, const QStringList& args, QString& error) {
                      if (args.value(0) != QLatin1String("on") && args.value(0) != QLatin1String("off")) {
                          error = QStringLiteral("pace on|off");
                          return QString();
                      }
                      e.set_pacing(args.value(0) == QLatin1String("on"));
                      return QStringLiteral("pace %1").arg(args.value(0));
                  });
    d.add_control(QStringLiteral("unsolicited"), QStringLiteral("unsolicited HEX: send a DIAG packet now"),
                  [](engine& e, const QStringList& args, QString& error) {
                      bool ok = false;
                      // Joined without blanks, so "4b d9" and "4bd9" are the same packet.
                      const QByteArray packet = from_hex(args.join(QString()), ok);
                      if (!ok) {
                          error = QStringLiteral("unsolicited HEX");
                          return QString();
                      }
                      e.send_unsolicited(packet);
                      return QStringLiteral("sent");
                  });
    d.add_control(QStringLiteral("raw"),
                  QStringLiteral("raw HEX: write bytes as they are on the diagnostic port"),
                  [](engine& e, const QStringList& args, QString& error) {
                      bool ok = false;
                      const QByteArray wire = from_hex(args.join(QString()), ok);
                      if (!ok) {
                          error = QStringLiteral("raw HEX");
                          return QString();
                      }
                      // Nothing is added to the bytes, so a lone flag or a broken frame can be
                      // sent as well.
                      e.send_raw_diag(wire);
                      return QStringLiteral("sent");
                  });
    d.add_control(QStringLiteral("at-text"),
                  QStringLiteral("at-text TEXT: write text on the AT port (\\r \\n escapes)"),
                  [](engine& e, const QStringList& args, QString&) {
                      e.send_at_text(unescape_text(args.join(QLatin1Char(' '))));
                      return QStringLiteral("sent");
                  });
    d.add_control(QStringLiteral("clear"), QStringLiteral("clear: forget the misbehaviours still waiting"),
                  [](engine& e, const QStringList&, QString&) {
                      e.clear_misbehaviours();
                      return QStringLiteral("cleared");
                  });

    // Misbehaviours: NAME [VALUE] [count=N] [on=SS:CCCC] [port=at]
    auto add_misbehaviour = [&d](const QString& name, const QString& usage, bool takes_value,
                                 std::function<bool(class_emulator_misbehaviour&, const QString&)> set) {
        // The stored handler outlives this function, so it holds copies of name, takes_value and
        // set. The reference to d is used only while registering.
        d.add_control(name, usage,
                      [name, takes_value, set](engine& e, const QStringList& args, QString& error) {
                          class_emulator_misbehaviour m;
                          QString value;
                          // Options may come in any order. The first other word is the value; a
                          // second one is an error, as is any for a control that takes none. "late
                          // 200 count=2 port=diag on=d9:0040" queues one entry that delays the
                          // next two answers to subsystem 0xD9, command 0x0040, by 200 ms.
                          for (const QString& arg : args) {
                              bool ok = true;
                              if (arg.startsWith(QLatin1String("count="))) {
                                  m.count = arg.mid(6).toInt(&ok);
                                  ok = ok && m.count > 0;
                              } else if (arg.startsWith(QLatin1String("on="))) {
                                  ok = parse_command_filter(arg.mid(3), m.subsystem, m.command);
                              } else if (arg == QLatin1String("port=at")) {
                                  m.port = class_emulator_misbehaviour::PORT_AT;
                              } else if (arg == QLatin1String("port=diag")) {
                                  m.port = class_emulator_misbehaviour::PORT_DIAG;
                              } else if (takes_value && value.isEmpty()) {
                                  value = arg;
                              } else {
                                  ok = false;
                              }
                              if (!ok) {
                                  error = QStringLiteral("bad argument %1").arg(arg);
                                  return QString();
                              }
                          }
                          // set runs after all options are read, and nothing is queued until it
                          // accepts the value, so a refused line leaves the queue alone. The
                          // setters may therefore write into m before they test it.
                          if ((takes_value && value.isEmpty()) || !set(m, value)) {
                              error = QStringLiteral("bad value for %1").arg(name);
                              return QString();
                          }
                          e.misbehave(m);
                          return QStringLiteral("next %1 request(s): %2").arg(m.count).arg(name);
                      });
    };
    add_misbehaviour(QStringLiteral("reject"),
                     QStringLiteral("reject 13|14|15 [count=N] [on=SS:CCCC]: reject"), true,
                     [](class_emulator_misbehaviour& m, const QString& v) {
                         bool ok = false;
                         // Read as hexadecimal, so "14" means 0x14, and "12" or "16" falls outside
                         // the range.
                         m.reject_code = v.toInt(&ok, 16);
                         return ok && m.reject_code >= 0x13 && m.reject_code <= 0x15;
                     });
    add_misbehaviour(QStringLiteral("bad-check"), QStringLiteral("bad-check [count=N]: wrong check sequence"),
                     false, [](class_emulator_misbehaviour& m, const QString&) {
                         m.bad_check = true;
                         return true;
                     });
    add_misbehaviour(QStringLiteral("no-answer"),
                     QStringLiteral("no-answer [count=N] [port=at]: answer nothing"), false,
                     [](class_emulator_misbehaviour& m, const QString&) {
                         m.no_answer = true;
                         return true;
                     });
    add_misbehaviour(QStringLiteral("late"), QStringLiteral("late MS [count=N] [port=at]: answer MS late"),
                     true, [](class_emulator_misbehaviour& m, const QString& v) {
                         bool ok = false;
                         m.delay_ms = v.toInt(&ok);
                         return ok && m.delay_ms >= 0;
                     });
    add_misbehaviour(QStringLiteral("short"),
                     QStringLiteral("short N [count=N] [on=SS:CCCC]: answer only N bytes after the header"),
                     true, [](class_emulator_misbehaviour& m, const QString& v) {
                         bool ok = false;
                         m.short_bytes = v.toInt(&ok);
                         // Zero is allowed and leaves the first four bytes of a reply.
                         return ok && m.short_bytes >= 0;
                     });
    add_misbehaviour(QStringLiteral("split"),
                     QStringLiteral("split PARTS [count=N] [port=at]: answer in bursts"), true,
                     [](class_emulator_misbehaviour& m, const QString& v) {
                         bool ok = false;
                         m.split_parts = v.toInt(&ok);
                         // One part would be the whole answer, which write_answer does not split.
                         return ok && m.split_parts >= 2;
                     });
    add_misbehaviour(QStringLiteral("empty-frames"),
                     QStringLiteral("empty-frames N [count=N]: stray flags around the answer"), true,
                     [](class_emulator_misbehaviour& m, const QString& v) {
                         bool ok = false;
                         const int n = v.toInt(&ok);
                         // qMax keeps the size from going negative, as the bytes are made before n
                         // is tested. A value of 3 puts three flags before the answer and three
                         // after it.
                         m.before = QByteArray(qMax(0, n), char(0x7E));
                         m.after = m.before;
                         return ok && n > 0;
                     });
    add_misbehaviour(
        QStringLiteral("join"),
        QStringLiteral("join HEX [count=N]: send this packet in the same burst before the answer"), true,
        [](class_emulator_misbehaviour& m, const QString& v) {
            bool ok = false;
            // The packet gets a frame and check sequence of its own, and write_answer puts it
            // directly ahead of the answer. The hex must be one word here, because a second word
            // is refused as a bad argument.
            m.before = class_emulator_codec::frame(from_hex(v, ok));
            return ok;
        });
}
