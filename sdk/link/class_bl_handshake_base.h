#pragma once

#include "class_bl_common.h"
#include "class_response_cmd.h"

// Proves at start-up that the device on the opened port answers. The base serves
// protocol sets without a working handshake: it answers 4 and sends nothing.
class DEVLINK_EXPORT class_bl_handshake_base : public class_bl_common
{
    Q_OBJECT
public:
    explicit class_bl_handshake_base(QObject* parent = nullptr);

protected slots:
    virtual void slot_indicate_cmd(class_response_cmd response);

public:
    virtual int handshake();
    // Closes the device's PC connection.
    virtual int disconnet_me();
    virtual void stop_heartbeat();

signals:
    // Declared for start-up progress and line changes; nothing emits them.
    void signal_startup_process(int step, int total);
    void signal_device_changed(bool present);
    // The device ended the PC connection by itself (4B C9 06 00).
    void signal_device_nofify_disconnect();
};
