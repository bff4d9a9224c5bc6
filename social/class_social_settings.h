#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

// Where the social services are and how long a request may take, read from
// app_config.xml at each call so that every Facebook and Twitter unit of both
// plug-ins uses the same values. A host is "name" or "name:port"; every
// service is reached over HTTPS only.
class class_social_settings
{
public:
    // Facebook's OAuth dialog and login-success page ("facebook_login_host").
    static QString facebook_login_host();
    // The Graph API ("facebook_graph_host").
    static QString facebook_graph_host();
    // Twitter's OAuth and REST endpoints ("twitter_api_host").
    static QString twitter_api_host();
    // An extra PEM file of trusted CA certificates ("social_ca_file"), for a
    // proxy or a test setup with its own CA; empty when none. Relative paths
    // are taken under the program folder.
    static QString ca_file();
    // The time-out of one request in milliseconds ("social_timeout_ms"),
    // 30000 when the key is missing or not a positive number.
    static int timeout_ms();

    // The application's own keys, installation data read at their first use
    // in the program and kept until it ends (an edit takes effect after a
    // restart), for the viewer's posting and the settings' sign-in alike:
    // "facebook_appid", "twitter_appid" and "twitter_appsecret" (unprotected
    // where it unprotects, else used as it stands).
    static QString facebook_app_id();
    static QByteArray twitter_consumer_key();
    static QByteArray twitter_consumer_secret();

    // https://<host><path>, with the query given (already encoded).
    static QUrl service_url(const QString& host, const QString& path_and_query);
    // The redirect address of the Facebook sign-in:
    // https://<login host>/connect/login_success.html.
    static QUrl facebook_redirect_url();
    // The OAuth dialog address for application id app_id.
    static QUrl facebook_authorisation_url(const QString& app_id);

    // The system's CA certificates and those of ca_file().
    static QList<QSslCertificate> trusted_certificates();
    // The same, as one PEM text (for libcurl).
    static QByteArray trusted_certificates_pem();
    // Makes the extra CA file trusted by every Qt TLS connection of the
    // process (the web views' pages and the request threads). Adding a trust
    // anchor never weakens verification; called before each sign-in or request.
    static void install_trusted_certificates();
};
