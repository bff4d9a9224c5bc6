/*
 * Performs one HTTP request on a worker thread and hands its result to the owner through a queued
 * call. run() creates the network objects on the worker thread, wires the reply and a timer to
 * deliver_reply() and deliver_timeout(), and then sits in an event loop until the owner calls
 * quit(). Both deliveries first go through claim(), so whichever comes second does nothing. The
 * URL, method, body and bearer token are read without a lock and must be set before start().
 */
#include "request_thread.h"

#include "class_finished_reply.h"
#include "class_handle_ssl.h"
#include "class_limited_reply.h"
#include "class_social_settings.h"
#include "social_log.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

request_thread::request_thread(const QString& url, const QString& method, const QString& body, QObject* owner)
    : QThread(owner), url(url), method(method), body(body), manager(nullptr), owner(owner)
{
    // A queued call can carry a QNetworkReply* only when the type is registered; otherwise
    // invokeMethod() fails and the owner hears nothing.
    qRegisterMetaType<QNetworkReply*>();
}

request_thread::~request_thread()
{
    // The QPointer is null when nothing was handed over or the copy is already deleted, and
    // deleting null does nothing.
    delete handed_over.data();
}

void request_thread::disconnect_manager()
{
    // Claiming the request silences both the reply and the time-out.
    claim();
}

void request_thread::set_bearer_token(const QString& token)
{
    bearer = token;
}

void request_thread::handle_ssl(QNetworkReply* reply, QList<QSslError> errors)
{
    Q_UNUSED(reply)
    Q_UNUSED(errors)
}

bool request_thread::claim()
{
    // Swaps 0 for 1 atomically and succeeds once. If the timer wins, a reply finishing a moment
    // later finds 1 and is dropped.
    return delivered.testAndSetOrdered(0, 1);
}

void request_thread::deliver_reply(QNetworkReply* reply)
{
    if (!claim())
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    social_failure failure = social_failure::none;
    // The size is tested first, so an oversized answer is reported as such whatever status or
    // error it has. The status is 0 when no HTTP answer came, which keeps it out of the redirect
    // range; 302 falls in it.
    if (too_large)
        failure = social_failure::too_large;
    else if (reply->error() == QNetworkReply::SslHandshakeFailedError)
        failure = social_failure::certificate;
    else if (status >= 300 && status < 400)
        failure = social_failure::redirected;
    if (failure != social_failure::none)
        qCDebug(lc_social) << "vortel request_thread failed" << int(failure) << "status" << status;
    auto* copy = new class_finished_reply(reply, failure);
    // An object can be moved only from the thread it lives on, so this happens here, before the
    // owner is told of the copy.
    copy->moveToThread(owner->thread());
    handed_over = copy;
    QMetaObject::invokeMethod(owner, "request_finished", Qt::QueuedConnection, Q_ARG(QNetworkReply*, copy));
}

void request_thread::deliver_timeout()
{
    if (!claim())
        return;
    qCDebug(lc_social) << "vortel request_thread timeout";
    QMetaObject::invokeMethod(owner, "slot_timeout", Qt::QueuedConnection);
}

void request_thread::run()
{
    class_social_settings::install_trusted_certificates();
    QNetworkAccessManager network;
    class_handle_ssl ssl_handler;
    QTimer timer;
    timer.setSingleShot(true);
    manager = &network;

    connect(
        &timer, &QTimer::timeout, &timer, [this] { deliver_timeout(); }, Qt::DirectConnection);
    connect(&network, &QNetworkAccessManager::sslErrors, &ssl_handler, &class_handle_ssl::handle_ssl,
            Qt::DirectConnection);

    const QUrl target(url);
    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded;charset=utf-8"));
    // No redirect is followed: Qt would send the token header to wherever it
    // points, and a redirected POST would arrive there as a GET without its body.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const int timeout = class_social_settings::timeout_ms();
    qCDebug(lc_social) << "vortel thread run" << (method == QLatin1String("GET") ? "GET" : "POST")
                       << social_loggable(target);
    if (!bearer.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + bearer.toUtf8());
    // Any method other than GET is sent as a POST, and a GET leaves the body out.
    QNetworkReply* sent =
        method == QLatin1String("GET") ? network.get(request) : network.post(request, body.toUtf8());
    auto* reply = new class_limited_reply(sent, class_social_failure::max_answer_bytes, &network);
    connect(
        reply, &class_limited_reply::signal_too_large, reply, [this] { too_large = true; },
        Qt::DirectConnection);
    // Connected before the delivery, so the timer is stopped first; slots run in the order of
    // their connection.
    connect(reply, &QNetworkReply::finished, &timer, &QTimer::stop, Qt::DirectConnection);
    connect(
        reply, &QNetworkReply::finished, &timer, [this, reply] { deliver_reply(reply); },
        Qt::DirectConnection);
    qCDebug(lc_social) << "vortel post after";
    // The time limit spans the whole request up to finished, so a slow answer that is still
    // arriving runs into it as well.
    timer.start(timeout);
    exec();
    qCDebug(lc_social) << "vortel after exec";
    manager = nullptr;
    timer.stop();
    // Deleted by hand so that it goes before the timer its finished signal is connected to; as a
    // child of network it would otherwise outlive it.
    delete reply;
}
