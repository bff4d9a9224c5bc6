// Placing photos on a log: 2 000 photos (made here from pictures painted by ImageMagick
// and tagged by exiftool, then copied with their times changed) matched to the 10 000
// markers of one log as the map page hands them over. Times are split into listing
// the folder, reading the capture times and matching them to the markers; medians of
// the runs. For comparison, the scan of every marker for every photo, parsing each
// marker's date each time, on a few photos. Then the same photos placed through the
// viewer with the real map page: the page's marker list, the run under the progress
// dialog and the redraw of the markers.
//
//   bench/photos/run.sh                  (builds, then runs on the offscreen platform)
//   build/bin/bench_photos [runs] [photos] [markers]
#include "class_config_xml.h"
#include "class_program_dir.h"
#include "class_widget_viewer_main.h"
#include "gps_view.h"
#include "photo_marker_index.h"
#include "photo_marker_mapping.h"
#include "test_events.h"
#include "viewer_model.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWebFrame>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Measures how long it takes to join a folder of photos to the markers of one log, first by
// calling the matching classes directly and then through the viewer window. make_photos writes the
// pictures once, and both measurements read that same folder. direct times each stage on markers
// built in memory, and checks a few answers against a plain scan; through_the_viewer writes an
// equivalent log to disk and lets the map page supply the markers. Photos, markers and log all
// derive their times from log_start, so they keep their positions relative to each other.
const char imei[] = "356938035643809";
// The common origin: marker i lies i seconds after it and photo i at 7 * i - 2400 seconds. With
// the default counts the markers end at +9999 s and the photos at +11593 s.
const QDateTime log_start(QDate(2024, 5, 1), QTime(9, 0));

// Takes its own copy, so sorting leaves the caller's run order alone. An even count yields the
// upper of the two middle values: 1, 2, 3, 4 gives 3. An empty list gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QString load_average()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    // Keeps the first three fields, the averages over 1, 5 and 15 minutes.
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // waitForFinished also returns false when the program could not be started, so a missing tool
    // and one running beyond two minutes both end here.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "bench_photos: %s failed: %s\n", qPrintable(program),
                     p.readAllStandardError().constData());
        return false;
    }
    return true;
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The photos: most with Exif dates, some with only an XMP date, some with no
// metadata (their file time counts). Photo i is taken 7 s after photo i - 1, from
// 40 minutes before the log starts, so the first and last ones join no marker.
bool make_photos(const QString& folder, const QString& work, int count, qint64& bytes)
{
    const QString painted = work + QStringLiteral("/painted.jpg");
    // The -strip option matters: the painted picture itself serves as the photo without metadata,
    // so it must carry no date.
    if (!run(QStringLiteral("convert"),
             {QStringLiteral("-size"), QStringLiteral("640x480"), QStringLiteral("plasma:fractal"),
              QStringLiteral("-quality"), QStringLiteral("80"), QStringLiteral("-strip"), painted}))
        return false;
    // A placeholder with the same length, 19 characters, as the text that later replaces it. The
    // metadata keeps its sizes and offsets, so each photo needs only a byte replacement and not an
    // exiftool run of its own.
    const QString stamp = QStringLiteral("2000:01:01 00:00:00");
    const QString exif = work + QStringLiteral("/exif.jpg"), xmp = work + QStringLiteral("/xmp.jpg");
    QFile::copy(painted, exif);
    QFile::copy(painted, xmp);
    if (!run(QStringLiteral("exiftool"),
             {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=Maker"),
              QStringLiteral("-Model=Cam 1"), QStringLiteral("-ExifIFD:ExposureTime=0.008"),
              QStringLiteral("-ExifIFD:FNumber=2.8"), QStringLiteral("-ExifIFD:ISO=200"),
              QStringLiteral("-GPS:GPSLatitude=35.6"), QStringLiteral("-GPS:GPSLatitudeRef=N"),
              QStringLiteral("-GPS:GPSLongitude=139.7"), QStringLiteral("-GPS:GPSLongitudeRef=E"),
              QStringLiteral("-AllDates=") + stamp, exif}) ||
        !run(QStringLiteral("exiftool"),
             {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
              QStringLiteral("-XMP-exif:DateTimeOriginal=2000-01-01T00:00:00+09:00"), xmp}))
        return false;
    const QByteArray exif_bytes = read_all(exif), xmp_bytes = read_all(xmp), plain_bytes = read_all(painted);
    const QByteArray exif_stamp = stamp.toLatin1(), xmp_stamp = "2000-01-01T00:00:00";
    bytes = 0;
    for (int i = 0; i < count; ++i) {
        // Photo 0 is taken at 08:20:00 and photo 343 at 09:00:01, the first one after the log's
        // start.
        const QDateTime taken = log_start.addSecs(-2400 + 7 * i);
        QByteArray data;
        // The two remainders never meet, since i % 20 == 7 implies i % 10 == 7. Of 2000 photos 100
        // get the XMP date, 200 no metadata and 1700 the Exif dates.
        if (i % 20 == 7) {
            data = xmp_bytes;
            // The +09:00 written by exiftool is not part of the searched text and stays behind the
            // new time.
            data.replace(xmp_stamp, taken.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1());
        } else if (i % 10 == 3) {
            data = plain_bytes;
        } else {
            data = exif_bytes;
            // Replaces every occurrence, as -AllDates wrote the stamp into several tags.
            data.replace(exif_stamp, taken.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toLatin1());
        }
        // Five padded digits, as in IMG_00007.JPG, make the order by name the order by time up to
        // 99999.
        QFile f(folder + QStringLiteral("/IMG_%1.JPG").arg(i, 5, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            return false;
        bytes += data.size();
        // Set for all photos, though it decides the time only for those without metadata. The file
        // has to be open for this call.
        f.setFileTime(taken, QFileDevice::FileModificationTime);
    }
    return true;
}

// The markers of one CopCmd log as all_markers() answers them, one a second.
QList<QVariant> page_markers(int count)
{
    QList<QVariant> out;
    // The end time in this name fits the default count: 09:00:00 plus 9999 s is 11:46:39. It stays
    // the same for other counts.
    const QString tag = QStringLiteral("/home/user/.local/share/trail_desk/position_logs/356938035643809/"
                                       "CopCmd2024050109000020240501114639.kml");
    const QString icons = QStringLiteral("/opt/trail_desk/resource/pic/default/viewer/");
    for (int i = 0; i < count; ++i) {
        QMap<QString, QVariant> m;
        m.insert(QStringLiteral("type"), QStringLiteral("CopCmd"));
        m.insert(QStringLiteral("size"), QStringLiteral("812.4KB"));
        m.insert(QStringLiteral("tag"), tag);
        m.insert(QStringLiteral("name"), tag.section(QLatin1Char('/'), -1));
        m.insert(QStringLiteral("storage"), QStringLiteral("PC"));
        m.insert(QStringLiteral("device_id"), QLatin1String(imei));
        m.insert(QStringLiteral("lat"), 35.6 + i * 1e-5);
        m.insert(QStringLiteral("lng"), 139.7 + i * 1e-5);
        // scan_nearest parses this exact format; a marker whose date does not parse is passed over
        // there.
        m.insert(QStringLiteral("date"),
                 log_start.addSecs(i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        // The start is tested first, so a list of one marker gets the start icon.
        m.insert(QStringLiteral("marker_icon"),
                 icons + (i == 0           ? QStringLiteral("log_point_1_start.png")
                          : i == count - 1 ? QStringLiteral("log_point_1_end.png")
                                           : QStringLiteral("log_point_1_normal.png")));
        out << m;
    }
    return out;
}

// The nearest marker as a scan of every marker, each date parsed again.
int scan_nearest(const QList<QVariant>& markers, const QDateTime& photo)
{
    // -1 stands for no marker found and is also the return value then; best_secs means nothing
    // until best is set.
    int best = -1, best_secs = 0;
    for (int i = 0; i < markers.size(); ++i) {
        const QMap<QString, QVariant> m = markers.at(i).toMap();
        // Calls the mapping's own rule rather than repeating it, so a change there reaches this
        // comparison too.
        if (photo_marker_mapping::is_skipped_marker(m))
            continue;
        QDateTime t = QDateTime::fromString(m.value(QStringLiteral("date")).toString(),
                                            QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!t.isValid())
            continue;
        QDateTime p = photo;
        const int secs = photo_marker_mapping::secs_apart(t, p);
        // Neighbouring dates pass, so that a photo at 00:05 can still join a marker at 23:55 the
        // evening before. A distance of exactly 1800 s is still accepted.
        if (std::abs(t.date().daysTo(p.date())) > 1 || secs > 1800)
            continue;
        // The strict comparison keeps the earlier marker in the list when two are equally near.
        if (best < 0 || secs < best_secs) {
            best = i;
            best_secs = secs;
        }
    }
    return best;
}

// Milliseconds, one entry per run in each list. The whole is timed separately and is not the sum
// of the other three.
struct figures
{
    std::vector<double> listing, reading, matching, whole;
};

// Each run times the listing, the reading of the times and the matching one after the other, then
// match_marker as a whole on the same folder. The matching stage works on the file list and times
// that the stages before it left, so the order is fixed. After the runs, a sample of photos goes
// through both scan_nearest and the index, which gives the cost of scanning and a check that the
// two agree.
void direct(const QString& folder, int runs, int markers_count)
{
    const QList<QVariant> markers = page_markers(markers_count);
    figures f;
    int matched = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const QStringList files = photo_marker_mapping::get_image_files(folder);
        f.listing.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        std::vector<qint64> times;
        times.reserve(size_t(files.size()));
        for (const QString& file : files)
            times.push_back(photo_marker_index::clock_seconds(photo_marker_mapping::get_photo_time(file)));
        f.reading.push_back(t.nsecsElapsed() / 1e6);
        // Matching alone: the index over the markers, a search per photo, the photo
        // joined to its marker's map.
        QList<QVariant> copy = markers;
        // The copy still shares its data with the original here. The first write below separates
        // them, so that cost falls into the matching time, and the original list stays without
        // photos for the next run.
        t.restart();
        const photo_marker_index index(copy);
        // Reset in each run, so the printed number is that of the last run and not a total.
        matched = 0;
        for (size_t i = 0; i < times.size(); ++i) {
            const int best = index.nearest(times[i]);
            if (best < 0)
                continue;
            ++matched;
            QMap<QString, QVariant> m = copy.at(best).toMap();
            QList<QVariant> img = m.value(QStringLiteral("img")).toList();
            img << files.at(int(i));
            m.insert(QStringLiteral("img"), img);
            // The map taken out is a value, so it must be stored back. A later photo on the same
            // marker then finds the list left by the earlier one and adds to it.
            copy[best] = m;
        }
        f.matching.push_back(t.nsecsElapsed() / 1e6);
        // The whole run as the worker thread does it.
        photo_marker_mapping mapping;
        // A fresh list for each run, so none starts with photos joined by the one before.
        QList<QVariant> run_markers = markers;
        t.restart();
        mapping.match_marker(folder, run_markers);
        f.whole.push_back(t.nsecsElapsed() / 1e6);
    }
    const int photos = photo_marker_mapping::get_image_files(folder).size();
    std::printf("match_marker, %d photos, %d markers, %d photos joined a marker (median of %d runs):\n",
                photos, markers_count, matched, runs);
    std::printf("  listing the folder   %8.1f ms\n", median(f.listing));
    std::printf("  reading the times    %8.1f ms  (%.1f us a photo)\n", median(f.reading),
                1000 * median(f.reading) / std::max(1, photos));
    std::printf("  matching             %8.1f ms\n", median(f.matching));
    std::printf("  whole match_marker   %8.1f ms\n", median(f.whole));

    // The scan per photo, on a few photos.
    const QStringList files = photo_marker_mapping::get_image_files(folder);
    // With an empty folder this is 0 and the loop below does not run, which keeps its division by
    // few from being reached.
    const int few = std::min(20, int(files.size()));
    QElapsedTimer t;
    t.start();
    int agree = 0;
    const photo_marker_index index(markers);
    for (int i = 0; i < few; ++i) {
        // Spreads the sample over the folder: 2000 files and 20 samples give a step of 100, so
        // files 0, 100 and so on to 1900. Below 40 files the step is 1 and the first ones are
        // taken.
        const QDateTime time = photo_marker_mapping::get_photo_time(files.at(i * (files.size() / few)));
        // The comparison adds 1 when both searches name the same marker, or both find none.
        agree += scan_nearest(markers, time) == index.nearest(photo_marker_index::clock_seconds(time));
    }
    // Includes reading the photo's time and the index search as well as the scan. The total
    // printed below is projected from it: 150 ms a photo would give 300 s for 2000 photos.
    const double per_photo = t.nsecsElapsed() / 1e6 / std::max(1, few);
    std::printf("  a scan of every marker per photo (parsing each date): %.1f ms a photo, so %.1f s for %d "
                "photos (same marker as the search for %d of %d)\n",
                per_photo, per_photo * photos / 1000, photos, agree, few);
}

// The same through the viewer and the map page.
struct viewer_bench
{
    // Both folders are deleted with this object, so it has to outlive the viewer that works in
    // them.
    QTemporaryDir program;
    QTemporaryDir data;

    // Builds a private program folder and data folder with one log in it, and points the process
    // at them. This must happen before the viewer is created. It returns false as soon as a file
    // cannot be opened or the photo folder cannot be stored in the configuration.
    bool setup(const QString& dist, const QString& photo_folder, int points)
    {
        QDir(program.path()).mkpath(QStringLiteral("config"));
        // Links suffice for these two, while config is a real folder, so that the settings written
        // below do not land in the distribution.
        for (const char* f : {"js_gps", "resource"})
            QFile::link(dist + QLatin1Char('/') + QLatin1String(f),
                        program.path() + QLatin1Char('/') + QLatin1String(f));
        QFile::copy(dist + QStringLiteral("/config/skin.xml"),
                    program.path() + QStringLiteral("/config/skin.xml"));
        QFile config(program.path() + QStringLiteral("/config/app_config.xml"));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write("<config><log_location>0</log_location><skip_check_popup>1</skip_check_popup>"
                     "<tile_url></tile_url><image_file_path></image_file_path></config>\n");
        // Closing flushes the text to disk before class_config_xml opens the same file to set the
        // photo folder.
        config.close();
        class_program_dir::set_path(program.path());
        // Keeps the run away from the user's own logs and settings; the log folder below is laid
        // out under this path.
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (data.path() + QStringLiteral("/config")).toLocal8Bit());
        if (!class_config_xml(QStringLiteral("app_config.xml"))
                 .set_value(QStringLiteral("image_file_path"), photo_folder))
            return false;
        const QString folder =
            data.path() + QStringLiteral("/trail_desk/position_logs/") + QLatin1String(imei);
        QDir().mkpath(folder);
        QFile ctrl(folder + QStringLiteral("/__position_log_ctrl.ctrl"));
        if (!ctrl.open(QIODevice::WriteOnly))
            return false;
        QByteArray header(179, '\0');
        const QByteArray id = QByteArray("IMEI:") + imei;
        // The identifier fills bytes 4 to 23: five characters for the prefix and fifteen digits.
        // All other bytes stay zero.
        std::copy(id.begin(), id.end(), header.begin() + 4);
        ctrl.write(header);
        // Two parallel lists: entry i of the times belongs to entry i of the coordinates, so both
        // must grow by one in each turn.
        QByteArray coordinates, times;
        for (int i = 0; i < points; ++i) {
            // KML puts the longitude first. The sine and cosine factors make the track wander
            // instead of running straight, starting at 139.7, 35.6.
            coordinates += QByteArray::number(139.7 + 0.00011 * i * std::sin(i / 3000.0 + 1), 'f', 7) + ',' +
                           QByteArray::number(35.6 + 0.00009 * i * std::cos(i / 2000.0), 'f', 7) + ",20\n";
            times +=
                log_start.addSecs(i).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + "+09:00,\n";
        }
        // One point a second, so the last lies points - 1 seconds after the first.
        const QDateTime end = log_start.addSecs(points - 1);
        // Without an AM/PM mark, hh counts 24 hours. The default 10000 points give
        // CopCmd2024050109000020240501114639.kml, the name page_markers uses.
        QFile log(folder + QStringLiteral("/CopCmd") + log_start.toString(QStringLiteral("yyyyMMddhhmmss")) +
                  end.toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".kml"));
        if (!log.open(QIODevice::WriteOnly))
            return false;
        log.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">"
                  "<Document><Placemark><LineString><coordinates>" +
                  coordinates + "</coordinates><KTQPositioningTime>" + times +
                  "</KTQPositioningTime></LineString></Placemark></Document></kml>\n");
        return true;
    }
};

// Opens the real viewer on the log written by setup, waits until it is usable, and takes three
// times per run: fetching the marker list from the page, the slot that places the photos, and the
// delivery of the marker calls that follow. The folders are declared ahead of the viewer, so they
// are removed after it is gone.
void through_the_viewer(const QString& dist, const QString& photo_folder, int points, int runs)
{
    viewer_bench b;
    if (!b.setup(dist, photo_folder, points)) {
        std::fprintf(stderr, "bench_photos: cannot set up the viewer's folders\n");
        return;
    }
    class_widget_viewer_main viewer(nullptr, nullptr);
    viewer.resize(1100, 640);
    viewer.init_viewer();
    viewer.show();
    gps_view* view = viewer.findChild<gps_view*>(QStringLiteral("view_gps"));
    // Page and log list become ready independently, and both are needed: the page answers
    // all_markers and the list supplies the log to show.
    if (!td_test::pump_until(
            [&] { return viewer.is_page_ready() && viewer_model::get_instance()->rowCount() > 0; }, 30000)) {
        std::fprintf(stderr, "bench_photos: the viewer did not get ready\n");
        return;
    }
    // Both ends of the range are the log's own day.
    viewer.slot_filter_date(log_start.date(), log_start.date());
    int added = 0;
    QObject::connect(view, &gps_view::signal_call_script_fun, [&](const QString& name, const QVariantMap&) {
        if (name == QLatin1String("add_marker"))
            ++added;
    });
    std::vector<double> fetch, run_total, redraw;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        // Also sets the target for the redraw below, which waits for as many add_marker calls as
        // the page holds markers now.
        const int n =
            view->page()->mainFrame()->evaluateJavaScript(QStringLiteral("all_markers()")).toList().size();
        fetch.push_back(t.nsecsElapsed() / 1e6);
        // Zeroed before the slot is called, so that marker calls made while it runs are counted
        // too.
        added = 0;
        t.restart();
        viewer.slot_js_open_folder();
        run_total.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        // The queued calls as fast as they come (the tests' pump pauses between turns).
        while (added < n && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        redraw.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("through the viewer, a %d-point log on the map page (median of %d runs):\n", points, runs);
    std::printf("  the page's marker list (all_markers)            %8.1f ms\n", median(fetch));
    std::printf("  the run (list, progress dialog, match, updater) %8.1f ms\n", median(run_total));
    std::printf("  the redraw, %d add_marker calls to the page   %8.1f ms\n", points, median(redraw));
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is built, which picks the platform then. A value given
    // from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Unbuffered, so each result appears at once and keeps its place among the messages on stderr.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Text that is no number becomes 0 in atoi and then 1 here; the default of 5 applies only when
    // the argument is left out.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int photos = argc > 2 ? std::max(1, atoi(argv[2])) : 2000;
    const int markers = argc > 3 ? std::max(1, atoi(argv[3])) : 10000;
    const QString dist = qEnvironmentVariable("TD_DIST_DIR", QStringLiteral(TD_DIST_DIR_DEFAULT));
    std::printf("load average at the start: %s (%d cores)\n", qPrintable(load_average()),
                QThread::idealThreadCount());

    // The templates live apart from the photos, so the folder listing finds only the numbered
    // copies.
    QTemporaryDir folder, work;
    qint64 bytes = 0;
    QElapsedTimer made;
    made.start();
    if (!folder.isValid() || !work.isValid() || !make_photos(folder.path(), work.path(), photos, bytes))
        return 1;
    std::printf("%d photos made in %.1f s, %.1f MB (640 x 480 JPEG; Exif, XMP only 1 in 20, no metadata "
                "1 in 10)\n",
                photos, made.elapsed() / 1000.0, bytes / 1e6);
    // The marker count is also the number of points in the viewer's log, which makes the two
    // measurements comparable.
    direct(folder.path(), runs, markers);
    through_the_viewer(dist, folder.path(), markers, runs);
    std::printf("load average at the end: %s\n", qPrintable(load_average()));
    return 0;
}
