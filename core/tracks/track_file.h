#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace track_file {

// A file's bytes for a reader that goes through them once from the start. The file is
// mapped rather than read, so that the reader can hand the pages it has passed back to
// the system (release_before): a long log then never lies in memory whole. Reading a
// page handed back reads it from the file again. A file that cannot be mapped (a pipe,
// a device) is read whole as read() does.
class input
{
public:
    input() = default;
    input(const input&) = delete;
    input& operator=(const input&) = delete;
    ~input();

    // False, with error saying why, as read() says it.
    bool open(const QString& path, QString* error = nullptr);
    // The bytes (the mapping itself, not a copy); valid while this lives.
    const QByteArray& bytes() const { return data; }
    // Hands back the pages that lie wholly before p (a place in bytes()), a few
    // megabytes at a time.
    void release_before(const char* p);
    // Hands back the pages that lie wholly inside [from, to).
    void release(const char* from, const char* to);
    // Whether the file shrank while it was mapped: what lay past its new end was read
    // as zeros (rather than the program being stopped by the system).
    bool cut_short() const;

private:
    QByteArray data;
    char* map_start = nullptr;
    qint64 map_size = 0;
    qint64 released = 0; // bytes from the start handed back so far
    int guard = -1;
};

// The largest file read whole: what one QByteArray holds, a little under 2 GiB.
qint64 largest_read();

// Reads the whole file at path into data. False, with error saying why, when it cannot
// be opened or read, or holds more than largest_read() bytes (also a device or a pipe
// that goes on past that): such a file is refused, never read in part.
bool read(const QString& path, QByteArray& data, QString* error = nullptr);

// Replaces the file at path with data once all of it is on disk (a temporary file
// beside it, renamed over it); on any failure the old file stays as it was and error,
// if given, says why. The folder must exist. A path that exists and is not a regular
// file (a folder, a device, a pipe, a socket, a link to one of these) is refused; a
// symbolic link to a regular file stays a link, and its target is replaced.
bool replace(const QString& path, const QByteArray& data, QString* error = nullptr);

// Takes the pieces of a file's content as they are made, so that a large file is
// never held whole in memory. A chunk lives only for the call.
using chunk_sink = std::function<void(const QByteArray& chunk)>;

// The same as replace, with the content handed to the sink by produce, piece by piece.
bool replace(const QString& path, const std::function<void(const chunk_sink&)>& produce,
             QString* error = nullptr);

} // namespace track_file
