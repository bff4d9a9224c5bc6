// The simulated device as a program: serves its ports until it is told to quit
// (control channel "quit", SIGINT or SIGTERM), then removes its registry entries.
#include "class_emulator_control.h"
#include "class_emulator_device.h"
#include "class_emulator_registry.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Global because a signal handler receives nothing but the signal number. The handler writes to
// [1] and the event loop watches [0].
int g_signal_pipe[2] = {-1, -1};

// A handler may interrupt any code, even an allocation, so it must not call Qt. write() is allowed
// there; the byte wakes the event loop, which then does the quitting. A failed write could not be
// handled here, so its result is dropped.
void on_signal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signal_pipe[1], &c, 1);
}

// The flush matters when stdout is a pipe: the text would otherwise sit in the buffer while the
// event loop runs, and a program waiting for the port names would not see it.
void print_line(const QString& text)
{
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("device_emulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The simulated position device: DIAG and AT ports on "
                       "pseudo-terminals, registered for the SDK's port registry."));
    parser.addHelpOption();
    // QStringLiteral needs a string literal, so the build must define this macro with its quotes.
    const QCommandLineOption fixture({QStringLiteral("fixture")}, QStringLiteral("Folder of fixture states."),
                                     QStringLiteral("dir"), QStringLiteral(TD_EMULATOR_FIXTURES));
    const QCommandLineOption state({QStringLiteral("state")}, QStringLiteral("Fixture state to load."),
                                   QStringLiteral("name"), QStringLiteral("demo"));
    const QCommandLineOption registry(
        {QStringLiteral("registry")},
        QStringLiteral("Port registry folder (default: %1).").arg(class_emulator_registry::default_dir()),
        QStringLiteral("dir"));
    const QCommandLineOption no_pace({QStringLiteral("no-pace")},
                                     QStringLiteral("Answer at full speed instead of 115200 baud."));
    const QCommandLineOption control({QStringLiteral("control")},
                                     QStringLiteral("Control socket path (default: beside the registry)."),
                                     QStringLiteral("path"));
    const QCommandLineOption send(
        {QStringLiteral("send")},
        QStringLiteral("Send the remaining arguments as one command to the emulator "
                       "listening on this control socket, print its answer."),
        QStringLiteral("path"));
    parser.addOptions({fixture, state, registry, no_pace, control, send});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("With --send: the command."));
    // Prints the help or an error and exits by itself on --help or an unknown option, so the code
    // below sees only options it knows.
    parser.process(app);

    // Client mode: the program passes one command to an emulator that is already running and
    // returns before any device is created here.
    if (parser.isSet(send)) {
        QString answer;
        if (!class_emulator_control::send(parser.value(send),
                                          parser.positionalArguments().join(QLatin1Char(' ')), answer)) {
            std::fprintf(stderr, "device_emulator: no emulator answers on %s\n",
                         qPrintable(parser.value(send)));
            return 2;
        }
        std::fputs(answer.toLocal8Bit().constData(), stdout);
        // Exit codes for scripts: 0 for an answer, 1 when it contains "error: " anywhere, and 2
        // above when nobody answered.
        return answer.contains(QLatin1String("error: ")) ? 1 : 0;
    }

    class_emulator_options options;
    options.fixture_root = parser.value(fixture);
    options.state = parser.value(state);
    options.registry_dir =
        parser.isSet(registry) ? parser.value(registry) : class_emulator_registry::default_dir();
    options.pacing = !parser.isSet(no_pace);
    // The process id keeps emulators that share a registry apart: for /tmp/x/registry and process
    // 4711 the path is /tmp/x/device_emulator-4711.sock.
    const QString control_path =
        parser.isSet(control)
            ? parser.value(control)
            : QFileInfo(options.registry_dir).absolutePath() +
                  QStringLiteral("/device_emulator-%1.sock").arg(QCoreApplication::applicationPid());

    class_emulator_device device(options);
    QString error;
    if (!device.start(&error)) {
        std::fprintf(stderr, "device_emulator: %s\n", qPrintable(error));
        return 1;
    }

    // The lambda holds a reference to device, which must outlive the channel. Declaring the
    // channel second ensures this, since locals are destroyed in reverse order.
    class_emulator_control channel([&device](const QString& line) { return device.control(line); });
    QDir().mkpath(QFileInfo(control_path).absolutePath());
    if (!channel.listen(control_path, error)) {
        std::fprintf(stderr, "device_emulator: control socket %s: %s\n", qPrintable(control_path),
                     qPrintable(error));
        return 1;
    }
    // Queued, so the quit runs from the event loop after the code that emitted the signal has
    // returned, not in the middle of it.
    QObject::connect(&channel, &class_emulator_control::signal_quit_requested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    // The handlers are installed only once the pair exists, so they never write to descriptor -1.
    // Without the pair, the signals keep their previous action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signal_pipe) == 0) {
        auto* notifier = new QSocketNotifier(g_signal_pipe[0], QSocketNotifier::Read, &app);
        // The byte is not read back: the first one already ends the event loop.
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        std::signal(SIGINT, on_signal);
        std::signal(SIGTERM, on_signal);
    }

    // Printed only after the device and the control socket are up, so whoever reads these
    // key=value lines can connect at once. The paths are known only now, as the defaults depend on
    // the process id and the started device.
    print_line(QStringLiteral("diag_port=%1").arg(device.diag_port()));
    print_line(QStringLiteral("at_port=%1").arg(device.at_port()));
    print_line(QStringLiteral("registry=%1").arg(options.registry_dir));
    print_line(QStringLiteral("control=%1").arg(channel.path()));
    print_line(
        QStringLiteral("pacing=%1").arg(options.pacing ? QStringLiteral("115200") : QStringLiteral("off")));

    // Blocks until a quit request or a signal ends the loop. Both lead here, so device.stop() runs
    // in either case before the program exits.
    const int rc = app.exec();
    device.stop();
    return rc;
}
