#include "track_file.h"

#include <QSaveFile>

namespace track_file {

bool replace(const QString& path, const QByteArray& data, QString* error)
{
    return replace(
        path, [&data](const chunk_sink& sink) { sink(data); }, error);
}

bool replace(const QString& path, const std::function<void(const chunk_sink&)>& produce, QString* error)
{
    QSaveFile file(path);
    // Unbuffered: QSaveFile does not see a failed flush of its buffer at commit, so a
    // short write (a full disk) must show in the result of write itself.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = QStringLiteral("cannot create %1: %2").arg(path, file.errorString());
        return false;
    }
    bool written = true;
    produce([&](const QByteArray& chunk) {
        if (written && file.write(chunk) != chunk.size())
            written = false;
    });
    if (!written) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace track_file
