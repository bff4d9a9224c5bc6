/*
 * Builds two small certificate authorities and a server certificate from each by running the
 * openssl program, then hands the results to fake HTTPS servers. The first call of pki() does all
 * the work and later calls share its result. Only the first authority can be added to Qt's default
 * TLS configuration, so the two servers differ in who signed them and not in the address they are
 * valid for.
 */
#include "test_pki.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStringList>
#include <QTemporaryDir>

namespace td_test {

namespace {
bool openssl(const QString& dir, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("openssl"), args);
    // A program that cannot be started also ends up here as false, since waitForFinished() fails
    // for it.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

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
    // Closing flushes the text to disk before the second openssl call reads it through -extfile.
    ext.close();
    return openssl(dir, {"req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                         "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=127.0.0.1"}) &&
           openssl(dir, {"x509", "-req", "-in", name + ".csr", "-CA", ca + ".crt", "-CAkey", ca + ".key",
                         "-CAcreateserial", "-out", name + ".crt", "-days", "2", "-extfile", name + ".ext"});
}

test_pki build_pki()
{
    // Static, so that the folder lasts until the process ends: trust_test_ca() reads ca_file from
    // it long after this function has returned.
    static QTemporaryDir dir;
    test_pki out;
    const QString d = dir.path();
    if (!make_ca(d, "test_ca") || !make_ca(d, "rogue_ca") || !make_server(d, "test_ca", "server") ||
        !make_server(d, "rogue_ca", "rogue"))
        return out;
    out.ca_file = d + "/test_ca.crt";
    // The server's own certificate goes first and its issuer after it, the order TLS expects in a
    // chain.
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
    // A failed build is kept too: ok stays false for the rest of the process and nothing is
    // retried.
    static const test_pki made = build_pki();
    return made;
}

std::unique_ptr<fake_https_server> make_trusted_server()
{
    return std::make_unique<fake_https_server>(pki().server_chain, pki().server_key);
}

std::unique_ptr<fake_https_server> make_untrusted_server()
{
    return std::make_unique<fake_https_server>(pki().rogue_chain, pki().rogue_key);
}

bool trust_test_ca()
{
    if (!pki().ok)
        return false;
    const QList<QSslCertificate> ca = QSslCertificate::fromPath(pki().ca_file, QSsl::Pem);
    if (ca.isEmpty())
        return false;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Adds to the authorities already configured instead of replacing them. The rogue one is left
    // out, which is what makes its server untrusted.
    config.addCaCertificates(ca);
    QSslConfiguration::setDefaultConfiguration(config);
    return true;
}

} // namespace td_test
