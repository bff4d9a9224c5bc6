// The metadata record: defaults, value codes, flash split, GPS position
// arithmetic, JPEG marker kinds and the entry rules.
#include "class_image_metadata.h"
#include "image_bytes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace image_bytes;
using m = class_image_metadata;

// Feeds the metadata record small known inputs and compares what comes back with expected numbers.
// Values go in through XMP packets, a TIFF built in memory, or direct calls to the static
// converters and checks, and are read back through getters or return values. The larger tests walk
// a table of rows. Where a row needs a record it makes a fresh one, so no value or error code
// carries over from the row before. The tests share no state and can run in any order.
TEST(image_metadata_record, new_record_holds_the_defaults)
{
    const class_image_metadata r;
    EXPECT_EQ(r.get_date_time_original(), "Not defined");
    EXPECT_EQ(r.get_make(), "Not defined");
    EXPECT_EQ(r.get_lens(), "Not defined");
    EXPECT_EQ(r.get_copyright(), "");
    EXPECT_EQ(r.get_error_string(), "");
    EXPECT_EQ(r.get_error_code(), 0);
    // These six values are the defaults TIFF gives for absent tags, so a getter returning one of
    // them doesn't prove that the tag was in the image. Width and resolution have no such default
    // and start at zero.
    EXPECT_EQ(r.get_threshholding(), 1u);
    EXPECT_EQ(r.get_fill_order(), 1u);
    EXPECT_EQ(r.get_gray_response_unit(), 2u);
    EXPECT_EQ(r.get_predictor(), 1u);
    EXPECT_EQ(r.get_ink_set(), 1u);
    EXPECT_EQ(r.get_number_of_inks(), 4u);
    EXPECT_EQ(r.get_image_width(), 0u);
    EXPECT_EQ(r.get_x_resolution(), 0.0);
    EXPECT_EQ(r.get_exposure_bias_value(), 0.0);
    EXPECT_TRUE(r.get_bits_per_sample().isEmpty());
    // 0 is kept for "not read". The converters tested below give 1 or more for the values tried,
    // so a tag that was read stays distinct from one that was not.
    EXPECT_EQ(r.get_orientation(), 0);
    EXPECT_EQ(r.get_image_format(), 0);
    EXPECT_EQ(r.get_byte_order(), 1);
}

TEST(image_metadata_record, rational_values)
{
    // A zero denominator gives 0.0 instead of a division by zero, so the result alone can't tell
    // 3/0 from a true zero. The extra parentheses are needed because the preprocessor would
    // otherwise split the macro argument at the comma inside the braces. Exact comparison works
    // since 0.75 and -0.25 have exact binary forms.
    EXPECT_EQ((metadata_rational{3, 0}.value()), 0.0);
    EXPECT_EQ((metadata_rational{3, 4}.value()), 0.75);
    EXPECT_EQ((metadata_srational{-1, 4}.value()), -0.25);
    EXPECT_EQ((metadata_srational{-1, 0}.value()), 0.0);
}

// Raw tag values are mapped to codes that start at 1. Where the raw values start at 0 the code is
// often raw plus one, as with white balance 1 giving 2. Where they start at 1 the code can equal
// the raw value, as with orientation 8. A value outside the known set gets a code of its own:
// orientation 0 gives 9, one past the last valid orientation.
TEST(image_metadata_record, enumerated_values_become_codes)
{
    struct row
    {
        const char* name;
        // A plain function pointer fits because the converters are static members; one that became
        // an ordinary member function would no longer compile in this table.
        int (*convert)(int);
        int raw;
        int code;
    };
    // Several mappings are not a simple shift, so adding one is no substitute for the converter.
    // Light source 17 gives 12 while the unassigned 16 falls to 21, the same code as 0. Contrast
    // swaps its first two values, 0 to 2 and 1 to 1, but saturation 0 gives 1. Metering 0 and 255
    // share code 7.
    const row rows[] = {
        {"orientation 8", m::convert_orientation, 8, 8},
        {"orientation 0", m::convert_orientation, 0, 9},
        {"compression 7", m::convert_compression, 7, 8},
        {"compression 32773", m::convert_compression, 32773, 7},
        {"photometric 0", m::convert_photometric_interpretation, 0, 1},
        {"photometric 8", m::convert_photometric_interpretation, 8, 9},
        {"planar 3", m::convert_planar_configuration, 3, 3},
        {"resolution unit 3", m::convert_resolution_unit, 3, 3},
        {"resolution unit 0", m::convert_resolution_unit, 0, 4},
        {"ycbcr positioning 2", m::convert_ycbcr_positioning, 2, 2},
        {"exposure program 8", m::convert_exposure_program, 8, 9},
        {"exposure program 9", m::convert_exposure_program, 9, 10},
        {"metering 255", m::convert_metering_mode, 255, 7},
        {"metering 0", m::convert_metering_mode, 0, 7},
        {"light source 0", m::convert_light_source, 0, 21},
        {"light source 9", m::convert_light_source, 9, 5},
        {"light source 16", m::convert_light_source, 16, 21},
        {"light source 17", m::convert_light_source, 17, 12},
        {"light source 24", m::convert_light_source, 24, 19},
        {"light source 255", m::convert_light_source, 255, 20},
        {"sensing 6", m::convert_sensing_method, 6, 6},
        {"sensing 0", m::convert_sensing_method, 0, 8},
        // 8 is a valid method and must not read as "not read" (0).
        {"sensing 8", m::convert_sensing_method, 8, 9},
        {"custom rendered 1", m::convert_custom_rendered, 1, 2},
        {"exposure mode 2", m::convert_exposure_mode, 2, 3},
        {"white balance 1", m::convert_white_balance, 1, 2},
        {"scene capture 4", m::convert_scene_capture_type, 4, 5},
        {"gain control 4", m::convert_gain_control, 4, 5},
        {"contrast 0", m::convert_contrast, 0, 2},
        {"contrast 1", m::convert_contrast, 1, 1},
        {"saturation 0", m::convert_saturation, 0, 1},
        {"sharpness 0", m::convert_sharpness, 0, 1},
        {"sharpness 3", m::convert_sharpness, 3, 4},
        {"subject distance range 0", m::convert_subject_distance_range, 0, 4},
        {"color space 65535", m::convert_color_space, 65535, 2},
        {"color space 2", m::convert_color_space, 2, 3},
        {"gps altitude ref 1", m::convert_gps_altitude_ref, 1, 2},
        {"gps differential 2", m::convert_gps_differential, 2, 3},
    };
    for (const row& r : rows)
        EXPECT_EQ(r.convert(r.raw), r.code) << r.name;
}

// Each part is a bit field of the Exif value plus one: bit 0 fired, bits 1-2 return, bits 3-4
// mode, bit 5 function, bit 6 red-eye. For 0x19, binary 0011001, fired is 1, return 0 and mode 3,
// which become 2, 1 and 4.
TEST(image_metadata_record, flash_value_is_split_by_its_bits)
{
    struct row
    {
        quint32 flash;
        int fired, ret, mode, function, red_eye;
    };
    const row rows[] = {
        {0x00, 1, 1, 1, 1, 1}, {0x10, 1, 1, 3, 1, 1}, // off, compulsory suppression: not fired
        {0x19, 2, 1, 4, 1, 1},                        // fired, auto
        {0x0F, 2, 4, 2, 1, 1},                        // fired, return detected, compulsory firing
        {0x20, 1, 1, 1, 2, 1},                        // no flash function
        {0x41, 2, 1, 1, 1, 2},                        // fired with red-eye reduction
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        // The number is written into the packet in decimal, so 0x19 is sent as 25.
        rec.read_xmp_packet(xmp_packet(QStringLiteral("<exif:Flash>%1</exif:Flash>").arg(r.flash)));
        // Checked with ASSERT because the split parts mean nothing if the whole value did not
        // arrive; a failure here ends the test, leaving the later rows unrun.
        ASSERT_EQ(rec.get_flash(), r.flash);
        EXPECT_EQ(rec.get_flash_fired(), r.fired) << r.flash;
        EXPECT_EQ(rec.get_flash_return(), r.ret) << r.flash;
        EXPECT_EQ(rec.get_flash_mode(), r.mode) << r.flash;
        EXPECT_EQ(rec.get_flash_function(), r.function) << r.flash;
        EXPECT_EQ(rec.get_flash_red_eye_mode(), r.red_eye) << r.flash;
    }
}

// A fraction in the minutes is carried into the seconds: 3030/100 is 30.3 minutes, giving 30
// minutes and 0.3 * 60 = 18 seconds. It is added to seconds already there, so 30.5 minutes and 15
// seconds give 30 and 45. A fraction in the degrees stays put, as 35.5 shows. Zero denominators,
// or a list of two values, read as zero throughout.
TEST(image_metadata_record, gps_degrees_minutes_seconds)
{
    struct row
    {
        QStringList latitude;
        double degrees, minutes, seconds;
    };
    const row rows[] = {
        {{"35/1", "3030/100", "0/1"}, 35.0, 30.0, 18.0}, {{"35/1", "30/1", "1234/100"}, 35.0, 30.0, 12.34},
        {{"35/1", "305/10", "15/1"}, 35.0, 30.0, 45.0},  {{"355/10", "0/1", "0/1"}, 35.5, 0.0, 0.0},
        {{"35/0", "30/0", "0/0"}, 0.0, 0.0, 0.0},        {{"35/1", "30/1"}, 0.0, 0.0, 0.0},
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        // The same three values go to both axes, so the longitude arithmetic is held to the
        // latitude results.
        rec.read_xmp_packet(
            xmp_packet(seq("exif:GPSLatitude", r.latitude) + seq("exif:GPSLongitude", r.latitude)));
        const QString what = r.latitude.join(' ');
        EXPECT_DOUBLE_EQ(rec.get_gps_latitude_degrees(), r.degrees) << qPrintable(what);
        EXPECT_DOUBLE_EQ(rec.get_gps_latitude_minutes(), r.minutes) << qPrintable(what);
        // Seconds get a tolerance because a fraction such as 0.3 has no exact binary form and the
        // multiplication by 60 magnifies the rounding.
        EXPECT_NEAR(rec.get_gps_latitude_seconds(), r.seconds, 1e-9) << qPrintable(what);
        EXPECT_DOUBLE_EQ(rec.get_gps_longitude_degrees(), r.degrees) << qPrintable(what);
        EXPECT_NEAR(rec.get_gps_longitude_seconds(), r.seconds, 1e-9) << qPrintable(what);
    }
}

TEST(image_metadata_record, jpeg_marker_kinds_and_integer_types)
{
    // Codes follow groups, not the marker's numeric order. 0xFFC4 and 0xFFCC lie inside the frame
    // range but are not frame headers, so they are left out of its count: 0xFFC7 is 7, 0xFFC8 is 8
    // and 0xFFCF is 14, while those two get 15 and 16. Values that match no kind, including ones
    // without the 0xFF prefix such as 0x1234, give 66.
    const std::pair<quint16, int> markers[] = {
        {0xFFD8, 0},  {0xFFC0, 1},  {0xFFC7, 7},  {0xFFC8, 8},  {0xFFCF, 14}, {0xFFC4, 15},
        {0xFFCC, 16}, {0xFFDB, 17}, {0xFFDF, 21}, {0xFFDA, 22}, {0xFFD7, 30}, {0xFFE0, 31},
        {0xFFE1, 32}, {0xFFEF, 46}, {0xFFF0, 47}, {0xFFFD, 60}, {0xFFFE, 61}, {0xFFFF, 62},
        {0xFF01, 64}, {0xFFD9, 65}, {0xFF00, 66}, {0xFF02, 66}, {0xFFBF, 66}, {0x1234, 66},
    };
    for (const auto& mk : markers)
        EXPECT_EQ(m::classify_marker(mk.first), mk.second) << std::hex << mk.first;

    // Small means fewer than four bytes in total, so values that fill the four-byte field exactly
    // are refused: four BYTEs, two SHORTs or one LONG.
    EXPECT_TRUE(m::is_inline_small_value(1, 3));
    EXPECT_FALSE(m::is_inline_small_value(1, 4));
    EXPECT_TRUE(m::is_inline_small_value(3, 1));
    EXPECT_FALSE(m::is_inline_small_value(3, 2));
    EXPECT_FALSE(m::is_inline_small_value(4, 1));
    EXPECT_EQ(m::value_size(1, 5), 5u);
    EXPECT_EQ(m::value_size(3, 5), 10u);
    EXPECT_EQ(m::value_size(4, 5), 20u);
    // Zero is the answer for a RATIONAL, so a caller can't take the result as the stored length of
    // every type.
    EXPECT_EQ(m::value_size(5, 1), 0u);
    EXPECT_TRUE(m::is_integer_type(4));
    EXPECT_FALSE(m::is_integer_type(8));
}

TEST(image_metadata_record, copies_equal_the_original)
{
    tiff_builder t;
    const int ifd0 = t.add_ifd();
    t.ascii(ifd0, 271, "Maker");
    // Three SHORTs take six bytes and don't fit the entry's four-byte field, so this value, like
    // the rational below, is stored elsewhere in the file and has to be followed by offset.
    t.shorts(ifd0, 258, {8, 8, 8});
    t.rationals(ifd0, 282, {{300, 1}});
    class_image_metadata read;
    ASSERT_TRUE(read_into(read, t.build()));
    // Read on top of the TIFF values, so the copies below have to carry state from both sources.
    read.read_xmp_packet(xmp_packet("<aux:Lens>50mm</aux:Lens>"));

    const class_image_metadata copy(read);
    class_image_metadata assigned;
    assigned = read;
    EXPECT_TRUE(copy == read);
    EXPECT_TRUE(assigned == read);
    EXPECT_EQ(assigned.get_make(), "Maker");
    EXPECT_EQ(assigned.get_read_tags(), read.get_read_tags());

    // Changes only the assigned record. If the two shared their data they would still compare
    // equal, and the same would happen if the comparison ignored the model.
    assigned.read_xmp_packet(xmp_packet("<tiff:Model>Other</tiff:Model>"));
    EXPECT_FALSE(assigned == read);
}

TEST(image_metadata_record, entries_are_held_against_their_rule)
{
    // The value is the raw 32-bit field of the entry: the number itself when it fits, otherwise an
    // offset, which is why many rows simply use 8. For GPSLatitudeRef, 0x4E is the letter N, and
    // the count of 2 includes the terminating zero.
    struct row
    {
        const char* what;
        quint16 tag, type;
        quint32 count, value;
        bool ok;
        int code;
    };
    // A refusal doesn't always set a code: XResolution as SRATIONAL returns false with code 0, so
    // callers must test the return value. Counts up to 65535 pass for Make and 65536 is refused,
    // but XMP and MakerNote are exempt from that bound. The last row shows that tag 2 is held to
    // its GPS rule although no directory is passed in.
    const row rows[] = {
        {"ImageWidth SHORT 0", 256, 3, 1, 0, false, 3},
        {"ImageWidth LONG 640", 256, 4, 1, 640, true, 0},
        {"ImageLength SHORT count 2", 257, 3, 2, 100, false, 4},
        {"PixelXDimension 0", 40962, 4, 1, 0, false, 5},
        {"PixelYDimension RATIONAL", 40963, 5, 1, 9, false, 6},
        {"CellWidth 0", 264, 3, 1, 0, false, 7},
        {"CellLength 0", 265, 3, 1, 0, false, 8},
        {"TileWidth RATIONAL", 322, 5, 1, 16, false, 9},
        {"TileLength 0", 323, 4, 1, 0, false, 10},
        {"XResolution SRATIONAL", 282, 10, 1, 8, false, 0},
        {"Orientation SSHORT", 274, 8, 1, 1, false, 0},
        {"Orientation BYTE", 274, 1, 1, 1, true, 0},
        {"BitsPerSample SHORT 3", 258, 3, 3, 8, true, 0},
        {"Make 65535", 271, 2, 65535, 8, true, 0},
        {"Make 65536", 271, 2, 65536, 8, false, 0},
        {"StripOffsets 65536", 273, 4, 65536, 8, false, 0},
        {"GPSLatitudeRef count 2", 1, 2, 2, 0x4E, true, 0},
        {"GPSLatitudeRef count 1", 1, 2, 1, 0x4E, false, 0},
        {"ComponentsConfiguration UNDEFINED", 37121, 7, 4, 0x00030201, true, 0},
        {"ComponentsConfiguration LONG", 37121, 4, 4, 8, false, 0},
        {"PageNumber SHORT 2", 297, 3, 2, 1, true, 0},
        {"PageNumber SHORT 1", 297, 3, 1, 1, false, 0},
        {"ReferenceBlackWhite 6", 532, 5, 6, 8, true, 0},
        {"ReferenceBlackWhite LONG", 532, 4, 6, 8, false, 0},
        {"FlashpixVersion UNDEFINED 4", 40960, 7, 4, 0x30303130, true, 0},
        {"ShutterSpeedValue SRATIONAL", 37377, 10, 1, 8, true, 0},
        {"ShutterSpeedValue RATIONAL", 37377, 5, 1, 8, false, 0},
        {"Exif pointer", 34665, 4, 1, 8, true, 0},
        {"XMP any type", 700, 9, 123456, 8, true, 0},
        {"MakerNote", 37500, 7, 9999999, 8, true, 0},
        {"private tag", 65000, 12, 3, 8, true, 0},
        {"GPSLatitude in IFD0 as SHORT", 2, 3, 3, 8, false, 0},
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        EXPECT_EQ(rec.validate_entry(r.tag, r.type, r.count, r.value), r.ok) << r.what;
        EXPECT_EQ(rec.get_error_code(), r.code) << r.what;
    }
}

// The checks stop at the first fault, references before coordinates: with nothing read at all,
// only the latitude reference is reported. A wrong number of values faults the coordinate as a
// whole, while a zero denominator names the part, as 35/0 does for degrees. This is where an
// unreadable coordinate can be told from a real zero, since the getters return 0.0 for both.
TEST(image_metadata_record, gps_position_check)
{
    struct row
    {
        QString properties;
        bool ok;
        int code;
        const char* text;
    };
    // Known good coordinates, so that in the rows using them the fault can only come from the
    // other axis.
    const QString lat_ok = seq("exif:GPSLatitude", {"35/1", "30/1", "0/1"});
    const QString lon_ok = seq("exif:GPSLongitude", {"139/1", "42/1", "0/1"});
    const QString refs =
        "<exif:GPSLatitudeRef>N</exif:GPSLatitudeRef><exif:GPSLongitudeRef>E</exif:GPSLongitudeRef>";
    // The last row passes with 200 degrees of latitude: the check covers the form of the values,
    // not their geographic range.
    const row rows[] = {
        {"", false, 18, "The GPS latitude reference is invalid."},
        {"<exif:GPSLatitudeRef>N</exif:GPSLatitudeRef><exif:GPSLongitudeRef>X</exif:GPSLongitudeRef>", false,
         19, "The GPS longitude reference is invalid."},
        {refs + seq("exif:GPSLatitude", {"35/1", "30/1"}) + lon_ok, false, 20,
         "The GPS latitude is invalid."},
        {refs + seq("exif:GPSLatitude", {"35/0", "30/1", "0/1"}) + lon_ok, false, 20,
         "The GPS latitude degrees is invalid."},
        {refs + seq("exif:GPSLatitude", {"35/1", "30/1", "0/0"}) + lon_ok, false, 20,
         "The GPS latitude seconds is invalid."},
        {refs + lat_ok + seq("exif:GPSLongitude", {"1/1", "1/1", "1/1", "1/1"}), false, 21,
         "The GPS longitude is invalid."},
        {refs + lat_ok + seq("exif:GPSLongitude", {"1/1", "1/0", "1/1"}), false, 21,
         "The GPS longitude minutes is invalid."},
        {refs + seq("exif:GPSLatitude", {"200/1", "30/1", "0/1"}) + lon_ok, true, 0, ""},
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        rec.read_xmp_packet(xmp_packet(r.properties));
        EXPECT_EQ(rec.validate_gps_position(), r.ok) << r.text;
        EXPECT_EQ(rec.get_error_code(), r.code) << r.text;
        EXPECT_EQ(rec.get_error_string(), QString::fromLatin1(r.text));
    }
}
