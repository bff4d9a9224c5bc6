#pragma once

#include <QString>

#include <functional>

// The service status reported to the service manager.
struct class_service_status
{
    enum state_code : unsigned
    {
        stopped = 1,
        start_pending = 2,
        stop_pending = 3,
        running = 4
    };
    unsigned type = 0x110; // own process, interactive
    unsigned state = stopped;
    unsigned controls_accepted = 1; // stop only
    unsigned exit_code = 0;
    unsigned specific_exit_code = 0;
    unsigned checkpoint = 0;
    unsigned wait_hint = 0;
};

// The system's service manager, as the service shell uses it: installing,
// removing, starting and stopping a service, and, in the service's own
// process, being run by it.
class class_service_manager
{
public:
    enum control_code : unsigned
    {
        control_stop = 1,
        control_pause = 2,
        control_continue = 3,
        control_interrogate = 4,
        control_shutdown = 5
    };
    using service_main = std::function<void()>;
    using handler = std::function<void(unsigned code)>;

    virtual ~class_service_manager() = default;

    // Whether the manager can be reached to install and control services.
    virtual bool open_manager() = 0;
    // Whether a service of that name exists.
    virtual bool exists(const QString& name) = 0;
    // A service of that name that starts with the system and runs image_path,
    // with no arguments, as the system account.
    virtual bool create(const QString& name, const QString& image_path) = 0;
    virtual bool remove(const QString& name) = 0;
    virtual bool start(const QString& name) = 0;
    // Sends the stop control.
    virtual bool stop(const QString& name) = 0;

    // In the service's process: runs service_main as the service and hands the
    // controls the manager sends to the registered handler until service_main
    // has returned. False at once when the manager did not start this process.
    virtual bool run_dispatcher(const QString& name, service_main main) = 0;
    virtual bool register_handler(const QString& name, handler on_control) = 0;
    virtual bool report_status(const class_service_status& status) = 0;
};
