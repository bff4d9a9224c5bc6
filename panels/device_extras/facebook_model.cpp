/*
 * Signs a user in to Facebook in steps driven by signals: a dialog yields a token, one request
 * checks that it may post, and a second fetches the account name. Each reply is matched to its
 * step by request_state, and one waiting notice stays up across both requests. Token and name are
 * stored only after the last step succeeds, so a sign-in that fails earlier writes nothing. One
 * request runs at a time, and a null thread means none is pending.
 */
#include "facebook_model.h"

#include "class_config_xml.h"
#include "class_data_protection.h"
#include "class_graph_reply.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_social_settings.h"
#include "dlg_facebook.h"
#include "request_thread.h"
#include "social_log.h"

#include <QNetworkReply>
#include <QUrl>

namespace {
// The application id is installation data, read at the first sign-in of the
// process and kept for every later one.
bool first_call = true;
QString process_app_id;

const QString config_file = QStringLiteral("app_config.xml");
} // namespace

facebook_model::facebook_model(QWidget* dialog_parent, QObject* parent)
    : QObject(parent), thread(nullptr), dialog_parent(dialog_parent), waiting_notice(nullptr)
{
    // Created without a parent, so the destructor has to delete it.
    waiting_notice = new class_message_box_fade(QString(), false, nullptr);
}

facebook_model::~facebook_model()
{
    if (thread) {
        thread->disconnect_manager();
        end_thread();
    }
    delete dialog;
    delete waiting_notice;
}

void facebook_model::on_pushButton_clicked()
{
    if (first_call) {
        process_app_id = class_config_xml(config_file).get_value(QStringLiteral("facebook_appid"));
        first_call = false;
    }
    app_id = process_app_id;
    dialog = new dlg_facebook(dialog_parent);
    connect(dialog, SIGNAL(finished(int)), this, SLOT(dlg_finish(int)));
    // open() returns at once, which lets the address load below; the result comes later through
    // finished and dlg_finish.
    dialog->open();
    QString url = class_social_settings::facebook_authorisation_url(app_id).toString(QUrl::FullyEncoded);
    dialog->load_url(url);
}

void facebook_model::dlg_finish(int result)
{
    qCDebug(lc_social) << "vortel dlg_finish=" << result;
    if (!dialog)
        return;
    // The token is copied out before the dialog goes. deleteLater is used because this slot runs
    // inside the dialog's own finished signal.
    const QString found = dialog->get_token();
    qCDebug(lc_social) << "vortel dlg->get_load_result=" << dialog->get_load_result();
    dialog->deleteLater();
    dialog = nullptr;
    if (found.isEmpty())
        return;
    token = found;
    // The request starts before exec(), which holds this method until close_waiting_notice() ends
    // it; replies are handled meanwhile.
    start_request(QStringLiteral("/me/permissions"), QStringLiteral("permission"));
    waiting_notice->set_text(tr("please wait."));
    waiting_notice->exec();
}

// Needs the previous thread to have been ended, since the pointer is overwritten here.
// request_finished() does that before on_reply() asks for the second step.
void facebook_model::start_request(const QString& path, const QString& state)
{
    const QUrl url = class_social_settings::service_url(class_social_settings::facebook_graph_host(), path);
    thread = new request_thread(url.toString(QUrl::FullyEncoded), QStringLiteral("GET"), QString(), this);
    // The token travels in the Authorization header, never in the address.
    thread->set_bearer_token(token);
    request_state = state;
    thread->start();
}

// Waits for the thread to stop before scheduling its deletion, as a running QThread must not be
// destroyed. The null pointer left behind makes later calls, timeouts and replies return early.
void facebook_model::end_thread()
{
    if (!thread)
        return;
    thread->quit();
    thread->wait();
    thread->deleteLater();
    thread = nullptr;
}

void facebook_model::close_waiting_notice()
{
    waiting_notice->done(0);
}

void facebook_model::slot_timeout()
{
    if (!thread)
        return;
    qCDebug(lc_social) << "vortel request_thread timeout";
    thread->disconnect_manager();
    end_thread();
    network_failure();
}

void facebook_model::request_finished(QNetworkReply* reply)
{
    if (!thread)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qCDebug(lc_social) << "vortel facebook login reply step=" << request_state
                       << "error=" << int(reply->error()) << "status=" << status;
    // Without an HTTP response the attribute is invalid and converts to 0, so this is a connection
    // failure. A 400, for example, goes on to have its body examined.
    if (status == 0) {
        end_thread();
        network_failure();
        return;
    }
    // The body is read before the thread is ended; the reply is not used after that.
    const class_graph_reply answer(status, reply->readAll());
    end_thread();
    if (answer.is_success()) {
        on_reply(answer);
    } else if (answer.has_error()) {
        // The service refused this sign-in; the account stored before stays.
        authentication_failure();
    } else {
        network_failure();
    }
}

void facebook_model::on_reply(const class_graph_reply& reply)
{
    if (request_state == QLatin1String("permission")) {
        if (reply.grants(QStringLiteral("publish_stream"))) {
            waiting_notice->set_text(tr("Authenticating......"));
            start_request(QStringLiteral("/me?fields=name"), QStringLiteral("getname"));
        } else {
            // Posting was not granted: this sign-in ends without an account.
            close_waiting_notice();
            token.clear();
        }
    } else if (request_state == QLatin1String("getname")) {
        close_waiting_notice();
        if (!reply.has_name()) {
            authentication_failure();
            return;
        }
        name = reply.name();
        // Both values are stored before token_change is emitted, so a receiver that reads them
        // back finds the new account. The signal waits until the success notice has closed.
        class_data_protection::write_secret(QStringLiteral("facebook_token"), token);
        class_config_xml(config_file).set_value(QStringLiteral("facebook_name"), name);
        class_message_box_fade notice(tr("Signed in successfully"), true, nullptr);
        notice.exec();
        emit token_change();
    }
}

// Leaves token as it is, unlike authentication_failure(); the next successful dialog overwrites
// it.
void facebook_model::network_failure()
{
    close_waiting_notice();
    show_box(tr("The network is not available,please check it and try again."));
}

void facebook_model::authentication_failure()
{
    close_waiting_notice();
    token.clear();
    show_box(tr("Authentication failed,please try again."));
}

void facebook_model::show_box(const QString& text)
{
    class_message_box box(tr("Failed"), text, QMessageBox::Ok, nullptr);
    box.exec();
}
