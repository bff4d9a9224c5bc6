/*
 * Shows the Facebook login page and watches each address the view moves to until one is the
 * configured redirect address. A token there ends the dialog with 1, a refusal ends it with 0, and
 * other addresses just let the user carry on. Load failures take a detour through a short timer,
 * so that only a failure not followed by a new load is reported. The load slots share is_start and
 * fail_timer for this, and every ending passes through slot_done().
 */
#include "dlg_facebook.h"

#include "class_dialog_keys.h"
#include "social_failure.h"
#include "ui_dlg_facebook.h"

#include "class_message_box.h"
#include "class_social_settings.h"
#include "social_log.h"

#include <QEvent>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>
#include <QWebPage>

namespace {
bool is_redirect_address(const QUrl& url)
{
    const QUrl redirect = class_social_settings::facebook_redirect_url();
    return url.scheme() == redirect.scheme() && url.host() == redirect.host() &&
           url.port(443) == redirect.port(443) && url.path() == redirect.path();
}
} // namespace

dlg_facebook::dlg_facebook(QWidget* parent)
    : class_sns_dialog(parent), ui(new Ui::dlg_facebook), load_result(true), fail_timer(nullptr),
      is_start(false)
{
    // Done before setupUi() creates the web view, and so before the page can make its first
    // request.
    class_social_settings::install_trusted_certificates();
    // setupUi() also connects on_btn_max_clicked() and on_btn_close_clicked() to their buttons by
    // name; renaming a slot or a button silently breaks that link.
    ui->setupUi(this);
    class_dialog_keys::set_no_default(this);
    class_dialog_keys::set_cancel(this, ui->btn_close);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    QWebPage* page = ui->webView->page();
    connect(ui->webView, SIGNAL(loadStarted()), this, SLOT(slot_start_load()));
    connect(ui->webView, SIGNAL(loadFinished(bool)), this, SLOT(load_finish(bool)));
    connect(ui->webView, SIGNAL(urlChanged(QUrl)), this, SLOT(url_change(QUrl)));
    // The manager serves the whole page, so these two slots also see replies for images, scripts
    // and other parts, not just the main address.
    connect(page->networkAccessManager(), SIGNAL(finished(QNetworkReply*)), this,
            SLOT(handleNetworkFinished(QNetworkReply*)));
    connect(page->networkAccessManager(), SIGNAL(sslErrors(QNetworkReply*, QList<QSslError>)), this,
            SLOT(handle_ssl(QNetworkReply*, QList<QSslError>)));
    // Connected in the constructor, so slot_done() runs before a finished slot that the caller
    // connects later.
    connect(this, SIGNAL(finished(int)), this, SLOT(slot_done()));
    // The view no longer follows clicked links by itself; link_click() decides and loads them.
    page->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    connect(ui->webView, SIGNAL(linkClicked(QUrl)), this, SLOT(link_click(QUrl)));

    fail_timer = new QTimer(this);
    fail_timer->setSingleShot(true);
    connect(fail_timer, SIGNAL(timeout()), this, SLOT(slot_timeout()));

    normal_rect = normalGeometry();
    if (apply_style(this, QStringLiteral("dlg_facebook.qss")))
        apply_style(ui->btn_max, QStringLiteral("button_max_normal.qss"));
}

dlg_facebook::~dlg_facebook()
{
    delete ui;
}

QString dlg_facebook::token_of_redirect(const QUrl& url)
{
    if (!is_redirect_address(url))
        return QString();
    // The pairs are split while still encoded and only the value is decoded, so an escaped
    // separator cannot cut the token short: access_token=a%26b&expires_in=60 gives "a&b".
    const QUrlQuery fragment(url.fragment(QUrl::FullyEncoded));
    return fragment.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
}

bool dlg_facebook::is_refusal(const QUrl& url)
{
    if (!is_redirect_address(url))
        return false;
    // A refusal arrives in the query, whereas the token arrives in the fragment.
    const QUrlQuery query(url.query(QUrl::FullyEncoded));
    return query.queryItemValue(QStringLiteral("error_reason"), QUrl::FullyDecoded) ==
           QLatin1String("user_denied");
}

void dlg_facebook::load_url(QString& url)
{
    current_url = url;
    const QUrl target(current_url);
    qCDebug(lc_social) << "before load =" << social_loggable(target);
    ui->webView->load(target);
    qCDebug(lc_social) << "after load";
}

void dlg_facebook::url_change(const QUrl& url)
{
    qCDebug(lc_social) << "vortel viewer facebook url=" << social_loggable(url);
    const QString found = token_of_redirect(url);
    // The token must be set before done(1), because done() emits finished(int) and the caller
    // reads get_token() from there. The visibility test keeps a later address change from ending
    // the dialog a second time.
    if (!found.isEmpty()) {
        qCDebug(lc_social) << "vortel regexp access_token";
        token = found;
        restore_if_max(ui->btn_max);
        fail_timer->stop();
        silence_view(ui->webView);
        load_result = true;
        is_start = false;
        if (isVisible())
            done(1);
        return;
    }
    // A refusal takes the same way out as the close button, so the user gets result 0 and an empty
    // token without a failure message.
    if (is_refusal(url)) {
        load_result = true;
        is_start = false;
        on_btn_close_clicked();
    }
}

void dlg_facebook::slot_start_load()
{
    qCDebug(lc_social) << "vortel is start=" << is_start;
    is_start = true;
    load_result = true;
}

void dlg_facebook::load_finish(bool ok)
{
    qCDebug(lc_social) << "vortel ok=" << ok;
    qCDebug(lc_social) << "vortel current url=" << social_loggable(ui->webView->url());
    // The view also reports false for a load that was cancelled by the next one, so a failure only
    // arms the timer. If the next load starts 50 ms later, is_start is true again when the 200 ms
    // are up and slot_timeout() stays silent; if that load has already succeeded, the timer was
    // stopped here.
    load_result = ok;
    fail_timer->stop();
    is_start = false;
    if (!ok)
        fail_timer->start(200);
}

void dlg_facebook::slot_timeout()
{
    if (is_start)
        return;
    // The box is modal, and the dialog closes only after the user has confirmed it.
    class_message_box box(tr("Failed"),
                          class_social_failure::message(
                              tr("The network is not available,please check it and try again."),
                              certificate_refused ? social_failure::certificate : social_failure::none),
                          QMessageBox::Ok, nullptr);
    box.exec();
    on_btn_close_clicked();
}

void dlg_facebook::link_click(const QUrl& url)
{
    qCDebug(lc_social) << "vortel lick_click url=" << social_loggable(url);
    if (!is_followable(url))
        return;
    // Kept fully encoded so that parsing the text again in load_url() gives the same address.
    // load_url() takes a non-const reference, hence the local variable.
    QString text = url.toString(QUrl::FullyEncoded);
    load_url(text);
}

// Only logs. The reply still belongs to the web page and must not be deleted here. Header names
// are written without their values.
void dlg_facebook::handleNetworkFinished(QNetworkReply* reply)
{
    qCDebug(lc_social) << "vortel gps_page facebook httpStatus="
                       << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qCDebug(lc_social) << "vortel gps_page facebook reply url=" << social_loggable(reply->url());
    qCDebug(lc_social) << "vortel gps_page facebook reply HttpReasonPhrase="
                       << reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    qCDebug(lc_social) << "vortel gps_page facebook Attribute 2="
                       << social_loggable(
                              reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
    for (const QByteArray& name : reply->rawHeaderList())
        qCDebug(lc_social) << "vortel facebook gps_page header " << name;
    qCDebug(lc_social) << "vortel facebook gps_page facebook error" << int(reply->error());
}

// Without a call to ignoreSslErrors() Qt ends the request with an error. If that makes the page
// load fail, the flag picks the message that slot_timeout() shows.
void dlg_facebook::handle_ssl(QNetworkReply* reply, const QList<QSslError>& errors)
{
    Q_UNUSED(reply)
    // Never ignored: the page fails, and its failure says why.
    certificate_refused = true;
    qCDebug(lc_social) << "vortel facebook handle_ssl";
    for (const QSslError& error : errors) {
        qCDebug(lc_social) << "vortel facebook dlg_facebook error code=" << int(error.error());
        qCDebug(lc_social) << "vortel facebook dlg_facebook error string=" << error.errorString();
    }
}

void dlg_facebook::on_btn_max_clicked()
{
    qCDebug(lc_social) << "vortel dlg_facebook on_btn_max_clicked";
    toggle_max(ui->btn_max);
}

// Also called for a refusal and after a failed load. Clearing the token before done(0) makes sure
// the caller finds none.
void dlg_facebook::on_btn_close_clicked()
{
    fail_timer->stop();
    restore_if_max(ui->btn_max);
    token.clear();
    silence_view(ui->webView);
    if (isVisible())
        done(0);
}

// Runs for every ending, including those that do not come through the buttons. After a button or a
// token the same steps have already run once, so they must stand being repeated.
void dlg_facebook::slot_done()
{
    qCDebug(lc_social) << "vortel dlg_facebook slot done";
    fail_timer->stop();
    silence_view(ui->webView);
    restore_if_max(ui->btn_max);
}

void dlg_facebook::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    // bottom() is the last row inside the title, so a title of height 30 at the top has bottom 29
    // and double clicks down to y = 30 count.
    if (event->pos().y() <= ui->wg_title->geometry().bottom() + 1)
        on_btn_max_clicked();
}

void dlg_facebook::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void dlg_facebook::changeEvent(QEvent* event)
{
    class_sns_dialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Dialog"));
        ui->btn_max->setText(QString());
        ui->btn_close->setText(QString());
    }
}
