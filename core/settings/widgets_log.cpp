/*
 * Sets up the td.widgets logging category, with debug messages off by default.
 */
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(widgets_log, "td.widgets", QtInfoMsg)
