/*
 * Holds an exclusive flock on a lock file through an open descriptor. take() keeps the descriptor
 * only once the lock is granted, and a later call then returns at once. The destructor closes it,
 * which drops the lock.
 */
#include "class_named_mutex.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class_named_mutex::~class_named_mutex()
{
    if (held_fd >= 0)
        ::close(held_fd);
}

class_named_mutex::result class_named_mutex::take()
{
    if (held_fd >= 0)
        return taken;
    const QByteArray path = QFile::encodeName(lock_path);
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // flock needs no write access, so a file this user may only read can still be locked.
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return failed;
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        // Taken before close(), which may change errno.
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? held_elsewhere : failed;
    }
    held_fd = fd;
    return taken;
}

QString class_named_mutex::file_name(const QString& name)
{
    QString out = name;
    for (QChar& c : out) {
        if (c == QLatin1Char('/') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    return out + QStringLiteral(".lock");
}
