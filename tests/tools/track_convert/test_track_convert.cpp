// The track_convert developer tool: exit status, the statistics line, and output
// that is the same bytes in every run.
#include "test_paths.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives the track_convert program as a child process, the way a user would from a shell, and
// checks its exit code, its two output channels and the files it leaves. Each test writes its
// inputs into a temporary folder of its own, apart from the last, which reads logs of the source
// tree. run gathers the outcome in a result, while read_all and write_all handle the files without
// the tool. The expected codes are 0 for success, 1 for a missing input, 2 for an input without
// usable points, 3 for an output that cannot be written and 64 for a wrong command line.
struct result
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// An empty hash_seed leaves the environment as inherited; otherwise the child's Qt takes its hash
// seed from it, which lets a test vary the order of hashed containers between runs.
result run(const QStringList& args, const QString& hash_seed = QString())
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!hash_seed.isEmpty())
        env.insert(QStringLiteral("QT_HASH_SEED"), hash_seed);
    p.setProcessEnvironment(env);
    p.start(td_test::bin_dir() + QStringLiteral("/track_convert"), args);
    result r;
    // A tool that hangs or never starts gives code -1 with both texts empty, so a check for a
    // particular exit code fails.
    if (!p.waitForFinished(30000))
        return r;
    // After a crash exitCode() means nothing, so it is replaced by -1.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// A file that cannot be opened reads the same as an empty one, so a caller comparing two files has
// to check that there is something in them.
QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT leaves only this helper; the calling test carries on after the recorded failure.
void write_all(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Three points from Tokyo towards Osaka, an hour apart.
const QByteArray track_csv = "KTQPositioningTime,coordinates\n"
                             "1261882800#1261886400#1261890000,"
                             "139.7671;35.6812;40#137.0;35.0;10#135.4959;34.7025;3";

} // namespace

TEST(track_convert, converts_and_reports_by_exit_status)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("walk.csv");
    write_all(csv, track_csv);
    write_all(dir.filePath("bad.kml"), "<kml><coordinates>1,2,3</kml>");

    // The order matters: the second case reads the walk.gpx that the first one wrote.
    struct
    {
        QStringList args;
        int code;
    } cases[] = {
        {{csv, dir.filePath("walk.gpx")}, 0},
        {{dir.filePath("walk.gpx"), dir.filePath("walk.nmea")}, 0},
        {{dir.filePath("missing.gpx"), dir.filePath("x.kml")}, 1},
        {{dir.filePath("bad.kml"), dir.filePath("x.gpx")}, 2},
        {{csv, dir.filePath("no/folder/x.kml")}, 3},
        {{csv, dir.filePath("walk.txt")}, 64},
        {{csv}, 64},
        {{"--stats"}, 64},
        {{"--stats", dir.filePath("bad.kml")}, 2},
    };
    for (const auto& c : cases) {
        const result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << qPrintable(c.args.join(' ')) << "\n" << r.err.constData();
        if (c.code != 0) {
            EXPECT_FALSE(r.err.isEmpty()) << qPrintable(c.args.join(' '));
        }
    }
    // This was the target of the bad.kml case, so an input that fails to parse must not leave an
    // output file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.gpx")));
    EXPECT_TRUE(run({"--stats", dir.filePath("bad.kml")}).err.contains("line 1"));
}

TEST(track_convert, prints_the_statistics_of_a_file)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("walk.csv");
    write_all(csv, track_csv);
    // The NMEA file is made from the CSV, so the loop below holds both formats to the same count
    // and times.
    ASSERT_EQ(run({csv, dir.filePath("walk.nmea")}).code, 0);
    for (const char* name : {"walk.csv", "walk.nmea"}) {
        const result r = run({"--stats", dir.filePath(name)});
        ASSERT_EQ(r.code, 0) << r.err.constData();
        // The line "points 3 first T last T distance_km D" splits into eight fields, with labels
        // at even places and their values at odd ones.
        const QList<QByteArray> f = r.out.trimmed().split(' ');
        ASSERT_EQ(f.size(), 8) << r.out.constData();
        EXPECT_EQ(f[0], "points");
        EXPECT_EQ(f[1], "3");
        EXPECT_EQ(f[3], "1261882800") << name;
        EXPECT_EQ(f[5], "1261890000") << name;
        EXPECT_EQ(f[6], "distance_km");
        // Tokyo to Osaka over a point in between, on the ellipsoid.
        EXPECT_GT(f[7].toDouble(), 404) << name;
        EXPECT_LT(f[7].toDouble(), 430) << name;
    }
    write_all(dir.filePath("empty.gpx"), "<gpx/>");
    // Without points the line keeps its eight fields, with '-' in place of the two times.
    EXPECT_EQ(run({"--stats", dir.filePath("empty.gpx")}).out, "points 0 first - last - distance_km 0.00\n");
}

TEST(track_convert, writes_the_same_bytes_in_every_run)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("DurIdo_walk.csv");
    write_all(csv, track_csv);
    for (const char* ext : {"kml", "gpx", "nmea", "csv"}) {
        const QString a = dir.filePath(QStringLiteral("a.%1").arg(QLatin1String(ext)));
        const QString b = dir.filePath(QStringLiteral("b.%1").arg(QLatin1String(ext)));
        // Qt's DOM would order attributes by this seed.
        ASSERT_EQ(run({csv, a}, "1").code, 0);
        ASSERT_EQ(run({csv, b}, "12345").code, 0);
        const QByteArray bytes = read_all(a);
        // Two missing files would compare equal as empty arrays, so the first has to hold
        // something.
        EXPECT_FALSE(bytes.isEmpty()) << ext;
        EXPECT_EQ(bytes, read_all(b)) << ext;
    }
}

TEST(track_convert, takes_each_format_from_the_last_suffix)
{
    QTemporaryDir dir;
    // Each name here carries a wrong format before the last suffix, so a search for the first
    // known one would pick the wrong reader or writer.
    const QString csv = dir.filePath("walk.gpx.csv");
    write_all(csv, track_csv);
    const QString gpx = dir.filePath("walk.nmea.gpx");
    ASSERT_EQ(run({csv, gpx}).code, 0);
    EXPECT_TRUE(read_all(gpx).contains("<gpx")) << read_all(gpx).left(200).constData();
    const QString nmea = dir.filePath("walk.kml.nmea");
    ASSERT_EQ(run({gpx, nmea}).code, 0);
    EXPECT_TRUE(read_all(nmea).startsWith("$GPGGA,"));
    // The three points have come through CSV, GPX and NMEA by now, and none may be lost on the
    // way.
    EXPECT_EQ(run({"--stats", nmea}).out.left(9), QByteArray("points 3 "));
    // A format's name inside the name is no suffix.
    EXPECT_EQ(run({csv, dir.filePath("walk.gpx.bak")}).code, 64);
}

TEST(track_convert, a_failed_conversion_leaves_the_target_alone)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("keep.gpx");
    write_all(target, "old content");
    write_all(dir.filePath("bad.kml"), "<kml>");
    // The target exists before the run, so opening it for writing ahead of parsing the input would
    // already have emptied it.
    EXPECT_EQ(run({dir.filePath("bad.kml"), target}).code, 2);
    EXPECT_EQ(read_all(target), QByteArray("old content"));
}

TEST(track_convert, reads_a_log_whose_name_says_no_format_with_from)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("receiver.log");
    // Both sentences carry the time 030000, but only the RMC one has the date, 010120. They
    // describe one moment and must come out as a single point.
    write_all(log, "$GNRMC,030000,A,3500.0,N,13900.0,E,,,010120,,,A\r\n"
                   "$GNGGA,030000,3500.0,N,13900.0,E,1,12,0.8,10.0,M,,M,,\r\n");
    // The suffix .log names no format, which counts as a wrong command line rather than an
    // unreadable input.
    EXPECT_EQ(run({log, dir.filePath("x.gpx")}).code, 64);
    const result r = run({"--from", "nmea", log, dir.filePath("x.gpx")});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    EXPECT_TRUE(read_all(dir.filePath("x.gpx")).contains("<time>2020-01-01T03:00:00Z</time>"));
    // The statistics count seconds from 6 January 1980, not from 1970: 2020-01-01 03:00 UTC is
    // 1577847600 in Unix time, and less 315964800 that gives 1261882800.
    EXPECT_EQ(run({"--from", "nmea", "--stats", log}).out,
              "points 1 first 1261882800 last 1261882800 distance_km 0.00\n");
    const result bad = run({"--from", "txt", log, dir.filePath("y.gpx")});
    EXPECT_EQ(bad.code, 64);
    EXPECT_TRUE(bad.err.contains("--from txt")) << bad.err.constData();
}

TEST(track_convert, a_conversion_that_finds_no_points_says_so_and_fails)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("keep.kml");
    write_all(target, "old content");
    // The file parses and holds two positions, but they belong to a route and not a track; the
    // message has to say what was found instead.
    write_all(dir.filePath("route.gpx"),
              "<gpx><rte><rtept lat='1' lon='2'/><rtept lat='1' lon='3'/></rte></gpx>");
    // Eight times stand against a single position, and the row must yield no point.
    write_all(dir.filePath("times.csv"), "KTQPositioningTime,coordinates\n1#2#3#4#5#6#7#8,1;2;3");
    QByteArray noise(1 << 20, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) % 251);
    write_all(dir.filePath("noise.nmea"), noise);
    struct
    {
        const char* input;
        const char* says;
    } cases[] = {{"route.gpx", "1 routes of 2 points"},
                 {"times.csv", "no track points"},
                 {"noise.nmea", "no track points"}};
    for (const auto& c : cases) {
        const result r = run({dir.filePath(c.input), target});
        EXPECT_EQ(r.code, 2) << c.input;
        EXPECT_TRUE(r.err.contains(c.says)) << c.input << ": " << r.err.constData();
        // The cases share one target, and its old text has to outlive each of them.
        EXPECT_EQ(read_all(target), QByteArray("old content")) << c.input;
    }
}

TEST(track_convert, refuses_an_output_that_is_not_a_regular_file)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("walk.csv");
    write_all(csv, track_csv);
    const QString fifo = dir.filePath("out.gpx");
    // Opening a FIFO for writing normally blocks until something reads from it, so a tool that did
    // so here would hang until run gives up and returns -1 instead of 3.
    ASSERT_EQ(QProcess::execute("mkfifo", {fifo}), 0);
    const result r = run({csv, fifo});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.err.contains("not a regular file")) << r.err.constData();
    // The FIFO must still be there as one; a finished file renamed over it would have turned it
    // into a regular file.
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
}

TEST(track_convert, the_statistics_of_logs_of_every_format_stay_as_they_were)
{
    // Times with fractions, points without a time, positions off the globe: the
    // figures as they have always come out.
    const struct
    {
        const char* file;
        const char* line;
    } cases[] = {
        {"own_path.kml", "points 8 first 1306540800 last - distance_km 16389.92\n"},
        {"standard.kml", "points 9 first 1330500600 last - distance_km 5.49\n"},
        {"one_point.kml", "points 1 first 1384508730 last 1384508730 distance_km 0.00\n"},
        {"walk.gpx", "points 7 first 1306540800 last 1306576801 distance_km 22953.75\n"},
        {"walk.nmea", "points 9 first 1306541700 last 1306627202 distance_km 36000.52\n"},
        {"walk.csv", "points 5 first 1306454400 last 1306454430 distance_km 16369.22\n"},
    };
    for (const auto& c : cases) {
        const result r = run({"--stats", td_test::source_dir() + "/tests/core/tracks/conversions/" + c.file});
        EXPECT_EQ(r.code, 0) << c.file << r.err.constData();
        // The whole line is compared, with its line end and two decimals, so a change in rounding
        // or in the distance formula shows up here.
        EXPECT_EQ(r.out, QByteArray(c.line)) << c.file;
    }
}
