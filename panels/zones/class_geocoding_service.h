#pragma once

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QTimer;

// The public geocoding service that the address search asks, over https only:
// its host (and any key) come from app_config.xml ("geocoding_host": "name" or
// "name:port"; "geocoding_key"; "geocoding_timeout_ms"), nothing of it is built
// in. One request at a time: ask() while one is out does nothing. Every request
// ends in signal_answered within the time-out (a request that takes longer is
// aborted), and each reply is released after its receivers have read it.
class class_geocoding_service : public QObject
{
    Q_OBJECT

public:
    // An answer longer than this many bytes is refused: ended as soon as its
    // length or what has come of it says so, and what had come of it dropped.
    static constexpr qint64 max_answer_bytes = 1 << 20;
    static constexpr int default_timeout_ms = 10000;

    // Requests go through network (not owned); the settings are read now.
    class_geocoding_service(QNetworkAccessManager* network, QObject* parent = nullptr);
    ~class_geocoding_service() override;

    // A service is configured (a host of the right form).
    bool available() const { return !host.isEmpty(); }
    bool busy() const { return reply != nullptr; }
    int timeout_ms() const { return timeout; }
    // The request for text (an empty request when no service is configured).
    QNetworkRequest request_for(const QString& text) const;
    // Sends the request for text; false, with nothing sent, when no service is
    // configured or a request is out.
    bool ask(const QString& text);
    // Ends the request that is out, if any; its answer is not reported.
    void abort();

    // Why the reply just answered was ended early: no answer within the time-out,
    // or more than max_answer_bytes. Read while signal_answered runs.
    bool timed_out() const { return ended_by_timeout; }
    bool too_large() const { return ended_by_size; }

signals:
    // The finished reply of the request for text (also after an error or the
    // time-out); it is released after this.
    void signal_answered(QString text, QNetworkReply* reply);

private:
    void finish();

    QNetworkAccessManager* network;
    QString host;
    QString key;
    int timeout = default_timeout_ms;
    QPointer<QNetworkReply> reply;
    QString asked;
    QTimer* deadline;
    bool ended_by_timeout = false;
    bool ended_by_size = false;
};
