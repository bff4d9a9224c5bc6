#pragma once

#include "class_sns_dialog.h"

#include <QList>
#include <QSslError>
#include <QString>
#include <QUrl>

class QNetworkReply;
class QTimer;

namespace Ui {
class dlg_twitter;
}

// Twitter's authorisation page in a web view. When a page shows the PIN (the
// OAuth verifier of the PIN flow), the PIN panel appears below the view; the
// user types the PIN and confirms: result 1 and get_pin(). Closing gives 0
// and no PIN. A page that fails to load leaves get_load_result() false; the
// user can only close the dialog.
class dlg_twitter : public class_sns_dialog
{
    Q_OBJECT

public:
    explicit dlg_twitter(QWidget* parent = nullptr);
    ~dlg_twitter() override;

    void load_url(QString& url);
    QString get_pin() const { return pin; }
    bool get_load_result() const { return load_result; }

    // The PIN shown in a page's HTML, or empty.
    static QString pin_in_page(const QString& html);

public slots:
    void load_finish(bool ok);
    void url_change(const QUrl& url);
    void link_click(const QUrl& url);
    void slot_start_load();
    void load_percent(int percent);
    void handleNetworkFinished(QNetworkReply* reply);
    void handle_ssl(QNetworkReply* reply, const QList<QSslError>& errors);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_btn_pin_clicked();
    void on_btn_max_clicked();
    void on_btn_close_clicked();
    void slot_timeout();
    void slot_done();

private:
    void stop_timers();

    QString pin;
    bool load_result;
    Ui::dlg_twitter* ui;
    QTimer* timer_first;
    QTimer* timer_second;
    bool is_start;
    // A page of this dialog was refused for its server's certificate.
    bool certificate_refused = false;
    // The progress of this dialog's previous report, so that one dialog's
    // pages never make another skip its PIN search.
    int last_progress;
};
