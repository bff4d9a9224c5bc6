#pragma once

#include <QString>

#include <functional>

class class_cdrom_drives;
class class_console_session;
class class_install_state;
class class_service_ini;
class class_startup_folder;
class class_stop_request;
class class_usb_devices;
class class_user_process;

// The working part of the service: about once a second, while the product is
// installed, it keeps or removes the all-users autostart entry of the desktop
// program, notices the device and its driver and asks the launcher to start
// the desktop program on each newly seen presence, and resets the device's
// virtual CD-ROM through the installation's DiscReset, run as the user at the
// console.
class class_service_monitor
{
public:
    struct parts
    {
        class_service_ini& ini;
        const class_usb_devices& usb;
        const class_install_state& install;
        const class_cdrom_drives& cdrom;
        class_startup_folder& startup;
        class_console_session& console;
        class_user_process& process;
        class_stop_request& stop;
    };

    explicit class_service_monitor(const parts& p);

    // The monitor loop; it ends only on the stop request.
    void StartMonitorNetCardThread();
    enum pass_result
    {
        pass_not_installed, // nothing done; the next pass follows in 500 ms
        pass_done,          // the next pass follows in 1000 ms
        pass_stopped        // a wait of the pass saw the stop request
    };
    // One pass, without the wait that ends it.
    pass_result pass();

    bool IsAppInstalled();
    bool IsDriverInstalled();
    bool GetInstallLocation(QString& folder);
    bool IsCdromRegistered();
    bool IsDeviceCdrom(const QString& identity);
    bool FindMatchingUsbDevice();
    void CreateStartupShortcut();
    void DeleteStartupShortcut();
    // 0 when the program was started, 13 when not.
    int RunProgram(const QString& path);
    int RunAsConsoleUser(const QString& path);
    // Waits ms milliseconds in steps of 100 ms; false when the stop request
    // ended the wait.
    bool WaitAndPump(int ms);

    // Tests count the monitor's waits instead of waiting.
    void set_wait(std::function<bool(int ms)> counted) { wait = std::move(counted); }

    static constexpr int reset_program_start_ok = 0;
    static constexpr int reset_program_start_failed = 13;
    static constexpr int readiness_failures = 100;

private:
    void request_start(const char* why);
    void handle_cdrom();

    parts facilities;
    std::function<bool(int)> wait;
    bool previous_usb = false;
    bool previous_driver = false;
    bool stopped = false;
};
