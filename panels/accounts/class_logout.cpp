/*
 * Asks for confirmation of a logout in a frameless modal dialog and passes the answer back only
 * through the result of exec(); restyling and translation are its sole other work.
 */
#include "class_logout.h"

#include "class_dialog_keys.h"
#include "class_style_sheet.h"
#include "ui_class_logout.h"

class_logout::class_logout(QWidget* parent) : class_dialog_base(parent), ui(new Ui::class_logout)
{
    // Creates the buttons that the next two calls need.
    ui->setupUi(this);
    class_dialog_keys::set_default(ui->btnOK);
    class_dialog_keys::set_cancel(this, ui->btnCancel);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
}

class_logout::~class_logout()
{
    delete ui;
}

void class_logout::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_logout::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
