#pragma once

#include "class_service_manager.h"

#include <QString>

#include <functional>
#include <mutex>

class class_event_log;
class class_service_ini;
class class_stop_request;

// The service shell of AidServiceHost: its command line (install, uninstall,
// start, stop), and, run by the service manager, the service itself, whose
// work the monitor does on a thread of its own.
class class_aid_service
{
public:
    struct parts
    {
        class_service_ini& ini;
        class_service_manager& manager;
        class_event_log& events;
        class_stop_request& stop;
        // The lock file of the run mutex.
        QString run_mutex_path;
        // The full path of this program, which the service runs.
        QString image_path;
        // The monitor loop; it returns once the stop request is set.
        std::function<void()> monitor;
        // Removes the all-users autostart entry (at uninstallation).
        std::function<void()> delete_startup_shortcut;
    };

    // Exit codes of the command line.
    enum exit_code
    {
        exit_ok = 0,
        exit_failed = 1,
        exit_installed_not_started = 2
    };

    explicit class_aid_service(const parts& p);

    int WinMain(const QString& command_line);
    void Init();
    bool IsInstalled();
    bool Install();
    bool Uninstall();
    bool RunService();
    bool KillService();
    void ServiceMain();
    void Handler(unsigned code);
    void Run();
    void ReportServiceEvent(const QString& text);

    class_service_status status() const;

    static constexpr int event_text_limit = 255;
    static const char run_mutex_name[];

private:
    QString service_name() const;
    void set_state(unsigned state, bool report);

    parts facilities;
    mutable std::mutex status_mutex;
    class_service_status service_status;
};
