/*
 * Judges files and folders by owner and mode bits, and names by their characters. A file passes
 * only if its folder passes too, because whoever can write the folder can replace the file. A
 * failed stat counts as not protected.
 */
#include "class_file_trust.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool owned_and_closed(const struct stat& st)
{
    // Mode 0755 passes and 0775 does not, since the group could write.
    return (st.st_uid == 0 || st.st_uid == ::geteuid()) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

bool class_file_trust::is_protected_folder(const QString& path)
{
    struct stat st;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           owned_and_closed(st);
}

bool class_file_trust::is_protected_file(const QString& path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        !owned_and_closed(st))
        return false;
    return is_protected_folder(QFileInfo(path).absolutePath());
}

bool class_file_trust::is_plain_file_name(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QString class_file_trust::system_program(const QString& name)
{
    // Without this check a name such as "../x" would lead out of the two folders.
    if (!is_plain_file_name(name))
        return QString();
    for (const char* dir : {"/usr/bin/", "/bin/"}) {
        const QString path = QLatin1String(dir) + name;
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return QString();
}
