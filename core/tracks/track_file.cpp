#include "track_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>

#include <sys/stat.h>

namespace track_file {

namespace {

void say(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString gib(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024 * 1024), 'f', 1);
}

// What a path names, following links, in words for a message; empty for a regular
// file or nothing at all.
QString not_regular(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    if (S_ISREG(st.st_mode))
        return QString();
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("a pipe");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

// The file that writing to path replaces: path itself, or for a symbolic link the end
// of its chain of links (which need not exist yet).
QString write_target(const QString& path)
{
    QString target = path;
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return target; // a loop: opening it fails and says so
}

} // namespace

qint64 largest_read()
{
    return std::numeric_limits<int>::max() - 64;
}

bool read(const QString& path, QByteArray& data, QString* error)
{
    data.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(error, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
        return false;
    }
    const qint64 most = largest_read();
    const auto too_large = [&](qint64 size) {
        say(error, size > 0
                       ? QStringLiteral("%1 is %2 GiB: track files of 2 GiB or more are not read")
                             .arg(path, gib(size))
                       : QStringLiteral("%1 goes on past 2 GiB: track files of 2 GiB or more are not read")
                             .arg(path));
        data.clear();
        return false;
    };
    if (!file.isSequential()) {
        const qint64 size = file.size();
        if (size > most)
            return too_large(size);
        data.resize(int(size));
        qint64 got = 0;
        while (got < size) {
            const qint64 n = file.read(data.data() + got, size - got);
            if (n <= 0)
                break;
            got += n;
        }
        if (got < size || file.error() != QFileDevice::NoError) {
            say(error, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
            data.clear();
            return false;
        }
        // A file that grew while it was read gives what it held at the start.
        return true;
    }
    // A pipe or a device: in pieces, up to the limit.
    const int piece = 1 << 20;
    for (;;) {
        const int at = data.size();
        if (qint64(at) + piece > most) {
            char probe;
            if (file.read(&probe, 1) == 1)
                return too_large(0);
            break;
        }
        data.resize(at + piece);
        const qint64 n = file.read(data.data() + at, piece);
        data.resize(at + int(qMax<qint64>(n, 0)));
        if (n < 0) {
            say(error, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
            data.clear();
            return false;
        }
        if (n == 0)
            break;
    }
    return true;
}

bool replace(const QString& path, const QByteArray& data, QString* error)
{
    return replace(
        path, [&data](const chunk_sink& sink) { sink(data); }, error);
}

bool replace(const QString& path, const std::function<void(const chunk_sink&)>& produce, QString* error)
{
    // A rename over a device, a pipe or a link to one would put a regular file in its
    // place (as root even /dev/full); such a target is not written at all.
    const QString what = not_regular(path);
    if (!what.isEmpty()) {
        say(error, QStringLiteral("cannot write %1: it is %2, not a regular file").arg(path, what));
        return false;
    }
    // Through a link to the file it names, so that the link stays as it is.
    QSaveFile file(write_target(path));
    // Unbuffered: QSaveFile does not see a failed flush of its buffer at commit, so a
    // short write (a full disk) must show in the result of write itself.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        say(error, QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
        return false;
    }
    bool written = true;
    produce([&](const QByteArray& chunk) {
        if (written && file.write(chunk) != chunk.size())
            written = false;
    });
    if (!written) {
        say(error, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        say(error, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

} // namespace track_file
