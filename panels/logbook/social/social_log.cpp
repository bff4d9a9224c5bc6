/*
 * Defines the social logging category; by default its debug messages are dropped.
 */
#include "social_log.h"

Q_LOGGING_CATEGORY(lc_social, "trail_desk.social", QtInfoMsg)
