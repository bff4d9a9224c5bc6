/*
 * Defines the track logging category, letting info messages and above through.
 */
#include "tracks_log.h"

Q_LOGGING_CATEGORY(lc_tracks, "td.tracks", QtInfoMsg)
