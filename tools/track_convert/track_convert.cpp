// track_convert [--from FORMAT] IN OUT       converts a track, the formats taken from
//                                            the file names (the input's from FORMAT)
// track_convert [--from FORMAT] --stats FILE prints "points N first T last T distance_km D"
//
// FORMAT is kml, nmea, gpx or csv: real logs are often named .log or .txt.
// Exit status: 0 done, 1 input not opened (or too large), 2 input not readable in its
// format or holding no track points, 3 output not written, 64 wrong arguments or a
// name of no known format.
#include "class_gps_info.h"
#include "log_list_style.h"
#include "track_statistics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: track_convert [--from FORMAT] IN OUT\n"
                         "       track_convert [--from FORMAT] --stats FILE\n"
                         "formats by name: .kml, .nmea, .gpx, .csv; FORMAT: kml, nmea, gpx, csv\n");
    return 64;
}

int exit_code(int status)
{
    switch (status) {
    case -1:
        return 1;
    case -2:
        return 2;
    case -3:
        return 3;
    default:
        return 0;
    }
}

void complain(const QString& text)
{
    std::fprintf(stderr, "track_convert: %s\n", qPrintable(text));
}

// The kind named by --from, or -1.
int kind_named(const QString& name)
{
    const char* const names[] = {"kml", "nmea", "gpx", "csv"};
    for (int kind = 0; kind < 4; ++kind)
        if (name == QLatin1String(names[kind]))
            return kind;
    return -1;
}

// By the last suffix only: walk.nmea.gpx is a GPX file. The viewer's own name rule
// (get_log_kind) stays as its lists rely on it.
int kind_of(const QString& path)
{
    const int kind = kind_named(QFileInfo(path).suffix());
    if (kind < 0)
        complain(QStringLiteral("%1: not a .kml, .nmea, .gpx or .csv file (give --from FORMAT)").arg(path));
    return kind;
}

int stats(const QString& path, int from)
{
    const int kind = from >= 0 ? from : kind_of(path);
    if (kind < 0)
        return 64;
    class_gps_info info;
    info.read_file(path, kind);
    if (info.get_status() != 1) {
        complain(QStringLiteral("%1: %2").arg(path, info.get_error()));
        return exit_code(info.get_status());
    }
    // The points' positions and times alone: the figures need no more.
    const int n = info.point_count();
    const QString first = n ? info.points().text(0, FIELD_TIME) : QString();
    const QString last = n ? info.points().text(n - 1, FIELD_TIME) : QString();
    const track_points points = track_points_of(info.points());
    info.clear();
    track_statistics st;
    calc_track_statistics(points, TRANSPORT_NOT_DISPLAYED, 0, st);
    const auto shown = [](const QString& t) { return t.isEmpty() ? QStringLiteral("-") : t; };
    const QString line = QStringLiteral("points %1 first %2 last %3 distance_km %4")
                             .arg(n)
                             .arg(shown(first))
                             .arg(shown(last))
                             .arg(QString::number(st.distance, 'f', 2));
    std::printf("%s\n", qPrintable(line));
    return 0;
}

int convert(const QString& in, const QString& out, int from_kind)
{
    const int from = from_kind >= 0 ? from_kind : kind_of(in);
    const int to = kind_of(out);
    if (from < 0 || to < 0)
        return 64;
    class_gps_info info;
    // By the file name alone, as the viewer's conversion decides.
    info.set_path_log(is_command_log(QFileInfo(in).fileName()));
    const int result = info.convert_file(in, out, from, to);
    if (result != 0)
        complain(info.get_error());
    return exit_code(result);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int from = -1;
    if (args.size() >= 2 && args.at(0) == QLatin1String("--from")) {
        from = kind_named(args.at(1));
        if (from < 0) {
            complain(QStringLiteral("--from %1: not one of kml, nmea, gpx, csv").arg(args.at(1)));
            return usage();
        }
        args = args.mid(2);
    }
    if (args.size() == 2 && args.at(0) == QLatin1String("--stats"))
        return stats(args.at(1), from);
    if (args.size() == 2 && !args.at(0).startsWith(QLatin1String("--")))
        return convert(args.at(0), args.at(1), from);
    return usage();
}
