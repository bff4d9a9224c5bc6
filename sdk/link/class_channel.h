#pragma once

#include "devlink_export.h"

#include <QByteArray>
#include <QString>
#include <QThread>

// The byte pipe between the SDK and one serial port of the device. It knows
// nothing of frames: it opens and closes the port, writes whole arrays, and hands
// every burst of received bytes on. The thread part has no role of its own.
class DEVLINK_EXPORT class_channel : public QThread
{
    Q_OBJECT
public:
    explicit class_channel(QObject* parent = nullptr);

    void run() override {}
    // 1 when the port opened, 0 when it did not.
    virtual int start_com(QString port_name);
    virtual int stop_com();
    // The count handed to the port, or -1 when there is no open port.
    virtual int send_data(const QByteArray& data, int time_out);

signals:
    void signal_data_received(QByteArray data);
    // Only false (the device went away) is ever emitted.
    void signal_device_changed(bool present);

public slots:
    virtual void slot_read_received_data() {}
};
