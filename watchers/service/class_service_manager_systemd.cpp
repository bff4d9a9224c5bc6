/*
 * Handles a systemd service from both sides: outside it, by writing unit files and running
 * systemctl; inside its process, by turning signals into controls and states into notification
 * messages. Names are checked before they enter a unit path or a systemctl call. In the service
 * process, run_dispatcher takes signals on the calling thread while the service's main function
 * runs on a second one, and the registered handler is shared between them under a mutex. With a
 * root other than "/", systemctl works on files alone, and starting or stopping is refused.
 */
#include "class_service_manager_systemd.h"

#include "class_file_trust.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Writes a temporary file in the target's own folder and renames it over the target, so readers
// meet the old content or the whole new one. The same folder keeps the rename within one file
// system. mkostemp creates the file for its owner only, hence the change to 0644, and fsync puts
// the data on disk before the name changes. A short write counts as failure.
bool write_file_atomic(const QString& path, const QByteArray& text)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temp = QFile::encodeName(QFileInfo(path).absolutePath() + QStringLiteral("/.unit.XXXXXX"));
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size()) &&
                    ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    // close stands first in the condition so that it runs even when writing failed; rename is
    // reached only if everything before it succeeded.
    if (::close(fd) != 0 || !ok || ::rename(temp.constData(), target.constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    return true;
}

} // namespace

class_service_manager_systemd::class_service_manager_systemd(const QString& root)
    : root(root.isEmpty() ? QStringLiteral("/") : root)
{
}

bool class_service_manager_systemd::is_test_root() const
{
    // The canonical path resolves links and "..", so another spelling of "/" still counts as the
    // real root. A root that does not exist gives an empty path and so counts as a test root.
    return QDir(root).canonicalPath() != QLatin1String("/");
}

QString class_service_manager_systemd::unit_dir() const
{
    return QDir::cleanPath(root + QStringLiteral("/etc/systemd/system"));
}

bool class_service_manager_systemd::is_unit_name(const QString& name)
{
    // With ".service" added, 200 characters become 208, within the usual limit of 255 for a file
    // name. The slash is not among the accepted characters below, so a name cannot lead out of the
    // unit folder.
    if (name.isEmpty() || name.size() > 200 || name.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : name) {
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                        (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                        (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                        QStringLiteral(":_.-\\").contains(c);
        if (!ok)
            return false;
    }
    return true;
}

// Doubles or escapes what systemd would interpret: /opt/a$b%c becomes "/opt/a$$b%%c", quotes
// included. Control characters are refused, since a line break would end the ExecStart line and
// begin another setting.
QString class_service_manager_systemd::exec_word(const QString& path)
{
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/')))
        return QString();
    QString word = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QString();
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            word += QLatin1Char('\\');
        // Specifiers and variables would be expanded.
        if (c == QLatin1Char('%'))
            word += QLatin1Char('%');
        if (c == QLatin1Char('$'))
            word += QLatin1Char('$');
        word += c;
    }
    return word + QLatin1Char('"');
}

// An empty result means that the name or the path was refused, and create relies on this as its
// only check of both. Type=notify makes systemd wait for the READY=1 that report_status sends for
// the running state.
QByteArray class_service_manager_systemd::unit_text(const QString& name, const QString& image_path)
{
    const QString exec = exec_word(image_path);
    if (exec.isEmpty() || !is_unit_name(name))
        return QByteArray();
    QByteArray text;
    text += "[Unit]\n";
    text += "Description=" + name.toUtf8() + "\n";
    text += "\n[Service]\n";
    text += "Type=notify\n";
    text += "ExecStart=" + exec.toUtf8() + "\n";
    text += "\n[Install]\n";
    text += "WantedBy=multi-user.target\n";
    return text;
}

// Puts --root ahead of the command for a test root and reports success only for a normal exit with
// code 0. With out set, the error output is kept apart from the captured text; otherwise it goes
// to this process's own error output.
bool class_service_manager_systemd::systemctl(const QStringList& args, QByteArray* out)
{
    const QString program = class_file_trust::system_program(QStringLiteral("systemctl"));
    if (program.isEmpty())
        return false;
    QStringList all;
    if (is_test_root())
        all << QStringLiteral("--root=") + root;
    all << args;
    QProcess p;
    p.setProcessChannelMode(out ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
    p.start(program, all);
    // False here means a failed start or 60 seconds gone by. The second wait reaps the killed
    // process before p is destroyed.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool class_service_manager_systemd::open_manager()
{
    return !class_file_trust::system_program(QStringLiteral("systemctl")).isEmpty() &&
           QFileInfo(unit_dir()).isDir();
}

bool class_service_manager_systemd::exists(const QString& name)
{
    if (!is_unit_name(name))
        return false;
    // Prints the unit file's state (enabled, disabled, ...) for every unit
    // that exists, and nothing for one that does not.
    QByteArray out;
    // The exit status is ignored on purpose: is-enabled also fails for a disabled unit, which does
    // exist. The printed state decides.
    systemctl({QStringLiteral("is-enabled"), name + QStringLiteral(".service")}, &out);
    return !out.trimmed().isEmpty();
}

bool class_service_manager_systemd::create(const QString& name, const QString& image_path)
{
    const QByteArray text = unit_text(name, image_path);
    if (text.isEmpty())
        return false;
    const QString unit = unit_dir() + QLatin1Char('/') + name + QStringLiteral(".service");
    if (!write_file_atomic(unit, text))
        return false;
    // The running manager must reread its unit files to know the new one; a test root has no
    // manager to tell.
    if (!is_test_root())
        systemctl({QStringLiteral("daemon-reload")});
    if (!systemctl({QStringLiteral("enable"), name + QStringLiteral(".service")})) {
        QFile::remove(unit);
        return false;
    }
    return true;
}

bool class_service_manager_systemd::remove(const QString& name)
{
    if (!is_unit_name(name))
        return false;
    const QString unit = unit_dir() + QLatin1Char('/') + name + QStringLiteral(".service");
    // Disabling comes first, while the unit file that systemctl looks up is still there. Its
    // result is not used: the return value tells only whether the file was deleted.
    systemctl({QStringLiteral("disable"), name + QStringLiteral(".service")});
    // A unit that lies anywhere but here was not installed by this program.
    const bool removed = QFile::remove(unit);
    if (!is_test_root())
        systemctl({QStringLiteral("daemon-reload")});
    return removed;
}

bool class_service_manager_systemd::start(const QString& name)
{
    if (is_test_root() || !is_unit_name(name))
        return false;
    // With --no-block, success means that the start job was queued, not that the service is
    // running.
    return systemctl(
        {QStringLiteral("start"), QStringLiteral("--no-block"), name + QStringLiteral(".service")});
}

bool class_service_manager_systemd::stop(const QString& name)
{
    if (is_test_root() || !is_unit_name(name))
        return false;
    return systemctl(
        {QStringLiteral("stop"), QStringLiteral("--no-block"), name + QStringLiteral(".service")});
}

bool class_service_manager_systemd::notify(const QByteArray& message)
{
    const QByteArray path = qgetenv("NOTIFY_SOCKET");
    if (path.isEmpty() || (path.at(0) != '/' && path.at(0) != '@'))
        return false;
    sockaddr_un addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // Leaves at least one zero byte after the path, from the memset above.
    if (size_t(path.size()) >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    if (addr.sun_path[0] == '@')
        addr.sun_path[0] = '\0'; // an abstract socket
    // The length covers exactly the name's bytes. In an abstract address every byte counts, so
    // passing the whole structure would add the trailing zeros to the name and reach a different
    // socket.
    const socklen_t len = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool sent = ::sendto(fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL,
                               reinterpret_cast<const sockaddr*>(&addr), len) == ssize_t(message.size());
    ::close(fd);
    return sent;
}

bool class_service_manager_systemd::run_dispatcher(const QString& name, service_main main)
{
    // systemd sets this variable for a notify service, so its absence is taken to mean that the
    // manager did not start this process.
    if (qgetenv("NOTIFY_SOCKET").isEmpty() || !is_unit_name(name))
        return false;
    // The controls come as signals; they are taken here, blocked in every thread.
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGUSR2})
        sigaddset(&set, s);
    // Must precede the thread's creation, because a new thread inherits the mask. A thread with
    // SIGTERM unblocked could receive it and end the process by the default action.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::atomic<bool> done{false};
    std::thread service([&] {
        main();
        done = true;
    });
    while (!done) {
        const timespec step{0, 100 * 1000 * 1000};
        // Returns -1 when 100 ms pass without a signal, so the loop looks at done again and ends
        // soon after main returns.
        const int sig = sigtimedwait(&set, nullptr, &step);
        if (sig <= 0)
            continue;
        handler h;
        {
            // The handler is copied under the lock and called after its release, so it may itself
            // call register_handler without a deadlock.
            std::lock_guard<std::mutex> lock(handler_mutex);
            h = control_handler;
        }
        // Other signals map above the named controls: SIGHUP, 1 on Linux, becomes 0x81.
        if (h)
            h(sig == SIGTERM || sig == SIGINT ? control_stop : 0x80u + unsigned(sig));
    }
    service.join();
    return true;
}

bool class_service_manager_systemd::register_handler(const QString& name, handler on_control)
{
    if (!is_unit_name(name))
        return false;
    std::lock_guard<std::mutex> lock(handler_mutex);
    control_handler = std::move(on_control);
    return true;
}

// Only the state is sent; exit codes, checkpoint and wait hint have no part in the messages.
// READY=1 completes the start for systemd, and STOPPING=1 announces the shutdown.
bool class_service_manager_systemd::report_status(const class_service_status& status)
{
    switch (status.state) {
    case class_service_status::start_pending:
        return notify("STATUS=Starting");
    case class_service_status::running:
        return notify("READY=1\nSTATUS=Running");
    case class_service_status::stop_pending:
        return notify("STOPPING=1\nSTATUS=Stopping");
    default:
        return notify("STATUS=Stopped");
    }
}
