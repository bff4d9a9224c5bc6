#pragma once

#include <QByteArray>
#include <QString>

namespace track_file {

// Replaces the file at path with data once all of it is on disk (a temporary file
// beside it, renamed over it); on any failure the old file stays as it was and error,
// if given, says why. The folder must exist.
bool replace(const QString& path, const QByteArray& data, QString* error = nullptr);

} // namespace track_file
