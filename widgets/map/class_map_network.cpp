/*
 * Wraps the reply to each http or https request in a class_limited_reply with a ceiling of
 * max_answer_bytes and logs the answers it reports as too large. Requests of other schemes go to
 * Qt unchanged and have no ceiling here.
 */
#include "class_map_network.h"

#include "class_limited_reply.h"
#include "td_log.h"

#include <QNetworkRequest>
#include <QUrl>

class_map_network::class_map_network(QObject* parent) : QNetworkAccessManager(parent) {}

QNetworkReply* class_map_network::createRequest(Operation operation, const QNetworkRequest& request,
                                                QIODevice* outgoing_data)
{
    const QString scheme = request.url().scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return QNetworkAccessManager::createRequest(operation, request, outgoing_data);
    QNetworkRequest bounded(request);
    // Qt would make room for the whole answer at its Content-Length before anyone
    // could look at that length.
    bounded.setAttribute(QNetworkRequest::MaximumDownloadBufferSizeAttribute, QVariant());
    auto* reply = new class_limited_reply(
        QNetworkAccessManager::createRequest(operation, bounded, outgoing_data), max_answer_bytes, this);
    // The host and path only: a tile template may carry a key in its query.
    const QUrl url = request.url();
    // The lambda keeps its own copy of the URL, since the request reference may no longer be valid
    // when the signal arrives.
    connect(reply, &class_limited_reply::signal_too_large, this, [this, url](qint64 size) {
        const QString where = url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
        if (!hosts_refused.contains(url.host())) {
            hosts_refused.insert(url.host());
            // where goes in last: its percent escapes, such as %20, would otherwise be taken for
            // place markers by a later arg().
            qCWarning(TD_LOG).noquote()
                << QStringLiteral("map: an answer of %1 was over %2 MiB (%3 bytes) and was "
                                  "refused; its tile stays empty: %4")
                       .arg(url.host())
                       .arg(max_answer_bytes / (1024 * 1024))
                       .arg(size)
                       .arg(where);
        } else {
            qCDebug(TD_LOG).noquote()
                << QStringLiteral("map: refused an answer of %1 bytes: %2").arg(size).arg(where);
        }
    });
    return reply;
}
