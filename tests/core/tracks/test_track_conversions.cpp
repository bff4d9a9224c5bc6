// Every conversion between the four formats, from small logs that hold what the readers
// carry: altitudes given, empty and left out, times whole, with fractions and in other
// zones, points without a time, speeds that no output keeps, positions off the globe,
// numbers in unusual forms, descriptive texts. Each output is held to its digest, read
// from a file and from bytes in memory alike, so that how the points are held in
// between can never change a byte of what is written.
#include "class_gps_info.h"
#include "test_paths.h"
#include "track_test_util.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct conversion
{
    const char* source;
    int to;
    bool path_log;
    const char* sha1;
};

const int kml = class_gps_info::KIND_KML;
const int nmea = class_gps_info::KIND_NMEA;
const int gpx = class_gps_info::KIND_GPX;
const int csv = class_gps_info::KIND_CSV;

const conversion conversions[] = {
    {"own_path.kml", kml, true, "2cb32bd4493ecf87a1adf072bba5a564acf08324"},
    {"own_path.kml", nmea, true, "3ac34f81b35ef5dd5d4e059af8c24b66f2ec0ea2"},
    {"own_path.kml", gpx, true, "275983164624a27b561814c34f39c1858083cdfb"},
    {"own_path.kml", csv, true, "086fda016266b220e19d3b20bdb6f0dd4247161c"},
    {"standard.kml", kml, false, "ec868a3477dfd85e6225f3fbb486cd661f0bf801"},
    {"standard.kml", nmea, false, "a6f6ae96b109ef044c4b724faa44be6267894786"},
    {"standard.kml", gpx, false, "49a4a2404a48450b27a50b8be439587e31930ab1"},
    {"standard.kml", csv, false, "288e05bbe4da75c7cfac61d8a4bba558c36e2aea"},
    {"one_point.kml", kml, false, "5d67952da6c440a46ad789301d0e806f81346183"},
    {"one_point.kml", kml, true, "11735e5d0f3b3c0e54c1fdd9edea603760d3d9ff"},
    {"one_point.kml", nmea, false, "13a573f7f5d1d8d670c64d9407ffbbd73d0e9351"},
    {"one_point.kml", gpx, false, "8d579017f5aafc018dcc059c32298a3bb6fb63c2"},
    {"one_point.kml", csv, false, "b0376b65849cf1e90cfffee816eb111b8fd83105"},
    {"walk.gpx", kml, true, "3523ea7b0080c065320b656a0afdd03637921c32"},
    {"walk.gpx", nmea, true, "28036ab5b6e37d3a9848ee7e128f44e13090d3ee"},
    {"walk.gpx", gpx, true, "4b2c894d65123c64c6e1b27a1bb42b396d5f80fe"},
    {"walk.gpx", csv, true, "85c02539b4a65a1ec8ad1883a1a219876d1fd43a"},
    {"walk.nmea", kml, true, "2f1b1449245781ee318d4f1370290f02782d818e"},
    {"walk.nmea", nmea, true, "f106f0deb855dc4110dfa649957a81707f184cb7"},
    {"walk.nmea", gpx, true, "b88041163ea8fb5b62896cc4b69fa6c7d884d72c"},
    {"walk.nmea", csv, true, "bae3adee5b3220bbeed93706a9c67d275b3988e2"},
    {"walk.csv", kml, true, "9d05580a1027d970d73907aedf2229b954984351"},
    {"walk.csv", nmea, true, "c04b032b2afa8348afba5f6b47f3c34df884a8e0"},
    {"walk.csv", gpx, true, "cb4e32749afdbf2ca2e63c37063dd7d3749cb011"},
    {"walk.csv", csv, true, "df2da6af8aa8167b8ec8befc186527650b36df8d"},
};

int kind_of(const QString& name)
{
    const QString suffix = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
    const QStringList names{QStringLiteral("kml"), QStringLiteral("nmea"), QStringLiteral("gpx"),
                            QStringLiteral("csv")};
    return names.indexOf(suffix);
}

QString fixture(const char* name)
{
    return td_test::source_dir() + QStringLiteral("/tests/core/tracks/conversions/") + QLatin1String(name);
}

QByteArray digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

} // namespace

TEST(track_conversions, write_the_bytes_they_always_wrote)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const char* const extensions[] = {"kml", "nmea", "gpx", "csv"};
    for (const conversion& c : conversions) {
        const QString source = fixture(c.source);
        const QString target = dir.filePath(QStringLiteral("out.") + QLatin1String(extensions[c.to]));
        const QString name = QStringLiteral("%1 to %2%3")
                                 .arg(QLatin1String(c.source), QLatin1String(extensions[c.to]),
                                      c.path_log ? QStringLiteral(" (path)") : QString());
        SCOPED_TRACE(name.toStdString());

        class_gps_info from_file;
        from_file.set_path_log(c.path_log);
        ASSERT_EQ(from_file.convert_file(source, target, kind_of(source), c.to), 0)
            << from_file.get_error().toStdString();
        const QByteArray written = track_test::read_all(target);
        EXPECT_EQ(digest(written).toStdString(), std::string(c.sha1)) << written.toStdString();

        class_gps_info from_bytes;
        from_bytes.set_path_log(c.path_log);
        ASSERT_EQ(from_bytes.convert_buffer(track_test::read_all(source), target, kind_of(source), c.to), 0);
        EXPECT_EQ(track_test::read_all(target), written);
    }
}
