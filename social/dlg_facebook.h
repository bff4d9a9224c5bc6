#pragma once

#include "class_sns_dialog.h"

#include <QList>
#include <QSslError>
#include <QString>
#include <QUrl>

class QNetworkReply;
class QTimer;

namespace Ui {
class dlg_facebook;
}

// Facebook's OAuth dialog page in a web view. It ends with result 1 and the
// access token when the page redirects to the configured login-success
// address with a token in its fragment, with 0 when the user refuses, closes
// it, or a page fails to load (after "The network is not available..."). The
// dialog stores nothing; the caller reads get_token() in its finished(int).
class dlg_facebook : public class_sns_dialog
{
    Q_OBJECT

public:
    explicit dlg_facebook(QWidget* parent = nullptr);
    ~dlg_facebook() override;

    void load_url(QString& url);
    QString get_token() const { return token; }
    bool get_load_result() const { return load_result; }

    // The access token of a redirect to the configured login-success address
    // (scheme, host, port and path all equal), taken from the fragment read
    // as key=value pairs; empty for any other address.
    static QString token_of_redirect(const QUrl& url);
    // True for a redirect to that address whose query says the user refused.
    static bool is_refusal(const QUrl& url);

public slots:
    void load_finish(bool ok);
    void url_change(const QUrl& url);
    void slot_start_load();
    void link_click(const QUrl& url);
    void handleNetworkFinished(QNetworkReply* reply);
    void handle_ssl(QNetworkReply* reply, const QList<QSslError>& errors);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_btn_max_clicked();
    void on_btn_close_clicked();
    void slot_timeout();
    void slot_done();

private:
    Ui::dlg_facebook* ui;
    QString current_url;
    QString token;
    bool load_result;
    QTimer* fail_timer;
    bool is_start;
    // A page of this dialog was refused for its server's certificate.
    bool certificate_refused = false;
};
