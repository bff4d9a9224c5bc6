#pragma once

#include <functional>

// Notifications of changes of the session the launcher runs in, with the
// system's session event codes.
class class_session_notification
{
public:
    enum event_code
    {
        console_connect = 1,
        console_disconnect = 2,
        remote_connect = 3,
        remote_disconnect = 4,
        session_logon = 5,
        session_logoff = 6,
        session_lock = 7,
        session_unlock = 8,
        remote_control = 9
    };
    using handler = std::function<void(int code)>;

    virtual ~class_session_notification() = default;

    // The steps of a registration, which the launcher logs one by one:
    // reach the session manager at all;
    virtual bool load() = 0;
    // find its registration entry (the session manager is running);
    virtual bool find_entry() = 0;
    // register this session's changes; on failure error holds why.
    virtual bool register_session(handler on_change, int& error) = 0;
    // done with the steps; a registration made stays.
    virtual void unload() = 0;
};
