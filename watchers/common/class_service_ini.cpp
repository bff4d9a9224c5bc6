/*
 * Routes each setting to one of two INI files and appends lines to a debug log. SetIniPath() has
 * to run first, because it builds the paths that all other calls use. Every read goes through
 * file_for(), which picks the state file for runtime keys and the installation's file for the
 * rest, provided that one passes the protection check; an empty path stands for "use the default".
 * Writes reach the state file only. The mutex guards the paths, the prefix, the clock and the
 * warning flag, and is not held during profile calls.
 */
#include "class_service_ini.h"

#include "class_file_trust.h"
#include "class_private_profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

constexpr int class_service_ini::text_limit;

namespace {

const char ini_name[] = "Service.ini";
const char log_name[] = "Autonorvikmon.txt";
const char state_folder[] = "state";

} // namespace

bool IsWin2000()
{
    return false;
}

// Within the initializer, profile means the parameter. A null one is replaced by the file calls,
// so the member needs no null check later.
class_service_ini::class_service_ini(std::shared_ptr<class_private_profile> profile)
    : profile(profile ? std::move(profile) : std::make_shared<class_private_profile_file>()),
      clock([] { return QDateTime::currentDateTime(); })
{
}

void class_service_ini::set_program_dir(const QString& dir)
{
    std::lock_guard<std::mutex> lock(mutex);
    program_folder = dir;
    // An empty installation_file makes the next SetIniPath() build all paths again; until then the
    // state and log paths keep their old values.
    installation_file.clear();
}

void class_service_ini::set_log_prefix(const QString& prefix)
{
    std::lock_guard<std::mutex> lock(mutex);
    log_prefix = prefix;
}

void class_service_ini::set_clock(std::function<QDateTime()> now)
{
    std::lock_guard<std::mutex> lock(mutex);
    clock = std::move(now);
}

QString class_service_ini::own_program_dir()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return QString();
    // readlink adds no terminating zero, so the name is bounded by n.
    return QFileInfo(QFile::decodeName(QByteArray(buffer, int(n)))).absolutePath();
}

QString class_service_ini::program_path(const QString& folder, const QString& app_name)
{
    QString name = app_name;
    // Only one backslash is dropped: "\Tool.exe" in folder "/opt/x" gives "/opt/x/Tool.exe", while
    // whatever else the name holds is left to the check below.
    if (name.startsWith(QLatin1Char('\\')))
        name.remove(0, 1);
    if (folder.isEmpty() || !class_file_trust::is_plain_file_name(name))
        return QString();
    return folder + QLatin1Char('/') + name;
}

void class_service_ini::SetIniPath()
{
    std::lock_guard<std::mutex> lock(mutex);
    // A filled installation_file marks the paths as built.
    if (!installation_file.isEmpty())
        return;
    if (program_folder.isEmpty())
        program_folder = own_program_dir();
    const QString state = program_folder + QLatin1Char('/') + QLatin1String(state_folder);
    installation_file = program_folder + QLatin1Char('/') + QLatin1String(ini_name);
    state_file = state + QLatin1Char('/') + QLatin1String(ini_name);
    log_file = state + QLatin1Char('/') + QLatin1String(log_name);
}

QString class_service_ini::program_dir() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return program_folder;
}

QString class_service_ini::ini_path() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return installation_file;
}

QString class_service_ini::state_ini_path() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return state_file;
}

QString class_service_ini::log_path() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return log_file;
}

// Decides both where a key is read from and whether it may be written, so a key added here moves
// to the state file for both. Case is ignored, as in the INI lookup itself.
bool class_service_ini::is_runtime_key(const QString& section, const QString& key)
{
    auto is = [](const QString& a, const char* b) {
        return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
    };
    if (is(section, "CONFIG"))
        return is(key, "CUR_DEV_PARA") || is(key, "DEVICE_ACTION");
    if (is(section, "SWITCH"))
        return is(key, "UI_MAIN_RUN") || is(key, "DETECT_CDROM");
    return false;
}

bool class_service_ini::installation_trusted() const
{
    // ini_path() locks the mutex itself, and std::mutex is not recursive, so the path is fetched
    // before the lock below is taken.
    const QString path = ini_path();
    if (!QFileInfo::exists(path))
        return false;
    if (class_file_trust::is_protected_file(path))
        return true;
    std::lock_guard<std::mutex> lock(mutex);
    // The file is checked again for every read of an installation key; the flag keeps the message
    // to one per object.
    if (!warned) {
        warned = true;
        std::fprintf(stderr, "%s can be changed by another user: not read\n",
                     QFile::encodeName(path).constData());
    }
    return false;
}

QString class_service_ini::file_for(const QString& section, const QString& key) const
{
    if (is_runtime_key(section, key))
        return state_ini_path();
    return installation_trusted() ? ini_path() : QString();
}

int class_service_ini::GetConfigItemInt(const QString& section, const QString& key, int default_value) const
{
    const QString file = file_for(section, key);
    if (file.isEmpty())
        return default_value;
    return profile->get_int(file, section, key, default_value);
}

QString class_service_ini::GetConfigItemString(const QString& section, const QString& key,
                                               const QString& default_value) const
{
    const QString file = file_for(section, key);
    QString value = file.isEmpty() ? default_value : profile->get_string(file, section, key, default_value);
    // Applies to the default value as well. The limit counts UTF-16 units: if unit 1023 is the
    // first half of a surrogate pair, it is removed too and 1022 units remain, so that no half
    // character is returned.
    if (value.size() > text_limit) {
        value.truncate(text_limit);
        if (value.at(text_limit - 1).isHighSurrogate())
            value.chop(1);
    }
    return value;
}

bool class_service_ini::SetConfigItemInt(const QString& section, const QString& key, int value)
{
    return SetConfigItemString(section, key, QString::number(value));
}

bool class_service_ini::SetConfigItemString(const QString& section, const QString& key, const QString& value)
{
    // Installation keys are refused before the profile is called.
    if (!is_runtime_key(section, key))
        return false;
    return profile->set_string(state_ini_path(), section, key, value);
}

QByteArray class_service_ini::log_line(const QString& prefix, const QDateTime& time, const QString& text)
{
    const QDate d = time.date();
    const QTime t = time.time();
    char stamp[64];
    // Numbers are padded with zeros, so 7:08:09 is written as 07:08:09 and the stamps line up.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d  %02d:%02d:%02d", d.year(), d.month(), d.day(),
                  t.hour(), t.minute(), t.second());
    QByteArray line = prefix.toUtf8();
    line.append(stamp).append("\t ").append(text.toUtf8());
    return line;
}

void class_service_ini::WriteLog(const QString& text) const
{
    QString prefix;
    std::function<QDateTime()> now;
    {
        // Copies are taken and the lock is released at the end of this block, because log_path()
        // and GetConfigItemInt() below lock the same mutex.
        std::lock_guard<std::mutex> lock(mutex);
        prefix = log_prefix;
        now = clock;
    }
    const QByteArray line = log_line(prefix, now(), text) + '\n';
    const QString path = log_path();
    // The switch is an installation key: when that file is missing or fails its check, the default
    // 0 keeps the log off. The path is empty until SetIniPath() has run.
    if (path.isEmpty() || GetConfigItemInt(QStringLiteral("SWITCH"), QStringLiteral("LOG_WRITE_ON"), 0) == 0)
        return;
    // Root appends here too, in a folder users can write: no link is followed.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return;
    struct stat st;
    // Checked on the open descriptor, so it is the very file that gets written. A link count of 1
    // means that the file has no second name elsewhere through which other data would be appended
    // to.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1) {
        // One write per line keeps the lines of several writers whole.
        ssize_t n;
        // Only an interrupted call is repeated; the rest of a short write is not sent, as it could
        // land behind another writer's line.
        do {
            n = ::write(fd, line.constData(), size_t(line.size()));
        } while (n < 0 && errno == EINTR);
    }
    ::close(fd);
}
