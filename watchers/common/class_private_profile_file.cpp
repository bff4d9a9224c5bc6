/*
 * Reads and changes single values in an INI file that several processes use. Both getters load the
 * whole file through read_file() and leave the parsing to class_ini_text, so each call sees the
 * file as it is at that moment. set_string() takes the lock file first, then reads the old text,
 * builds the new one, writes it to a temporary file and renames that over the INI file. The lock
 * has to span all of these steps, or two writers could start from the same old text.
 */
#include "class_private_profile_file.h"

#include "class_ini_text.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

constexpr qint64 class_private_profile_file::size_limit;
constexpr int class_private_profile_file::lock_wait_ms;

namespace {

bool write_all(int fd, const QByteArray& data)
{
    // write() may take only part of the data, so the loop goes on from where the last call
    // stopped.
    const char* p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// The file behind an open descriptor; false when it is too large or unreadable.
bool read_fd(int fd, QByteArray& text)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > class_private_profile_file::size_limit)
        return false;
    text.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        text.append(buffer, int(n));
        // The size is checked again here because the file can grow after fstat: exactly 1048576
        // bytes pass, one more fails.
        if (text.size() > class_private_profile_file::size_limit)
            return false;
    }
}

class held_lock
{
public:
    held_lock(const QByteArray& path, int wait_ms)
    {
        // The lock needs a file of its own: a rename gives the INI path a new inode, so a lock on
        // the INI file itself would not stop a writer that opens the path afterwards.
        fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0)
            return;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                taken = true;
                return;
            }
            // The lock is tried before the clock is looked at, so a wait of 0 ms still makes one
            // attempt. Errors other than a busy lock or an interrupted call end the wait at once.
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~held_lock()
    {
        if (fd >= 0)
            ::close(fd); // also drops the lock
    }
    bool held() const { return taken; }

private:
    int fd = -1;
    bool taken = false;
};

} // namespace

bool class_private_profile_file::read_file(const QString& file, QByteArray& text)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = read_fd(fd, text);
    ::close(fd);
    return ok;
}

QString class_private_profile_file::get_string(const QString& file, const QString& section,
                                               const QString& key, const QString& default_value) const
{
    QByteArray text;
    QByteArray value;
    if (!read_file(file, text) || !class_ini_text::find(text, section.toUtf8(), key.toUtf8(), value))
        return default_value;
    return QString::fromUtf8(class_ini_text::unquote(value));
}

int class_private_profile_file::get_int(const QString& file, const QString& section, const QString& key,
                                        int default_value) const
{
    QByteArray text;
    QByteArray value;
    if (!read_file(file, text) || !class_ini_text::find(text, section.toUtf8(), key.toUtf8(), value))
        return default_value;
    // Quotes go first, as the digits must stand at the start: "25" in quotes gives 25.
    return class_ini_text::leading_int(class_ini_text::unquote(value), default_value);
}

bool class_private_profile_file::set_string(const QString& file, const QString& section, const QString& key,
                                            const QString& value)
{
    const QByteArray s = section.toUtf8();
    const QByteArray k = key.toUtf8();
    const QByteArray v = value.toUtf8();
    // Refused before any file is touched, so not even the lock file is made.
    if (!class_ini_text::can_write(s, k, v))
        return false;
    const QFileInfo info(file);
    const QByteArray dir = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    const QByteArray path = QFile::encodeName(info.absoluteFilePath());
    if (name.isEmpty())
        return false;

    // Held until the function returns, on every path.
    held_lock lock(dir + "/." + name + ".lock", wait_ms);
    if (!lock.held())
        return false;

    QByteArray old_text;
    mode_t mode = 0644;
    const int old_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (old_fd >= 0) {
        struct stat st;
        const bool read = read_fd(old_fd, old_text) && ::fstat(old_fd, &st) == 0;
        ::close(old_fd);
        // A file we cannot read whole is left as it is rather than replaced by a part.
        if (!read)
            return false;
        // mkostemp makes the temporary file with mode 0600, so the old file's mode is carried over
        // to keep other users' access; a new INI file gets 0644.
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        // Only a missing file counts as empty text. After any other error the file may exist, and
        // going on would replace it by one that holds just this key.
        return false;
    }

    const QByteArray new_text = class_ini_text::update(old_text, s, k, v);
    // old_fd is closed by now and only tells that the file existed.
    if (old_fd >= 0 && new_text == old_text)
        return true;

    // In the same folder as the INI file, since rename cannot cross file systems.
    QByteArray temp = dir + "/." + name + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // fsync comes before the rename, so that after a crash the INI name does not stand for data
    // that never reached the disk.
    const bool written = write_all(fd, new_text) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.constData(), path.constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    return true;
}
