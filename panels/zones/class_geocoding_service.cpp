/*
 * Sends one address query at a time and hands its finished reply to the receivers of
 * signal_answered. The settings are read once, in the constructor. ask() then records the text,
 * clears the reasons for an early end, wraps the network reply and starts the timer; finish()
 * reports the reply, while abort() drops it unreported. The reply pointer is the shared state:
 * while it is set, busy() holds and another ask() is refused.
 */
#include "class_geocoding_service.h"

#include "class_config_xml.h"
#include "class_limited_reply.h"
#include "geocoding_answer.h"
#include "td_log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

class_geocoding_service::class_geocoding_service(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), network(network), deadline(new QTimer(this))
{
    class_config_xml config(QStringLiteral("app_config.xml"));
    const QString configured = config.get_value(QStringLiteral("geocoding_host")).trimmed();
    if (geocoding_answer::valid_host(configured))
        host = configured;
    else if (!configured.isEmpty())
        qCWarning(TD_LOG).noquote()
            << "class_geocoding_service: geocoding_host is no host or host:port, not used:" << configured;
    key = config.get_value(QStringLiteral("geocoding_key")).trimmed();
    bool ok = false;
    const int ms = config.get_value(QStringLiteral("geocoding_timeout_ms")).toInt(&ok);
    // A missing, non-numeric, zero or negative value leaves the default of 10000 ms.
    if (ok && ms > 0)
        timeout = ms;
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this] {
        qCDebug(TD_LOG) << "class_geocoding_service: no answer in" << timeout << "ms";
        if (reply) {
            // Set before abort(), which can emit finished at once: finish() then runs inside this
            // call and its receivers read timed_out().
            ended_by_timeout = true;
            reply->abort();
        }
    });
}

class_geocoding_service::~class_geocoding_service()
{
    abort();
}

QNetworkRequest class_geocoding_service::request_for(const QString& text) const
{
    if (!available())
        return QNetworkRequest();
    QNetworkRequest request(geocoding_answer::request_url(host, key, text));
    // The answer comes from the service itself, never from where it points.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

bool class_geocoding_service::ask(const QString& text)
{
    if (!available() || busy() || !network)
        return false;
    asked = text;
    ended_by_timeout = false;
    ended_by_size = false;
    auto* r = new class_limited_reply(network->get(request_for(text)), max_answer_bytes, network);
    reply = r;
    // The service host only: the query holds the user's text and the key.
    qCDebug(TD_LOG).noquote() << "class_geocoding_service: asking" << host;
    connect(r, &class_limited_reply::signal_too_large, this, [this](qint64 size) {
        qCDebug(TD_LOG) << "class_geocoding_service: an answer of" << size << "bytes refused";
        ended_by_size = true;
    });
    connect(r, &QNetworkReply::finished, this, &class_geocoding_service::finish);
    deadline->start(timeout);
    return true;
}

void class_geocoding_service::finish()
{
    QNetworkReply* r = reply;
    // A finished signal that does not come from the current reply is ignored.
    if (!r || sender() != r)
        return;
    deadline->stop();
    // Cleared before the signal, so a receiver may call ask() again from its slot; it must read
    // timed_out() and too_large() first, as ask() resets them.
    reply = nullptr;
    emit signal_answered(asked, r);
    // Deferred, because this slot runs inside a signal of the reply itself.
    r->deleteLater();
}

void class_geocoding_service::abort()
{
    deadline->stop();
    QNetworkReply* r = reply;
    if (!r)
        return;
    // Cleared and disconnected before r->abort(), so that a finished signal sent from there cannot
    // reach finish().
    reply = nullptr;
    // Nobody hears of it: the asker is going or has moved on.
    r->disconnect(this);
    r->abort();
    r->deleteLater();
}
