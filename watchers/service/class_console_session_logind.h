#pragma once

#include "class_console_session.h"

#include <QDBusConnection>

// The console user from systemd-logind over D-Bus: the active session of
// seat0, when it is a local session of class "user" (not a greeter, not a
// remote login); the account from the user database.
class class_console_session_logind : public class_console_session
{
public:
    // bus_address: the bus where logind is; empty for the system bus.
    explicit class_console_session_logind(const QString& bus_address = QString());
    ~class_console_session_logind() override;
    class_console_session_logind(const class_console_session_logind&) = delete;
    class_console_session_logind& operator=(const class_console_session_logind&) = delete;

    bool console_user(class_console_user& user) override;

    // The account of a user id from the user database; false when there is none.
    static bool account(uid_t uid, class_console_user& user);

private:
    QString connection_name;
};
