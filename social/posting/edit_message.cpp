/*
 * Window in which the user edits a post before facebook_model sends it. The text goes to the model
 * through post_message(), and the model's signals come back to update the title or to trigger
 * another send. The window uses the model without owning it, so the model must not be null and
 * must outlive it.
 */
#include "edit_message.h"
#include "ui_edit_message.h"

#include "class_dialog_keys.h"
#include "class_sns_dialog.h"
#include "facebook_model.h"

#include <QEvent>

edit_message::edit_message(facebook_model* model, QWidget* parent)
    : class_widget_frameless(parent), ui(new Ui::edit_message), model(model)
{
    ui->setupUi(this);
    class_dialog_keys::set_cancel(this, ui->cancel);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(ui->cancel, SIGNAL(clicked()), model, SLOT(on_cancel_click()));
    // Queued, so the repeated send starts from the event loop after the model's emitting function
    // has returned, not nested inside it.
    connect(model, SIGNAL(sender_again()), this, SLOT(on_send_clicked()), Qt::QueuedConnection);
    connect(model, SIGNAL(get_name(QString)), this, SLOT(set_name(QString)));
    ui->label_fixed_wording->hide();
    class_sns_dialog::apply_style(this, QStringLiteral("edit_message.qss"));
}

edit_message::~edit_message()
{
    delete ui;
}

void edit_message::set_content(const QString& text, const QString& name)
{
    ui->lb_title->setText(name);
    // Set as plain text, so markup in the message shows up literally.
    ui->textEdit->setPlainText(text);
    ui->textEdit->setFocus();
}

void edit_message::set_name(QString name)
{
    ui->lb_title->setText(name);
}

void edit_message::on_send_clicked()
{
    // Reads the field at the moment of the call, so a repeated send includes edits made since the
    // first.
    model->post_message(ui->textEdit->toPlainText());
}

void edit_message::changeEvent(QEvent* event)
{
    class_widget_frameless::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
