// In-process timings of the track readers and writers on a 100 000-point track.
#include "class_gps_info.h"
#include "track_statistics.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

const int points = 100000;

// A walk around Tokyo, one point a second, as our own CSV.
QByteArray generated_csv(int n)
{
    // Both lists grow in step, so entry k of the times belongs to entry k of the coordinates; '#'
    // goes only between entries, never at the ends.
    QString coordinates;
    QString times;
    for (int i = 0; i < n; ++i) {
        if (i) {
            coordinates += QLatin1Char('#');
            times += QLatin1Char('#');
        }
        // Latitude climbs steadily from 35.6 to 36.59999 at the last of 100 000 points, while
        // longitude swings between 139.69 and 139.71. The step of 1e-5 survives the six decimals
        // written below.
        const double lat = 35.6 + i * 1e-5;
        const double lon = 139.7 + std::sin(i / 1000.0) * 0.01;
        // Longitude comes before latitude, then a height that cycles from 10 to 59: point 0 gives
        // "139.700000;35.600000;10".
        coordinates += QString::number(lon, 'f', 6) + QLatin1Char(';') + QString::number(lat, 'f', 6) +
                       QLatin1Char(';') + QString::number(10 + i % 50);
        times += QString::number(1366934400 + i);
    }
    return "Document.name,KTQPositioningTime,coordinates\nwalk," + times.toUtf8() + ',' +
           coordinates.toUtf8();
}

const class_gps_info& track()
{
    // Parsed once, on the first call, then shared by the benchmarks and kept until the process
    // ends.
    static class_gps_info* info = [] {
        auto* i = new class_gps_info;
        i->set_path_log(true);
        i->parse(generated_csv(points), class_gps_info::KIND_CSV);
        return i;
    }();
    return *info;
}

QByteArray written(int kind)
{
    switch (kind) {
    case class_gps_info::KIND_KML:
        return track().build_kml();
    case class_gps_info::KIND_NMEA:
        return track().build_nmea();
    case class_gps_info::KIND_GPX:
        return track().build_gpx();
    default:
        return track().build_csv();
    }
}

void read(benchmark::State& state)
{
    const int kind = int(state.range(0));
    // Built before the loop, so neither generating nor writing the input is timed.
    const QByteArray data = written(kind);
    for (auto _ : state) {
        // A new object each pass starts without points; its construction and destruction count in
        // the time.
        class_gps_info info;
        info.parse(data, kind);
        // A reader that lost points would otherwise pass for a fast one.
        if (info.point_count() != points)
            state.SkipWithError("wrong point count");
    }
    state.SetBytesProcessed(state.iterations() * data.size());
}

void write(benchmark::State& state)
{
    const int kind = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(written(kind));
}

void statistics(benchmark::State& state)
{
    QList<QVariant> markers;
    for (const gps_loc& p : track().get_points()) {
        QVariantMap m;
        m.insert(QStringLiteral("lat"), p.latitude.toDouble());
        m.insert(QStringLiteral("lng"), p.longitude.toDouble());
        m.insert(QStringLiteral("date"), class_gps_info::gps_seconds_to_date_time(p.time).toString(
                                             QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        markers.append(m);
    }
    for (auto _ : state) {
        // Each pass gets its own list, implicitly shared with markers until one is modified, so a
        // detach would fall within the timed part.
        QList<QVariant> copy = markers;
        track_statistics st;
        calc_track_statistics(copy, TRANSPORT_WALKING, 60, st);
        benchmark::DoNotOptimize(st);
    }
}

// 0 KML, 1 NMEA, 2 GPX, 3 CSV
BENCHMARK(read)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(write)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(statistics)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
