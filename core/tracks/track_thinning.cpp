#include "track_thinning.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Web Mercator across the world as 0..1, the page's projection.
double unit_x(double lng)
{
    return 0.5 + lng / 360;
}

double unit_y(double lat)
{
    const double max_latitude = 85.0511287798;
    const double phi = std::max(std::min(lat, max_latitude), -max_latitude) * M_PI / 180;
    return 0.5 - std::log(std::tan(M_PI / 4 + phi / 2)) / (2 * M_PI);
}

// The log fitted to a view of some thousand pixels: a pixel is its extent / 1024.
const double fit_pixels = 1024;

void keep_apart(const std::vector<double>& u, const std::vector<double>& v, double step,
                std::vector<int>& out)
{
    out.clear();
    const int n = int(u.size());
    out.push_back(0);
    double lu = u[0], lv = v[0];
    for (int i = 1; i + 1 < n; ++i)
        if (std::fabs(u[i] - lu) >= step || std::fabs(v[i] - lv) >= step) {
            out.push_back(i);
            lu = u[i];
            lv = v[i];
        }
    if (n > 1)
        out.push_back(n - 1);
}

} // namespace

std::vector<int> thin_for_display(const track_points& points, int limit)
{
    const int n = points.size();
    std::vector<int> out;
    if (n <= std::max(limit, 2)) {
        out.resize(n);
        std::iota(out.begin(), out.end(), 0);
        return out;
    }
    std::vector<double> u(n), v(n);
    double u0 = INFINITY, u1 = -INFINITY, v0 = INFINITY, v1 = -INFINITY;
    for (int i = 0; i < n; ++i) {
        u[i] = unit_x(points.lng[i]);
        v[i] = unit_y(points.lat[i]);
        u0 = std::min(u0, u[i]);
        u1 = std::max(u1, u[i]);
        v0 = std::min(v0, v[i]);
        v1 = std::max(v1, v[i]);
    }
    const double extent = std::max(u1 - u0, v1 - v0);
    // Points all at one place: the first and the last say all there is.
    if (!(extent > 0)) {
        out = {0, n - 1};
        return out;
    }
    double step = extent / fit_pixels / 16;
    for (;;) {
        keep_apart(u, v, step, out);
        if (int(out.size()) <= std::max(limit, 2))
            return out;
        step *= 2;
    }
}
