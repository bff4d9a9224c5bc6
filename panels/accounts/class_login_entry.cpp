/*
 * Lets the user type the device password, has the device check it and then logs in, all within the
 * OK handler. Wrong passwords and an unanswered check keep the dialog open with a red prompt; a
 * failed login closes it with 0, a successful one with 1. The skip choice is written only after
 * the login, under a key made from the IMEI. The dialog object is reused, so resetEntry() has to
 * run before each showing. Questions and notices go through the shared box member, which lets the
 * owner end them from outside.
 */
#include "class_login_entry.h"

#include "class_bl_interface.h"
#include "class_config_xml.h"
#include "class_dialog_keys.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_style_sheet.h"
#include "td_log.h"
#include "ui_class_login_entry.h"

#include <QRegularExpressionValidator>

class_login_entry::class_login_entry(class_bl_interface* bl_interface, QWidget* parent)
    : class_dialog_base(parent), ui(new Ui::class_login_entry), bl_interface(bl_interface)
{
    ui->setupUi(this);
    class_dialog_keys::set_default(ui->btnOK);
    class_dialog_keys::set_cancel(this, ui->btnCancel);
    // The validator limits typing only: "abc" is a partial match and may stand in the field, while
    // an eleventh character is refused. The field is its parent and deletes it.
    ui->lePassword->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[A-Za-z0-9]{6,10}$")), ui->lePassword));
    ui->lePassword->setPlaceholderText(tr("Input password"));
    ui->lePassword->clear();
    ui->lePassword->setEchoMode(QLineEdit::Password);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
}

class_login_entry::~class_login_entry()
{
    delete ui;
}

// Brings the reused form back to its first state. The controller calls it before exec(), and the
// leaving buttons call it so that no typed password stays in the hidden field.
void class_login_entry::resetEntry()
{
    ui->cbSkipEntry->setChecked(false);
    ui->cbdisplay->setChecked(false);
    ui->lePassword->setPlaceholderText(tr("Input password"));
    ui->lePassword->clear();
    // Set explicitly, since unticking the display box fires its slot only if the box was ticked.
    ui->lePassword->setEchoMode(QLineEdit::Password);
    ui->lbPromot->setText(tr("Please input the password"));
    ui->lbPromot->setStyleSheet(QStringLiteral("#lbPromot{color:black;}"));
    // The user comes to type the password.
    ui->lePassword->setFocus();
    repaint();
}

void class_login_entry::show_prompt_error(const QString& text)
{
    ui->lbPromot->setText(text);
    ui->lbPromot->setStyleSheet(QStringLiteral("#lbPromot{color:red;}"));
}

// Two values are checked at each device call: the result says whether the call worked, the second
// value what the device decided. The second has meaning only when the result is NORVIK_OK.
void class_login_entry::on_btnOK_clicked()
{
    QString password = ui->lePassword->text();
    bool matches = false;
    int result = bl_interface->device_connection_verify_password(password, matches);
    qCDebug(TD_LOG) << "login entry#verify_password return:" << result
                    << " flag:" << (matches ? "true" : "false");
    // A compare that never reached the device says nothing about the password.
    if (result != NORVIK_OK) {
        show_prompt_error(tr("The device did not answer, please try again."));
        return;
    }
    if (!matches) {
        show_prompt_error(tr("The password is wrong, please try again!"));
        return;
    }

    int answer = 0;
    result = bl_interface->device_connection_send_login_to_device(answer);
    qCDebug(TD_LOG) << "class_login_entry #Login return:" << result << " err:" << answer;
    if (result != NORVIK_OK) {
        done(0);
        return;
    }
    if (answer != 0) {
        // done() comes first so that the entry is hidden before the error box opens. exec() still
        // returns only after this handler ends, so the caller goes on once the box is gone.
        done(0);
        showLoginError(answer);
        return;
    }

    QMultiMap<QString, QString> info;
    const int info_result = bl_interface->setting_status_get_device_version(info);
    qCDebug(TD_LOG) << "class_login_entry::isSkipPasswordEntry" << info;
    // A failed read and a missing entry both end as an empty string, which leads to the same path
    // below.
    const QString imei = info_result == NORVIK_OK ? info.value(QStringLiteral("Device_IMEI")) : QString();
    // Only a device with a usable IMEI has a key of its own; without one the
    // choice is not stored, so no skip is ever shared between devices.
    const QString key = class_config_xml::skip_password_key(imei);
    if (!key.isEmpty()) {
        class_config_xml config(QStringLiteral("app_config.xml"));
        // Both states are written, so an unticked box replaces a "1" from an earlier login.
        config.set_value(key, ui->cbSkipEntry->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    done(1);
}

// The controller calls this too, while the entry itself is hidden. Answer 3 gets the power hint;
// any other nonzero answer, such as 1, gets the general text.
void class_login_entry::showLoginError(int device_answer)
{
    if (device_answer == 0)
        return;
    const QString text = device_answer == 3
                             ? tr("The device is connected but powered off, please power on before log in.")
                             : tr("Login failed, please try later.");
    class_message_box message(tr("Failed"), text, QMessageBox::Ok, nullptr);
    box.run(message);
}

void class_login_entry::on_label_linkActivated(const QString&)
{
    class_message_box question(tr("Attention"), tr("Do you want to resend your password?"),
                               QMessageBox::Ok | QMessageBox::Cancel, nullptr);
    if (box.run(question) != QMessageBox::Ok)
        return;
    // Starting at -1 keeps an answer that was never filled in from passing as 0, the success
    // value.
    int answer = -1;
    const int result = bl_interface->device_connection_resend_password(answer);
    qCDebug(TD_LOG) << "User manager#resend pw return:" << result;
    if (result != NORVIK_OK)
        return;
    if (answer == 0) {
        class_message_box_fade notice(tr("The password has been sent."), true, nullptr);
        box.run(notice);
        return;
    }
    class_message_box message(tr("Attention"),
                              tr("Both TEL and Mail address are not set at owner, please set firstly."),
                              QMessageBox::Ok, this);
    box.run(message);
}

void class_login_entry::on_cbdisplay_stateChanged(int state)
{
    if (state == Qt::Checked)
        ui->lePassword->setEchoMode(QLineEdit::Normal);
    else if (state == Qt::Unchecked)
        ui->lePassword->setEchoMode(QLineEdit::Password);
}

void class_login_entry::on_btnCancel_clicked()
{
    resetEntry();
    done(0);
}

void class_login_entry::on_btnClose_clicked()
{
    resetEntry();
    done(0);
}

void class_login_entry::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_login_entry::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The placeholder is set in code, so it has to be set again after retranslateUi().
        ui->lePassword->setPlaceholderText(tr("Input password"));
    }
}
