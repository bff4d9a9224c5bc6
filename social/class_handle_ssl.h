#pragma once

#include <QList>
#include <QObject>
#include <QSslError>

class QNetworkReply;

// Writes the TLS errors of a request to the debug output and leaves them in
// force: the handshake fails and the request ends without an HTTP status.
class class_handle_ssl : public QObject
{
    Q_OBJECT

public:
    explicit class_handle_ssl(QObject* parent = nullptr);

public slots:
    void handle_ssl(QNetworkReply* reply, const QList<QSslError>& errors);
};
