/*
 * Keeps a tweet within a length limit while it is typed, by cutting the excess out of the text
 * after a change. set_content() fills the editor, on_textEdit_textChanged() asks chars_left() how
 * far the text is over and removes that much, and Send and Cancel only call the model, which
 * decides when the editor closes. The limit is settled in the constructor and does not change
 * afterwards.
 */
#include "edit_message_twitter.h"
#include "ui_edit_message_twitter.h"

#include "class_config_xml.h"
#include "class_dialog_keys.h"
#include "class_sns_dialog.h"
#include "social_log.h"
#include "twitter_model.h"

#include <QEvent>
#include <QTextCursor>

namespace {
// The form's own limit, used when the installation names none.
const int default_max_chars = 140;
} // namespace

edit_message_twitter::edit_message_twitter(twitter_model* model, QWidget* parent)
    : class_widget_frameless(parent), ui(new Ui::edit_message_twitter), model(model), max_chars(0)
{
    ui->setupUi(this);
    class_dialog_keys::set_cancel(this, ui->cancel);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(ui->cancel, SIGNAL(clicked()), model, SLOT(on_cancel_click()));
    bool ok = false;
    max_chars = class_config_xml(QStringLiteral("app_config.xml"))
                    .get_value(QStringLiteral("twitter_maxword"))
                    .toInt(&ok);
    // toInt() gives 0 with ok false for an empty or non-numeric entry. Zero and negative limits
    // are turned down too, since no text could stay within them.
    if (!ok || max_chars <= 0)
        max_chars = default_max_chars;
    ui->label_limit->hide();
    ui->label_fixed_wording->hide();
    load_style_sheet();
}

edit_message_twitter::~edit_message_twitter()
{
    delete ui;
}

void edit_message_twitter::load_style_sheet()
{
    class_sns_dialog::apply_style(this, QStringLiteral("edit_message_twitter.qss"));
}

// "hello 1234567" becomes "hello #1234567"; a text of exactly seven characters gets the "#" in
// front. The added character counts against the limit like any other.
void edit_message_twitter::set_content(QString text, const QString& name)
{
    // A text shorter than the seven characters of its tail gets no "#".
    if (text.size() >= 7)
        text.insert(text.size() - 7, QLatin1Char('#'));
    qCDebug(lc_social) << "vortel setMessage";
    ui->lb_title->setText(name);
    ui->textEdit->setPlainText(text);
    ui->textEdit->setFocus();
}

int edit_message_twitter::chars_left() const
{
    return max_chars - ui->textEdit->toPlainText().size();
}

void edit_message_twitter::set_name(QString name)
{
    ui->lb_title->setText(name);
}

void edit_message_twitter::on_send_clicked()
{
    model->post_message(ui->textEdit->toPlainText());
}

void edit_message_twitter::on_textEdit_textChanged()
{
    const int left = chars_left();
    qCDebug(lc_social) << "vortel on_textEdit_textChanged";
    qCDebug(lc_social) << "vortel left =" << left;
    if (left >= 0)
        return;
    QString text = ui->textEdit->toPlainText();
    const int length = text.size();
    const int position = ui->textEdit->textCursor().position();
    // The characters just typed or pasted end at the cursor; a cursor nearer
    // the start than the excess (text set from outside) cuts the tail.
    const int cut_end = position + left >= 0 ? position : length;
    // With a limit of 140, 143 characters and the cursor at 50, left is -3 and positions 47 to 49
    // go. With the cursor at 0, cut_end is 143 and the last three characters go.
    text.remove(cut_end + left, -left);
    qCDebug(lc_social) << "vortel cursor pos=" << position;
    qCDebug(lc_social) << "vortel cursor end=" << length;
    // Without the blocker, setPlainText() would emit textChanged and enter this slot again from
    // within itself.
    const QSignalBlocker block(ui->textEdit);
    ui->textEdit->setPlainText(text);
    QTextCursor cursor = ui->textEdit->textCursor();
    // setPlainText() moves the cursor to the start, so it is put back where the cut was made and
    // typing goes on there.
    cursor.setPosition(cut_end + left);
    ui->textEdit->setTextCursor(cursor);
}

void edit_message_twitter::changeEvent(QEvent* event)
{
    class_widget_frameless::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
