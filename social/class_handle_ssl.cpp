/*
 * Writes two debug lines for each TLS error, the numeric code and then the text; the reply is left
 * untouched, so nothing here lets the handshake go on.
 */
#include "class_handle_ssl.h"

#include "social_log.h"

#include <QNetworkReply>

class_handle_ssl::class_handle_ssl(QObject* parent) : QObject(parent) {}

void class_handle_ssl::handle_ssl(QNetworkReply* reply, const QList<QSslError>& errors)
{
    Q_UNUSED(reply)
    qCDebug(lc_social) << "vortel facebook class_handle_ssl handle_ssl";
    for (const QSslError& error : errors) {
        qCDebug(lc_social) << "vortel facebook class_handle_ssl error code=" << int(error.error());
        qCDebug(lc_social) << "vortel facebook class_handle_ssl error string=" << error.errorString();
    }
}
