#pragma once

#include <QLoggingCategory>

// Debug lines of the track code. They list every point of a track, which is both
// personal data and, for long logs, a flood, so they are off unless asked for with
// QT_LOGGING_RULES="td.tracks.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lc_tracks)
