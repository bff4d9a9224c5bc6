/*
 * Turns termination signals into an ordinary event of the Qt loop. The constructor blocks them and
 * opens a signalfd, a notifier watches it, and read_signal() asks the loop to exit.
 */
#include "class_quit_on_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

class_quit_on_signals::class_quit_on_signals(QObject* parent) : QObject(parent)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    // Without the block, the default action would end the process before the descriptor delivers
    // anything.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    fd = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd < 0)
        return;
    notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { read_signal(); });
}

class_quit_on_signals::~class_quit_on_signals()
{
    if (fd >= 0)
        ::close(fd);
}

void class_quit_on_signals::read_signal()
{
    signalfd_siginfo info;
    // Reads until the non-blocking descriptor is empty, so several pending signals lead to one
    // exit.
    while (::read(fd, &info, sizeof info) == ssize_t(sizeof info)) {
    }
    QCoreApplication::exit(0);
}
