#pragma once

#include "class_gps_info.h"

// A track's points are five small heap blocks each (the list node and its four
// strings), so a pass over a long track waits on memory at every point. These walk the
// list with the points a little ahead already on their way into the cache.
namespace track_prefetch {

inline void text(const QString& s)
{
    // The string's block (header and characters), without reading it: reading would
    // wait for it, which is what this avoids.
    const char* block = reinterpret_cast<const char*>(const_cast<QString&>(s).data_ptr());
    __builtin_prefetch(block);
    __builtin_prefetch(block + 40);
}

// Calls f(point) for each point in order.
template <typename F>
void for_each_point(const QList<gps_loc>& points, F&& f)
{
    // Nodes far ahead, their strings nearer: a string's address is in its node.
    const int node_ahead = 16;
    const int text_ahead = 8;
    const int n = points.size();
    for (int i = 0; i < n; ++i) {
        if (i + node_ahead < n)
            __builtin_prefetch(&points.at(i + node_ahead));
        if (i + text_ahead < n) {
            const gps_loc& q = points.at(i + text_ahead);
            text(q.time);
            text(q.longitude);
            text(q.latitude);
            text(q.altitude);
        }
        f(points.at(i));
    }
}

} // namespace track_prefetch
