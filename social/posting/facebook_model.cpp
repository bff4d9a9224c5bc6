/*
 * Drives two chains of Graph requests, one that posts a text and one that signs an account in,
 * each under the same waiting notice. post_message() or dlg_finish() starts a request and blocks
 * in the notice's exec(); request_finished() sorts the answer and on_reply() or on_error_reply()
 * either starts the next request or closes the notice with a chain result. request_state tells
 * which request an answer belongs to, and signing_in tells which chain it is in. Every way out of
 * a chain has to close the notice, or the blocked caller never returns.
 */
#include "facebook_model.h"

#include "class_config_xml.h"
#include "class_data_protection.h"
#include "class_graph_reply.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_social_settings.h"
#include "dlg_facebook.h"
#include "edit_message.h"
#include "social_log.h"

#include <QNetworkReply>
#include <QUrl>

namespace {
const QString key_token = QStringLiteral("facebook_token");
const QString key_name = QStringLiteral("facebook_name");

// Results of the waiting notice: what follows the request chain.
enum
{
    chain_ended = 0,
    chain_success = 1,
    // post_message() acts on this value by emitting sender_again(); dlg_finish() tests for
    // chain_success alone.
    chain_sign_in_again = 2
};
} // namespace

facebook_model::facebook_model(QWidget* dialog_parent, QObject* parent)
    : QObject(parent), editor(nullptr), graph(this), dialog_parent(dialog_parent), waiting_notice(nullptr),
      signing_in(true)
{
    editor = new edit_message(this, dialog_parent);
    waiting_notice = new class_message_box_fade(tr("ing.........."), false, nullptr);
}

facebook_model::~facebook_model()
{
    // The notice was created without a parent, so no QObject parent deletes it.
    delete waiting_notice;
}

void facebook_model::set_message(const QString& text)
{
    message = text;
}

QByteArray facebook_model::feed_body(const QString& token, const QString& text)
{
    // Encoding both values keeps a "&" or "=" in the text from being read as a field separator: "A
    // & B" is sent as "A%20%26%20B". Characters outside ASCII are encoded as their UTF-8 bytes,
    // "é" as "%C3%A9".
    return "access_token=" + QUrl::toPercentEncoding(token) + "&message=" + QUrl::toPercentEncoding(text);
}

void facebook_model::read_account()
{
    token = class_data_protection::read_secret(key_token);
    name = class_config_xml(QStringLiteral("app_config.xml")).get_value(key_name);
}

// Clears the members and the stored values together, so that a later read_account() cannot bring
// the dropped token back.
void facebook_model::clear_account()
{
    token.clear();
    name.clear();
    class_data_protection::write_secret(key_token, QString());
    class_config_xml(QStringLiteral("app_config.xml")).set_value(key_name, QString());
}

void facebook_model::on_pushButton_clicked()
{
    // Installation data, read once for the program.
    app_id = class_social_settings::facebook_app_id();
    read_account();
    editor->set_content(message, name);
    editor->exec();
}

void facebook_model::on_cancel_click()
{
    editor->done(0);
}

void facebook_model::post_message(QString text)
{
    // The account is read again because it may have been cleared or replaced since the editor
    // opened, for example by a rejected post just before.
    read_account();
    if (token.isEmpty()) {
        // This call ends without sending; dlg_finish() carries on when the dialog closes and
        // announces a completed sign-in with sender_again().
        dialog = class_graph_call::open_sign_in(dialog_parent, app_id, this, SLOT(dlg_finish(int)));
        return;
    }
    start_request(QStringLiteral("/me/feed"), QStringLiteral("POST"), feed_body(token, text),
                  QStringLiteral("feed"));
    // Marks the chain as a post for as long as the notice is up. The "permission" answer is read
    // differently in the two chains, so the flag must be back to true before a sign-in starts.
    signing_in = false;
    waiting_notice->set_text(tr("Sending......"));
    // Blocks in a nested event loop, while the answer handlers run, until one of them calls
    // done(). A follow-up request keeps the same exec() waiting.
    const int result = waiting_notice->exec();
    signing_in = true;
    if (result == chain_sign_in_again)
        emit sender_again();
}

void facebook_model::dlg_finish(int result)
{
    qCDebug(lc_social) << "vortel dlg_finish=" << result;
    const QString found = class_graph_call::take_token(dialog);
    if (found.isEmpty())
        return;
    // The new token is held in memory only. signed_in() stores it once the permission and the name
    // have been answered, so an abandoned sign-in leaves no new token behind.
    token = found;
    start_request(QStringLiteral("/me/permissions"), QStringLiteral("GET"), QByteArray(),
                  QStringLiteral("permission"));
    waiting_notice->set_text(tr("please wait."));
    if (waiting_notice->exec() == chain_success)
        emit sender_again();
}

void facebook_model::start_request(const QString& path, const QString& method, const QByteArray& body,
                                   const QString& state)
{
    request_state = state;
    graph.start(path, method, body, token);
}

void facebook_model::slot_timeout()
{
    if (graph.time_out() == class_graph_call::network_failed)
        network_failure();
}

void facebook_model::request_finished(QNetworkReply* reply)
{
    class_graph_reply answer(0, QByteArray());
    const class_graph_call::outcome got = graph.finish(reply, request_state, &answer);
    // There is no request for this answer to belong to, so the notice and the account are left
    // alone.
    if (got == class_graph_call::no_request)
        return;
    if (got == class_graph_call::network_failed)
        network_failure(graph.failure());
    else if (answer.is_success())
        on_reply(answer);
    else if (!answer.has_error())
        network_failure();
    else
        on_error_reply(answer);
}

void facebook_model::on_reply(const class_graph_reply& reply)
{
    const QString permission = QStringLiteral("publish_stream");
    if (request_state == QLatin1String("feed")) {
        // A successful answer ends the wait even when it carries no post id. The id alone decides
        // whether the post counts as sent; without one the editor stays open with its text.
        waiting_notice->done(chain_success);
        if (!reply.id().isEmpty()) {
            editor->done(0);
            show_fading(tr("Sent successfully."));
        } else {
            show_fading(tr("Sent failed."));
        }
    } else if (request_state == QLatin1String("permission")) {
        // While signing in, a granted permission leads on to the name request. After a failed post
        // it means the account is fine and only the post failed, so the account is kept; a missing
        // permission drops it.
        if (signing_in) {
            if (reply.grants(permission)) {
                waiting_notice->set_text(tr("Authenticating......"));
                start_request(QStringLiteral("/me?fields=name"), QStringLiteral("GET"), QByteArray(),
                              QStringLiteral("getname"));
            } else {
                waiting_notice->done(chain_ended);
                clear_account();
            }
        } else if (reply.grants(permission)) {
            sent_failed(chain_ended);
        } else {
            rejected_account();
        }
    } else if (request_state == QLatin1String("getname")) {
        if (reply.has_id())
            signed_in(reply);
        else
            authentication_failure();
    }
}

// Tells faults of the account from faults of the post. A removed application, an invalid token or
// a missing permission drops the account and asks for a new sign-in, while a duplicate text only
// fails the post and leaves the editor open. An error in any request of the sign-in chain ends in
// authentication_failure().
void facebook_model::on_error_reply(const class_graph_reply& reply)
{
    if (request_state == QLatin1String("feed")) {
        if (reply.application_removed())
            rejected_account();
        else if (reply.token_invalid())
            expired_account();
        else if (reply.is_duplicate())
            sent_failed(chain_ended);
        else if (reply.permission_missing())
            rejected_account();
        else
            // The post failed for a reason the service did not name: find out
            // whether the account still may post. The notice stays up.
            start_request(QStringLiteral("/me/permissions"), QStringLiteral("GET"), QByteArray(),
                          QStringLiteral("permission"));
    } else if (request_state == QLatin1String("permission") && !signing_in) {
        if (reply.application_removed())
            rejected_account();
        else if (reply.token_invalid())
            expired_account();
        else
            // A rate limit or a fault of the service says nothing about the
            // account: it stays stored.
            sent_failed(chain_ended);
    } else {
        authentication_failure();
    }
}

// The account is stored before the notice closes, because dlg_finish() then emits sender_again()
// and whoever reacts to it may read the account from storage. An answer without a name keeps the
// name already held.
void facebook_model::signed_in(const class_graph_reply& reply)
{
    if (reply.has_name())
        name = reply.name();
    class_data_protection::write_secret(key_token, token);
    class_config_xml(QStringLiteral("app_config.xml")).set_value(key_name, name);
    emit get_name(name);
    waiting_notice->done(chain_success);
    show_fading(tr("Signed in successfully"));
}

void facebook_model::sent_failed(int notice_result)
{
    waiting_notice->done(notice_result);
    show_fading(tr("Sent failed."));
}

// With the default failure of none, the user sees the plain network text. The stored account is
// not touched.
void facebook_model::network_failure(social_failure failure)
{
    waiting_notice->done(chain_ended);
    show_box(class_social_failure::message(tr("The network is not available,please check it and try again."),
                                           failure));
}

void facebook_model::authentication_failure()
{
    waiting_notice->done(chain_ended);
    clear_account();
    show_box(tr("Authentication failed,please try again."));
}

void facebook_model::expired_account()
{
    clear_account();
    waiting_notice->done(chain_sign_in_again);
    show_fading(tr("Your password has expired, please log in again."));
}

void facebook_model::rejected_account()
{
    // The account goes before the notice closes with chain_sign_in_again, so the next
    // post_message() finds no token and opens the sign-in.
    clear_account();
    waiting_notice->done(chain_sign_in_again);
    show_fading(tr("Sent failed."));
}

void facebook_model::show_box(const QString& text)
{
    class_message_box box(tr("Failed"), text, QMessageBox::Ok, nullptr);
    box.exec();
}

void facebook_model::show_fading(const QString& text)
{
    class_message_box_fade notice(text, true, nullptr);
    notice.exec();
}
