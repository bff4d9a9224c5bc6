/*
 * Works out the program folder afresh on each call and builds paths under it. The environment
 * variable is the only state set_path() stores, so path() and resolve() follow it at once, while
 * Qt's search path is a copy that has to be registered again.
 */
#include "class_program_dir.h"

#include <QCoreApplication>
#include <QDir>

namespace {
const char program_dir_variable[] = "TD_PROGRAM_DIR";
}

QString class_program_dir::path()
{
    const QString named = qEnvironmentVariable(program_dir_variable);
    if (!named.isEmpty() && QDir::isAbsolutePath(named))
        return QDir::cleanPath(named);
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QString();
}

void class_program_dir::set_path(const QString& dir)
{
    // Made absolute before it is stored, since path() ignores a relative value.
    if (dir.isEmpty())
        qunsetenv(program_dir_variable);
    else
        qputenv(program_dir_variable, QDir::cleanPath(QDir(dir).absolutePath()).toLocal8Bit());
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
    if (!base.isEmpty())
        QDir::setSearchPaths(QStringLiteral("resource"), {base + QStringLiteral("/resource")});
}
