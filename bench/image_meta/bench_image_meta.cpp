// bench_image_meta [--count N] [--rounds R] [FOLDER]
// Times reading the capture time (DateTimeOriginal) of many JPEGs with this
// reader, libexif and exiv2 in one run, and prints the ratios. Without a
// folder it makes N camera-like JPEGs (ImageMagick and exiftool) in a
// temporary folder. The rounds alternate the order of the three readers and
// the median round counts; the first pass only warms the page cache.
#include "class_image_metadata.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <libexif/exif-data.h>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using reader = std::function<QByteArray(const QString&)>;

// A new record object for each file, so opening and parsing are both in the time and nothing
// carries over from the file before. A file that can't be opened gives an empty result.
QByteArray read_ours(const QString& path)
{
    class_image_metadata record;
    if (!record.open_file(path))
        return QByteArray();
    return record.get_date_time_original().toLatin1();
}

// The entry belongs to the loaded data, so its text is copied into result before the data is
// released. A file without Exif data or without the tag gives an empty array.
QByteArray read_libexif(const QString& path)
{
    ExifData* data = exif_data_new_from_file(QFile::encodeName(path).constData());
    if (!data)
        return QByteArray();
    QByteArray result;
    if (ExifEntry* e = exif_content_get_entry(data->ifd[EXIF_IFD_EXIF], EXIF_TAG_DATE_TIME_ORIGINAL)) {
        // The date "2023:05:14 10:20:30" is 19 characters and a terminator, well within 64.
        // libexif is told the size and cuts a longer value; assigning the returned pointer copies
        // the text out of this local buffer.
        char buf[64];
        result = exif_entry_get_value(e, buf, sizeof buf);
    }
    exif_data_unref(data);
    return result;
}

// exiv2 reports unreadable files by throwing. Catching its base exception here turns them into an
// empty result, as in the other two readers, so one bad file doesn't end the run.
QByteArray read_exiv2(const QString& path)
{
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        Exiv2::ExifData& exif = image->exifData();
        auto it = exif.findKey(Exiv2::ExifKey("Exif.Photo.DateTimeOriginal"));
        return it == exif.end() ? QByteArray() : QByteArray::fromStdString(it->toString());
    } catch (const Exiv2::AnyError&) {
        return QByteArray();
    }
}

// True only for a program that started, ended by itself within ten minutes and returned 0. Its
// error output goes straight to this program's, so a missing tool or a bad argument can be seen.
bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// One camera-like JPEG (Exif, GPS, maker-note-sized blob, thumbnail), copied
// to count files.
QStringList make_photos(const QString& dir, int count)
{
    const QString thumb = dir + "/thumb.jpg";
    const QString master = dir + "/master.jpg";
    // The three commands depend on each other and stop at the first failure: the master is drawn,
    // the thumbnail is scaled down from it, then exiftool embeds the thumbnail and writes the
    // tags. In exiftool's syntax "#=" writes the raw number and "<=" takes the value from the
    // named file, so the thumbnail must exist until the last command ends.
    if (!run("convert", {"-size", "1024x768", "plasma:", "-quality", "90", master}) ||
        !run("convert", {master, "-resize", "160x120", thumb}) ||
        !run("exiftool", {"-q",
                          "-q",
                          "-overwrite_original",
                          "-IFD0:Make=Maker",
                          "-IFD0:Model=Cam 1",
                          "-IFD0:Orientation#=1",
                          "-IFD0:ModifyDate=2023:05:14 10:20:32",
                          "-IFD0:Software=fw 1.0",
                          "-ExifIFD:DateTimeOriginal=2023:05:14 10:20:30",
                          "-ExifIFD:CreateDate=2023:05:14 10:20:30",
                          "-ExifIFD:ExposureTime=0.008",
                          "-ExifIFD:FNumber=2.8",
                          "-ExifIFD:ISO=200",
                          "-ExifIFD:Flash#=16",
                          "-ExifIFD:FocalLength=35",
                          "-ExifIFD:ExposureCompensation=0",
                          "-ExifIFD:MeteringMode#=5",
                          "-ExifIFD:WhiteBalance#=0",
                          "-ExifIFD:ExifImageWidth=1024",
                          "-ExifIFD:ExifImageHeight=768",
                          "-ExifIFD:UserComment=" + QString(200, 'x'),
                          "-GPS:GPSLatitude=35.5",
                          "-GPS:GPSLatitudeRef=N",
                          "-GPS:GPSLongitude=139.7",
                          "-GPS:GPSLongitudeRef=E",
                          "-GPS:GPSAltitude=12",
                          "-ThumbnailImage<=" + thumb,
                          master})) {
        std::fprintf(stderr, "bench_image_meta: could not make the photos (ImageMagick, exiftool)\n");
        return {};
    }
    QFile::remove(thumb);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        // The number is padded to four digits: 7 gives photo_0007.jpg, and numbers from 10000 on
        // simply get longer.
        const QString path = QStringLiteral("%1/photo_%2.jpg").arg(dir).arg(i, 4, 10, QLatin1Char('0'));
        if (!QFile::copy(master, path))
            return {};
        files << path;
    }
    // Both working files are gone before the list is used, so the folder holds just the counted
    // copies.
    QFile::remove(master);
    return files;
}

// Takes a copy, so sorting leaves the caller's rounds in their order. Seven rounds give the fourth
// value; an even number gives the upper of the two middle ones, for six again the fourth. No
// rounds give 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int count = 1000;
    int rounds = 7;
    QString folder;
    for (int i = 0; i < args.size(); ++i) {
        // An option counts only when a value follows it. Anything else is taken as the folder, and
        // the last such argument wins.
        if (args[i] == "--count" && i + 1 < args.size())
            count = args[++i].toInt();
        else if (args[i] == "--rounds" && i + 1 < args.size())
            rounds = args[++i].toInt();
        else
            folder = args[i];
    }

    // Lives until main returns, so generated photos stay on disk through all rounds and are then
    // removed with the folder.
    QTemporaryDir temp;
    QStringList files;
    if (folder.isEmpty()) {
        files = make_photos(temp.path(), count);
    } else {
        for (const QString& name :
             QDir(folder).entryList({"*.jpg", "*.jpeg", "*.JPG", "*.JPEG"}, QDir::Files))
            files << QDir(folder).filePath(name);
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "bench_image_meta: no JPEG files\n");
        return 1;
    }
    qint64 bytes = 0;
    for (const QString& f : files)
        bytes += QFileInfo(f).size();

    // Done ahead of the passes, so this setup is not charged to exiv2's timing. Muting its log
    // keeps warnings about odd files from adding output to the measured time.
    Exiv2::XmpParser::initialize();
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);

    struct contender
    {
        const char* name;
        reader read;
        std::vector<double> ms;
        int found = 0;
    };
    // The order matters below: the ratios take entry 0 as this reader, 1 as libexif and 2 as
    // exiv2.
    contender all[] = {
        {"trail_desk", read_ours, {}, 0}, {"libexif", read_libexif, {}, 0}, {"exiv2", read_exiv2, {}, 0}};
    const int n = int(sizeof all / sizeof all[0]);

    // The read comes first in the condition, so each file is really read even when a folder was
    // given. The expected date is known only for generated photos; with a given folder every file
    // counts as found.
    for (contender& c : all) // warm the page cache and count what each one finds
        for (const QString& f : files)
            c.found += c.read(f).startsWith("2023:05:14 10:20:30") || !folder.isEmpty();

    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < n; ++k) {
            // Each round starts one reader further on: 0 1 2, then 1 2 0, then 2 0 1. No reader
            // then always has the first or the last place.
            contender& c = all[(r + k) % n];
            QElapsedTimer t;
            t.start();
            // The lengths are summed and tested after the clock is read, which keeps the results
            // in use so that the reads can't be optimized away.
            int sink = 0;
            for (const QString& f : files)
                sink += c.read(f).size();
            c.ms.push_back(t.nsecsElapsed() / 1e6);
            if (sink < 0)
                std::printf("%d", sink);
        }
    }

    std::printf("%d JPEG files, %.1f MB, %d rounds (median round; page cache warm)\n", int(files.size()),
                bytes / 1e6, rounds);
    std::printf("%-12s %10s %10s %12s %8s\n", "reader", "ms/round", "us/file", "files/s", "found");
    for (const contender& c : all) {
        const double ms = median(c.ms);
        // For 1000 files and a median of 50 ms this prints 50 us per file and 20000 files/s.
        std::printf("%-12s %10.1f %10.1f %12.0f %8d\n", c.name, ms, ms * 1000.0 / files.size(),
                    files.size() / (ms / 1000.0), c.found);
    }
    const double ours = median(all[0].ms);
    // A median of 40 ms here against 80 ms for libexif prints 0.50, half its time.
    std::printf("ratio trail_desk/libexif %.2f, trail_desk/exiv2 %.2f (below 1 is faster)\n",
                ours / median(all[1].ms), ours / median(all[2].ms));
    return 0;
}
