/*
 * Leads a device from connection to login by running modal dialogs one after another, and also
 * handles logout. Every step goes through run_step(), whose 0 ends the chain. The steps run nested
 * event loops, so device and SIM events can arrive in the middle of a flow: flow_guard counts
 * running flows, closing_step() marks the flow closed and rejects its dialogs, and a login or
 * connection request that comes during the unwinding is kept and started later from the event
 * loop. This object is itself one of the steps, the form that sets a new password.
 */
#include "class_user_login_main.h"

#include "class_bl_interface.h"
#include "class_config_xml.h"
#include "class_dialog_keys.h"
#include "class_init_device_name.h"
#include "class_init_time.h"
#include "class_license_agreement.h"
#include "class_login_entry.h"
#include "class_logout.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "class_text_wrap.h"
#include "td_log.h"
#include "ui_class_user_login_main.h"

#include <QRegularExpressionValidator>
#include <QTimer>

namespace {
// Shared by the validator and the check in on_btnOK_clicked(). The limits 6 and 10 stand again as
// numbers in check_password_length(), and class_login_entry has its own copy of the pattern; a new
// rule has to change all of them.
const char* const password_pattern = "^[A-Za-z0-9]{6,10}$";
}

// Marks a flow as running for as long as it lives; the outermost one clears
// the closed mark and, when it ends, runs a request that had to wait.
class class_user_login_main::flow_guard
{
public:
    // Created as a local at the start of a flow, before the first device call, so every early
    // return ends the flow properly.
    explicit flow_guard(class_user_login_main* owner) : owner(owner)
    {
        if (owner->flow_depth++ == 0)
            owner->flow_closed = false;
    }
    ~flow_guard()
    {
        if (--owner->flow_depth == 0) {
            owner->flow_closed = false;
            // The request is not run here, because the flow's function is still returning. A zero
            // timer starts it from the event loop, and with owner as its context it is dropped if
            // the owner is deleted first.
            if (owner->deferred != request::none)
                QTimer::singleShot(0, owner, [o = owner] { o->run_deferred(); });
        }
    }

private:
    class_user_login_main* owner;
};

// Creates each step dialog once as a child of this object; the flows reuse them and therefore
// reset or reload the forms before showing them. Being children, they are also deleted with it,
// and the destructor has only ui to free.
class_user_login_main::class_user_login_main(class_bl_interface* bl_interface, QWidget* parent)
    : class_dialog_base(parent), ui(new Ui::class_user_login_main), bl_interface(bl_interface)
{
    ui->setupUi(this);
    class_dialog_keys::set_default(ui->btnOK);
    class_dialog_keys::set_cancel(this, ui->btnCancel);
    // The SDK emits it on its serial thread; the automatic connection queues it here.
    if (bl_interface)
        connect(bl_interface, &class_bl_interface::signal_initiative_logout, this,
                &class_user_login_main::slot_initiative_logout_ui);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
    auto* validator =
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(password_pattern)), this);
    // One validator serves both fields, as it holds no state of a field. It belongs to the dialog
    // and not to either field.
    ui->lePassword->setValidator(validator);
    ui->lePassword2->setValidator(validator);
    ui->lePassword->setPlaceholderText(tr("Input password"));
    ui->lePassword2->setPlaceholderText(tr("Input password again"));

    init_device_name = new class_init_device_name(bl_interface, this);
    login_entry = new class_login_entry(bl_interface, this);
    init_time = new class_init_time(bl_interface, this);
    license_agreement = new class_license_agreement(this);
    logout = new class_logout(this);
    // Wrapped between words only ("メンバー" whole).
    no_member_box = new class_message_box(
        tr("Attention"),
        class_text_wrap::keep_words(
            tr("There is no member, you are required to register member in the member list.")),
        QMessageBox::Ok, this);

    // Each step dialog takes the skin from this signal, which slot_change_skin() emits. A new step
    // dialog needs its own connection here and an entry in the list of closing_step().
    connect(this, &class_user_login_main::signal_change_user_manager, init_device_name,
            &class_init_device_name::slot_change_skin);
    connect(this, &class_user_login_main::signal_change_user_manager, login_entry,
            &class_login_entry::slot_change_skin);
    connect(this, &class_user_login_main::signal_change_user_manager, init_time,
            &class_init_time::slot_change_skin);
    connect(this, &class_user_login_main::signal_change_user_manager, license_agreement,
            &class_license_agreement::slot_change_skin);
    connect(this, &class_user_login_main::signal_change_user_manager, logout,
            &class_logout::slot_change_skin);
}

class_user_login_main::~class_user_login_main()
{
    delete ui;
}

// --- requests of the host -------------------------------------------------

bool class_user_login_main::may_start(request what)
{
    // Only one request can wait and the latest wins: login followed by connected leaves connected.
    // Callers that pass request::none are never kept for later.
    if (flow_depth == 0)
        return true;
    // A flow that the device's departure closed is still unwinding its
    // dialogs: a request that comes now (the device is back) waits for it.
    if (flow_closed && what != request::none)
        deferred = what;
    else
        qCDebug(TD_LOG) << "class_user_login_main: a flow is running, request ignored";
    return false;
}

void class_user_login_main::run_deferred()
{
    // Taken out and cleared before it runs, so it cannot run twice and the new flow can store a
    // request of its own.
    const request what = deferred;
    deferred = request::none;
    // Another flow may have begun between the timer's start and this call; the waiting request is
    // then dropped.
    if (flow_depth > 0)
        return;
    if (what == request::login)
        slot_try_to_login_device();
    else if (what == request::connected)
        connected_step();
}

// Runs one step and returns its result, or 0 once the flow is closed. Callers can thus treat a
// departed device like a cancelled dialog.
int class_user_login_main::run_step(QDialog* dialog)
{
    if (flow_closed)
        return 0;
    // The child dialogs centre themselves on this hidden controller: it is put
    // over the main window first, so that they appear over the window.
    if (QWidget* host = parentWidget() ? parentWidget()->window() : nullptr) {
        // The frame's centre is in screen coordinates, the own one is an offset. A host frame at
        // (100,100) of 800x600 has its centre at (499,399); a 400x300 dialog has (199,149), so it
        // moves to (300,250).
        if (host->isVisible())
            move(host->frameGeometry().center() - rect().center());
    }
    const int result = dialog->exec();
    // The mark is read again, because the device may have gone while the dialog was open; even an
    // accepted step then counts as 0.
    return flow_closed ? 0 : result;
}

// The host's explicit login. Whether the device has a saved password decides between the setup
// chain and the normal entry.
void class_user_login_main::slot_try_to_login_device()
{
    if (!may_start(request::login))
        return;
    flow_guard guard(this);
    bool saved = false;
    const int result = bl_interface->device_connection_is_password_saved(saved);
    qCDebug(TD_LOG) << "slot_try_to_login_device=" << result;
    if (result != NORVIK_OK)
        return;
    qCDebug(TD_LOG) << "class_user_login_main::slot_try_to_login_device" << (saved ? "true" : "false");
    if (saved)
        savedPasswordLogin();
    else
        firstUseLogin();
}

// Runs agreement, name, new password and clock in this order, then logs in. Needs a flow_guard in
// the caller, or a departing device could not mark the flow closed. Leaving one of the first three
// steps ends the chain without a login.
void class_user_login_main::firstUseLogin()
{
    if (run_step(license_agreement) == 0)
        return;
    init_device_name->clearDeviceName();
    init_device_name->readDeviceName();
    if (run_step(init_device_name) != 1)
        return;
    resetPasswordForm();
    // Shows this dialog itself; its OK handler has already set the password on the device when 1
    // comes back.
    if (run_step(this) != 1)
        return;
    // The computer's time is loaded first as the fallback, so the device's clock can take its
    // place when it can be read.
    init_time->load_pc_time();
    init_time->load_device_time();
    // The result is not used, since skipping the clock must not stop the login. That is why the
    // closed mark has to be tested separately.
    run_step(init_time);
    if (flow_closed)
        return;

    // Asked before the success notice, whose event loop gives the device time to go away.
    const bool members_empty = isMemberListEmpty();
    int answer = 0;
    const int result = bl_interface->device_connection_send_login_to_device(answer);
    qCDebug(TD_LOG) << "User manager#Login return:" << result << " err:" << answer;
    if (result != NORVIK_OK)
        return;
    if (answer != 0) {
        login_entry->showLoginError(answer);
        return;
    }
    showLoginSuccess();
    // The notice may have been ended by closing_step(); no member hint or signal should follow
    // then.
    if (members_empty && !flow_closed) {
        run_step(no_member_box);
        emit signal_member_list_count(0);
    }
}

// The entry dialog logs in by itself, so only the skip branch sends the login here. Both branches
// meet below once the device has accepted it. Like firstUseLogin(), it relies on the caller's
// guard.
void class_user_login_main::savedPasswordLogin()
{
    if (!isSkipPasswordEntry()) {
        login_entry->resetEntry();
        if (run_step(login_entry) != 1)
            return;
    } else {
        int answer = 0;
        const int result = bl_interface->device_connection_send_login_to_device(answer);
        qCDebug(TD_LOG) << "User manager pw no save#Login return:" << result << " err:" << answer;
        if (result != NORVIK_OK)
            return;
        if (answer != 0) {
            login_entry->showLoginError(answer);
            return;
        }
    }
    const bool members_empty = isMemberListEmpty();
    showLoginSuccess();
    if (members_empty && !flow_closed) {
        run_step(no_member_box);
        emit signal_member_list_count(0);
    }
}

void class_user_login_main::showLoginSuccess()
{
    // Emitted before the notice, so the host learns of the login without waiting for the box to
    // end.
    emit signal_login_state_changed(true);
    class_message_box_fade notice(tr("Logged in successfully."), true, nullptr);
    box.run(notice);
}

bool class_user_login_main::isMemberListEmpty()
{
    bool empty = false;
    const int result = bl_interface->device_connection_is_member_list_empty(empty);
    qCDebug(TD_LOG) << "User manager#member empty return:" << result
                    << ". Empty:" << (empty ? "true" : "false");
    // A failed query counts as an empty list: the user then sees the hint to register members once
    // too often and not too seldom.
    return result == NORVIK_OK ? empty : true;
}

// Has to form the same key as class_login_entry does when it stores the choice. A failed read or a
// missing IMEI passes an empty string on, and the callers take an empty key as "no choice stored".
QString class_user_login_main::skip_key()
{
    QMultiMap<QString, QString> info;
    const int result = bl_interface->setting_status_get_device_version(info);
    qCDebug(TD_LOG) << "class_user_login_main::isSkipPasswordEntry" << info;
    return class_config_xml::skip_password_key(result == NORVIK_OK ? info.value(QStringLiteral("Device_IMEI"))
                                                                   : QString());
}

bool class_user_login_main::isSkipPasswordEntry()
{
    // Without a usable IMEI there is no key of this device's own: always ask.
    const QString key = skip_key();
    if (key.isEmpty())
        return false;
    class_config_xml config(QStringLiteral("app_config.xml"));
    // toInt() gives 0 for text that is not a number, so only a stored 1 skips the entry.
    const int value = config.get_value(key).toInt();
    qCDebug(TD_LOG) << "class_user_login_main::isSkipPasswordEntry value" << value;
    return value == 1;
}

void class_user_login_main::setSkipPasswordEntry(bool skip)
{
    const QString key = skip_key();
    if (key.isEmpty())
        return;
    class_config_xml config(QStringLiteral("app_config.xml"));
    config.set_value(key, skip ? QStringLiteral("1") : QStringLiteral("0"));
}

bool class_user_login_main::isUsimUsable()
{
    // Starts at the unusable state, and a failed query returns false, so a first use begins only
    // with a confirmed card.
    USIM_STATUS status = USIM_STATUS_NO_CARD;
    if (bl_interface->setting_status_get_usim_status(status) != NORVIK_OK)
        return false;
    return status == USIM_STATUS_READY || status == USIM_STATUS_READY_5;
}

void class_user_login_main::slot_device_status_changed(bool connected, class_device_property, bool)
{
    if (connected)
        connected_step();
    else
        closing_step();
}

// Starts a flow only for a device without a saved password; one that has it waits for
// slot_try_to_login_device(). If the SIM is not ready yet, slot_usim_status() brings control back
// here later.
void class_user_login_main::connected_step()
{
    if (!may_start(request::connected))
        return;
    flow_guard guard(this);
    if (!isUsimUsable())
        return;
    bool saved = false;
    const int result = bl_interface->device_connection_is_password_saved(saved);
    qCDebug(TD_LOG) << "class_user_login_main::slot_device_status_changed pw saved return:" << result;
    if (result != NORVIK_OK)
        return;
    qCDebug(TD_LOG) << "class_user_login_main::slot_device_status_changed saved:" << saved;
    if (!saved)
        firstUseLogin();
}

// Does not ask may_start(), because its task is to interrupt: it usually runs inside the event
// loop of an open step. Rejecting only tells the loops to end; the flow's functions return after
// this one has finished.
void class_user_login_main::closing_step()
{
    // Set before any dialog is rejected, so that run_step() already sees it when the loops return.
    // Without a running flow there is nothing to unwind and the mark stays clear.
    if (flow_depth > 0)
        flow_closed = true;
    // A request kept for a device that has gone again must not start later.
    deferred = request::none;
    // The passing boxes first: their loops sit above the flow's dialogs.
    box.close();
    login_entry->close_open_box();
    init_time->close_open_box();
    for (QDialog* dialog :
         {static_cast<QDialog*>(init_device_name), static_cast<QDialog*>(login_entry),
          static_cast<QDialog*>(init_time), static_cast<QDialog*>(license_agreement),
          static_cast<QDialog*>(logout), static_cast<QDialog*>(no_member_box), static_cast<QDialog*>(this)}) {
        // Hidden dialogs are left alone, as they have no loop to end.
        if (dialog->isVisible())
            dialog->reject();
    }
}

void class_user_login_main::slot_usim_status(USIM_STATUS status)
{
    // 5 is a usable SIM as much as 0: it must not end a first use.
    if (status == USIM_STATUS_READY || status == USIM_STATUS_READY_5)
        connected_step();
    else
        closing_step();
}

void class_user_login_main::slot_try_to_logout_device()
{
    if (!bl_interface->device_connection_get_login_status())
        return;
    // A logout is never kept for later: passing none makes may_start() refuse it while a flow
    // runs.
    if (!may_start(request::none))
        return;
    flow_guard guard(this);
    if (run_step(logout) != 1)
        return;
    // The host is told only after the device call worked; otherwise its login state stays as it
    // was.
    if (bl_interface->device_connection_logout_device() == NORVIK_OK)
        emit signal_login_state_changed(false);
}

// Asks no question and does not check for a running flow, so an open dialog cannot hold up the
// logout before a power-off.
void class_user_login_main::slot_logout_device_for_poweroff()
{
    if (!bl_interface->device_connection_get_login_status())
        return;
    if (bl_interface->device_connection_logout_device() == NORVIK_OK)
        emit signal_login_state_changed(false);
}

// The logout has already happened on the other side, so no device call is made. The cast makes the
// log print a number and not a character.
void class_user_login_main::slot_initiative_logout_ui(quint8 code)
{
    qCDebug(TD_LOG) << "slot_initiative_logout_ui-interruptCode:" << int(code);
    emit signal_login_state_changed(false);
}

void class_user_login_main::slot_simulate_crash()
{
    qCDebug(TD_LOG) << "class_user_login_main::slot_simulate_crash"
                    << bl_interface->device_connection_simulate_crash();
}

void class_user_login_main::slot_change_skin(int skin_id)
{
    class_skin_map skin;
    // The class name is part of the lookup, so renaming the class also changes which style sheet
    // is sought.
    const QString path =
        skin.get_path(skin_id, QStringLiteral(TD_SKIN_MODULE), QString::fromLatin1(metaObject()->className()),
                      QStringLiteral("qss"), QStringLiteral("skin"));
    // The step dialogs follow only if this dialog's own sheet was applied, so a failed skin is not
    // passed on.
    if (class_style_sheet::apply_or_report(this, path))
        emit signal_change_user_manager(skin_id);
}

// --- the password form ------------------------------------------------------

bool class_user_login_main::check_password_length()
{
    // Looks at the first field and its length only: "abc12" with 5 characters turns the hint red,
    // "abc123" with 6 turns it black. The allowed characters are checked on OK.
    const int length = ui->lePassword->text().length();
    const bool ok = length >= 6 && length <= 10;
    ui->lbPasswordPromopt->setStyleSheet(ok ? QStringLiteral("color:black;") : QStringLiteral("color:red;"));
    return ok;
}

void class_user_login_main::resetPasswordForm()
{
    ui->cbdisplay->setChecked(false);
    ui->cbSkipEntry->setChecked(false);
    ui->lePassword->setPlaceholderText(tr("Input password"));
    ui->lePassword->clear();
    ui->lePassword->setEchoMode(QLineEdit::Password);
    ui->lePassword2->setPlaceholderText(tr("Input password again"));
    ui->lePassword2->clear();
    ui->lePassword2->setEchoMode(QLineEdit::Password);
    ui->lbPromot->setText(tr("Please set the password"));
    ui->lbPromot->setStyleSheet(QStringLiteral("#lbPromot{color:black;}"));
    // Has to come after the clear() calls: emptying a filled field fires textChanged, which
    // measures length 0 and colours the hint red.
    ui->lbPasswordPromopt->setStyleSheet(QStringLiteral("color:black;"));
    ui->lePassword->setFocus();
    repaint();
}

bool class_user_login_main::initLoginPassword(const QString& password)
{
    QString text = password;
    const int result = bl_interface->device_connection_set_password(text);
    qCDebug(TD_LOG) << "Init login password return:" << result;
    return result == NORVIK_OK;
}

// Checks from cheap to costly: length, then equality and pattern, then the device call. Each
// failure leaves the form open for another try.
void class_user_login_main::on_btnOK_clicked()
{
    if (!check_password_length()) {
        // The red hint says what is wrong; a mismatch shown before no longer holds.
        ui->lbPromot->setText(tr("Please set the password"));
        ui->lbPromot->setStyleSheet(QStringLiteral("#lbPromot{color:black;}"));
        return;
    }
    const QString first = ui->lePassword->text();
    const QString second = ui->lePassword2->text();
    static const QRegularExpression pattern{QString::fromLatin1(password_pattern)};
    // Testing the pattern on the first text is enough, since both are equal by then. "abc123" with
    // "abc124" fails here, and both fields are emptied.
    if (first.isEmpty() || second.isEmpty() || first != second || !pattern.match(first).hasMatch()) {
        ui->lbPromot->setText(tr("The password input don't match, please try again!"));
        ui->lbPromot->setStyleSheet(QStringLiteral("#lbPromot{color:red;}"));
        ui->lePassword->clear();
        ui->lePassword2->clear();
        return;
    }
    if (!initLoginPassword(first))
        return;
    // done() only asks the loop to end. The choice below is still stored before run_step() returns
    // and the clock step begins.
    done(1);
    setSkipPasswordEntry(ui->cbSkipEntry->isChecked());
}

void class_user_login_main::on_btnCancel_clicked()
{
    resetPasswordForm();
    done(0);
}

void class_user_login_main::on_cbdisplay_stateChanged(int state)
{
    // Only the two full states change the fields, and both fields switch together.
    if (state == Qt::PartiallyChecked)
        return;
    const QLineEdit::EchoMode mode = state == Qt::Checked ? QLineEdit::Normal : QLineEdit::Password;
    ui->lePassword->setEchoMode(mode);
    ui->lePassword2->setEchoMode(mode);
}

void class_user_login_main::on_cbSkipEntry_clicked() {}

void class_user_login_main::on_lePassword_textChanged(const QString&)
{
    check_password_length();
}

void class_user_login_main::on_lePassword2_textChanged(const QString&)
{
    check_password_length();
}

void class_user_login_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->lePassword->setPlaceholderText(tr("Input password"));
        ui->lePassword2->setPlaceholderText(tr("Input password again"));
        // The box keeps the text it was built with in the constructor, so it is given the new
        // translation, with the same word wrapping.
        no_member_box->set_text(
            tr("Attention"),
            class_text_wrap::keep_words(
                tr("There is no member, you are required to register member in the member list.")));
    }
}
