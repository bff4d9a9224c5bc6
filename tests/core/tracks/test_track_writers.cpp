// The four writers field by field, round trips through our own readers, the
// conversions' results, and that a failed write leaves the old file in place.
#include "class_gps_info.h"
#include "log_list_style.h"
#include "track_test_util.h"

#include "file_size_limit.h"
#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using track_test::fill;
using track_test::read_all;

namespace {

// Tokyo at the epoch and Osaka an hour later, the second without altitude.
void two_points(class_gps_info& info)
{
    // Each row is time, longitude, latitude, altitude. Times are seconds since
    // 1980-01-06T00:00:00Z, so "3600" has to come out as 01:00:00Z, or 10:00:00+09:00 in KML.
    fill(info, {{"0", "139.7671", "35.6812", "40"}, {"3600", "135.4959", "34.7025", ""}});
}

// The form for a lone point. Time is local at +09:00, coordinates run longitude first, and
// KTQPositioningTime ends with a comma while the coordinates have no line break after them, unlike
// the path form.
const char kml_point_form[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2">
   <Placemark>
      <name>Simple placemark</name>
      <description></description>
      <TimeStamp>
         <when>1980-01-06T09:00:00+09:00</when>
      </TimeStamp>
      <Point>
         <coordinates>139.7671,35.6812,40</coordinates>
         <KTQPositioningTime>1980-01-06T09:00:00+09:00,</KTQPositioningTime>
      </Point>
   </Placemark>
</kml>
)";

// Times here are UTC, and the metadata time equals that of the first point. The second point has
// no altitude but still gets an empty ele element.
const char gpx_file[] = R"(<?xml  version="1.0" encoding="UTF-8" standalone="no" ?>
<gpx xmlns="http://www.topografix.com/GPX/1/1" xmlns:gpxx="http://www.garmin.com/xmlschemas/GpxExtensions/v3" xmlns:gpxtpx="http://www.garmin.com/xmlschemas/TrackPointExtension/v1" version="1.1" creator="trail_desk">
   <metadata>
      <name>name1</name>
      <time>1980-01-06T00:00:00Z</time>
   </metadata>
   <trk>
      <name>Example GPX Document</name>
      <trkseg>
         <trkpt lat="35.6812" lon="139.7671">
            <ele>40</ele>
            <time>1980-01-06T00:00:00Z</time>
         </trkpt>
         <trkpt lat="34.7025" lon="135.4959">
            <ele></ele>
            <time>1980-01-06T01:00:00Z</time>
         </trkpt>
      </trkseg>
   </trk>
</gpx>
)";

// Degrees and minutes are run together: 35.6812 is 35 degrees and 0.6812 * 60 = 40.8720 minutes,
// hence 3540.8720. Altitude stands only in GGA and the date (ddmmyy) only in RMC, so each point
// needs both sentences. The two digits after the asterisk are the XOR of the characters between $
// and *.
const char nmea_file[] = "$GPGGA,000000.000,3540.8720,N,13946.0260,E,1,,,40,,,,*68\n"
                         "$GPRMC,000000.000,A,3540.8720,N,13946.0260,E,,,060180,,*0E\n"
                         "$GPGGA,010000.000,3442.1500,N,13529.7540,E,1,,,,,,,*60\n"
                         "$GPRMC,010000.000,A,3442.1500,N,13529.7540,E,,,060180,,*02\n";

// Several hundred kilobytes in every format, so that a file is written in pieces,
// with values that need escaping or are not ASCII here and there.
void long_track(class_gps_info& info)
{
    QStringList times;
    QStringList coordinates;
    // Both lists grow together because the reader pairs times with coordinates; a CSV whose counts
    // differ, eight times to one point, is expected to yield no track points further down.
    for (int i = 0; i < 12000; ++i) {
        times << QString::number(1261882800 + i * 7);
        // The index is appended as text, not added: 0 gives 139.70 and 11999 gives 139.711999, so
        // positions stay within range however large the index gets.
        const QString lon = QStringLiteral("139.7%1").arg(i);
        const QString lat = QStringLiteral("35.6%1").arg(i);
        // The first match wins: 0 and 143 take the full-width digits although 11 divides them too,
        // 77 takes the markup characters although 7 divides it, 7 takes the CDATA end, and 1 is
        // plain "1". None of the texts holds a comma, # or ;, which would break the CSV below.
        const QString alt = i % 13 == 0   ? QStringLiteral("１３９.７%1").arg(i)
                            : i % 11 == 0 ? QStringLiteral("35.6&<%1\"").arg(i)
                            : i % 7 == 0  ? QStringLiteral("1]]>2")
                                          : QString::number(i % 300);
        coordinates << lon + ';' + lat + ';' + alt;
    }
    // Three levels of separators: commas between columns, # between points, ; within a point. The
    // header line names the columns, so their order here need not be that of build_csv.
    info.parse("KTQPositioningTime,coordinates\n" + times.join('#').toUtf8() + ',' +
                   coordinates.join('#').toUtf8(),
               class_gps_info::KIND_CSV);
}

} // namespace

// Whole outputs are compared byte for byte, so a changed indent, field order or line end fails
// here as well as a wrong value.
TEST(track_writers, write_each_format_field_by_field)
{
    class_gps_info info;
    two_points(info);
    ASSERT_EQ(info.point_count(), 2);
    // The system's own path, then each point with its TimeStamp for other programs.
    QByteArray kml = track_test::kml_path_document("139.7671,35.6812,40\n135.4959,34.7025,\n",
                                                   "1980-01-06T09:00:00+09:00,\n"
                                                   "1980-01-06T10:00:00+09:00,\n");
    // The per-point placemarks belong inside the Document, after the path, so they are put in
    // front of its closing tag. Should the helper's indentation change, nothing is replaced and
    // the comparison below fails.
    kml.replace("   </Document>\n",
                "      <Placemark><TimeStamp><when>1980-01-06T09:00:00+09:00</when></TimeStamp>"
                "<Point><coordinates>139.7671,35.6812,40</coordinates></Point></Placemark>\n"
                "      <Placemark><TimeStamp><when>1980-01-06T10:00:00+09:00</when></TimeStamp>"
                "<Point><coordinates>135.4959,34.7025,</coordinates></Point></Placemark>\n"
                "   </Document>\n");
    EXPECT_EQ(info.build_kml(), kml);
    EXPECT_EQ(info.build_gpx(), QByteArray(gpx_file));
    EXPECT_EQ(info.build_nmea(), QByteArray(nmea_file));
    // Set only after the other three were compared; of the four outputs checked here, just the CSV
    // is expected to show this name, in its second column.
    info._document_name = QStringLiteral("walk");
    // Columns without a value keep their comma, so the values line up with the 13 names. The
    // missing altitude likewise leaves "34.7025;" with its last semicolon, which keeps three parts
    // in the point. No line break follows the values.
    EXPECT_EQ(info.build_csv(),
              QByteArray("Document.description,Document.name,LineStyle.color,LineStyle.width,"
                         "Placemark.description,Placemark.name,PolyStyle.color,KTQPositioningTime,Style#id,"
                         "coordinates,extrude,styleUrl,tessellate\n"
                         ",walk,,,,,,0#3600,,139.7671;35.6812;40#135.4959;34.7025;,,,"));
}

TEST(track_writers, one_point_is_a_placemark_unless_the_log_is_a_path)
{
    class_gps_info info;
    fill(info, {{"0", "139.7671", "35.6812", "40"}});
    EXPECT_EQ(info.build_kml(), QByteArray(kml_point_form));
    // Same object, same single point: the flag alone switches build_kml from the Point form to the
    // path form, where a line break follows each position and time.
    info.set_path_log(true);
    const QByteArray path = info.build_kml();
    EXPECT_TRUE(path.contains("<coordinates>139.7671,35.6812,40\n</coordinates>")) << path.constData();
    EXPECT_TRUE(path.contains("<KTQPositioningTime>1980-01-06T09:00:00+09:00,\n</KTQPositioningTime>"));
}

TEST(track_writers, nmea_coordinates_and_hemispheres)
{
    struct
    {
        const char* degrees;
        const char* nmea;
    } cases[] = {
        {"-35.5", "3530.0000"},
        {"-0.25", "15.0000"},
        {"5.5", "530.0000"},
        {"139.75", "13945.0000"},
        {"junk", "0.0000"},
        {"0", "0.0000"},
        // Minutes never print as 60: the degree goes up instead.
        {"35.99999999", "3600.0000"},
        {"-179.999999999", "18000.0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(class_gps_info::degrees_to_nmea(QString(c.degrees).toDouble()), QString(c.nmea))
            << c.degrees;

    // Filled by hand, without a reader, to reach the sentence makers directly. Both signs are
    // negative, so S and W must appear; the altitude stays empty, which has to leave an empty
    // field rather than a zero.
    gps_loc p;
    p.time = QStringLiteral("0");
    p.latitude = QStringLiteral("-35.5");
    p.longitude = QStringLiteral("-0.25");
    // The makers return the sentence without its leading $, which is present in the output of
    // build_nmea.
    const QString rmc = class_gps_info::make_gprmc(p);
    const QString gga = class_gps_info::make_gpgga(p);
    EXPECT_TRUE(rmc.startsWith("GPRMC,000000.000,A,3530.0000,S,15.0000,W,,,060180,,*")) << qPrintable(rmc);
    EXPECT_TRUE(gga.startsWith("GPGGA,000000.000,3530.0000,S,15.0000,W,1,,,,,,,*")) << qPrintable(gga);
}

TEST(track_writers, output_is_the_same_bytes_every_time)
{
    class_gps_info a;
    class_gps_info b;
    two_points(a);
    two_points(b);
    // Repeating the builds on two equal objects shows both a build that alters its own object and
    // an order of fields that differs from one object to the next.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.build_gpx(), b.build_gpx());
        EXPECT_EQ(a.build_kml(), b.build_kml());
    }
}

TEST(track_writers, text_is_escaped_as_xml_requires)
{
    class_gps_info info;
    // The altitude is kept as it was read, whatever it holds.
    fill(info, {{"0", "139.5", "35.5", "<1&2\">]]>\x01"}});
    // Without this the single point would be written as a Point, whose coordinates lack the line
    // break expected below.
    info.set_path_log(true);
    const QByteArray gpx = info.build_gpx();
    // Only what element text requires is escaped: < and &, and the > that would complete "]]>".
    // The quote and the earlier > stay as they are, and the control character is left out because
    // XML 1.0 cannot carry it.
    EXPECT_TRUE(gpx.contains("<ele>&lt;1&amp;2\">]]&gt;</ele>")) << gpx.constData();
    const QByteArray kml = info.build_kml();
    EXPECT_TRUE(kml.contains("139.5,35.5,&lt;1&amp;2\">]]&gt;\n")) << kml.constData();
    for (const auto& [data, kind] : {std::pair<QByteArray, int>{gpx, 2}, {kml, 0}}) {
        class_gps_info back;
        back.parse(data, kind);
        ASSERT_EQ(back.point_count(), 1) << data.constData();
        // What comes back equals the input less its \x01, so the loss is confined to the character
        // that had to go.
        EXPECT_EQ(back.get_points().first().altitude, "<1&2\">]]>");
    }
}

TEST(track_writers, a_character_left_out_never_joins_text_into_a_cdata_end)
{
    // "]]", a character XML cannot carry, ">": written as "]]>" the file could not be
    // read back (the fuzz seed of the CSV reader that found it, its altitude a point's).
    class_gps_info info;
    // The header starts with an unnamed column, matched by an empty value. The hex escape ends at
    // > because that is no hex digit, so the altitude is ]], the byte 0x1D, then >.
    info.parse(QByteArray(",KTQPositioningTime,coordinates\n,1,139;35;]]\x1d>"), class_gps_info::KIND_CSV);
    ASSERT_EQ(info.point_count(), 1);
    info.set_path_log(true);
    for (const auto& [data, kind] :
         {std::pair<QByteArray, int>{info.build_gpx(), 2}, {info.build_kml(), 0}}) {
        // Whether > needs escaping depends on what was written before it, not on its neighbour in
        // the source. Judged by the source, it would follow 0x1D, pass as harmless and end up
        // right behind "]]".
        EXPECT_FALSE(data.contains("]]>")) << data.constData();
        class_gps_info back;
        back.parse(data, kind);
        EXPECT_EQ(back.get_status(), 1) << qPrintable(back.get_error());
        ASSERT_EQ(back.point_count(), 1);
        EXPECT_EQ(back.get_points().first().altitude, "]]>");
    }
}

TEST(track_writers, long_values_are_escaped_like_short_ones)
{
    // Long values are looked at several characters at a time: a character that needs
    // care at any place of them, read back by Qt's own XML reader.
    const char* const marks[] = {"<", "&", "\"", "]]>", "\t", "\x01", "\xc3\xa9", "\xe2\x80\xa8", ">"};
    for (const char* mark : marks) {
        // The value has 12 characters. The marks go to the very start, the middle of the first
        // eight, both sides of the boundary after eight, and just before the last character, so a
        // step that skips ahead in blocks is tried within and across its edges.
        for (const int at : {0, 3, 7, 8, 11}) {
            QString value = QStringLiteral("139.76710000");
            value.insert(at, QString::fromUtf8(mark));
            class_gps_info info;
            // Through the CSV reader, which takes any text but its separators (and trims);
            // only the altitude is kept whatever it holds.
            fill(info, {{"1261882800", "139.7671", "35.6812", value}});
            ASSERT_EQ(info.point_count(), 1);
            const QByteArray gpx = info.build_gpx();
            QXmlStreamReader r(gpx);
            QString lat, ele;
            // readNext gives Invalid on malformed input, which ends the loop early; hasError below
            // then tells that apart from a normal end of the document.
            while (r.readNext() != QXmlStreamReader::Invalid && !r.atEnd()) {
                if (r.isStartElement() && r.name() == QLatin1String("trkpt"))
                    lat = r.attributes().value(QLatin1String("lat")).toString();
                if (r.isStartElement() && r.name() == QLatin1String("ele"))
                    ele = r.readElementText();
            }
            ASSERT_FALSE(r.hasError()) << mark << " at " << at << ": " << gpx.constData();
            // Taken from the stored point, not from value: a tab inserted at 0 has already been
            // trimmed by the CSV reader, and the writer cannot be expected to bring it back.
            QString expected = info.get_points().first().altitude;
            // The writers leave U+0001 out of XML, so the expected text must lose it too. For the
            // other marks this removes nothing.
            expected.remove(QChar(1));
            EXPECT_EQ(lat, "35.6812") << mark << " at " << at;
            EXPECT_EQ(ele, expected) << mark << " at " << at;
        }
    }
}

TEST(track_writers, round_trips_through_our_own_readers)
{
    class_gps_info source;
    // The second point lies west and south, so signs have to survive, in NMEA by way of the W and
    // S letters. Its altitude has a fraction and the times are five seconds apart.
    fill(source, {{"1261882800", "139.7671", "35.6812", "40"},
                  {"1261882805", "-0.1278", "-51.5074", "12.5"},
                  {"1261882810", "135.4959", "34.7025", "3"}});
    source._document_name = QStringLiteral("walk");
    source._mark_description = QStringLiteral("to Osaka");
    source.set_path_log(true);
    const QList<gps_loc> original = source.get_points();

    QTemporaryDir dir;
    // The position in this list is the kind number passed to write_file. The reading side gets its
    // kind from get_log_kind instead, so names and numbers must agree.
    const char* const names[] = {"t.kml", "t.nmea", "t.gpx", "t.csv"};
    for (int kind = 0; kind < 4; ++kind) {
        const QString path = dir.filePath(names[kind]);
        source.write_file(path, kind);
        // Status 2 means written and status 1 means read; both are checked before the points, so
        // that a failure names its stage.
        ASSERT_EQ(source.get_status(), 2) << names[kind];
        class_gps_info back;
        back.read_file(path, get_log_kind(path));
        ASSERT_EQ(back.get_status(), 1) << names[kind];
        const QList<gps_loc> got = back.get_points();
        ASSERT_EQ(got.size(), original.size()) << names[kind];
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].time, original[i].time) << names[kind] << i;
            EXPECT_EQ(got[i].altitude, original[i].altitude) << names[kind] << i;
            // Rounding to 4 decimals is off by at most 0.00005 minutes, which is 0.00005 / 60 or
            // about 0.00000083 degrees; 1e-12 allows for floating point. The other formats keep
            // the text of the position, so they are compared as strings.
            if (kind == class_gps_info::KIND_NMEA) {
                // Minutes with 4 decimals.
                EXPECT_NEAR(got[i].latitude.toDouble(), original[i].latitude.toDouble(),
                            0.00005 / 60 + 1e-12);
                EXPECT_NEAR(got[i].longitude.toDouble(), original[i].longitude.toDouble(),
                            0.00005 / 60 + 1e-12);
            } else {
                EXPECT_EQ(got[i].latitude, original[i].latitude) << names[kind] << i;
                EXPECT_EQ(got[i].longitude, original[i].longitude) << names[kind] << i;
            }
        }
        if (kind == class_gps_info::KIND_CSV) {
            EXPECT_EQ(back._document_name, "walk");
            EXPECT_EQ(back._mark_description, "to Osaka");
        }
        if (kind == class_gps_info::KIND_KML) {
            // KML carries its fixed texts, not the source's.
            EXPECT_EQ(back._document_name, "Paths");
            EXPECT_EQ(back._mark_name, "Absolute Extruded");
        }
    }
}

TEST(track_writers, a_long_track_on_disk_is_what_is_built_in_memory)
{
    class_gps_info info;
    long_track(info);
    ASSERT_EQ(info.point_count(), 12000);
    QTemporaryDir dir;
    const struct
    {
        int kind;
        QByteArray built;
    } cases[] = {{0, info.build_kml()}, {1, info.build_nmea()}, {2, info.build_gpx()}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("long.%1").arg(c.kind));
        info.write_file(path, c.kind);
        ASSERT_EQ(info.get_status(), 2) << c.kind;
        EXPECT_GT(c.built.size(), 512 * 1024) << c.kind;
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both byte arrays, hundreds of
        // kilobytes each, on a mismatch.
        EXPECT_TRUE(read_all(path) == c.built) << c.kind;
    }
}

// The files as the writers made them when each built its whole file in memory first,
// by their SHA-256: written piece by piece, and built, they stay those bytes.
TEST(track_writers, a_long_track_is_written_as_it_always_was)
{
    class_gps_info info;
    long_track(info);
    ASSERT_EQ(info.point_count(), 12000);
    QTemporaryDir dir;
    // The digests depend on long_track as much as on the writers: a change to its points, as to
    // any byte of the output, gives different values here.
    const struct
    {
        int kind;
        QByteArray built;
        const char* sha256;
    } cases[] = {{0, info.build_kml(), "6efda6cd74fd2f3eae99be8995f4229c918b1086e9ec33b432061496c3661544"},
                 {1, info.build_nmea(), "1fa45eb916becca467733cefb7b3877cc0541beab0cec6dd2fe1cfee6d861423"},
                 {2, info.build_gpx(), "006a310e18b2a13318859886dccef0e78b3f858a954d18018a1b8c4167eae532"},
                 {3, info.build_csv(), "bd7a491f5cf11d2dcaa4e7d85fd6363e55eddbf12c982f6b25bf8ec874b71fd4"}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("long.%1").arg(c.kind));
        info.write_file(path, c.kind);
        ASSERT_EQ(info.get_status(), 2) << c.kind;
        // The floor is lower than in the test above because CSV is included: at roughly 36 bytes a
        // point, 12000 points come to some 430 KB, below 512 KB.
        EXPECT_GT(c.built.size(), 256 * 1024) << c.kind;
        const auto sha256 = [](const QByteArray& bytes) {
            return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
        };
        // The file and the bytes built in memory are hashed separately, so a mismatch shows
        // whether the fault lies in writing or already in building.
        EXPECT_EQ(sha256(read_all(path)), c.sha256) << c.kind;
        EXPECT_EQ(sha256(c.built), c.sha256) << c.kind;
    }
}

TEST(track_writers, csv_never_writes_what_its_reader_would_refuse)
{
    class_gps_info info;
    info.parse(
        "<kml><Document><name>a, b</name><description>line 1\nline 2</description>"
        "<coordinates>1,2,3</coordinates><KTQPositioningTime>2020-01-01T12:00:00+09:00,</KTQPositioningTime>"
        "</Document></kml>",
        class_gps_info::KIND_KML);
    // Makes sure the KML reader kept the comma, so that its absence further down is the work of
    // the CSV writer.
    ASSERT_EQ(info._document_name, "a, b");
    const QByteArray csv = info.build_csv();
    class_gps_info back;
    back.parse(csv, class_gps_info::KIND_CSV);
    ASSERT_EQ(back.get_status(), 1) << csv.constData();
    // The comma turns into a space and the space after it stays, hence two spaces. The line break
    // in the description becomes a single space.
    EXPECT_EQ(back._document_name, "a  b");
    EXPECT_EQ(back._document_description, "line 1 line 2");
    EXPECT_EQ(back.point_count(), 1);

    // Points too: separators and zero bytes that a reader let through.
    class_gps_info nmea;
    // Both sentences carry the same time and together make one point: RMC gives the position, GGA
    // the altitude, here "1#2;3" with two zero bytes.
    const char line[] = "$GPRMC,000000,A,3500,N,13900,E,,,010120,,\n$GPGGA,000000,,,,,1,,,1#2;3\0\0,,,,\n";
    // The length is given because the text holds zero bytes, at which a plain C string would end;
    // minus one leaves out the terminator.
    nmea.parse(QByteArray(line, int(sizeof line) - 1), class_gps_info::KIND_NMEA);
    ASSERT_EQ(nmea.point_count(), 1);
    back.clear();
    back.parse(nmea.build_csv(), class_gps_info::KIND_CSV);
    // An altitude written with its # would split the point in two, against a single time.
    ASSERT_EQ(back.point_count(), 1);
    EXPECT_EQ(back.get_points().first().altitude, "1 2 3");
}

TEST(track_writers, a_track_without_points_is_still_a_valid_document)
{
    class_gps_info empty;
    // Parsing a document without points succeeds with status 1. It is the conversions that treat
    // it as a failure, with -2.
    empty.parse("<gpx/>", class_gps_info::KIND_GPX);
    ASSERT_EQ(empty.get_status(), 1);
    const QByteArray kml = empty.build_kml();
    const QByteArray gpx = empty.build_gpx();
    EXPECT_TRUE(empty.build_nmea().isEmpty());
    EXPECT_TRUE(gpx.contains("<trkseg/>")) << gpx.constData();
    EXPECT_FALSE(gpx.contains("<time>"));
    // Others read an empty coordinates element as a point at 0,0.
    EXPECT_FALSE(kml.contains("<coordinates")) << kml.constData();
    // A file written from nothing must read back as nothing, without an error and without an
    // invented point.
    for (const auto& [data, kind] : {std::pair<QByteArray, int>{kml, 0}, {gpx, 2}}) {
        class_gps_info back;
        back.parse(data, kind);
        EXPECT_EQ(back.get_status(), 1) << data.constData();
        EXPECT_EQ(back.point_count(), 0);
    }
}

TEST(track_conversion, results_follow_the_outcome)
{
    QTemporaryDir dir;
    const QString kml = dir.filePath("in.kml");
    ASSERT_TRUE(track_test::write_all(kml, "<kml><coordinates>1,2,3</coordinates></kml>"));
    class_gps_info info;
    // The last two arguments are the input kind and the output kind. Results are 0 for done, -1
    // for a missing input file or an output kind that cannot be written, -2 when reading yields
    // nothing usable, and -3 when the target cannot be written.
    EXPECT_EQ(info.convert_file(kml, dir.filePath("out.gpx"), 0, 2), 0);
    EXPECT_EQ(info.get_status(), 2);
    EXPECT_EQ(info.convert_file(dir.filePath("missing.kml"), dir.filePath("x.gpx"), 0, 2), -1);
    EXPECT_EQ(info.convert_file(kml, dir.filePath("x.gpx"), 0, 8), -1);
    EXPECT_EQ(info.convert_file(kml, dir.filePath("never.gpx"), 5, 2), -2);
    EXPECT_FALSE(QFile::exists(dir.filePath("never.gpx")));
    // The missing folders are not created for the caller; the write fails.
    EXPECT_EQ(info.convert_file(kml, dir.filePath("no/such/folder/x.gpx"), 0, 2), -3);
    EXPECT_EQ(
        info.convert_buffer("<kml><coordinates>1,2,3</coordinates></kml>", dir.filePath("b.nmea"), 0, 1), 0);
    EXPECT_EQ(info.convert_buffer("<kml>", dir.filePath("c.nmea"), 0, 1), -2);
    EXPECT_FALSE(QFile::exists(dir.filePath("c.nmea")));

    // A record whose read failed is never written.
    info.parse("<kml>", 0);
    info.write_file(dir.filePath("failed.kml"), 0);
    EXPECT_EQ(info.get_status(), -2);
    EXPECT_FALSE(QFile::exists(dir.filePath("failed.kml")));
    // Clears the failed read first, so that the -1 below comes from the unknown kind and not from
    // the record's earlier -2.
    info.clear();
    info.write_file(dir.filePath("unknown.kml"), 9);
    EXPECT_EQ(info.get_status(), -1);
}

namespace {

using td_test::file_size_limit;

} // namespace

TEST(track_writers, a_failed_write_leaves_the_old_file_whole)
{
    QTemporaryDir dir;
    class_gps_info big;
    QStringList times;
    QStringList coordinates;
    for (int i = 0; i < 2000; ++i) {
        times << QString::number(i);
        // A single arg call fills all three places: 12 gives 139.12;35.12;12. With 2000 such
        // points each format goes well past the 4096 bytes allowed below.
        coordinates << QStringLiteral("139.%1;35.%1;%1").arg(i);
    }
    big.parse("KTQPositioningTime,coordinates\n" + times.join('#').toUtf8() + ',' +
                  coordinates.join('#').toUtf8(),
              class_gps_info::KIND_CSV);
    ASSERT_EQ(big.point_count(), 2000);

    const char* const names[] = {"old.kml", "old.nmea", "old.gpx", "old.csv"};
    for (int kind = 0; kind < 4; ++kind) {
        const QString path = dir.filePath(names[kind]);
        ASSERT_TRUE(track_test::write_all(path, "the good old content"));
        {
            file_size_limit limit(4096);
            big.write_file(path, kind);
        }
        EXPECT_EQ(big.get_status(), -3) << names[kind];
        EXPECT_EQ(read_all(path), QByteArray("the good old content")) << names[kind];
        // The failed write left status -3 behind, so the record is emptied and read again to give
        // the next kind a fresh start.
        big.clear();
        big.parse("KTQPositioningTime,coordinates\n" + times.join('#').toUtf8() + ',' +
                      coordinates.join('#').toUtf8(),
                  class_gps_info::KIND_CSV);
    }
    {
        file_size_limit limit(4096);
        // The same promise one level down, for plain bytes without a track: 10000 of them against
        // a limit of 4096.
        EXPECT_FALSE(write_file_data(dir.filePath("old.kml"), QByteArray(10000, 'x')));
    }
    EXPECT_EQ(read_all(dir.filePath("old.kml")), QByteArray("the good old content"));
    // Nothing half-written is left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4)
        << qPrintable(QDir(dir.path()).entryList().join(' '));
}

TEST(track_writers, times_are_written_as_far_as_each_format_holds_them)
{
    // No time, before 1980, a fraction, and one past what NMEA's two-digit years hold.
    class_gps_info info;
    // 315964800 seconds separate 1970 from the 1980 epoch, so the second time is a quarter of a
    // second before 1970. The last, 36525 days of 86400 seconds, is 2080-01-06, whose two-digit
    // year would read as 1980.
    fill(info, {{"", "139.1", "35.1", "1"},
                {"-315964800.25", "139.2", "35.2", "2"},
                {"1261882800.5", "139.3", "35.3", "3"},
                {"3155760000", "139.4", "35.4", "4"}});
    ASSERT_EQ(info.point_count(), 4);
    info.set_path_log(true);
    const QByteArray gpx = info.build_gpx();
    const QByteArray kml = info.build_kml();
    const QByteArray nmea = info.build_nmea();
    // The epoch's date would appear if a missing time were taken as 0, or if 2080 were cut to "80"
    // in NMEA. Either would give a point a false time.
    for (const QByteArray& text : {gpx, kml, nmea})
        EXPECT_FALSE(text.contains("1980-01-06") || text.contains("060180")) << text.constData();
    EXPECT_TRUE(gpx.contains("<time>1969-12-31T23:59:59.750Z</time>")) << gpx.constData();
    EXPECT_TRUE(gpx.contains("<time>2020-01-01T03:00:00.500Z</time>"));
    // A point without a time still takes its place in the list, as a lone comma. Dropping it would
    // shift the later times onto the wrong points.
    EXPECT_TRUE(kml.contains("<KTQPositioningTime>,\n1970-01-01T08:59:59.750+09:00,\n")) << kml.constData();
    // A when element is left out for the point without a time, so four points give three.
    EXPECT_EQ(kml.count("<when>"), 3);
    EXPECT_TRUE(nmea.startsWith("$GPGGA,,3506.0000,N,13906.0000,E,1,,,1,,,,*")) << nmea.constData();
    EXPECT_TRUE(nmea.contains("$GPRMC,030000.500,A,"));

    const struct
    {
        QByteArray data;
        int kind;
        const char* times[4];
    } cases[] = {
        {gpx, class_gps_info::KIND_GPX, {"", "-315964800.25", "1261882800.5", "3155760000"}},
        {kml, class_gps_info::KIND_KML, {"", "-315964800.25", "1261882800.5", "3155760000"}},
        // Two-digit years: 1980 to 2079 only.
        {nmea, class_gps_info::KIND_NMEA, {"", "", "1261882800.5", ""}},
        // The system's own CSV keeps the texts, an empty one too.
        {info.build_csv(), class_gps_info::KIND_CSV, {"", "-315964800.25", "1261882800.5", "3155760000"}},
    };
    for (const auto& c : cases) {
        class_gps_info back;
        back.parse(c.data, c.kind);
        const QList<gps_loc> points = back.get_points();
        // Points whose time is missing or could not be written must still come back, only with an
        // empty time.
        ASSERT_EQ(points.size(), 4) << c.kind;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(points.at(i).time, QString::fromLatin1(c.times[i])) << c.kind << " point " << i;
    }
}

TEST(track_conversion, finds_no_points_and_says_so_without_touching_the_target)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("keep.gpx");
    ASSERT_TRUE(track_test::write_all(target, "old content"));
    // The last member is a fragment looked for in the error text, so the wording around it may
    // change. For GPX the message counts what was found instead of track points.
    struct
    {
        const char* what;
        QByteArray data;
        int kind;
        const char* says;
    } cases[] = {
        {"GPX with a route and waypoints only",
         "<gpx><wpt lat='1' lon='2'/><wpt lat='1' lon='3'/><rte><rtept lat='1' lon='2'/></rte></gpx>",
         class_gps_info::KIND_GPX, "1 routes of 1 points and 2 waypoints"},
        {"GPX track points off the globe", "<gpx><trk><trkseg><trkpt lat='95' lon='2'/></trkseg></trk></gpx>",
         class_gps_info::KIND_GPX, "1 track points without a valid position"},
        {"CSV with eight times and one point", "KTQPositioningTime,coordinates\n1#2#3#4#5#6#7#8,1;2;3",
         class_gps_info::KIND_CSV, "no track points"},
        {"random bytes as NMEA", QByteArray(100000, '\x7f') + "$GPRMC,1,2,3\n", class_gps_info::KIND_NMEA,
         "no track points"},
        {"KML without coordinates", "<kml><Document><name>x</name></Document></kml>",
         class_gps_info::KIND_KML, "no track points"},
    };
    for (const auto& c : cases) {
        class_gps_info info;
        // Parsing alone may well succeed here; the conversion still returns -2, and does so before
        // the target is opened for writing, as the old content below confirms.
        EXPECT_EQ(info.convert_buffer(c.data, target, c.kind, class_gps_info::KIND_GPX), -2) << c.what;
        EXPECT_TRUE(info.get_error().contains(QLatin1String(c.says)))
            << c.what << ": " << qPrintable(info.get_error());
        EXPECT_EQ(read_all(target), QByteArray("old content")) << c.what;
    }
}
