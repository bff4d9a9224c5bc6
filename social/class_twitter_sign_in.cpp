/*
 * Runs the PIN sign-in in two halves, with the user's typing in between. begin() fetches a request
 * token and returns while the dialog is still open; the dialog's finished signal is then expected
 * to lead the caller to finish(), which trades the PIN for an access token and stores it. Both
 * halves must get the same client, since it carries the tokens and the last reply from one step to
 * the next. Network calls go through run_step(), which blocks its caller but keeps events running.
 */
#include "class_twitter_sign_in.h"

#include "class_config_xml.h"
#include "class_data_protection.h"
#include "class_message_box_fade.h"
#include "class_proxy_setting.h"
#include "class_twitter_client.h"
#include "class_twitter_reply.h"
#include "dlg_twitter.h"
#include "social_log.h"
#include "twitter_request_thread.h"

#include <QUrl>

void class_twitter_sign_in::use_system_proxy(class_twitter_client& client)
{
    QString proxy_host, proxy_port;
    const bool proxy = class_proxy_setting::system_proxy(proxy_host, proxy_port);
    qCDebug(lc_social) << "vortel proxyserver=" << proxy_host << "proxy_enable=" << (proxy ? 1 : 0);
    // Without a system proxy the setters are not called, so the client keeps the proxy settings it
    // already had.
    if (proxy) {
        client.set_proxy_host(proxy_host.toUtf8());
        client.set_proxy_port(proxy_port.toUtf8());
    }
}

bool class_twitter_sign_in::run_step(class_twitter_client& client, class_message_box_fade* waiting_notice,
                                     const QString& kind, const QString& argument,
                                     const QString& waiting_text, QString* auth_url)
{
    waiting_notice->set_text(waiting_text);
    twitter_request_thread thread(&client, kind, argument);
    // The signal comes from the worker thread, so accept() is queued to the notice's thread. A
    // call that ends before exec() starts is therefore still noticed inside its event loop.
    QObject::connect(&thread, SIGNAL(finished()), waiting_notice, SLOT(accept()));
    thread.start();
    waiting_notice->exec();
    // The thread object lives on this stack frame and must have ended before it is destroyed; the
    // notice can also close before the worker is done.
    thread.wait();
    // Filled in even when the call failed, so callers check the returned value before using the
    // address.
    if (auth_url)
        *auth_url = thread.get_auth_url();
    if (!thread.get_result())
        qCDebug(lc_social) << "vortel  accountVerifyCredGet error:" << client.last_error();
    return thread.get_result();
}

class_twitter_sign_in::outcome
class_twitter_sign_in::begin(class_twitter_client& client, class_message_box_fade* waiting_notice,
                             const QString& waiting_text, QWidget* dialog_parent, QObject* receiver,
                             const char* finished_slot, QPointer<dlg_twitter>* dialog)
{
    client.set_token_key(QByteArray());
    client.set_token_secret(QByteArray());
    QString auth_url;
    const bool ok =
        run_step(client, waiting_notice, QStringLiteral("request_token"), QString(), waiting_text, &auth_url);
    qCDebug(lc_social) << "vortel ret:" << ok;
    qCDebug(lc_social) << "vortel authurl:" << social_loggable(QUrl(auth_url));
    if (!ok)
        return network_failed;
    qCDebug(lc_social) << "vortel  twitCurl::oAuthRequestToken:";
    // A completed call may still carry an error body, so the reply is judged separately: no
    // completion is network_failed, an unusable answer is refused.
    if (!class_twitter_reply::request_token_accepted(client.last_reply(), auth_url))
        return refused;
    *dialog = new dlg_twitter(dialog_parent);
    QObject::connect(*dialog, SIGNAL(finished(int)), receiver, finished_slot);
    (*dialog)->open();
    (*dialog)->load_url(auth_url);
    return done;
}

class_twitter_sign_in::outcome class_twitter_sign_in::finish(class_twitter_client& client,
                                                             class_message_box_fade* waiting_notice,
                                                             const QString& waiting_text,
                                                             QPointer<dlg_twitter>* dialog)
{
    // The QPointer is null if the dialog was destroyed in the meantime, for example together with
    // its parent.
    if (!*dialog)
        return abandoned;
    // The PIN is copied out before the dialog is given up. Deletion is deferred because this runs
    // from the dialog's own finished signal, and deleting the sender there would pull it away
    // while it is still emitting.
    QString pin = (*dialog)->get_pin();
    if (pin.isEmpty())
        qCDebug(lc_social) << "vortel dlg->get_load_result=" << (*dialog)->get_load_result();
    (*dialog)->deleteLater();
    *dialog = nullptr;
    if (pin.isEmpty())
        return abandoned;
    qCDebug(lc_social) << "vortel twitter pin=";
    client.set_pin(pin.toUtf8());
    pin.clear();
    if (!run_step(client, waiting_notice, QStringLiteral("access_token"), QString(), waiting_text))
        return network_failed;
    qCDebug(lc_social) << "vortel  twitCurl::oAuthAccessToken:";
    if (!class_twitter_reply::access_token_accepted(client.last_reply()))
        return refused;
    // This class writes nothing to storage before this point, so a refused, failed or abandoned
    // sign-in leaves the stored account as it was.
    class_data_protection::write_secret(QStringLiteral("twitter_token"),
                                        QString::fromUtf8(client.token_key()));
    class_data_protection::write_secret(QStringLiteral("twitter_secret"),
                                        QString::fromUtf8(client.token_secret()));
    class_config_xml(QStringLiteral("app_config.xml"))
        .set_value(QStringLiteral("twitter_name"), QString::fromUtf8(client.screen_name()));
    return done;
}
