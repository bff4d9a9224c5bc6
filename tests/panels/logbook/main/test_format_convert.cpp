// The format conversion dialog and its thread over PC logs: the formats offered, the
// targets it refuses, its overwrite question, a conversion without points or a
// target that cannot be written said as failures with nothing lost, the CSV's two
// lines kept whole, and the converted files read back by GPSBabel's own GPX, KML and
// NMEA readers with the same points and times (skipped without gpsbabel).
#include "class_gps_info.h"
#include "class_user_dir.h"
#include "command_answers.h"
#include "dialog_format_convert.h"
#include "emulator_fixture.h"
#include "log_info_convert_thread.h"
#include "program_fixture.h"
#include "test_paths.h"
#include "track_time.h"
#include "viewer_model.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTranslator>

#include <cmath>
#include <sys/stat.h>

using viewer_test::command_answers;

namespace {

const QString imei = QStringLiteral("356938035643809");
const QString device_log = QStringLiteral("DurIdo2014030408210020140304084540.kml");

class format_convert : public td_test::program_fixture
{
protected:
    void SetUp() override
    {
        program_fixture::SetUp();
        viewer_model::get_instance()->set_data_path(class_user_dir::data_path());
        folder = class_user_dir::data_path() + QStringLiteral("/position_logs/") + imei;
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        viewer_model::get_instance()->set_data_path(QString());
        program_fixture::TearDown();
    }

    QString put(const QString& name, const QByteArray& bytes)
    {
        QFile f(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return f.fileName();
    }
    // A log the simulated device records, as the PC keeps it.
    QString put_device_log()
    {
        QFile f(td_test::emulator_fixture_root() + QStringLiteral("/used/files/fm/") + imei +
                QLatin1Char('/') + device_log);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return put(device_log, f.readAll());
    }
    static QByteArray bytes_of(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Runs the dialog for the log as the viewer does; its result.
    int convert(const QString& path, command_answers& answers, Dialog_format_convert** kept = nullptr)
    {
        const QString file = path.mid(path.lastIndexOf('/') + 1);
        dialog = std::make_unique<Dialog_format_convert>(nullptr, nullptr);
        dialog->set_file_info(path, QLatin1Char('.') + file.section('.', -1), imei);
        if (kept)
            *kept = dialog.get();
        return dialog->exec();
    }

    QString folder;
    std::unique_ptr<Dialog_format_convert> dialog;
};

} // namespace

TEST_F(format_convert, offers_the_other_formats_and_refuses_targets_it_cannot_name)
{
    struct
    {
        const char* name;
        QStringList offered;
        int result;
    } cases[] = {
        {"CopCmd2014030418340020140304184230.GPX", {".nmea", ".csv", ".kml"}, QDialog::Accepted},
        {"CopCmd2014030418340020140304184230.kml", {".nmea", ".gpx", ".csv"}, QDialog::Accepted},
        // A name with two dots makes no target name; an unknown extension no source kind.
        {"CopCmd.2014030418340020140304184230.kml", {".nmea", ".gpx", ".csv"}, QDialog::Rejected},
        {"CopCmd2014030418340020140304184230.txt", {".nmea", ".gpx", ".csv", ".kml"}, QDialog::Rejected},
        // A name the copy refuses names no converted file either.
        {"CopCmd2014030418340020140304184230<img src=x onerror=alert(1)>.kml",
         {".nmea", ".gpx", ".csv"},
         QDialog::Rejected},
        {"CopCmd20140304183400201403041842301.kml", {".nmea", ".gpx", ".csv"}, QDialog::Rejected},
    };
    class_gps_info source;
    source.read_file(put_device_log(), class_gps_info::KIND_KML);
    ASSERT_GT(source.point_count(), 10);
    for (const auto& c : cases) {
        // The device's log under each name, in the format the name says; the first
        // offered format is taken.
        const bool gpx = QLatin1String(c.name).endsWith(QLatin1String(".GPX"));
        const QString path = put(QLatin1String(c.name),
                                 gpx ? source.build_gpx() : bytes_of(folder + QLatin1Char('/') + device_log));
        command_answers answers;
        answers.format = c.offered.first();
        const QStringList before = QDir(folder).entryList(QDir::Files);
        EXPECT_EQ(convert(path, answers), c.result) << c.name;
        EXPECT_EQ(answers.offered, c.offered) << c.name;
        const QStringList after = QDir(folder).entryList(QDir::Files);
        if (c.result == QDialog::Accepted) {
            const QString target =
                folder + QLatin1Char('/') + QFileInfo(path).completeBaseName() + c.offered.first();
            EXPECT_EQ(dialog->path, target) << c.name;
            struct stat st;
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0) << c.name;
            EXPECT_EQ(st.st_mode & 077, 0u) << c.name << ": the user's alone";
            EXPECT_FALSE(dialog->overwrite);
            EXPECT_EQ(after.size(), before.size() + 1) << c.name;
            EXPECT_EQ(answers.progress, QStringList{QStringLiteral("Converting ...")}) << c.name;
            QFile::remove(target);
        } else {
            EXPECT_EQ(after, before) << c.name;
            EXPECT_TRUE(answers.progress.isEmpty()) << c.name;
        }
        EXPECT_TRUE(answers.boxes.isEmpty()) << c.name;
        QFile::remove(path);
    }
}

TEST_F(format_convert, a_failed_conversion_says_why_and_leaves_the_old_target)
{
    // A KML without a point: no file with an empty track, and the reason said.
    const QString empty = put(QStringLiteral("CopCmd2014030418340020140304184230.kml"),
                              "<?xml version=\"1.0\"?><kml><Document><Placemark><LineString><coordinates>"
                              "</coordinates></LineString></Placemark></Document></kml>");
    const QString empty_target = folder + QStringLiteral("/CopCmd2014030418340020140304184230.gpx");
    command_answers answers;
    EXPECT_EQ(convert(empty, answers), int(QDialog::Rejected));
    EXPECT_FALSE(QFileInfo::exists(empty_target));
    ASSERT_EQ(answers.boxes.size(), 1);
    EXPECT_TRUE(answers.boxes[0].contains(QStringLiteral("could not be converted")))
        << answers.boxes[0].toStdString();
    EXPECT_TRUE(answers.boxes[0].contains(QStringLiteral("It holds no track points that can be read.")))
        << answers.boxes[0].toStdString();
    {
        // In another language the reason is said in it, not in the track reader's English.
        QTranslator japanese;
        ASSERT_TRUE(
            japanese.load(td_test::dist_dir() + QStringLiteral("/resource/language/default/japanese.qm")));
        QCoreApplication::installTranslator(&japanese);
        const QString reason = QCoreApplication::translate("Dialog_format_convert",
                                                           "It holds no track points that can be read.");
        EXPECT_EQ(convert(empty, answers), int(QDialog::Rejected));
        QCoreApplication::removeTranslator(&japanese);
        EXPECT_NE(reason, QStringLiteral("It holds no track points that can be read."));
        ASSERT_EQ(answers.boxes.size(), 2);
        EXPECT_TRUE(answers.boxes[1].contains(reason)) << answers.boxes[1].toStdString();
        EXPECT_FALSE(answers.boxes[1].contains(QStringLiteral("no track points")))
            << answers.boxes[1].toStdString();
        answers.boxes.removeLast();
    }

    // Over an existing target: asked first, and the old file survives the failure.
    put(QStringLiteral("CopCmd2014030418340020140304184230.gpx"), "the old target");
    EXPECT_EQ(convert(empty, answers), int(QDialog::Rejected));
    EXPECT_EQ(answers.confirmations.size(), 1);
    EXPECT_TRUE(dialog->overwrite);
    EXPECT_EQ(bytes_of(empty_target), QByteArray("the old target"));
    EXPECT_EQ(answers.boxes.size(), 2);

    // Declined: nothing converted, nothing said.
    const QString log = put_device_log();
    const QString target = folder + QStringLiteral("/DurIdo2014030408210020140304084540.gpx");
    put(QStringLiteral("DurIdo2014030408210020140304084540.gpx"), "edited");
    answers.confirm_overwrite = false;
    const int progress_before = answers.progress.size();
    EXPECT_EQ(convert(log, answers), int(QDialog::Rejected));
    EXPECT_EQ(answers.confirmations.size(), 2);
    EXPECT_FALSE(dialog->overwrite);
    EXPECT_EQ(bytes_of(target), QByteArray("edited"));
    EXPECT_EQ(answers.progress.size(), progress_before);
    EXPECT_EQ(answers.boxes.size(), 2);

    // A target that is a folder is no file to replace: a failure, the folder left.
    QFile::remove(target);
    QDir().mkpath(target);
    answers.confirm_overwrite = true;
    EXPECT_EQ(convert(log, answers), int(QDialog::Rejected));
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(answers.boxes.size(), 3);
}

TEST_F(format_convert, a_csv_keeps_its_two_lines_whatever_the_texts_hold)
{
    // The system's own KML whose texts hold the CSV's separators and line breaks.
    class_gps_info info;
    info.read_file(put_device_log(), class_gps_info::KIND_KML);
    ASSERT_GT(info.point_count(), 10);
    info._document_name = QStringLiteral("walk, with a comma");
    info._mark_description = QStringLiteral("two\nlines,\r\nand more");
    info.set_path_log(true);
    const QString source = put(QStringLiteral("CopCmd2014030418340020140304184230.kml"), info.build_kml());
    command_answers answers;
    answers.format = QStringLiteral(".csv");
    ASSERT_EQ(convert(source, answers), int(QDialog::Accepted));
    const QByteArray csv = bytes_of(dialog->path);
    EXPECT_EQ(csv.count('\n'), 1);
    EXPECT_EQ(csv.count('\r'), 0);
    const QList<QByteArray> lines = csv.split('\n');
    EXPECT_EQ(lines[0].count(','), lines[1].count(','));
    class_gps_info back;
    back.read_file(dialog->path, class_gps_info::KIND_CSV);
    ASSERT_EQ(back.get_status(), 1) << back.get_error().toStdString();
    EXPECT_EQ(back.point_count(), info.point_count());
}

TEST_F(format_convert, the_thread_reports_the_result_before_its_last_progress)
{
    const QString source = put_device_log();
    struct
    {
        QString source;
        QString target;
        QList<QList<int>> signals_seen; // progress (current, total) or the result alone
    } cases[] = {
        {source, folder + QStringLiteral("/a.gpx"), {{0, 1}, {0}, {1, 1}}},
        // A device path without a device: the progress ends first, then the result.
        {QStringLiteral("fs:/fm/") + imei + QLatin1Char('/') + device_log,
         folder + QStringLiteral("/b.gpx"),
         {{0, 1}, {-1, -1}, {-1}}},
        {folder + QStringLiteral("/missing.kml"), folder + QStringLiteral("/c.gpx"), {{0, 1}, {-1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        log_info_convert_thread thread(nullptr, c.source, c.target, class_gps_info::KIND_KML,
                                       class_gps_info::KIND_GPX);
        QList<QList<int>> seen;
        QObject::connect(
            &thread, &log_info_convert_thread::signal_process_cur, &thread,
            [&](int current, int total) {
                seen.append({current, total});
            },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &log_info_convert_thread::signal_convert_finished, &thread,
            [&](int result) { seen.append({result}); }, Qt::DirectConnection);
        thread.start();
        ASSERT_TRUE(thread.wait(20000));
        EXPECT_EQ(seen, c.signals_seen) << c.source.toStdString();
        EXPECT_EQ(thread.get_result() == 0, thread.get_error().isEmpty()) << c.source.toStdString();
        EXPECT_EQ(QFileInfo::exists(c.target), thread.get_result() == 0) << c.source.toStdString();
    }
}

namespace {

struct fix
{
    double lat = 0;
    double lon = 0;
    qint64 time = -1; // ms since 1970; -1 without one
};

// GPSBabel's "unicsv" output: No,Latitude,Longitude,...,Date,Time (UTC).
QList<fix> read_unicsv(const QByteArray& data)
{
    QList<fix> out;
    const QList<QByteArray> lines = data.trimmed().split('\n');
    const QList<QByteArray> header = lines.first().trimmed().split(',');
    const int lat = header.indexOf("Latitude"), lon = header.indexOf("Longitude");
    const int date = header.indexOf("Date"), time = header.indexOf("Time");
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> v = lines[i].trimmed().split(',');
        fix f;
        f.lat = v.value(lat).toDouble();
        f.lon = v.value(lon).toDouble();
        if (date >= 0 && time >= 0) {
            const QDateTime t =
                QDateTime::fromString(QString::fromLatin1(v.value(date) + ' ' + v.value(time)),
                                      QStringLiteral("yyyy/MM/dd hh:mm:ss"));
            if (t.isValid())
                f.time = QDateTime(t.date(), t.time(), Qt::UTC).toMSecsSinceEpoch();
        }
        out.append(f);
    }
    return out;
}

} // namespace

TEST_F(format_convert, gpsbabel_reads_the_converted_files_with_the_same_points)
{
    const QString gpsbabel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    if (gpsbabel.isEmpty())
        GTEST_SKIP() << "gpsbabel is not installed (scripts/setup.sh installs it); not compared";
    const QString source = put_device_log();
    class_gps_info original;
    original.read_file(source, class_gps_info::KIND_KML);
    ASSERT_GT(original.point_count(), 10);
    QList<fix> ours;
    for (const gps_loc& p : original.get_points()) {
        fix f;
        f.lat = p.latitude.toDouble();
        f.lon = p.longitude.toDouble();
        qint64 ms = 0;
        ASSERT_TRUE(track_time::point_time_of(p.time, ms));
        f.time = ms;
        ours.append(f);
    }
    // The device's KML into GPX and NMEA; that GPX into KML (a log is not converted into
    // its own format).
    struct
    {
        const char* format;
        const char* what; // GPSBabel's -t tracks, -w waypoints
        double tolerance; // degrees: NMEA holds minutes to 4 decimals
        bool times;       // GPSBabel reads our KML's path without times, its placemarks with
    } cases[] = {
        {"gpx", "-t", 1e-9, true},
        {"nmea", "-t", 2e-6, true},
        {"kml", "-t", 1e-9, false},
        {"kml", "-w", 1e-9, true},
    };
    const QString gpx = folder + QStringLiteral("/DurIdo2014030408210020140304084540.gpx");
    for (const auto& c : cases) {
        command_answers answers;
        answers.format = QLatin1Char('.') + QLatin1String(c.format);
        const bool kml = QLatin1String(c.format) == QLatin1String("kml");
        ASSERT_EQ(convert(kml ? gpx : source, answers), int(QDialog::Accepted)) << c.format;
        const QString csv = dir.path() + QStringLiteral("/back.csv");
        QProcess p;
        p.start(gpsbabel, {QLatin1String(c.what), "-i", QLatin1String(c.format), "-f", dialog->path, "-o",
                           "unicsv,utc=0", "-F", csv});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << c.format << ": " << p.readAllStandardError().toStdString();
        const QList<fix> back = read_unicsv(bytes_of(csv));
        ASSERT_EQ(back.size(), ours.size()) << c.format << " " << c.what;
        for (int i = 0; i < ours.size(); ++i) {
            EXPECT_NEAR(back[i].lat, ours[i].lat, c.tolerance) << c.format << " point " << i;
            EXPECT_NEAR(back[i].lon, ours[i].lon, c.tolerance) << c.format << " point " << i;
            if (c.times)
                EXPECT_EQ(back[i].time, ours[i].time) << c.format << " " << c.what << " point " << i;
        }
    }
}
