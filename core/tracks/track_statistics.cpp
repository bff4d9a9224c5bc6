/*
 * Works out a track's distance, duration, average speed and calories, and reads and writes the
 * text file that maps each log to a transport. Two overloads of calc_track_statistics give the
 * figures: one sorts the map's markers in place by their date text, the other sorts only indices
 * into the plain arrays that track_points_of builds. Both then sum vincenty_distance_km over
 * neighbours in time order, round the distance, derive the speed from the rounded distance and
 * take the calories from the MET tables at that rounded speed. No state is kept between calls.
 */
#include "track_statistics.h"

#include "gps_point_list.h"
#include "track_file.h"
#include "track_time.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// One row of a speed table: met holds for speeds strictly under below that no earlier row has
// taken. Rows must therefore stand in rising order of below.
struct met_step
{
    double below;
    double met;
};

const met_step walking[] = {{3.2, 2.0}, {4.0, 2.8}, {4.5, 3.0}, {5.2, 3.5},
                            {5.6, 4.0}, {6.4, 4.3}, {7.2, 5.0}, {8.0, 7.0}};
// Used from 8.0 km/h up, where no row of the walking table matches; the other two tables have
// their own such value.
const double walking_otherwise = 8.3;
const met_step jogging[] = {{8.0, 6.0},   {8.4, 8.3},   {9.7, 9.0},   {10.8, 9.8},  {11.3, 10.5},
                            {12.1, 11.0}, {12.9, 11.5}, {13.8, 11.8}, {14.5, 12.3}, {16.1, 12.8},
                            {17.7, 14.5}, {19.3, 16.0}, {20.9, 19.0}, {22.5, 19.8}};
const double jogging_otherwise = 23.0;
const met_step cycling[] = {{16.1, 4.0}, {19.3, 6.8}, {22.5, 8.0}, {25.7, 10.0}, {32.2, 12.0}};
const double cycling_otherwise = 15.8;

template <size_t n>
double lookup(const met_step (&table)[n], double otherwise, double speed)
{
    for (const met_step& s : table)
        if (speed < s.below)
            return s.met;
    return otherwise;
}

// A marker without a "date" yields an empty text, which sorts before every other.
QString date_of(const QVariant& marker)
{
    return marker.toMap().value(QStringLiteral("date")).toString();
}

// The "date" texts are wall-clock times at +09:00; read in the PC's own zone they would
// shift, or vanish, across a daylight-saving change.
bool date_seconds(const QString& text, qint64& seconds)
{
    // The exact 19-character form is read without Qt's date parser; only what it refuses goes
    // through the slower call below.
    if (track_time::parse_utc_text(text, seconds))
        return true;
    const QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!t.isValid())
        return false;
    // The date and time just read are put together again as UTC, so the difference of two such
    // values is plain wall-clock seconds.
    seconds = QDateTime(t.date(), t.time(), Qt::UTC).toSecsSinceEpoch();
    return true;
}

} // namespace

double get_METS(int transport, double speed)
{
    switch (transport) {
    case TRANSPORT_WALKING:
        return lookup(walking, walking_otherwise, speed);
    case TRANSPORT_JOGGING:
        return lookup(jogging, jogging_otherwise, speed);
    case TRANSPORT_CYCLING:
        return lookup(cycling, cycling_otherwise, speed);
    default:
        return 0;
    }
}

// Uses only the stored speed and duration, so a change of transport or body weight needs no new
// pass over the points.
void compute_calories(int transport, double body_weight, track_statistics& stats)
{
    stats.calories = get_METS(transport, stats.average_speed) * body_weight * (stats.duration / 3600.0);
}

// Comparing texts gives time order because the fields have fixed width and run from year down to
// second.
bool marker_date_less(const QVariant& a, const QVariant& b)
{
    return date_of(a) < date_of(b);
}

void calc_track_statistics(QList<QVariant>& markers, int transport, double body_weight, track_statistics& out)
{
    // Sort once by the precomputed texts; stable, so equal times keep their order and
    // the distance comes out the same on every run.
    const int n = markers.size();
    // Each text is taken out once, since reading it converts a whole marker to a map and a sort
    // would repeat that for every comparison.
    std::vector<QString> dates(n);
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i)
        dates[i] = date_of(markers.at(i));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&dates](int a, int b) { return dates[a] < dates[b]; });
    QList<QVariant> sorted;
    sorted.reserve(n);
    for (int i : order)
        sorted.append(markers.at(i));
    markers = sorted;

    // Reset before the early return, so an empty track reports zeros and not the figures of an
    // earlier one.
    out = track_statistics();
    if (n == 0)
        return;

    // Every inner point belongs to two legs, so the coordinates are unpacked once into arrays, now
    // in time order.
    std::vector<double> lat(n), lng(n);
    for (int i = 0; i < n; ++i) {
        const QVariantMap m = markers.at(i).toMap();
        lat[i] = m.value(QStringLiteral("lat")).toDouble();
        lng[i] = m.value(QStringLiteral("lng")).toDouble();
    }
    double sum = 0;
    for (int i = 0; i + 1 < n; ++i)
        sum += vincenty_distance_km(lat[i], lng[i], lat[i + 1], lng[i + 1]);
    out.distance = round_to_decimals(sum, 2);

    qint64 first = 0;
    qint64 last = 0;
    // dates still has the incoming order, so its ends are reached through order and not by 0 and n
    // - 1. An empty or unreadable date at either end leaves the duration at 0, and with it speed
    // and calories, while the distance stays.
    if (date_seconds(dates[order.front()], first) && date_seconds(dates[order.back()], last)) {
        const qint64 d = last - first;
        out.duration = qint32(qBound<qint64>(INT32_MIN, d, INT32_MAX));
    }

    // For example, 5.25 km in 5400 s is 1.5 hours and 3.5 km/h; walking then has MET 2.8, and 60
    // kg burn 2.8 * 60 * 1.5 = 252 kcal.
    const double hours = out.duration / 3600.0;
    // A track without duration has no speed (rather than an infinite one).
    out.average_speed = hours != 0 ? round_to_decimals(out.distance / hours, 2) : 0;
    out.calories = get_METS(transport, out.average_speed) * (body_weight * hours);
}

track_points track_points_of(const gps_point_list& points)
{
    track_points out;
    const int n = points.size();
    out.lat.reserve(size_t(n));
    out.lng.reserve(size_t(n));
    out.seconds.reserve(size_t(n));
    for (const gps_point& p : points) {
        out.lat.push_back(points.to_double(p, FIELD_LATITUDE));
        out.lng.push_back(points.to_double(p, FIELD_LONGITUDE));
        qint64 ms = 0;
        // A point without a time still gets an entry, because the three arrays are matched by
        // index.
        out.seconds.push_back(points.time_of(p, ms) ? track_time::floor_seconds(ms) + track_time::japan_offset
                                                    : track_points::no_time);
    }
    return out;
}

void calc_track_statistics(const track_points& points, int transport, double body_weight,
                           track_statistics& out)
{
    out = track_statistics();
    const int n = points.size();
    if (n == 0)
        return;
    // An empty date sorts before any time, as its empty text does.
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    const std::vector<qint64>& seconds = points.seconds;
    // no_time is the smallest qint64, so points without a time come first.
    std::stable_sort(order.begin(), order.end(),
                     [&seconds](int a, int b) { return seconds[a] < seconds[b]; });
    double sum = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const int a = order[i], b = order[i + 1];
        sum += vincenty_distance_km(points.lat[a], points.lng[a], points.lat[b], points.lng[b]);
    }
    out.distance = round_to_decimals(sum, 2);
    const qint64 first = seconds[order.front()];
    const qint64 last = seconds[order.back()];
    // One undated point is enough to leave the duration at 0, as it sorts to the front. The test
    // also keeps no_time out of the subtraction, which would overflow.
    if (first != track_points::no_time && last != track_points::no_time)
        out.duration = qint32(qBound<qint64>(INT32_MIN, last - first, INT32_MAX));
    const double hours = out.duration / 3600.0;
    out.average_speed = hours != 0 ? round_to_decimals(out.distance / hours, 2) : 0;
    out.calories = get_METS(transport, out.average_speed) * (body_weight * hours);
}

// Takes degrees. The longitude difference on the auxiliary sphere, lambda, is refined until it
// settles, and the arc length follows from the last round.
double vincenty_distance_km(double lat1, double lng1, double lat2, double lng2)
{
    // Polar radius in metres, flattening and second eccentricity squared describe one ellipsoid
    // and have to be changed together.
    const double b = 6356752.3142;
    const double f = 0.0033528106718309896;
    const double ep2 = 0.006739496756586903;
    const double rad = 0.017453292519943295;

    const double L = (lng2 - lng1) * rad;
    const double U1 = std::atan((1 - f) * std::tan(lat1 * rad));
    const double U2 = std::atan((1 - f) * std::tan(lat2 * rad));
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
    const double sinU2 = std::sin(U2), cosU2 = std::cos(U2);

    double lambda = L;
    double sigma = 0, deltaSigma = 0, A = 1;
    // Nearly opposite points may not settle; after 20 rounds the latest values are used.
    for (int i = 1; i <= 20; ++i) {
        const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
        const double x = cosU2 * sinLambda;
        const double y = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
        const double sinSigma = std::sqrt(x * x + y * y);
        const double cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        double sinAlpha = 0, cos2Alpha = 1;
        // Coinciding points have sinSigma 0; the division is skipped and the distance comes out as
        // 0.
        if (sinSigma != 0) {
            sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
            cos2Alpha = 1 - sinAlpha * sinAlpha;
        }
        // A line along the equator has cos2Alpha 0, which must not be divided by.
        const double cos2SigmaM = cos2Alpha == 0 ? 0 : cosSigma - 2 * sinU1 * sinU2 / cos2Alpha;
        const double u2 = cos2Alpha * ep2;
        A = 1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2)));
        const double B = u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)));
        const double c2 = cos2SigmaM * cos2SigmaM;
        deltaSigma = B * sinSigma *
                     (cos2SigmaM + B / 4 *
                                       (cosSigma * (2 * c2 - 1) -
                                        B / 6 * cos2SigmaM * (4 * sinSigma * sinSigma - 3) * (4 * c2 - 3)));
        const double C = f / 16 * cos2Alpha * (4 + f * (4 - 3 * cos2Alpha));
        const double lambdaP =
            L + (1 - C) * f * sinAlpha * (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (2 * c2 - 1)));
        // A ratio that is not a number (both zero) does not end the loop.
        if (std::fabs((lambdaP - lambda) / lambdaP) < 1e-12)
            break;
        lambda = lambdaP;
    }
    const double s = b * A * (sigma - deltaSigma) / 1000;
    // A coordinate that is not a number counts as 0 km, so it cannot spoil the sum of the whole
    // track.
    return std::isnan(s) ? 0 : s;
}

double calc_distance(const QVariantMap& from, const QVariantMap& to)
{
    return vincenty_distance_km(
        from.value(QStringLiteral("lat")).toDouble(), from.value(QStringLiteral("lng")).toDouble(),
        to.value(QStringLiteral("lat")).toDouble(), to.value(QStringLiteral("lng")).toDouble());
}

// Adds half a step and cuts off the remainder: 1.237 to 2 decimals becomes 1.242, loses 0.002 and
// gives 1.24.
double round_to_decimals(double value, int decimals)
{
    const double step = std::pow(0.1, decimals);
    const double b = value + step / 2;
    const double r = std::fmod(b, step);
    // When b is about 0.03, fmod can return almost a full 0.01 instead of 0, and subtracting it
    // would give 0.02. Compared as floats the two are equal, and b is returned as it is.
    if (float(r) == float(step))
        return b;
    return b - r;
}

QString calories_transport_path()
{
    const QString folder =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return folder + QStringLiteral("/config/calories_transport.txt");
}

void load_calories_transport(QMap<QString, int>& map)
{
    load_calories_transport(map, calories_transport_path());
}

void save_calories_transport(const QMap<QString, int>& map)
{
    save_calories_transport(map, calories_transport_path());
}

void load_calories_transport(QMap<QString, int>& map, const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    // Cleared only once the file is open, so a missing or unreadable file leaves the caller's
    // entries alone.
    map.clear();
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // A line counts only with exactly two non-empty parts. A second part that is no number is
        // stored as 0, and a repeated key takes the later line.
        const QStringList parts = line.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (parts.size() != 2)
            continue;
        map.insert(parts.at(0), parts.at(1).toInt(nullptr, 10));
    }
}

bool save_calories_transport(const QMap<QString, int>& map, const QString& path)
{
    // The whole text is built in memory first, so the file is replaced in a single step.
    QByteArray content;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        content += (it.key() + QLatin1Char(';') + QString::number(it.value()) + QLatin1Char('\n')).toUtf8();
    return track_file::replace(path, content);
}
