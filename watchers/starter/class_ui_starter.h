#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class class_service_ini;
class class_session_notification;
class class_process_starter;

// The session launcher: every second, unless its session is locked or away
// from the console, it starts the desktop program named by CONFIG/APP_NAME
// from its own folder when SWITCH/UI_MAIN_RUN asks for it, and then clears
// UI_MAIN_RUN and DETECT_CDROM.
class class_ui_starter : public QObject
{
    Q_OBJECT
public:
    class_ui_starter(class_service_ini& ini, class_session_notification& sessions,
                     class_process_starter& starter, QObject* parent = nullptr);

    // Registers for session changes and starts the one-second timer.
    bool InitInstance();
    // One registration attempt; true once registered or given up.
    bool InitMessage();
    // What the timer does every second.
    void tick();
    void ExecuteUi();
    bool StartUiProcess(const QString& path);
    void on_session_change(int code);

    bool is_paused() const { return paused; }
    bool is_registered() const { return registered; }
    int attempts() const { return tries; }

    static constexpr int tick_ms = 1000;
    static constexpr int max_tries = 20;

private:
    class_service_ini& ini;
    class_session_notification& sessions;
    class_process_starter& starter;
    QTimer timer;
    bool paused = false;
    bool registered = false;
    int tries = 0;
};
