/*
 * Builds a throwaway program folder for the social tests and points the whole process at it. The
 * shipped settings and skin are copied in first, then the environment and the program path are
 * redirected, and only then are the test's values written. The redirection is process-wide, so two
 * of these objects should not live at once. value() and set() make a new config object for each
 * call.
 */
#include "social_test_env.h"

#include "class_config_xml.h"
#include "class_program_dir.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace td_test {

social_env::social_env(int timeout_ms) : old_xdg(qgetenv("XDG_CONFIG_HOME"))
{
    QDir().mkpath(dir.path() + "/config");
    QDir().mkpath(dir.path() + "/xdg");
    // The shipped settings files, writable as an installed copy is for its user.
    for (const QString& name : QDir(source_dir() + "/config").entryList({"*.xml"}, QDir::Files)) {
        QFile::copy(source_dir() + "/config/" + name, dir.path() + "/config/" + name);
        // QFile::copy takes over the permissions of the source, so a read-only source tree would
        // otherwise make every set() fail.
        QFile(dir.path() + "/config/" + name).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    // The skin's style files, so that the dialogs load as installed.
    const QString skin = dist_dir() + "/resource";
    // Without a built resource folder the tests still run, only without the style files.
    if (QDir(skin).exists()) {
        QProcess::execute(QStringLiteral("cp"), {"-r", skin, dir.path() + "/resource"});
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/xdg"));
    // The fake servers are reached directly, whatever proxy the machine has.
    qunsetenv("https_proxy");
    qunsetenv("HTTPS_PROXY");
    // Has to come before the set() calls, which name app_config.xml without a folder.
    class_program_dir::set_path(dir.path());
    set(QStringLiteral("social_ca_file"), pki().ca_file);
    set(QStringLiteral("social_timeout_ms"), QString::number(timeout_ms));
    set(QStringLiteral("facebook_appid"), QStringLiteral("test-app-id"));
    set(QStringLiteral("twitter_appid"), QStringLiteral("test-consumer-key"));
    set(QStringLiteral("twitter_appsecret"), QStringLiteral("test-consumer-secret"));
}

social_env::~social_env()
{
    class_program_dir::set_path(QString());
    // qgetenv returns a null array for an unset variable and an empty one for a variable set to
    // nothing, so each is put back as it was.
    if (old_xdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", old_xdg);
}

QString social_env::value(const QString& key) const
{
    return class_config_xml(QStringLiteral("app_config.xml")).get_value(key);
}

void social_env::set(const QString& key, const QString& value) const
{
    class_config_xml(QStringLiteral("app_config.xml")).set_value(key, value);
}

void social_env::set_hosts(const QString& login, const QString& graph, const QString& twitter) const
{
    set(QStringLiteral("facebook_login_host"), login);
    set(QStringLiteral("facebook_graph_host"), graph);
    set(QStringLiteral("twitter_api_host"), twitter);
}

} // namespace td_test
