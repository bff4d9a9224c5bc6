#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace track_file {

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
