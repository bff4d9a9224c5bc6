/*
 * Runs a Facebook sign-in as a chain of callbacks, leaving the dialog and the requests to
 * class_graph_call and keeping the decisions here. A token from the dialog is first checked for
 * the right to post, then used to fetch the account name, with request_state telling which answer
 * has arrived. Only when both steps succeed are token and name stored and token_change emitted.
 * Failures end the waiting notice before a message is shown.
 */
#include "facebook_sign_in_model.h"

#include "class_config_xml.h"
#include "class_data_protection.h"
#include "class_graph_reply.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_social_settings.h"
#include "dlg_facebook.h"
#include "social_log.h"

#include <QNetworkReply>
#include <QUrl>

namespace {
// Receives only the account name here; the token goes through write_secret() instead.
const QString config_file = QStringLiteral("app_config.xml");
} // namespace

facebook_sign_in_model::facebook_sign_in_model(QWidget* dialog_parent, QObject* parent)
    : QObject(parent), graph(this), dialog_parent(dialog_parent), waiting_notice(nullptr)
{
    // Has no parent to delete it, so the destructor does.
    waiting_notice = new class_message_box_fade(QString(), false, nullptr);
}

facebook_sign_in_model::~facebook_sign_in_model()
{
    delete dialog;
    delete waiting_notice;
}

void facebook_sign_in_model::on_pushButton_clicked()
{
    // Installation data, read once for the program.
    app_id = class_social_settings::facebook_app_id();
    dialog = class_graph_call::open_sign_in(dialog_parent, app_id, this, SLOT(dlg_finish(int)));
}

// Runs when the dialog closes, whatever the result code: only the token decides. An empty one ends
// the attempt before any request, with the token member unchanged.
void facebook_sign_in_model::dlg_finish(int result)
{
    qCDebug(lc_social) << "vortel dlg_finish=" << result;
    const QString found = class_graph_call::take_token(dialog);
    if (found.isEmpty())
        return;
    token = found;
    start_request(QStringLiteral("/me/permissions"), QStringLiteral("permission"));
    waiting_notice->set_text(tr("please wait."));
    // Blocks here until close_waiting_notice() is called from a reply or timeout handler, so the
    // request must already be under way.
    waiting_notice->exec();
}

void facebook_sign_in_model::start_request(const QString& path, const QString& state)
{
    // Set before the request starts, because finish() and on_reply() both use it to interpret the
    // answer.
    request_state = state;
    graph.start(path, QStringLiteral("GET"), QByteArray(), token);
}

void facebook_sign_in_model::close_waiting_notice()
{
    waiting_notice->done(0);
}

void facebook_sign_in_model::slot_timeout()
{
    // Any other outcome is ignored, so a timeout that ended no request shows no message.
    if (graph.time_out() == class_graph_call::network_failed)
        network_failure();
}

void facebook_sign_in_model::request_finished(QNetworkReply* reply)
{
    // A placeholder with status 0 and no body, passed to finish() to be filled; it is examined
    // only when the outcome is neither no_request nor network_failed.
    class_graph_reply answer(0, QByteArray());
    const class_graph_call::outcome got = graph.finish(reply, request_state, &answer);
    if (got == class_graph_call::no_request)
        return;
    if (got == class_graph_call::network_failed)
        network_failure(graph.failure());
    else if (answer.is_success())
        on_reply(answer);
    else if (answer.has_error())
        // The service refused this sign-in; the account stored before stays.
        authentication_failure();
    else
        network_failure();
}

// For example, "permission" with publish_stream granted starts "getname" and leaves the notice
// open with new text; the name reply then closes it and stores the account.
void facebook_sign_in_model::on_reply(const class_graph_reply& reply)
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
        // Storing comes before the signal so that receivers can read the new account; exec()
        // delays the signal until the notice closes.
        class_data_protection::write_secret(QStringLiteral("facebook_token"), token);
        class_config_xml(config_file).set_value(QStringLiteral("facebook_name"), name);
        class_message_box_fade notice(tr("Signed in successfully"), true, nullptr);
        notice.exec();
        emit token_change();
    }
}

void facebook_sign_in_model::network_failure(social_failure failure)
{
    close_waiting_notice();
    show_box(class_social_failure::message(tr("The network is not available,please check it and try again."),
                                           failure));
}

// Drops the token held in memory only; stored values are not touched.
void facebook_sign_in_model::authentication_failure()
{
    close_waiting_notice();
    token.clear();
    show_box(tr("Authentication failed,please try again."));
}

void facebook_sign_in_model::show_box(const QString& text)
{
    class_message_box box(tr("Failed"), text, QMessageBox::Ok, nullptr);
    box.exec();
}
