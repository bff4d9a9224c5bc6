// A reply held to a number of bytes, against a plain HTTP server on the loopback
// address that answers with or without a Content-Length, says a length it never
// sends, or streams far more than the bound: what passes is the whole answer,
// what does not is ended early and said, and each reply ends once.
#include "class_limited_reply.h"
#include "test_events.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// Answers GET <path>: /len/<n> n bytes with their length; /stream/<n> n bytes
// without one, ended by closing; /say/<n> a length of n with 10 bytes, then
// nothing; /missing a 404 with a short body. Bodies go out as the socket takes
// them, and what went out is counted.
class http_server : public QTcpServer
{
public:
    std::atomic<qint64> sent{0};

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n") || socket->property("answered").toBool())
                return;
            socket->setProperty("answered", true);
            const QList<QByteArray> path = request->split(' ').value(1).split('/');
            const QByteArray kind = path.value(1);
            const qint64 n = path.value(2).toLongLong();
            if (kind == "missing") {
                socket->write(
                    "HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\nConnection: close\r\n\r\nmissing");
                socket->disconnectFromHost();
                return;
            }
            QByteArray head =
                "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
            if (kind != "stream")
                head += "Content-Length: " + QByteArray::number(n) + "\r\n";
            socket->write(head + "\r\n");
            const qint64 body = kind == "say" ? 10 : n;
            auto left = std::make_shared<qint64>(body);
            auto more = [this, socket, left, kind] {
                while (*left > 0 && socket->bytesToWrite() < 256 * 1024) {
                    const qint64 piece = qMin<qint64>(*left, 64 * 1024);
                    socket->write(QByteArray(int(piece), 'x'));
                    *left -= piece;
                    sent += piece;
                }
                if (*left == 0 && kind != "say") {
                    *left = -1;
                    socket->disconnectFromHost();
                }
            };
            connect(socket, &QTcpSocket::bytesWritten, socket, more);
            more();
        });
    }
};

class limited_reply_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server_thread.start();
        server.moveToThread(&server_thread);
        QMetaObject::invokeMethod(
            &server, [this] { server.listen(QHostAddress::LocalHost, 0); }, Qt::BlockingQueuedConnection);
        ASSERT_TRUE(server.isListening());
    }
    void TearDown() override
    {
        QMetaObject::invokeMethod(
            &server,
            [this] {
                for (QTcpSocket* s : server.findChildren<QTcpSocket*>())
                    delete s;
                server.close();
            },
            Qt::BlockingQueuedConnection);
        server.moveToThread(QThread::currentThread());
        server_thread.quit();
        server_thread.wait();
    }
    class_limited_reply* get(const QByteArray& path, qint64 limit)
    {
        const QUrl url(
            QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(QLatin1String(path)));
        return new class_limited_reply(network.get(QNetworkRequest(url)), limit, &network);
    }

    QThread server_thread;
    http_server server;
    QNetworkAccessManager network;
};

TEST_F(limited_reply_test, an_answer_within_the_bound_is_passed_on_whole_and_a_larger_one_is_ended_and_said)
{
    const qint64 limit = 256 * 1024;
    struct
    {
        const char* path;
        bool reader_drains; // read at every readyRead, as a web engine does, or only at the end
        bool passes;
    } cases[] = {
        {"/len/262144", false, true},     {"/len/262144", true, true},     {"/stream/262144", false, true},
        {"/stream/262144", true, true},   {"/len/262145", false, false},   {"/len/262145", true, false},
        {"/stream/262145", false, false}, {"/stream/786432", true, false}, {"/missing", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.reader_drains ? " drained" : " read at the end"));
        QPointer<class_limited_reply> reply = get(c.path, limit);
        QSignalSpy finished(reply.data(), &QNetworkReply::finished);
        QSignalSpy too_large(reply.data(), &class_limited_reply::signal_too_large);
        QByteArray body;
        if (c.reader_drains)
            QObject::connect(reply.data(), &QIODevice::readyRead, [&] { body += reply->readAll(); });
        ASSERT_TRUE(td_test::pump_until([&] { return finished.size() > 0; }, 20000));
        body += reply->readAll();
        EXPECT_EQ(reply->too_large(), !c.passes);
        if (c.passes) {
            EXPECT_TRUE(too_large.isEmpty());
            if (QByteArray(c.path) == "/missing") {
                EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
                EXPECT_EQ(reply->error(), QNetworkReply::ContentNotFoundError);
                EXPECT_EQ(body, "missing");
            } else {
                EXPECT_EQ(reply->error(), QNetworkReply::NoError);
                EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
                EXPECT_EQ(body.size(), limit) << "the bound itself is allowed";
            }
        } else {
            ASSERT_EQ(too_large.size(), 1);
            EXPECT_GT(too_large[0][0].toLongLong(), limit);
            EXPECT_EQ(reply->error(), QNetworkReply::UnknownContentError);
            EXPECT_FALSE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
                << "a refused answer is not one that was served";
            EXPECT_LE(reply->received(), limit);
            if (!c.reader_drains) {
                EXPECT_TRUE(body.isEmpty()) << "what had come of it is dropped";
            }
        }
        td_test::pump(50); // a second end would come within it
        EXPECT_EQ(finished.size(), 1) << "one end";
        delete reply;
    }
}

TEST_F(limited_reply_test, a_said_length_over_the_bound_ends_the_answer_before_its_body)
{
    // The server says 50 MB and then sends nothing more: only the length can end it.
    QPointer<class_limited_reply> reply = get("/say/52428800", 1024 * 1024);
    QSignalSpy too_large(reply.data(), &class_limited_reply::signal_too_large);
    QSignalSpy metadata(reply.data(), &QNetworkReply::metaDataChanged);
    ASSERT_TRUE(td_test::pump_until([&] { return reply->isFinished(); }, 10000));
    ASSERT_EQ(too_large.size(), 1);
    EXPECT_EQ(too_large[0][0].toLongLong(), 52428800);
    EXPECT_TRUE(metadata.isEmpty()) << "its reader never takes it for an answer";
    EXPECT_EQ(reply->received(), 0);
    EXPECT_EQ(reply->bytesAvailable(), 0);
    delete reply;
}

TEST_F(limited_reply_test, a_stream_far_over_the_bound_is_cut_where_it_passes_it)
{
    // 200 MB without a length, as fast as the loopback takes it.
    const qint64 limit = 1024 * 1024;
    QPointer<class_limited_reply> reply = get("/stream/209715200", limit);
    ASSERT_TRUE(td_test::pump_until([&] { return reply->isFinished(); }, 20000));
    EXPECT_TRUE(reply->too_large());
    EXPECT_LE(reply->received(), limit);
    delete reply;
    // What the server could hand the socket before the far end went: a small part.
    td_test::pump(200); // the server would go on sending within it
    EXPECT_LT(server.sent.load(), 64 * 1024 * 1024) << server.sent.load();
}

TEST_F(limited_reply_test, an_abort_ends_the_reply_once_as_cancelled)
{
    QPointer<class_limited_reply> reply = get("/say/1000", 1024 * 1024);
    QSignalSpy finished(reply.data(), &QNetworkReply::finished);
    QSignalSpy metadata(reply.data(), &QNetworkReply::metaDataChanged);
    ASSERT_TRUE(td_test::pump_until([&] { return !metadata.isEmpty(); }, 10000));
    EXPECT_EQ(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), 1000);
    reply->abort();
    EXPECT_TRUE(reply->isFinished());
    EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
    EXPECT_FALSE(reply->too_large());
    td_test::pump(50); // a second end would come within it
    EXPECT_EQ(finished.size(), 1);
    reply->abort();
    EXPECT_EQ(finished.size(), 1);
    delete reply;
}

} // namespace
