#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QPointer>

// A reply that hands another reply's answer on as it comes, held to a number of
// bytes: an answer whose Content-Length is larger is ended before any of its body
// is read, and one that grows larger is ended at the chunk that passes the bound,
// what had come of it dropped. Such a reply finishes with UnknownContentError
// and too_large() true. Everything else (status, headers, errors, redirects, its
// end) is the source's.
//
// Counting what the source's downloadProgress says is not enough: Qt sends it
// at most every 100 ms, and a fast server's answer has long passed any bound by
// then.
class class_limited_reply : public QNetworkReply
{
    Q_OBJECT

public:
    // Takes source over: it is read only through this reply, and ended and
    // deleted (later) when this reply goes. Its parent stays its manager.
    class_limited_reply(QNetworkReply* source, qint64 max_bytes, QObject* parent = nullptr);
    ~class_limited_reply() override;

    qint64 max_bytes() const { return limit; }
    // The answer was ended for its size.
    bool too_large() const { return refused; }
    // Bytes of the answer that have come so far, read or not.
    qint64 received() const { return arrived; }

    void abort() override;
    void ignoreSslErrors() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

signals:
    // The answer passed max_bytes: size is its Content-Length, or what had come.
    // Emitted before the reply finishes.
    void signal_too_large(qint64 size);

protected:
    qint64 readData(char* data, qint64 max_size) override;
    void ignoreSslErrorsImplementation(const QList<QSslError>& errors) override;
    void setSslConfigurationImplementation(const QSslConfiguration& configuration) override;
    void sslConfigurationImplementation(QSslConfiguration& configuration) const override;

private:
    void take_meta_data();
    void take_data();
    void take_end();
    void refuse(qint64 size);

    QPointer<QNetworkReply> source;
    qint64 limit;
    qint64 arrived = 0;
    QByteArray pending;
    qint64 offset = 0;
    bool refused = false;
    bool ended = false;
};
