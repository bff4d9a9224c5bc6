#pragma once

// Photos made at test time: a small JPEG or TIFF from ImageMagick, its metadata
// written by exiftool (both set up by scripts/setup.sh), its modification time set
// last. Many photos are tagged by one exiftool process.
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// gtest prints texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace photo_test {

struct photo
{
    QString path;
    QStringList tags;   // exiftool arguments, e.g. "-ExifIFD:DateTimeOriginal=2024:05:01 09:00:35"
    QDateTime modified; // the file's modification time; invalid: as exiftool left it
};

inline QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return program + QStringLiteral(" does not start (scripts/setup.sh installs it)");
    p.waitForFinished(300000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return program + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAllStandardError());
    return QString();
}

// Writes every photo: a copy of one picture painted by ImageMagick (JPEG, TIFF or PNG
// by the file's extension), then its tags. An empty result means all went well.
inline QString make_photos(const QList<photo>& photos, const QString& work_folder, int width = 64,
                           int height = 48)
{
    QString error;
    for (const char* ext : {"jpg", "tif", "png"}) {
        const QString base = work_folder + QStringLiteral("/base.") + QLatin1String(ext);
        error = run(QStringLiteral("convert"),
                    {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(width).arg(height),
                     QStringLiteral("gradient:#3060a0-#e0c060"), QStringLiteral("-strip"), base});
        if (!error.isEmpty())
            return error;
    }
    QByteArray args;
    for (const photo& p : photos) {
        const QString ext = p.path.section(QLatin1Char('.'), -1).toLower();
        const QString base = ext.startsWith(QLatin1String("tif")) ? QStringLiteral("/base.tif")
                             : ext == QLatin1String("png")        ? QStringLiteral("/base.png")
                                                                  : QStringLiteral("/base.jpg");
        QFile::remove(p.path);
        if (!QFile::copy(work_folder + base, p.path))
            return QStringLiteral("cannot write ") + p.path;
        if (p.tags.isEmpty())
            continue;
        for (const QString& t : p.tags)
            args += t.toUtf8() + '\n';
        args += p.path.toUtf8() + "\n-execute\n";
    }
    if (!args.isEmpty()) {
        QFile arg_file(work_folder + QStringLiteral("/exiftool_args.txt"));
        if (!arg_file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the exiftool arguments");
        arg_file.write(args);
        arg_file.close();
        error = run(QStringLiteral("exiftool"),
                    {QStringLiteral("-@"), arg_file.fileName(), QStringLiteral("-common_args"),
                     QStringLiteral("-q"), QStringLiteral("-q"), QStringLiteral("-overwrite_original")});
        if (!error.isEmpty())
            return error;
    }
    for (const photo& p : photos) {
        if (!p.modified.isValid())
            continue;
        QFile f(p.path);
        if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(p.modified, QFileDevice::FileModificationTime))
            return QStringLiteral("cannot set the time of ") + p.path;
    }
    return QString();
}

} // namespace photo_test
