#pragma once

// A small HTTPS server on the loopback address that stands in for a web
// service in the tests (Facebook's login and Graph hosts, Twitter's API, the
// geocoding service): it answers each request through a handler. It runs on a
// thread of its own, so that blocking clients (libcurl on the test thread) and
// Qt's network classes both reach it.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

namespace td_test {

struct fake_request
{
    QByteArray method;
    QByteArray target;                    // path and query, as sent
    QByteArray path;                      // without the query
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    // The decoded value of a query or form field.
    QByteArray query_value(const QByteArray& key) const;
    QByteArray form_value(const QByteArray& key) const;
};

struct fake_response
{
    int status = 200;
    QByteArray body;
    QByteArray content_type = "application/json; charset=UTF-8";
    QList<QPair<QByteArray, QByteArray>> headers;
    bool hang = false; // never answer (the connection stays open)
    int delay_ms = 0;  // answer this much later
    // The Content-Length said: the body's size unless set (>= 0); none at all
    // with no_length, the body then ending where the connection does.
    qint64 said_length = -1;
    bool no_length = false;
    bool keep_open = false; // the connection stays open after the body
};

class fake_https_server
{
public:
    using handler = std::function<fake_response(const fake_request&)>;

    // Serves with the given certificate chain and key (PEM).
    fake_https_server(const QByteArray& certificate_pem, const QByteArray& key_pem);
    ~fake_https_server();

    void set_handler(handler h);
    quint16 port() const;
    // "127.0.0.1:<port>", the form the settings take.
    QString host() const;
    QList<fake_request> requests() const;
    QList<fake_request> requests_to(const QByteArray& path) const;
    // TLS handshakes that failed (the client refused the certificate).
    int failed_handshakes() const;
    // Connections that clients hold open now.
    int open_connections() const;

    struct impl;

private:
    std::unique_ptr<impl> d;
};

} // namespace td_test
