/*
 * Shows the messages in a table and the clicked one as HTML with links. Two flags steer the page:
 * logged_in follows the login status, and loaded says whether the model holds the list. The list
 * is read only when the page is both logged in and visible, so a login while hidden is just noted
 * and showEvent loads later. A logout or a lost device takes both flags down, and new messages are
 * ignored until the list is loaded again.
 */
#include "class_mail_device_setting_main.h"

#include "class_bl_interface.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_style_sheet.h"
#include "class_tableview_model.h"
#include "td_log.h"
#include "ui_class_mail_device_setting_main.h"

#include <QDesktopServices>
#include <QEvent>
#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int detail_line_height = 22;
constexpr int clear_delay_ms = 100;

// Web addresses in a message become links; other schemes stay text.
const QRegularExpression& link_pattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("(http|https)://[a-zA-Z0-9\\-_\\|]+(\\.[a-zA-Z0-9\\-_\\|]+)+"
                       "([a-zA-Z0-9\\-\\.,@?^=%&:/~\\+#]*[a-zA-Z0-9\\-\\@?^=%&/~\\+#])?"));
    return pattern;
}

QString plain_run(const QStringRef& run)
{
    // Escaping comes first; the other way round, the "&" of each "&nbsp;" would be escaped too and
    // show as text.
    return run.toString().toHtmlEscaped().replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
}

} // namespace

class_mail_device_setting_main::class_mail_device_setting_main(class_bl_interface* bl_interface,
                                                               QWidget* parent)
    : QWidget(parent), ui(new Ui::class_mail_device_setting_main), bl_interface(bl_interface)
{
    ui->setupUi(this);
    if (bl_interface)
        connect(bl_interface, &class_bl_interface::signal_sms_new_arrival, this,
                &class_mail_device_setting_main::slot_sms_new_arrival);
    // The model gets no parent here; the destructor deletes it.
    list_model = new class_tableview_model(bl_interface);
    ui->tableView->setModel(list_model);
    loaded = logged_in = false;

    QPalette palette = ui->textEdit->palette();
    // Set for all three groups so that the text area paints no background of its own in any state,
    // also while the page is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Base, QBrush(Qt::NoBrush));
    ui->textEdit->setPalette(palette);
    ui->textEdit->setWordWrapMode(QTextOption::WrapAnywhere);
    ui->textEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // A link opens in the system's browser only after the page has checked it.
    ui->textEdit->setOpenExternalLinks(false);
    // Otherwise the browser would try to load a clicked link as its own next document.
    // anchorClicked is still emitted.
    ui->textEdit->setOpenLinks(false);
    connect(ui->textEdit, &QTextBrowser::anchorClicked, this,
            &class_mail_device_setting_main::slot_anchor_clicked);
    // With this as the context object, the call is dropped if the page is destroyed before the
    // time is up.
    QTimer::singleShot(clear_delay_ms, this, &class_mail_device_setting_main::clear_text);
}

class_mail_device_setting_main::~class_mail_device_setting_main()
{
    // The view must let go of the model before the model is deleted, and it can be reached only
    // while ui exists. The view itself is a child widget and outlives this body.
    ui->tableView->setModel(nullptr);
    delete ui;
    delete list_model;
}

// A load that failed leaves loaded false, so each later show tries again.
void class_mail_device_setting_main::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!logged_in)
        update_widget_state(false);
    else if (!loaded)
        load_list();
}

void class_mail_device_setting_main::slot_init_login_status(bool login)
{
    logged_in = login;
    // On a visible page a login reads the list again even when it was already loaded.
    if (!login)
        update_widget_state(false);
    else if (isVisible())
        load_list();
}

// A new connection does nothing by itself: loading waits for the login status. On a disconnect
// only the flags and the open message are reset here; the rows are cleared by
// update_widget_state(false), for instance on the next show without a login.
void class_mail_device_setting_main::slot_device_status_changed(bool connected)
{
    if (connected)
        return;
    loaded = logged_in = false;
    clear_text();
}

void class_mail_device_setting_main::load_list()
{
    loaded = list_model->load_messages();
    if (!loaded)
        qCDebug(TD_LOG) << "vortel The mail load failed!";
    // Runs after a failed load as well: the page is enabled by the login, not by the success of
    // the load.
    update_widget_state(logged_in);
}

// Not just a switch: false also drops the login, the rows and the open message. True leaves the
// flags to the caller.
void class_mail_device_setting_main::update_widget_state(bool enable)
{
    if (enable) {
        setEnabled(true);
        return;
    }
    logged_in = loaded = false;
    list_model->clear_messages();
    clear_text();
    setEnabled(false);
}

void class_mail_device_setting_main::clear_text()
{
    // Tells changeEvent that there is no message to show again.
    showing = false;
    ui->textEdit->clear();
    ui->label_time->clear();
}

// Connected by its name in setupUi, as is on_pushButton_clicked: renaming the slot or the widget
// in the form breaks the link without a compile error.
void class_mail_device_setting_main::on_tableView_clicked(QModelIndex index)
{
    show_detail(list_model->message_at(index));
}

void class_mail_device_setting_main::show_detail(const class_msg& message)
{
    qCDebug(TD_LOG) << "vortel class_mail_device_setting_main set_detail";
    // The copy is kept so that changeEvent can build the text again.
    shown = message;
    showing = true;
    ui->label_time->setText(tr("Time:") + message.time.toString(QStringLiteral("yyyy/MM/dd hh:mm")));
    // The design's lines at 96 DPI, as tall again as the font grows with the DPI.
    const int line_height = qRound(detail_line_height * ui->textEdit->logicalDpiY() / 96.0);
    ui->textEdit->setHtml(to_detail_html(tr("Content: ") + message.body, line_height));
}

// Makes one paragraph per line. Empty parts are skipped before "\r" is removed, so "a\n\nb" gives
// two paragraphs, while "a\r\n\r\nb" gives three, the middle one holding a "&nbsp;" to keep its
// height.
QString class_mail_device_setting_main::to_detail_html(const QString& text, int line_height)
{
    const QString open =
        // 10.5 pt is the design's 14 px at 96 DPI, and follows a larger font DPI.
        QStringLiteral(
            "<p style=\"margin:0px; line-height:%1px; font-family:'MS Gothic'; font-size:10.5pt\">")
            .arg(line_height);
    QString html;
    for (QString piece : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        piece.remove(QLatin1Char('\r'));
        html += open;
        if (piece.isEmpty()) {
            html += QLatin1String("&nbsp;");
        } else {
            int done = 0;
            QRegularExpressionMatchIterator links = link_pattern().globalMatch(piece);
            while (links.hasNext()) {
                const QRegularExpressionMatch link = links.next();
                html += plain_run(piece.midRef(done, link.capturedStart() - done));
                // Escaped because it lands both in the href and in the visible text. A "%20" in
                // the address is left alone, as arg is called only once on the template.
                const QString address = link.captured().toHtmlEscaped();
                html += QStringLiteral("<a href=\"%1\"><span style=\" text-decoration: underline; "
                                       "color:#0000ff;\">%1</span></a>")
                            .arg(address);
                done = link.capturedEnd();
            }
            html += plain_run(piece.midRef(done));
        }
        html += QLatin1String("</p>");
    }
    // The message is the sender's: its text stays out of the log.
    qCDebug(TD_LOG) << "vortel ret_str" << html.size() << "characters";
    return html;
}

// Checks the URL as the browser hands it over, independently of the pattern that made the link.
bool class_mail_device_setting_main::may_open(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void class_mail_device_setting_main::slot_anchor_clicked(const QUrl& url)
{
    if (may_open(url))
        QDesktopServices::openUrl(url);
    else
        qCDebug(TD_LOG) << "vortel a link that is no web address is not opened";
}

void class_mail_device_setting_main::slot_sms_new_arrival(class_msg message, unsigned int delete_index)
{
    // Nothing is lost by leaving early: load_list has yet to fill the model.
    if (!logged_in || !loaded)
        return;
    // The scroll position is taken before the model changes, to be restored against the new range
    // at the end.
    QScrollBar* bar = ui->tableView->verticalScrollBar();
    const int old_maximum = bar->maximum();
    const int old_value = bar->value();
    const QModelIndexList selected = ui->tableView->selectionModel()->selectedIndexes();
    const int selected_row = selected.isEmpty() ? -1 : selected.first().row();
    const int row = list_model->add_new_message(message, selected_row, delete_index);
    qCDebug(TD_LOG) << "vortel slot_sms_new_arrival row" << row;
    if (list_model->load_failed()) {
        // The list had to be read again and could not be: read it on the next show.
        loaded = false;
        qCDebug(TD_LOG) << "vortel The mail load failed!";
    }
    if (row == -1) {
        ui->tableView->clearSelection();
        clear_text();
    } else {
        // Selecting by code emits no clicked signal, so the open message stays as it is.
        ui->tableView->setCurrentIndex(list_model->index(row, 2));
    }
    // Lays the rows out now, so that the maximum read next already counts the changed rows.
    ui->tableView->doItemsLayout();
    const int maximum = bar->maximum();
    // Keeps the distance to the bottom, which holds the view still when rows are added above it:
    // value 10 of 40 becomes 11 of 41. The bounds catch a list that got shorter. It also overrides
    // any scrolling done by setCurrentIndex.
    bar->setValue(qBound(0, old_value + maximum - old_maximum, maximum));
}

void class_mail_device_setting_main::on_pushButton_clicked()
{
    // Any result but NORVIK_OK counts as a failure. The list is not read again here.
    if (bl_interface->general_setting_resend_of_mail() == NORVIK_OK) {
        class_message_box_fade(tr("Retrieved successfully."), true).exec();
    } else {
        class_message_box box(tr("Attention"), tr("Retrieve failed!"), QMessageBox::Ok);
        box.exec();
    }
}

void class_mail_device_setting_main::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

// The "Time:" and "Content: " prefixes are translated when the text is built, so an open message
// takes on the new language only by being built again from the stored copy.
void class_mail_device_setting_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The form's texts put back "Time:" alone: the open message is shown again.
        if (showing)
            show_detail(shown);
        else
            clear_text();
    }
}
