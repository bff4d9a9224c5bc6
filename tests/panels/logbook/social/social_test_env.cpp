/*
 * Creates short-lived certificates with the openssl tool and redirects the program's settings to a
 * temporary folder, so that tests can speak HTTPS to servers on 127.0.0.1. The first call of pki()
 * builds the certificates, which both server factories and each social_env then share.
 * Constructing a social_env changes process-wide state, the environment and the program path, so
 * two must not overlap: the first one destroyed resets the path under the other.
 */
#include "social_test_env.h"

#include "class_config_xml.h"
#include "class_program_dir.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace td_test {

namespace {
// False covers a tool that cannot start, one still running after 30 seconds, a crash and a
// non-zero exit code. Relative file names in args resolve against dir.
bool openssl(const QString& dir, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("openssl"), args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A file that cannot be opened gives the same empty array as an empty file, which build_pki relies
// on for its ok flag.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool make_ca(const QString& dir, const QString& name)
{
    return openssl(dir, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                         "-nodes", "-keyout", name + ".key", "-out", name + ".crt", "-days", "2", "-subj",
                         "/CN=" + name, "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                         "keyUsage=critical,keyCertSign,cRLSign"});
}

bool make_server(const QString& dir, const QString& ca, const QString& name)
{
    QFile ext(dir + "/" + name + ".ext");
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
              "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n");
    // QFile buffers its writes, so the file must be closed before the openssl process reads it.
    ext.close();
    return openssl(dir, {"req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                         "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=127.0.0.1"}) &&
           openssl(dir, {"x509", "-req", "-in", name + ".csr", "-CA", ca + ".crt", "-CAkey", ca + ".key",
                         "-CAcreateserial", "-out", name + ".crt", "-days", "2", "-extfile", name + ".ext"});
}

test_pki build_pki()
{
    // Static because ca_file is handed out as a path: the folder has to outlive this call.
    static QTemporaryDir dir;
    test_pki out;
    const QString d = dir.path();
    if (!make_ca(d, "test_ca") || !make_ca(d, "rogue_ca") || !make_server(d, "test_ca", "server") ||
        !make_server(d, "rogue_ca", "rogue"))
        return out;
    out.ca_file = d + "/test_ca.crt";
    // The server's own certificate goes first and its issuer after it, the order TLS expects.
    out.server_chain = read(d + "/server.crt") + read(d + "/test_ca.crt");
    out.server_key = read(d + "/server.key");
    out.rogue_chain = read(d + "/rogue.crt") + read(d + "/rogue_ca.crt");
    out.rogue_key = read(d + "/rogue.key");
    out.ok = !out.server_key.isEmpty() && !out.rogue_key.isEmpty();
    return out;
}
} // namespace

const test_pki& pki()
{
    // A failed build is kept as well, so later calls return the same result with ok false and do
    // not retry.
    static const test_pki made = build_pki();
    return made;
}

std::unique_ptr<fake_https_server> make_trusted_server()
{
    return std::make_unique<fake_https_server>(pki().server_chain, pki().server_key);
}

// The rogue certificate has the same subject and alternative names as the trusted one, so only its
// issuer can make a client refuse it.
std::unique_ptr<fake_https_server> make_untrusted_server()
{
    return std::make_unique<fake_https_server>(pki().rogue_chain, pki().rogue_key);
}

social_env::social_env(int timeout_ms) : old_xdg(qgetenv("XDG_CONFIG_HOME"))
{
    QDir().mkpath(dir.path() + "/config");
    QDir().mkpath(dir.path() + "/xdg");
    // The shipped settings files, writable as an installed copy is for its user.
    for (const QString& name : QDir(source_dir() + "/config").entryList({"*.xml"}, QDir::Files)) {
        QFile::copy(source_dir() + "/config/" + name, dir.path() + "/config/" + name);
        // QFile::copy carries the permissions over, so copies from a read-only source tree would
        // otherwise reject set().
        QFile(dir.path() + "/config/" + name).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    // The skin's style files, so that the dialogs load as installed.
    const QString skin = dist_dir() + "/resource";
    if (QDir(skin).exists()) {
        QProcess::execute(QStringLiteral("cp"), {"-r", skin, dir.path() + "/resource"});
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/xdg"));
    // The fake servers are reached directly, whatever proxy the machine has.
    qunsetenv("https_proxy");
    qunsetenv("HTTPS_PROXY");
    // Must precede the set calls, which name app_config.xml without a folder.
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
    // Null means the variable was unset before, which differs from set but empty.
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
