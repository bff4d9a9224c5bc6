#pragma once

#include "devlink_export.h"

#include <QThread>

// A thread whose run sleeps a given time. Callers start it and wait for it,
// which pauses the calling thread for that long.
class DEVLINK_EXPORT class_sleep_thread : public QThread
{
    Q_OBJECT
public:
    explicit class_sleep_thread(QObject* parent = nullptr);
    class_sleep_thread(int milliseconds, QObject* parent = nullptr);

protected:
    void run() override;

private:
    int m_milliseconds = 0;
};
