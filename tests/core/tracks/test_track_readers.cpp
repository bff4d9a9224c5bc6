// The four readers: the device's and our own files read as before, standard files
// read as their formats define them, and bad input refused without loss.
#include "class_gps_info.h"
#include "track_test_util.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// An expected point in the order time, longitude, latitude, altitude. Each is text, as the record
// holds it, and the time is in seconds from the GPS epoch; an empty time means that none was read.
struct point
{
    const char* time;
    const char* lon;
    const char* lat;
    const char* alt;
};

// Compares the texts, not the numbers they stand for, so a lost zero or a trimmed blank counts as
// a difference.
void expect_points(const class_gps_info& info, std::initializer_list<point> expected, const char* what)
{
    const QList<gps_loc> got = info.get_points();
    // Stops this helper when the counts differ, since the loop below would otherwise reach past
    // the end of the list. The calling test goes on to its next case.
    ASSERT_EQ(got.size(), int(expected.size())) << what;
    int i = 0;
    for (const point& e : expected) {
        EXPECT_EQ(got.at(i).time, QString::fromUtf8(e.time)) << what << " point " << i;
        EXPECT_EQ(got.at(i).longitude, QString::fromUtf8(e.lon)) << what << " point " << i;
        EXPECT_EQ(got.at(i).latitude, QString::fromUtf8(e.lat)) << what << " point " << i;
        EXPECT_EQ(got.at(i).altitude, QString::fromUtf8(e.alt)) << what << " point " << i;
        ++i;
    }
}

// 2020-01-01 03:00:00 UTC in seconds from 1980-01-06.
const char* const t_0300 = "1261882800";

} // namespace

// ---- KML ----------------------------------------------------------------------------

TEST(kml_reader, reads_the_systems_own_layout_with_its_texts)
{
    // The second line holds the device's value for no position. The third point must take the
    // third time, 10 seconds after the first: 1261882810 and not 1261882805. Its altitude is empty
    // behind the comma and stays empty, it is not turned into 0.
    const QByteArray kml = track_test::kml_path_document("139.7671,35.6812,40\n"
                                                         "65535.00000000000000,65535.00000000000000,0\n"
                                                         "135.4959,34.7025,\n",
                                                         "2020-01-01T12:00:00+09:00,\n"
                                                         "2020-01-01T12:00:05+09:00,\n"
                                                         "2020-01-01T12:00:10+09:00,\n");
    class_gps_info info;
    info.parse(kml, class_gps_info::KIND_KML);
    ASSERT_EQ(info.get_status(), 1);
    // The descriptive texts are public fields of the record, filled by the same parse as the
    // points; an empty description in the file stays an empty text.
    EXPECT_EQ(info._document_name, "Paths");
    EXPECT_EQ(info._document_description, "");
    EXPECT_EQ(info._style_id, "yellowLineGreenPoly");
    EXPECT_EQ(info._style_line_color, "7f00ffff");
    EXPECT_EQ(info._style_line_width, "4");
    EXPECT_EQ(info._style_poly_color, "7f00ffff");
    EXPECT_EQ(info._mark_name, "Absolute Extruded");
    EXPECT_EQ(info._mark_styleUrl, "#yellowLineGreenPoly");
    EXPECT_EQ(info._mark_ls_extrude, "1");
    EXPECT_EQ(info._mark_tessellate, "1");
    // The position without a fix is skipped; the next line keeps its own time line.
    expect_points(info, {{t_0300, "139.7671", "35.6812", "40"}, {"1261882810", "135.4959", "34.7025", ""}},
                  "own layout");
}

TEST(kml_reader, takes_texts_by_tag_and_parent)
{
    // How often a tag occurs decides how its text is found: a single name serves both the document
    // and the mark, two names are told apart by their parents, and with three neither is taken. An
    // empty text in a row means that nothing may be picked up.
    struct
    {
        const char* kml;
        const char* document_name;
        const char* mark_name;
        const char* style_url;
    } cases[] = {
        // One name anywhere serves both.
        {"<kml><Placemark><name> Only </name><styleUrl>#s</styleUrl></Placemark></kml>", "Only", "Only",
         "#s"},
        // Two: each by its parent.
        {"<kml><Document><name>D</name><Placemark><name>P</name></Placemark></Document></kml>", "D", "P", ""},
        // Three names: none; two styleUrls with no parent asked for: none.
        {"<kml><name>a</name><name>b</name><name>c</name><styleUrl>x</styleUrl><styleUrl>y</styleUrl></kml>",
         "", "", ""},
        // Entities are resolved, and a CDATA section is text.
        {"<kml><Document><name>A &amp; "
         "B</name><Placemark><name><![CDATA[<P>]]></name></Placemark></Document></kml>",
         "A & B", "<P>", ""},
    };
    for (const auto& c : cases) {
        // A new record for each row, since a parse adds to what is there and a text from the row
        // before could hide a missing one.
        class_gps_info info;
        info.parse(c.kml, class_gps_info::KIND_KML);
        ASSERT_EQ(info.get_status(), 1) << c.kml;
        EXPECT_EQ(info._document_name, QString::fromUtf8(c.document_name)) << c.kml;
        EXPECT_EQ(info._mark_name, QString::fromUtf8(c.mark_name)) << c.kml;
        EXPECT_EQ(info._mark_styleUrl, QString::fromUtf8(c.style_url)) << c.kml;
        // None of these documents holds coordinates, and the parse still succeeds: texts without
        // points are valid input.
        EXPECT_EQ(info.point_count(), 0) << c.kml;
    }
}

TEST(kml_reader, reads_kml_22_coordinates_in_every_element)
{
    // A tuple without an altitude gives the text 0, unlike the device's layout, where an empty
    // altitude behind its comma stays empty. A TimeStamp belongs to a place with a single point:
    // the LineString with two tuples gets no time from its own. Tuples are separated by blanks or
    // line breaks, yet blanks around commas keep a tuple together, as in 139.1 , 35.1 , 5.
    struct
    {
        const char* what;
        // In the gx:Track row the times and positions are paired by their order. The third pair is
        // dropped because latitude 95 is off the globe, and the second, 12:00:01.250 at +09:00,
        // becomes 1261882801.25. The second track has no when elements, so its point stays without
        // a time.
        QByteArray kml;
        // The limits themselves count as valid: -180,-90 is kept while 180.5 and 95 are not. An
        // empty list means a successful parse without points.
        std::initializer_list<point> points;
    } cases[] = {
        {"tuples on one line, altitude optional",
         "<kml><LineString><coordinates>139.1,35.1,10 139.2,35.2 "
         "139.3,35.3,30</coordinates></LineString></kml>",
         {{"", "139.1", "35.1", "10"}, {"", "139.2", "35.2", "0"}, {"", "139.3", "35.3", "30"}}},
        {"one pair per line keeps its time line",
         "<kml><coordinates>139.1,35.1\n139.2,35.2</coordinates>"
         "<KTQPositioningTime>2020-01-01T12:00:00+09:00,\n2020-01-01T03:00:01Z,</KTQPositioningTime></kml>",
         {{t_0300, "139.1", "35.1", "0"}, {"1261882801", "139.2", "35.2", "0"}}},
        {"tuples split over indented lines, as other programs write them",
         "<kml><coordinates>\n      139.1,35.1,1\n      139.2,35.2,2\n    </coordinates></kml>",
         {{"", "139.1", "35.1", "1"}, {"", "139.2", "35.2", "2"}}},
        {"blanks around the commas are the system's own tuple",
         "<kml><coordinates>139.1 , 35.1 , 5</coordinates></kml>",
         {{"", "139.1", "35.1", "5"}}},
        {"several places, each with its TimeStamp",
         "<kml><Placemark><TimeStamp><when>2020-01-01T12:00:00+09:00</when></TimeStamp>"
         "<Point><coordinates>1,2,3</coordinates></Point></Placemark>"
         "<Placemark><Point><coordinates>4,5,6</coordinates></Point></Placemark>"
         "<Placemark><TimeStamp><when>2020-01-01T03:00:00.5Z</when></TimeStamp>"
         "<LineString><coordinates>7,8 9,10</coordinates></LineString></Placemark></kml>",
         {{t_0300, "1", "2", "3"}, {"", "4", "5", "6"}, {"", "7", "8", "0"}, {"", "9", "10", "0"}}},
        {"a comment inside coordinates does not end them",
         "<kml><coordinates>1,2,3\n<!-- paused -->\n4,5,6 <![CDATA[7,8,9]]></coordinates></kml>",
         {{"", "1", "2", "3"}, {"", "4", "5", "6"}, {"", "7", "8", "9"}}},
        {"positions outside the globe, NaN and infinity are no points",
         "<kml><coordinates>1,95,0 181,1,0 -180,-90,1 nan,1,0 1,inf,0 180.5,0 x,y,z</coordinates></kml>",
         {{"", "-180", "-90", "1"}}},
        {"gx:Track pairs each when with its gx:coord",
         "<kml xmlns:gx='http://www.google.com/kml/ext/2.2'><Placemark><gx:MultiTrack><gx:Track>"
         "<when>2020-01-01T03:00:00Z</when><when>2020-01-01T12:00:01.250+09:00</when><when>junk</when>"
         "<gx:coord>139.1 35.1 10</gx:coord><gx:coord> 139.2  35.2 </gx:coord><gx:coord>139.3 95 3</gx:coord>"
         "<gx:angles>0 0 0</gx:angles></gx:Track><gx:Track><gx:coord>1 2 3</gx:coord></gx:Track>"
         "</gx:MultiTrack></Placemark></kml>",
         {{t_0300, "139.1", "35.1", "10"}, {"1261882801.25", "139.2", "35.2", "0"}, {"", "1", "2", "3"}}},
        {"Windows line ends",
         "<kml><coordinates>1,2,3\r\n4,5,6\r\n</coordinates></kml>",
         {{"", "1", "2", "3"}, {"", "4", "5", "6"}}},
        {"tuples with one value or four are no points",
         "<kml><coordinates>1 1,2,3,4 65535.00000000000000,1</coordinates></kml>",
         {}},
        {"no coordinates at all", "<kml><Document><name>x</name></Document></kml>", {}},
    };
    for (const auto& c : cases) {
        class_gps_info info;
        info.parse(c.kml, class_gps_info::KIND_KML);
        // Rows without a valid tuple must also reach status 1: a bad position costs its own point
        // and not the file.
        ASSERT_EQ(info.get_status(), 1) << c.what;
        expect_points(info, c.points, c.what);
    }
}

TEST(kml_reader, reads_each_time_line_without_its_commas_and_trimmed)
{
    // The device's own form is read the quick way; every other form must come out as
    // the general rule says.
    const char* const lines[] = {"2020-01-01T12:00:00+09:00,",
                                 "2020-01-01T03:00:00Z",
                                 " 2020-01-01T12:00:00+09:00 ,",
                                 "2020-01-01T12:00:00,+09:00,",
                                 "2020-01-01T03:00:00.5Z,",
                                 "2020-02-30T03:00:00Z,",
                                 "2020-01-01T12:00:00+09:60,",
                                 "2020-01-02T12:00:00+09:00,,",
                                 "2020-01-01T12:00:00+09:00,",
                                 ",",
                                 "",
                                 "junk,"};
    QByteArray coordinates;
    QByteArray times;
    for (const char* line : lines) {
        // Each line gets the same position, so the points differ only in their times and an
        // unreadable time cannot be confused with a skipped position.
        coordinates += "139.7,35.6,10\n";
        times += QByteArray(line) + '\n';
    }
    class_gps_info info;
    info.parse(track_test::kml_path_document(coordinates, times), class_gps_info::KIND_KML);
    const QList<gps_loc> points = info.get_points();
    // All twelve lines give a point, the empty one and the junk included. A line that was left out
    // would move the times behind it to the wrong points.
    ASSERT_EQ(points.size(), int(std::size(lines)));
    for (int i = 0; i < points.size(); ++i) {
        // The general rule, spelled out: remove every comma, trim, then convert. For
        // 2020-01-01T12:00:00,+09:00, the inner comma goes too and a valid time is left, while 30
        // February gives an empty text.
        const QString line = QString::fromLatin1(lines[i]).remove(QLatin1Char(',')).trimmed();
        EXPECT_EQ(points.at(i).time, class_gps_info::iso_time_to_gps_seconds(line)) << lines[i];
    }
    // Ties the comparison to a known number; if the conversion gave an empty text for everything,
    // the loop above would still pass.
    EXPECT_EQ(points.at(0).time, t_0300);
}

TEST(kml_reader, refuses_malformed_xml_and_keeps_what_it_had)
{
    class_gps_info info;
    info.parse("<kml><coordinates>1,2,3</coordinates></kml>", class_gps_info::KIND_KML);
    ASSERT_EQ(info.point_count(), 1);
    // Set by hand so that a failed parse which clears or rewrites the texts is noticed.
    info._mark_name = QStringLiteral("kept");
    // In the first document with a wrong end tag the tuple is complete before the error appears.
    // It may not be added, so points can join the record only once the whole document has proved
    // well-formed.
    for (const char* bad : {"", "<kml><coordinates>1,2,3</coordinate></kml>", "<kml>", "<kml></kml><kml/>",
                            "<kml a='1' a='2'/>", "<kml>\x01</kml>", "not xml"}) {
        info.parse(bad, class_gps_info::KIND_KML);
        // -2 is the status for content that was refused. The record is the same through the loop,
        // so the one point and the text have to survive each failure in turn.
        EXPECT_EQ(info.get_status(), -2) << bad;
        EXPECT_FALSE(info.get_error().isEmpty()) << bad;
        EXPECT_EQ(info.point_count(), 1) << bad;
        EXPECT_EQ(info._mark_name, "kept") << bad;
    }
    // The end tag that does not fit stands on the third line, and the message must point there,
    // not at the start tag on the second.
    info.parse("<kml>\n<a>\n</b></kml>", class_gps_info::KIND_KML);
    EXPECT_TRUE(info.get_error().startsWith("line 3")) << qPrintable(info.get_error());
}

// ---- NMEA ---------------------------------------------------------------------------

TEST(nmea_reader, makes_one_point_per_fix_by_its_time_of_day)
{
    // 2020-01-01 03:00:00 UTC and the seconds after it.
    const char* const t1 = "1261882801";
    // Two seconds after t_0300, for the fixes at 03:00:02.
    const char* const t2 = "1261882802";
    // The reader writes degrees with 15 decimals; 3500.0 in a sentence means 35 degrees and 00.0
    // minutes.
    const char* const lat = "35.000000000000000";
    const char* const lon = "139.000000000000000";
    // Sentences with the same time of day are merged into one point, with the date from RMC and
    // the altitude from GGA; a fix without a GGA gets altitude 0. Degrees come from degrees and
    // minutes: 13946.0260 is 139 + 46.026 / 60 = 139.7671, which a double prints as
    // 139.767099999999999.
    struct
    {
        // With several talkers in one epoch the first one counts: altitude 10 and not 99, latitude
        // 35 and not 36. The last RMC of that row has the same time of day but the next date, so
        // it starts a point of its own, 86400 seconds later. If a talker repeats its sentence for
        // the same second, that too is a new point.
        const char* what;
        // A GGA has no date and takes it from a dated neighbour. The one at 23:59:59 stands before
        // an RMC of 2 January at 00:00:00 and therefore belongs to 1 January: 1261958399, one
        // second before it. Where no sentence gives a date, the time stays empty.
        QByteArray nmea;
        // Status V or quality 0 makes a sentence void. At 03:00:02 the RMC is void and the GGA is
        // not, so the point remains but has no time: the date of a void RMC is not used. Fractions
        // are rounded to the millisecond, so 030000.9996 becomes the next second, while the
        // unreadable 03000x costs only the time.
        std::initializer_list<point> points;
    } cases[] = {
        {"RMC then GGA per point, our own old lines (RMC status empty)",
         "$GPRMC,000000.000,,3540.8600,N,13946.0260,E,,,060180,,*4C\n"
         "$GPGGA,000000.000,3540.8600,N,13946.0260,E,1,,,40,,,,*6B\n",
         {{"0", "139.767099999999999", "35.681000000000004", "40"}}},
        {"a log that starts with an RMC: each fix its own altitude",
         "$GPRMC,030000,A,3500.0,N,13900.0,E,,,010120,,\n"
         "$GPGGA,030001,3500.0,N,13900.0,E,1,,,11,,,,\n$GPRMC,030001,A,3500.0,N,13900.0,E,,,010120,,\n"
         "$GPGGA,030002,3500.0,N,13900.0,E,1,,,12,,,,\n$GPRMC,030002,A,3500.0,N,13900.0,E,,,010120,,\n",
         {{t_0300, lon, lat, "0"}, {t1, lon, lat, "11"}, {t2, lon, lat, "12"}}},
        {"a sentence with a bad checksum leaves its fix to the other sentence",
         "$GPRMC,030000,A,3500.0,N,13900.0,E,,,010120,,\n$GPGGA,030000,3500.0,N,13900.0,E,1,,,10,,,,\n"
         "$GPRMC,030001,A,3500.0,N,13900.0,E,,,010120,,*00\n$GPGGA,030001,3500.0,N,13900.0,E,1,,,11,,,,\n"
         "$GPRMC,030002,A,3500.0,N,13900.0,E,,,010120,,\n$GPGGA,030002,3500.0,N,13900.0,E,1,,,12,,,,*00\n",
         {{t_0300, lon, lat, "10"}, {t1, lon, lat, "11"}, {t2, lon, lat, "0"}}},
        {"RMC only: one point per sentence",
         "$GPRMC,030000,A,3500.0,N,13900.0,E,,,010120,,\n$GPRMC,030001,A,3500.0,N,13900.6,E,,,010120,,\n",
         {{t_0300, lon, lat, "0"}, {t1, "139.010000000000019", lat, "0"}}},
        {"GGA only, no date anywhere: positions without an invented time",
         "$GPGGA,030000,3500.0,N,13900.0,E,1,,,10,,,,\n$GPGGA,030001,3500.0,N,13900.0,E,1,,,11,,,,\n",
         {{"", lon, lat, "10"}, {"", lon, lat, "11"}}},
        {"GGA between dated fixes and past midnight takes the date around it",
         "$GPGGA,235959,3500.0,N,13900.0,E,1,,,9,,,,\n$GPRMC,000000,A,3500.0,N,13900.0,E,,,020120,,\n"
         "$GPGGA,000001,3500.0,N,13900.0,E,1,,,10,,,,\n",
         {{"1261958399", lon, lat, "9"}, {"1261958400", lon, lat, "0"}, {"1261958401", lon, lat, "10"}}},
        {"ZDA gives the date of GGA-only fixes",
         "$GPZDA,030000.00,01,01,2020,00,00\n$GPGGA,030000.00,3500.0,N,13900.0,E,1,,,10,,,,\n",
         {{t_0300, lon, lat, "10"}}},
        {"the talkers of today's receivers, not proprietary sentences",
         "$GNRMC,030000,A,3500.0,N,13900.0,E,,,010120,,,A\n$GNGGA,030000,3500.0,N,13900.0,E,1,,,10,,,,\n"
         "$GLRMC,030001,A,3500.0,N,13900.0,E,,,010120,,\n$GARMC,030002,A,3500.0,N,13900.0,E,,,010120,,\n"
         "$GBGGA,030002,3500.0,N,13900.0,E,1,,,12,,,,\n$BDRMC,030003,A,3500.0,N,13900.0,E,,,010120,,\n"
         "$PGRMC,030004,A,3500.0,N,13900.0,E,,,010120,,\n$GPGSV,3,1,11\n$GNGSA,A,3\n\n",
         {{t_0300, lon, lat, "10"},
          {t1, lon, lat, "0"},
          {t2, lon, lat, "12"},
          {"1261882803", lon, lat, "0"}}},
        {"a multi-constellation receiver: GGA and RMC of each talker for one epoch make one point",
         "$GPGGA,030000.00,3500.0,N,13900.0,E,1,,,10,,,,\n$GAGGA,030000.00,3500.0,N,13900.0,E,1,,,99,,,,\n"
         "$GPRMC,030000.00,A,3500.0,N,13900.0,E,,,010120,,\n$GARMC,030000.00,A,3600.0,N,13900.0,E,,,010120,,"
         "\n"
         "$GPGGA,030001.00,3500.0,N,13900.0,E,1,,,11,,,,\n$GAGGA,030001.00,3500.0,N,13900.0,E,1,,,99,,,,\n"
         "$GPRMC,030001.00,A,3500.0,N,13900.0,E,,,010120,,\n$GARMC,030001.00,A,3600.0,N,13900.0,E,,,010120,,"
         "\n"
         "$GPRMC,030001.00,A,3500.0,N,13900.0,E,,,020120,,\n",
         {{t_0300, lon, lat, "10"}, {t1, lon, lat, "11"}, {"1261969201", lon, lat, "0"}}},
        {"our own layout: two points of one second repeat the talker and stay two",
         "$GPGGA,030000.000,3500.0,N,13900.0,E,1,,,10,,,,\n$GPRMC,030000.000,A,3500.0,N,13900.0,E,,,010120,,"
         "\n"
         "$GPGGA,030000.000,3500.0,N,13900.0,E,1,,,11,,,,\n$GPRMC,030000.000,A,3500.0,N,13900.0,E,,,010120,,"
         "\n",
         {{t_0300, lon, lat, "10"}, {t_0300, lon, lat, "11"}}},
        {"void fixes are no points: RMC status V, GGA quality 0",
         "$GPRMC,030000,V,3500.0,N,13900.0,E,,,010120,,\n$GPGGA,030000,3500.0,N,13900.0,E,0,,,10,,,,\n"
         "$GPRMC,030001,V,,,,,,,010120,,\n$GPGGA,030001,,,,,0,,,,,,,,\n"
         "$GPRMC,030002,V,3500.0,N,13900.0,E,,,010120,,\n$GPGGA,030002,3500.0,N,13900.0,E,1,,,12,,,,\n",
         {{"", lon, lat, "12"}}},
        {"CR CR LF, LF and CR line ends",
         "$GPRMC,030000,A,3500.0,N,13900.0,E,,,010120,,*11\r\r\n$GPGGA,030000,3500.0,N,13900.0,E,1,,,10,,,,*"
         "7F\r\r\n"
         "$GPRMC,030001,A,3500.0,N,13900.0,E,,,010120,,*10\n$GPRMC,030002,A,3500.0,N,13900.0,E,,,010120,,*"
         "13\r",
         {{t_0300, lon, lat, "10"}, {t1, lon, lat, "0"}, {t2, lon, lat, "0"}}},
        {"blanks around the time, and fractions rounded to the millisecond",
         "$GPRMC, 030000.0004 "
         ",A,3500.0,N,13900.0,E,,,010120,,\n$GPRMC,030000.9996,A,3500.0,N,13900.0,E,,,010120,,\n"
         "$GPRMC,03000x,A,3500.0,N,13900.0,E,,,010120,,\n",
         {{t_0300, lon, lat, "0"}, {t1, lon, lat, "0"}, {"", lon, lat, "0"}}},
        {"southern and western halves are negative; fractions of a second are kept",
         "$GPRMC,123519.75,A,3530.0000,S,00015.0000,W,022.4,084.4,230394,003.1,W\r\n"
         "$GPGGA,123519.75,3530.0000,S,00015.0000,W,1,08,0.9,545.4,M,46.9,M,,\r\n",
         {{"448461319.75", "-0.250000000000000", "-35.500000000000000", "545.4"}}},
        {"a position outside the globe is no point",
         "$GPRMC,030000,A,9500.0,N,13900.0,E,,,010120,,\n$GPRMC,030001,A,3500.0,N,18100.0,E,,,010120,,\n",
         {}},
        {"lower-case checksum digits are a checksum too",
         "$GPRMC,000000,A,3500.0,N,13900.0,E,,,060180,,*1f\n$GPGGA,000000,3500.0,N,13900.0,E,1,,,7,,,,*4a\n",
         {{"0", lon, lat, "7"}}},
    };
    for (const auto& c : cases) {
        class_gps_info info;
        info.parse(c.nmea, class_gps_info::KIND_NMEA);
        // Not fatal, so the points of a row are still compared when its status is wrong.
        EXPECT_EQ(info.get_status(), 1) << c.what;
        expect_points(info, c.points, c.what);
    }
}

TEST(nmea_reader, reads_3540_8600_north_as_35_681)
{
    // Converts in place: 3540.86 is 35 degrees and 40.86 minutes, and 40.86 / 60 = 0.681.
    double v = 3540.86;
    class_gps_info::nmea_to_degrees(v);
    EXPECT_NEAR(v, 35.681, 1e-12);
    class_gps_info info;
    // Longitude 0 is a real position and may not be taken for a missing one. The bare GGA behind
    // it has no fields and adds no second point.
    info.parse("$GPRMC,000000,A,3540.8600,N,0,E,,,010120,,\n$GPGGA\n", class_gps_info::KIND_NMEA);
    ASSERT_EQ(info.point_count(), 1);
    const QString lat = info.get_points().first().latitude;
    EXPECT_NEAR(lat.toDouble(), 35.681, 1e-12);
    // What follows the decimal point is counted: the text must have exactly 15 decimals, whatever
    // the value.
    EXPECT_EQ(lat.size() - lat.indexOf('.') - 1, 15) << qPrintable(lat);
}

TEST(nmea_reader, never_fails_and_reads_no_further_than_its_input)
{
    // The texts break off where the next field, checksum digit or line end would follow, or hold
    // nothing but separators.
    for (const char* junk :
         {"", "$GPRMC", "$GPRMC,", "$GPGGA,1,2,3", "\xff\xfe$GP", "$GPRMC*", "$GP*ZZ", ",,,,"}) {
        class_gps_info info;
        info.parse(junk, class_gps_info::KIND_NMEA);
        // Unlike the XML readers this one has no refusal for bad content: what it cannot use is
        // passed over and the status is 1 even for empty input.
        EXPECT_EQ(info.get_status(), 1) << junk;
        EXPECT_EQ(info.point_count(), 0) << junk;
    }
}

// ---- GPX ----------------------------------------------------------------------------

TEST(gpx_reader, reads_every_track_and_segment_and_only_track_points)
{
    // Points of both tracks and all their segments form one list in file order; the waypoint and
    // the route point stay out. Only direct children of a track point count, so the time of 1999
    // inside its extensions is ignored, and of two ele elements the first is taken, 2 and not 9.
    const QByteArray gpx = R"(<?xml version="1.0"?>
<gpx version="1.1" creator="x" xmlns="http://www.topografix.com/GPX/1/1">
  <wpt lat="1" lon="1"><time>2020-01-01T00:00:00Z</time></wpt>
  <trk><name>a</name>
    <trkseg>
      <trkpt lat="35.1" lon="139.1"><ele>1</ele><time>2020-01-01T03:00:00Z</time></trkpt>
      <!-- a comment is no point -->
      <extensions><x/></extensions>
    </trkseg>
    <trkseg>
      <trkpt lat="35.2" lon="139.2"><time>2020-01-01T03:00:01.250Z</time><ele>2</ele><ele>9</ele></trkpt>
    </trkseg>
  </trk>
  <rte><rtept lat="5" lon="5"/></rte>
  <trk>
    <trkseg>
      <trkpt lat=" 35.3" lon="139.3"><ele>3</ele><time>2020-01-01T12:00:02+09:00</time>
        <extensions><time>1999-01-01T00:00:00Z</time></extensions></trkpt>
      <trkpt lat="35.4" lon="139.4"/>
    </trkseg>
  </trk>
</gpx>
)";
    class_gps_info info;
    info.parse(gpx, class_gps_info::KIND_GPX);
    ASSERT_EQ(info.get_status(), 1);
    // The latitude keeps the blank it has in the attribute, as the text is stored unchanged once
    // it proves to be a number. A point without ele has an empty altitude here, where the KML
    // reader puts 0 for a tuple of two values.
    expect_points(info,
                  {{t_0300, "139.1", "35.1", "1"},
                   {"1261882801.25", "139.2", "35.2", "2"},
                   {"1261882802", "139.3", " 35.3", "3"},
                   {"", "139.4", "35.4", ""}},
                  "tracks");
}

TEST(gpx_reader, reads_times_as_iso_8601_gives_them)
{
    // A zone is turned into UTC: 22:00 at -05:00 on 31 December is 03:00 on 1 January. A time
    // without a zone counts as UTC. The fraction is rounded to milliseconds, so .9996 carries into
    // the next second. Before the epoch the number is negative: -315964800 + 0.5 = -315964799.5.
    struct
    {
        const char* time;
        const char* seconds;
    } cases[] = {
        {"2020-01-01T03:00:00Z", t_0300},
        {"2020-01-01T03:00:00.9996Z", "1261882801"},
        {"2020-01-01T12:00:00+09:00", t_0300},
        {"2019-12-31T22:00:00-05:00", t_0300},
        {"2020-01-01T12:00:00+0900", t_0300},
        {"2020-01-01T03:00:00", t_0300},
        {" 2020-01-01T03:00:00Z ", t_0300},
        {"1980-01-06T00:00:00Z", "0"},
        {"2020-01-01X03:00:00Q", t_0300}, // what this reader always took
        {"1970-01-01T00:00:00.5Z", "-315964799.5"},
        {"2020-13-01T03:00:00Z", ""},
        {"yesterday", ""},
    };
    for (const auto& c : cases) {
        class_gps_info info;
        info.parse(QByteArray("<gpx><trk><trkseg><trkpt lat='1' lon='2'><time>") + c.time +
                       "</time></trkpt></trkseg></trk></gpx>",
                   class_gps_info::KIND_GPX);
        // An unreadable time does not cost the point; it stays in the list with an empty time.
        ASSERT_EQ(info.point_count(), 1) << c.time;
        EXPECT_EQ(info.get_points().first().time, QString::fromUtf8(c.seconds)) << c.time;
    }
}

TEST(gpx_reader, refuses_what_is_not_gpx)
{
    // The root has to be gpx without a prefix, whatever else is well-formed. The other texts fail
    // as XML: a start tag closed by the wrong end tag, no root at all, and two roots.
    for (const char* bad : {"<kml/>", "<gpx:gpx xmlns:gpx='x'/>", "<gpx><trk></gpx>", "", "<gpx/><gpx/>"}) {
        class_gps_info info;
        info.parse(bad, class_gps_info::KIND_GPX);
        EXPECT_EQ(info.get_status(), -2) << bad;
        EXPECT_EQ(info.point_count(), 0) << bad;
    }
    // A GPX file without tracks is valid, so having no points is told apart from being refused.
    class_gps_info empty;
    empty.parse("<gpx><metadata/></gpx>", class_gps_info::KIND_GPX);
    EXPECT_EQ(empty.get_status(), 1);
    EXPECT_EQ(empty.point_count(), 0);
}

TEST(gpx_reader, reads_a_tag_of_many_attributes_and_finds_a_repeated_one)
{
    // XML forbids a repeated attribute, so each name has to be checked against the others.
    // Comparing every pair of 20000 names would take about 200 million steps, which makes a slow
    // check show up as a slow test.
    QByteArray trkpt = "<trkpt lat='1' lon='2'";
    for (int i = 0; i < 20000; ++i)
        trkpt += " x" + QByteArray::number(i) + "='v'";
    // The repeated x7 stands at the very end, far from the first one, and has another value: the
    // name alone decides.
    for (const bool repeat : {false, true}) {
        class_gps_info info;
        info.parse("<gpx><trk><trkseg>\n" + trkpt + (repeat ? " x7='w'" : "") + "/></trkseg></trk></gpx>",
                   class_gps_info::KIND_GPX);
        EXPECT_EQ(info.get_status(), repeat ? -2 : 1);
        EXPECT_EQ(info.point_count(), repeat ? 0 : 1);
        if (repeat) {
            EXPECT_TRUE(info.get_error().startsWith("line 2, column")) << qPrintable(info.get_error());
        }
    }
}

TEST(track_times, kml_offset_and_gpx_utc_of_one_instant_agree)
{
    // 12:00 at +09:00 and 03:00 UTC are the same instant, so a KML and a GPX of one walk give
    // equal times.
    EXPECT_EQ(class_gps_info::iso_time_to_gps_seconds("2020-01-01T12:00:00+09:00"), t_0300);
    EXPECT_EQ(class_gps_info::utc_text_to_gps_seconds("2020-01-01 03:00:00"), t_0300);
    // 31 December 1979 is 6 days before the epoch: 6 * 86400 = 518400, with a minus.
    EXPECT_EQ(class_gps_info::utc_text_to_gps_seconds("1979-12-31 00:00:00"), "-518400");
    // A day that does not exist gives an empty text; it is not carried over to 1 March.
    EXPECT_EQ(class_gps_info::utc_text_to_gps_seconds("2020-02-30 00:00:00"), "");
}

// ---- CSV ----------------------------------------------------------------------------

TEST(csv_reader, follows_the_two_line_rules)
{
    // The first line holds the keys and the second the values, matched by position. Within a value
    // # separates entries, and a coordinate entry is longitude;latitude;altitude with blanks
    // allowed around each number. Times and positions are paired by entry, so if their counts
    // differ, as for 1#2 and 1;2;3, no point is made rather than a wrongly timed one.
    struct
    {
        const char* what;
        QByteArray csv;
        // -2 is expected when the shape of the file is wrong: only one line, a line break behind
        // the second, or more values than keys. Faults within the coordinates leave the status at
        // 1 and cost only points.
        int status;
        // A skipped entry takes its time with it: from 1#2 and 1;2#3;4;5 the remaining point gets
        // time 2. With a carriage return the last key no longer matches its name, so the times are
        // not found, but the single position is kept.
        std::initializer_list<point> points;
        const char* name;
    } cases[] = {
        {"points and texts",
         "Document.name,KTQPositioningTime,coordinates\nN, 12 #34,1;2;3# 4 ; 5 ;6",
         1,
         {{"12", "1", "2", "3"}, {"34", "4", "5", "6"}},
         "N"},
        {"a later key wins", "Document.name,Document.name\na,b", 1, {}, "b"},
        {"empty coordinates: no points", "KTQPositioningTime,coordinates\n1,", 1, {}, ""},
        {"entry counts differ: no points", "KTQPositioningTime,coordinates\n1#2,1;2;3", 1, {}, ""},
        {"an entry of two values is skipped",
         "KTQPositioningTime,coordinates\n1#2,1;2#3;4;5",
         1,
         {{"2", "3", "4", "5"}},
         ""},
        {"a carriage return stays part of the last key: points without their times",
         "coordinates,KTQPositioningTime\r\n1;2;3,7",
         1,
         {{"", "1", "2", "3"}},
         ""},
        {"no time key: the one entry is a point without its time",
         "Document.name,coordinates\nN,1;2;3",
         1,
         {{"", "1", "2", "3"}},
         "N"},
        {"positions outside the globe are no points",
         "KTQPositioningTime,coordinates\n1#2#3,1;95;3#181;1;3#nan;1;1",
         1,
         {},
         ""},
        {"a line break at the end", "Document.name\nN\n", -2, {}, ""},
        {"a comma inside a value", "Document.name,styleUrl\na,b,c", -2, {}, ""},
        {"one line", "Document.name", -2, {}, ""},
    };
    for (const auto& c : cases) {
        class_gps_info info;
        info.parse(c.csv, class_gps_info::KIND_CSV);
        EXPECT_EQ(info.get_status(), c.status) << c.what;
        expect_points(info, c.points, c.what);
        // Refused files are checked here too: their name has to stay empty although the first line
        // and part of the second could be read.
        EXPECT_EQ(info._document_name, QString::fromUtf8(c.name)) << c.what;
    }
}

// ---- all kinds ----------------------------------------------------------------------

TEST(track_record, parse_of_an_unknown_kind_fails_and_a_missing_file_changes_nothing)
{
    class_gps_info info;
    // 7 is none of the four kinds. It is reported with the status for refused content and not read
    // as some default format.
    info.parse("<kml/>", 7);
    EXPECT_EQ(info.get_status(), -2);
    info.clear();
    QTemporaryDir dir;
    info.read_file(dir.filePath("missing.kml"), class_gps_info::KIND_KML);
    // -1 stands for a file that could not be read, as against -2 for one that was read and
    // refused.
    EXPECT_EQ(info.get_status(), -1);
    EXPECT_FALSE(info.get_error().isEmpty());
}

TEST(track_record, points_are_appended_and_clear_keeps_the_path_flag)
{
    class_gps_info info;
    info.set_path_log(true);
    info.parse("<kml><coordinates>1,2,3</coordinates></kml>", class_gps_info::KIND_KML);
    // The second parse adds its point to the first one. A caller that wants the points of one file
    // only has to call clear in between.
    info.parse("<kml><coordinates>4,5,6</coordinates></kml>", class_gps_info::KIND_KML);
    EXPECT_EQ(info.point_count(), 2);
    info.clear();
    EXPECT_EQ(info.point_count(), 0);
    // clear also takes the status back to -1, so an earlier success cannot be mistaken for the
    // state of the emptied record. The path flag is a setting of the caller and not read data, so
    // it stays.
    EXPECT_EQ(info.get_status(), -1);
    EXPECT_TRUE(info.is_path_log());
}

TEST(track_times, conversions_of_the_gps_epoch)
{
    EXPECT_EQ(class_gps_info::gps_seconds_to_utc("0"), QDateTime(QDate(1980, 1, 6), QTime(0, 0), Qt::UTC));
    // No time is made up for a point without one.
    for (const char* none : {"", "junk", "1e3", "99999999999999"})
        EXPECT_FALSE(class_gps_info::gps_seconds_to_utc(none).isValid()) << none;
    EXPECT_EQ(class_gps_info::gps_seconds_to_kml_time(""), "");
    // -315964800 is the start of 1970, and the fraction counts in the same direction as the sign:
    // a quarter of a second earlier is 23:59:59.750 on the day before.
    EXPECT_EQ(class_gps_info::gps_seconds_to_utc("-315964800.25"),
              QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 750), Qt::UTC));
    // 3600 seconds after the epoch is 01:00 UTC, given here as 10:00, nine hours ahead. The KML
    // time below has the same shift and names it as +09:00, whereas the GPX time stays in UTC with
    // a Z.
    EXPECT_EQ(class_gps_info::gps_seconds_to_date_time("3600").toString("yyyy-MM-dd hh:mm:ss"),
              "1980-01-06 10:00:00");
    EXPECT_EQ(class_gps_info::gps_seconds_to_kml_time("0"), "1980-01-06T09:00:00+09:00");
    EXPECT_EQ(class_gps_info::gps_seconds_to_gpx_time("0"), "1980-01-06T00:00:00Z");
    EXPECT_EQ(class_gps_info::gps_seconds_to_gpx_time("1261882800"), "2020-01-01T03:00:00Z");
    // Blanks around the number are accepted. A fraction is written with three digits, .500 for .5,
    // and a whole second without any.
    EXPECT_EQ(class_gps_info::gps_seconds_to_gpx_time(" 1261882800.5 "), "2020-01-01T03:00:00.500Z");
    // Times before the epoch step back over midnight into the previous day: one hour before 6
    // January is 23:00 on 5 January.
    EXPECT_EQ(class_gps_info::gps_seconds_to_gpx_time("-3600"), "1980-01-05T23:00:00Z");
}
