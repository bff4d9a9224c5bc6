// The track_convert developer tool: exit status, the statistics line, and output
// that is the same bytes in every run.
#include "test_paths.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct result
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

result run(const QStringList& args, const QString& hash_seed = QString())
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!hash_seed.isEmpty())
        env.insert(QStringLiteral("QT_HASH_SEED"), hash_seed);
    p.setProcessEnvironment(env);
    p.start(td_test::bin_dir() + QStringLiteral("/track_convert"), args);
    result r;
    if (!p.waitForFinished(30000))
        return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    EXPECT_FALSE(QFile::exists(dir.filePath("x.gpx")));
    EXPECT_TRUE(run({"--stats", dir.filePath("bad.kml")}).err.contains("line 1"));
}

TEST(track_convert, prints_the_statistics_of_a_file)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("walk.csv");
    write_all(csv, track_csv);
    ASSERT_EQ(run({csv, dir.filePath("walk.nmea")}).code, 0);
    for (const char* name : {"walk.csv", "walk.nmea"}) {
        const result r = run({"--stats", dir.filePath(name)});
        ASSERT_EQ(r.code, 0) << r.err.constData();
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
        EXPECT_FALSE(bytes.isEmpty()) << ext;
        EXPECT_EQ(bytes, read_all(b)) << ext;
    }
}

TEST(track_convert, a_failed_conversion_leaves_the_target_alone)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("keep.gpx");
    write_all(target, "old content");
    write_all(dir.filePath("bad.kml"), "<kml>");
    EXPECT_EQ(run({dir.filePath("bad.kml"), target}).code, 2);
    EXPECT_EQ(read_all(target), QByteArray("old content"));
}
