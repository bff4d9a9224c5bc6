// Distance, speed and calories; the transport file; styles, icons and file helpers.
#include "log_list_style.h"
#include "track_statistics.h"
#include "track_test_util.h"
#include "track_thinning.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

namespace {

// Builds a marker in the form calc_track_statistics takes: a map with numbers for the position and
// a text for the date.
QVariant marker(double lat, double lng, const char* date)
{
    QVariantMap m;
    m.insert(QStringLiteral("lat"), lat);
    m.insert(QStringLiteral("lng"), lng);
    m.insert(QStringLiteral("date"), QString::fromLatin1(date));
    return m;
}

} // namespace

TEST(met_table, thresholds_are_strictly_below)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A speed equal to a threshold already belongs to the next band: walking at 3.19 gives 2.0, at
    // 3.2 it gives 2.8. NaN is below nothing, so every comparison fails and it ends at the last
    // value, 8.3. Transports outside the table give 0, the negative one included.
    struct
    {
        int transport;
        double speed;
        double met;
    } cases[] = {
        {TRANSPORT_WALKING, 0, 2.0},
        {TRANSPORT_WALKING, 3.19, 2.0},
        {TRANSPORT_WALKING, 3.2, 2.8},
        {TRANSPORT_WALKING, 4.2, 3.0},
        {TRANSPORT_WALKING, 4.5, 3.5},
        {TRANSPORT_WALKING, 7.99, 7.0},
        {TRANSPORT_WALKING, 8.0, 8.3},
        {TRANSPORT_WALKING, nan, 8.3},
        {TRANSPORT_JOGGING, 7.99, 6.0},
        {TRANSPORT_JOGGING, 8.0, 8.3},
        {TRANSPORT_JOGGING, 16.1, 14.5},
        {TRANSPORT_JOGGING, 22.5, 23.0},
        {TRANSPORT_CYCLING, 16.0, 4.0},
        {TRANSPORT_CYCLING, 32.2, 15.8},
        {TRANSPORT_CYCLING, 40, 15.8},
        {TRANSPORT_NOT_DISPLAYED, 5, 0},
        {7, 5, 0},
        {-1, 5, 0},
    };
    // Compared exactly: the values are picked from a table, not calculated.
    for (const auto& c : cases)
        EXPECT_EQ(get_METS(c.transport, c.speed), c.met) << c.transport << " at " << c.speed;
}

TEST(calories, are_met_times_weight_times_hours)
{
    // Weight is in kilograms and duration in seconds. Walking at 4.2 has 3.0 MET, so 3.0 * 60 * 1
    // hour = 180; at 4.5 it has 3.5, which makes 210. Half an hour of cycling at 70 kg gives 280,
    // so the value used at 20 is 8.0. A transport without a MET value or a weight of 0 gives 0.
    struct
    {
        int transport;
        double weight;
        double speed;
        int duration;
        double kcal;
    } cases[] = {
        {TRANSPORT_WALKING, 60, 4.2, 3600, 180}, {TRANSPORT_WALKING, 60, 4.5, 3600, 210},
        {TRANSPORT_CYCLING, 70, 20, 1800, 280},  {TRANSPORT_NOT_DISPLAYED, 60, 4.2, 3600, 0},
        {TRANSPORT_WALKING, 0, 4.2, 3600, 0},
    };
    for (const auto& c : cases) {
        track_statistics st;
        st.average_speed = c.speed;
        st.duration = c.duration;
        // Set only to show that the calculation leaves it alone; speed and duration are what it
        // works from.
        st.distance = 12.34;
        compute_calories(c.transport, c.weight, st);
        EXPECT_DOUBLE_EQ(st.calories, c.kcal) << c.transport << " " << c.speed;
        EXPECT_EQ(st.distance, 12.34);
    }
}

TEST(vincenty, distances_on_wgs84)
{
    // The tolerance of 0.0005 km is half a metre. One degree of latitude is longer at the pole
    // (111.694) than at the equator (110.574), which a sphere would not give. For equal points the
    // tolerance is 0: the result must be exactly 0, with no division by a zero angle.
    struct
    {
        double lat1, lng1, lat2, lng2, km, tolerance;
    } cases[] = {
        {0, 0, 1, 0, 110.574, 0.0005},
        {89, 0, 90, 0, 111.694, 0.0005},
        {35.6812, 139.7671, 34.7025, 135.4959, 403.827, 0.0005},
        {35, 139, 35, 139, 0, 0},
        {-33.9, 151.2, -33.9, 151.2, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(vincenty_distance_km(c.lat1, c.lng1, c.lat2, c.lng2), c.km, c.tolerance)
            << c.lat1 << "," << c.lng1;
        // The distance must not depend on which point comes first.
        EXPECT_NEAR(vincenty_distance_km(c.lat2, c.lng2, c.lat1, c.lng1), c.km, c.tolerance) << "reversed";
    }
    // Nearly antipodal: the iteration gives up after 20 rounds but stays finite.
    const double far = vincenty_distance_km(0, 0, 0.5, 179.7);
    // Half way round the earth is about 20 000 km, so the limits only ask for a plausible size,
    // not for an exact figure.
    EXPECT_TRUE(std::isfinite(far));
    EXPECT_GT(far, 19000);
    EXPECT_LT(far, 20100);
    // Markers read their keys as numbers or numeric texts; a missing key is 0.
    QVariantMap text;
    // The empty map on the other side stands for 0, 0, so this is the first row of the table
    // again, one degree from the equator.
    text.insert(QStringLiteral("lat"), QStringLiteral("1"));
    text.insert(QStringLiteral("lng"), QStringLiteral("0"));
    EXPECT_NEAR(calc_distance(QVariantMap(), text), 110.574, 0.0005);
}

TEST(rounding, to_two_decimals)
{
    // 0.125 is exact in binary and a true half, which goes up to 0.13 and not to the even 0.12.
    // 0.995 and 0.015 are held slightly below the half, so plain formatting would show 0.99 and
    // 0.01; they still have to round up.
    struct
    {
        double value;
        const char* shown;
    } cases[] = {{2.344, "2.34"}, {2.346, "2.35"}, {0.125, "0.13"},
                 {0.995, "1.00"}, {0.015, "0.02"}, {0, "0.00"}};
    for (const auto& c : cases) {
        const double r = round_to_decimals(c.value, 2);
        EXPECT_EQ(QString::number(r, 'f', 2), QString(c.shown)) << c.value;
        // Formatting with two decimals rounds by itself, so the text alone would also match a
        // value that was never rounded.
        EXPECT_NEAR(r, QString(c.shown).toDouble(), 1e-9) << c.value;
    }
}

TEST(track_statistics, follow_the_time_order_of_the_markers)
{
    // Handed over out of order: sorted by time before anything is summed.
    QList<QVariant> markers = {marker(1, 0, "2020-01-01 10:30:00"), marker(0, 0, "2020-01-01 10:00:00"),
                               marker(0, 0, "2020-01-01 11:00:00")};
    track_statistics st;
    // An old figure that the calculation has to replace.
    st.calories = 99;
    calc_track_statistics(markers, TRANSPORT_WALKING, 60, st);
    // The list is passed by reference and sorted in place, so the caller sees the new order.
    EXPECT_EQ(markers.first().toMap().value("date").toString(), "2020-01-01 10:00:00");
    // In time order the track goes one degree out and back: 110.574 + 110.574 = 221.148, rounded
    // to 221.15. In the order given it would be one leg only, about 110.57.
    EXPECT_NEAR(st.distance, 221.15, 1e-9);
    EXPECT_EQ(st.duration, 3600);
    // The track takes exactly one hour, so the speed equals the distance, and the calories below
    // are MET times 60 kg with no further factor.
    EXPECT_NEAR(st.average_speed, 221.15, 1e-9);
    EXPECT_DOUBLE_EQ(st.calories, get_METS(TRANSPORT_WALKING, st.average_speed) * 60);
}

TEST(track_statistics, edge_cases_give_finite_figures)
{
    // A zone with daylight saving, in which reading the times as local ones would fail.
    const QByteArray old_tz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // The C library takes over a changed TZ only when tzset() is called.
    tzset();
    // The first two tracks cover a whole degree in a duration of 0, where dividing would give an
    // infinite speed. In the second the date without seconds is not read as a time, so the hour
    // between the points does not count. In the third, 02:30 does not exist in Berlin on that day,
    // yet the hour from 01:30 must come out as 3600.
    struct
    {
        const char* what;
        QList<QVariant> markers;
        int duration;
    } cases[] = {
        {"same time: no speed",
         {marker(0, 0, "2020-01-01 10:00:00"), marker(1, 0, "2020-01-01 10:00:00")},
         0},
        {"a date without seconds",
         {marker(0, 0, "2020-01-01 10:00"), marker(1, 0, "2020-01-01 11:00:00")},
         0},
        // Wall-clock times: no time zone of the PC moves them (this is a DST change in Europe).
        {"across a DST change",
         {marker(0, 0, "2020-03-29 01:30:00"), marker(0, 0, "2020-03-29 02:30:00")},
         3600},
    };
    // Not const, because the calculation sorts the list it is given.
    for (auto& c : cases) {
        track_statistics st;
        calc_track_statistics(c.markers, TRANSPORT_WALKING, 60, st);
        EXPECT_EQ(st.duration, c.duration) << c.what;
        EXPECT_TRUE(std::isfinite(st.average_speed)) << c.what;
        EXPECT_TRUE(std::isfinite(st.calories)) << c.what;
        // Without a duration the speed is set to 0, and no calories are counted, even though the
        // points lie far apart.
        if (c.duration == 0) {
            EXPECT_EQ(st.average_speed, 0) << c.what;
            EXPECT_EQ(st.calories, 0) << c.what;
        }
    }
    // A variable that was unset must be removed again: an empty TZ is not the same as none.
    if (old_tz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", old_tz);
    // Needed once more, or later tests in this process would go on in the Berlin zone.
    tzset();
}

TEST(track_statistics, from_held_points_agree_with_the_markers)
{
    // The same track as markers and as held points: out of time order, two points of one
    // second (their order kept), one without a time (it sorts first, as its empty text).
    struct
    {
        double lat, lng;
        const char* date;
    } rows[] = {{35.0, 139.0, "2024-05-01 10:30:00"},
                {35.1, 139.0, "2024-05-01 10:00:00"},
                {35.2, 139.1, "2024-05-01 10:00:00"},
                {35.0, 139.3, "2024-05-01 12:15:07"},
                {35.4, 139.2, ""},
                {35.3, 139.3, "2024-05-01 11:00:00"}};
    // The first pass leaves out the row without a time, the second includes it, so a difference in
    // how it is handled shows up apart from the rest.
    for (int without_time = 0; without_time < 2; ++without_time) {
        QList<QVariant> markers;
        track_points points;
        for (const auto& r : rows) {
            // True when the first character is the terminating zero, that is for the empty text.
            const bool empty = !*r.date;
            if (empty && !without_time)
                continue;
            markers << marker(r.lat, r.lng, r.date);
            points.lat.push_back(r.lat);
            points.lng.push_back(r.lng);
            qint64 s = track_points::no_time;
            // This reads the text as local time while the markers keep theirs as text. An offset
            // common to all points changes neither their order nor the differences between them.
            if (!empty)
                s = QDateTime::fromString(QString::fromLatin1(r.date), QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                        .toSecsSinceEpoch();
            points.seconds.push_back(s);
        }
        track_statistics a, b;
        calc_track_statistics(markers, TRANSPORT_JOGGING, 71.5, a);
        calc_track_statistics(points, TRANSPORT_JOGGING, 71.5, b);
        // Keeps the comparisons below from passing on two zeros.
        EXPECT_GT(a.distance, 0) << without_time;
        // Exact equality of floating-point sums: both forms have to visit the points in the same
        // order, so the two points of the same second must not change places.
        EXPECT_EQ(a.distance, b.distance) << without_time;
        EXPECT_EQ(a.duration, b.duration) << without_time;
        EXPECT_EQ(a.average_speed, b.average_speed) << without_time;
        EXPECT_EQ(a.calories, b.calories) << without_time;
    }
    track_statistics none;
    // A track without points must clear what an earlier one left in the result.
    none.distance = 5;
    calc_track_statistics(track_points(), TRANSPORT_WALKING, 60, none);
    EXPECT_EQ(none.distance, 0);
    EXPECT_EQ(none.duration, 0);
}

TEST(track_thinning, keeps_the_ends_and_what_the_screen_tells_apart)
{
    // Takes plain function pointers, so the lambdas passed to it cannot capture anything. The
    // index doubles as the time, which keeps the points in order.
    auto points_of = [](int n, double (*lat)(int), double (*lng)(int)) {
        track_points p;
        for (int i = 0; i < n; ++i) {
            p.lat.push_back(lat(i));
            p.lng.push_back(lng(i));
            p.seconds.push_back(i);
        }
        return p;
    };
    // A walk of 10 000 steps that jitters on the spot after each, and one that never moves.
    const track_points walk = points_of(
        20000, [](int i) { return 35.0 + 1e-4 * (i / 2) + (i % 2 ? 1e-7 : 0); }, [](int) { return 139.0; });
    // All points lie on one spot, so there is no extent to measure the thinning against.
    const track_points still = points_of(
        5000, [](int) { return 35.0; }, [](int) { return 139.0; });
    // The points are held by reference, so walk and still have to outlive the table. The limit and
    // the most allowed differ in one row: with a limit of 1 there are still two points, since both
    // ends are kept.
    struct
    {
        const char* what;
        const track_points& points;
        int limit;
        int most; // -1: every point
    } cases[] = {
        {"within the limit: every point", walk, 20000, -1},
        {"one point over", walk, 19999, 19999},
        {"a tenth", walk, 2000, 2000},
        {"as few as can be", walk, 1, 2},
        {"one place", still, 100, 2},
    };
    for (const auto& c : cases) {
        const std::vector<int> kept = thin_for_display(c.points, c.limit);
        const int n = c.points.size();
        // Within the limit nothing may be dropped, so the count alone settles it.
        if (c.most < 0) {
            EXPECT_EQ(int(kept.size()), n) << c.what;
            continue;
        }
        EXPECT_LE(int(kept.size()), c.most) << c.what;
        EXPECT_GE(int(kept.size()), 2) << c.what;
        EXPECT_EQ(kept.front(), 0) << c.what;
        EXPECT_EQ(kept.back(), n - 1) << c.what;
        // Sorted and without equal neighbours means strictly rising: the result is a list of
        // indices into the track, each used once.
        EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()) &&
                    std::adjacent_find(kept.begin(), kept.end()) == kept.end())
            << c.what;
    }
    // Thinned as the screen sees it: the jitter goes before any step of the walk does.
    const std::vector<int> half = thin_for_display(walk, 15000);
    // Even indices are the steps, 1e-4 degrees or about 11 metres apart; the odd one after each is
    // the jitter of 1e-7, about a centimetre. There are 10 000 steps, so a limit of 15 000 has
    // room for all of them.
    EXPECT_GE(half.size(), 10000u);
    int jitter = 0;
    // The two ends are skipped: the last index, 19999, is odd but is kept as the end of the track.
    // What is counted is the odd indices in between.
    for (size_t i = 1; i + 1 < half.size(); ++i)
        jitter += half[i] % 2;
    EXPECT_EQ(jitter, 0);
}

TEST(transport_file, loads_and_saves_the_choices)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("calories_transport.txt");
    QMap<QString, int> map;
    // An entry from before, to tell a load that fails from one that replaces the map.
    map.insert(QStringLiteral("kept"), 2);
    load_calories_transport(map, path);
    EXPECT_EQ(map.value("kept"), 2) << "a missing file changes nothing";

    // The first line is trimmed on both sides. The line for c has three fields and is dropped, as
    // is the one with an empty name. A value that is no number counts as 0, so d is kept. b stands
    // twice and ends as 3, from its later line.
    ASSERT_TRUE(track_test::write_all(path, "  fs:/log1.kml123;1  \n"
                                            "b;;2\n"
                                            "c;1;2\n"
                                            ";3\n"
                                            "d;x\n"
                                            "b;3\n"
                                            "\xe6\x97\xa5.kml;2\n"));
    load_calories_transport(map, path);
    QMap<QString, int> expected;
    expected.insert(QStringLiteral("fs:/log1.kml123"), 1);
    expected.insert(QStringLiteral("b"), 3);
    expected.insert(QStringLiteral("d"), 0);
    expected.insert(QString::fromUtf8("\xe6\x97\xa5.kml"), 2);
    // The entry "kept" is gone: a file that can be read replaces the map and is not merged into
    // it.
    EXPECT_EQ(map, expected);

    ASSERT_TRUE(save_calories_transport(map, path));
    // QMap goes through its keys in sorted order, so the file comes out the same whatever order
    // the entries were put in. A value of 0 is written like any other.
    EXPECT_EQ(track_test::read_all(path), QByteArray("b;3\nd;0\nfs:/log1.kml123;1\n\xe6\x97\xa5.kml;2\n"));
    ASSERT_TRUE(save_calories_transport(QMap<QString, int>(), path));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(track_test::read_all(path).isEmpty());
    // An empty file is a valid list of no choices and clears the map, whereas the missing file
    // above left it alone.
    load_calories_transport(map, path);
    EXPECT_TRUE(map.isEmpty());
    // The missing folders are not made; the save reports failure.
    EXPECT_FALSE(save_calories_transport(expected, dir.filePath("no/folder/x.txt")));
}

TEST(log_list_style, styles_by_index)
{
    log_list_style s;
    ASSERT_TRUE(get_list_style(7, s));
    EXPECT_EQ(s.colour_light, "#959595");
    EXPECT_EQ(s.colour_dark, "#6A6A6A");
    EXPECT_EQ(s.title_bg_selected, "title_bg_5_list_1.png");
    // The same struct is filled again, so each call has to overwrite what the one before left in
    // it.
    ASSERT_TRUE(get_list_style(0, s));
    EXPECT_EQ(s.title_bg_normal, "title_bg_1_list_0.png");
    EXPECT_EQ(s.point_normal, "log_point_1_normal.png");
    EXPECT_EQ(s.point_focused_again, "log_point_1_focused.png");
    ASSERT_TRUE(get_list_style(2, s));
    EXPECT_EQ(s.colour_light, "#63D73A");
    // An index out of range returns false and must leave the caller's struct as it was.
    log_list_style untouched;
    untouched.colour_dark = QStringLiteral("same");
    EXPECT_FALSE(get_list_style(-1, untouched));
    EXPECT_EQ(untouched.colour_dark, "same");

    // The counter lives on between calls, so it is reset first. Passing true gives -1 and starts
    // over; each false gives the next number from 0.
    EXPECT_EQ(next_list_id(true), -1);
    EXPECT_EQ(next_list_id(false), 0);
    EXPECT_EQ(next_list_id(false), 1);
    EXPECT_EQ(next_list_id(false), 2);
    EXPECT_EQ(next_list_id(true), -1);
    EXPECT_EQ(next_list_id(false), 0);
}

TEST(log_list_style, log_kind_of_a_name)
{
    // The extension counts with its dot, in lower case, and anywhere in the text: "kml.gpx.bak" is
    // 2 because the leading kml has no dot, and "dir.kml/x" is 0 through its folder. With two
    // extensions, as in "x.kml.csv", the kml decides although csv comes last. Nothing found gives
    // -1.
    const struct
    {
        QString name;
        int kind;
    } cases[] = {{"a.gpx", 2},    {"x.kml.csv", 0}, {"A.GPX", -1},      {QString(), -1}, {"", -1},
                 {"log.nmea", 1}, {"t.csv", 3},     {"kml.gpx.bak", 2}, {"dir.kml/x", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(get_log_kind(c.name), c.kind) << qPrintable(c.name);
}

// One rule for the viewer's figures, its photos, its details dialog and its
// conversions: a type or a file name that holds either code, in that case.
TEST(log_list_style, walk_or_run_by_type_or_name)
{
    // The code may stand alone, inside a file name, or behind another code, as in "SipCmdDurIdo".
    // One letter short or in another case it does not match.
    const struct
    {
        const char* text;
        bool walk_or_run;
    } cases[] = {{"CopCmd", true},         {"DurIdo", true},
                 {"SipCmd", false},        {"SipMan", false},
                 {"Schedule", false},      {"", false},
                 {"copcmd", false},        {"DURIDO", false},
                 {"CopCm", false},         {"CopCmd2014022608210020140226085220.kml", true},
                 {"x_DurIdo_1.gpx", true}, {"SipCmdDurIdo", true}};
    for (const auto& c : cases)
        EXPECT_EQ(is_command_log(QString::fromUtf8(c.text)), c.walk_or_run) << c.text;
    // A null text is a different thing from the empty one in the table and has to give the same
    // answer.
    EXPECT_FALSE(is_command_log(QString()));
}

TEST(log_list_style, marker_icons_for_each_state)
{
    // The name has two independent parts. States 0 and 1 switch between normal and focused and
    // keep a _pic ending; 2 adds the ending and 3 removes it, keeping the focus. A colour instead
    // of an icon stays light for 0 and turns dark for 1 and 3. Start and end icons stay as they
    // are. A name with a folder, an unknown name or an unknown state gives an empty text.
    const struct
    {
        const char* icon;
        int state;
        const char* result;
    } cases[] = {
        {"log_point_3_normal.png", 1, "log_point_3_focused.png"},
        {"log_point_3_normal.png", 2, "log_point_3_normal_pic.png"},
        {"log_point_3_normal.png", 0, "log_point_3_normal.png"},
        {"log_point_3_normal.png", 3, "log_point_3_normal.png"},
        {"log_point_3_focused.png", 2, "log_point_3_focused_pic.png"},
        {"log_point_2_focused_pic.png", 0, "log_point_2_normal_pic.png"},
        {"log_point_2_focused_pic.png", 3, "log_point_2_focused.png"},
        {"log_point_2_focused_pic.png", 2, "log_point_2_focused_pic.png"},
        {"log_point_5_normal_pic.png", 1, "log_point_5_focused_pic.png"},
        {"#63D73A", 0, "#63D73A"},
        {"#63D73A", 1, "#3DB413"},
        {"#63D73A", 3, "#3DB413"},
        {"log_point_4_start.png", 1, "log_point_4_start.png"},
        {"log_point_4_end.png", 2, "log_point_4_end.png"},
        {"/opt/x/resource/pic/default/viewer/log_point_1_normal.png", 1, ""},
        {"log_point_1_normal.png", 9, ""},
        {"unknown.png", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(get_marker_icon(c.icon, c.state), QString(c.result)) << c.icon << " state " << c.state;
    // The number in the icon's name is carried over, whatever its focus or _pic ending. A name
    // without such a number, or an empty one, falls back to icon 1.
    EXPECT_EQ(get_start_icon("log_point_4_focused.png"), "log_point_4_start.png");
    EXPECT_EQ(get_end_icon("log_point_2_normal_pic.png"), "log_point_2_end.png");
    EXPECT_EQ(get_start_icon("other.png"), "log_point_1_start.png");
    EXPECT_EQ(get_end_icon(""), "log_point_1_end.png");
}

TEST(file_helpers, read_and_replace_whole_files)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ctrl");
    // Filled beforehand to show that a failed read empties it, so a caller never takes old bytes
    // for the file's.
    QByteArray out("stale");
    EXPECT_FALSE(read_file_data(path, out));
    EXPECT_TRUE(out.isEmpty());
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end. The 0xff shows that the bytes are not converted as text either.
    const QByteArray data("\0binary\xff", 8);
    ASSERT_TRUE(write_file_data(path, data));
    ASSERT_TRUE(read_file_data(path, out));
    EXPECT_EQ(out, data);
    // Three bytes over eight: the file must be replaced as a whole, with no rest of the longer
    // content behind the new one.
    ASSERT_TRUE(write_file_data(path, "new"));
    ASSERT_TRUE(read_file_data(path, out));
    EXPECT_EQ(out, QByteArray("new"));
    // A folder that does not exist is not made, and nothing is written.
    EXPECT_FALSE(write_file_data(dir.filePath("none/ctrl"), data));
}
