#pragma once

#include "class_bl_common.h"
#include "class_response_cmd.h"
#include "usim_status.h"

#include <QMultiMap>
#include <QString>

// Device status: name, number, mail address, battery, storage, version, SIM state,
// password check and full reset. The base serves device families without these
// commands: every operation answers 4, and its indication slots ignore every frame.
class DEVLINK_EXPORT class_bl_status_device_base : public class_bl_common
{
    Q_OBJECT
public:
    explicit class_bl_status_device_base(QObject* parent = nullptr);

    virtual int setting_status_get_device_name(QString& name);
    virtual int setting_status_set_device_name(QString name);
    virtual int setting_status_get_device_msisdn(QString& msisdn);
    virtual int setting_status_get_device_email(QString& email);
    virtual int setting_status_get_device_battery(int& level);
    virtual int setting_status_device_reset();
    // Fills "Device_IMEI" and "Outer_version".
    virtual int setting_status_get_device_version(QMultiMap<QString, QString>& version);
    virtual int setting_status_device_cmp_password(QString password);
    virtual int setting_status_device_resend_password();
    virtual int setting_status_get_device_storage(int& total, int& free);
    virtual int setting_status_get_usim_status(USIM_STATUS& status);

signals:
    // The device reports new mail at its mail address (indication 4B D9 4B 00).
    void signal_new_email_arrival();
    // The device reports its SIM state (indication 4B D9 4C 00).
    void signal_usim_status(USIM_STATUS status);

protected slots:
    virtual void slot_new_email_arrival(class_response_cmd response);
    virtual void slot_usim_status(class_response_cmd response);

protected:
    int m_time_out = 0; // set by the variant that talks to the device
};
