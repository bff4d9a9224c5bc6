// The statistics line under the map with the real page: the figures of a clicked or
// ticked command log for each transport at the MET tables' boundaries, the time
// texts, durations read as the +09:00 wall clock they are whatever the PC's zone,
// the transport remembered per log and across a restart, the body weight, a language
// change, and the posting text.
#include "class_config_xml.h"
#include "class_text_wrap.h"
#include "class_user_dir.h"
#include "js_arguments.h"
#include "program_fixture.h"
#include "track_statistics.h"
#include "viewer_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTranslator>

using viewer_test::fixture;

namespace {

const QDate day(2024, 5, 1);

// The system's KML of a track through these points (latitude, longitude, wall-clock
// time at +09:00).
struct point
{
    double lat;
    double lng;
    QDateTime time;
};
QByteArray kml_of(const QList<point>& points)
{
    QByteArray coordinates, times;
    for (const point& p : points) {
        coordinates += QByteArray::number(p.lng, 'f', 9) + ',' + QByteArray::number(p.lat, 'f', 9) + ",0\n";
        times += p.time.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + "+09:00,\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">"
           "<Document><Placemark><LineString><coordinates>" +
           coordinates + "</coordinates><KTQPositioningTime>" + times +
           "</KTQPositioningTime></LineString></Placemark></Document></kml>\n";
}

// The latitude north of (lat, lng) on its meridian at distance km.
double north_of(double lat, double lng, double km)
{
    double low = lat, high = lat + 1;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (vincenty_distance_km(lat, lng, mid, lng) < km ? low : high) = mid;
    }
    return (low + high) / 2;
}

class statistics : public fixture
{
protected:
    void SetUp() override
    {
        fixture::SetUp();
        set_weight(QStringLiteral("60"));
    }

    static void set_weight(const QString& kg)
    {
        ASSERT_TRUE(
            class_config_xml(QStringLiteral("app_config.xml")).set_value(QStringLiteral("host_weight"), kg));
    }

    // A command log of two points an hour apart whose distance rounds to km.
    QString add_walk(const QString& kind, int hour, double km, int seconds = 3600)
    {
        const QDateTime start(day, QTime(hour, 0));
        const QByteArray kml = kml_of(
            {{35.0, 139.0, start}, {north_of(35.0, 139.0, km + 0.001), 139.0, start.addSecs(seconds)}});
        return add_log(kind, start, 2, QStringLiteral("kml"), &kml);
    }

    void click(const QString& path) { viewer->slot_item_clicked(row_of(path), QModelIndex()); }

    // As the user reads it (without the joiners that keep a unit on one line).
    QString text(const char* label) const
    {
        return class_text_wrap::plain(viewer->findChild<QLabel*>(QLatin1String(label))->text());
    }
    bool shown() const { return viewer->findChild<QLabel*>(QStringLiteral("distance"))->isVisible(); }
    QComboBox* transport() const { return viewer->findChild<QComboBox*>(QStringLiteral("transport")); }
};

} // namespace

TEST_F(statistics, each_transport_computes_calories_by_its_met_table_at_the_boundaries)
{
    // A speed at a threshold takes the next row; 1 hour at 60 kg: kcal = MET x 60.
    struct
    {
        double km;
        double walking, jogging, cycling;
    } rows[] = {
        {3.19, 2.0, 6.0, 4.0},    {3.20, 2.8, 6.0, 4.0},    {7.99, 7.0, 6.0, 4.0},   {8.00, 8.3, 8.3, 4.0},
        {16.09, 8.3, 12.8, 4.0},  {16.10, 8.3, 14.5, 6.8},  {22.49, 8.3, 19.8, 8.0}, {22.50, 8.3, 23.0, 10.0},
        {32.19, 8.3, 23.0, 12.0}, {32.20, 8.3, 23.0, 15.8},
    };
    QStringList paths;
    for (int i = 0; i < int(std::size(rows)); ++i)
        paths << add_walk(QStringLiteral("CopCmd"), 6 + i, rows[i].km);
    open_viewer();
    show_day(day);
    EXPECT_FALSE(shown()) << "the date filter leaves the line hidden";

    for (int i = 0; i < int(std::size(rows)); ++i) {
        const auto& r = rows[i];
        const QString km = QString::number(r.km, 'f', 2);
        click(paths[i]);
        ASSERT_EQ(viewer->get_statistics_mode(), 1) << r.km;
        EXPECT_TRUE(shown());
        EXPECT_EQ(text("distance"), QStringLiteral("Distance:") + km + QStringLiteral("km"));
        EXPECT_EQ(text("speed"), QStringLiteral("Average speed:") + km + QStringLiteral("km/h"));
        EXPECT_EQ(text("time"), QStringLiteral("Time:01:00:00"));
        EXPECT_EQ(text("calories"),
                  QStringLiteral("Calories burned:") + QString::number(r.walking * 60, 'f', 2) + "kcal")
            << r.km;
        const double met[] = {r.walking, r.jogging, r.cycling};
        for (int t = 0; t < 3; ++t) {
            transport()->setCurrentIndex(t);
            EXPECT_EQ(text("calories"),
                      QStringLiteral("Calories burned:") + QString::number(met[t] * 60, 'f', 2) + "kcal")
                << r.km << " km/h, transport " << t;
        }
        transport()->setCurrentIndex(TRANSPORT_NOT_DISPLAYED);
        EXPECT_EQ(text("calories"), QStringLiteral("Calories burned:-kcal"));
    }
}

TEST_F(statistics, times_are_the_wall_clock_they_show_and_only_command_logs_get_figures)
{
    // A zone with daylight saving, whose change falls inside the first track's clock
    // times: read as local times, its 2 hours would be 1.
    const QByteArray old_tz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const QDate change(2024, 3, 31);
    const QByteArray across = kml_of(
        {{35.0, 139.0, QDateTime(change, QTime(1, 30))}, {35.01, 139.0, QDateTime(change, QTime(3, 30))}});
    const QString dst = add_log(QStringLiteral("DurIdo"), QDateTime(change, QTime(1, 30)), 2, "kml", &across);
    const QString long_walk = add_walk(QStringLiteral("CopCmd"), 1, 5.0, 3600 + 2 * 60 + 5);
    const QString hundred = add_walk(QStringLiteral("CopCmd"), 2, 5.0, 100 * 3600);
    const QString still = add_walk(QStringLiteral("CopCmd"), 3, 0.0, 0);
    // Equal times: the points count in the order of the log, on every run.
    const QDateTime t(day, QTime(4, 0));
    const QByteArray equal = kml_of({{35.0, 139.0, t},
                                     {35.01, 139.0, t.addSecs(60)},
                                     {35.0, 139.01, t.addSecs(60)},
                                     {35.0, 139.0, t.addSecs(120)}});
    const QString ties = add_log(QStringLiteral("CopCmd"), t, 4, "kml", &equal);
    const QString schedule = add_walk(QStringLiteral("Schedule"), 5, 5.0);
    open_viewer();

    show_day(change);
    click(dst);
    EXPECT_EQ(text("time"), QStringLiteral("Time:02:00:00"));
    show_day(day);
    click(long_walk);
    EXPECT_EQ(text("time"), QStringLiteral("Time:01:02:05"));
    click(hundred);
    EXPECT_EQ(text("time"), QStringLiteral("Time:100:00:00"));
    click(still);
    EXPECT_EQ(text("time"), QStringLiteral("Time:00:00:00"));
    EXPECT_EQ(text("speed"), QStringLiteral("Average speed:0.00km/h")) << "no duration, no speed";
    EXPECT_EQ(text("calories"), QStringLiteral("Calories burned:0.00kcal"));
    click(ties);
    const double in_order = vincenty_distance_km(35.0, 139.0, 35.01, 139.0) +
                            vincenty_distance_km(35.01, 139.0, 35.0, 139.01) +
                            vincenty_distance_km(35.0, 139.01, 35.0, 139.0);
    EXPECT_EQ(text("distance"),
              QStringLiteral("Distance:") + QString::number(round_to_decimals(in_order, 2), 'f', 2) + "km");

    // Not a command log: a click shows no figures, and the line stays hidden.
    click(schedule);
    EXPECT_EQ(viewer->get_statistics_mode(), 2);
    EXPECT_FALSE(shown());
    if (old_tz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", old_tz);
    tzset();
}

TEST_F(statistics, the_transport_is_kept_per_log_and_across_a_restart)
{
    const QString first = add_walk(QStringLiteral("CopCmd"), 8, 4.2);
    const QString second = add_walk(QStringLiteral("DurIdo"), 10, 10.0);
    open_viewer();
    show_day(day);
    click(first);
    EXPECT_EQ(transport()->currentIndex(), TRANSPORT_WALKING);
    transport()->setCurrentIndex(TRANSPORT_CYCLING);
    click(second);
    EXPECT_EQ(transport()->currentIndex(), TRANSPORT_WALKING) << "another log starts with walking";
    transport()->setCurrentIndex(TRANSPORT_NOT_DISPLAYED);
    click(first);
    EXPECT_EQ(transport()->currentIndex(), TRANSPORT_CYCLING);
    EXPECT_EQ(text("calories"),
              QStringLiteral("Calories burned:") + QString::number(4.0 * 60, 'f', 2) + "kcal");
    EXPECT_EQ(viewer->get_calories_path(), first);

    // A new weight recomputes the figures shown; with none shown nothing changes.
    set_weight(QStringLiteral("50"));
    viewer->slot_host_weight_change();
    EXPECT_EQ(text("calories"),
              QStringLiteral("Calories burned:") + QString::number(4.0 * 50, 'f', 2) + "kcal");
    viewer->clear_track_statistics();
    set_weight(QStringLiteral("70"));
    viewer->slot_host_weight_change();
    EXPECT_EQ(text("calories"),
              QStringLiteral("Calories burned:") + QString::number(4.0 * 50, 'f', 2) + "kcal");
    // A change of the box while no log is shown is stored for none.
    transport()->setCurrentIndex(TRANSPORT_JOGGING);
    EXPECT_EQ(viewer->get_map_transport().size(), 2);

    // Walking again forgets the log; the choices go to the user's file at the end.
    click(second);
    EXPECT_EQ(transport()->currentIndex(), TRANSPORT_NOT_DISPLAYED);
    transport()->setCurrentIndex(TRANSPORT_WALKING);
    EXPECT_FALSE(viewer->get_map_transport().contains(second));
    viewer->slot_write_transport();
    QFile saved(class_user_dir::config_path() + QStringLiteral("/calories_transport.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), (first + QStringLiteral(";2\n")).toUtf8());
    saved.close();
    QFile shipped(program.path() + QStringLiteral("/config/calories_transport.txt"));
    EXPECT_FALSE(shipped.exists() && shipped.size() > 0) << "the program folder is never written";

    // A restart reads them; a hand-edited index outside the box leaves it without an item.
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly | QIODevice::Append));
    saved.write((second + QStringLiteral(";7\n")).toUtf8());
    saved.close();
    viewer.reset();
    viewer_model::get_instance()->remove_all_items(); // a new process lists anew
    class_widget_viewer_main::first_load = true;
    open_viewer();
    EXPECT_EQ(viewer->get_map_transport().size(), 2);
    show_day(day);
    click(first);
    EXPECT_EQ(transport()->currentIndex(), TRANSPORT_CYCLING);
    click(second);
    EXPECT_EQ(transport()->currentIndex(), -1);
    EXPECT_EQ(text("calories"), QStringLiteral("Calories burned:0.00kcal"));
    EXPECT_EQ(viewer->get_map_transport().value(second), 7) << "kept until the user picks an item";

    // A deleted log forgets its transport.
    ASSERT_TRUE(viewer_model::get_instance()->remove_item_by_path(first));
    EXPECT_FALSE(viewer->get_map_transport().contains(first));
}

TEST_F(statistics, a_choice_is_in_the_users_file_as_soon_as_it_is_made)
{
    // No program end: a session logout or a crash must not lose what was chosen.
    const QString first = add_walk(QStringLiteral("CopCmd"), 8, 4.2);
    const QString second = add_walk(QStringLiteral("DurIdo"), 10, 10.0);
    open_viewer();
    show_day(day);
    const QString file = class_user_dir::config_path() + QStringLiteral("/calories_transport.txt");
    auto saved = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    click(first);
    transport()->setCurrentIndex(TRANSPORT_CYCLING);
    EXPECT_EQ(saved(), (first + QStringLiteral(";2\n")).toUtf8());
    click(second);
    transport()->setCurrentIndex(TRANSPORT_NOT_DISPLAYED);
    EXPECT_EQ(saved(), (first + QStringLiteral(";2\n") + second + QStringLiteral(";3\n")).toUtf8());
    transport()->setCurrentIndex(TRANSPORT_WALKING);
    EXPECT_EQ(saved(), (first + QStringLiteral(";2\n")).toUtf8()) << "walking is kept as no line";
    ASSERT_TRUE(viewer_model::get_instance()->remove_item_by_path(first));
    EXPECT_EQ(saved(), QByteArray()) << "a deleted log's line goes with it";
}

TEST_F(statistics, a_user_check_computes_and_an_uncheck_clears)
{
    const QString walk = add_walk(QStringLiteral("CopCmd"), 8, 4.2);
    const QString one_point = add_log(QStringLiteral("CopCmd"), QDateTime(day, QTime(9, 0)), 1, "kml");
    open_viewer();
    show_day(day);
    viewer_model* model = viewer_model::get_instance();
    auto check = [&](const QString& path, bool on) {
        viewer->slot_item_index_checked(row_of(path), on, 0, QModelIndex(), true);
    };
    check(walk, false);
    check(walk, true);
    EXPECT_EQ(viewer->get_statistics_mode(), 1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text("distance"), QStringLiteral("Distance:4.20km"));
    // A log of one point: no new figures, the old ones stay on screen.
    check(one_point, false);
    EXPECT_FALSE(shown()) << "an uncheck by the user clears";
    check(walk, true);
    check(one_point, true);
    EXPECT_EQ(viewer->get_statistics_mode(), 2);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text("distance"), QStringLiteral("Distance:4.20km"));
    Q_UNUSED(model)
}

TEST_F(statistics, a_language_change_translates_the_line_with_the_same_figures)
{
    const QString walk = add_walk(QStringLiteral("CopCmd"), 8, 4.2);
    open_viewer();
    show_day(day);
    click(walk);
    QTranslator translator;
    ASSERT_TRUE(
        translator.load(td_test::dist_dir() + QStringLiteral("/resource/language/default/japanese.qm")));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString distance = QCoreApplication::translate("class_widget_viewer_main", "Distance:");
    const QString walking = QCoreApplication::translate("class_widget_viewer_main", "Walking");
    EXPECT_NE(distance, QStringLiteral("Distance:"));
    EXPECT_EQ(text("distance"), distance + QStringLiteral("4.20km"));
    EXPECT_EQ(transport()->itemText(0), walking);
    EXPECT_TRUE(shown());
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(text("distance"), QStringLiteral("Distance:4.20km"));
    EXPECT_EQ(transport()->itemText(0), QStringLiteral("Walking"));
}

TEST_F(statistics, the_posting_text_follows_the_figures_shown)
{
    const QString walk = add_walk(QStringLiteral("CopCmd"), 8, 12.346);
    open_viewer();
    show_day(day);
    EXPECT_EQ(viewer->build_post_text(QStringLiteral("facebook")), QStringLiteral("pet name:Roamlet"));
    click(walk);
    const QString calories =
        QString::number(round_to_decimals(viewer->get_shown_statistics().calories, 2), 'f', 2);
    const QString expected = QStringLiteral("Distance:12.35km\nCalories burned:") + calories +
                             QStringLiteral("kcal\npet name:Roamlet");
    EXPECT_EQ(viewer->build_post_text(QStringLiteral("facebook")), expected);
    EXPECT_EQ(viewer->build_post_text(QStringLiteral("twitter")), expected);
    transport()->setCurrentIndex(TRANSPORT_NOT_DISPLAYED);
    EXPECT_EQ(viewer->build_post_text(QStringLiteral("twitter")),
              QStringLiteral("Distance:12.35km\npet name:Roamlet"));
}

TEST_F(statistics, the_figures_come_from_the_log_file_not_from_the_page)
{
    const QString walk = add_walk(QStringLiteral("CopCmd"), 8, 4.2);
    open_viewer();
    show_day(day);
    // The page keeps no records to hand back: the figures do not need them.
    eval(QStringLiteral("window.markers_by_tag = function () { return []; }"));
    click(walk);
    EXPECT_EQ(viewer->get_statistics_mode(), 1);
    EXPECT_EQ(text("distance"), QStringLiteral("Distance:4.20km"));
    EXPECT_EQ(text("time"), QStringLiteral("Time:01:00:00"));
    // Unticked, its points go with its markers.
    viewer->slot_item_index_checked(row_of(walk), false, 0, QModelIndex(), true);
    EXPECT_EQ(viewer->shown_points_of(walk), nullptr);
    click(walk);
    EXPECT_EQ(viewer->get_statistics_mode(), 2);
}

TEST_F(statistics, a_log_longer_than_the_map_holds_is_drawn_thinned_and_counted_whole)
{
    // Far from the start, the log goes back and forth between two points 10 m apart,
    // once a second: on the screen of the whole log that is one spot, in the figures
    // some 10 m a point.
    const int n = class_widget_viewer_main::display_limit + 20000;
    const QDateTime start(day, QTime(1, 0));
    const double far_lat = 35.0, spot_lat = north_of(35.0, 139.0, 10.0), spot_lng = 139.0;
    const double other_lat = north_of(spot_lat, spot_lng, 0.01);
    QList<point> points;
    points.reserve(n);
    points << point{far_lat, 139.0, start};
    for (int i = 1; i < n; ++i)
        points << point{i % 2 ? spot_lat : other_lat, spot_lng, start.addSecs(i)};
    const QByteArray kml = kml_of(points);
    points.clear();
    const QString path = add_log(QStringLiteral("CopCmd"), start, n, QStringLiteral("kml"), &kml);
    open_viewer();
    show_day(day);
    viewer->slot_item_index_checked(row_of(path), true, 0, QModelIndex(), true);

    // The figures of every point, as the markers of all of them give them.
    class_gps_info info;
    info.parse(kml, class_gps_info::KIND_KML);
    ASSERT_EQ(info.point_count(), n);
    QList<QVariant> markers;
    for (const gps_loc& p : info.get_points()) {
        QVariantMap m;
        m.insert(QStringLiteral("lat"), p.latitude.toDouble());
        m.insert(QStringLiteral("lng"), p.longitude.toDouble());
        m.insert(QStringLiteral("date"), class_gps_info::gps_seconds_to_date_time(p.time).toString(
                                             QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        markers << m;
    }
    track_statistics every;
    calc_track_statistics(markers, TRANSPORT_WALKING, 60, every);
    EXPECT_GT(every.distance, 1000);
    EXPECT_EQ(viewer->get_statistics_mode(), 1);
    EXPECT_EQ(text("distance"), QStringLiteral("Distance:") + QString::number(every.distance, 'f', 2) + "km");
    EXPECT_EQ(text("time"), QStringLiteral("Time:%1").arg(QStringLiteral("33:19:59")));

    // The map got what it can draw, starting and ending where the log does.
    const int drawn = state().value(QStringLiteral("markers")).toInt();
    EXPECT_GE(drawn, 2);
    EXPECT_LT(drawn, n / 10);
    EXPECT_EQ(state().value(QStringLiteral("lines")).toInt(), 1);
    QString call = js_arguments::call(QStringLiteral("markers_by_tag"), {path});
    const QVariantList page = eval(call).toList();
    ASSERT_EQ(page.size(), drawn);
    EXPECT_DOUBLE_EQ(page.first().toMap().value("lat").toDouble(),
                     markers.first().toMap().value("lat").toDouble());
    EXPECT_EQ(page.first().toMap().value("date"), markers.first().toMap().value("date"));
    EXPECT_DOUBLE_EQ(page.last().toMap().value("lat").toDouble(),
                     markers.last().toMap().value("lat").toDouble());
    EXPECT_EQ(page.last().toMap().value("date"), markers.last().toMap().value("date"));
    EXPECT_TRUE(page.last().toMap().value("marker_icon").toString().endsWith(QLatin1String("_end.png")));
}
