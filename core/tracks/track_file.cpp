#include "track_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>
#include <iterator>
#include <limits>
#include <mutex>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The mappings of open inputs. A file cut short while it is mapped makes every read of
// a page past its new end a SIGBUS, which would end the program: at a page of one of
// these the handler maps a page of zeros in its place and notes it instead.
struct guarded_range
{
    std::atomic<char*> start{nullptr};
    std::atomic<qint64> size{0};
    std::atomic<bool> hit{false};
};
guarded_range guarded[64];
struct sigaction earlier_bus_action;
long page_size = 4096;

void on_bus(int sig, siginfo_t* info, void* context)
{
    char* at = static_cast<char*>(info->si_addr);
    for (guarded_range& g : guarded) {
        char* start = g.start.load(std::memory_order_acquire);
        if (reinterpret_cast<quintptr>(start) <= 1 || at < start ||
            at >= start + g.size.load(std::memory_order_relaxed))
            continue;
        void* page = reinterpret_cast<void*>(reinterpret_cast<quintptr>(at) & ~quintptr(page_size - 1));
        if (::mmap(page, size_t(page_size), PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
            MAP_FAILED) {
            g.hit.store(true, std::memory_order_relaxed);
            return;
        }
    }
    // Not one of ours: whoever handled it before.
    if ((earlier_bus_action.sa_flags & SA_SIGINFO) && earlier_bus_action.sa_sigaction) {
        earlier_bus_action.sa_sigaction(sig, info, context);
        return;
    }
    if (earlier_bus_action.sa_handler != SIG_DFL && earlier_bus_action.sa_handler != SIG_IGN) {
        earlier_bus_action.sa_handler(sig);
        return;
    }
    // The default: the fault comes again on return, and ends the program as it would have.
    ::signal(SIGBUS, SIG_DFL);
}

void install_bus_guard()
{
    static std::once_flag once;
    std::call_once(once, [] {
        page_size = ::sysconf(_SC_PAGESIZE);
        struct sigaction action = {};
        action.sa_sigaction = on_bus;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &earlier_bus_action);
    });
}

int take_guard(char* start, qint64 size)
{
    install_bus_guard();
    // A place is taken with a marker first, and shows the range once it is complete.
    char* const taking = reinterpret_cast<char*>(1);
    for (int i = 0; i < int(std::size(guarded)); ++i) {
        char* none = nullptr;
        if (!guarded[i].start.compare_exchange_strong(none, taking, std::memory_order_acq_rel))
            continue;
        guarded[i].size.store(size, std::memory_order_relaxed);
        guarded[i].hit.store(false, std::memory_order_relaxed);
        guarded[i].start.store(start, std::memory_order_release);
        return i;
    }
    return -1;
}

} // namespace

input::~input()
{
    if (guard >= 0)
        guarded[guard].start.store(nullptr, std::memory_order_release);
    if (map_start)
        ::munmap(map_start, size_t(map_size));
}

bool input::open(const QString& path, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
        st.st_size <= largest_read()) {
        void* at = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) {
            ::close(fd);
            map_start = static_cast<char*>(at);
            map_size = st.st_size;
            ::madvise(map_start, size_t(map_size), MADV_SEQUENTIAL);
            // Without a place among the guarded ones the file is read whole instead.
            guard = take_guard(map_start, map_size);
            if (guard >= 0) {
                data = QByteArray::fromRawData(map_start, int(map_size));
                return true;
            }
            ::munmap(map_start, size_t(map_size));
            map_start = nullptr;
            map_size = 0;
        } else {
            ::close(fd);
        }
    } else if (fd >= 0) {
        ::close(fd);
    }
    // Anything else (and every failure, which read names) as read does it.
    return read(path, data, error);
}

void input::release_before(const char* p)
{
    if (!map_start)
        return;
    const qint64 at = qint64(reinterpret_cast<quintptr>(p) - reinterpret_cast<quintptr>(map_start));
    if (at < 0 || at > map_size || at - released < (qint64(4) << 20))
        return;
    release(map_start + released, p);
    released = at & ~qint64(page_size - 1);
}

void input::release(const char* from, const char* to)
{
    if (!map_start)
        return;
    const quintptr base = reinterpret_cast<quintptr>(map_start);
    const quintptr end_of_map = base + quintptr(map_size);
    quintptr a = qMax(reinterpret_cast<quintptr>(from), base);
    quintptr b = qMin(reinterpret_cast<quintptr>(to), end_of_map);
    const quintptr mask = quintptr(page_size - 1);
    a = (a + mask) & ~mask;
    // The last page may go too when the range ends with the mapping.
    if (b != end_of_map)
        b &= ~mask;
    if (a < b)
        ::madvise(reinterpret_cast<void*>(a), size_t(b - a), MADV_DONTNEED);
}

bool input::cut_short() const
{
    return guard >= 0 && guarded[guard].hit.load(std::memory_order_relaxed);
}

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
