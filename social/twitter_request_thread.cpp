/*
 * Runs one blocking client call, picked by the command text, on a worker thread. run() writes
 * result and auth_url without a lock, so read them only once the thread has finished; the client
 * is borrowed and must outlive the call.
 */
#include "twitter_request_thread.h"

#include "class_twitter_client.h"

twitter_request_thread::twitter_request_thread(class_twitter_client* client, const QString& command,
                                               const QString& argument, QObject* parent)
    : QThread(parent), result(false), client(client), command(command), argument(argument)
{
}

twitter_request_thread::~twitter_request_thread() = default;

QString twitter_request_thread::get_auth_url() const
{
    // indexOf gives -1 when there is no NUL; the whole array is then used.
    const int end = auth_url.indexOf('\0');
    return QString::fromLatin1(end < 0 ? auth_url : auth_url.left(end));
}

void twitter_request_thread::run()
{
    if (command == QLatin1String("request_token"))
        result = client->oAuthRequestToken(auth_url);
    if (command == QLatin1String("access_token"))
        result = client->oAuthAccessToken();
    if (command == QLatin1String("verify_token"))
        result = client->accountVerifyCredGet();
    if (command == QLatin1String("status")) {
        QByteArray text = argument.toUtf8();
        const int end = text.indexOf('\0');
        if (end >= 0)
            text.truncate(end);
        result = client->statusUpdate(text);
    }
}
