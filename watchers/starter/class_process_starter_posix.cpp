#include "class_process_starter_posix.h"

#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <csignal>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

int open_pidfd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

// True once the child is gone: reaped now, or not ours to wait for.
bool reaped(pid_t pid)
{
    int status;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    return r == pid || r < 0;
}

} // namespace

class_process_starter_posix::class_process_starter_posix() = default;

class_process_starter_posix::~class_process_starter_posix()
{
    for (auto& c : children) {
        c->notifier.reset();
        if (c->pidfd >= 0)
            ::close(c->pidfd);
    }
}

bool class_process_starter_posix::start(const QString& path, const QString& folder)
{
    reap();
    const QByteArray program = QFile::encodeName(path);
    const QByteArray dir = QFile::encodeName(folder);
    if (program.isEmpty())
        return false;

    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_init(&actions);
    sigset_t none;
    sigset_t defaults;
    sigemptyset(&none);
    sigfillset(&defaults);
    sigdelset(&defaults, SIGKILL);
    sigdelset(&defaults, SIGSTOP);
    // The launcher takes its own end signals through a descriptor, with them
    // blocked; the program must get them as usual.
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_RESETIDS);
    if (!dir.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, dir.constData());

    char* argv[] = {const_cast<char*>(program.constData()), nullptr};
    pid_t pid = -1;
    const int r = posix_spawn(&pid, program.constData(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (r != 0)
        return false;
    auto c = std::make_unique<child>();
    c->pid = pid;
    watch(*c);
    children.push_back(std::move(c));
    return true;
}

void class_process_starter_posix::watch(child& c)
{
    // A pidfd becomes readable when the process ends, so an ended program
    // does not stay a zombie until the next plug event starts another one.
    c.pidfd = open_pidfd(c.pid);
    if (c.pidfd < 0)
        return;
    c.notifier = std::make_unique<QSocketNotifier>(c.pidfd, QSocketNotifier::Read);
    const pid_t pid = c.pid;
    QObject::connect(c.notifier.get(), &QSocketNotifier::activated, c.notifier.get(),
                     [this, pid] { ended(pid); });
}

void class_process_starter_posix::ended(pid_t pid)
{
    auto it = std::find_if(children.begin(), children.end(), [pid](const auto& c) { return c->pid == pid; });
    if (it == children.end() || !reaped(pid))
        return;
    child& c = **it;
    c.notifier->setEnabled(false);
    // The notifier is inside its own signal: delete it once that returns.
    c.notifier.release()->deleteLater();
    ::close(c.pidfd);
    children.erase(it);
}

void class_process_starter_posix::reap()
{
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](const std::unique_ptr<child>& c) {
                                      if (!reaped(c->pid))
                                          return false;
                                      c->notifier.reset();
                                      if (c->pidfd >= 0)
                                          ::close(c->pidfd);
                                      return true;
                                  }),
                   children.end());
}
