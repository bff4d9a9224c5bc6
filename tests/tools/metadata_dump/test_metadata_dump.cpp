// metadata_dump prints a line for every file and says by its exit status
// whether any file could not be read.
#include "test_paths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Starts the metadata_dump program on small files in a temporary folder and reads its output back
// as JSON, one object a line. write makes the input files, dump runs the program, and the test
// compares exit code, line count and line order with the list of files passed in.
struct dump_result
{
    // Stays -1 when the program did not start, hung or crashed, which no row expects.
    int exit_code = -1;
    QList<QJsonObject> lines;
};

dump_result dump(const QStringList& files)
{
    QProcess p;
    p.start(td_test::bin_dir() + "/metadata_dump", files);
    dump_result r;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exit_code = p.exitCode();
    // The split leaves an empty piece after the last line end, which must not count as a line.
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            r.lines << QJsonDocument::fromJson(line).object();
    return r;
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Leaving the function closes the file, so the program started later finds all the bytes on
    // disk.
    return f.fileName();
}

} // namespace

TEST(metadata_dump, exit_status_counts_every_file_that_failed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // IFD0 with Make "M": a TIFF that reads.
    const QString good = write(
        dir, "good.tif", QByteArray("II*\0\x08\0\0\0\x01\0\x0f\x01\x02\0\x02\0\0\0M\0\0\0\0\0\0\0", 26));
    const QString jfif_only = write(dir, "jfif.jpg", QByteArray("\xFF\xD8\xFF\xD9", 4));
    const QString missing = dir.filePath("missing.jpg");

    struct row
    {
        const char* what;
        QStringList files;
        int exit_code;
    };
    // With the missing file in the middle, a status taken from the last file alone would be 0 and
    // fail the row.
    const row rows[] = {
        {"all read", {good, good}, 0},
        {"a missing file in the middle", {good, missing, good}, 1},
        {"a file of no known format last", {good, jfif_only}, 1},
    };
    for (const row& r : rows) {
        const dump_result d = dump(r.files);
        EXPECT_EQ(d.exit_code, r.exit_code) << r.what;
        // Must stop here on a mismatch, as the loop below indexes lines by the position of the
        // file.
        ASSERT_EQ(d.lines.size(), r.files.size()) << r.what;
        for (int i = 0; i < r.files.size(); ++i) {
            EXPECT_EQ(d.lines[i]["file"].toString(), r.files[i]) << r.what;
            EXPECT_EQ(d.lines[i]["read_ok"].toBool(), r.files[i] == good) << r.what;
        }
    }
    EXPECT_EQ(dump({good}).lines.value(0)["make"].toString(), "M");
}
