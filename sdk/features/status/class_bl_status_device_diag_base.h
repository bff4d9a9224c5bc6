#pragma once

#include "class_bl_status_device_base.h"

// Device status over DIAG. Every failure answers 3 and leaves the outputs as they
// were. The indication slots run on the object's own thread (queued from the
// serial event thread) and send nothing.
class DEVLINK_EXPORT class_bl_status_device_diag_base : public class_bl_status_device_base
{
    Q_OBJECT
public:
    explicit class_bl_status_device_diag_base(QObject* parent = nullptr);

    int setting_status_get_device_name(QString& name) override;
    // A name longer than the device's 31 units is cut to them.
    int setting_status_set_device_name(QString name) override;
    int setting_status_get_device_msisdn(QString& msisdn) override;
    int setting_status_get_device_email(QString& email) override;
    int setting_status_get_device_battery(int& level) override;
    // Waits thirty times the usual time-out: the device answers once it has reset.
    int setting_status_device_reset() override;
    int setting_status_get_device_version(QMultiMap<QString, QString>& version) override;
    // 0 only when the device says the password is right; a password longer than its
    // field (10) is refused (3) without asking the device.
    int setting_status_device_cmp_password(QString password) override;
    int setting_status_get_device_storage(int& total, int& free) override;
    int setting_status_get_usim_status(USIM_STATUS& status) override;
    using class_bl_status_device_base::setting_status_device_resend_password;
    // The device sends its password to the user again; answer 0: it was sent.
    virtual int setting_status_device_resend_password(int& answer);

    static constexpr int time_out_ms = 1000;
    static constexpr int reset_time_out_ms = 30 * time_out_ms;

protected slots:
    void slot_new_email_arrival(class_response_cmd response) override;
    void slot_usim_status(class_response_cmd response) override;

private:
    template <typename Make, typename Parse>
    int run(Make make, Parse parse, int time_out);
};
