// metadata_dump FILE...
// Prints one JSON object per line for each file: "file", "read_ok" (what the
// reader returned) and every field of the metadata record under its own name.
// Every file gets its line; the exit status is 1 when any file could not be
// read. For tests and comparisons with other tools.
#include "class_image_metadata.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: metadata_dump FILE...\n");
        return 2;
    }
    int failed = 0;
    for (const QString& file : files) {
        class_image_metadata record;
        const bool ok = record.open_file(file);
        if (!ok)
            ++failed;
        QJsonObject o = record.to_json();
        o.insert(QStringLiteral("file"), file);
        o.insert(QStringLiteral("read_ok"), ok);
        const QByteArray line = QJsonDocument(o).toJson(QJsonDocument::Compact);
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fputc('\n', stdout);
    }
    if (std::fflush(stdout) != 0)
        return 1;
    if (failed)
        std::fprintf(stderr, "metadata_dump: %d of %d files could not be read\n", failed, int(files.size()));
    return failed ? 1 : 0;
}
