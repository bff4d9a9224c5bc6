/*
 * Gets an access token through a sign-in dialog and runs Graph API requests on a request_thread.
 * start sets thread, and finish or time_out ends and clears it, so a null thread means idle and
 * makes a late second call return no_request. start overwrites thread, so it must be called only
 * while in_flight is false.
 */
#include "class_graph_call.h"

#include "class_graph_reply.h"
#include "class_social_settings.h"
#include "dlg_facebook.h"
#include "request_thread.h"
#include "social_log.h"

#include <QNetworkReply>
#include <QUrl>

class_graph_call::class_graph_call(QObject* owner) : owner(owner), thread(nullptr) {}

// Blocks until the thread of a request still running has ended.
class_graph_call::~class_graph_call()
{
    if (thread) {
        thread->disconnect_manager();
        end_thread();
    }
}

dlg_facebook* class_graph_call::open_sign_in(QWidget* dialog_parent, const QString& app_id, QObject* receiver,
                                             const char* finished_slot)
{
    auto* dialog = new dlg_facebook(dialog_parent);
    QObject::connect(dialog, SIGNAL(finished(int)), receiver, finished_slot);
    dialog->open();
    QString url = class_social_settings::facebook_authorisation_url(app_id).toString(QUrl::FullyEncoded);
    dialog->load_url(url);
    return dialog;
}

QString class_graph_call::take_token(QPointer<dlg_facebook>& dialog)
{
    if (!dialog)
        return QString();
    const QString token = dialog->get_token();
    qCDebug(lc_social) << "vortel dlg->get_load_result=" << dialog->get_load_result();
    // Deferred because the caller may be a slot of the dialog's own finished signal, where
    // deleting the sender at once would be an error.
    dialog->deleteLater();
    dialog = nullptr;
    return token;
}

// Only a GET uses token; with any other method it is ignored, and body must already hold what the
// request needs.
void class_graph_call::start(const QString& path, const QString& method, const QByteArray& body,
                             const QString& token)
{
    const QUrl url = class_social_settings::service_url(class_social_settings::facebook_graph_host(), path);
    thread = new request_thread(url.toString(QUrl::FullyEncoded), method, QString::fromUtf8(body), owner);
    // The token travels in the Authorization header, never in the address.
    if (method == QLatin1String("GET"))
        thread->set_bearer_token(token);
    thread->start();
}

// The wait blocks the calling thread, but a QThread must not be destroyed while it runs. Clearing
// the pointer is what makes in_flight false again.
void class_graph_call::end_thread()
{
    if (!thread)
        return;
    thread->quit();
    thread->wait();
    thread->deleteLater();
    thread = nullptr;
}

class_graph_call::outcome class_graph_call::time_out()
{
    if (!thread)
        return no_request;
    qCDebug(lc_social) << "vortel request_thread timeout";
    thread->disconnect_manager();
    // Clears the reason left by an earlier request, which failure would otherwise report for this
    // time-out.
    last_failure = social_failure::none;
    end_thread();
    return network_failed;
}

class_graph_call::outcome class_graph_call::finish(QNetworkReply* reply, const QString& step,
                                                   class_graph_reply* answer)
{
    if (!thread)
        return no_request;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qCDebug(lc_social) << "vortel facebook reply step=" << step << "error=" << int(reply->error())
                       << "status=" << status;
    // A missing status attribute converts to 0, which stands for no HTTP answer. An HTTP error
    // such as 400 counts as answered, and its details are read from the body.
    last_failure = status == 0 ? class_social_failure::of(reply) : social_failure::none;
    if (status == 0) {
        end_thread();
        return network_failed;
    }
    *answer = class_graph_reply(status, reply->readAll());
    // Comes after the body has been read; reply is not touched once the thread has ended.
    end_thread();
    return answered;
}
