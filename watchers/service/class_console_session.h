#pragma once

#include <QString>

#include <sys/types.h>

// The user whose session is in front of the console.
struct class_console_user
{
    uid_t uid = 0;
    gid_t gid = 0;
    QString name;
    QString home;
    QString shell;
    // The session's display, when it has a graphical one (":0").
    QString display;
};

// Who is at the console.
class class_console_session
{
public:
    virtual ~class_console_session() = default;
    // False when nobody is logged on at the console.
    virtual bool console_user(class_console_user& user) = 0;
};
