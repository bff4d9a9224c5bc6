#pragma once

#include "class_bl_handshake_base.h"

class QTimer;

// The handshake of the DIAG device: opens the device's PC connection, keeps it
// alive with a heartbeat every 3000 ms, closes it on stop and reports the device's
// own disconnect notice. A new object is built at every start.
class DEVLINK_EXPORT class_bl_handshake_diag_base : public class_bl_handshake_base
{
    Q_OBJECT
public:
    explicit class_bl_handshake_diag_base(QObject* parent = nullptr);
    ~class_bl_handshake_diag_base() override;

    // 0 connected, 12 the device is busy with a call, 3 any other failure. The
    // heartbeat starts whatever the outcome; a failed start stops it again.
    int handshake() override;
    int disconnet_me() override;
    void stop_heartbeat() override;
    virtual int connet_me();

    bool heartbeat_running() const;

    static constexpr int heartbeat_interval = 3000;

protected slots:
    void slot_indicate_cmd(class_response_cmd response) override;
    // The answer is not judged: a device that stops answering stays connected;
    // only the line dropping or the disconnect notice end a connection.
    void slot_heartbeat();

protected:
    int m_time_out = 2000;
    QTimer* m_heartbeat = nullptr;
};
