/*
 * Gives each test a program folder in a temporary directory and points the program's data path and
 * the XDG variables at it. SetUp() fills the folder and then makes the scope that redirects the
 * program; TearDown() drops that scope while the folder still exists. The file and settings
 * helpers work on two layers, the shipped file in the folder and the user's copy, which wins on
 * reading. Panels are the exception: they are linked beside the test program, outside the
 * temporary folder, and so have to be cleared away separately.
 */
#include "program_fixture.h"

#include "class_config_xml.h"
#include "class_program_dir.h"
#include "class_user_dir.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace td_test {

program_folder_scope::program_folder_scope(const QString& folder)
    : saved_config_home(qgetenv("XDG_CONFIG_HOME")), saved_data_home(qgetenv("XDG_DATA_HOME"))
{
    class_program_dir::set_path(folder);
    qputenv("XDG_CONFIG_HOME", (folder + QStringLiteral("/user/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (folder + QStringLiteral("/user/data")).toLocal8Bit());
}

program_folder_scope::~program_folder_scope()
{
    class_program_dir::set_path(QString());
    // A variable that was unset before comes back set but empty, which the XDG rules treat the
    // same way.
    qputenv("XDG_CONFIG_HOME", saved_config_home);
    qputenv("XDG_DATA_HOME", saved_data_home);
}

void program_fixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    if (what == content::empty) {
        QDir(dir.path()).mkpath(QStringLiteral("config"));
    } else {
        copy_tree(source_dir() + "/config", path("config"));
        copy_tree(dist_dir() + "/resource", path("resource"));
    }
    // own_panels has been through the shipped branch above as well. QFile::copy never overwrites,
    // so where both trees hold the same file the one from dist_dir() stays.
    if (what == content::own_panels)
        copy_tree(code_path("resource"), path("resource"));
    scope = std::make_unique<program_folder_scope>(dir.path());
    // What an earlier test of this program linked in is not this test's.
    remove_installed_panels();
}

void program_fixture::TearDown()
{
    remove_installed_panels();
    scope.reset();
}

void program_fixture::remove_installed_panels()
{
    // Only the links install_panel() makes: libraries the build put there stay.
    const QDir folder(code_path("ui_plugins"));
    // QDir::System makes the listing include links whose target is gone; QDir::Files alone would
    // leave those behind.
    for (const QFileInfo& f : folder.entryInfoList(QDir::Files | QDir::System))
        if (f.isSymLink())
            QFile::remove(f.absoluteFilePath());
}

QString program_fixture::path(const QString& relative) const
{
    return dir.path() + QLatin1Char('/') + relative;
}

QString program_fixture::user_path(const QString& shipped)
{
    // Only the file name is kept, so shipped files of the same name in different folders share one
    // user copy.
    return class_user_dir::config_path() + QLatin1Char('/') + QFileInfo(shipped).fileName();
}

QString program_fixture::code_path(const QString& relative)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + relative;
}

void program_fixture::write(const QString& relative, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path(relative)).path());
    QFile f(path(relative));
    // A failed ASSERT leaves only this helper; the test body runs on unless it checks
    // HasFatalFailure().
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
    f.write(bytes);
    if (class_user_dir::is_user_file(relative))
        QFile::remove(user_path(relative));
}

QByteArray program_fixture::read(const QString& relative) const
{
    const QString user = user_path(relative);
    QFile f(class_user_dir::is_user_file(relative) && QFileInfo(user).isFile() ? user : path(relative));
    // A missing file and an empty one both read as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void program_fixture::remove(const QString& relative)
{
    QFile::remove(path(relative));
    if (class_user_dir::is_user_file(relative))
        QFile::remove(user_path(relative));
}

void program_fixture::set_config(const QString& key, const QString& value)
{
    // In place where the key stands, so that the rest of the file keeps its
    // layout; added through the store otherwise.
    QString text = config_text();
    const QString open = "<" + key + ">", close = "</" + key + ">";
    const int start = text.indexOf(open);
    // The closing tag is searched from the opening one on, so both belong together. With key a and
    // the text <a>1</a>, start is 0 and end is 4, and the replacement below covers 4 + 4 - 0 = 8
    // characters, both tags included.
    const int end = start < 0 ? -1 : text.indexOf(close, start);
    if (end < 0) {
        ASSERT_TRUE(class_config_xml(QStringLiteral("app_config.xml")).set_value(key, value))
            << key.toStdString();
        return;
    }
    text.replace(start, end + close.size() - start, open + value + close);
    QFile f(class_user_dir::user_file(QStringLiteral("config/app_config.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << f.fileName().toStdString();
    f.write(text.toUtf8());
}

QString program_fixture::config(const QString& key) const
{
    return class_config_xml(QStringLiteral("app_config.xml")).get_value(key);
}

QString program_fixture::config_text() const
{
    return QString::fromUtf8(read(QStringLiteral("config/app_config.xml")));
}

void program_fixture::install_panel(const QString& panel, const QString& folder, const QString& library)
{
    QDir().mkpath(code_path("ui_plugins"));
    const QString source = folder + "/lib" + (library.isEmpty() ? panel : library) + ".so";
    ASSERT_TRUE(QFileInfo::exists(source)) << source.toStdString();
    // Linking fails when the name is taken, so a panel can be installed only once per test.
    ASSERT_TRUE(QFile::link(source, code_path("ui_plugins/lib" + panel + ".so"))) << panel.toStdString();
    // A panel finds the shared libraries of its program folder one folder up
    // from itself ($ORIGIN/..), which for the link is beside the test program:
    // they are linked there as well, as the program folder has them.
    const QDir program_folder(folder + "/..");
    for (const QFileInfo& f : program_folder.entryInfoList({"lib*.so"}, QDir::Files)) {
        const QString beside = code_path(f.fileName());
        // These links outlive the test, as remove_installed_panels() looks only in ui_plugins/.
        // The result is therefore ignored and the check below decides; it follows the link, so a
        // dangling one fails.
        QFile::link(f.absoluteFilePath(), beside); // or there already
        ASSERT_TRUE(QFileInfo::exists(beside)) << beside.toStdString();
    }
}

void program_fixture::copy_tree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // What follows from is appended to to: /src/config/a/b.xml under /src/config gives
        // /a/b.xml. Hence from must not end in a slash.
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

} // namespace td_test
