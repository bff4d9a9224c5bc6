#include "class_user_dir.h"

#include "class_program_dir.h"
#include "class_xml_file.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <unistd.h>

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

QString relative_name(const QString& shipped)
{
    QString rest = shipped;
    if (rest.startsWith(QLatin1String("./")))
        rest.remove(0, 2);
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return QDir::cleanPath(rest);
}

const QFileDevice::Permissions owner_folder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
const QFileDevice::Permissions owner_file = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// root, then each folder below it down to folder; empty when folder is not root
// or inside it.
QStringList folders_down_to(const QString& root_path, const QString& folder)
{
    const QString root = QDir::cleanPath(root_path);
    const QString target = QDir::cleanPath(folder);
    if (root.isEmpty() || target.isEmpty())
        return QStringList();
    QStringList out{root};
    if (target == root)
        return out;
    if (!target.startsWith(root + QLatin1Char('/')))
        return QStringList();
    QString at = root;
    for (const QString& part : target.mid(root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return QStringList();
        at += QLatin1Char('/') + part;
        out << at;
    }
    return out;
}

// The folder is the user's alone: it may hold tokens and remembered logins.
bool make_private_folder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkpath(path))
        return false;
    QFile::setPermissions(path, owner_folder);
    return true;
}

// Whether anything can be written in folder, or where it is not made yet,
// in the nearest folder above it (where it would be made).
bool can_write_in(const QString& folder)
{
    QString at = QDir::cleanPath(folder);
    while (!QFileInfo::exists(at)) {
        const QString above = QFileInfo(at).path();
        if (above == at)
            return false;
        at = above;
    }
    return QFileInfo(at).isDir() && ::access(QFile::encodeName(at).constData(), W_OK | X_OK) == 0;
}

// A copy of the shipped file under the user's name, put in place only when no
// file of that name is there yet: two programs starting at once never replace
// a copy that one of them has already changed.
void copy_once(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = source.readAll();
    source.close();
    if (!make_private_folder(QFileInfo(to).path()))
        return;
    QTemporaryFile temp(to + QStringLiteral(".seed-XXXXXX"));
    if (!temp.open())
        return;
    temp.setPermissions(owner_file);
    if (temp.write(bytes) != bytes.size() || !temp.flush() || ::fsync(temp.handle()) != 0)
        return;
    // link() fails when the name exists; the temporary file goes either way.
    ::link(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(to).constData());
}
} // namespace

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
    if (make && !make_private_folder(data_path(), path))
        return QString();
    return path;
}

bool class_user_dir::make_private_folder(const QString& root, const QString& folder)
{
    const QStringList levels = folders_down_to(root, folder);
    if (levels.isEmpty())
        return false;
    // The folders above root are not the program's; root itself is made as mkpath would.
    if (!QFileInfo(levels.first()).isDir() && !QDir().mkpath(levels.first()))
        return false;
    for (const QString& level : levels) {
        const QFileInfo info(level);
        if (!info.isDir() && !QDir().mkdir(level) && !QFileInfo(level).isDir())
            return false;
        if (info.isSymLink())
            continue; // the link's target is not ours to change
        QFile::setPermissions(level, owner_folder);
    }
    return true;
}

void class_user_dir::tighten_folders(const QString& root, const QString& folder)
{
    for (const QString& level : folders_down_to(root, folder)) {
        const QFileInfo info(level);
        if (!info.isDir() || info.isSymLink())
            return;
        QFile::setPermissions(level, owner_folder);
    }
}

bool class_user_dir::make_private_file(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return false;
    return QFile::setPermissions(path, owner_file);
}

QString class_user_dir::shipped_path(const QString& shipped)
{
    return class_program_dir::resolve(relative_name(shipped));
}

QString class_user_dir::user_file(const QString& shipped)
{
    const QString user = config_path() + QLatin1Char('/') + QFileInfo(relative_name(shipped)).fileName();
    if (!QFileInfo::exists(user)) {
        const QString from = shipped_path(shipped);
        if (QFileInfo(from).isFile())
            copy_once(from, user);
    }
    return user;
}

QString class_user_dir::read_path(const QString& shipped)
{
    const QString user = user_file(shipped);
    return QFileInfo(user).isFile() ? user : shipped_path(shipped);
}

const QStringList& class_user_dir::user_files()
{
    static const QStringList files{
        QStringLiteral("config/app_config.xml"),
        QStringLiteral("config/setting.xml"),
        QStringLiteral("config/skin.xml"),
        QStringLiteral("config/language.xml"),
        QStringLiteral("config/calories_transport.txt"),
        QStringLiteral("resource/font/font.qss"),
    };
    return files;
}

bool class_user_dir::is_user_file(const QString& shipped)
{
    return user_files().contains(relative_name(shipped));
}

void class_user_dir::seed()
{
    for (const QString& f : user_files())
        user_file(f);
}

QStringList class_user_dir::unreadable_files()
{
    QStringList out;
    for (const QString& f : user_files()) {
        const QString user = config_path() + QLatin1Char('/') + QFileInfo(relative_name(f)).fileName();
        if (!f.endsWith(QLatin1String(".xml")) || !QFileInfo::exists(user))
            continue;
        QDomDocument doc(QStringLiteral("doc"));
        if (!class_xml_file::load(user, doc) || doc.documentElement().isNull())
            out << user;
    }
    return out;
}

QStringList class_user_dir::unwritable_folders()
{
    QStringList out;
    for (const QString& folder : {config_path(), data_path()}) {
        if (!can_write_in(folder))
            out << folder;
    }
    return out;
}

QString class_user_dir::proposed_photo_folder()
{
    // A proposed folder that is missing would leave a folder chooser's Choose disabled.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir(pictures).exists())
        return pictures;
    return QDir::homePath();
}
