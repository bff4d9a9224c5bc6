// The viewer window with the real map page: readiness, drawing the checked logs, a
// click on a marker reaching the details dialog, links, reloads, and a logout while a
// file operation waits for the user.
#include "class_message_box_fade.h"
#include "gps_calendar_ctrl.h"
#include "gps_log_list.h"
#include "gps_marker_browser.h"
#include "js_arguments.h"
#include "text_fit.h"
#include "viewer_fixture.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTranslator>
#include <QWaitCondition>

using viewer_test::fixture;

namespace {

// A fixed day in the past, so that the logs dated by it stay apart from those of the current date.
// The expected texts further down, such as "2024-05-01 10:00:00" and "05/01 ", are spelled out
// from it and must change with it.
const QDate day(2024, 5, 1);

// Gives a local time on the fixed day: at(8, 30) is 2024-05-01 08:30:00.
QDateTime at(int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute));
}

// The text of every notice shown while it lives, however soon the notice goes.
class notice_watch : public QObject
{
public:
    // The filter sits on the application object, so it sees the events of the widgets before they
    // do. A notice that closes soon after showing is therefore still recorded, where a later
    // search among the children would miss it.
    notice_watch() { qApp->installEventFilter(this); }
    ~notice_watch() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    // Reads the label at the moment of the Show event, so a notice counts with the text it has
    // when it appears. A notice shown twice would be listed twice, which lets a test count
    // showings.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* notice = qobject_cast<class_message_box_fade*>(o))
                shown << notice->findChild<QLabel*>(QStringLiteral("label_message"))->text();
        // False passes the event on to its receiver; true would swallow it, and widgets all over
        // the application would miss their events.
        return false;
    }
};

// Cuts each picture's path down to its file name, so a path ending in "/log_point_1_end.png" gives
// "log_point_1_end.png". A record without "marker_icon" gives an empty text, so the result keeps
// the length and order of the records.
QStringList icon_names(const QList<QVariantMap>& records)
{
    QStringList out;
    for (const QVariantMap& r : records)
        out << r.value(QStringLiteral("marker_icon")).toString().section(QLatin1Char('/'), -1);
    return out;
}

} // namespace

// Three logs are listed but two lie on the chosen day, and the numbers of points tell them apart:
// 120 + 80 = 200 markers, where the third log would make it 210.
TEST_F(fixture, the_page_gets_ready_and_draws_the_logs_of_the_chosen_day)
{
    add_log(QStringLiteral("CopCmd"), at(9), 120, QStringLiteral("kml"));
    add_log(QStringLiteral("DurIdo"), at(13), 80, QStringLiteral("gpx"), nullptr, 35.70, 139.70);
    // One hour into the next day: near enough to show that the filter cuts at midnight, and still
    // counted among the model's rows, because filtering by day does not take a log off the list.
    add_log(QStringLiteral("CopCmd"), day.addDays(1).startOfDay().addSecs(3600), 10, QStringLiteral("kml"));
    open_viewer();
    EXPECT_EQ(viewer_model::get_instance()->rowCount(), 3);
    // The first load jumps to today: none of these logs.
    EXPECT_EQ(state().value(QStringLiteral("logs")).toInt(), 0);

    show_day(day);
    QVariantMap s = state();
    EXPECT_EQ(s.value(QStringLiteral("logs")).toInt(), 2);
    EXPECT_EQ(s.value(QStringLiteral("markers")).toInt(), 200);
    EXPECT_EQ(s.value(QStringLiteral("lines")).toInt(), 2);
    ASSERT_EQ(sent(QStringLiteral("all_clear")).size(), 1);
    ASSERT_EQ(sent(QStringLiteral("add_polyline")).size(), 2);

    // "GPS_READY" again (a page loaded anew): cleared, and the checked logs drawn again.
    calls->clear();
    // Called straight with the message the page would send, after the recorded calls were emptied,
    // so the counts below belong to this call alone.
    viewer->slot_script_call_back(QStringLiteral("GPS_READY"), {});
    EXPECT_EQ(sent(QStringLiteral("all_clear")).size(), 1);
    EXPECT_EQ(sent_markers().size(), 200);
    // Still 200 in the page, not 400: the clearing came before the new drawing and took the old
    // markers away.
    EXPECT_EQ(state().value(QStringLiteral("markers")).toInt(), 200);
}

// The "tag" of a record is the path of its log, so the tags of the markers sent show which files
// were drawn from the start up to the page being ready.
TEST_F(fixture, a_start_reads_and_draws_only_the_logs_of_today)
{
    // Past logs in the PC folder, and one of today: from the start to the page being
    // ready, only today's log is drawn; the past days are only marked.
    add_log(QStringLiteral("CopCmd"), at(9), 30, QStringLiteral("kml"));
    add_log(QStringLiteral("DurIdo"), at(13), 30, QStringLiteral("gpx"));
    add_log(QStringLiteral("CopCmd"), day.addDays(-40).startOfDay().addSecs(3600), 30, QStringLiteral("csv"));
    // One minute after midnight of the current date, with four points. The returned path is kept
    // to compare it with the tags, and the four points give the count at the end of the test.
    const QString today = add_log(QStringLiteral("DurIdo"), QDate::currentDate().startOfDay().addSecs(60), 4,
                                  QStringLiteral("kml"));
    open_viewer();
    ASSERT_EQ(viewer_model::get_instance()->rowCount(), 4);
    QStringList drawn;
    for (const QVariantMap& r : sent_markers())
        drawn << r.value(QStringLiteral("tag")).toString();
    // The four markers of one log share one tag, so a single line is left if nothing but today's
    // log was drawn.
    drawn.removeDuplicates();
    EXPECT_EQ(drawn.join(QLatin1Char('\n')).toStdString(), today.toStdString());
    EXPECT_EQ(state().value(QStringLiteral("logs")).toInt(), 1);
    // Read and drawn once, whether the load or the page is ready first: the jump to
    // today filters once, and a page not yet ready draws the checked logs itself.
    EXPECT_EQ(sent_markers().size(), 4);
}

// Goes through the location setting in three steps: the number it is mapped to, a reload that
// lists the PC's logs, and a reload that lists none because no device is logged in.
TEST_F(fixture, the_log_location_gives_the_load_mode_and_a_change_keeps_the_calendar_range)
{
    // No log has been added at this point, so the flag is lowered before the viewer opens.
    logs_expected = false;
    open_viewer();
    const struct
    {
        const char* location;
        // "0", "1" and "2" map to 2, 1 and 3, so the mode is not simply the number in the setting.
        // A number out of range, a negative one and a text that is no number all fall back to 2,
        // the mode of "0".
        int mode;
    } cases[] = {{"0", 2}, {"1", 1}, {"2", 3}, {"5", 2}, {"-1", 2}, {"abc", 2}};
    for (const auto& c : cases) {
        // The setting is written while the viewer is already open, so log_location_mode has to
        // take the present value at each call and may not keep the one from the start.
        write_config(QLatin1String(c.location));
        EXPECT_EQ(viewer->log_location_mode(), c.mode) << c.location;
    }
    // A change of the location while logged out: the PC's logs, and the chosen day stays.
    write_config(QStringLiteral("0"));
    add_log(QStringLiteral("CopCmd"), at(9), 5, QStringLiteral("kml"));
    // The day is chosen before the location changes, because the point is that the reload keeps
    // this range and does not jump to today. If it did jump, the five markers awaited below would
    // never be drawn.
    viewer->findChild<gps_calendar_ctrl*>()->slot_set_selected_date(day, day);
    viewer->slot_log_location_changed();
    // The reload finishes through the event loop, so its result is waited for. The row shows that
    // the log is listed, and the five markers show that it has also been read and drawn.
    ASSERT_TRUE(td_test::pump_until([]() { return viewer_model::get_instance()->rowCount() == 1; }));
    EXPECT_TRUE(td_test::pump_until([&] { return state().value(QStringLiteral("markers")).toInt() == 5; }))
        << "the day's log drawn";
    EXPECT_EQ(viewer->findChild<gps_calendar_ctrl*>()->get_start_date(), day);
    // "Device" while logged out lists nothing.
    write_config(QStringLiteral("1"));
    viewer->slot_log_location_changed();
    ASSERT_TRUE(td_test::pump_until([]() { return viewer_model::get_instance()->rowCount() == 0; }, 5000));
    EXPECT_FALSE(viewer->is_logged_in());
}

// Follows one log of three points into the records sent to the page, first as the checked lists
// draw it and then as a direct call to add_markers does. The two ways differ in pictures, line
// colour and fitting.
TEST_F(fixture, a_log_is_sent_as_one_record_per_point_and_a_line_in_its_group_colours)
{
    // 1 MiB: the marker details show the list's size, 1024.0KB.
    QByteArray mib = viewer_test::track(3, 35.68, 139.76, class_gps_info::KIND_KML, at(10));
    // Fills the track up to exactly 1048576 bytes, which is 1024 times 1024 and so reads
    // "1024.0KB". Line breaks after the closing tag leave the XML well formed, so the three points
    // can still be read.
    mib.append(QByteArray(1048576 - mib.size(), '\n'));
    const QString path = add_log(QStringLiteral("CopCmd"), at(10), 3, QStringLiteral("kml"), &mib);
    open_viewer();
    show_day(day);
    const QList<QVariantMap> markers = sent_markers();
    ASSERT_EQ(markers.size(), 3);
    // The PC's group is the first: style 1, drawn by the lists (not focused).
    EXPECT_EQ(icon_names(markers),
              QStringList({"log_point_1_start.png", "log_point_1_normal.png", "log_point_1_end.png"}));
    const QVariantMap& first = markers.first();
    EXPECT_EQ(first.value(QStringLiteral("date")).toString(), QStringLiteral("2024-05-01 10:00:00"));
    EXPECT_EQ(first.value(QStringLiteral("type")).toString(), QStringLiteral("CopCmd"));
    EXPECT_EQ(first.value(QStringLiteral("tag")).toString(), path);
    EXPECT_EQ(first.value(QStringLiteral("name")).toString(), path.section(QLatin1Char('/'), -1));
    EXPECT_EQ(first.value(QStringLiteral("storage")).toString(), QStringLiteral("PC"));
    EXPECT_EQ(first.value(QStringLiteral("device_id")).toString(), QLatin1String(viewer_test::imei));
    EXPECT_NEAR(first.value(QStringLiteral("lat")).toDouble(), 35.68, 1e-6);
    // The picture is given as a path on the disk, and the page can load it only if that file is
    // there.
    EXPECT_TRUE(QFile::exists(first.value(QStringLiteral("marker_icon")).toString()));
    EXPECT_EQ(first.value(QStringLiteral("size")).toString(), QStringLiteral("1024.0KB"));
    viewer_model* list = viewer_model::get_instance();
    // The list's size column must give the same text as the marker record, so that the details and
    // the list agree.
    EXPECT_EQ(list->data(list->index(0, 3)).toString(), QStringLiteral("1024.0KB"));
    // Logs drawn by the lists do not ask for the view to be fitted; that request belongs to the
    // direct call further down.
    EXPECT_FALSE(markers.last().contains(QStringLiteral("auto_fit")));
    const QList<QVariantMap> lines = sent(QStringLiteral("add_polyline"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().value(QStringLiteral("color")).toString(), QStringLiteral("#8FE6FF"));
    EXPECT_TRUE(lines.first().value(QStringLiteral("through_markers")).toBool());
    // The second point lies 0.0006 degrees east of the first, at 139.76. Comparing for equality
    // means the longitude must reach the record as it was read, with no rounding on the way.
    EXPECT_EQ(markers.at(1).value(QStringLiteral("lng")).toDouble(), 139.7606);

    // Drawn by the user: focused icons, the darker line, fitted to the track.
    position_item item;
    ASSERT_TRUE(viewer_model::get_instance()->get_item_by_path(path, item));
    calls->clear();
    // The second argument, 1, picks the focused pictures. The third is the list id, and the style
    // number is one more: id 2 gives "log_point_3". The last one, true, puts "auto_fit" on the
    // final record.
    EXPECT_TRUE(viewer->add_markers(item, 1, 2, true));
    EXPECT_EQ(icon_names(sent_markers()),
              QStringList({"log_point_3_start.png", "log_point_3_focused.png", "log_point_3_end.png"}));
    EXPECT_TRUE(sent_markers().last().contains(QStringLiteral("auto_fit")));
    EXPECT_EQ(sent(QStringLiteral("add_polyline")).last().value(QStringLiteral("color")).toString(),
              QStringLiteral("#3DB413"));
    // No style for a negative list id: nothing sent.
    calls->clear();
    // The list id is checked before anything is sent, so a refused call leaves neither markers nor
    // a line behind in the page.
    EXPECT_FALSE(viewer->add_markers(item, 0, -1, false));
    EXPECT_TRUE(calls->isEmpty());
}

// Splitting a log must not show in the page: the records come back in order and in full, with one
// start picture, one end picture and one line, whatever the number of pieces.
TEST_F(fixture, a_long_log_goes_in_pieces_and_keeps_one_start_and_one_end)
{
    // Two full pieces and a rest of five, so three calls of add_markers are expected. A multiple
    // of the batch size would leave the short last piece untried.
    const int n = 2 * class_widget_viewer_main::marker_batch_size + 5;
    const QString path = add_log(QStringLiteral("CopCmd"), at(6), n, QStringLiteral("kml"));
    open_viewer();
    position_item item;
    ASSERT_TRUE(viewer_model::get_instance()->get_item_by_path(path, item));
    calls->clear();
    ASSERT_TRUE(viewer->add_markers(item, 0, 0, true));
    EXPECT_EQ(sent(QStringLiteral("add_markers")).size(), 3);
    const QStringList names = icon_names(sent_markers());
    ASSERT_EQ(names.size(), n);
    // Were the start and end chosen within each piece and not over the whole log, there would be
    // three of each here.
    EXPECT_EQ(names.count(QStringLiteral("log_point_1_start.png")), 1);
    EXPECT_EQ(names.count(QStringLiteral("log_point_1_end.png")), 1);
    EXPECT_EQ(names.first(), QStringLiteral("log_point_1_start.png"));
    EXPECT_EQ(names.last(), QStringLiteral("log_point_1_end.png"));
    // The page holds the same records, in order, the last one fitted.
    QVariant answer;
    // Reads the records back from the page itself, so this covers what arrived there and not just
    // what was sent.
    viewer->query_markers_by_tag(path, answer);
    const QVariantList records = answer.toList();
    ASSERT_EQ(records.size(), n);
    // The first two records, the first one of the second piece and the last of all: the places
    // where a mistake in joining the pieces would show.
    for (int i : {0, 1, class_widget_viewer_main::marker_batch_size, n - 1})
        EXPECT_EQ(records.at(i)
                      .toMap()
                      .value(QStringLiteral("marker_icon"))
                      .toString()
                      .section(QLatin1Char('/'), -1),
                  names.at(i));
    // The points are ten seconds apart, so the last one comes 10 * (n - 1) seconds after 06:00. A
    // lost or doubled point would shift this time.
    EXPECT_EQ(records.at(n - 1).toMap().value(QStringLiteral("date")).toString(),
              at(6).addSecs(10 * (n - 1)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    EXPECT_TRUE(records.at(n - 1).toMap().contains(QStringLiteral("auto_fit")));
    // The end of the first piece carries no request to fit, so the view is not fitted to a part of
    // the track before the rest has arrived.
    EXPECT_FALSE(records.at(class_widget_viewer_main::marker_batch_size - 1)
                     .toMap()
                     .contains(QStringLiteral("auto_fit")));
    // The line is drawn once for the whole log, even though its markers went in three calls.
    EXPECT_EQ(state().value(QStringLiteral("lines")).toInt(), 1);
}

// Two of the four logs fail in different ways, one by its content and one by being gone, and both
// come earlier in the day than the good ones. Drawing has to pass over them and go on.
TEST_F(fixture, an_unreadable_log_does_not_keep_the_others_off_the_map)
{
    const QByteArray broken = "<kml><Document><coordinates>not a track";
    add_log(QStringLiteral("CopCmd"), at(8), 5, QStringLiteral("kml"), &broken);
    const QString gone = add_log(QStringLiteral("CopCmd"), at(8, 30), 5, QStringLiteral("kml"));
    add_log(QStringLiteral("DurIdo"), at(11), 7, QStringLiteral("kml"));
    add_log(QStringLiteral("SipCmd"), at(12), 4, QStringLiteral("nmea"));
    open_viewer();
    // One log vanishes from the disk after it was listed.
    ASSERT_TRUE(QFile::remove(gone));
    show_day(day);
    const QVariantMap s = state();
    EXPECT_EQ(s.value(QStringLiteral("logs")).toInt(), 2);
    // Seven points of the log at 11:00 and four of the one at 12:00; the broken and the removed
    // log add nothing.
    EXPECT_EQ(s.value(QStringLiteral("markers")).toInt(), 11);
    calls->clear();
    // Drawing the checked logs once more gives the same two lines, so the failed logs do not stop
    // a second pass either.
    viewer->load_chked_item();
    EXPECT_EQ(sent(QStringLiteral("add_polyline")).size(), 2);
}

// Each bad log is unreadable for its own reason: no content, bytes in no format, coordinates that
// are no numbers, and coordinates outside the globe. All of them are listed, and opening one must
// lead to the same notice.
TEST_F(fixture, opening_a_log_of_no_readable_point_says_so)
{
    QByteArray random(4096, '\0');
    quint32 x = 12345;
    // A simple number generator with a fixed start, so the 4096 bytes look random but are the same
    // in every run. The 32-bit unsigned product wraps around by definition, and the top eight bits
    // of each value become the byte.
    for (char& c : random)
        c = char((x = x * 1103515245 + 12345) >> 24);
    const QByteArray nan_points = "KTQPositioningTime,coordinates\n1#2,nan;nan;0#139.7;nan;0";
    // The first point has longitude 200, beyond 180, and the second latitude 95, beyond 90. Both
    // are proper numbers, so the range has to be checked and not just the form.
    const QByteArray off_globe = "KTQPositioningTime,coordinates\n1#2,200.0;35.0;0#139.7;95.0;0";
    const QByteArray empty;
    const QString good = add_log(QStringLiteral("CopCmd"), at(8), 3, QStringLiteral("kml"));
    // The content goes in by pointer, so a pointer to an empty array makes an empty file, while a
    // null pointer has a track generated.
    const QStringList bad{add_log(QStringLiteral("CopCmd"), at(9), 1, QStringLiteral("kml"), &empty),
                          add_log(QStringLiteral("CopCmd"), at(10), 1, QStringLiteral("gpx"), &random),
                          add_log(QStringLiteral("DurIdo"), at(11), 2, QStringLiteral("csv"), &nan_points),
                          add_log(QStringLiteral("SipCmd"), at(12), 2, QStringLiteral("csv"), &off_globe)};
    open_viewer();
    show_day(day);
    viewer_model* model = viewer_model::get_instance();
    ASSERT_EQ(model->rowCount(), 5) << "every log is listed";
    const QString said = QStringLiteral("This log holds no readable point.");
    // Collects the texts of the notices visible now. Closed ones may still be children of the
    // viewer, so they are left out by their visibility.
    auto notices = [&] {
        QStringList out;
        for (auto* notice : viewer->findChildren<class_message_box_fade*>())
            if (notice->isVisible())
                out << notice->findChild<QLabel*>(QStringLiteral("label_message"))->text();
        return out;
    };
    // The day's notice of the logs it could not draw goes first.
    ASSERT_TRUE(
        td_test::pump_until([&] { return notices().join(QString()).contains(QStringLiteral("holds no")); }));
    // Closing what the day's filter has shown gives the loop below a clean start; a notice left
    // over would be counted with the next one.
    for (auto* notice : viewer->findChildren<class_message_box_fade*>())
        notice->close();
    QCoreApplication::processEvents();
    for (const QString& path : bad) {
        viewer->slot_item_index_checked(row_of(path), true, 0, QModelIndex(), true);
        // There is no waiting between the call and this check, so the notice must be up when the
        // slot returns. The comparison with a list of one also rules out a second notice for the
        // same log.
        EXPECT_EQ(notices(), QStringList{said}) << qPrintable(path);
        for (auto* notice : viewer->findChildren<class_message_box_fade*>())
            notice->close();
        QCoreApplication::processEvents();
    }
    // The counterpart: a readable log opened in the same way brings up no notice, so the text is
    // tied to the failure and not to the act of opening.
    viewer->slot_item_index_checked(row_of(good), true, 0, QModelIndex(), true);
    EXPECT_TRUE(notices().isEmpty());
}

// A day with several failures gives one notice with a line for each log, and filtering the same
// day again before the event loop runs does not double it.
TEST_F(fixture, a_day_names_once_each_log_it_cannot_draw_and_why)
{
    const QByteArray broken = "<kml><Document><coordinates>not a track";
    // Well-formed GPX with a waypoint but no track: a file can be read without error and still
    // hold no point to draw.
    const QByteArray no_track = "<gpx version=\"1.1\"><wpt lat=\"35\" lon=\"139\"/></gpx>";
    const QString good = add_log(QStringLiteral("CopCmd"), at(8), 3, QStringLiteral("kml"));
    const QString first = add_log(QStringLiteral("CopCmd"), at(9), 1, QStringLiteral("kml"), &broken);
    const QString second = add_log(QStringLiteral("DurIdo"), at(10), 1, QStringLiteral("gpx"), &no_track);
    open_viewer();
    // Installed after the viewer is open, so notices from the start do not count. The reference
    // below follows the watcher's own list and needs no fresh copy after each step.
    notice_watch watch;
    const QStringList& shown = watch.shown;
    // The day, filtered twice in one go as the calendar and the jump to today may do.
    viewer->slot_filter_date(day, day);
    viewer->slot_filter_date(day, day);
    ASSERT_TRUE(td_test::pump_until([&] { return !shown.isEmpty(); }));
    // One more turn of the event loop gives a second notice the chance to appear before they are
    // counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(shown.size(), 1) << qPrintable(shown.join(QStringLiteral("\n---\n")));
    const QStringList lines = shown.first().split(QLatin1Char('\n'));
    // The lines follow the time of the logs, 09:00 before 10:00, and each starts with the file's
    // name so that the user can tell which log is meant.
    EXPECT_EQ(lines,
              (QStringList{QFileInfo(first).fileName() + QStringLiteral(" holds no readable point."),
                           QFileInfo(second).fileName() + QStringLiteral(" holds no readable point.")}));
    // The good log of the same day has its points kept, so the notice about the others did not
    // stand in the way of drawing it.
    EXPECT_NE(viewer->shown_points_of(good), nullptr);
}

// Takes the whole path of a click: the marker's place is asked from the page, a real mouse press
// goes to the web view, and the page's answer opens the dialog from the record of that marker.
TEST_F(fixture, a_click_on_a_marker_opens_its_details)
{
    const QString path = add_log(QStringLiteral("CopCmd"), at(9), 30, QStringLiteral("kml"));
    open_viewer();
    position_item item;
    ASSERT_TRUE(viewer_model::get_instance()->get_item_by_path(path, item));
    viewer->add_markers(item, 1, 0, true);
    // The click finds a marker by its picture's size, known once the picture has loaded.
    ASSERT_TRUE(td_test::pump_until([&] {
        const QVariantMap s = state();
        // Both conditions are needed: with no marker drawn yet, no picture is loading either, and
        // the second condition alone would end the wait too early.
        return s.value(QStringLiteral("markers")).toInt() > 0 &&
               s.value(QStringLiteral("icons_loading")).toInt() == 0;
    })) << "the marker pictures load";
    // Thirty points at ten-second steps from 09:00:00: the last is 29 * 10 = 290 seconds later,
    // which is 09:04:50. The last marker is clicked, so a wrong hit would show in the date.
    const QString last_date = QStringLiteral("2024-05-01 09:04:50");
    QVariant answer;
    viewer->query_markers_by_tag(path, answer);
    const QVariantMap end = answer.toList().last().toMap();
    ASSERT_EQ(end.value(QStringLiteral("date")).toString(), last_date);
    // The page turns the coordinates into a pixel position, since only it knows the map's present
    // centre and zoom. Fixed notation with seven decimals keeps the numbers exact enough and free
    // of an exponent.
    const QVariantMap p = eval(QStringLiteral("td_map_point(%1,%2)")
                                   .arg(end.value(QStringLiteral("lat")).toDouble(), 0, 'f', 7)
                                   .arg(end.value(QStringLiteral("lng")).toDouble(), 0, 'f', 7))
                              .toMap();
    const QPoint on_view(qRound(p.value(QStringLiteral("x")).toDouble()),
                         qRound(p.value(QStringLiteral("y")).toDouble()));
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, on_view);
    gps_marker_browser* dialog = nullptr;
    ASSERT_TRUE(td_test::pump_until(
        [&]() {
            // Looks the dialog up anew in each round and keeps the pointer for the checks that
            // follow. Being found is not enough, as it may exist before it is visible.
            return (dialog = viewer->findChild<gps_marker_browser*>()) != nullptr && dialog->isVisible();
        },
        3000));
    auto text = [&](const char* name) { return dialog->findChild<QLabel*>(QLatin1String(name))->text(); };
    EXPECT_EQ(text("label_date"), last_date);
    EXPECT_EQ(text("label_type"), QStringLiteral("CopCmd"));
    EXPECT_EQ(text("label_name"), path.section(QLatin1Char('/'), -1));
    EXPECT_EQ(text("label_storage"), QStringLiteral("PC"));
    // The device's name from the PC copy of its control file.
    EXPECT_EQ(text("label_device_name"), QStringLiteral("Taro's Roamlet"));
    // No device has logged in and the log lies on the PC, so there is nothing to copy or move to,
    // while converting works on the PC's own file and stays open.
    EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("btn_copy"))->isEnabled());
    EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("btn_move"))->isEnabled());
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("btn_convert"))->isEnabled());
    EXPECT_TRUE(dialog->isModal());
    // A QPointer turns null when its object is destroyed, so it can be asked after the deletion,
    // when the plain pointer may no longer be used.
    QPointer<gps_marker_browser> alive(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btn_ok")), Qt::LeftButton);
    // Deferred deletion is normally carried out on return to an event loop, and the test body runs
    // outside one, so the pending deletions are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "the dialog deletes itself";
}

// The tag decides whether the details open at all, by looking for a listed log, and the device id
// in the record does not decide which file the device's name is read from.
TEST_F(fixture, details_are_refused_for_a_marker_of_no_listed_log_and_an_imei_is_no_path)
{
    const QString path = add_log(QStringLiteral("CopCmd"), at(9), 3, QStringLiteral("kml"));
    open_viewer();
    QMap<QString, QVariant> info;
    info.insert(QStringLiteral("tag"), QStringLiteral("/etc/passwd"));
    info.insert(QStringLiteral("type"), QStringLiteral("CopCmd"));
    viewer->slot_script_call_back(QStringLiteral("OPEN_INFO_WINDOW"), info);
    // findChild also finds hidden widgets, so this shows that no dialog was even created, not just
    // that none is visible.
    EXPECT_EQ(viewer->findChild<gps_marker_browser*>(), nullptr);

    // A listed log whose device id tries to leave the logs' folder: the name is its own
    // device's, never the planted file's.
    QDir(data.path()).mkpath(QStringLiteral("trail_desk/x"));
    QFile planted(data.path() + QStringLiteral("/trail_desk/x/__position_log_ctrl.ctrl"));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write(QByteArray(54, '\0') + "planted" + QByteArray(118, '\0'));
    planted.close();
    info.insert(QStringLiteral("tag"), path);
    info.insert(QStringLiteral("device_id"), QStringLiteral("../x"));
    viewer->slot_script_call_back(QStringLiteral("OPEN_INFO_WINDOW"), info);
    auto* dialog = viewer->findChild<gps_marker_browser*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("label_device_name"))->text(),
              QStringLiteral("Taro's Roamlet"));
    dialog->accept();
}

// The photo line under the picture reads whole ("1(0)>Photos"), beside the
// camera button, at either font DPI (ctest runs this at 96 and 144).
TEST_F(fixture, the_marker_details_photo_count_is_read_whole)
{
    const QString path = add_log(QStringLiteral("CopCmd"), at(9), 3, QStringLiteral("kml"));
    open_viewer();
    // An empty file is enough, because the count asks whether the photo exists; opening it for
    // writing creates it.
    QFile photo(data.path() + QStringLiteral("/photo.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.close();
    QMap<QString, QVariant> info;
    info.insert(QStringLiteral("tag"), path);
    info.insert(QStringLiteral("type"), QStringLiteral("CopCmd"));
    info.insert(QStringLiteral("img"), QStringList{photo.fileName()});
    // Differs on purpose from the one photo listed, so a dialog that simply repeated this number
    // would start with 3 and fail.
    info.insert(QStringLiteral("total_pic"), QStringLiteral("3"));
    viewer->slot_script_call_back(QStringLiteral("OPEN_INFO_WINDOW"), info);
    auto* dialog = viewer->findChild<gps_marker_browser*>();
    ASSERT_NE(dialog, nullptr);
    // The label sizes are settled once the dialog is shown and its events are handled; measuring
    // the texts before that would use sizes that are not final.
    dialog->show();
    QApplication::processEvents();
    // The viewer counts the log's matched photos itself: one of them is on the disk.
    const QString count = dialog->findChild<QLabel*>(QStringLiteral("label_pics_num"))->text();
    // The number in brackets is left open here. The beginning gives the count, and the end shows
    // that the text was not cut off.
    EXPECT_TRUE(count.startsWith(QStringLiteral("1(")) && count.endsWith(QStringLiteral(")>Photos")))
        << count.toStdString();
    EXPECT_EQ(td_test::text_fit_problems(dialog).join(QLatin1Char('\n')).toStdString(), "");
    dialog->accept();
}

// Follows two logs of four and three points through clicks and an uncheck, asking the page after
// each step. The markers of a log are replaced when its focus changes, while its line stays until
// it is unchecked.
TEST_F(fixture, unchecking_and_clicking_redraw_the_right_log)
{
    const QString a = add_log(QStringLiteral("CopCmd"), at(9), 4, QStringLiteral("kml"));
    const QString b = add_log(QStringLiteral("DurIdo"), at(12), 3, QStringLiteral("kml"));
    open_viewer();
    show_day(day);
    // The page's records of a log: their pictures, and whether the first has "pan_to".
    auto page_icons = [&](const QString& tag) {
        QVariant answer;
        viewer->query_markers_by_tag(tag, answer);
        QList<QVariantMap> records;
        for (const QVariant& r : answer.toList())
            records << r.toMap();
        return records;
    };
    // A click on b: its markers again, focused, the view moved to its first one; a's stay.
    calls->clear();
    // The second argument is the row clicked before. An invalid index means there was none, so no
    // other log has to be set back to normal.
    viewer->slot_item_clicked(row_of(b), QModelIndex());
    QList<QVariantMap> again = page_icons(b);
    ASSERT_EQ(again.size(), 3);
    EXPECT_EQ(icon_names(again),
              QStringList({"log_point_1_start.png", "log_point_1_focused.png", "log_point_1_end.png"}));
    EXPECT_TRUE(again.first().contains(QStringLiteral("pan_to")));
    EXPECT_EQ(again.at(1).value(QStringLiteral("date")).toString(), QStringLiteral("2024-05-01 12:00:10"));
    EXPECT_EQ(icon_names(page_icons(a)), QStringList({"log_point_1_start.png", "log_point_1_normal.png",
                                                      "log_point_1_normal.png", "log_point_1_end.png"}));
    // A click swaps the markers and leaves the line in place, so the totals below stay at 4 + 3 =
    // 7 markers and two lines.
    EXPECT_TRUE(sent(QStringLiteral("remove_polyline")).isEmpty());
    EXPECT_EQ(state().value(QStringLiteral("markers")).toInt(), 7);
    EXPECT_EQ(state().value(QStringLiteral("lines")).toInt(), 2);

    // Then a click on a: a focused, b back to normal.
    viewer->slot_item_clicked(row_of(a), row_of(b));
    // Focus changes the pictures between the ends; the first and last points keep their start and
    // end pictures in either state.
    EXPECT_EQ(icon_names(page_icons(a)), QStringList({"log_point_1_start.png", "log_point_1_focused.png",
                                                      "log_point_1_focused.png", "log_point_1_end.png"}));
    EXPECT_EQ(icon_names(page_icons(b)),
              QStringList({"log_point_1_start.png", "log_point_1_normal.png", "log_point_1_end.png"}));

    // A marker whose picture is no .png ends the redraw there: those after it stay off.
    eval(
        QStringLiteral("markers_by_tag(%1)[2].marker_icon = 'odd.gif'").arg(js_arguments::string_literal(a)));
    viewer->slot_item_clicked(row_of(a), row_of(a));
    // The four old markers were taken off first. Records 0 and 1 came back, record 2 has the odd
    // picture and stops the loop, and record 3 is not reached, which leaves two.
    EXPECT_EQ(page_icons(a).size(), 2);

    // The user unchecks a: its markers and its line go.
    calls->clear();
    // The last argument marks this as the user's own act, and the path leads to the removal of
    // this log alone.
    viewer->slot_item_index_checked(row_of(a), false, 0, row_of(a), true);
    EXPECT_EQ(sent(QStringLiteral("remove_markers")).size(), 1);
    EXPECT_EQ(sent(QStringLiteral("remove_polyline")).size(), 1);
    const QVariantMap s = state();
    EXPECT_EQ(s.value(QStringLiteral("logs")).toInt(), 1);
    // The three markers left belong to the other log, so removing one log by its tag does not
    // touch its neighbour.
    EXPECT_EQ(s.value(QStringLiteral("markers")).toInt(), 3);
}

// Tries the form of add_markers that takes records already made, not a log from the list. It
// rewrites the picture's name in each record and sends it again, and ends at the first record that
// has no picture.
TEST_F(fixture, a_list_of_records_is_sent_again_with_other_pictures_up_to_the_first_without_one)
{
    logs_expected = false;
    open_viewer();
    const QString folder = td_test::dist_dir() + QStringLiteral("/resource/pic/default/viewer/");
    QVariantList list;
    for (const char* icon : {"log_point_2_start.png", "log_point_2_normal.png", "", "log_point_2_end.png"}) {
        QVariantMap r;
        r.insert(QStringLiteral("tag"), QStringLiteral("/logs/x.kml"));
        r.insert(QStringLiteral("lat"), 35.0);
        r.insert(QStringLiteral("lng"), 139.0);
        r.insert(QStringLiteral("img"), QStringList({QStringLiteral("/photos/1.jpg")}));
        // For the empty name the key is left out altogether, so the third record has no
        // "marker_icon" at all. The fourth has one, which shows that the loop ends there and does
        // not just skip a record.
        if (*icon)
            r.insert(QStringLiteral("marker_icon"), folder + QLatin1String(icon));
        list << r;
    }
    calls->clear();
    viewer->add_markers(QVariant(list), 1, true);
    const QList<QVariantMap> again = sent_markers();
    // Two of the four records: those before the one without a picture.
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(icon_names(again), QStringList({"log_point_2_start.png", "log_point_2_focused.png"}));
    EXPECT_TRUE(again.first().contains(QStringLiteral("pan_to")));
    // The view is moved once, to the first record; with the mark on later records the map would
    // jump from point to point.
    EXPECT_FALSE(again.at(1).contains(QStringLiteral("pan_to")));
    // Fields that have nothing to do with the picture pass through unchanged, so the photos of a
    // point survive a redraw.
    EXPECT_EQ(again.at(1).value(QStringLiteral("img")).toStringList(),
              QStringList({QStringLiteral("/photos/1.jpg")}));
}

// A page that reports an error at each start is loaded again after growing pauses, up to a limit,
// and the viewer then waits until it is shown again.
TEST_F(fixture, a_failing_page_is_loaded_again_with_pauses_and_not_for_ever)
{
    // A map page that fails every time it starts.
    const QString pages = program.path() + QStringLiteral("/js_gps");
    // Removing the name takes away the link and leaves the real pages behind it as they are. A
    // folder of the same name then takes its place, holding the failing page.
    ASSERT_TRUE(QFile::remove(pages));
    ASSERT_TRUE(QDir().mkpath(pages));
    QFile page(pages + QStringLiteral("/index.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(
        "<html><body><script>main_windows_obj.slot_fire_back('ERROR_OCCURRED', {});</script></body></html>");
    page.close();

    // Built by hand and not through open_viewer, since the reload policy has to be set before the
    // first load and this page never becomes ready.
    viewer = std::make_unique<class_widget_viewer_main>(nullptr, nullptr);
    QList<qint64> starts;
    QElapsedTimer clock;
    clock.start();
    // Connected before init_viewer, so the very first load is in the list too, with its time in
    // milliseconds.
    QObject::connect(view(), &QWebView::loadStarted, [&]() { starts << clock.elapsed(); });
    // The first pause is 40 ms and three reloads are allowed. Each pause is twice the one before,
    // which the loop below computes as 40 << (i - 1): 40, 80, 160.
    view()->set_reload_policy(40, 3);
    viewer->init_viewer();
    viewer->show();
    // The first load and three more, 40, 80 and 160 ms apart; then none.
    // The viewer says when it gives up; no load may start after that.
    ASSERT_TRUE(td_test::pump_until([&]() {
        return capture.contains(QStringLiteral("the map page keeps failing"));
    })) << starts.size();
    QCoreApplication::processEvents();
    // The first load and the three allowed reloads.
    EXPECT_EQ(starts.size(), 4);
    // (Qt's coarse timers may fire up to 5 % early.)
    for (int i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts.at(i) - starts.at(i - 1), (40 << (i - 1)) * 9 / 10) << i;
    EXPECT_FALSE(viewer->is_page_ready());
    EXPECT_TRUE(capture.contains(QStringLiteral("the map page keeps failing")));
    // A page that then recovers (here: the real one again) is loaded at the next show.
    ASSERT_TRUE(QDir(pages).removeRecursively());
    // The folder had to go first, because QFile::link does not replace an existing name.
    ASSERT_TRUE(QFile::link(td_test::dist_dir() + QStringLiteral("/js_gps"), pages));
    // Showing a window that is already visible sends no show event, so it is hidden first; the new
    // attempt depends on that event.
    viewer->hide();
    viewer->show();
    EXPECT_TRUE(td_test::pump_until([&]() { return viewer->is_page_ready(); }, 10000));
}

namespace {

// Stands in for the desktop's browser. QDesktopServices calls its handler by the name of a slot,
// so the class needs Q_OBJECT and the method has to stay a slot called "open".
class url_recorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

TEST_F(fixture, only_web_links_are_opened)
{
    logs_expected = false;
    open_viewer();
    url_recorder handler;
    // All six schemes are caught, including those that must be refused. A refused link that was
    // opened after all would then land in the recorder and fail the test, and nothing starts a
    // program on the machine.
    for (const char* scheme : {"http", "https", "file", "ftp", "mailto", "javascript"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &handler, "open");
    for (const char* link :
         {"https://www.openstreetmap.org/copyright", "http://leafletjs.com/", "file:///etc/passwd",
          "ftp://example.org/x", "mailto:someone@example.org", "javascript:alert(1)"})
        viewer->slot_open_url(QUrl(QLatin1String(link)));
    // The handlers are registered for the whole process, so they are taken back here before the
    // recorder goes out of scope and other tests run.
    for (const char* scheme : {"http", "https", "file", "ftp", "mailto", "javascript"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    // The list is compared as a whole: both web links, in the order they were given, and none of
    // the other four.
    EXPECT_EQ(handler.opened, QList<QUrl>({QUrl(QStringLiteral("https://www.openstreetmap.org/copyright")),
                                           QUrl(QStringLiteral("http://leafletjs.com/"))}));
}

namespace {

// A file operation that stops to ask the user about an existing file, as the copy
// worker does, until slot_cancel answers for the user.
class asking_worker : public QThread
{
    Q_OBJECT
public:
    // Guards the two values below, which are written in one thread and read in another.
    QMutex mutex;
    QWaitCondition answered;
    bool waiting = false;
    // -2 means that nobody has answered yet; run waits as long as it stays so, and slot_cancel
    // sets 0.
    int answer = -2;
public slots:
    // Can take the lock while run is waiting, because the wait releases the mutex. It sets the
    // answer before waking the thread, so the loop finds it when it looks again.
    void slot_cancel()
    {
        QMutexLocker lock(&mutex);
        answer = 0;
        answered.wakeAll();
    }

protected:
    void run() override
    {
        QMutexLocker lock(&mutex);
        waiting = true;
        // The condition is tested again after each wake-up, since a wait may also end without a
        // signal. An answer given before this point is noticed too, as the loop is then not
        // entered.
        while (answer == -2)
            answered.wait(&mutex);
        waiting = false;
    }
};

} // namespace

TEST_F(fixture, a_logout_while_a_worker_waits_for_the_user_ends_without_deadlock)
{
    logs_expected = false;
    open_viewer();
    viewer->slot_login_state_changed(true);
    viewer_model* model = viewer_model::get_instance();
    asking_worker worker;
    model->set_operation_thread(&worker);
    // A direct connection runs slot_cancel at once in the thread that emits. A queued call would
    // need an event loop that cannot turn while the logout is waiting for this worker, and neither
    // side would go on.
    QObject::connect(model, &viewer_model::signal_cancel_clicked, &worker, &asking_worker::slot_cancel,
                     Qt::DirectConnection);
    worker.start();
    // The device may go away only once the worker is really waiting, or the test would miss the
    // case it is for. The lock is needed because the worker's thread writes the flag.
    ASSERT_TRUE(td_test::pump_until(
        [&]() {
            QMutexLocker l(&worker.mutex);
            return worker.waiting;
        },
        3000));
    // The device goes away while the question is open.
    viewer->slot_device_status_changed(false);
    // No events are handled in between, so the slot itself has waited for the worker to end. The
    // answer 0 shows that it ended by the cancel signal.
    EXPECT_TRUE(worker.isFinished());
    EXPECT_EQ(worker.answer, 0);
    EXPECT_FALSE(viewer->is_logged_in());
    // The worker lives on this function's stack, so the model has to let go of the pointer before
    // the function returns.
    model->set_operation_thread(nullptr);
}

#include "test_viewer_main.moc"

// First the texts of the rows: a date appears when the range needs one, and a format when two rows
// would read the same. Then the date search, which takes its days and month from the viewer's
// calendar.
TEST_F(fixture, rows_of_one_time_are_told_apart_and_the_date_search_opens_at_the_shown_month)
{
    // A log and its two conversions, and a log of the same times the next day.
    const QString kml = add_log(QStringLiteral("CopCmd"), at(8, 21), 3, QStringLiteral("kml"));
    const QString gpx = add_log(QStringLiteral("CopCmd"), at(8, 21), 3, QStringLiteral("gpx"));
    const QString nmea = add_log(QStringLiteral("CopCmd"), at(8, 21), 3, QStringLiteral("nmea"));
    const QString next_day =
        add_log(QStringLiteral("CopCmd"), QDateTime(day.addDays(1), QTime(8, 21)), 3, QStringLiteral("kml"));
    open_viewer();
    // Gathers column 4 of the rows in all the log lists for the given role. The result is sorted,
    // so the checks do not depend on which list holds a row or on the order of the lists.
    auto shown = [&](int role) {
        QStringList out;
        for (gps_log_list* list : viewer->findChildren<gps_log_list*>())
            for (int r = 0; r < list->model()->rowCount(); ++r)
                out << list->model()->index(r, 4).data(role).toString();
        out.sort();
        return out;
    };
    auto name = [](const QString& path) { return QFileInfo(path).fileName(); };

    show_day(day);
    // Three points span 20 seconds, so start and end show the same minute. The character between
    // them is the full-width tilde, given by its code.
    const QString times = QStringLiteral("08:21") + QChar(0xFF5E) + QStringLiteral("08:21");
    // Kept in alphabetical order, because the rows they are compared with are sorted.
    const QStringList formats{QStringLiteral(" GPX"), QStringLiteral(" KML"), QStringLiteral(" NMEA")};
    auto each = [&](const QString& before) {
        QStringList out;
        for (const QString& format : formats)
            out << before + times + format;
        return out;
    };
    EXPECT_EQ(shown(Qt::DisplayRole), each(QString())) << "the same times tell their formats";
    QStringList names{name(kml), name(gpx), name(nmea)};
    names.sort();
    EXPECT_EQ(shown(Qt::ToolTipRole), names) << "each row names its file";

    // Two days of the same year. The next day's log has the same clock times but another date, so
    // its row is already unique and carries no format.
    viewer->slot_filter_date(day, day.addDays(1));
    EXPECT_EQ(shown(Qt::DisplayRole),
              each(QStringLiteral("05/01 ")) + QStringList{QStringLiteral("05/02 ") + times})
        << "over several days each row gives its date, and a log of other times no format";
    // The range starts on 2023-05-01, so a day and month alone could be misread. It ends on the
    // fixed day, which leaves out the next day's log.
    viewer->slot_filter_date(day.addYears(-1), day);
    EXPECT_EQ(shown(Qt::DisplayRole), each(QStringLiteral("2024/05/01 ")))
        << "a range across years gives the year too";

    // The viewer's calendar on March 2014: so are both calendars of the date search,
    // on the days their fields show, and OK without a click searches those days.
    auto* calendar = viewer->findChild<gps_calendar_ctrl*>(QStringLiteral("widget_calendar"));
    const struct
    {
        QDate from, to;
        bool page_away; // the viewer's calendar paged to the next month afterwards
        const char* fields;
        QDate opened_from, opened_to;
    } cases[] = {
        {QDate(2014, 3, 12), QDate(2014, 3, 12), false, "2014/3/12|2014/3/12", QDate(2014, 3, 12),
         QDate(2014, 3, 12)},
        {QDate(2014, 3, 3), QDate(2014, 3, 20), false, "2014/3/3|2014/3/20", QDate(2014, 3, 3),
         QDate(2014, 3, 20)},
        {QDate(2014, 3, 12), QDate(2014, 3, 12), true, "2014/4/12|2014/4/12", QDate(2014, 4, 12),
         QDate(2014, 4, 12)},
    };
    for (const auto& c : cases) {
        calendar->slot_clicked(c.from); // the month shown, and its day
        // One date and a range go through different overloads, and both ways have to reach the
        // search dialog.
        if (c.from == c.to)
            calendar->slot_set_selected_date(c.from);
        else
            calendar->slot_set_selected_date(c.from, c.to);
        // Paging moves the selection along with the month: 12 March becomes 12 April, and the
        // search is expected to open on the new day.
        if (c.page_away)
            calendar->slot_nxt_month();
        QStringList fields;
        QList<QDate> opened_at, chosen;
        // Prepared before the dialog is opened, since slot_show_search_dlg returns only when the
        // dialog has closed. The callback reads the fields and calendars while it is open and then
        // rejects it, so no search is carried out.
        td_test::when_modal([&](QWidget* d) {
            for (const char* name : {"label_4", "label_5"})
                fields << d->findChild<QLineEdit*>(QLatin1String(name))->text();
            for (const char* name : {"widget", "widget_2"}) {
                const QCalendarWidget* grid =
                    d->findChild<gps_calendar_ctrl*>(QLatin1String(name))->findChild<QCalendarWidget*>();
                // The grid tells just a year and a month, so the first of the month stands for
                // both here and in the expected values.
                opened_at << QDate(grid->yearShown(), grid->monthShown(), 1);
                chosen << grid->selectedDate();
            }
            static_cast<QDialog*>(d)->reject();
        });
        viewer->slot_show_search_dlg();
        const std::string what = c.fields;
        EXPECT_EQ(fields.join('|').toStdString(), what);
        EXPECT_EQ(opened_at, (QList<QDate>{QDate(c.opened_from.year(), c.opened_from.month(), 1),
                                           QDate(c.opened_to.year(), c.opened_to.month(), 1)}))
            << what;
        EXPECT_EQ(chosen, (QList<QDate>{c.opened_from, c.opened_to})) << what;
    }
}

// The button texts live in the page and not in Qt widgets, so a language change has to be carried
// over to it; the test switches to another language and back.
TEST_F(fixture, a_language_switch_reaches_the_maps_buttons)
{
    logs_expected = false;
    open_viewer();
    // Reads the texts from the page's own elements. The result of querySelectorAll is no array, so
    // map is borrowed from Array.prototype.
    auto buttons = [&] {
        return eval(QStringLiteral("Array.prototype.map.call(document.querySelectorAll('.td-button'),"
                                   " function (b) { return b.textContent; }).join('|')"))
            .toString();
    };
    EXPECT_EQ(buttons(), QStringLiteral("Photos|Facebook|Twitter"));
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(td_test::dist_dir() +
                             QStringLiteral("/resource/language/default/chinese_simplified.qm")));
    QCoreApplication::installTranslator(&chinese);
    // The change of language is posted as events, and sending them now spares the test a wait for
    // the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString photos = QCoreApplication::translate("class_widget_viewer_main", "Photos");
    // Makes sure the translation exists and differs. With an untranslated word the next check
    // would pass without the page having changed.
    ASSERT_NE(photos, QStringLiteral("Photos"));
    EXPECT_TRUE(td_test::pump_until([&] { return buttons().startsWith(photos + QLatin1Char('|')); }, 3000))
        << buttons().toStdString();
    // Taken out while the translator is still alive, and the page must then return to the source
    // texts by the same path.
    QCoreApplication::removeTranslator(&chinese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_TRUE(
        td_test::pump_until([&] { return buttons() == QStringLiteral("Photos|Facebook|Twitter"); }, 3000));
}

// Changing the language rewrites the calendar's title but must not move it: the month shown and
// the chosen range are compared before and after each switch.
TEST_F(fixture, a_language_switch_re_texts_the_calendars_month_and_keeps_its_place)
{
    logs_expected = false;
    open_viewer();
    auto* calendar = viewer->findChild<gps_calendar_ctrl*>(QStringLiteral("widget_calendar"));
    ASSERT_NE(calendar, nullptr);
    auto* title = calendar->findChild<QDateEdit*>(QStringLiteral("dateEdit"));
    ASSERT_NE(title, nullptr);
    // Far from the current date, so a calendar that fell back to today during the switch would be
    // noticed.
    const QDate chosen(2014, 3, 5);
    calendar->slot_clicked(chosen);
    // The month shown and both ends of the selection as one list, so a single comparison covers
    // all three.
    auto place = [&] {
        return QStringList{calendar->get_shown_date().toString(Qt::ISODate),
                           calendar->get_start_date().toString(Qt::ISODate),
                           calendar->get_end_date().toString(Qt::ISODate)};
    };
    const QStringList before = place();
    ASSERT_EQ(title->text(), QStringLiteral("2014/3"));

    // Each language's month title, as a fresh start in that language shows it.
    const struct
    {
        const char* file;
        const char* title;
    } languages[] = {{"japanese", "2014年3月"}, {"chinese_simplified", "2014年3月"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.file);
        QTranslator translator;
        ASSERT_TRUE(translator.load(td_test::dist_dir() + QStringLiteral("/resource/language/default/") +
                                    QLatin1String(l.file) + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The expected titles hold characters beyond ASCII, stored as UTF-8 in the source, so they
        // are decoded as such.
        EXPECT_EQ(title->text(), QString::fromUtf8(l.title));
        EXPECT_EQ(place(), before);
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Back to the source language before the next round, so each language starts from the same
        // state, and the way back is checked as well.
        EXPECT_EQ(title->text(), QStringLiteral("2014/3"));
        EXPECT_EQ(place(), before);
    }
}
