#pragma once

#include <QThread>

class class_widget_refresh_devices;

// Runs one device search of its owner's model off the GUI thread: the SDK's
// scan opens serial ports and waits for the devices' answers.
class class_get_devices_thread : public QThread
{
    Q_OBJECT

public:
    // owner is also the QObject parent.
    explicit class_get_devices_thread(class_widget_refresh_devices* owner);

protected:
    void run() override;

private:
    class_widget_refresh_devices* owner;
};
