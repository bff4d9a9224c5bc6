#pragma once

#include "class_bl_common.h"
#include "class_fota_new_version.h"
#include "class_response_cmd.h"

#include <QString>

// Advanced settings: log FIFO, device and mail passwords, firmware update over the
// air. The base serves device families without these commands: every operation
// answers 4, and its indication slots ignore every frame.
class DEVLINK_EXPORT class_bl_advanced_device_setting_base : public class_bl_common
{
    Q_OBJECT
public:
    explicit class_bl_advanced_device_setting_base(QObject* parent = nullptr);

    virtual int advance_setting_get_fifo_status(int& status);
    virtual int advance_setting_set_fifo(unsigned char status);
    virtual int advance_setting_fota_get_time(char& hour, char& minute);
    virtual int advance_setting_fota_set_time(char& hour, char& minute);
    virtual int advance_setting_fota_get_new_version(char& state);
    virtual int advance_setting_fota_get_last_update_result(int& result);
    virtual int advance_setting_fota_download_new_version(unsigned char answer);
    virtual int advance_setting_fota_get_is_downloading(char& downloading);
    virtual int advance_setting_fota_get_is_package_exist(char& exists);
    virtual int advance_setting_get_password(QString& password);
    // flag in: true checks the given password, false asks whether one is saved.
    virtual int advance_setting_compare_password(QString& password, bool& flag);
    virtual int advance_setting_set_password(QString& password);
    virtual int advance_setting_set_password_for_mail(QString& password);
    virtual int advance_setting_resend_password(int& answer);
    virtual int advance_setting_get_password_for_mail(QString& password);
    // Logging in is the device-connection object's job; every family answers 4.
    virtual int advance_setting_send_login_to_device();

signals:
    // The device's answer to a version check.
    void signal_new_version_initiative(class_fota_new_version version);
    // The battery is too low for the update.
    void signal_low_battery_initiative();
    // Download state (0 running, 1 finished, 2 failed) and percentage.
    void signal_download_progress_initiative(int state, int percent);

protected slots:
    virtual void slot_fota_new_version_initiative_response(class_response_cmd response);
    virtual void slot_fota_download_progress_initiative_response(class_response_cmd response);
    virtual void slot_fota_low_battery_initiative_response(class_response_cmd response);

protected:
    int m_time_out = 0; // set by the variant that talks to the device
};
