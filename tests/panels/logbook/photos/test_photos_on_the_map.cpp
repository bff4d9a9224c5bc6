// End to end: photos made here with ImageMagick and exiftool are placed on the logs
// the viewer shows, from the page's "Photos" button to the photo icons on the map,
// the marker's details and the photo dialog paging through the log's photos.
#include "class_config_xml.h"
#include "dialog_photo_show.h"
#include "gps_marker_browser.h"
#include "photo_maker.h"
#include "td_modal.h"
#include "viewer_fixture.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebElement>

using viewer_test::fixture;

namespace {

const QDate day(2024, 5, 1);

QDateTime at(const QTime& time, int days = 0)
{
    return QDateTime(day.addDays(days), time);
}

QString exif_time(const QTime& time, int days = 0)
{
    return at(time, days).toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"));
}

class photos_fixture : public fixture
{
protected:
    void SetUp() override
    {
        fixture::SetUp();
        ASSERT_TRUE(photo_folder.isValid());
        ASSERT_TRUE(work.isValid());
    }

    // Three logs of the day: a CopCmd walk from 09:00 (60 points, 10 s apart), a SipCmd
    // log from 09:20 and a DurIdo log from 23:40; the photos for them.
    void make_logs_and_photos()
    {
        log_a = add_log(QStringLiteral("CopCmd"), at(QTime(9, 0)), 60, QStringLiteral("kml"));
        log_b = add_log(QStringLiteral("SipCmd"), at(QTime(9, 20)), 30, QStringLiteral("kml"), nullptr, 35.69,
                        139.77);
        log_c = add_log(QStringLiteral("DurIdo"), at(QTime(23, 40)), 60, QStringLiteral("gpx"), nullptr,
                        35.67, 139.75);
        const QString f = photo_folder.path() + QLatin1Char('/');
        const QDateTime long_ago(QDate(2001, 1, 1), QTime(12, 0));
        const QList<photo_test::photo> photos = {
            // 09:00:35 lies between the markers of 09:00:30 and 09:00:40: the earlier.
            {f + "a_tie.jpg", {"-ExifIFD:DateTimeOriginal=" + exif_time(QTime(9, 0, 35))}, long_ago},
            {f + "b_digitized.JPG", {"-ExifIFD:CreateDate=" + exif_time(QTime(9, 5, 2))}, long_ago},
            {f + "c_xmp.jpg", {"-XMP-exif:DateTimeOriginal=2024-05-01T09:07:04+09:00"}, long_ago},
            // No metadata at all: its file time.
            {f + "d_no_exif.jpg", {}, at(QTime(9, 9, 58))},
            // 1800 s after the walk's last marker; the SipCmd log is nearer but takes none.
            {f + "e_1800.jpg", {"-ExifIFD:DateTimeOriginal=" + exif_time(QTime(9, 39, 50))}, long_ago},
            {f + "f_1801.jpg", {"-ExifIFD:DateTimeOriginal=" + exif_time(QTime(9, 39, 51))}, long_ago},
            // After midnight, 1210 s after the evening log's last marker.
            {f + "g_midnight.tif", {"-IFD0:ModifyDate=" + exif_time(QTime(0, 10), 1)}, long_ago},
            {f + "h.png", {"-EXIF:DateTimeOriginal=" + exif_time(QTime(9, 0, 30))}, long_ago},
        };
        ASSERT_EQ(photo_test::make_photos(photos, work.path()).toStdString(), "");
        ASSERT_TRUE(QDir(photo_folder.path()).mkdir(QStringLiteral("album.jpg")));
    }

    void set_photo_folder(const QString& folder)
    {
        class_config_xml config(QStringLiteral("app_config.xml"));
        ASSERT_TRUE(config.set_value(QStringLiteral("image_file_path"), folder));
    }

    // The page's "Photos" button, clicked with the mouse.
    void click_photos_button()
    {
        const QWebElement button =
            view()->page()->mainFrame()->findFirstElement(QStringLiteral("button.td-button"));
        ASSERT_FALSE(button.isNull());
        ASSERT_EQ(button.toPlainText(), QStringLiteral("Photos"));
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, button.geometry().center());
    }

    // Waits for the redraw: every marker on the map sent again.
    void wait_for_redraw(int markers)
    {
        ASSERT_TRUE(
            td_test::pump_until([&] { return sent(QStringLiteral("add_marker")).size() >= markers; }, 30000))
            << sent(QStringLiteral("add_marker")).size() << " of " << markers;
        td_test::pump(50); // the calls queued behind the last marker (each handled at once)
    }

    // A click on "Photos" with the folder known: no dialog but the progress dialog
    // (which may end before a poll meets it); another one is rejected, so that the
    // test cannot hang. Then the redraw.
    void run_matching(int markers = 150)
    {
        td_test::dialog_script guard;
        calls->clear();
        click_photos_button();
        wait_for_redraw(markers);
        for (const QString& seen : guard.seen)
            EXPECT_EQ(seen, QStringLiteral("class_process_dlg"));
    }

    QList<QVariantMap> page_markers() const
    {
        QList<QVariantMap> out;
        for (const QVariant& m : eval(QStringLiteral("all_markers()")).toList())
            out << m.toMap();
        return out;
    }

    // The file names attached to the page's markers, by tag and marker number.
    QMap<QString, QStringList> photos_by_marker() const
    {
        QMap<QString, QStringList> out;
        QMap<QString, int> numbers;
        for (const QVariantMap& m : page_markers()) {
            const QString tag = m.value(QStringLiteral("tag")).toString();
            const int n = numbers[tag]++;
            for (const QVariant& p : m.value(QStringLiteral("img")).toList())
                out[tag.section(QLatin1Char('/'), -1).left(6) + QLatin1Char('#') + QString::number(n)]
                    << QFileInfo(p.toString()).fileName();
        }
        return out;
    }

    QTemporaryDir photo_folder;
    QTemporaryDir work;
    QString log_a, log_b, log_c;
};

} // namespace

TEST_F(photos_fixture, photos_join_their_nearest_markers_and_the_viewer_shows_them)
{
    make_logs_and_photos();
    set_photo_folder(photo_folder.path());
    open_viewer();
    show_day(day);
    ASSERT_EQ(state().value(QStringLiteral("markers")).toInt(), 150);
    const QList<QVariantMap> before = page_markers();

    run_matching();

    // The ticked logs' markers went first, then every marker came again, in order.
    const QList<QVariantMap> removed = sent(QStringLiteral("remove_markers"));
    ASSERT_EQ(removed.size(), 3);
    int first_add = -1, last_remove = -1;
    for (int i = 0; i < calls->size(); ++i) {
        const QString name = calls->at(i).at(0).toString();
        if (name == QLatin1String("add_marker") && first_add < 0)
            first_add = i;
        if (name == QLatin1String("remove_markers"))
            last_remove = i;
    }
    EXPECT_LT(last_remove, first_add);
    EXPECT_TRUE(sent(QStringLiteral("remove_polyline")).isEmpty()) << "the track lines stay";
    EXPECT_EQ(state().value(QStringLiteral("lines")).toInt(), 3);

    const QMap<QString, QStringList> expected = {
        {"CopCmd#3", {"a_tie.jpg"}},       {"CopCmd#30", {"b_digitized.JPG"}},
        {"CopCmd#42", {"c_xmp.jpg"}},      {"CopCmd#59", {"d_no_exif.jpg", "e_1800.jpg"}},
        {"DurIdo#59", {"g_midnight.tif"}},
    };
    EXPECT_EQ(photos_by_marker(), expected);

    // Markers with photos show the photo picture of their look; the first and last
    // of a log keep theirs.
    const QList<QVariantMap> after = page_markers();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        const QString was = before[i].value(QStringLiteral("marker_icon")).toString();
        const QString is = after[i].value(QStringLiteral("marker_icon")).toString();
        const bool photos = !after[i].value(QStringLiteral("img")).toList().isEmpty();
        const bool plain = !was.contains(QLatin1String("_start")) && !was.contains(QLatin1String("_end"));
        if (photos && plain) {
            EXPECT_TRUE(is.endsWith(QLatin1String("_normal_pic.png"))) << i << " " << is.toStdString();
            EXPECT_EQ(is,
                      QString(was).replace(QLatin1String("_normal.png"), QLatin1String("_normal_pic.png")));
        } else {
            EXPECT_EQ(is, was) << i;
        }
    }
    // The photo pictures are in the program folder (a missing one fails on the page).
    EXPECT_TRUE(td_test::pump_until([&] {
        return view()
                   ->page()
                   ->mainFrame()
                   ->evaluateJavaScript(QStringLiteral("td_viewer_state().icons_loading"))
                   .toInt() == 0;
    }));

    // A second run places the same photos again, none twice.
    run_matching();
    EXPECT_EQ(photos_by_marker(), expected);
}

TEST_F(photos_fixture, a_marker_shows_its_count_and_the_dialog_pages_through_the_log)
{
    make_logs_and_photos();
    set_photo_folder(photo_folder.path());
    open_viewer();
    show_day(day);
    run_matching();

    // The walk's last marker: two photos of its own, five in its log.
    QVariantMap last;
    for (const QVariantMap& m : page_markers())
        if (m.value(QStringLiteral("tag")).toString() == log_a)
            last = m;
    ASSERT_EQ(last.value(QStringLiteral("date")).toString(), QStringLiteral("2024-05-01 09:09:50"));
    viewer->slot_script_call_back(QStringLiteral("OPEN_INFO_WINDOW"), last);
    auto* browser = viewer->findChild<gps_marker_browser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->findChild<QLabel*>(QStringLiteral("label_pics_num"))->text(),
              QStringLiteral("2(5)>Photos"));

    QStringList titles, tips;
    auto shown = [&](QWidget* w) {
        titles << w->findChild<QLabel*>(QStringLiteral("lb_title"))->text();
        tips << w->findChild<QLabel*>(QStringLiteral("lb_imageTip"))->text();
    };
    // The photo dialog opens over the marker's details, which stay open (and modal)
    // under it: it is answered by its class alone.
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* w = qobject_cast<dialog_photo_show*>(QApplication::activeModalWidget());
        if (!w || answered)
            return;
        answered = true;
        shown(w);
        for (int i = 0; i < 5; ++i) {
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btn_next")), Qt::LeftButton);
            shown(w);
        }
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btn_pre")), Qt::LeftButton);
        shown(w);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btn_close")), Qt::LeftButton);
    });
    poll.start(10);
    // Never a hang: a dialog left open is closed.
    QTimer::singleShot(15000, &poll, [] {
        if (auto* w = qobject_cast<dialog_photo_show*>(QApplication::activeModalWidget()))
            w->reject();
    });
    QTest::mouseClick(browser->findChild<QPushButton*>(QStringLiteral("btn_show_pics")), Qt::LeftButton);
    EXPECT_TRUE(answered);
    // The marker's own photos first, then the rest of its log's; no wrap at the end.
    EXPECT_EQ(titles,
              (QStringList{"d_no_exif", "e_1800", "a_tie", "b_digitized", "c_xmp", "c_xmp", "b_digitized"}));
    EXPECT_EQ(tips, (QStringList{"1/5", "2/5", "3/5", "4/5", "5/5", "5/5", "4/5"}));

    // A photo that has gone since is neither counted nor shown.
    browser->accept();
    ASSERT_TRUE(QFile::remove(photo_folder.path() + QStringLiteral("/e_1800.jpg")));
    viewer->slot_script_call_back(QStringLiteral("OPEN_INFO_WINDOW"), last);
    browser = nullptr;
    for (gps_marker_browser* b : viewer->findChildren<gps_marker_browser*>())
        if (b->isVisible())
            browser = b;
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->findChild<QLabel*>(QStringLiteral("label_pics_num"))->text(),
              QStringLiteral("1(4)>Photos"));
    browser->accept();
}

TEST_F(photos_fixture, without_a_folder_the_user_picks_one_which_is_kept)
{
    make_logs_and_photos();
    set_photo_folder(QString());
    open_viewer();
    show_day(day);

    // Cancelled: nothing happens. The dialog starts in a folder that exists: the
    // user's pictures folder, else home.
    QTemporaryDir home;
    const QByteArray saved_home = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const QString user_dirs = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs");
    const struct
    {
        QString pictures;
        QString proposed;
    } proposals[] = {{photo_folder.path(), photo_folder.path()}, {home.path() + "/Bilder", home.path()}};
    for (const auto& p : proposals) {
        QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME"));
        QFile dirs(user_dirs);
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"" + p.pictures.toUtf8() + "\"\n");
        dirs.close();
        QString started_in;
        td_test::dialog_script cancelled;
        cancelled.then(QStringLiteral("QFileDialog"), [&](QWidget* w) {
            started_in = static_cast<QFileDialog*>(w)->directory().absolutePath();
            static_cast<QDialog*>(w)->reject();
        });
        calls->clear();
        click_photos_button();
        ASSERT_TRUE(
            td_test::pump_until([&] { return cancelled.finished() && !QApplication::activeModalWidget(); }));
        td_test::pump(100); // a failure would be told within it
        EXPECT_TRUE(cancelled.failure.isEmpty()) << cancelled.failure.toStdString();
        EXPECT_EQ(started_in, p.proposed) << "pictures folder " << p.pictures.toStdString();
    }
    QFile::remove(user_dirs);
    qputenv("HOME", saved_home);
    EXPECT_TRUE(sent(QStringLiteral("add_marker")).isEmpty());
    EXPECT_EQ(class_config_xml(QStringLiteral("app_config.xml")).get_value(QStringLiteral("image_file_path")),
              QString());

    // Chosen: matched, and asked no more.
    {
        td_test::dialog_script chosen;
        chosen.then(QStringLiteral("QFileDialog"), [&](QWidget* w) {
            // As typed into the dialog's name field.
            auto* d = static_cast<QFileDialog*>(w);
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(photo_folder.path());
            static_cast<QDialog*>(d)->accept();
        });
        click_photos_button();
        wait_for_redraw(150);
        EXPECT_TRUE(chosen.finished());
        EXPECT_EQ(chosen.seen.value(0), QStringLiteral("QFileDialog"));
    }
    EXPECT_EQ(class_config_xml(QStringLiteral("app_config.xml")).get_value(QStringLiteral("image_file_path")),
              photo_folder.path());
    EXPECT_EQ(photos_by_marker().size(), 5);

    run_matching();
}

TEST_F(photos_fixture, a_photo_on_one_of_several_copies_of_a_track_shows_above_them)
{
    // The same walk four times (as a log's PC and device copies are), one photo at the
    // time of its 19th marker: the photo joins the first of the four markers there.
    for (const char* extension : {"kml", "gpx", "nmea", "csv"})
        add_log(QStringLiteral("CopCmd"), at(QTime(9, 0)), 60, QLatin1String(extension));
    const QString f = photo_folder.path() + QLatin1Char('/');
    ASSERT_EQ(
        photo_test::make_photos(
            {{f + "walk.jpg", {"-ExifIFD:DateTimeOriginal=" + exif_time(QTime(9, 3))}, at(QTime(12, 0))}},
            work.path())
            .toStdString(),
        "");
    set_photo_folder(photo_folder.path());
    open_viewer();
    show_day(day);
    ASSERT_EQ(state().value(QStringLiteral("markers")).toInt(), 240);
    run_matching(240);
    QVariantMap with_photo;
    for (const QVariantMap& m : page_markers())
        if (!m.value(QStringLiteral("img")).toList().isEmpty())
            with_photo = m;
    ASSERT_EQ(with_photo.value(QStringLiteral("date")).toString(), QStringLiteral("2024-05-01 09:03:00"));

    // The marker a click there reaches is the one drawn uppermost: the photo's.
    auto point = [&] {
        const QVariantMap p = eval(QStringLiteral("td_map_point(%1,%2)")
                                       .arg(with_photo.value(QStringLiteral("lat")).toDouble(), 0, 'f', 7)
                                       .arg(with_photo.value(QStringLiteral("lng")).toDouble(), 0, 'f', 7))
                                  .toMap();
        return QPoint(qRound(p.value(QStringLiteral("x")).toDouble()),
                      qRound(p.value(QStringLiteral("y")).toDouble()));
    };
    // Close enough that the walk's markers, 10 s apart, lie apart on the screen.
    const int zoom = state().value(QStringLiteral("zoom")).toInt();
    eval(QStringLiteral("td_map_zoom_by(%1)").arg(17 - zoom));
    ASSERT_EQ(state().value(QStringLiteral("zoom")).toInt(), 17);
    const QPoint off_centre = point() - view()->rect().center();
    eval(QStringLiteral("td_map_pan(%1,%2)").arg(off_centre.x()).arg(off_centre.y()));
    QSignalSpy page_calls(view(), &gps_view::signal_script_call_back);
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, point());
    QVariantMap clicked;
    ASSERT_TRUE(td_test::pump_until([&] {
        for (const QList<QVariant>& call : page_calls)
            if (call.at(0).toString() == QLatin1String("OPEN_INFO_WINDOW"))
                clicked = call.at(1).toMap();
        return !clicked.isEmpty();
    }));
    EXPECT_EQ(clicked.value(QStringLiteral("tag")).toString(),
              with_photo.value(QStringLiteral("tag")).toString());
    EXPECT_EQ(clicked.value(QStringLiteral("img")).toList().size(), 1);
    EXPECT_TRUE(clicked.value(QStringLiteral("marker_icon")).toString().endsWith(QLatin1String("_pic.png")));
    if (auto* details = viewer->findChild<gps_marker_browser*>())
        details->reject();
}
