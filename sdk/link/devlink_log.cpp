/*
 * Defines the td.devlink category, whose default level QtInfoMsg leaves debug messages out.
 */
#include "devlink_log.h"

Q_LOGGING_CATEGORY(devlink_log, "td.devlink", QtInfoMsg)
