#pragma once

#include "track_statistics.h"

#include <vector>

// The points of a long log that the map is given. Every point when there are at most
// limit; otherwise, in order, the first point, each point at least a step from the last
// one kept on the screen of the log fitted to the view (the step the smallest power of
// two times a sixteenth of a pixel that keeps at most limit), and the last point.
// Indices into points, ascending.
std::vector<int> thin_for_display(const track_points& points, int limit);
