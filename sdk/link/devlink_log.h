#pragma once

// The SDK's logging category, "td.devlink": debug output is off unless
// QT_LOGGING_RULES turns it on ("td.devlink.debug=true").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(devlink_log)
