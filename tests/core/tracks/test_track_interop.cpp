// Files that GPSBabel writes read with our readers, and our files read by GPSBabel:
// the same points, times and distance. Skipped, with a message, without gpsbabel.
#include "class_gps_info.h"
#include "track_statistics.h"
#include "track_test_util.h"
#include "track_time.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tests use point 7 for the fraction of a second and point_count / 2 for the segment break, so
// this must stay above 7, and both must remain different points.
const int point_count = 60;
// 2021-06-01 00:00:00 UTC, the first point's time.
const qint64 start_seconds = 1306454400;

// Gives an empty string when the program is not on the search path; SetUp turns that into a skip.
QString gpsbabel()
{
    return QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
}

// The arguments go to the program as a list, without a shell, so paths need no quoting. The error
// text is set only on failure and is left as it was on success.
bool run_gpsbabel(const QStringList& args, QString& error)
{
    QProcess p;
    p.start(gpsbabel(), args);
    // The exit code means something only after a normal exit, so it is tested last. A program that
    // did not start, or that runs for more than 60 seconds, fails at the first condition.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    return true;
}

// The positions as the input file holds them, with 6 decimals.
double lat_of(int i)
{
    // Rounded to the 6 decimals that source_gpx prints, so that the expected number is the one a
    // reader gets from the text: point 30 is 35.0 + 0.18 = 35.18.
    return std::round((35.0 + i * 0.006) * 1e6) / 1e6;
}
double lon_of(int i)
{
    // The sine bends the line by up to 0.002 degrees and has endless decimals. Unrounded, the
    // expected value could be 5e-7 off the text, far more than the 1e-9 allowed for GPX.
    return std::round((139.0 + i * 0.004 + std::sin(i / 7.0) * 0.002) * 1e6) / 1e6;
}

// The input: one track of two segments, one point with a fraction of a second.
QByteArray source_gpx()
{
    QByteArray gpx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                     "<trk><name>walk</name><trkseg>\n";
    for (int i = 0; i < point_count; ++i) {
        // Points 0 to 29 form the first segment and 30 to 59 the second; the tests expect them
        // back as one list in this order.
        if (i == point_count / 2)
            gpx += "</trkseg><trkseg>\n";
        // Times are 10 seconds apart. Point 7 lies 70 seconds after the start and gets another
        // half second, which the tests look for as 70500 ms.
        const QString time =
            track_time::format_date_time(start_seconds + track_time::gps_epoch_unix + i * 10, 'T') +
            (i == 7 ? QStringLiteral(".500Z") : QStringLiteral("Z"));
        // With its fix: GPSBabel writes a point without one as a void NMEA fix.
        gpx +=
            QStringLiteral("<trkpt lat=\"%1\" lon=\"%2\"><ele>%3</ele><time>%4</time><fix>3d</fix></trkpt>\n")
                .arg(lat_of(i), 0, 'f', 6)
                .arg(lon_of(i), 0, 'f', 6)
                .arg(10 + i)
                .arg(time)
                .toUtf8();
    }
    gpx += "</trkseg></trk></gpx>\n";
    return gpx;
}

// The common form in which both programs' results are compared. Times are whole milliseconds, so
// they can be tested for equality, while positions need a tolerance.
struct fix
{
    double lat = 0;
    double lon = 0;
    qint64 time = -1; // milliseconds since 1970; -1 when the file has none
};

// Adds up the steps between neighbours, the one across the segment break included. An empty list
// or a single point gives 0.
double distance_km(const QList<fix>& fixes)
{
    double sum = 0;
    for (int i = 1; i < fixes.size(); ++i)
        sum += vincenty_distance_km(fixes[i - 1].lat, fixes[i - 1].lon, fixes[i].lat, fixes[i].lon);
    return sum;
}

QList<fix> fixes_of(const class_gps_info& info)
{
    QList<fix> out;
    for (const gps_loc& p : info.get_points()) {
        fix f;
        f.lat = p.latitude.toDouble();
        f.lon = p.longitude.toDouble();
        qint64 ms = 0;
        // A point whose time is empty or unreadable gets -1, so it cannot be taken for one at the
        // start of 1970, which is 0.
        f.time = track_time::point_time_of(p.time, ms) ? ms : -1;
        out.append(f);
    }
    return out;
}

// GPSBabel's "unicsv" output, read on its own: No,Latitude,Longitude,...,Date,Time.
QList<fix> read_unicsv(const QByteArray& data)
{
    QList<fix> out;
    // Trimming first drops the last line break, which would otherwise yield an empty line and with
    // it one point too many.
    const QList<QByteArray> lines = data.trimmed().split('\n');
    if (lines.isEmpty())
        return out;
    const QList<QByteArray> header = lines.first().trimmed().split(',');
    // Columns are found by their names in the header, so other columns between them do no harm. A
    // missing one is -1, for which value() gives an empty text and the number 0.
    const int lat = header.indexOf("Latitude"), lon = header.indexOf("Longitude");
    const int date = header.indexOf("Date"), time = header.indexOf("Time");
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> v = lines[i].trimmed().split(',');
        fix f;
        f.lat = v.value(lat).toDouble();
        f.lon = v.value(lon).toDouble();
        if (date >= 0 && time >= 0) {
            // A date of 2020/01/01 and a time of 03:00:00 are joined to 2020-01-01T03:00:00Z, the
            // form that parse_xsd_date_time takes.
            const QString text = QString::fromLatin1(v.value(date)).replace('/', '-') + 'T' +
                                 QString::fromLatin1(v.value(time)) + 'Z';
            qint64 unix_seconds = 0;
            int ms = 0;
            if (track_time::parse_xsd_date_time(text, unix_seconds, &ms))
                f.time = unix_seconds * 1000 + ms;
        }
        out.append(f);
    }
    return out;
}

class track_interop : public ::testing::Test
{
protected:
    // A skip or a failed assertion here keeps the test body from running. Each test gets a folder
    // and a source of its own, so a test may overwrite the source.
    void SetUp() override
    {
        if (gpsbabel().isEmpty())
            GTEST_SKIP()
                << "gpsbabel is not installed (scripts/setup.sh installs it); interoperability not tested";
        ASSERT_TRUE(dir.isValid());
        source = dir.filePath("source.gpx");
        ASSERT_TRUE(track_test::write_all(source, source_gpx()));
    }

    QTemporaryDir dir;
    QString source;
};

} // namespace

TEST_F(track_interop, files_written_by_gpsbabel_read_with_their_points)
{
    // Minutes rounded to 3 decimals are up to 0.0005 minutes off; 0.0011 / 60, about 0.000018
    // degrees, leaves some room above that. With points=0 the KML holds the line without a
    // placemark for each point, so the positions are not read twice.
    struct
    {
        const char* format; // gpsbabel's output format
        const char* file;
        int kind;
        double tolerance; // degrees: GPSBabel writes NMEA minutes with 3 decimals
        bool times;       // GPSBabel's KML line carries no times
    } cases[] = {
        {"gpx", "g.gpx", class_gps_info::KIND_GPX, 1e-9, true},
        {"kml,points=0", "g.kml", class_gps_info::KIND_KML, 1e-6, false},
        {"nmea", "g.nmea", class_gps_info::KIND_NMEA, 0.0011 / 60, true},
    };
    for (const auto& c : cases) {
        const QString out = dir.filePath(c.file);
        QString error;
        ASSERT_TRUE(run_gpsbabel({"-i", "gpx", "-f", source, "-o", c.format, "-F", out}, error))
            << qPrintable(error);
        class_gps_info info;
        info.read_file(out, c.kind);
        ASSERT_EQ(info.get_status(), 1) << c.file << " " << qPrintable(info.get_error());
        const QList<fix> got = fixes_of(info);
        ASSERT_EQ(got.size(), point_count) << c.file;
        // The first point, the first one after the segment break and the last: a segment lost,
        // repeated or out of order would shift at least one of them.
        for (const int i : {0, point_count / 2, point_count - 1}) {
            EXPECT_NEAR(got[i].lat, lat_of(i), c.tolerance) << c.file << " point " << i;
            EXPECT_NEAR(got[i].lon, lon_of(i), c.tolerance) << c.file << " point " << i;
        }
        if (c.times) {
            const qint64 start_ms = (track_time::gps_epoch_unix + start_seconds) * 1000;
            EXPECT_EQ(got.first().time, start_ms) << c.file;
            EXPECT_EQ(got[7].time, start_ms + 70500) << c.file << ": the fraction of a second is kept";
            // The last of 60 points lies 59 steps of 10000 ms after the first, 590000 ms in all.
            EXPECT_EQ(got.last().time, start_ms + (point_count - 1) * 10000) << c.file;
        }
    }
}

TEST_F(track_interop, void_fixes_that_gpsbabel_writes_are_no_points_as_for_gpsbabel)
{
    QByteArray gpx = source_gpx();
    // Without the fix element GPSBabel marks each sentence void. The changed text replaces the
    // source that SetUp wrote for this test.
    gpx.replace("<fix>3d</fix>", "");
    ASSERT_TRUE(track_test::write_all(source, gpx));
    const QString out = dir.filePath("void.nmea");
    QString error;
    ASSERT_TRUE(run_gpsbabel({"-i", "gpx", "-f", source, "-o", "nmea", "-F", out}, error))
        << qPrintable(error);
    // Checks the premise: without void sentences in the file, finding no points would say nothing
    // about how they are treated.
    ASSERT_TRUE(track_test::read_all(out).contains(",V,")) << "GPSBabel marks these fixes void";
    class_gps_info info;
    info.read_file(out, class_gps_info::KIND_NMEA);
    // A file without a single usable fix is still read successfully: status 1 with no points, not
    // an error.
    EXPECT_EQ(info.get_status(), 1);
    EXPECT_EQ(info.point_count(), 0);
    // GPSBabel reads its own file back and finds no track points either, which is the behaviour
    // our reader is held to.
    const QString back = dir.filePath("back.gpx");
    ASSERT_TRUE(run_gpsbabel({"-i", "nmea", "-f", out, "-o", "gpx", "-F", back}, error)) << qPrintable(error);
    EXPECT_FALSE(track_test::read_all(back).contains("<trkpt"));
}

TEST_F(track_interop, our_files_read_by_gpsbabel_with_their_points_times_and_distance)
{
    class_gps_info info;
    info.read_file(source, class_gps_info::KIND_GPX);
    ASSERT_EQ(info.point_count(), point_count);
    // The flag bears on what is written, so it has to be set before the first write_file below.
    info.set_path_log(true);
    const QList<fix> ours = fixes_of(info);
    const double ours_km = distance_km(ours);
    // Makes sure the track has a real length; the tolerance below is a share of it, and near 0 the
    // comparison would mean little.
    ASSERT_GT(ours_km, 30);

    // GPSBabel reads the path of our KML as a track without times, and the times from
    // the placemark of each point (its waypoints).
    struct
    {
        const char* format;
        const char* file;
        int kind;
        const char* what; // -t tracks, -w waypoints
        bool times;
    } cases[] = {
        {"gpx", "o.gpx", class_gps_info::KIND_GPX, "-t", true},
        {"kml", "o.kml", class_gps_info::KIND_KML, "-t", false},
        {"kml", "o.kml", class_gps_info::KIND_KML, "-w", true},
        {"nmea", "o.nmea", class_gps_info::KIND_NMEA, "-t", true},
    };
    for (const auto& c : cases) {
        // Both KML rows write the same o.kml, but the option is part of the CSV name, so
        // o.kml-t.csv and o.kml-w.csv stay apart.
        const QString file = dir.filePath(c.file);
        info.write_file(file, c.kind);
        // Status 2 marks a finished write, as 1 marks a finished read. The same record serves all
        // rows, so a write must leave the points as they are.
        ASSERT_EQ(info.get_status(), 2) << c.file;
        const QString csv = dir.filePath(QStringLiteral("%1%2.csv").arg(c.file, c.what));
        QString error;
        // With utc=0 the times are written in UTC; otherwise the zone of the machine would shift
        // them and the comparison with our times would fail.
        ASSERT_TRUE(
            run_gpsbabel({c.what, "-i", c.format, "-f", file, "-o", "unicsv,utc=0", "-F", csv}, error))
            << c.file << ": " << qPrintable(error);
        const QList<fix> back = read_unicsv(track_test::read_all(csv));
        ASSERT_EQ(back.size(), point_count) << c.file << " " << c.what;
        // One part in a thousand, 30 m on 30 km, allows for the positions that NMEA rounds.
        EXPECT_NEAR(distance_km(back), ours_km, ours_km * 0.001) << c.file;
        if (c.times) {
            // Every time must match to the millisecond, the half second of point 7 included.
            for (int i = 0; i < point_count; ++i)
                ASSERT_EQ(back[i].time, ours[i].time) << c.file << " " << c.what << " point " << i;
        }
    }
}
