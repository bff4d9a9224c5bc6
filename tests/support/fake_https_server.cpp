/*
 * Accepts TLS connections on a free loopback port and turns each complete HTTP request into a call
 * of the test's handler. The listener and its sockets live on the server's own thread: serve()
 * sets up encryption and gathers bytes, then answer() parses them, records the request, runs the
 * handler and schedules the reply. The mutex guards what both threads touch while serving, namely
 * the handler, the recorded requests and the two connection counts. The port needs no lock,
 * because it is set before the constructor returns.
 */
#include "fake_https_server.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

namespace td_test {

namespace {
QByteArray decode(QByteArray text)
{
    // Plus signs become spaces before percent decoding; the other way round, a real plus sent as
    // %2B would turn into a space too.
    text.replace('+', ' ');
    return QByteArray::fromPercentEncoding(text);
}

// The first matching name wins, and a missing one gives an empty array. In "a=1+2&b=%2B", a yields
// "1 2" and b yields "+".
QByteArray field(const QByteArray& pairs, const QByteArray& key)
{
    for (const QByteArray& part : pairs.split('&')) {
        const int eq = part.indexOf('=');
        if (eq > 0 && decode(part.left(eq)) == key)
            return decode(part.mid(eq + 1));
    }
    return QByteArray();
}
} // namespace

QByteArray fake_request::query_value(const QByteArray& key) const
{
    const int q = target.indexOf('?');
    return q < 0 ? QByteArray() : field(target.mid(q + 1), key);
}

QByteArray fake_request::form_value(const QByteArray& key) const
{
    return field(body, key);
}

class tls_listener : public QTcpServer
{
public:
    explicit tls_listener(fake_https_server::impl* owner) : owner(owner) {}

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    fake_https_server::impl* owner;
};

struct fake_https_server::impl
{
    QThread thread;
    tls_listener* listener = nullptr;
    QSslCertificate certificate;
    QList<QSslCertificate> chain;
    QSslKey key;
    mutable QMutex lock;
    handler current;
    QList<fake_request> seen;
    int failed = 0;
    int open = 0;
    quint16 port = 0;

    void serve(QSslSocket* socket);
    void answer(QSslSocket* socket, const QByteArray& buffer, int header_end);
};

void tls_listener::incomingConnection(qintptr descriptor)
{
    // The listener is the parent, so sockets still open at shutdown are deleted along with it.
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    owner->serve(socket);
}

void fake_https_server::impl::serve(QSslSocket* socket)
{
    QSslConfiguration config = socket->sslConfiguration();
    config.setLocalCertificateChain(chain);
    config.setPrivateKey(key);
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(config);
    // The lambda below shares ownership of the buffer, which therefore lasts as long as the
    // connection and is never mixed with another one's bytes.
    auto buffer = std::make_shared<QByteArray>();
    {
        QMutexLocker hold(&lock);
        ++open;
    }
    QObject::connect(socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), socket,
                     [](const QList<QSslError>&) {});
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, [this, socket] {
        QMutexLocker hold(&lock);
        --open;
        // A client that leaves before encryption is established is counted as a failed handshake.
        if (!socket->isEncrypted())
            ++failed;
        socket->deleteLater();
    });
    QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        // A request can arrive in pieces, so nothing is answered until the blank line and the
        // whole body are there. With header_end 100 and a Content-Length of 20, that takes 124
        // bytes; without the header the body counts as empty.
        const int header_end = buffer->indexOf("\r\n\r\n");
        if (header_end < 0)
            return;
        const QByteArray head = buffer->left(header_end).toLower();
        int length = 0;
        for (const QByteArray& line : head.split('\n'))
            if (line.startsWith("content-length:"))
                length = line.mid(15).trimmed().toInt();
        if (buffer->size() < header_end + 4 + length)
            return;
        answer(socket, *buffer, header_end);
        buffer->clear();
    });
    socket->startServerEncryption();
}

void fake_https_server::impl::answer(QSslSocket* socket, const QByteArray& buffer, int header_end)
{
    fake_request request;
    const QList<QByteArray> lines = buffer.left(header_end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    request.path = request.target.left(request.target.indexOf('?') < 0 ? request.target.size()
                                                                       : request.target.indexOf('?'));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    request.body = buffer.mid(header_end + 4);
    // The handler is copied under the lock but called outside it, so it may itself call requests()
    // without deadlocking, and set_handler() never waits for a slow handler.
    handler h;
    {
        QMutexLocker hold(&lock);
        seen.append(request);
        h = current;
    }
    fake_response response;
    if (h)
        response = h(request);
    else
        response.status = 404;
    // The request is already recorded at this point, so a test can still find it although no reply
    // comes.
    if (response.hang)
        return;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " Fake\r\n";
    out += "Content-Type: " + response.content_type + "\r\n";
    // A said_length of 0 counts as set. Saying 100 for a body of 10 bytes makes the client see a
    // transfer that was cut short.
    if (!response.no_length)
        out += "Content-Length: " +
               QByteArray::number(response.said_length >= 0 ? response.said_length : response.body.size()) +
               "\r\n";
    out += "Connection: close\r\n";
    for (const auto& header : response.headers)
        out += header.first + ": " + header.second + "\r\n";
    out += "\r\n" + response.body;
    QPointer<QSslSocket> target = socket;
    const bool keep_open = response.keep_open;
    // The timer delays this reply without blocking the thread, so other connections are served
    // meanwhile. disconnectFromHost() closes only once the written bytes have gone out.
    QTimer::singleShot(response.delay_ms, socket, [target, out, keep_open] {
        if (!target)
            return;
        target->write(out);
        if (!keep_open)
            target->disconnectFromHost();
    });
}

fake_https_server::fake_https_server(const QByteArray& certificate_pem, const QByteArray& key_pem)
    : d(new impl)
{
    d->chain = QSslCertificate::fromData(certificate_pem, QSsl::Pem);
    d->key = QSslKey(key_pem, QSsl::Ec, QSsl::Pem);
    // A key that does not parse as elliptic curve comes out null and is then read as RSA, so
    // callers can pass either kind.
    if (d->key.isNull())
        d->key = QSslKey(key_pem, QSsl::Rsa, QSsl::Pem);
    d->thread.start();
    d->listener = new tls_listener(d.get());
    d->listener->moveToThread(&d->thread);
    // Listening has to happen on the thread that owns the listener. The blocking call makes the
    // constructor wait for it, so port() and host() are usable at once.
    QMetaObject::invokeMethod(
        d->listener,
        [this] {
            d->listener->listen(QHostAddress::LocalHost, 0);
            d->port = d->listener->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

fake_https_server::~fake_https_server()
{
    // The listener is deleted on its own thread while the event loop still runs; only then can the
    // loop be told to quit and the thread be joined.
    QMetaObject::invokeMethod(
        d->listener, [this] { delete d->listener; }, Qt::BlockingQueuedConnection);
    d->thread.quit();
    d->thread.wait();
}

void fake_https_server::set_handler(handler h)
{
    QMutexLocker hold(&d->lock);
    d->current = std::move(h);
}

quint16 fake_https_server::port() const
{
    return d->port;
}

QString fake_https_server::host() const
{
    return QStringLiteral("127.0.0.1:") + QString::number(d->port);
}

QList<fake_request> fake_https_server::requests() const
{
    QMutexLocker hold(&d->lock);
    return d->seen;
}

QList<fake_request> fake_https_server::requests_to(const QByteArray& path) const
{
    QList<fake_request> out;
    for (const fake_request& r : requests())
        if (r.path == path)
            out.append(r);
    return out;
}

int fake_https_server::failed_handshakes() const
{
    QMutexLocker hold(&d->lock);
    return d->failed;
}

int fake_https_server::open_connections() const
{
    QMutexLocker hold(&d->lock);
    return d->open;
}

} // namespace td_test
