#pragma once

// The logging category of the module that includes this: each module (the
// widget library, the shell, each panel) compiles with TD_LOG naming a
// category of its own ("td.<module>"; td_add_panel makes a panel's). Debug
// output is off unless QT_LOGGING_RULES turns it on, e.g. "td.*.debug=true".
#include <QLoggingCategory>

#ifndef TD_LOG
#error "TD_LOG names the module's logging category"
#endif
Q_DECLARE_LOGGING_CATEGORY(TD_LOG)
