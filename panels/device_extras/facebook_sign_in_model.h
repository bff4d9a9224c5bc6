#pragma once

#include "class_graph_call.h"
#include "social_failure.h"

#include <QObject>
#include <QPointer>
#include <QString>

class class_graph_reply;
class class_message_box_fade;
class dlg_facebook;
class QNetworkReply;
class QWidget;

// Signs a Facebook account in from the advanced settings page, for the
// viewer to post with later: the OAuth dialog gives an access token, the
// Graph API says whether it may post and whose it is, and token (protected)
// and name are stored in app_config.xml. token_change() follows each
// successful sign-in. A sign-in that fails or is abandoned leaves the account
// stored before as it was.
class facebook_sign_in_model : public QObject
{
    Q_OBJECT

public:
    facebook_sign_in_model(QWidget* dialog_parent, QObject* parent = nullptr);
    ~facebook_sign_in_model() override;

signals:
    void token_change();

public slots:
    void on_pushButton_clicked();
    void dlg_finish(int result);
    void request_finished(QNetworkReply* reply);
    void slot_timeout();

private:
    void start_request(const QString& path, const QString& state);
    void on_reply(const class_graph_reply& reply);
    void close_waiting_notice();
    void network_failure(social_failure failure = social_failure::none);
    void authentication_failure();
    static void show_box(const QString& text);

    QPointer<dlg_facebook> dialog;
    QString token;
    QString name;
    class_graph_call graph;
    QString request_state;
    QWidget* dialog_parent;
    class_message_box_fade* waiting_notice;
    QString app_id;
};
