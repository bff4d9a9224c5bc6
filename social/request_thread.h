#pragma once

#include <QAtomicInt>
#include <QList>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QThread>

class QNetworkAccessManager;
class QNetworkReply;

// One Graph API request on a thread of its own: GET, or POST of a
// form-encoded body sent as UTF-8. No redirect is followed, and an answer
// longer than class_social_failure::max_answer_bytes is refused as soon as its
// length or what has come of it says so (class_limited_reply): both reach
// the owner as a reply without status whose failure says why. The owner (the QObject parent) must have
// the slots request_finished(QNetworkReply*) and slot_timeout(); exactly one
// of them is called, queued on the owner's thread: the reply, or the time-out
// (class_social_settings::timeout_ms, 30000 ms by default) when no reply came
// in time. The reply handed over is a finished, self-contained copy (status,
// error and body) living on the owner's thread, valid until this thread
// object is deleted. The owner ends the thread with quit(), wait() and
// deleteLater() before it makes the next one.
class request_thread : public QThread
{
    Q_OBJECT

public:
    request_thread(const QString& url, const QString& method, const QString& body, QObject* owner);
    ~request_thread() override;

    // Sends the access token in the Authorization header (before start()),
    // so that it never rides in a URL that proxies and server logs keep.
    void set_bearer_token(const QString& token);

    // After this no reply and no time-out of this request reaches the owner.
    void disconnect_manager();

public slots:
    void handle_ssl(QNetworkReply* reply, QList<QSslError> errors);

protected:
    void run() override;

private:
    // Hands the reply or the time-out to the owner, whichever comes first.
    bool claim();
    void deliver_reply(QNetworkReply* reply);
    void deliver_timeout();

    QString url;
    QString method;
    QString body;
    QString bearer;
    QNetworkAccessManager* manager;
    QObject* owner;
    QAtomicInt delivered;
    bool too_large = false; // on the request thread only
    QPointer<QNetworkReply> handed_over;
};
