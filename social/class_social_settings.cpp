/*
 * Supplies the Facebook and Twitter code with hosts, keys, addresses, the time-out and CA
 * certificates. Hosts, time-out and CA path go through read_key, which reads the configuration
 * anew at each call, while the application keys are held in function statics after their first
 * use. The addresses are built on service_url. The CA certificates reach libcurl as PEM text and
 * Qt through its default TLS configuration, both drawing on extra_certificates.
 */
#include "class_social_settings.h"

#include "class_config_xml.h"
#include "class_data_protection.h"
#include "class_program_dir.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSslConfiguration>

namespace {
const char config_file[] = "app_config.xml";

QString read_key(const char* key)
{
    // The object lives for one lookup, so no configuration state is shared between calls. Trimming
    // makes a value of blanks count as missing, which is what the callers test for.
    class_config_xml config{QString::fromLatin1(config_file)};
    return config.get_value(QLatin1String(key)).trimmed();
}

QString host_or(const char* key, const char* fallback)
{
    const QString host = read_key(key);
    return host.isEmpty() ? QLatin1String(fallback) : host;
}

QList<QSslCertificate> extra_certificates()
{
    const QString path = class_social_settings::ca_file();
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One PEM file may hold several certificates, and all that parse are returned. A file that
    // cannot be opened adds none, which leaves the system's certificates in use.
    return QSslCertificate::fromData(file.readAll(), QSsl::Pem);
}
} // namespace

QString class_social_settings::facebook_login_host()
{
    return host_or("facebook_login_host", "www.facebook.com");
}

QString class_social_settings::facebook_graph_host()
{
    return host_or("facebook_graph_host", "graph.facebook.com");
}

QString class_social_settings::twitter_api_host()
{
    return host_or("twitter_api_host", "api.twitter.com");
}

QString class_social_settings::facebook_app_id()
{
    // The static is initialised once, even when several threads arrive together; later calls
    // return the kept value without reading the file.
    static const QString id =
        class_config_xml(QString::fromLatin1(config_file)).get_value(QStringLiteral("facebook_appid"));
    return id;
}

QByteArray class_social_settings::twitter_consumer_key()
{
    static const QByteArray key = class_config_xml(QString::fromLatin1(config_file))
                                      .get_value(QStringLiteral("twitter_appid"))
                                      .toUtf8();
    return key;
}

QByteArray class_social_settings::twitter_consumer_secret()
{
    static const QByteArray secret =
        class_data_protection::read_secret(QStringLiteral("twitter_appsecret"), false).toUtf8();
    return secret;
}

QString class_social_settings::ca_file()
{
    const QString path = read_key("social_ca_file");
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return class_program_dir::resolve(path);
}

int class_social_settings::timeout_ms()
{
    bool ok = false;
    const int value = read_key("social_timeout_ms").toInt(&ok);
    // toInt fails on an empty text or on "30s", and "0" or "-5" fails the range test; each of
    // these gives 30000.
    return ok && value > 0 ? value : 30000;
}

QUrl class_social_settings::service_url(const QString& host, const QString& path_and_query)
{
    // host may carry a port, so the text is joined before parsing. In strict mode a malformed
    // address gives an invalid QUrl instead of a silently corrected one.
    return QUrl(QStringLiteral("https://") + host + path_and_query, QUrl::StrictMode);
}

QUrl class_social_settings::facebook_redirect_url()
{
    return service_url(facebook_login_host(), QStringLiteral("/connect/login_success.html"));
}

QUrl class_social_settings::facebook_authorisation_url(const QString& app_id)
{
    // The redirect address goes into the query as it stands: the service
    // compares it with the registered one literally.
    return service_url(
        facebook_login_host(),
        QStringLiteral("/dialog/oauth?client_id=") + QString::fromLatin1(QUrl::toPercentEncoding(app_id)) +
            QStringLiteral("&redirect_uri=") + facebook_redirect_url().toString(QUrl::FullyEncoded) +
            QStringLiteral("&scope=publish_stream&response_type=token&display=popup"));
}

QList<QSslCertificate> class_social_settings::trusted_certificates()
{
    return QSslConfiguration::systemCaCertificates() + extra_certificates();
}

QByteArray class_social_settings::trusted_certificates_pem()
{
    QByteArray pem;
    // PEM blocks can simply follow one another, so appending them gives a valid bundle.
    for (const QSslCertificate& certificate : trusted_certificates())
        pem += certificate.toPem();
    return pem;
}

void class_social_settings::install_trusted_certificates()
{
    // The default configuration is read, extended and written back. Without the lock, two threads
    // doing so together could each write a copy lacking the other's certificates.
    static QMutex lock;
    QMutexLocker hold(&lock);
    const QList<QSslCertificate> extra = extra_certificates();
    if (extra.isEmpty())
        return;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> cas = config.caCertificates();
    bool changed = false;
    for (const QSslCertificate& certificate : extra) {
        // Certificates added by an earlier call are found here, so repeated calls neither grow the
        // list nor set the default again.
        if (!cas.contains(certificate)) {
            cas.append(certificate);
            changed = true;
        }
    }
    if (!changed)
        return;
    // The configuration edited so far is a copy; only setting it as the default has an effect, and
    // then on connections set up afterwards. Hence the call before a request, not during it.
    config.setCaCertificates(cas);
    QSslConfiguration::setDefaultConfiguration(config);
}
