#pragma once

#include "class_bl_common.h"
#include "class_response_cmd.h"

#include <QDateTime>
#include <QString>

#include <atomic>

// The login session with the device: login and logout, the password check and
// change, the first-use questions (is a password saved, is the member list
// empty), the device clock and the simulated crash, and the device's own logout
// notice. It keeps only the login status; the login panel decides the order.
class DEVLINK_EXPORT class_bl_device_connection : public class_bl_common
{
    Q_OBJECT
public:
    explicit class_bl_device_connection(QObject* parent = nullptr);

    bool device_connection_get_login_status() const;
    // 0 whenever the device answered; answer holds its answer (0 logged in).
    int device_connection_send_login_to_device(int& answer);
    int device_connection_logout_device();
    // 0 whenever the device answered; answer 0: the password was sent.
    int device_connection_resend_password(int& answer);
    int device_connection_verify_password(QString& password, bool& matches);
    int device_connection_set_password(QString& password);
    // Year, month, day, hour and minute as the value carries them; seconds dropped.
    int device_connection_init_time(QDateTime& date_time);
    int device_connection_is_member_list_empty(bool& empty);
    int device_connection_is_password_saved(bool& saved);
    int device_connection_simulate_crash();

    static constexpr int login_time_out = 3000;

public slots:
    // Runs on the serial event thread: writes the status and emits, nothing else.
    virtual void slot_initiative_logout(class_response_cmd response);
    virtual void slot_device_changed(bool present);

signals:
    // The device logged the PC out by itself, with its reason byte.
    void signal_initiative_logout(quint8 reason);

private:
    // The exchange and a status byte at 4 that must be 0.
    int exchange_status(const class_send_cmd& cmd,
                        int (class_protocol_diag::*parse)(const class_response_cmd&) const);

    // Written on the caller's and on the serial event thread.
    std::atomic<bool> m_login_status{false};
    int m_time_out = 2000;
};
