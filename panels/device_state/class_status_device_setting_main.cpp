/*
 * Runs the device status tab: it reads the connected device into one record and decides whether
 * the login page, index 0, or the status page, index 1, is on view. A plug-in or SIM change enters
 * through a slot, which refreshes the cached values and may log in at once if password entry is
 * skipped for that device. A successful login is not marked here directly: it is announced with
 * signal_login_success, and slot_init_login_status sets logged_in when the announcement comes
 * back. The pages are told of changes by signals and a few direct calls, so the cached state must
 * be updated before the signal that carries it. connected, logged_in, sim_state and current_tab
 * are shared by nearly all of these paths.
 */
#include "class_status_device_setting_main.h"

#include "class_bl_interface.h"
#include "class_config_xml.h"
#include "class_failure_message.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_skin_map.h"
#include "class_status_device_login.h"
#include "class_status_device_status_para.h"
#include "class_style_sheet.h"
#include "td_log.h"
#include "ui_class_status_device_setting_main.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

// Keys into the map that setting_status_get_device_version fills; the IMEI found there also
// selects the device's skip flag in the configuration.
const QString imei_key = QStringLiteral("Device_IMEI");
const QString version_key = QStringLiteral("Outer_version");

// A device below this many percent is read again sooner.
const int low_battery = 60;
// Milliseconds: at 40 percent the next reading comes after one minute, at 80 percent after 100
// seconds.
const int low_battery_refresh_ms = 60000;
const int battery_refresh_ms = 100000;

// Blocks until the notice closes, but in an event loop of its own, so other slots of this class
// can run before it returns. Callers must not count on state staying the same across it.
void fade(const QString& text)
{
    class_message_box_fade notice(text, true);
    notice.exec();
}

// 32-bit sizes the device sends; the SDK hands them over as int.
qint64 device_size(int value)
{
    // Going through quint32 keeps sizes above 2147483647 positive: 3000000000 arrives as
    // -1294967296 and comes back as 3000000000. Widening the int directly would carry the sign
    // along.
    return static_cast<qint64>(static_cast<quint32>(value));
}

} // namespace

// The pages start without a parent; adding them to the stack gives them one, so they are destroyed
// with this widget. A null interface is accepted, and the methods that use it check for it.
class_status_device_setting_main::class_status_device_setting_main(class_bl_interface* bl_interface,
                                                                   QWidget* parent)
    : QWidget(parent), ui(new Ui::class_status_device_setting_main),
      page_login(new class_status_device_login), page_status(new class_status_device_status_para),
      bl_interface(bl_interface)
{
    ui->setupUi(this);
    setWindowTitle(tr("Form"));
    page_login->setObjectName(QStringLiteral("page_login"));
    page_status->setObjectName(QStringLiteral("page_status_para"));
    ui->stackedWidget->addWidget(page_login);
    ui->stackedWidget->addWidget(page_status);

    if (bl_interface) {
        connect(bl_interface, &class_bl_interface::signal_new_email_arrival, this,
                &class_status_device_setting_main::slot_new_email_arrival);
        connect(bl_interface, &class_bl_interface::signal_usim_status, this,
                &class_status_device_setting_main::slot_usim_status);
    }
    // From here on the wiring is between this controller and its pages. The two pages are not
    // connected to each other, so whatever one needs from the other passes through a slot here.
    connect(this, &class_status_device_setting_main::signal_device_status, page_login,
            &class_status_device_login::slot_ini_widget);
    connect(page_login, &class_status_device_login::signal_check_password_and_check_login, this,
            &class_status_device_setting_main::slot_check_password_and_check_login);
    connect(this, &class_status_device_setting_main::signal_init_device_status, page_status,
            &class_status_device_status_para::slot_init_device_status);
    connect(page_status, &class_status_device_status_para::signal_reset_device_status, this,
            &class_status_device_setting_main::slot_reset_device_status);
    connect(page_login, &class_status_device_login::signal_resent_password, this,
            &class_status_device_setting_main::slot_resent_password);
    connect(page_login, &class_status_device_login::signal_change_device_name, this,
            &class_status_device_setting_main::slot_change_device_name);
    connect(this, &class_status_device_setting_main::signal_change_password, page_login,
            &class_status_device_login::slot_change_password);
    connect(this, &class_status_device_setting_main::signal_change_skin, page_login,
            &class_status_device_login::slot_change_skin);
    connect(this, &class_status_device_setting_main::signal_change_skin, page_status,
            &class_status_device_status_para::slot_change_skin);
    connect(this, &class_status_device_setting_main::signal_wrong_password, page_login,
            &class_status_device_login::slot_wrong_password);
    // Both pages hear of a tab change, the login page first, as direct connections run in the
    // order they were made.
    connect(this, &class_status_device_setting_main::signal_tabpage_change, page_login,
            &class_status_device_login::slot_tabpage_change);
    connect(this, &class_status_device_setting_main::signal_tabpage_change, page_status,
            &class_status_device_status_para::slot_tabpage_change);
    connect(this, &class_status_device_setting_main::signal_tab_change_skip_password, page_login,
            &class_status_device_login::slot_tab_change_skip_password);
    connect(this, &class_status_device_setting_main::signal_no_password, page_login,
            &class_status_device_login::slot_no_password);
    connect(page_status, &class_status_device_status_para::signal_refresh_battery_storage_from_main, this,
            &class_status_device_setting_main::slot_refresh_battery_storage_from_main);
    // The status page owns the timer, but its timeout lands in the same slot as the page's own
    // refresh request, so both follow the same reading path.
    connect(&page_status->_timer, &QTimer::timeout, this,
            &class_status_device_setting_main::slot_refresh_battery_storage_from_main);
    connect(this, &class_status_device_setting_main::signal_clear_input, page_login,
            &class_status_device_login::slot_clear_input);
    connect(this, &class_status_device_setting_main::signal_reset, page_login,
            &class_status_device_login::slot_reset);
    connect(this, &class_status_device_setting_main::signal_kill_timer, page_status,
            &class_status_device_status_para::slot_kill_timer);
    connect(this, &class_status_device_setting_main::signal_start_timer, page_status,
            &class_status_device_status_para::slot_start_timer);
}

class_status_device_setting_main::~class_status_device_setting_main()
{
    // Frees only the struct of pointers; the widgets it points to are children and go with the
    // QWidget base.
    delete ui;
}

bool class_status_device_setting_main::is_usable(int sim_status)
{
    return sim_status == USIM_STATUS_READY || sim_status == USIM_STATUS_READY_5;
}

void class_status_device_setting_main::show_page(int page)
{
    ui->stackedWidget->setCurrentIndex(page);
}

// Sends the record as it stands without asking the device, so callers update _device_status first.
void class_status_device_setting_main::send_record()
{
    emit signal_init_device_status(_device_status);
}

// Taken from the last version read, at no cost in device traffic; empty once forget_device has run
// or if that read failed. Use fresh_imei where the device connected right now matters.
QString class_status_device_setting_main::device_imei() const
{
    return version.value(imei_key);
}

// Asks the device into a local map, so the cached version stays as it was. An empty result means
// no interface, a failed read or no IMEI in the answer.
QString class_status_device_setting_main::fresh_imei()
{
    QMultiMap<QString, QString> read;
    if (!bl_interface || bl_interface->setting_status_get_device_version(read) != NORVIK_OK)
        return QString();
    return read.value(imei_key);
}

// Zero stands for "not skipped" and also covers a missing key and text that is no number. Callers
// treat any other value as set, except init_widget, which logs in unasked only on exactly 1.
int class_status_device_setting_main::skip_flag(const QString& imei)
{
    const QString key = class_config_xml::skip_password_key(imei);
    if (key.isEmpty())
        return 0;
    class_config_xml config(QStringLiteral("app_config.xml"));
    return config.get_value(key).toInt(nullptr, 10);
}

bool class_status_device_setting_main::saved_flag()
{
    // Starts as false, so without an interface the device counts as having no saved password.
    bool saved = false;
    if (bl_interface)
        bl_interface->device_connection_is_password_saved(saved);
    return saved;
}

// Every value is what this device answered: a read that fails leaves its
// field empty rather than what an earlier device showed.
void class_status_device_setting_main::read_device_status()
{
    if (!bl_interface)
        return;
    // The reads are independent: one failing clears its own field and the rest still go on.
    if (bl_interface->setting_status_get_device_name(device_name) != NORVIK_OK)
        device_name.clear();
    if (bl_interface->setting_status_get_device_msisdn(device_msisdn) != NORVIK_OK)
        device_msisdn.clear();
    if (bl_interface->setting_status_get_device_email(device_mail) != NORVIK_OK)
        device_mail.clear();
    if (bl_interface->setting_status_get_device_battery(battery_read) != NORVIK_OK)
        battery_read = 0;
    if (bl_interface->setting_status_get_device_version(version) != NORVIK_OK)
        version.clear();
    int total = 0, free = 0;
    // Total and free come from one call and are zeroed together, so the record never pairs a new
    // total with an old free size.
    if (bl_interface->setting_status_get_device_storage(total, free) == NORVIK_OK) {
        storage_total_read = device_size(total);
        storage_free_read = device_size(free);
    } else {
        storage_total_read = storage_free_read = 0;
    }
    _device_status.device_name = device_name;
    _device_status.device_msisdn = device_msisdn;
    _device_status.device_mail = device_mail;
    // battery_read keeps the raw answer while the record holds 0 to 100: a reading of 120 is shown
    // as 100 and -1 as 0.
    _device_status.device_battery = qBound(0, battery_read, 100);
    _device_status.storage_total = storage_total_read;
    _device_status.storage_free = storage_free_read;
    outer_version = version.value(version_key);
    _device_status.device_version = outer_version;
}

// Drops what was read, but leaves connected, logged_in and status_loaded to the caller. Clearing
// version also empties device_imei.
void class_status_device_setting_main::forget_device()
{
    device_name.clear();
    device_msisdn.clear();
    device_mail.clear();
    battery_read = 0;
    version.clear();
    outer_version.clear();
    storage_total_read = storage_free_read = 0;
    _device_status = class_setting_status();
}

void class_status_device_setting_main::slot_load()
{
    // The full read takes several device calls, so it is done once until status_loaded is cleared
    // by an unplug, a login or a reset. The skip and saved flags below are looked up on every
    // call.
    if (!status_loaded) {
        read_device_status();
        status_loaded = true;
    }
    const int skip = skip_flag(device_imei());
    page_login->update_password_entry(skip != 0, saved_flag());
}

void class_status_device_setting_main::slot_device_status_changed(bool is_connected)
{
    // Set before init_widget runs, because on_login_succeeded drops a login while connected is
    // false.
    connected = is_connected;
    // Counting both plugs and unplugs makes a login notice still open from the earlier connection
    // stale.
    ++connection_session;
    if (connected) {
        // The load comes first: the timer interval below is chosen from the battery level it
        // reads.
        slot_load();
        init_widget();
        emit signal_start_timer(_device_status.device_battery <= low_battery ? low_battery_refresh_ms
                                                                             : battery_refresh_ms);
    } else {
        // status_loaded must fall with the device, or the next one plugged in would be shown with
        // the emptied fields instead of being read.
        logged_in = false;
        status_loaded = false;
        forget_device();
    }
    const int skip = skip_flag(device_imei());
    // Sent in both cases; after an unplug the name is already empty here.
    emit signal_device_status(connected, device_name, sim_state, skip != 0, saved_flag());
    emit signal_tabpage_change(current_tab, device_name);
    if (!connected) {
        show_page(0);
        emit signal_kill_timer();
    }
}

// Decides what a fresh connection shows. Without a saved password the login button is disabled and
// nothing more happens; with one, the skip flag chooses between an immediate login and the login
// page.
void class_status_device_setting_main::init_widget()
{
    const QString imei = fresh_imei();
    const bool saved = saved_flag();
    qCDebug(TD_LOG) << "class_status_device_setting_main::init_widget():device_connection_is_password_saved"
                    << (saved ? "true" : "false");
    page_login->set_login_enabled(saved);
    if (!saved)
        return;
    if (skip_flag(imei) == 1) {
        skip_choice = true;
        // True comes back while the success notice is still open, so the status page appears
        // behind it; after_login_notice sends and shows the same again when it closes. connected
        // is tested once more because slots ran inside the login.
        if (login_to_device(true)) {
            send_record();
            if (connected)
                show_page(1);
            page_login->update_password_entry(true, saved_flag());
        }
    } else {
        show_page(0);
    }
}

// Returns true only if the call went through and the device answered 0. Both kinds of failure, and
// a powered-off SIM state, show the failure box before false is returned.
bool class_status_device_setting_main::login_to_device(bool skip)
{
    if (sim_state == USIM_STATUS_POWERED_OFF) {
        show_login_failed();
        return false;
    }
    // Starts at -1 so that an answer left unwritten counts as a refusal, not as the 0 that means
    // success.
    int answer = -1;
    const int result =
        bl_interface ? bl_interface->device_connection_send_login_to_device(answer) : NORVIK_FAILED;
    if (result != NORVIK_OK || answer != 0) {
        qCDebug(TD_LOG) << "class_status_device_setting_main::login_to_device" << result << answer;
        show_login_failed();
        return false;
    }
    on_login_succeeded(skip);
    return true;
}

void class_status_device_setting_main::on_login_succeeded(bool skip)
{
    if (!connected)
        return;
    // The hub relays it back to every tab, this one included, before it returns.
    emit signal_login_success(true);
    // Shown without an event loop of its own: a replug while it shows would log in
    // again inside it, one level deeper with every plug, and the steps after it would
    // run for connections long gone once the levels unwound. They follow its close,
    // for this connection only.
    const quint64 session = ++connection_session;
    // It has no parent, so the handler below deletes it. deleteLater is needed there because the
    // notice is still inside its own signal, and passing this as context drops the handler if the
    // tab is destroyed first.
    auto* notice = new class_message_box_fade(tr("Logged in successfully."), true);
    connect(notice, &QDialog::finished, this, [this, notice, skip, session] {
        notice->deleteLater();
        // With a plug counted as 1, the login takes 2; an unplug while the notice shows makes it
        // 3, and the close then finds 2 against 3 and skips the steps. A second login outdates the
        // first notice in the same way.
        if (session == connection_session && connected)
            after_login_notice(skip);
    });
    notice->open();
}

// The member check comes last because it may open a modal box, which would hold up the page change
// and the saving of the flag.
void class_status_device_setting_main::after_login_notice(bool skip)
{
    send_record();
    show_page(1);
    save_skip_password_flag(skip);
    if (current_tab != 0)
        emit signal_login_from_other_page();
    check_member_list();
}

void class_status_device_setting_main::save_skip_password_flag(bool skip)
{
    // The IMEI is read anew so that the choice is stored for the device now connected. Without a
    // key nothing is written.
    const QString key = class_config_xml::skip_password_key(fresh_imei());
    if (key.isEmpty())
        return;
    class_config_xml config(QStringLiteral("app_config.xml"));
    // A login without skipping writes 0, which ends a skip chosen at an earlier login.
    if (!config.set_value(key, skip ? QStringLiteral("1") : QStringLiteral("0")))
        qCDebug(TD_LOG) << "class_status_device_setting_main: the skip flag could not be written to"
                        << config.file_path();
}

void class_status_device_setting_main::check_member_list()
{
    bool empty = false;
    // Only a definite "empty" from the device leads to the box; a failed query passes silently.
    if (!bl_interface || bl_interface->device_connection_is_member_list_empty(empty) != NORVIK_OK || !empty)
        return;
    class_message_box box(tr("Attention"),
                          tr("There is no member, you are required to register member in the member list."),
                          QMessageBox::Ok);
    if (box.exec() == QMessageBox::Ok)
        emit signal_has_member(0);
}

void class_status_device_setting_main::show_login_failed()
{
    // The general text is replaced when the SIM state already explains the failure.
    QString text = tr("Login failed, please try later.");
    if (sim_state == USIM_STATUS_POWERED_OFF)
        text = QStringLiteral("<p style='line-height:21px'>") +
               tr("The device is connected but powered off, please power on before log in.") +
               QStringLiteral("</p>");
    class_message_box box(tr("Failed"), text, QMessageBox::Ok);
    box.exec();
    // Runs after the box is closed, so the user's next attempt starts with an empty field.
    page_login->slot_clear_input();
}

// Receives the login state as relayed to the tabs and is the place where logged_in becomes true. A
// login reported while no device is connected takes the logout branch.
void class_status_device_setting_main::slot_init_login_status(bool login)
{
    if (login && connected) {
        logged_in = true;
        // Forces slot_load to read the device again, so the record sent below is not the one taken
        // before the login.
        status_loaded = false;
        slot_load();
        emit signal_start_timer(_device_status.device_battery > low_battery ? battery_refresh_ms
                                                                            : low_battery_refresh_ms);
        send_record();
        if (current_tab == 0)
            show_page(1);
    } else {
        logged_in = false;
        // Only the record is blanked. The cached version stays, so device_imei still finds this
        // device's skip flag for the call at the end.
        _device_status = class_setting_status();
        page_login->set_sim_status(sim_state);
        emit signal_clear_input();
        show_page(0);
        emit signal_kill_timer();
    }
    page_login->update_password_entry(skip_flag(device_imei()) != 0, saved_flag());
}

// Index 0 is this tab. Leaving it discards a typed password and the picture; returning reads the
// name again. It is also called with the unchanged index to bring the pages in line with the
// current state.
void class_status_device_setting_main::slot_tabpage_change(int index)
{
    current_tab = index;
    if (index != 0) {
        emit signal_clear_input();
        ui->widget_left_image->setStyleSheet(QStringLiteral("border-image: url();"));
    } else {
        if (bl_interface && bl_interface->setting_status_get_device_name(device_name) == NORVIK_OK)
            _device_status.device_name = device_name;
        ui->widget_left_image->setStyleSheet(
            QStringLiteral("border-image: url(resource:skin/default/%1/images/phone_logo.svg) 20 20 20 20 "
                           "stretch stretch;")
                .arg(QStringLiteral(TD_SKIN_MODULE)));
    }
    // The status page needs both flags; a device plugged in but not logged in gets the login page.
    show_page(logged_in && connected ? 1 : 0);
    const int skip = skip_flag(device_imei());
    emit signal_tab_change_skip_password(skip != 0, saved_flag());
    emit signal_tabpage_change(index, device_name);
}

// The ticked box alone is not enough: the device must report a saved password and the
// configuration must already hold the flag for it. A failed query counts as inactive, which leads
// to the password check.
bool class_status_device_setting_main::is_skip_password_active()
{
    bool saved = false;
    if (!bl_interface || bl_interface->device_connection_is_password_saved(saved) != NORVIK_OK || !saved)
        return false;
    // Any set flag: the page then holds no password to check, as it never
    // reads the device's.
    return skip_flag(fresh_imei()) != 0;
}

bool class_status_device_setting_main::check_password_saved()
{
    bool saved = false;
    if (!bl_interface || bl_interface->device_connection_is_password_saved(saved) != NORVIK_OK)
        return false;
    // The message is for a device that answered "none saved"; a failed query returns false above
    // without it.
    if (!saved)
        emit signal_no_password();
    return saved;
}

bool class_status_device_setting_main::check_input_password(const QString& password)
{
    if (bl_interface && bl_interface->setting_status_check_password(password) == NORVIK_OK)
        return true;
    // Any result but NORVIK_OK ends here, including a missing interface.
    emit signal_wrong_password();
    return false;
}

// On the first login with the box ticked the stored flag is still 0, so the password is checked;
// after_login_notice then stores 1, and the next login takes the first branch without one.
void class_status_device_setting_main::slot_check_password_and_check_login(QString input_password,
                                                                           bool ischecked)
{
    skip_choice = ischecked;
    if (ischecked && is_skip_password_active()) {
        login_to_device(ischecked);
        qCDebug(TD_LOG) << "password skipped";
    } else if (check_password_saved()) {
        if (check_input_password(input_password))
            login_to_device(ischecked);
        else
            qCDebug(TD_LOG) << "password is wrong!";
    } else {
        qCDebug(TD_LOG) << "password does not saved";
    }
}

void class_status_device_setting_main::slot_refresh_battery_storage_from_main()
{
    if (!bl_interface)
        return;
    // Connecting starts the timer even before a login, so a tick without one stops it here.
    if (!logged_in) {
        emit signal_kill_timer();
        return;
    }
    // A failed read keeps what this device answered before.
    bl_interface->setting_status_get_device_battery(battery_read);
    int total = 0, free = 0;
    if (bl_interface->setting_status_get_device_storage(total, free) == NORVIK_OK) {
        storage_total_read = device_size(total);
        storage_free_read = device_size(free);
    }
    _device_status.storage_total = storage_total_read;
    _device_status.storage_free = storage_free_read;
    // Chosen anew at every refresh, so a battery falling from 75 to 50 percent moves from the 100
    // second interval to the 60 second one.
    emit signal_start_timer(battery_read < low_battery ? low_battery_refresh_ms : battery_refresh_ms);
    // What the device reads, rising or falling.
    _device_status.device_battery = qBound(0, battery_read, 100);
    qCDebug(TD_LOG) << "_device_status.device_battery: " << _device_status.device_battery;
    send_record();
}

// The new name enters the cache and the record only once the device has accepted it; a refusal
// leaves the old one in both.
void class_status_device_setting_main::slot_change_device_name(QString new_device_name)
{
    if (!bl_interface || bl_interface->setting_status_set_device_name(new_device_name) != NORVIK_OK) {
        fade(tr("Fail to change device name."));
        emit signal_change_password(false, new_device_name);
        return;
    }
    fade(tr("Device name has been changed."));
    emit signal_change_password(true, new_device_name);
    device_name = new_device_name;
    _device_status.device_name = new_device_name;
    send_record();
}

void class_status_device_setting_main::slot_resent_password()
{
    // Two results are kept apart: status tells whether the request got through, and answer what
    // the device replied. Only a failed status has a cause to show; without an interface it is
    // NORVIK_NOT_STARTED.
    int answer = -1;
    const int status =
        bl_interface ? bl_interface->advance_setting_resend_password(answer) : NORVIK_NOT_STARTED;
    if (status != NORVIK_OK) {
        qCDebug(TD_LOG) << "class_status_device_setting_main::slot_resent_password: no answer";
        class_failure_message::show(tr("Failed to resend password."),
                                    class_failure_message::device_cause(status));
        return;
    }
    if (answer != 0) {
        class_message_box box(tr("Attention"), tr("Failed to resend password."), QMessageBox::Ok);
        box.exec();
        return;
    }
    fade(tr("The password has been sent."));
}

void class_status_device_setting_main::slot_reset_device_status()
{
    if (!bl_interface)
        return;
    // The device forgets its password: the PC must forget skipping it too.
    QString imei = device_imei();
    // Settled before the reset is sent, because the key built from it is needed afterwards. The
    // cached value is preferred and the device is asked only if there is none.
    if (imei.isEmpty())
        imei = fresh_imei();
    const int status = bl_interface->setting_status_device_reset();
    if (status != NORVIK_OK) {
        qCDebug(TD_LOG) << "class_status_device_setting_main::slot_reset_device_status: the device refused";
        class_failure_message::show(tr("Failed to reset the device."),
                                    class_failure_message::device_cause(status));
        return;
    }
    // Ends the login through the same signal that announced it. Nothing up to here has changed on
    // a refused reset, so that login simply continues.
    emit signal_login_success(false);
    status_loaded = false;
    const QString key = class_config_xml::skip_password_key(imei);
    if (!key.isEmpty()) {
        class_config_xml config(QStringLiteral("app_config.xml"));
        // Only an existing entry is set to 0; a device that never had one does not gain one.
        if (!config.get_value(key).isEmpty() && !config.set_value(key, QStringLiteral("0")))
            qCDebug(TD_LOG) << "class_status_device_setting_main: the skip flag could not be cleared in"
                            << config.file_path();
    }
    if (bl_interface->setting_status_get_device_name(device_name) != NORVIK_OK)
        device_name.clear();
    _device_status.device_name = device_name;
    // The two false values are given outright, not looked up: after a reset there is neither a
    // password nor a skip.
    emit signal_device_status(true, device_name, sim_state, false, false);
    show_page(0);
    emit signal_tab_change_skip_password(false, false);
    emit signal_reset();
    // Last because it blocks: the pages already show the reset state behind the notice.
    fade(tr("All reset successfully."));
}

void class_status_device_setting_main::slot_usim_status(USIM_STATUS sim_status)
{
    qCDebug(TD_LOG) << "tressil**********************************";
    qCDebug(TD_LOG) << "sim_status: " << int(sim_status);
    // The hub ends a login when the SIM became unusable; then
    // slot_init_login_status(false) has run here before this returns.
    emit signal_sim_status_change(sim_status);
    // Stored after the signal, so slots that ran inside it still worked with the previous state.
    sim_state = sim_status;
    apply_sim_status();
}

void class_status_device_setting_main::apply_sim_status()
{
    // Powered off ends the login whatever the skip flag says, and blanks the record so that no old
    // values remain for the status page.
    if (sim_state == USIM_STATUS_POWERED_OFF) {
        logged_in = false;
        _device_status = class_setting_status();
        emit signal_device_status(true, device_name, sim_state, false, false);
        show_page(0);
    } else {
        const int skip = skip_flag(device_imei());
        const bool saved = saved_flag();
        skip_choice = skip != 0;
        if (is_usable(sim_state) && logged_in) {
            // Still usable: the login goes on.
        } else if (is_usable(sim_state) && skip != 0 && connected) {
            // The device became usable while waiting on the login page and its password is
            // skipped, so it is logged in without the user.
            login_to_device(true);
        } else {
            emit signal_device_status(true, device_name, sim_state, false, saved);
        }
    }
    // Picks the page from logged_in and connected, whichever branch ran. It must come after them,
    // as a login above may just have changed logged_in.
    slot_tabpage_change(current_tab);
    update();
}

// Only stores the state and enables or disables the login button; unlike slot_usim_status it
// starts no login and changes no page.
void class_status_device_setting_main::slot_check_sim_status_setting(USIM_STATUS sim_status)
{
    sim_state = sim_status;
    page_login->set_login_enabled(is_usable(sim_status));
}

void class_status_device_setting_main::slot_new_email_arrival()
{
    // Updates the record without sending it; the status page gets the value with the next
    // send_record, such as the next timed refresh.
    if (bl_interface && bl_interface->setting_status_get_device_email(device_mail) == NORVIK_OK)
        _device_status.device_mail = device_mail;
}

void class_status_device_setting_main::slot_change_skin(int skin_id)
{
    // If the style sheet cannot be applied, the pages are not told either, so the tab does not end
    // up in two skins.
    if (!class_style_sheet::apply(
            this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE))))
        return;
    emit signal_change_skin(skin_id);
}

void class_status_device_setting_main::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Swallowed: it reaches no parent either.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void class_status_device_setting_main::changeEvent(QEvent* event)
{
    // The base class runs first. Only the window title is renewed here, since the pages receive
    // the language change themselves as child widgets.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
}
