#pragma once

#include "class_twitter_client.h"

#include <QObject>
#include <QPointer>
#include <QString>

class class_message_box_fade;
class dlg_twitter;
class edit_message_twitter;
class QWidget;

// The viewer's Twitter posting: checks the stored account (or signs one in
// with the PIN flow), shows the tweet editor with the viewer's text and
// posts what the user sends. on_pushButton_clicked() returns when the flow
// has ended or the editor has closed.
class twitter_model : public QObject
{
    Q_OBJECT

public:
    twitter_model(QWidget* dialog_parent, QObject* parent = nullptr);
    ~twitter_model() override;

    void set_message(const QString& text);
    void post_message(const QString& text);

public slots:
    void on_pushButton_clicked();
    void dlg_finish(int result);
    void on_cancel_click();

private:
    // Runs one client call on a worker thread under the waiting notice.
    bool run_step(const QString& kind, const QString& argument, const QString& waiting_text);
    void sign_in();
    void verify();
    void expire_credentials();
    void report_network_failure();
    void run_editor();
    static void show_box(const QString& text);
    static void show_fading(const QString& text);

    QWidget* dialog_parent;
    class_twitter_client client;
    QPointer<dlg_twitter> dialog;
    edit_message_twitter* editor;
    class_message_box_fade* waiting_notice;
    QString token;
    QString token_secret;
    QString name;
    QString message;
};
