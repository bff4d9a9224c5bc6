/*
 * Defines the category with debug messages off unless logging rules enable them.
 */
#include "social_log.h"

Q_LOGGING_CATEGORY(lc_social, "td.social", QtInfoMsg)
