// What reading one track file costs in memory: the peak resident memory of this
// process before and after class_gps_info::read_file, and the difference per point.
//
//   track_read_memory FILE KIND     KIND: kml, nmea, gpx or csv
//
// Prints "points N base_kb B peak_kb P bytes_per_point X seconds S".
#include "class_gps_info.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

long peak_kb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const char* const names[] = {"kml", "nmea", "gpx", "csv"};
    int kind = -1;
    for (int k = 0; argc == 3 && k < 4; ++k)
        if (qstrcmp(argv[2], names[k]) == 0)
            kind = k;
    if (kind < 0) {
        std::fprintf(stderr, "usage: track_read_memory FILE kml|nmea|gpx|csv\n");
        return 64;
    }
    const long base = peak_kb();
    QElapsedTimer clock;
    clock.start();
    class_gps_info info;
    info.read_file(QString::fromLocal8Bit(argv[1]), kind);
    const double seconds = clock.elapsed() / 1000.0;
    if (info.get_status() != 1) {
        std::fprintf(stderr, "track_read_memory: %s\n", qPrintable(info.get_error()));
        return 2;
    }
    const long peak = peak_kb();
    const int n = info.point_count();
    std::printf("points %d base_kb %ld peak_kb %ld bytes_per_point %.1f seconds %.2f\n", n, base, peak,
                n ? (peak - base) * 1024.0 / n : 0.0, seconds);
    return 0;
}
