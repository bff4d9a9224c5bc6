/*
 * Resolves the folders tests work with, from paths compiled in that the environment may override
 * for the build output, and sets up throwaway per-user folders.
 */
#include "test_paths.h"

#include <QByteArray>

namespace td_test {

static QString env_or(const char* name, const char* fallback)
{
    const QByteArray v = qgetenv(name);
    // A variable set to nothing counts as unset.
    return v.isEmpty() ? QString::fromUtf8(fallback) : QString::fromLocal8Bit(v);
}

QString dist_dir()
{
    return env_or("TD_DIST_DIR", TD_DIST_DIR_DEFAULT);
}
QString bin_dir()
{
    return env_or("TD_BIN_DIR", TD_BIN_DIR_DEFAULT);
}
QString source_dir()
{
    return QString::fromUtf8(TD_SOURCE_DIR);
}
QString fixture(const QString& relative)
{
    return source_dir() + "/tests/fixtures/" + relative;
}

std::unique_ptr<QTemporaryDir> private_user_folders()
{
    auto home = std::make_unique<QTemporaryDir>();
    // If no folder could be made, the environment stays unchanged; callers can check isValid().
    if (home->isValid()) {
        qputenv("XDG_CONFIG_HOME", (home->path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home->path() + "/data").toLocal8Bit());
    }
    return home;
}

} // namespace td_test
