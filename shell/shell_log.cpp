/*
 * Defines the td.shell logging category, with debug messages off by default.
 */
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(shell_log, "td.shell", QtInfoMsg)
