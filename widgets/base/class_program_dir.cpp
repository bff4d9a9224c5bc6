/*
 * Works out the program's folder, on which resolve() and the "resource:" search path are built. A
 * folder set through set_path() wins, then the executable's own; without either the answer is an
 * empty string. The override is shared state, read and written under dir_mutex.
 */
#include "class_program_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex dir_mutex;
QString dir_override;
} // namespace

QString class_program_dir::path()
{
    {
        QMutexLocker lock(&dir_mutex);
        if (!dir_override.isEmpty())
            return dir_override;
    }
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QString();
}

void class_program_dir::set_path(const QString& dir)
{
    {
        QMutexLocker lock(&dir_mutex);
        dir_override = dir.isEmpty() ? QString() : QDir::cleanPath(QDir(dir).absolutePath());
    }
    // Called once the block above has released dir_mutex: path() locks it again, and a QMutex is
    // not recursive.
    register_search_paths();
}

QString class_program_dir::resolve(const QString& relative)
{
    QString rest = relative;
    if (rest.startsWith(QLatin1String("./")))
        rest.remove(0, 2);
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return path() + QLatin1Char('/') + rest;
}

void class_program_dir::register_search_paths()
{
    const QString base = path();
    QMutexLocker lock(&dir_mutex);
    if (base.isEmpty())
        return;
    QDir::setSearchPaths(QStringLiteral("resource"), {base + QStringLiteral("/resource")});
}
