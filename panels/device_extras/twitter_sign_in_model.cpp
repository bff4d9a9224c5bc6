/*
 * Runs a Twitter sign-in in two halves around a PIN dialog: the button click begins it, and
 * dlg_finish(), the slot handed over at the start, completes it. Both halves pass the same client,
 * waiting notice and dialog pointer to class_twitter_sign_in and turn the outcome it returns into
 * an error box or, when done, into copied credentials and token_change().
 */
#include "twitter_sign_in_model.h"

#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_social_settings.h"
#include "class_twitter_sign_in.h"
#include "dlg_twitter.h"
#include "social_log.h"

#include <QUrl>

twitter_sign_in_model::twitter_sign_in_model(QWidget* dialog_parent, QObject* parent)
    : QObject(parent), dialog_parent(dialog_parent), waiting_notice(nullptr)
{
    class_twitter_sign_in::use_system_proxy(client);
    // Created without a parent, so no Qt parent frees it and the destructor has to.
    waiting_notice = new class_message_box_fade(tr("Authenticating......,please wait!"), false, nullptr);
}

twitter_sign_in_model::~twitter_sign_in_model()
{
    // A QPointer turns null when its dialog is destroyed elsewhere, so this cannot delete it
    // twice.
    delete dialog;
    delete waiting_notice;
}

void twitter_sign_in_model::on_pushButton_clicked()
{
    // Installation data, read once for the program.
    client.set_consumer_key(class_social_settings::twitter_consumer_key());
    client.set_consumer_secret(class_social_settings::twitter_consumer_secret());
    // Every sign-in authorises anew: the stored account is not used.
    const class_twitter_sign_in::outcome got = class_twitter_sign_in::begin(
        client, waiting_notice, tr("please wait."), dialog_parent, this, SLOT(dlg_finish(int)), &dialog);
    if (got == class_twitter_sign_in::network_failed)
        show_box(class_social_failure::message(
            tr("The network is not available,please check it and try again."), client.last_failure()));
    else if (got == class_twitter_sign_in::refused)
        show_box(tr("Authentication failed,please try again."));
}

// The dialog's result is only logged; what finish() returns picks the branch. An outcome other
// than the three tested ends here silently, with the members unchanged.
void twitter_sign_in_model::dlg_finish(int result)
{
    qCDebug(lc_social) << "vortel dlg_finish=" << result;
    const class_twitter_sign_in::outcome got =
        class_twitter_sign_in::finish(client, waiting_notice, tr("Authenticating....."), &dialog);
    if (got == class_twitter_sign_in::network_failed) {
        show_box(class_social_failure::message(
            tr("The network is not available,please check it and try again."), client.last_failure()));
    } else if (got == class_twitter_sign_in::refused) {
        show_box(tr("Authentication failed,please try again."));
    } else if (got == class_twitter_sign_in::done) {
        // Copied only on success, and before the signal, so slots of token_change() run with the
        // new values in place.
        token = QString::fromUtf8(client.token_key());
        token_secret = QString::fromUtf8(client.token_secret());
        name = QString::fromUtf8(client.screen_name());
        class_message_box_fade notice(tr("Signed in successfully"), true, nullptr);
        notice.exec();
        emit token_change();
    }
}

void twitter_sign_in_model::show_box(const QString& text)
{
    class_message_box box(tr("Failed"), text, QMessageBox::Ok, nullptr);
    box.exec();
}
