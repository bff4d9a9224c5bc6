#pragma once

#include <QString>

struct class_console_user;

// Starting a program as another user, from a process that may run as root.
class class_user_process
{
public:
    virtual ~class_user_process() = default;
    // Starts path with no arguments as the user; true once the program runs.
    virtual bool start_as(const class_console_user& user, const QString& path) = 0;
};
