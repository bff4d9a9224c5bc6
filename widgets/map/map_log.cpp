/*
 * Defines the "td.map" log category, with debug messages off by default.
 */
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(map_log, "td.map", QtInfoMsg)
