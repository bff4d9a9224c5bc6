/*
 * Runs a program as the console user, detached from the service. start_as checks the request and
 * prepares groups, environment and arguments, then forks twice: the middle process ends at once,
 * and its child gives up the caller's rights and executes the program. A close-on-exec pipe links
 * that last process to start_as, carrying an error code if a step fails and just closing if exec
 * succeeds. Everything that allocates memory has to happen before the first fork.
 */
#include "class_user_process_posix.h"

#include "class_console_session.h"
#include "class_file_trust.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Between fork and exec only calls that are safe in a child of a
// multithreaded process: everything is prepared before.
[[noreturn]] void child(const char* path, char* const argv[], char* const envp[], uid_t uid, gid_t gid,
                        const std::vector<gid_t>& groups, int max_fd, int report_fd)
{
    // The code joins step and errno: exec failing with ENOENT (2) at step 9 gives 9002. _exit
    // skips the exit handlers and buffered output copied from the service.
    auto fail = [report_fd](int step) {
        const int code = step * 1000 + errno;
        ssize_t ignored = ::write(report_fd, &code, sizeof code);
        (void)ignored;
        ::_exit(127);
    };
    // The signal mask and ignored signals survive exec, so without this reset the program would
    // inherit the service's settings.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int s = 1; s < NSIG; ++s)
        ::signal(s, SIG_DFL);
    if (::setsid() < 0)
        fail(1);
    const int null = ::open("/dev/null", O_RDWR);
    if (null < 0 || ::dup2(null, 0) < 0 || ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0)
        fail(2);
    // Nothing of the service stays open in the user's program.
    for (int fd = 3; fd < max_fd; ++fd) {
        // report_fd must stay open for later failures; its close-on-exec flag closes it when the
        // program starts.
        if (fd != report_fd)
            ::close(fd);
    }
    // Only root has groups to give up; any other caller runs programs as itself.
    if (::geteuid() == 0 ? ::setgroups(groups.size(), groups.data()) != 0 : uid != ::getuid())
        fail(3);
    // Groups go before the user: once the user id is no longer root's, the process may not change
    // to another group.
    if (::setresgid(gid, gid, gid) != 0)
        fail(4);
    if (::setresuid(uid, uid, uid) != 0)
        fail(5);
    // Reads back all three ids of each kind, since a saved id left behind would allow a switch
    // back.
    uid_t ru, eu, su;
    gid_t rg, eg, sg;
    if (::getresuid(&ru, &eu, &su) != 0 || ru != uid || eu != uid || su != uid ||
        ::getresgid(&rg, &eg, &sg) != 0 || rg != gid || eg != gid || sg != gid)
        fail(6);
    // Root given up cannot be had back.
    if (uid != 0 && (::setuid(0) == 0 || ::seteuid(0) == 0))
        fail(7);
    if (::chdir("/") != 0)
        fail(8);
    ::execve(path, argv, envp);
    fail(9);
    ::_exit(127);
}

} // namespace

QStringList class_user_process_posix::environment_for(const class_console_user& user)
{
    // Built from nothing, so no variable of the service reaches the program.
    QStringList env;
    env << QStringLiteral("HOME=") + user.home << QStringLiteral("USER=") + user.name
        << QStringLiteral("LOGNAME=") + user.name
        << QStringLiteral("SHELL=") + (user.shell.isEmpty() ? QStringLiteral("/bin/sh") : user.shell)
        << QStringLiteral("PATH=/usr/local/bin:/usr/bin:/bin");
    // For uid 1000 this is /run/user/1000. It exists while the user has a running login, so the
    // variables for it and its bus are set only when found.
    const QString runtime = QStringLiteral("/run/user/%1").arg(user.uid);
    if (QFileInfo(runtime).isDir()) {
        env << QStringLiteral("XDG_RUNTIME_DIR=") + runtime;
        if (QFileInfo::exists(runtime + QStringLiteral("/bus")))
            env << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=") + runtime + QStringLiteral("/bus");
    }
    if (!user.display.isEmpty())
        env << QStringLiteral("DISPLAY=") + user.display;
    return env;
}

bool class_user_process_posix::start_as(const class_console_user& user, const QString& path)
{
    // The path must be absolute because exec makes no search and the child has moved to / by then.
    if (!QFileInfo(path).isAbsolute() || !class_file_trust::is_protected_file(path) || user.name.isEmpty())
        return false;
    const QByteArray program = QFile::encodeName(path);
    const QByteArray name = user.name.toUtf8();

    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    // With too little room getgrouplist fails and puts the needed number in count: for 70 groups
    // the first call fails, the list grows to 70 and the second call fills it.
    if (getgrouplist(name.constData(), user.gid, groups.data(), &count) < 0) {
        groups.resize(size_t(count));
        if (getgrouplist(name.constData(), user.gid, groups.data(), &count) < 0)
            return false;
    }
    groups.resize(size_t(count));

    // Owns the bytes that envp points into, so it must not change once the pointers are taken.
    std::vector<QByteArray> env_bytes;
    for (const QString& e : environment_for(user))
        env_bytes.push_back(e.toUtf8());
    std::vector<char*> envp;
    for (QByteArray& e : env_bytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.constData()), nullptr};

    // The program is started by a child that ends at once, so that the service
    // is not its parent; a pipe tells whether the program could be run.
    rlimit files;
    // Bounds the child's closing loop: a limit of 1024 closes up to 1023, while an unlimited or
    // failed query uses 65536.
    const int max_fd =
        ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 65536 ? int(files.rlim_cur) : 65536;

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (middle == 0) {
        ::close(report[0]);
        const pid_t program_pid = ::fork();
        if (program_pid == 0)
            child(program.constData(), argv, envp.data(), user.uid, user.gid, groups, max_fd, report[1]);
        ::_exit(program_pid < 0 ? 1 : 0);
    }
    ::close(report[1]);
    // Reaps the middle process, which ends right after its fork, so no zombie is left.
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int code = 0;
    // Blocks until the last write end closes. This process has to close its own copy first, or the
    // end of the pipe would never come.
    ssize_t n;
    do {
        n = ::read(report[0], &code, sizeof code);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    // Nothing read: the pipe closed on exec, the program runs.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}
