#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the Qt event loop with code 0 when the process is asked to end
// (SIGTERM, SIGINT, SIGHUP: the session ends, the user stops it).
class class_quit_on_signals : public QObject
{
    Q_OBJECT
public:
    // Blocks the signals in the calling thread; make it before any other thread.
    explicit class_quit_on_signals(QObject* parent = nullptr);
    ~class_quit_on_signals() override;

private:
    void read_signal();

    int fd = -1;
    QSocketNotifier* notifier = nullptr;
};
