/*
 * Shows the device login page: a password field, two check boxes, a resend link and a message
 * line. Slots store the connection, SIM status, open tab and the skip and saved flags in members,
 * and apply_device_state(), update_password_entry() and update_message() set the controls from
 * them. The page does not judge a password itself: it emits what was typed with the skip choice,
 * and other slots bring the verdict back. The message and prompt last shown are remembered, so
 * that a language change can write them again.
 */
#include "class_status_device_login.h"

#include "class_message_box.h"
#include "class_style_sheet.h"
#include "td_log.h"
#include "ui_class_status_device_login.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace {
// Six to ten letters or digits; the upper bound matches setMaxLength(10) in the constructor. As a
// validator it refuses a character such as "-" while typing, but "abc" counts as unfinished and
// stays in the field.
const char* const password_pattern = "^[A-Za-z0-9]{6,10}$";
const char* const link_enabled_style =
    "font-weight:600;text-decoration: underline;font-family:MS Gothic; color:#003fb3;";
const char* const link_disabled_style =
    "font-weight:600;text-decoration: underline;font-family:MS Gothic; color:gray;";
} // namespace

class_clicked_label::class_clicked_label(QWidget* parent) : QLabel(parent) {}

// Gives the label the click signal QLabel lacks, on the release of any mouse button. Qt sends no
// mouse events to a disabled widget, so disabling the label also turns the link off.
void class_clicked_label::mouseReleaseEvent(QMouseEvent* ev)
{
    Q_UNUSED(ev);
    qCDebug(TD_LOG) << "mouseReleaseEvent";
    emit clicked();
}

// The event arrives already accepted and nothing here ignores it, so it does not travel on to the
// parent widget.
void class_clicked_label::mouseMoveEvent(QMouseEvent* ev)
{
    Q_UNUSED(ev);
    qCDebug(TD_LOG) << "mouseMoveEvent(QMouseEvent *ev)";
}

void class_clicked_label::focusInEvent(QFocusEvent* ev)
{
    Q_UNUSED(ev);
    qCDebug(TD_LOG) << "focusInEvent(QFocusEvent *ev)";
}

void class_clicked_label::focusOutEvent(QFocusEvent* ev)
{
    Q_UNUSED(ev);
    qCDebug(TD_LOG) << "focusOutEvent(QFocusEvent *ev)";
}

class_status_device_login::class_status_device_login(QWidget* parent)
    : QWidget(parent), ui(new Ui::class_status_device_login)
{
    ui->setupUi(this);
    // Connected by hand, because this slot's name does not follow the on_..._clicked pattern by
    // which setupUi() finds the login button's slot and the check box's.
    connect(ui->label_resent, &class_clicked_label::clicked, this,
            &class_status_device_login::slot_btn_resent_clicked);
    set_translated_texts();
    ui->lineEdit_input_password->setMaxLength(10);
    ui->lineEdit_input_password->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QLatin1String(password_pattern)), ui->lineEdit_input_password));
    ui->label_mobile->hide();
    ui->label_mobile_loaded->hide();
}

class_status_device_login::~class_status_device_login()
{
    delete ui;
}

void class_status_device_login::set_translated_texts()
{
    ui->label_name->setText(tr("Name: "));
    ui->label_mobile->setText(tr("Mobile number: "));
    ui->btn_login->setText(tr("Log in"));
    ui->checkBox_show_password->setText(tr("Display the password."));
    ui->checkBox_skip_password->setText(tr("Skipping password entry"));
    ui->label_resent->setText(tr("resend?"));
}

// The hub's is_usable() tests the same two states by their enum names, so a change to one needs
// the other.
bool class_status_device_login::is_usable(int sim_status)
{
    return sim_status == 0 || sim_status == 5;
}

void class_status_device_login::set_sim_status(int sim_status)
{
    _sim_status = sim_status;
}

void class_status_device_login::set_login_enabled(bool enabled)
{
    ui->btn_login->setEnabled(enabled);
}

void class_status_device_login::set_message(message which, const char* style)
{
    // The colour is set here and not in show_message(), so writing a message again after a
    // language change keeps an error red.
    ui->label_no_device->setStyleSheet(QLatin1String(style));
    show_message(which);
}

// Records the message for retranslate_texts() and writes its text. The form value has no text of
// its own: the label keeps what it showed.
void class_status_device_login::show_message(message which)
{
    shown_message = which;
    switch (which) {
    case message::form:
        break;
    case message::no_device:
        ui->label_no_device->setText(tr("There is no device connected, please connect your device with PC."));
        break;
    case message::powered_off:
        ui->label_no_device->setText(
            QStringLiteral("<p style='line-height:27px'>") +
            tr("The device is connected but powered off, please power on before log in.") +
            QStringLiteral("</p>"));
        break;
    case message::log_in_for_status:
        ui->label_no_device->setText(tr("You must be loged in to view the status of the device."));
        break;
    case message::log_in:
        ui->label_no_device->setText(tr("You haven't loged in, please log in."));
        break;
    case message::no_password:
        ui->label_no_device->setText(tr("Hey, you have to set password first."));
        break;
    case message::wrong_password:
        ui->label_no_device->setText(tr("The password is wrong, please try again."));
        break;
    }
}

void class_status_device_login::show_prompt(prompt which)
{
    shown_prompt = which;
    if (which == prompt::input)
        ui->lineEdit_input_password->setPlaceholderText(tr("Input the password"));
    else if (which == prompt::skipped)
        ui->lineEdit_input_password->setPlaceholderText(tr("Password entry skipped"));
}

void class_status_device_login::set_name_row_visible(bool visible)
{
    ui->label_name->setVisible(visible);
    ui->label_name_loaded->setVisible(visible);
}

// Goes back to black and picks the text by priority: no connection, then SIM status 3, then a
// login hint that differs between tab 0 and tabs 1 to 6. With another SIM status, such as 2, or
// another tab id, the previous text stays.
void class_status_device_login::update_message()
{
    ui->label_no_device->setStyleSheet(QStringLiteral("color:black"));
    if (!_connected) {
        show_message(message::no_device);
    } else if (_sim_status == 3) {
        show_message(message::powered_off);
    } else if (is_usable(_sim_status)) {
        if (_tab_id == 0)
            show_message(message::log_in_for_status);
        else if (_tab_id >= 1 && _tab_id <= 6)
            show_message(message::log_in);
    }
}

// The shared locked state of the page: whatever was typed is dropped, both boxes are unticked and
// the link turns grey. apply_device_state() undoes it once a usable SIM is reported.
void class_status_device_login::show_disabled(message which)
{
    show_message(which);
    ui->lineEdit_input_password->clear();
    ui->lineEdit_input_password->setEnabled(false);
    ui->btn_login->setEnabled(false);
    ui->checkBox_show_password->setEnabled(false);
    ui->checkBox_skip_password->setEnabled(false);
    ui->label_resent->setEnabled(false);
    ui->label_resent->setStyleSheet(QLatin1String(link_disabled_style));
    set_name_row_visible(false);
    ui->checkBox_show_password->setChecked(false);
    ui->checkBox_skip_password->setChecked(false);
}

void class_status_device_login::show_no_device()
{
    show_disabled(message::no_device);
}

void class_status_device_login::show_powered_off()
{
    show_disabled(message::powered_off);
}

// Starts the entry afresh, then stops at the first state that rules out a login. A SIM status
// other than 0, 3 or 5 returns before the controls are enabled or disabled, so they stay as they
// were. Callers pass _sim_status, the value update_message() reads, which keeps text and controls
// in agreement.
void class_status_device_login::apply_device_state(int sim_status)
{
    ui->lineEdit_input_password->clear();
    show_prompt(prompt::input);
    // Needed besides unticking the box below: setChecked() does not emit clicked(), so the slot
    // that switches the echo mode would not run.
    ui->lineEdit_input_password->setEchoMode(QLineEdit::Password);
    ui->checkBox_show_password->setChecked(false);
    update_message();
    if (!_connected) {
        show_no_device();
        return;
    }
    if (sim_status == 3) {
        show_powered_off();
        return;
    }
    if (!is_usable(sim_status))
        return;
    ui->btn_login->setEnabled(true);
    ui->lineEdit_input_password->setEnabled(true);
    ui->checkBox_show_password->setEnabled(true);
    ui->checkBox_skip_password->setEnabled(true);
    ui->label_resent->setEnabled(true);
    ui->label_resent->setStyleSheet(QLatin1String(link_enabled_style));
    set_name_row_visible(true);
    ui->label_name_loaded->setText(_device_name);
    // Draws the name at once instead of waiting for the event loop.
    ui->label_name_loaded->repaint();
}

void class_status_device_login::update_password_entry(bool skip, bool saved)
{
    // Tested before the connection, so without the saved flag the entry is locked even when a
    // usable device is attached.
    if (!saved) {
        ui->btn_login->setEnabled(false);
        ui->checkBox_show_password->setChecked(false);
        ui->checkBox_skip_password->setChecked(false);
        ui->checkBox_show_password->setEnabled(false);
        ui->checkBox_skip_password->setEnabled(false);
        ui->lineEdit_input_password->clear();
        ui->lineEdit_input_password->setEnabled(false);
        return;
    }
    if (!_connected) {
        show_no_device();
        return;
    }
    if (_sim_status == 3) {
        show_powered_off();
        return;
    }
    if (!is_usable(_sim_status))
        return;
    ui->btn_login->setEnabled(true);
    if (skip) {
        // The device's password is never read to fill the field: it stays
        // empty and locked, and the login goes without it.
        ui->lineEdit_input_password->clear();
        show_prompt(prompt::skipped);
        ui->lineEdit_input_password->setEnabled(false);
        ui->checkBox_show_password->setChecked(false);
        // Ticked and then locked, so on_btn_login_clicked() sends an empty password with skip set
        // to true.
        ui->checkBox_skip_password->setChecked(true);
        ui->checkBox_show_password->setEnabled(false);
        ui->checkBox_skip_password->setEnabled(false);
    } else {
        ui->checkBox_show_password->setChecked(false);
        ui->checkBox_skip_password->setChecked(false);
        ui->checkBox_show_password->setEnabled(true);
        ui->checkBox_skip_password->setEnabled(true);
        ui->lineEdit_input_password->clear();
        show_prompt(prompt::input);
        ui->lineEdit_input_password->setEnabled(true);
    }
    ui->label_resent->setEnabled(true);
}

// Stores all five inputs before apply_device_state(), which reads several of them. The skip and
// saved flags are only kept here; slot_tabpage_change() applies them later.
void class_status_device_login::slot_ini_widget(bool connected, QString device_name, int sim_status,
                                                bool skip, bool saved)
{
    qCDebug(TD_LOG) << "_sim_status in log in status: " << _sim_status;
    _connected = connected;
    _device_name = device_name;
    _sim_status = sim_status;
    _skip = skip;
    _saved = saved;
    ui->label_no_device->setStyleSheet(QStringLiteral("color:black"));
    ui->lineEdit_input_password->setEchoMode(QLineEdit::Password);
    ui->checkBox_show_password->setChecked(false);
    ui->btn_login->setDefault(true);
    apply_device_state(_sim_status);
}

void class_status_device_login::slot_tabpage_change(int id, QString device_name)
{
    _tab_id = id;
    ui->label_no_device->setStyleSheet(QStringLiteral("color:black"));
    // The order of these calls matters. For a usable SIM this one enables the whole entry, and
    // update_password_entry() then narrows it; the other way round, a login button locked for a
    // missing saved flag would be enabled again.
    apply_device_state(_sim_status);
    update_password_entry(_skip, _saved);
    update_message();
    if (!_connected) {
        set_name_row_visible(false);
    } else if (is_usable(_sim_status)) {
        // The name row belongs to tab 0, but apply_device_state() has just shown it whatever the
        // tab, so the others hide it again.
        set_name_row_visible(id == 0);
        if (id == 0)
            ui->label_name_loaded->setText(device_name);
    } else if (_sim_status == 3) {
        show_powered_off();
    }
}

void class_status_device_login::slot_tab_change_skip_password(bool skip, bool saved)
{
    _skip = skip;
    _saved = saved;
    update_password_entry(skip, saved);
}

void class_status_device_login::slot_no_password()
{
    // The red lasts until update_message() or a slot that resets the style makes the label black
    // again.
    set_message(message::no_password, "color:red");
}

void class_status_device_login::slot_wrong_password()
{
    set_message(message::wrong_password, "color:red");
    ui->checkBox_skip_password->setChecked(false);
}

// Resets texts and ticks only; which controls are enabled does not change.
void class_status_device_login::slot_clear_input()
{
    update_message();
    ui->lineEdit_input_password->clear();
    show_prompt(prompt::input);
    ui->checkBox_show_password->setChecked(false);
    ui->checkBox_skip_password->setChecked(false);
}

void class_status_device_login::slot_reset()
{
    slot_ini_widget(_connected, _device_name, _sim_status, _skip, _saved);
    // Has to follow the replay above, which enables the button when the SIM is usable.
    // set_login_enabled(true) can turn it on again.
    ui->btn_login->setEnabled(false);
}

void class_status_device_login::slot_change_password(bool change_result, QString new_device_name)
{
    if (!change_result)
        return;
    // Kept in the member as well as the label, because apply_device_state() fills the label from
    // the member.
    _device_name = new_device_name;
    ui->label_name_loaded->setText(new_device_name);
    ui->label_name_loaded->repaint();
}

// Acts on a wrong password alone, emptying the field for another try; the message line is left to
// the other slots.
void class_status_device_login::slot_check_password(bool is_correct)
{
    if (is_correct)
        return;
    ui->lineEdit_input_password->clear();
    show_prompt(prompt::input);
}

void class_status_device_login::slot_change_skin(int id)
{
    class_style_sheet::apply(this, class_style_sheet::skin_path(this, id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_status_device_login::on_checkBox_show_password_clicked()
{
    // Qt emits clicked() after the tick has changed, so isChecked() already gives the new state.
    ui->lineEdit_input_password->setEchoMode(ui->checkBox_show_password->isChecked() ? QLineEdit::Normal
                                                                                     : QLineEdit::Password);
}

void class_status_device_login::on_btn_login_clicked()
{
    // Sent as typed, whatever the validator thinks of it: the device decides.
    emit signal_check_password_and_check_login(ui->lineEdit_input_password->text(),
                                               ui->checkBox_skip_password->isChecked());
}

void class_status_device_login::slot_btn_resent_clicked()
{
    class_message_box box(tr("Attention"), tr("Do you want to resend your password?"),
                          QMessageBox::Ok | QMessageBox::Cancel);
    // Another answer than OK sends nothing.
    if (box.exec() == QMessageBox::Ok)
        emit signal_resent_password();
}

void class_status_device_login::keyPressEvent(QKeyEvent* event)
{
    // A QDialog around this page would take Escape as a request to close.
    if (event->key() == Qt::Key_Escape) {
        // Swallowed: it reaches no parent either.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void class_status_device_login::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void class_status_device_login::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate_texts();
}

// New texts only: what the page shows (the device's name, the message, what is
// typed, which controls are on) stays as it is.
void class_status_device_login::retranslate_texts()
{
    // Writes the form's own texts over the labels, so the texts set in code, the message and the
    // prompt have to follow it.
    ui->retranslateUi(this);
    set_translated_texts();
    show_message(shown_message);
    show_prompt(shown_prompt);
}
