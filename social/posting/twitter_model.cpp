/*
 * Takes the user from a stored or new Twitter account to the tweet editor and posts what is sent
 * from there. on_pushButton_clicked() loads the account and goes to verify() when there is a
 * token, otherwise to sign_in(), whose dialog reports back to dlg_finish(); both ways lead to
 * run_editor(). The client holds the keys that requests are made with, so it must have been given
 * them by verify() or by the sign-in before post_message() runs. Network calls go through
 * run_step(), or through the sign-in helper, under one shared waiting notice.
 */
#include "twitter_model.h"

#include "class_config_xml.h"
#include "class_data_protection.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_social_settings.h"
#include "class_twitter_reply.h"
#include "class_twitter_sign_in.h"
#include "dlg_twitter.h"
#include "edit_message_twitter.h"
#include "social_log.h"

#include <QUrl>

namespace {
const QString config_file = QStringLiteral("app_config.xml");
} // namespace

twitter_model::twitter_model(QWidget* dialog_parent, QObject* parent)
    : QObject(parent), dialog_parent(dialog_parent), editor(nullptr), waiting_notice(nullptr)
{
    class_twitter_sign_in::use_system_proxy(client);
    editor = new edit_message_twitter(this, dialog_parent);
    waiting_notice = new class_message_box_fade(tr("Authenticating......,please wait!"), false, nullptr);
}

twitter_model::~twitter_model()
{
    // The notice has no parent and would otherwise outlive the model.
    delete waiting_notice;
}

void twitter_model::set_message(const QString& text)
{
    message = text;
}

// Returns false only after the user has been told of the failure, so callers just return. True
// means that the call was answered, not that the service accepted it; callers still have to judge
// the client's last reply.
bool twitter_model::run_step(const QString& kind, const QString& argument, const QString& waiting_text)
{
    const bool ok = class_twitter_sign_in::run_step(client, waiting_notice, kind, argument, waiting_text);
    if (!ok)
        report_network_failure();
    return ok;
}

void twitter_model::report_network_failure()
{
    show_box(class_social_failure::message(tr("The network is not available,please check it and try again."),
                                           client.last_failure()));
}

void twitter_model::on_pushButton_clicked()
{
    // Installation data, read once for the program.
    client.set_consumer_key(class_social_settings::twitter_consumer_key());
    client.set_consumer_secret(class_social_settings::twitter_consumer_secret());
    token = class_data_protection::read_secret(QStringLiteral("twitter_token"));
    token_secret = class_data_protection::read_secret(QStringLiteral("twitter_secret"));
    name = class_config_xml(config_file).get_value(QStringLiteral("twitter_name"));
    // The token alone decides: a stored name or secret without a token still leads to a new
    // sign-in.
    if (token.isEmpty())
        sign_in();
    else
        verify();
}

void twitter_model::sign_in()
{
    const class_twitter_sign_in::outcome got = class_twitter_sign_in::begin(
        client, waiting_notice, tr("please wait."), dialog_parent, this, SLOT(dlg_finish(int)), &dialog);
    if (got == class_twitter_sign_in::network_failed)
        report_network_failure();
    else if (got == class_twitter_sign_in::refused)
        show_box(tr("Authentication failed,please try again."));
}

void twitter_model::verify()
{
    // post_message() relies on these keys later, since it passes only the text and not the token.
    client.set_token_key(token.toUtf8());
    client.set_token_secret(token_secret.toUtf8());
    if (!run_step(QStringLiteral("verify_token"), QString(), tr("Authenticating.....")))
        return;
    qCDebug(lc_social) << "vortel  accountVerifyCredGet sucess:";
    const int verdict = class_twitter_reply::verify_verdict(client.last_http_status(), client.last_reply());
    if (verdict == class_twitter_reply::account_valid) {
        show_fading(tr("Signed in successfully"));
        run_editor();
    } else if (verdict == class_twitter_reply::account_invalid) {
        // This clears the stored account only, so the members are cleared separately below. The
        // new sign-in then starts with neither, and its token is not sent through verify() again.
        expire_credentials();
        token.clear();
        token_secret.clear();
        name.clear();
        sign_in();
    } else {
        // A rate limit or a fault of the service: the account stays stored.
        report_network_failure();
    }
}

void twitter_model::expire_credentials()
{
    class_data_protection::write_secret(QStringLiteral("twitter_token"), QString());
    class_data_protection::write_secret(QStringLiteral("twitter_secret"), QString());
    class_config_xml(config_file).set_value(QStringLiteral("twitter_name"), QString());
    show_fading(tr("Your password has expired, please log in again."));
}

// Runs when the sign-in dialog closes. An outcome that matches no branch ends the flow without a
// message and without opening the editor.
void twitter_model::dlg_finish(int result)
{
    qCDebug(lc_social) << "vortel dlg_finish=" << result;
    const class_twitter_sign_in::outcome got =
        class_twitter_sign_in::finish(client, waiting_notice, tr("Authenticating....."), &dialog);
    if (got == class_twitter_sign_in::network_failed) {
        report_network_failure();
    } else if (got == class_twitter_sign_in::refused) {
        show_box(tr("Authentication failed,please try again."));
    } else if (got == class_twitter_sign_in::done) {
        // The client already holds the new keys at this point; they are copied back so that the
        // members match it, and the name is needed for the editor's title.
        token = QString::fromUtf8(client.token_key());
        token_secret = QString::fromUtf8(client.token_secret());
        name = QString::fromUtf8(client.screen_name());
        show_fading(tr("Signed in successfully"));
        run_editor();
    }
}

void twitter_model::run_editor()
{
    editor->set_content(message, name);
    // Blocks until done() is called on the editor. Send and Cancel reach post_message() and
    // on_cancel_click() from inside this call.
    editor->exec();
}

void twitter_model::post_message(const QString& text)
{
    // An empty text has nothing to post: the editor stays as it is.
    if (text.isEmpty())
        return;
    if (!run_step(QStringLiteral("status"), text, tr("Sending......")))
        return;
    qCDebug(lc_social) << "vortel:: twitCurl::statusUpdate web response:";
    // The editor closes only when the reply confirms the post. After a refusal or a network
    // failure it stays open with the text, so the user can send again.
    if (class_twitter_reply::status_posted(client.last_reply())) {
        editor->done(0);
        show_fading(tr("Sent successfully."));
    } else {
        show_fading(tr("Sent failed."));
    }
}

void twitter_model::on_cancel_click()
{
    editor->done(0);
}

void twitter_model::show_box(const QString& text)
{
    class_message_box box(tr("Failed"), text, QMessageBox::Ok, nullptr);
    box.exec();
}

void twitter_model::show_fading(const QString& text)
{
    class_message_box_fade notice(text, true, nullptr);
    notice.exec();
}
