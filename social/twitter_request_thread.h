#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

class class_twitter_client;

// One call of the Twitter client on a worker thread, so that the GUI thread
// keeps a modal waiting notice painted while the call blocks. Kinds:
// "request_token", "access_token", "verify_token", "status" (argument: the
// text). Any other kind makes no call and leaves the result false. The
// client's own time-out bounds the call.
class twitter_request_thread : public QThread
{
    Q_OBJECT

public:
    twitter_request_thread(class_twitter_client* client, const QString& command, const QString& argument,
                           QObject* parent = nullptr);
    ~twitter_request_thread() override;

    bool get_result() const { return result; }
    // The authorisation page after a "request_token" call; empty otherwise.
    QString get_auth_url() const;

protected:
    void run() override;

private:
    bool result;
    class_twitter_client* client;
    QString command;
    QString argument;
    QByteArray auth_url;
};
