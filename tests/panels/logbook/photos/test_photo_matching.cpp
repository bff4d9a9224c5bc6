// Photo matching without the map: capture times from metadata made by exiftool and
// from file times, the listing of a folder, the nearest-marker rules, runs that stop,
// and the redraw the updating thread sends.
#include "class_config_xml.h"
#include "class_program_dir.h"
#include "photo_maker.h"
#include "photo_marker_mapping.h"
#include "photo_markers_updating_thread.h"
#include "photo_process_thread.h"
#include "position_item.h"
#include "test_events.h"
#include "test_paths.h"
#include "viewer_model.h"

#include <QDir>
#include <QPoint>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>

namespace {

using marker_map = QMap<QString, QVariant>;

// Reads a zero-padded local clock text. A text that does not parse fails the test by name but does
// not end it, so the caller goes on with an invalid time.
QDateTime at(const char* text)
{
    const QDateTime t = QDateTime::fromString(QLatin1String(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_TRUE(t.isValid()) << text;
    return t;
}

// Builds a marker with the keys the matching and the redraw read. Latitude and longitude are the
// same for every marker, so no result in these tests can come from position, only from type, date,
// tag and list order. There is no "img" key unless a test inserts one.
marker_map
marker(const QString& type, const QString& date, const QString& tag = QStringLiteral("/logs/a.kml"),
       const QString& icon = QStringLiteral("/p/resource/pic/default/viewer/log_point_1_normal.png"))
{
    marker_map m;
    m.insert(QStringLiteral("type"), type);
    m.insert(QStringLiteral("date"), date);
    m.insert(QStringLiteral("tag"), tag);
    m.insert(QStringLiteral("marker_icon"), icon);
    m.insert(QStringLiteral("lat"), 35.6);
    m.insert(QStringLiteral("lng"), 139.7);
    return m;
}

// A missing "img" reads as an empty list, so a marker that never had photos and one whose photos
// were taken away look the same here.
QStringList photos_of(const QVariant& m)
{
    QStringList out;
    for (const QVariant& p : m.toMap().value(QStringLiteral("img")).toList())
        out << p.toString();
    return out;
}

// A folder of photos whose only time is their file time: empty .jpg files, which the
// reader cannot read.
class timed_folder
{
public:
    // Returns the full path, which is what the mapping lists for the photo. The time is set on the
    // open file and nothing is written after it, since a later write would stamp the file with the
    // present time.
    QString add(const QString& name, const QDateTime& modified)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
        return f.fileName();
    }
    QString path() const { return dir.path(); }

    // Deletes the folder and its files when the object goes, so it has to outlive every run that
    // reads the photos.
    QTemporaryDir dir;
};

} // namespace

TEST(photo_time, exif_and_xmp_date_texts)
{
    const struct
    {
        const char* text;
        const char* clock; // empty: invalid
    } cases[] = {
        {"2024:05:01 09:00:35", "2024-05-01 09:00:35"},
        {"2024:02:29 23:59:59", "2024-02-29 23:59:59"},
        // XMP's ISO form: the clock reading before the zone counts.
        {"2024-05-01T09:00:35+09:00", "2024-05-01 09:00:35"},
        {"2024-05-01T09:00:35-0330", "2024-05-01 09:00:35"},
        {"2024-05-01T09:00:35Z", "2024-05-01 09:00:35"},
        {"2024-05-01T09:00:35.123+09:00", "2024-05-01 09:00:35"},
        {"2024-05-01T09:00", "2024-05-01 09:00:00"},
        {"2024-05-01T09:00:35", "2024-05-01 09:00:35"},
        {"Not defined", ""},
        {"    :  :     :  :  ", ""},
        {"2023:02:29 10:00:00", ""},
        {"2024:05:01 24:00:00", ""},
        {"2024:5:01 09:00:35", ""},
        {"2024:05:01 09:00:35 ", ""},
        {"2024-05-01 09:00:35", ""}, // neither form
        {"2024-05-01", ""},
        {"2024-05-01T09:00:35+9", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        // The result is compared as clock text without a zone. So "2024-05-01T09:00:35+09:00" has
        // to give 09:00:35; converting it to UTC would give 00:00:35 and fail.
        const QDateTime t = photo_marker_mapping::parse_exif_time(QLatin1String(c.text));
        if (!*c.clock)
            EXPECT_FALSE(t.isValid()) << c.text;
        else
            EXPECT_EQ(t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QLatin1String(c.clock)) << c.text;
    }
}

// Each of the first four photos lacks the sources that the one before it was read from, and each
// source has its own second: :01 for DateTimeOriginal, :02 for CreateDate, :03 for ModifyDate, :04
// for XMP. The second in the result therefore tells which source was used.
TEST(photo_time, sources_in_order_then_the_file_time)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Lies in 2020 while all metadata lies in 2024, so a fallback to the file time cannot be
    // mistaken for a metadata time.
    const QDateTime file_time = at("2020-01-02 03:04:05");
    const QList<photo_test::photo> photos = {
        {dir.filePath("all.jpg"),
         {"-ExifIFD:DateTimeOriginal=2024:05:01 09:00:01", "-ExifIFD:CreateDate=2024:05:01 09:00:02",
          "-IFD0:ModifyDate=2024:05:01 09:00:03"},
         file_time},
        {dir.filePath("digitized.jpg"),
         {"-ExifIFD:CreateDate=2024:05:01 09:00:02", "-IFD0:ModifyDate=2024:05:01 09:00:03"},
         file_time},
        {dir.filePath("modified.tif"), {"-IFD0:ModifyDate=2024:05:01 09:00:03"}, file_time},
        {dir.filePath("xmp_only.jpg"), {"-XMP-exif:DateTimeOriginal=2024-05-01T09:00:04+09:00"}, file_time},
        {dir.filePath("bad_exif_date.jpg"), {"-ExifIFD:DateTimeOriginal#=2024:13:01 09:00:05"}, file_time},
        {dir.filePath("none.jpg"), {}, file_time},
        {dir.filePath("not_a_photo.jpg"), {}, file_time},
    };
    // Compared as text rather than as a flag, so that a failure prints what make_photos returned.
    ASSERT_EQ(photo_test::make_photos(photos, dir.path()).toStdString(), "");
    {
        // Replaces the picture made above with plain text under the same .jpg name: a file that
        // exists and can be opened but holds no metadata.
        QFile f(dir.filePath("not_a_photo.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("plain text, no JPEG");
        // Closing writes out the buffered text, which sets the file time to now. Only after that
        // can the wanted time be set, on a second open that does not truncate.
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(file_time, QFileDevice::FileModificationTime));
    }
    // In the order of the photos above, one entry each. The last three fall back to the file time:
    // month 13 is no date, one photo has no metadata, and one is not a picture.
    const char* expected[] = {"2024-05-01 09:00:01", "2024-05-01 09:00:02", "2024-05-01 09:00:03",
                              "2024-05-01 09:00:04", "2020-01-02 03:04:05", "2020-01-02 03:04:05",
                              "2020-01-02 03:04:05"};
    for (int i = 0; i < photos.size(); ++i)
        EXPECT_EQ(photo_marker_mapping::get_photo_time(photos[i].path)
                      .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                  QLatin1String(expected[i]))
            << photos[i].path.toStdString();
}

// Of the eleven plain files eight are listed: a.png and notes.txt have other extensions, and "jpg"
// has no dot. The order disregards case too, so C.tif stands between b.jpeg and d.TIFF, where a
// bytewise sort would put the capitals first.
TEST(photo_listing, files_only_by_name_without_regard_to_case)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"IMG_0001.JPG", "b.jpeg", "a.png", "C.tif", "d.TIFF", "e.jfif", "f.jpe", "g.jfi",
                             "h.jif", "notes.txt", "jpg"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A folder and a pipe named like photos are no photos (the pipe would hang a read).
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("album.jpg")));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.jpg")).constData(), 0600), 0);
    // Has a fitting name but lies one level down: it must stay out of the list, which shows that
    // the listing does not descend into folders.
    QFile inner(dir.filePath("album.jpg/inner.jpg"));
    ASSERT_TRUE(inner.open(QIODevice::WriteOnly));

    const QStringList names = {"b.jpeg", "C.tif", "d.TIFF", "e.jfif",
                               "f.jpe",  "g.jfi", "h.jif",  "IMG_0001.JPG"};
    QStringList expected;
    for (const QString& n : names)
        expected << dir.path() + QLatin1Char('/') + n;
    EXPECT_EQ(photo_marker_mapping::get_image_files(dir.path()), expected);
    // A folder text that ends with the separator gets no second one.
    EXPECT_EQ(photo_marker_mapping::get_image_files(dir.path() + QLatin1Char('/')), expected);
    // An empty text must not be taken for the working directory, which is what QDir makes of an
    // empty path. Like a missing folder, it gives an empty list.
    EXPECT_TRUE(photo_marker_mapping::get_image_files(QString()).isEmpty());
    EXPECT_TRUE(photo_marker_mapping::get_image_files(dir.filePath("missing")).isEmpty());
}

// Each case sets one photo against its own marker list. The limit is 1800 s to either side,
// inclusive, counted on full dates: 23:50 to 00:10 of the next day is 1200 s and joins. Within the
// limit the smallest gap wins, and list position settles a tie: a photo at 09:00:05 is 5 s from
// both 09:00:00 and 09:00:10. Markers of other types are passed over even at a gap of 0 s, so the
// DurIdo marker 1200 s away gets the photo.
TEST(photo_matching, nearest_marker_rules)
{
    const QString a = QStringLiteral("/logs/a.kml"), b = QStringLiteral("/logs/b.kml");
    const struct
    {
        const char* what;
        QList<marker_map> markers;
        const char* photo;
        int joins; // index in markers, -1 none
    } cases[] = {
        {"1800 s after joins", {marker("CopCmd", "2024-05-01 09:00:00")}, "2024-05-01 09:30:00", 0},
        {"1801 s after does not", {marker("CopCmd", "2024-05-01 09:00:00")}, "2024-05-01 09:30:01", -1},
        {"1800 s before joins", {marker("CopCmd", "2024-05-01 09:30:00")}, "2024-05-01 09:00:00", 0},
        {"1801 s before does not", {marker("CopCmd", "2024-05-01 09:30:01")}, "2024-05-01 09:00:00", -1},
        {"the nearer of two",
         {marker("CopCmd", "2024-05-01 09:00:00"), marker("CopCmd", "2024-05-01 09:00:10")},
         "2024-05-01 09:00:06",
         1},
        {"a tie goes to the earlier in the list",
         {marker("CopCmd", "2024-05-01 09:00:00"), marker("CopCmd", "2024-05-01 09:00:10")},
         "2024-05-01 09:00:05",
         0},
        {"a tie goes to the earlier in the list, also when it is the later time",
         {marker("CopCmd", "2024-05-01 09:00:10"), marker("CopCmd", "2024-05-01 09:00:00")},
         "2024-05-01 09:00:05",
         0},
        {"two logs at the same time: the first in the list",
         {marker("CopCmd", "2024-05-01 08:00:00", a), marker("DurIdo", "2024-05-01 09:00:00", b),
          marker("CopCmd", "2024-05-01 09:00:00", a)},
         "2024-05-01 09:00:00",
         1},
        {"23:50 joins 00:10 of the next day",
         {marker("CopCmd", "2024-05-02 00:10:00")},
         "2024-05-01 23:50:00",
         0},
        {"and a marker of the evening before a photo after midnight",
         {marker("DurIdo", "2024-04-30 23:45:00")},
         "2024-05-01 00:14:00",
         0},
        {"only CopCmd and DurIdo logs take photos",
         {marker("SipCmd", "2024-05-01 09:00:00"), marker("SipMan", "2024-05-01 09:00:00"),
          marker("Schedule", "2024-05-01 09:00:00"), marker("", "2024-05-01 09:00:00"),
          marker("DurIdo", "2024-05-01 09:20:00")},
         "2024-05-01 09:00:00",
         4},
        {"a type that holds the code takes part",
         {marker("xxCopCmdyy", "2024-05-01 09:00:00")},
         "2024-05-01 09:00:00",
         0},
        {"the code is case-sensitive", {marker("copcmd", "2024-05-01 09:00:00")}, "2024-05-01 09:00:00", -1},
        {"markers without a readable date are passed over",
         {marker("CopCmd", "2024-05-01 9:00:00"), marker("CopCmd", "2024-05-01T09:00:00"),
          marker("CopCmd", ""), marker("CopCmd", "2024-05-01 09:10:00")},
         "2024-05-01 09:00:00",
         3},
    };
    for (const auto& c : cases) {
        // A new folder and a new mapping for each case, so that no photo, tag or state of one case
        // reaches the next.
        timed_folder folder;
        folder.add(QStringLiteral("photo.jpg"), at(c.photo));
        QList<QVariant> markers;
        for (const marker_map& m : c.markers)
            markers << m;
        photo_marker_mapping mapping;
        // 0 means that the run reached its end, not that a photo found a marker: the cases with
        // joins -1 expect it too. The list is changed in place.
        EXPECT_EQ(mapping.match_marker(folder.path(), markers), 0) << c.what;
        // Looks at every marker, so a photo attached to a second one as well would also fail.
        for (int i = 0; i < markers.size(); ++i) {
            const QStringList expected =
                i == c.joins ? QStringList{folder.path() + QStringLiteral("/photo.jpg")} : QStringList();
            EXPECT_EQ(photos_of(markers[i]), expected) << c.what << ", marker " << i;
        }
        // The mapping's own list must equal the caller's after the run, since the redraw is given
        // only the mapping and the rows.
        EXPECT_EQ(mapping.get_marker_list(), markers) << c.what;
    }
}

// The gaps decide the outcome: 1.jpg and 2.JPG are 1 s and 2 s from the 09:00:00 marker of b,
// 3.jpg falls on the 10:00:00 marker of a, and 4.jpg ties at 0 s between a and c at 12:00:00,
// which a wins by its place in the list.
TEST(photo_matching, a_run_collects_photos_tags_and_the_photos_of_a_marker_time)
{
    const QString a = QStringLiteral("/logs/a.kml"), b = QStringLiteral("/logs/b.kml"),
                  c = QStringLiteral("/logs/c.kml");
    timed_folder folder;
    const QString p1 = folder.add(QStringLiteral("1.jpg"), at("2024-05-01 09:00:01"));
    const QString p2 = folder.add(QStringLiteral("2.JPG"), at("2024-05-01 09:00:02"));
    const QString p3 = folder.add(QStringLiteral("3.jpg"), at("2024-05-01 10:00:00"));
    const QString p4 = folder.add(QStringLiteral("4.jpg"), at("2024-05-01 12:00:00"));
    // A month from every marker, so it joins none, yet it still counts in the progress total of 5.
    const QString far = folder.add(QStringLiteral("5.jpg"), at("2024-06-01 12:00:00"));
    // Its type takes no photos, so the run must leave its list as it is, in contrast to the CopCmd
    // marker below, which also starts out with a photo.
    marker_map skipped = marker("SipCmd", "2024-05-01 09:00:00", c);
    skipped.insert(QStringLiteral("img"), QVariantList{QStringLiteral("/kept.jpg")});
    marker_map earlier = marker("CopCmd", "2024-05-01 10:00:00", a);
    earlier.insert(QStringLiteral("img"), QVariantList{QStringLiteral("/old.jpg")});
    QList<QVariant> markers = {marker("CopCmd", "2024-05-01 09:00:00", b), earlier,
                               marker("CopCmd", "2024-05-01 12:00:00", a), skipped,
                               marker("DurIdo", "2024-05-01 12:00:00", c)};
    photo_marker_mapping mapping;
    // A tag from before the run, which the run has to clear: it is missing from the tags checked
    // below.
    mapping.add_matched_tag(QStringLiteral("/before.kml"));
    QList<QList<QVariant>> progress;
    // The run is on this thread, so the lambda is called directly and the list is complete once
    // match_marker returns.
    QObject::connect(&mapping, &photo_marker_mapping::signal_matching_process, [&](int cur, int total) {
        progress << QList<QVariant>{cur, total};
    });
    ASSERT_EQ(mapping.match_marker(folder.path(), markers), 0);
    EXPECT_EQ(mapping.get_state(), 0);
    EXPECT_EQ(photos_of(markers[0]), (QStringList{p1, p2}));
    EXPECT_EQ(photos_of(markers[1]), QStringList{p3}) << "an earlier run's photos are dropped";
    EXPECT_EQ(photos_of(markers[2]), QStringList{p4});
    EXPECT_EQ(photos_of(markers[3]), QStringList{"/kept.jpg"}) << "a skipped marker keeps its photos";
    EXPECT_EQ(photos_of(markers[4]), QStringList());
    Q_UNUSED(far);
    // Each tag stands once, though two photos joined the marker of b. c is absent: its DurIdo
    // marker lost the tie and its SipCmd marker takes no photos.
    EXPECT_EQ(mapping.get_matched_tags(), (QStringList{b, a}));
    // One report before the first photo, then one after each, including the photo that no marker
    // took.
    const QList<QList<QVariant>> expected_progress = {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}};
    EXPECT_EQ(progress, expected_progress);

    // By date text, across logs, in list order, the skipped marker's too.
    EXPECT_EQ(mapping.matched_photoes_in_date(QStringLiteral("2024-05-01 09:00:00")),
              (QStringList{p1, p2, "/kept.jpg"}));
    EXPECT_EQ(mapping.matched_photoes_in_date(QStringLiteral("2024-05-01 11:00:00")), QStringList());
    // A marker's photos, then the rest of its log's.
    EXPECT_EQ(mapping.matched_photoes_of_log(QStringLiteral("2024-05-01 12:00:00"), a),
              (QStringList{p4, p3}));
    // /kept.jpg belongs to a marker of c. It is in the result because the first part is gathered
    // by time across logs; only the photos that follow are chosen by tag.
    EXPECT_EQ(mapping.matched_photoes_of_log(QStringLiteral("2024-05-01 09:00:00"), b),
              (QStringList{p1, p2, "/kept.jpg"}));

    // An empty tag and one already in the list both leave the list as it was.
    mapping.add_matched_tag(QString());
    mapping.add_matched_tag(a);
    EXPECT_EQ(mapping.get_matched_tags(), (QStringList{b, a}));

    // A run over a folder without photos takes them all away again, and finishes.
    QTemporaryDir empty;
    progress.clear();
    // The markers still carry the photos of the first run, so this run has something to take away.
    ASSERT_EQ(mapping.match_marker(empty.path(), markers), 0);
    EXPECT_EQ(photos_of(markers[0]), QStringList());
    EXPECT_EQ(photos_of(markers[3]), QStringList{"/kept.jpg"});
    // With no photos the opening report is also the last: current equals total at 0, which a
    // listener can take as the end.
    EXPECT_EQ(progress, (QList<QList<QVariant>>{{0, 0}}));
    EXPECT_TRUE(mapping.get_matched_tags().isEmpty());
    EXPECT_EQ(mapping.matched_photoes_in_date(QStringLiteral("2024-05-01 12:00:00")), QStringList());

    // No markers.
    QList<QVariant> none;
    progress.clear();
    // The folder does hold photos, so the empty marker list alone makes the run fail. It still
    // reports once, with (-1, -1), so that a listener is not left waiting.
    EXPECT_EQ(mapping.match_marker(folder.path(), none), -1);
    EXPECT_EQ(mapping.get_state(), -1);
    EXPECT_EQ(progress, (QList<QList<QVariant>>{{-1, -1}}));
}

TEST(photo_matching, a_stop_ends_the_run_before_the_next_photo)
{
    timed_folder folder;
    // The photos are 0 to 4 s from the single marker, so all five would join it if the run were
    // not stopped.
    for (int i = 0; i < 5; ++i)
        folder.add(QStringLiteral("%1.jpg").arg(i), at("2024-05-01 09:00:00").addSecs(i));
    const QList<QVariant> markers = {marker("CopCmd", "2024-05-01 09:00:00", QStringLiteral("/a.kml"))};
    photo_marker_mapping mapping;
    QList<int> seen;
    // Called from inside match_marker on the same thread, so the stop request falls exactly
    // between the second photo and the third.
    QObject::connect(&mapping, &photo_marker_mapping::signal_matching_process, [&](int cur, int) {
        seen << cur;
        if (cur == 2) {
            mapping.slot_stop_matching();
            // While the run is still going the state is -11, stop requested. It becomes -2 only
            // when match_marker has returned.
            EXPECT_EQ(mapping.get_state(), -11);
        }
    });
    // match_marker writes photos into the list it is given; a copy keeps the original clean for
    // the later runs.
    QList<QVariant> run = markers;
    EXPECT_EQ(mapping.match_marker(folder.path(), run), -2);
    EXPECT_EQ(mapping.get_state(), -2);
    // The stop shows in the reports only by their absence: nothing comes after 2, neither 3 nor a
    // closing value.
    EXPECT_EQ(seen, (QList<int>{0, 1, 2}));
    // Two photos had already joined when the run ended, but a stopped run offers no partial
    // result: the marker list and the lookup by date are empty. Only the tags gathered so far
    // remain.
    EXPECT_TRUE(mapping.get_marker_list().isEmpty());
    EXPECT_EQ(mapping.get_matched_tags(), QStringList{"/a.kml"});
    EXPECT_TRUE(mapping.matched_photoes_in_date(QStringLiteral("2024-05-01 09:00:00")).isEmpty());

    // The next run starts afresh; a stop after the last photo does not stop it.
    seen.clear();
    // The first lambda would otherwise stop this run at 2 again.
    QObject::disconnect(&mapping, &photo_marker_mapping::signal_matching_process, nullptr, nullptr);
    QObject::connect(&mapping, &photo_marker_mapping::signal_matching_process, [&](int cur, int total) {
        // True first at 5 of 5, when no photo is left to stop before, so the run still ends with
        // 0.
        if (cur == total)
            mapping.slot_stop_matching();
    });
    run = markers;
    EXPECT_EQ(mapping.match_marker(folder.path(), run), 0);
    // value(0) gives an invalid entry for an empty list, so a missing result fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(photos_of(mapping.get_marker_list().value(0)).size(), 5);

    // On the worker thread, as the viewer runs it, with a stop from this thread.
    photo_process_thread worker(&mapping, markers, folder.path());
    QObject::disconnect(&mapping, &photo_marker_mapping::signal_matching_process, nullptr, nullptr);
    // The mapping lives in this thread, so the lambda runs here while the worker waits for it to
    // return. This makes the stop land before the second photo; with a plain queued connection the
    // worker could have finished first.
    QObject::connect(
        &mapping, &photo_marker_mapping::signal_matching_process, &mapping,
        [&](int cur, int) {
            if (cur == 1)
                mapping.slot_stop_matching();
        },
        Qt::BlockingQueuedConnection);
    worker.start();
    // This thread has to keep handling events while the worker runs. A plain wait() would hang
    // both, since the worker is held at each report until the lambda has run here.
    ASSERT_TRUE(td_test::pump_until([&] { return worker.isFinished(); }, 10000));
    EXPECT_EQ(mapping.get_state(), -2);
    EXPECT_TRUE(mapping.get_marker_list().isEmpty());
}

TEST(photo_redraw, marker_pictures_switch_to_their_photo_variants)
{
    const QString folder = QStringLiteral("/p/resource/pic/default/viewer/");
    const struct
    {
        QString icon;
        int state;
        QString expected;
    } cases[] = {
        {folder + "log_point_1_normal.png", 2, folder + "log_point_1_normal_pic.png"},
        {folder + "log_point_3_focused.png", 2, folder + "log_point_3_focused_pic.png"},
        {folder + "log_point_2_normal_pic.png", 2, folder + "log_point_2_normal_pic.png"},
        {folder + "log_point_2_normal_pic.png", 3, folder + "log_point_2_normal.png"},
        {folder + "log_point_5_focused_pic.png", 3, folder + "log_point_5_focused.png"},
        {folder + "log_point_4_normal.png", 3, folder + "log_point_4_normal.png"},
        {folder + "log_point_1_start.png", 2, folder + "log_point_1_start.png"},
        {folder + "log_point_1_end.png", 2, folder + "log_point_1_end.png"},
        {"log_point_1_normal.png", 2, "log_point_1_normal_pic.png"},
        {folder + "unknown.png", 2, folder},
        {folder + "log_point_1_normal.gif", 2, QString()},
        {folder, 2, QString()},
        {QString(), 2, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(photo_markers_updating_thread::switch_marker_icon(c.icon, c.state), c.expected)
            << c.icon.toStdString() << " " << c.state;
}

namespace {

// One call meant for the page. Removals are recorded under the name "remove" in the same list as
// the markers, so that a test can check the order between the two.
struct page_call
{
    QString name;
    QVariantMap args;
};

// Runs the updating thread as the viewer does and collects what it sends, in order.
QList<page_call> redraw(photo_marker_mapping* mapping, const QModelIndexList& rows, QList<QPoint>* progress)
{
    QList<page_call> calls;
    photo_markers_updating_thread thread(mapping, rows);
    // The direct connections run the lambdas in the updating thread. Queued ones would wait for
    // this thread's event loop, which does not run during wait(), and nothing would be collected.
    // The lists need no lock because they are read only after the thread has ended.
    QObject::connect(
        &thread, &photo_markers_updating_thread::signal_add_markers, &thread,
        [&](QString fun, QVariantMap arg) {
            calls << page_call{fun, arg};
        },
        Qt::DirectConnection);
    QObject::connect(
        &thread, &photo_markers_updating_thread::signal_remove_markers, &thread,
        [&](QString tag, bool line) {
            QVariantMap a;
            a.insert(QStringLiteral("tag"), tag);
            a.insert(QStringLiteral("line"), line);
            calls << page_call{QStringLiteral("remove"), a};
        },
        Qt::DirectConnection);
    // Appends to the caller's list, so a test clears it between two redraws.
    QObject::connect(
        &thread, &photo_markers_updating_thread::signal_update_process, &thread,
        [&](int cur, int total) { *progress << QPoint(cur, total); }, Qt::DirectConnection);
    thread.start(QThread::InheritPriority);
    // Has to come before the return: it completes the collected calls, and a QThread must not be
    // destroyed while it runs.
    thread.wait();
    return calls;
}

position_item item_with_path(const QString& path)
{
    position_item item;
    const QByteArray bytes = path.toUtf8();
    std::memcpy(item.path, bytes.constData(), size_t(bytes.size()));
    return item;
}

} // namespace

TEST(photo_redraw, the_ticked_logs_go_then_every_result_marker_comes_again)
{
    const QString a = QStringLiteral("/logs/a.kml"), b = QStringLiteral("/logs/b.kml");
    viewer_model* model = viewer_model::get_instance();
    // The model is one instance for the whole program. It is emptied here and again at the end, so
    // that items do not pass between tests.
    model->remove_all_items();
    model->append_item(item_with_path(b));
    model->append_item(item_with_path(a));
    ASSERT_EQ(model->rowCount(), 2);
    // Row 1 is a and row 0 is b, so the ticked order differs from the model's. Row 7 does not
    // exist and must cause no removal.
    const QModelIndexList rows = {model->index(1, 0), model->index(0, 0), model->index(7, 0)};

    const QString pics = QStringLiteral("/p/resource/pic/default/viewer/");
    timed_folder folder;
    folder.add(QStringLiteral("first.jpg"), at("2024-05-01 09:00:00"));
    folder.add(QStringLiteral("middle.jpg"), at("2024-05-01 09:00:10"));
    folder.add(QStringLiteral("last.jpg"), at("2024-05-01 09:00:40"));
    // Starts with the photo variant but gets no photo: the three photos fall exactly on the
    // markers of 09:00:00, 09:00:10 and 09:00:40. The redraw therefore has to switch it back to
    // the plain picture.
    marker_map moved = marker("CopCmd", "2024-05-01 09:00:20", a, pics + "log_point_1_normal_pic.png");
    // The two keys are present without a value, so the test below asks whether the keys exist, not
    // what they hold.
    moved.insert(QStringLiteral("pan_to"), QVariant());
    moved.insert(QStringLiteral("auto_fit"), QVariant());
    QList<QVariant> markers = {marker("CopCmd", "2024-05-01 09:00:00", a, pics + "log_point_1_start.png"),
                               marker("CopCmd", "2024-05-01 09:00:10", a, pics + "log_point_1_normal.png"),
                               moved,
                               marker("SipCmd", "2024-05-01 09:00:30", b, pics + "log_point_2_normal.png"),
                               marker("DurIdo", "2024-05-01 09:00:40", b, pics + "log_point_2_focused.png")};
    photo_marker_mapping mapping;
    QList<QPoint> progress;
    // Before any run has finished: nothing but (-1, -1).
    EXPECT_TRUE(redraw(&mapping, rows, &progress).isEmpty());
    // The thread reports even when it has nothing to draw, and removes no marker first, so the map
    // keeps what it shows.
    EXPECT_EQ(progress, QList<QPoint>{QPoint(-1, -1)});

    ASSERT_EQ(mapping.match_marker(folder.path(), markers), 0);
    progress.clear();
    const QList<page_call> calls = redraw(&mapping, rows, &progress);
    // Two removals, one for each valid row, then the five markers: seven calls.
    ASSERT_EQ(calls.size(), 2 + markers.size());
    EXPECT_EQ(calls[0].name, "remove");
    // The removals follow the ticked order, a before b, not the order of rows in the model.
    EXPECT_EQ(calls[0].args.value("tag").toString(), a);
    EXPECT_FALSE(calls[0].args.value("line").toBool()) << "the track lines stay";
    EXPECT_EQ(calls[1].args.value("tag").toString(), b);
    // Only the second and third pictures change: one gains _pic with its photo, the other loses
    // it. The SipCmd marker has no photo and was plain already.
    const QStringList icons = {pics + "log_point_1_start.png", pics + "log_point_1_normal_pic.png",
                               pics + "log_point_1_normal.png", pics + "log_point_2_normal.png",
                               pics + "log_point_2_focused.png"};
    for (int i = 0; i < markers.size(); ++i) {
        // The first two calls are the removals, so marker i is call 2 + i.
        const page_call& call = calls[2 + i];
        EXPECT_EQ(call.name, "add_marker");
        EXPECT_EQ(call.args.value("marker_icon").toString(), icons[i]) << i;
        EXPECT_EQ(call.args.value("img"), markers[i].toMap().value("img")) << i;
        EXPECT_EQ(call.args.value("date"), markers[i].toMap().value("date")) << i;
    }
    // The photo at the last place keeps its picture, and the first; the view does not move.
    EXPECT_EQ(photos_of(calls.last().args).size(), 1);
    // Call 4 is marker 2, the one given both keys above.
    EXPECT_FALSE(calls[4].args.contains("pan_to"));
    EXPECT_FALSE(calls[4].args.contains("auto_fit"));
    // Counts markers from 1 to 5. Unlike the matching there is no opening report at 0, and the
    // removals are not counted.
    EXPECT_EQ(progress, (QList<QPoint>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));

    // After a stopped run the map is left alone.
    mapping.slot_stop_matching();
    progress.clear();
    EXPECT_TRUE(redraw(&mapping, rows, &progress).isEmpty());
    EXPECT_EQ(progress, QList<QPoint>{QPoint(-1, -1)});
    model->remove_all_items();
}
