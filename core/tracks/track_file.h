#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace track_file {

// Replaces the file at path with data once all of it is on disk (a temporary file
// beside it, renamed over it); on any failure the old file stays as it was and error,
// if given, says why. The folder must exist.
bool replace(const QString& path, const QByteArray& data, QString* error = nullptr);

// Takes the pieces of a file's content as they are made, so that a large file is
// never held whole in memory. A chunk lives only for the call.
using chunk_sink = std::function<void(const QByteArray& chunk)>;

// The same as replace, with the content handed to the sink by produce, piece by piece.
bool replace(const QString& path, const std::function<void(const chunk_sink&)>& produce,
             QString* error = nullptr);

} // namespace track_file
