/*
 * Shows Twitter's authorisation page and looks for a PIN in its HTML while it loads. Progress
 * reports drive the search; a hit only reveals the entry panel, and the user still has to type and
 * confirm the PIN. pin stays empty until then, which is how the caller tells a confirmed dialog
 * from a closed one. Each new load resets the progress and result state, and slot_done() quiets
 * the view at every ending.
 */
#include "dlg_twitter.h"

#include "class_dialog_keys.h"
#include "social_failure.h"
#include "ui_dlg_twitter.h"

#include "class_message_box.h"
#include "class_social_settings.h"
#include "social_log.h"

#include <QEvent>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>

dlg_twitter::dlg_twitter(QWidget* parent)
    : class_sns_dialog(parent), load_result(true), ui(new Ui::dlg_twitter), timer_first(nullptr),
      timer_second(nullptr), is_start(false), last_progress(0)
{
    class_social_settings::install_trusted_certificates();
    // This also connects the on_btn_..._clicked() slots to their buttons by name, which is why no
    // connect() for them appears below.
    ui->setupUi(this);
    class_dialog_keys::set_no_default(this);
    class_dialog_keys::set_cancel(this, ui->btn_close);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    QWebPage* page = ui->webView->page();
    connect(ui->webView, SIGNAL(loadFinished(bool)), this, SLOT(load_finish(bool)));
    connect(ui->webView, SIGNAL(loadStarted()), this, SLOT(slot_start_load()));
    connect(ui->webView, SIGNAL(urlChanged(QUrl)), this, SLOT(url_change(QUrl)));
    connect(page->networkAccessManager(), SIGNAL(sslErrors(QNetworkReply*, QList<QSslError>)), this,
            SLOT(handle_ssl(QNetworkReply*, QList<QSslError>)));
    connect(page, SIGNAL(loadProgress(int)), this, SLOT(load_percent(int)));
    connect(this, SIGNAL(finished(int)), this, SLOT(slot_done()));
    page->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    connect(ui->webView, SIGNAL(linkClicked(QUrl)), this, SLOT(link_click(QUrl)));
    connect(page->networkAccessManager(), SIGNAL(finished(QNetworkReply*)), this,
            SLOT(handleNetworkFinished(QNetworkReply*)));

    // Nothing arms these; they are kept stopped at every end of a load.
    timer_first = new QTimer(this);
    timer_first->setSingleShot(true);
    timer_second = new QTimer(this);
    timer_second->setSingleShot(true);
    connect(timer_first, SIGNAL(timeout()), this, SLOT(slot_timeout()));

    // The hidden state doubles as the mark that no PIN has been found yet; load_percent() tests it
    // before searching.
    ui->widget_pin->hide();
    normal_rect = normalGeometry();
    if (apply_style(this, QStringLiteral("dlg_twitter.qss")))
        apply_style(ui->btn_max, QStringLiteral("button_max_normal.qss"));
    // Must come after set_no_default(), so that this button ends up as the default and Enter in
    // the PIN field confirms.
    ui->btn_pin->setDefault(true);
    ui->btn_pin->setAutoDefault(true);
}

dlg_twitter::~dlg_twitter()
{
    delete ui;
}

QString dlg_twitter::pin_in_page(const QString& html)
{
    // Matches the exact markup around the number: "code-desc"><code>1234567</code> gives 1234567.
    // Extra spaces, attributes or non-digits in between give no match and an empty result. The
    // pattern is static, so it is built only once.
    static const QRegularExpression pattern(QStringLiteral("\"code-desc\"><code>([0-9]+)</code>"));
    return pattern.match(html).captured(1);
}

void dlg_twitter::load_url(QString& url)
{
    // An address with escapes is decoded in two ways, and the decoded text is used only if both
    // agree; otherwise the encoded form is loaded as it came. The replacement goes through the
    // reference, so the caller's string changes too. An address without a percent sign is left
    // alone.
    if (url.contains(QLatin1Char('%'))) {
        const QString as_url = QUrl::fromEncoded(url.toUtf8()).toString(QUrl::FullyDecoded);
        const QString as_text = QUrl::fromPercentEncoding(url.toUtf8());
        qCDebug(lc_social) << "vortel urlString1=" << social_loggable(QUrl(as_url));
        qCDebug(lc_social) << "vortel urlString2=" << social_loggable(QUrl(as_text));
        if (as_url == as_text) {
            qCDebug(lc_social) << "vortel urlString2 == urlString1";
            url = as_text;
        }
    }
    const QUrl target(url);
    qCDebug(lc_social) << "before load=" << social_loggable(target);
    ui->webView->load(target);
    qCDebug(lc_social) << "after load";
}

void dlg_twitter::stop_timers()
{
    timer_first->stop();
    timer_second->stop();
}

void dlg_twitter::slot_start_load()
{
    qCDebug(lc_social) << "vortel is start=" << is_start;
    is_start = true;
    load_result = true;
    // A new page counts from zero again. With 100 left over from the page before, reports from 13
    // to 98 would not pass the step test in load_percent(), and the PIN would be looked for only
    // at the very end.
    last_progress = 0;
}

void dlg_twitter::load_finish(bool ok)
{
    stop_timers();
    is_start = false;
    qCDebug(lc_social) << "vortel ok=" << ok;
    // A failure is only recorded here; the dialog stays open, and class_twitter_sign_in::finish()
    // logs the value when no PIN was given.
    load_result = ok;
}

void dlg_twitter::load_percent(int percent)
{
    if (percent > 39)
        timer_second->stop();
    // Turning the page into HTML is costly, so it is done only after a jump of more than 4 points
    // or above 98. For reports 10, 14, 17, 30 and 100 the search runs at 30 and 100: 10 is too
    // early, 14 is not above 10 + 4, and 17 is not above 14 + 4. Once the panel is shown or a PIN
    // is set, searching stops. isHidden() asks for the panel's own state, whether or not the
    // dialog is on screen.
    if (pin.isEmpty() && ui->widget_pin->isHidden() && percent > 12 &&
        (percent > 98 || percent > last_progress + 4)) {
        const QString html = ui->webView->page()->mainFrame()->toHtml();
        if (!pin_in_page(html).isEmpty()) {
            qCDebug(lc_social) << "vortel pin matched=";
            // The number found is not copied into the field or into pin; the match only proves
            // that the page shows one.
            ui->widget_pin->show();
            ui->label_pin->setStyleSheet(QStringLiteral("color: red"));
            ui->lineEdit->setFocus();
        }
    }
    // Updated for skipped reports as well, so the step is measured from the previous report and
    // not from the last search.
    last_progress = percent;
}

void dlg_twitter::on_btn_pin_clicked()
{
    // Blank input leaves pin empty and the dialog open. Other text is accepted as typed, without a
    // check for digits, and it is left to the service to judge it.
    pin = ui->lineEdit->text().trimmed();
    if (pin.isEmpty())
        return;
    restore_if_max(ui->btn_max);
    stop_timers();
    silence_view(ui->webView);
    load_result = true;
    is_start = false;
    // pin is already set here, because finished(int) is emitted from within done() and its
    // receiver reads get_pin().
    if (isVisible())
        done(1);
}

void dlg_twitter::on_btn_close_clicked()
{
    stop_timers();
    restore_if_max(ui->btn_max);
    // An empty pin is what makes class_twitter_sign_in::finish() report abandoned.
    pin.clear();
    silence_view(ui->webView);
    if (isVisible())
        done(0);
}

// Also covers endings that bypass the two buttons; after a button it repeats steps that have
// already run.
void dlg_twitter::slot_done()
{
    stop_timers();
    silence_view(ui->webView);
    restore_if_max(ui->btn_max);
}

void dlg_twitter::slot_timeout()
{
    if (is_start)
        return;
    class_message_box box(tr("Failed"),
                          class_social_failure::message(
                              tr("The network is not available,please check it and try again."),
                              certificate_refused ? social_failure::certificate : social_failure::none),
                          QMessageBox::Ok, nullptr);
    box.exec();
    on_btn_close_clicked();
}

void dlg_twitter::link_click(const QUrl& url)
{
    qCDebug(lc_social) << "vortel twitter lick_click url=" << social_loggable(url);
    if (!is_followable(url))
        return;
    QString text = url.toString(QUrl::FullyEncoded);
    load_url(text);
}

// Only logs, since in this flow the PIN appears in the page's content and not in its address.
void dlg_twitter::url_change(const QUrl& url)
{
    qCDebug(lc_social) << "vortel url change url=" << social_loggable(url);
}

void dlg_twitter::handleNetworkFinished(QNetworkReply* reply)
{
    qCDebug(lc_social) << "vortel gps_page twitter httpStatus="
                       << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qCDebug(lc_social) << "vortel gps_page twitter reply url=" << social_loggable(reply->url());
    qCDebug(lc_social) << "vortel gps_page twitter reply HttpReasonPhrase="
                       << reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    for (const QByteArray& name : reply->rawHeaderList())
        qCDebug(lc_social) << "vortel twitter gps_page header " << name;
    qCDebug(lc_social) << "vortel twitter gps_page twitter error" << int(reply->error());
}

void dlg_twitter::handle_ssl(QNetworkReply* reply, const QList<QSslError>& errors)
{
    Q_UNUSED(reply)
    // Never ignored: the page fails, and its failure says why.
    certificate_refused = true;
    qCDebug(lc_social) << "vortel twitter handle_ssl";
    for (const QSslError& error : errors)
        qCDebug(lc_social) << "vortel twitter handle_ssl error code=" << int(error.error());
}

void dlg_twitter::on_btn_max_clicked()
{
    toggle_max(ui->btn_max);
}

void dlg_twitter::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (event->pos().y() <= ui->wg_title->geometry().bottom() + 1)
        on_btn_max_clicked();
}

void dlg_twitter::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void dlg_twitter::changeEvent(QEvent* event)
{
    class_sns_dialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() puts the form's texts back on all widgets, so the two title buttons have
        // to be emptied after it.
        ui->retranslateUi(this);
        ui->btn_max->setText(QString());
        ui->btn_close->setText(QString());
    }
}
