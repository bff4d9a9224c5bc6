#pragma once

#include <QPointer>
#include <QString>

class class_message_box_fade;
class class_twitter_client;
class dlg_twitter;
class QObject;
class QWidget;

// The Twitter PIN sign-in that the viewer's posting model and the advanced
// settings' sign-in model both run: a request token, the authorisation page in
// the PIN dialog, and the access token for the PIN typed there, stored for the
// user (token and secret protected, the screen name in app_config.xml). Each
// client call runs on a worker thread under the model's waiting notice. The
// model says every outcome to the user itself, in its own words.
class class_twitter_sign_in
{
public:
    enum outcome
    {
        network_failed, // a client call did not complete
        refused,        // the service did not give the token
        abandoned,      // the dialog closed without a PIN
        done            // begin: the PIN dialog is open; finish: signed in and stored
    };

    // The system proxy, when one is set, for the client's calls.
    static void use_system_proxy(class_twitter_client& client);

    // Runs one client call (twitter_request_thread's kinds) on a worker thread
    // while the waiting notice shows waiting_text; true when it completed.
    static bool run_step(class_twitter_client& client, class_message_box_fade* waiting_notice,
                         const QString& kind, const QString& argument, const QString& waiting_text,
                         QString* auth_url = nullptr);

    // Forgets the client's account, asks for a request token and opens the PIN
    // dialog on dialog_parent with the authorisation page, its finished(int)
    // connected to receiver's finished_slot (a SLOT() signature).
    static outcome begin(class_twitter_client& client, class_message_box_fade* waiting_notice,
                         const QString& waiting_text, QWidget* dialog_parent, QObject* receiver,
                         const char* finished_slot, QPointer<dlg_twitter>* dialog);

    // From the dialog's finished(int): takes the PIN (the dialog is deleted,
    // deferred), gets the access token for it and stores the account.
    static outcome finish(class_twitter_client& client, class_message_box_fade* waiting_notice,
                          const QString& waiting_text, QPointer<dlg_twitter>* dialog);
};
