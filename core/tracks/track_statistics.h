#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <limits>
#include <vector>

// Distance, time, speed and calories of a track drawn on the map, and the transport
// chosen for each log.

// Transport index, the order of the viewer's selector.
enum
{
    TRANSPORT_WALKING = 0,
    TRANSPORT_JOGGING = 1,
    TRANSPORT_CYCLING = 2,
    TRANSPORT_NOT_DISPLAYED = 3
};

struct track_statistics
{
    double calories = 0;      // kcal, not rounded
    double average_speed = 0; // km/h, rounded to 2 decimals
    double distance = 0;      // km, rounded to 2 decimals
    qint32 duration = 0;      // seconds from the first to the last point
};

// MET value of a transport at a speed in km/h; 0 for "not displayed" and unknown indices.
double get_METS(int transport, double speed);
// Recomputes the calories from the stored average speed and duration.
void compute_calories(int transport, double body_weight, track_statistics& stats);
// Fills out from the markers of one track ("lat", "lng", "date" as "yyyy-MM-dd hh:mm:ss"),
// sorting them in place into time order first.
void calc_track_statistics(QList<QVariant>& markers, int transport, double body_weight,
                           track_statistics& out);
// One log's points as the viewer holds them while the log is on the map: the positions
// of its markers and the wall-clock seconds of their "date" texts, in the order read.
struct track_points
{
    static constexpr qint64 no_time = std::numeric_limits<qint64>::min();
    std::vector<double> lat;
    std::vector<double> lng;
    std::vector<qint64> seconds; // no_time where the marker's date is empty
    int size() const { return int(lat.size()); }
};
// The points of a track as the map shows them: each position, and the wall clock at
// +09:00 of its time ("date" of its marker) in seconds, no_time for a point without one.
class gps_point_list;
track_points track_points_of(const gps_point_list& points);
// The same figures as from the markers, without them: the points in time order (equal
// times keep their order), the distance through them, the time from the first to the last.
void calc_track_statistics(const track_points& points, int transport, double body_weight,
                           track_statistics& out);
// Vincenty's inverse formula on the WGS-84 ellipsoid, in km.
double calc_distance(const QVariantMap& from, const QVariantMap& to);
double vincenty_distance_km(double lat1, double lng1, double lat2, double lng2);
bool marker_date_less(const QVariant& a, const QVariant& b);
double round_to_decimals(double value, int decimals);

// config/calories_transport.txt in the program folder.
QString calories_transport_path();
void load_calories_transport(QMap<QString, int>& map);
void save_calories_transport(const QMap<QString, int>& map);
void load_calories_transport(QMap<QString, int>& map, const QString& path);
// False when the file could not be written; the previous file then stays as it was.
bool save_calories_transport(const QMap<QString, int>& map, const QString& path);
