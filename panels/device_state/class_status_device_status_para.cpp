/*
 * Shows a device's record as text and bars, and turns the user's reset and the wish for fresh
 * figures into signals. A record arrives in slot_init_device_status, which keeps a copy before
 * show_status writes it to the form. The name is kept a second time, because a tab change can
 * bring a newer one than the record holds. After a language change, changeEvent fills the form
 * again from these copies. The timer is started and stopped through slots, and its ticks are not
 * handled by the page itself.
 */
#include "class_status_device_status_para.h"

#include "class_message_box.h"
#include "class_style_sheet.h"
#include "td_log.h"
#include "ui_class_status_device_status_para.h"

#include <QEvent>
#include <QKeyEvent>

namespace {
const double mebibyte = 1048576.0;
}

class_status_device_status_para::class_status_device_status_para(QWidget* parent)
    : QWidget(parent), ui(new Ui::class_status_device_status_para)
{
    // setupUi also connects on_btn_reset_clicked to btn_reset by name, so renaming either one
    // breaks the connection without a compile error.
    ui->setupUi(this);
    // A member that is also a child, so that it can be found by name.
    _timer.setParent(this);
    // Being a member, the timer is destroyed before QWidget's destructor deletes the children, and
    // it leaves the child list as it goes, so having a parent does not delete it twice.
    _timer.setObjectName(QStringLiteral("_timer"));
    set_captions();
    clear_values();
}

// Until the first record the page shows no values, not the form's placeholders.
void class_status_device_status_para::clear_values()
{
    for (QLabel* value : {ui->label_storage_loaded, ui->label_battery_loaded, ui->label_version_loaded})
        value->clear();
}

// Besides the captions this blanks name, number and mail to a single space, so a caller that holds
// a record must write the values again afterwards.
void class_status_device_status_para::set_captions()
{
    ui->label_name->setText(tr("Name: "));
    ui->label_mobile->setText(tr("Mobile Number: "));
    ui->label_mail->setText(tr("Mail: "));
    ui->label_storage->setText(tr("Storage: "));
    ui->label_battery->setText(tr("Battery: "));
    ui->label_version->setText(tr("Version Information: "));
    ui->label_name_loaded->setText(tr(" "));
    ui->label_mobile_loaded->setText(tr(" "));
    ui->label_mail_loaded->setText(tr(" "));
}

class_status_device_status_para::~class_status_device_status_para()
{
    qCDebug(TD_LOG) << "class_status_device_status_para: _timer.stop()";
    _timer.stop();
    delete ui;
}

// The record is copied, so the sender's object need not outlive the call. Its name also replaces
// one that an earlier tab change brought.
void class_status_device_status_para::slot_init_device_status(const class_setting_status& device_status)
{
    shown = device_status;
    shown_name = device_status.device_name;
    show_status(device_status);
}

// Storage figures are divided by 1048576: a total of 104857600 with 26214400 free gives 100 and
// 25, so the label reads "75.00 / 100.00MByte" and the bar stands at 75 of 100.
void class_status_device_status_para::show_status(const class_setting_status& device_status)
{
    const double total = device_status.storage_total / mebibyte;
    // A device that reports more free than in all has used none, not less than none.
    const double used = qMax(0.0, total - device_status.storage_free / mebibyte);
    ui->label_name_loaded->setText(device_status.device_name);
    ui->label_mobile_loaded->setText(device_status.device_msisdn);
    ui->label_mail_loaded->setText(device_status.device_mail);
    ui->label_storage_loaded->setText(QString::number(used, 'f', 2) + QStringLiteral(" / ") +
                                      QString::number(total, 'f', 2) + tr("MByte"));
    ui->label_battery_loaded->setText(QString::number(device_status.device_battery) + QLatin1Char('%'));
    ui->label_version_loaded->setText(device_status.device_version);
    ui->progressBar_storage->setTextVisible(false);
    ui->progressBar_battery->setTextVisible(false);
    // A range of 0 to 0 is Qt's busy indicator: a device that reports no storage gets an empty bar.
    ui->progressBar_storage->setRange(0, qMax(1, static_cast<int>(total)));
    // Set after the range, since QProgressBar ignores a value outside its current range. Fractions
    // are cut off: 75.9 used fills the bar to 75.
    ui->progressBar_storage->setValue(static_cast<int>(used));
    ui->progressBar_battery->setRange(0, 100);
    // A battery figure outside 0 to 100 leaves the bar where it was, while the label still shows
    // the number.
    ui->progressBar_battery->setValue(device_status.device_battery);
}

void class_status_device_status_para::on_btn_reset_clicked()
{
    class_message_box box(tr("Attention"),
                          QStringLiteral("<p style='line-height:20px'>") +
                              tr("It will delete all the registered information such as log and registered "
                                 "member data, continue?") +
                              QStringLiteral("</p>"),
                          QMessageBox::Yes | QMessageBox::No);
    // An answer other than Yes ends here with nothing sent. The page keeps its values either way
    // until a new record arrives.
    if (box.exec() == QMessageBox::Yes)
        emit signal_reset_device_status();
}

void class_status_device_status_para::slot_change_skin(int id)
{
    class_style_sheet::apply(this, class_style_sheet::skin_path(this, id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_status_device_status_para::slot_tabpage_change(int id, QString device_name)
{
    if (id != 0)
        return;
    // The record in shown keeps its old name, so this copy is what saves the new one from a
    // language change.
    shown_name = device_name;
    ui->label_name_loaded->setText(device_name);
    emit signal_refresh_battery_storage_from_main();
}

void class_status_device_status_para::slot_kill_timer()
{
    qCDebug(TD_LOG) << "class_status_device_status_para::slot_kill_timer()";
    _timer.stop();
}

void class_status_device_status_para::slot_start_timer(int time)
{
    // The time is in milliseconds. Starting a timer that already runs restarts it with the new
    // interval.
    _timer.start(time);
}

void class_status_device_status_para::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Swallowed: it reaches no parent either.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The order matters: retranslateUi puts the form's own texts back, set_captions replaces the
// captions and blanks three values, and the record is then written over them. The name comes last
// because shown_name may be newer than the record.
void class_status_device_status_para::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The form's texts would put "TextLabel" in place of the device's values.
    ui->retranslateUi(this);
    set_captions();
    if (shown)
        show_status(*shown);
    else
        clear_values();
    if (!shown_name.isNull())
        ui->label_name_loaded->setText(shown_name);
}

void class_status_device_status_para::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void class_status_device_status_para::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
}
