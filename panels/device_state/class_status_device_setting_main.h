#pragma once

#include "class_setting_status.h"
#include "usim_status.h"

#include <QMultiMap>
#include <QString>
#include <QWidget>

class QEvent;
class QKeyEvent;
class class_bl_interface;
class class_status_device_login;
class class_status_device_status_para;

namespace Ui {
class class_status_device_setting_main;
}

// The status tab: the login page until the user is logged in, then the status
// page. The one part of its panel that talks to the device: it reads the
// status, logs the user in (by the typed password, or at once when password
// entry is skipped for the device), renames the device, asks it to resend its
// password, makes the full reset and follows the SIM state. Its login reaches
// it back through the hub, which relays signal_login_success to every tab.
class class_status_device_setting_main : public QWidget
{
    Q_OBJECT

public:
    class_status_device_setting_main(class_bl_interface* bl_interface, QWidget* parent);
    ~class_status_device_setting_main() override;

    class_status_device_login* login_page() const { return page_login; }
    class_status_device_status_para* status_page() const { return page_status; }
    const class_setting_status& device_status() const { return _device_status; }

signals:
    void signal_change_skin(int id);
    void signal_device_status(bool connected, QString device_name, int sim_status, bool skip, bool saved);
    void signal_init_device_status(const class_setting_status& device_status);
    void signal_change_password(bool change_result, QString new_device_name);
    void signal_login_success(bool login);
    void signal_wrong_password();
    void signal_tabpage_change(int id, QString device_name);
    void signal_tab_change_skip_password(bool skip, bool saved);
    void signal_no_password();
    void signal_clear_input();
    void signal_login_from_other_page();
    void signal_has_member(int member_count);
    void signal_reset();
    void signal_kill_timer();
    void signal_start_timer(int time);
    void signal_sim_status_change(USIM_STATUS sim_status);

public slots:
    void slot_load();

private slots:
    void slot_change_skin(int skin_id);
    void slot_device_status_changed(bool connected);
    void slot_check_password_and_check_login(QString input_password, bool ischecked);
    void slot_reset_device_status();
    void slot_resent_password();
    void slot_change_device_name(QString new_device_name);
    void slot_init_login_status(bool login);
    void slot_tabpage_change(int index);
    void slot_refresh_battery_storage_from_main();
    void slot_check_sim_status_setting(USIM_STATUS sim_status);
    void slot_new_email_arrival();
    void slot_usim_status(USIM_STATUS sim_status);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void read_device_status();
    void init_widget();
    bool login_to_device(bool skip);
    void on_login_succeeded(bool skip);
    // The steps of a login once its notice has closed.
    void after_login_notice(bool skip);
    void save_skip_password_flag(bool skip);
    void check_member_list();
    void show_login_failed();
    bool is_skip_password_active();
    bool check_password_saved();
    bool check_input_password(const QString& password);
    void apply_sim_status();
    void send_record();
    void show_page(int page);
    void forget_device();

    // The IMEI of the version map held, or of a fresh read (empty on failure).
    QString device_imei() const;
    QString fresh_imei();
    // The device's "skip_password_entry:" flag in app_config.xml (0 when unset).
    static int skip_flag(const QString& imei);
    // The device's "password saved" answer; false when it cannot be asked.
    bool saved_flag();
    static bool is_usable(int sim_status);

    Ui::class_status_device_setting_main* ui;
    class_status_device_login* page_login;
    class_status_device_status_para* page_status;
    class_bl_interface* bl_interface;
    bool status_loaded = false;
    QString device_name;
    QString device_msisdn;
    QString device_mail;
    int battery_read = 0;
    QString outer_version;
    QMultiMap<QString, QString> version;
    bool connected = false;
    // Counts connection changes and logins: a login notice that closes after either
    // belongs to no current login.
    quint64 connection_session = 0;
    class_setting_status _device_status;
    qint64 storage_total_read = 0;
    qint64 storage_free_read = 0;
    int current_tab = 0;
    bool logged_in = false;
    bool skip_choice = false;
    USIM_STATUS sim_state = USIM_STATUS_READY;
};
