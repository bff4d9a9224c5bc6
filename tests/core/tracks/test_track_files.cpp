// Whole-file reads and replacements of the track files: inputs too large to read are
// refused, and an output that is not a regular file is never replaced.
#include "class_gps_info.h"
#include "log_list_style.h"
#include "track_file.h"
#include "track_test_util.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using track_test::read_all;

namespace {

// KML writes a position as longitude, latitude, altitude, so this point must come out as lat 35.1,
// lon 139.1 in the GPX checked further down.
const QByteArray one_point = "<kml><coordinates>139.1,35.1,10</coordinates></kml>";

// Uses lstat, which looks at the name itself and not through a link: a regular file or a link put
// in the pipe's place gives false, as does a path that no longer exists.
bool is_fifo(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

} // namespace

TEST(track_files, an_output_that_is_not_a_regular_file_is_refused)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.gpx");
    // Nothing reads from this pipe, so code that opened it for a plain blocking write would hang
    // here instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString fifo_link = dir.filePath("pipe_link.gpx");
    ASSERT_TRUE(QFile::link(fifo, fifo_link));
    const QString folder = dir.filePath("folder.gpx");
    ASSERT_TRUE(QDir().mkdir(folder));
    // A node of the null device of our own (root only), never the system's.
    const QString device = dir.filePath("null.gpx");
    // When mknod is not permitted the test still runs: the device row is skipped and the count of
    // files at the end is 2 instead of 3.
    const bool have_device =
        ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;

    // The link to the pipe expects the pipe's own words, because an output is judged by what the
    // link leads to.
    struct
    {
        QString path;
        const char* says;
    } cases[] = {{fifo, "a pipe"}, {fifo_link, "a pipe"}, {folder, "a folder"}, {device, "a device"}};
    for (const auto& c : cases) {
        if (c.path == device && !have_device)
            continue;
        class_gps_info info;
        // The bare 0 is the input kind, KML. The result -3 stands for an output that was refused,
        // as against -1 for an input that could not be read.
        EXPECT_EQ(info.convert_buffer(one_point, c.path, 0, class_gps_info::KIND_GPX), -3)
            << qPrintable(c.path);
        EXPECT_TRUE(info.get_error().contains(QLatin1String(c.says))) << qPrintable(info.get_error());
        QString error;
        // The two lower-level writers are called directly as well, so the refusal does not hang on
        // a check made only in the conversion.
        EXPECT_FALSE(track_file::replace(c.path, "x", &error));
        EXPECT_TRUE(error.contains(QLatin1String("not a regular file"))) << qPrintable(error);
        EXPECT_FALSE(write_file_data(c.path, "x"));
    }
    EXPECT_TRUE(is_fifo(fifo));
    EXPECT_TRUE(QFileInfo(fifo_link).isSymLink());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    if (have_device) {
        struct stat st;
        ASSERT_EQ(::lstat(QFile::encodeName(device).constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    // Nothing half-written beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size(),
              have_device ? 3 : 2);
}

TEST(track_files, a_link_to_a_regular_file_is_written_through_to_its_target)
{
    QTemporaryDir dir;
    QDir().mkdir(dir.filePath("real"));
    const QString target = dir.filePath("real/track.gpx");
    ASSERT_TRUE(track_test::write_all(target, "old"));
    const QString link = dir.filePath("link.gpx");
    const QString link_to_link = dir.filePath("link2.gpx");
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(QFile::link(link, link_to_link));
    for (const QString& path : {link, link_to_link}) {
        class_gps_info info;
        ASSERT_EQ(info.convert_buffer(one_point, path, 0, class_gps_info::KIND_GPX), 0)
            << qPrintable(info.get_error());
        // A new file renamed onto the path as given would replace the link itself; both links must
        // still be links after each pass.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_TRUE(QFileInfo(link_to_link).isSymLink());
        EXPECT_TRUE(read_all(target).contains("<trkpt lat=\"35.1\" lon=\"139.1\">"));
        // Puts the old content back, so that the second pass cannot succeed on what the first one
        // wrote.
        ASSERT_TRUE(track_test::write_all(target, "old"));
    }
    // The target was replaced whole, beside itself: nothing else in either folder.
    EXPECT_EQ(QDir(dir.filePath("real")).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
}

TEST(track_files, an_input_over_2_gib_is_refused_and_replaces_nothing)
{
    QTemporaryDir dir;
    const QString big = dir.filePath("big.nmea");
    {
        // Sparse: no disk space is taken.
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("$GPRMC,030000,A,3500.0,N,13900.0,E,,,010120,,\n");
        // 2^31 + 4096 = 2147487744 bytes, just past the limit, after one valid sentence at the
        // start.
        ASSERT_TRUE(f.resize((qint64(1) << 31) + 4096));
    }
    QByteArray data;
    QString error;
    EXPECT_FALSE(track_file::read(big, data, &error));
    EXPECT_TRUE(error.contains(QLatin1String("2 GiB"))) << qPrintable(error);
    EXPECT_TRUE(data.isEmpty());
    EXPECT_FALSE(read_file_data(big, data));

    const QString target = dir.filePath("keep.gpx");
    ASSERT_TRUE(track_test::write_all(target, "old content"));
    // The size is refused before the content matters, so the kinds for which this file is
    // malformed give the same -1 and the same text.
    for (const int kind : {class_gps_info::KIND_NMEA, class_gps_info::KIND_GPX, class_gps_info::KIND_KML}) {
        class_gps_info info;
        EXPECT_EQ(info.convert_file(big, target, kind, class_gps_info::KIND_GPX), -1) << kind;
        EXPECT_TRUE(info.get_error().contains(QLatin1String("2 GiB"))) << qPrintable(info.get_error());
        EXPECT_EQ(read_all(target), QByteArray("old content"));
    }
}
