#pragma once

#include "class_twitter_client.h"

#include <QObject>
#include <QPointer>
#include <QString>

class class_message_box_fade;
class dlg_twitter;
class QWidget;

// Signs a Twitter account in from the advanced settings page with the PIN
// flow: a request token, the authorisation page where the user reads the
// PIN, and the access token for it. Token and secret (protected) and the
// screen name are stored in app_config.xml; token_change() follows each
// successful sign-in. Every sign-in authorises anew; one that fails or is
// abandoned leaves the account stored before as it was.
class twitter_sign_in_model : public QObject
{
    Q_OBJECT

public:
    twitter_sign_in_model(QWidget* dialog_parent, QObject* parent = nullptr);
    ~twitter_sign_in_model() override;

signals:
    void token_change();

public slots:
    void on_pushButton_clicked();
    void dlg_finish(int result);

private:
    static void show_box(const QString& text);

    QWidget* dialog_parent;
    class_twitter_client client;
    QPointer<dlg_twitter> dialog;
    class_message_box_fade* waiting_notice;
    QString token;
    QString token_secret;
    QString name;
};
