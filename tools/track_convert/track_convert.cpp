// track_convert IN OUT      converts a track, the formats taken from the file names
// track_convert --stats FILE prints "points N first T last T distance_km D"
//
// Exit status: 0 done, 1 input not opened, 2 input not readable in its format,
// 3 output not written, 64 wrong arguments or a name of no known format.
#include "class_gps_info.h"
#include "log_list_style.h"
#include "track_statistics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: track_convert IN OUT\n"
                         "       track_convert --stats FILE\n"
                         "formats by name: .kml, .nmea, .gpx, .csv\n");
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

int kind_of(const QString& path)
{
    const int kind = get_log_kind(QFileInfo(path).fileName());
    if (kind < 0)
        complain(QStringLiteral("%1: not a .kml, .nmea, .gpx or .csv file").arg(path));
    return kind;
}

// Command logs are always written as paths, as the viewer's conversion does.
bool is_command_log(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.contains(QLatin1String("DurIdo")) || name.contains(QLatin1String("CopCmd"));
}

int stats(const QString& path)
{
    const int kind = kind_of(path);
    if (kind < 0)
        return 64;
    class_gps_info info;
    info.read_file(path, kind);
    if (info.get_status() != 1) {
        complain(QStringLiteral("%1: %2").arg(path, info.get_error()));
        return exit_code(info.get_status());
    }
    const QList<gps_loc> points = info.get_points();
    QList<QVariant> markers;
    markers.reserve(points.size());
    for (const gps_loc& p : points) {
        QVariantMap m;
        m.insert(QStringLiteral("lat"), p.latitude.toDouble());
        m.insert(QStringLiteral("lng"), p.longitude.toDouble());
        m.insert(QStringLiteral("date"), class_gps_info::gps_seconds_to_date_time(p.time).toString(
                                             QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        markers.append(m);
    }
    track_statistics st;
    calc_track_statistics(markers, TRANSPORT_NOT_DISPLAYED, 0, st);
    const auto shown = [](const QString& t) { return t.isEmpty() ? QStringLiteral("-") : t; };
    const QString line = QStringLiteral("points %1 first %2 last %3 distance_km %4")
                             .arg(points.size())
                             .arg(shown(points.isEmpty() ? QString() : points.first().time))
                             .arg(shown(points.isEmpty() ? QString() : points.last().time))
                             .arg(QString::number(st.distance, 'f', 2));
    std::printf("%s\n", qPrintable(line));
    return 0;
}

int convert(const QString& in, const QString& out)
{
    const int from = kind_of(in);
    const int to = kind_of(out);
    if (from < 0 || to < 0)
        return 64;
    class_gps_info info;
    info.set_path_log(is_command_log(in));
    const int result = info.convert_file(in, out, from, to);
    if (result != 0)
        complain(info.get_error());
    return exit_code(result);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.at(0) == QLatin1String("--stats"))
        return stats(args.at(1));
    if (args.size() == 2 && !args.at(0).startsWith(QLatin1String("--")))
        return convert(args.at(0), args.at(1));
    return usage();
}
