#pragma once

#include "class_advanced_setting.h"
#include "class_device_property.h"
#include "class_fota_new_version.h"
#include "usb_device_plug_status.h"

#include <QDateTime>
#include <QMultiMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QEvent;
class QShowEvent;
class QTimer;
class class_bl_interface;
class class_message_box;
class class_process_dlg;
class facebook_sign_in_model;
class twitter_sign_in_model;

namespace Ui {
class class_advanced_device_setting_main;
}

// Tab 3 of the device-settings page: the picture folder, the Facebook and
// Twitter accounts, log deletion when the device is full, password skipping,
// the copy/move check pop-up, the device and mail-command passwords, the PC
// version and the firmware update the device downloads itself. Signed out
// (no device, or no login) only the program's own settings show. It fills
// itself on every show that is not spontaneous and on Cancel; Save writes
// what is shown. A value the device could not be read for is left without a
// choice and is not written; a write that fails is reported and leaves the
// page unsaved.
class class_advanced_device_setting_main : public QWidget
{
    Q_OBJECT
    // How long the version check waits for the device's answer.
    Q_PROPERTY(int version_check_timeout_ms MEMBER version_check_timeout_ms)

public:
    class_advanced_device_setting_main(class_bl_interface* bl_interface, QWidget* parent);
    ~class_advanced_device_setting_main() override;

    // The version question's text broken with CR LF at every 100th character
    // (counted in the text as it grows), never inside a tag, an entity or a
    // surrogate pair.
    static QString break_lines(QString text);

signals:
    void signal_device_status_changed(bool connected, class_device_property device, bool login);
    void signal_change_skin(int skin_id);
    void signal_software_downloading(int current, int total);
    void signal_wait_dlg_changed(int result);
    void signal_device_plug_out(int result);
    void signal_advance_setting_changed(bool is_changed);

public slots:
    void slot_load_facebook();
    void slot_load_twitter();
    void slot_change_skin(int skin_id);
    void on_btn_browse_image_loc_clicked();
    void on_btn_save_clicked();
    void cancel_save_setting();
    void on_btn_update_clicked();
    void slot_reseived_new_version_info(class_fota_new_version version);
    void slot_download_progress_reseived(int status, int percent);
    void slot_low_battery_reseived();
    void slot_device_plug_out(USB_DEVICE_PLUG_STATUS status);
    void slot_password_text_changed();
    void slot_login_status_changed(bool login);
    void slot_device_status_changed(bool connected);
    void slot_is_set_fota_time();
    void on_btn_facebook_login_clicked();
    void on_facebook_delete_clicked();
    void on_twitter_delete_clicked();
    void on_btn_twitter_login_clicked();
    void slot_widget_value_change(QString value);
    void slot_bool_widget_value_change(bool checked);
    void slot_time_widget_value_change(QDateTime value);
    void on_btn_cancel_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slot_version_check_timeout();

private:
    bool signed_in() const { return logged_in && device_connected; }
    void fill();
    void signed_out_fill();
    void connect_value_signals();
    class_advanced_setting capture_settings() const;
    class_advanced_setting snapshot() const;
    bool same_as_saved(const class_advanced_setting& now) const;
    void check_dirty();
    void show_dirty(bool changed);
    void show_device_groups();
    void hide_device_groups();
    void load_local_settings();
    void load_image_folder();
    void load_device_settings();
    void clear_password_fields();
    void refresh_device_version();
    QString device_imei() const;
    void show_mail_password(const QString& password);
    void show_mail_password_length();
    void show_last_update_result();

    // Passwords and password skipping.
    void init_password_fields();
    bool is_password_confirmed() const;
    bool is_mail_password_confirmed() const;
    bool check_passwords(bool& send_password, bool& send_mail_password);
    bool refuse_password(QWidget* group, QWidget* field, const QString& text);
    bool save_password();
    bool save_mail_password();
    void load_skip_settings();
    bool save_skip_password();
    bool save_skip_check_popup();
    static void set_choice(QWidget* on, QWidget* off, int choice);

    // Firmware update.
    void load_last_update_result();
    void load_update_time();
    bool save_update_time();
    int is_downloading();
    int is_package_exist();
    bool request_new_version();
    void download_new_version(bool start);
    void close_progress();
    void notice(const QString& text);

    static void save_notice(const QString& text);

    Ui::class_advanced_device_setting_main* ui;
    class_bl_interface* sdk;
    QMultiMap<QString, QString> device_version;
    facebook_sign_in_model* facebook_login;
    twitter_sign_in_model* twitter_login;
    bool download_accepted = false;
    bool device_connected = false;
    bool logged_in = false;
    class_advanced_setting saved_settings;
    bool dirty_armed = false;

    // What the labels show, kept so that a language change shows it again.
    enum class update_result
    {
        none,
        success,
        failed,
        unknown
    };
    update_result last_result = update_result::none;
    int mail_password_length = 0;

    int version_check_timeout_ms = 60000;
    QTimer* version_timer = nullptr;
    QPointer<class_process_dlg> progress_dialog;
    bool version_check_pending = false;
    bool version_check_timed_out = false;
};
