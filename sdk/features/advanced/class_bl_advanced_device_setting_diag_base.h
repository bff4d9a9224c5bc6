#pragma once

#include "class_bl_advanced_device_setting_base.h"

// Advanced settings and the firmware update over DIAG. A refusal by the device
// (a non-zero status byte) is a failure like any other: 3, outputs untouched. The
// indication slots run on the serial event thread (direct connections): they only
// decode and emit, and send nothing.
class DEVLINK_EXPORT class_bl_advanced_device_setting_diag_base : public class_bl_advanced_device_setting_base
{
    Q_OBJECT
public:
    explicit class_bl_advanced_device_setting_diag_base(QObject* parent = nullptr);

    int advance_setting_get_fifo_status(int& status) override;
    int advance_setting_set_fifo(unsigned char status) override;
    int advance_setting_fota_get_time(char& hour, char& minute) override;
    int advance_setting_fota_set_time(char& hour, char& minute) override;
    int advance_setting_fota_get_new_version(char& state) override;
    int advance_setting_fota_get_last_update_result(int& result) override;
    int advance_setting_fota_download_new_version(unsigned char answer) override;
    // The router's own result is passed on (6 not started, 13 time-out, 16 device
    // lost), a rejected or corrupt reply answers 3; on any failure the output is 0.
    int advance_setting_fota_get_is_downloading(char& downloading) override;
    int advance_setting_fota_get_is_package_exist(char& exists) override;
    int advance_setting_get_password(QString& password) override;
    // 17 right, 18 wrong (flag true); 19 a password is saved, 20 none (flag false).
    int advance_setting_compare_password(QString& password, bool& flag) override;
    // 5 when the device refuses the new password.
    int advance_setting_set_password(QString& password) override;
    int advance_setting_set_password_for_mail(QString& password) override;
    // answer: 0 the device has sent its password again, any other value it has not.
    int advance_setting_resend_password(int& answer) override;
    int advance_setting_get_password_for_mail(QString& password) override;

    static constexpr int time_out_ms = 2000;

protected slots:
    void slot_fota_new_version_initiative_response(class_response_cmd response) override;
    void slot_fota_download_progress_initiative_response(class_response_cmd response) override;
    void slot_fota_low_battery_initiative_response(class_response_cmd response) override;

private:
    // Builds with make, sends, decodes with parse; refused maps a decoder failure.
    template <typename Make, typename Parse>
    int run(Make make, Parse parse, int refused = 3);
    // Whether an indication is a good frame with this header.
    static bool indication(const class_response_cmd& response, const char* header_hex);
    int flag_query(char& value, int (class_protocol_diag::*make)(class_send_cmd&) const,
                   int (class_protocol_diag::*parse)(const class_response_cmd&, char&) const);
};
