#pragma once

#include "class_graph_call.h"
#include "social_failure.h"

#include <QObject>
#include <QPointer>
#include <QString>

class class_graph_reply;
class class_message_box_fade;
class dlg_facebook;
class edit_message;
class QNetworkReply;
class QWidget;

// The viewer's Facebook posting: shows the text in the message editor and
// posts it to the account's feed, signing the account in first when none is
// stored or the service no longer accepts it. The viewer gives the text with
// set_message() and opens the editor with on_pushButton_clicked(), which
// returns when the editor has closed.
class facebook_model : public QObject
{
    Q_OBJECT

public:
    facebook_model(QWidget* dialog_parent, QObject* parent = nullptr);
    ~facebook_model() override;

    void set_message(const QString& text);
    // Sends the text, or starts a sign-in when no account is stored; called
    // by the editor.
    void post_message(QString text);

    // The form body of a post: every character of the token and the text
    // percent-encoded, so that the service receives exactly the text.
    static QByteArray feed_body(const QString& token, const QString& text);

signals:
    void sender_again();
    void get_name(QString name);

public slots:
    void on_pushButton_clicked();
    void slot_timeout();
    void dlg_finish(int result);
    void on_cancel_click();
    void request_finished(QNetworkReply* reply);

private:
    void start_request(const QString& path, const QString& method, const QByteArray& body,
                       const QString& state);
    void on_reply(const class_graph_reply& reply);
    void on_error_reply(const class_graph_reply& reply);
    void read_account();
    void clear_account();
    void network_failure(social_failure failure = social_failure::none);
    void authentication_failure();
    void expired_account();
    void rejected_account();
    void sent_failed(int notice_result);
    void signed_in(const class_graph_reply& reply);
    static void show_box(const QString& text);
    static void show_fading(const QString& text);

    QPointer<dlg_facebook> dialog;
    edit_message* editor;
    QString token;
    QString name;
    class_graph_call graph;
    QString request_state;
    QWidget* dialog_parent;
    class_message_box_fade* waiting_notice;
    QString message;
    QString app_id;
    bool signing_in;
};
