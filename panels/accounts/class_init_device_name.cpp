/*
 * Runs a modal dialog around one line edit, with bl_interface as the way to and from the device.
 * The constructor reads nothing, so the owner calls readDeviceName to fill the field before
 * showing it. Edits recolour the prompt through textChanged, and OK or Cancel ends the dialog
 * through done(). The on_... slots are connected by setupUi through their names, so renaming a
 * widget in the form silently cuts its slot off.
 */
#include "class_init_device_name.h"

#include "class_bl_interface.h"
#include "class_dialog_keys.h"
#include "class_style_sheet.h"
#include "td_log.h"
#include "ui_class_init_device_name.h"

// bl_interface is only borrowed: the destructor deletes ui alone, so the interface has to outlive
// the dialog.
class_init_device_name::class_init_device_name(class_bl_interface* bl_interface, QWidget* parent)
    : class_dialog_base(parent), ui(new Ui::class_init_device_name), bl_interface(bl_interface)
{
    ui->setupUi(this);
    class_dialog_keys::set_default(ui->btnOK);
    class_dialog_keys::set_cancel(this, ui->btnCancel);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
}

class_init_device_name::~class_init_device_name()
{
    delete ui;
}

void class_init_device_name::clearDeviceName()
{
    ui->leDeviceName->clear();
    ui->leDeviceName->setFocus();
    repaint();
}

// A failed read leaves the field as it was. The colour is set last because setText runs the
// textChanged slot first; the prompt thus ends black even if the field is empty.
void class_init_device_name::readDeviceName()
{
    QString name;
    if (bl_interface->setting_status_get_device_name(name) == NORVIK_OK) {
        ui->leDeviceName->setText(name);
        qCDebug(TD_LOG) << "class_init_device_name::readDeviceName" << name;
    }
    ui->lbPromot->setStyleSheet(QStringLiteral("color:black;"));
}

void class_init_device_name::on_leDeviceName_textChanged(const QString& text)
{
    ui->lbPromot->setStyleSheet(text.isEmpty() ? QStringLiteral("color:red;")
                                               : QStringLiteral("color:black;"));
}

void class_init_device_name::on_btnOK_clicked()
{
    const QString name = ui->leDeviceName->text();
    if (name.isEmpty()) {
        ui->lbPromot->setStyleSheet(QStringLiteral("color:red;"));
        return;
    }
    // A refused write also closes the dialog, with 0, so the caller cannot tell it from Cancel by
    // the result.
    const int result = bl_interface->setting_status_set_device_name(name);
    qCDebug(TD_LOG) << "Init Device name return:" << result;
    done(result == NORVIK_OK ? 1 : 0);
}

void class_init_device_name::on_btnCancel_clicked()
{
    // Emptying a filled field turns the prompt red through textChanged; readDeviceName makes it
    // black again.
    clearDeviceName();
    done(0);
}

void class_init_device_name::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_init_device_name::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
