#include "class_user_dir.h"

#include <QDir>

namespace {
const char app_folder[] = "trail_desk";

// An XDG variable counts only when it holds an absolute path, as the base
// directory rules say; otherwise the fallback under the home folder applies.
QString xdg_base(const char* variable, const char* fallback_under_home)
{
    const QString named = qEnvironmentVariable(variable);
    if (!named.isEmpty() && QDir::isAbsolutePath(named))
        return QDir::cleanPath(named);
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(fallback_under_home);
}
}  // namespace

QString class_user_dir::config_path()
{
    return xdg_base("XDG_CONFIG_HOME", ".config") + QLatin1Char('/') + QLatin1String(app_folder);
}

QString class_user_dir::data_path()
{
    return xdg_base("XDG_DATA_HOME", ".local/share") + QLatin1Char('/') + QLatin1String(app_folder);
}

QString class_user_dir::data_folder(const QString& relative, bool make)
{
    const QString path = QDir::cleanPath(data_path() + QLatin1Char('/') + relative);
    if (make && !QDir().mkpath(path))
        return QString();
    return path;
}
