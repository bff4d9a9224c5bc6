#pragma once

#include "class_user_process.h"

#include <QStringList>

// Starts a program as the user with every privilege of the caller given up:
// the user's groups, group and user (real, effective and saved), checked before
// the program runs; a new session, the root folder as working folder, no
// descriptor but /dev/null on 0 to 2, and an environment of the user's own
// (HOME, USER, LOGNAME, SHELL, PATH, XDG_RUNTIME_DIR, the session bus and
// display when there are). No shell: the program is run directly. It must be
// a file that nobody but root or this process's user can change. The caller
// does not wait for it.
class class_user_process_posix : public class_user_process
{
public:
    bool start_as(const class_console_user& user, const QString& path) override;

    // The environment the program gets.
    static QStringList environment_for(const class_console_user& user);
};
