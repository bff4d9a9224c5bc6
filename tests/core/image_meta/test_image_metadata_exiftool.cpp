// metadata_dump against exiftool on fixtures made here with ImageMagick and
// exiftool: JPEG in both byte orders, with an XMP segment beside Exif and with
// XMP alone; TIFF in both byte orders (with XMP in tag 700) and with two pages;
// PNG with an XMP packet and with an eXIf chunk.
#include "class_image_metadata.h"
#include "test_paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using m = class_image_metadata;

// What one finished program left behind. The exit code starts at -1, so a program that never ran
// cannot pass a check for 0.
struct run_result
{
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the program directly, without a shell, so arguments with spaces or brackets such as "Cam
// 1" and "(c) X" need no quoting. A failed start returns early with the reason in err.
run_result run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    run_result r;
    if (!p.waitForStarted(10000)) {
        r.err = "could not start " + program.toUtf8();
        return r;
    }
    p.waitForFinished(120000);
    // After a crash the exit code has no meaning, so it becomes -1 and the caller's check for 0
    // fails.
    r.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// The Exif tags shared by the fixtures that use exif_mappings. A "#" after the name makes exiftool
// take the raw number instead of its readable text, as in Orientation#=6. The position and the
// altitude reference are left out because they differ between fixtures.
const QStringList k_exif_tags = {
    "-IFD0:Make=Maker",
    "-IFD0:Model=Cam 1",
    "-IFD0:Orientation#=6",
    "-IFD0:Artist=A. Person",
    "-IFD0:Copyright=(c) X",
    "-IFD0:Software=fixture",
    "-IFD0:XResolution=72",
    "-IFD0:ResolutionUnit#=2",
    "-IFD0:ModifyDate=2023:05:14 10:20:32",
    "-ExifIFD:DateTimeOriginal=2023:05:14 10:20:30",
    "-ExifIFD:CreateDate=2023:05:14 10:20:31",
    "-ExifIFD:SubSecTimeOriginal=042",
    "-ExifIFD:ExposureTime=0.008",
    "-ExifIFD:FNumber=2.8",
    "-ExifIFD:ISO=200",
    "-ExifIFD:ExposureProgram#=2",
    "-ExifIFD:ShutterSpeedValue=2",
    "-ExifIFD:ExposureCompensation=-0.7",
    "-ExifIFD:MeteringMode#=5",
    "-ExifIFD:Flash#=25",
    "-ExifIFD:FocalLength=35",
    "-ExifIFD:WhiteBalance#=1",
    "-ExifIFD:SensingMethod#=2",
    "-ExifIFD:FocalLengthIn35mmFormat#=50",
    "-ExifIFD:ImageUniqueID=0123456789abcdef0123456789abcdef",
    "-GPS:GPSMapDatum=WGS-84",
    "-GPS:GPSDateStamp=2023:05:14",
    "-GPS:GPSTimeStamp=01:20:30.5",
    "-GPS:GPSSpeedRef#=K",
    "-GPS:GPSSpeed=12.5",
    "-GPS:GPSImgDirectionRef#=T",
    "-GPS:GPSImgDirection=270.5",
    "-GPS:GPSAltitude=123.4",
};

// A pointer to a function may name a type that is still incomplete, so fixture can refer to its
// mapping list before mapping itself is defined further down. The pointers also serve as
// identities: the test compares them to find the fixtures that carry XMP alone.
struct mapping;
using mapping_list = QList<mapping> (*)();
QList<mapping> exif_mappings();
QList<mapping> tiff_mappings();
QList<mapping> png_mappings();
QList<mapping> png_exif_mappings();
QList<mapping> jpeg_xmp_mappings();
QList<mapping> page_mappings();
QList<mapping> xmp_mappings();

// One picture to make, tag and compare. The test builds it with the make arguments, writes the
// tags into it, then checks the dump against the mappings.
struct fixture
{
    QString name;
    QStringList make; // convert arguments before the file name
    QStringList tags; // exiftool arguments
    // Returns the keys to compare; exiftool must show each of them for this picture, or the test
    // stops.
    mapping_list mappings;
    // The image_format value the dump must report.
    int format;
};

// The test calls this twice, first to make the files and then to check them, and pairs the two by
// index. The rows must therefore come out in the same order on both calls.
QList<fixture> fixtures()
{
    // Exif holds a coordinate without a sign and puts the hemisphere in a separate reference, so
    // the western longitude is given as a positive number. Altitude reference 1 means below sea
    // level.
    const QStringList north_west = {"-GPS:GPSLatitude=35.508123", "-GPS:GPSLatitudeRef=N",
                                    "-GPS:GPSLongitude=139.712345", "-GPS:GPSLongitudeRef=W",
                                    "-GPS:GPSAltitudeRef#=1"};
    // The opposite hemispheres and altitude reference, so that the two sets together exercise both
    // letters of each axis and both altitude codes.
    const QStringList south_east = {"-GPS:GPSLatitude=33.867487", "-GPS:GPSLatitudeRef=S",
                                    "-GPS:GPSLongitude=151.20699", "-GPS:GPSLongitudeRef=E",
                                    "-GPS:GPSAltitudeRef#=0"};
    // Two properties that none of the Exif tags here supply, so a match shows that the XMP packet
    // inside the TIFF was read.
    const QStringList xmp_tiff = {"-XMP-aux:Lens=50mm f/1.8", "-XMP-aux:SerialNumber=123456"};
    const QStringList rgb = {"-size", "16x16", "-depth", "8", "xc:red"};
    // Used where no Exif is written, so the dump can take these values from XMP alone. Here the
    // sign carries the hemisphere: -139.712345 is west.
    const QStringList xmp = {"-XMP-exif:DateTimeOriginal=2023:05:14 10:20:30",
                             "-XMP-exif:DateTimeDigitized=2023:05:14 10:20:31",
                             "-XMP-tiff:DateTime=2023:05:14 10:20:32",
                             "-XMP-exif:GPSLatitude=35.508123",
                             "-XMP-exif:GPSLongitude=-139.712345",
                             "-XMP-exif:GPSAltitude=123.4",
                             "-XMP-exif:GPSAltitudeRef#=1",
                             "-XMP-tiff:Make=Maker",
                             "-XMP-tiff:Model=Cam 1",
                             "-XMP-exif:FNumber=2.8",
                             "-XMP-exif:ExposureTime=0.008",
                             "-XMP-exif:ColorSpace#=1",
                             "-XMP-exif:ExposureCompensation=-0.7",
                             "-XMP-aux:Lens=50mm f/1.8"};
    // XMP beside Exif in another date form: the Exif times must stand.
    const QStringList xmp_other_dates = {
        "-XMP-exif:DateTimeOriginal=2023:05:14 11:00:00", "-XMP-exif:DateTimeDigitized=2023:05:14 11:00:01",
        "-XMP-tiff:DateTime=2023:05:14 11:00:02", "-XMP-aux:Lens=50mm f/1.8"};
    // Two pages, the first the larger one.
    const QStringList pages = {"-size", "16x12", "-depth", "8", "xc:red", "-size", "4x3", "xc:blue"};
    // A TIFF has one byte order for the whole file, so it is chosen when convert writes the
    // picture. A JPEG gets its order from exiftool, which creates the Exif block.
    return {
        {"jpeg_ii.jpg", rgb, QStringList{"-ExifByteOrder=Little-endian"} + k_exif_tags + north_west,
         exif_mappings, m::format_jpeg},
        {"jpeg_mm.jpg", rgb, QStringList{"-ExifByteOrder=Big-endian"} + k_exif_tags + south_east,
         exif_mappings, m::format_jpeg},
        {"jpeg_exif_and_xmp.jpg", rgb, k_exif_tags + north_west + xmp_other_dates, jpeg_xmp_mappings,
         m::format_jpeg},
        {"jpeg_xmp_only.jpg", rgb, xmp, xmp_mappings, m::format_jpeg},
        {"tiff_ii.tif", rgb + QStringList{"-define", "tiff:endian=lsb"}, k_exif_tags + north_west + xmp_tiff,
         tiff_mappings, m::format_tiff},
        {"tiff_mm.tif", rgb + QStringList{"-define", "tiff:endian=msb"}, k_exif_tags + south_east + xmp_tiff,
         tiff_mappings, m::format_tiff},
        {"tiff_pages.tif", pages, {"-IFD0:Make=Maker"}, page_mappings, m::format_tiff},
        {"png_xmp.png", rgb, xmp, png_mappings, m::format_png},
        {"png_exif.png", rgb, k_exif_tags + south_east, png_exif_mappings, m::format_png},
    };
}

// How one exiftool value (group:name, with -n) is held by the record.
using comparison = std::function<QString(const QJsonValue& tool, const QJsonObject& ours)>;

// Brings a JSON value to plain text, because exiftool writes values that look like numbers without
// quotes: the serial number 123456 arrives as a number although the record holds text.
QString text_of(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    // Fifteen significant digits keep long whole numbers out of exponent form, which would not
    // match the text in the record.
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    // Other kinds are shown as compact JSON in a one-element array, so true becomes "[true]" and
    // stays readable in a mismatch message.
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
}

// The dump writes a rational as a pair of numerator and denominator, so [28, 10] gives 2.8. A
// missing field, a wrong length or a zero denominator gives 0, which differs from the nonzero
// values the fixtures set.
double rational_value(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return a.size() == 2 && a[1].toDouble() != 0 ? a[0].toDouble() / a[1].toDouble() : 0.0;
}

// An empty string means agreement, here and in each comparison below; otherwise the text is the
// failure message.
QString mismatch(const QString& tool, const QString& ours)
{
    return tool == ours ? QString() : QStringLiteral("exiftool %1, metadata_dump %2").arg(tool, ours);
}

// The limit is inclusive, so a tolerance of 0 asks for exact equality. A NaN on either side fails
// the test and is reported as a difference.
QString near(double tool, double ours, double tolerance)
{
    return std::fabs(tool - ours) <= tolerance
               ? QString()
               : QStringLiteral("exiftool %1, metadata_dump %2").arg(tool, 0, 'g', 12).arg(ours, 0, 'g', 12);
}

// Like the other factories here, this keeps the field pointer and not a copy of the name, so pass
// a string literal. A field that is absent or not a string reads as empty.
comparison text(const char* field)
{
    return [field](const QJsonValue& t, const QJsonObject& o) {
        return mismatch(text_of(t), o[field].toString());
    };
}

// XMP dates are kept as written (ISO form); exiftool shows them in Exif form.
comparison xmp_date(const char* field)
{
    return [field](const QJsonValue& t, const QJsonObject& o) {
        QString ours = o[field].toString();
        // 2023-05-14T10:20:30 has 19 characters, with its separators at 4, 7 and 10, and becomes
        // 2023:05:14 10:20:30. The length check keeps those indexes in range. Any other form is
        // compared unchanged, and anything after the seconds stays in the comparison.
        if (ours.size() >= 19 && ours[10] == 'T') {
            ours[4] = ':';
            ours[7] = ':';
            ours[10] = ' ';
        }
        return mismatch(text_of(t), ours);
    };
}

// For whole numbers, which a double holds exactly at these sizes, so no tolerance is needed. A
// missing field counts as 0.
comparison number(const char* field)
{
    return [field](const QJsonValue& t, const QJsonObject& o) {
        return near(t.toDouble(), o[field].toDouble(), 0);
    };
}

// The tolerance absorbs the rounding between the decimal exiftool prints and the division done
// here.
comparison rational(const char* field, double tolerance = 1e-9)
{
    return [field, tolerance](const QJsonValue& t, const QJsonObject& o) {
        return near(t.toDouble(), rational_value(o[field]), tolerance);
    };
}

// ShutterSpeedValue is APEX; exiftool -n shows the exposure in seconds.
comparison apex_seconds(const char* field)
{
    // An APEX value v stands for 2 to the power -v seconds. The fixture's 2 seconds corresponds to
    // APEX -1, and pow(2, 1) gives 2 again. A missing field would give 1 second and so not match.
    return [field](const QJsonValue& t, const QJsonObject& o) {
        return near(t.toDouble(), std::pow(2.0, -rational_value(o[field])), 1e-6);
    };
}

// The record holds the class's own code, so the raw number from exiftool goes through the class's
// converter before the two are compared. The converter's table is taken as given; what gets
// checked is that the right raw value was read.
comparison code(const char* field, int (*convert)(int))
{
    return [field, convert](const QJsonValue& t, const QJsonObject& o) {
        return mismatch(QString::number(convert(t.toInt())), QString::number(o[field].toInt()));
    };
}

// For a field the record keeps as a list where exiftool shows one number, such as ISO 200 against
// [200]. An empty list reads as 0.
comparison first_of_list(const char* field)
{
    return [field](const QJsonValue& t, const QJsonObject& o) {
        return mismatch(text_of(t), QString::number(o[field].toArray().at(0).toDouble()));
    };
}

// exiftool joins several values with spaces, so [8, 8, 8] must become "8 8 8" before the
// comparison. The order of the items counts.
comparison list(const char* field)
{
    return [field](const QJsonValue& t, const QJsonObject& o) {
        QStringList parts;
        for (const QJsonValue& v : o[field].toArray())
            parts << QString::number(v.toDouble());
        return mismatch(text_of(t), parts.join(' '));
    };
}

comparison time_stamp(const char* field)
{
    return [field](const QJsonValue& t, const QJsonObject& o) {
        const QJsonArray a = o[field].toArray();
        // Checked first so that a wrong count is reported as such and not as an odd-looking time.
        if (a.size() != 3)
            return QStringLiteral("metadata_dump holds %1 values").arg(a.size());
        // Rebuilds exiftool's form from three rationals. Hours and minutes are padded to two
        // digits, so 1, 20 and 30.5 give 01:20:30.5. Seconds may have a fraction, so they are
        // padded by hand: 5.5 becomes 05.5.
        const QString ours = QStringLiteral("%1:%2:%3")
                                 .arg(int(rational_value(a[0])), 2, 10, QLatin1Char('0'))
                                 .arg(int(rational_value(a[1])), 2, 10, QLatin1Char('0'))
                                 .arg(rational_value(a[2]) < 10 ? "0" + QString::number(rational_value(a[2]))
                                                                : QString::number(rational_value(a[2])));
        return mismatch(text_of(t), ours);
    };
}

// exiftool gives the unsigned decimal degrees; the reference comes apart.
comparison coordinate(const char* prefix)
{
    return [prefix](const QJsonValue& t, const QJsonObject& o) {
        const QString p = QString::fromLatin1(prefix);
        // For 35.508123 the parts may be 35 degrees, 30 minutes and 29.2428 seconds: 35 + 0.5 +
        // 0.008123. Minutes with a fraction and no seconds add up to the same value.
        const double ours = o[p + "_degrees"].toDouble() + o[p + "_minutes"].toDouble() / 60.0 +
                            o[p + "_seconds"].toDouble() / 3600.0;
        // A ten-millionth of a degree is about a centimetre of latitude, enough room for the
        // rounding of the stored parts.
        return near(t.toDouble(), ours, 1e-7);
    };
}

// In XMP the reference is part of the coordinate: exiftool gives signed degrees.
comparison signed_coordinate(const char* prefix, const char* ref_field, int negative)
{
    // The negative argument is the code in ref_field that stands for south or west. With code 2
    // and parts adding up to 139.712345 the result is -139.712345. A lost reference leaves the
    // value positive, so a western position fails.
    return [prefix, ref_field, negative](const QJsonValue& t, const QJsonObject& o) {
        const QString p = QString::fromLatin1(prefix);
        const double size = o[p + "_degrees"].toDouble() + o[p + "_minutes"].toDouble() / 60.0 +
                            o[p + "_seconds"].toDouble() / 3600.0;
        return near(t.toDouble(), o[ref_field].toInt() == negative ? -size : size, 1e-7);
    };
}

// The counterpart of code() for tags whose raw value is a letter: "W" is decoded by the class and
// compared with the stored number.
comparison reference(const char* field, int (*decode)(const QString&))
{
    return [field, decode](const QJsonValue& t, const QJsonObject& o) {
        return mismatch(QString::number(decode(t.toString())), QString::number(o[field].toInt()));
    };
}

// One line of the comparison table: where exiftool shows a value and how to hold it against the
// dump.
struct mapping
{
    // Must match the JSON key exactly, with the group name that -G1 gives, such as ExifIFD or
    // XMP-aux.
    const char* key; // exiftool group:name
    comparison compare;
};

// A new row needs a tag in each fixture that uses this list, directly or through the lists built
// on it. ExifVersion, FlashpixVersion, ColorSpace, ComponentsConfiguration and GPSVersionID are
// not among the tags set above; exiftool adds them itself when it creates the Exif and GPS
// directories.
QList<mapping> exif_mappings()
{
    return {
        // the capture times and the position
        {"ExifIFD:DateTimeOriginal", text("date_time_original")},
        {"ExifIFD:CreateDate", text("date_time_digitized")},
        {"IFD0:ModifyDate", text("date_time")},
        {"GPS:GPSLatitude", coordinate("gps_latitude")},
        {"GPS:GPSLatitudeRef", reference("gps_latitude_ref", m::decode_latitude_ref)},
        {"GPS:GPSLongitude", coordinate("gps_longitude")},
        {"GPS:GPSLongitudeRef", reference("gps_longitude_ref", m::decode_longitude_ref)},
        {"GPS:GPSAltitude", rational("gps_altitude")},
        {"GPS:GPSAltitudeRef", code("gps_altitude_ref", m::convert_gps_altitude_ref)},
        // the other fields both tools read
        {"IFD0:Make", text("make")},
        {"IFD0:Model", text("model")},
        {"IFD0:Artist", text("artist")},
        {"IFD0:Copyright", text("copyright")},
        {"IFD0:Software", text("software")},
        {"IFD0:Orientation", code("orientation", m::convert_orientation)},
        {"IFD0:XResolution", rational("x_resolution")},
        {"IFD0:ResolutionUnit", code("resolution_unit", m::convert_resolution_unit)},
        {"ExifIFD:SubSecTimeOriginal", text("subsec_time_original")},
        {"ExifIFD:ExposureTime", rational("exposure_time")},
        {"ExifIFD:FNumber", rational("f_number")},
        {"ExifIFD:ISO", first_of_list("iso_speed_ratings")},
        {"ExifIFD:ExposureProgram", code("exposure_program", m::convert_exposure_program)},
        {"ExifIFD:ShutterSpeedValue", apex_seconds("shutter_speed_value")},
        {"ExifIFD:ExposureCompensation", rational("exposure_bias_value")},
        {"ExifIFD:MeteringMode", code("metering_mode", m::convert_metering_mode)},
        {"ExifIFD:Flash", number("flash")},
        {"ExifIFD:FocalLength", rational("focal_length")},
        {"ExifIFD:WhiteBalance", code("white_balance", m::convert_white_balance)},
        {"ExifIFD:SensingMethod", code("sensing_method", m::convert_sensing_method)},
        {"ExifIFD:FocalLengthIn35mmFormat", number("focal_length_in_35mm_film")},
        {"ExifIFD:ImageUniqueID", text("image_unique_id")},
        {"ExifIFD:ExifVersion", text("exif_version")},
        {"ExifIFD:FlashpixVersion", text("flashpix_version")},
        {"ExifIFD:ColorSpace", code("color_space", m::convert_color_space)},
        {"ExifIFD:ComponentsConfiguration", list("components_configuration")},
        {"GPS:GPSVersionID", list("gps_version_id")},
        {"GPS:GPSMapDatum", text("gps_map_datum")},
        {"GPS:GPSDateStamp", text("gps_date_stamp")},
        {"GPS:GPSTimeStamp", time_stamp("gps_time_stamp")},
        {"GPS:GPSSpeedRef", reference("gps_speed_ref", m::decode_speed_ref)},
        {"GPS:GPSSpeed", rational("gps_speed")},
        {"GPS:GPSImgDirectionRef", reference("gps_img_direction_ref", m::decode_direction_ref)},
        {"GPS:GPSImgDirection", rational("gps_img_direction")},
    };
}

// Adds the tags that describe the stored picture, which convert writes as part of the TIFF, and
// the two XMP properties from xmp_tiff.
QList<mapping> tiff_mappings()
{
    return exif_mappings() +
           QList<mapping>{
               {"IFD0:ImageWidth", number("image_width")},
               {"IFD0:ImageHeight", number("image_length")},
               {"IFD0:BitsPerSample", list("bits_per_sample")},
               {"IFD0:Compression", code("compression", m::convert_compression)},
               {"IFD0:PhotometricInterpretation",
                code("photometric_interpretation", m::convert_photometric_interpretation)},
               {"IFD0:SamplesPerPixel", number("samples_per_pixel")},
               {"IFD0:RowsPerStrip", number("rows_per_strip")},
               {"IFD0:StripOffsets", list("strip_offsets")},
               {"IFD0:StripByteCounts", list("strip_byte_counts")},
               {"IFD0:PlanarConfiguration", code("planar_configuration", m::convert_planar_configuration)},
               {"IFD0:PageNumber", list("page_number")},
               {"XMP-aux:Lens", text("lens")},
               {"XMP-aux:SerialNumber", text("serial_number")},
           };
}

// The size of a PNG comes from its header chunk and not from Exif, so its keys are in the PNG
// group.
QList<mapping> png_exif_mappings()
{
    return exif_mappings() + QList<mapping>{
                                 {"PNG:ImageWidth", number("image_width")},
                                 {"PNG:ImageHeight", number("image_length")},
                             };
}

// The date rows of exif_mappings do the real work here: exiftool's ExifIFD value is 10:20:30, so a
// record that let the XMP time of 11:00:00 replace it would not match.
QList<mapping> jpeg_xmp_mappings()
{
    return exif_mappings() + QList<mapping>{{"XMP-aux:Lens", text("lens")}};
}

// IFD0 is the first page, 16 by 12. A record filled from the second page would show 4 by 3 and
// fail on the size.
QList<mapping> page_mappings()
{
    return {
        {"IFD0:ImageWidth", number("image_width")},
        {"IFD0:ImageHeight", number("image_length")},
        {"IFD0:BitsPerSample", list("bits_per_sample")},
        {"IFD0:StripOffsets", list("strip_offsets")},
        {"IFD0:Make", text("make")},
    };
}

// Both coordinates pass 2 as the negative code, south for latitude and west for longitude. Only
// the longitude is negative in the fixture, so the two rows cover both signs.
QList<mapping> xmp_mappings()
{
    return {
        {"XMP-exif:DateTimeOriginal", xmp_date("date_time_original")},
        {"XMP-exif:DateTimeDigitized", xmp_date("date_time_digitized")},
        {"XMP-tiff:DateTime", xmp_date("date_time")},
        {"XMP-exif:GPSLatitude", signed_coordinate("gps_latitude", "gps_latitude_ref", 2)},
        {"XMP-exif:GPSLongitude", signed_coordinate("gps_longitude", "gps_longitude_ref", 2)},
        {"XMP-exif:GPSAltitude", rational("gps_altitude")},
        {"XMP-exif:GPSAltitudeRef", code("gps_altitude_ref", m::convert_gps_altitude_ref)},
        {"XMP-tiff:Make", text("make")},
        {"XMP-tiff:Model", text("model")},
        {"XMP-exif:FNumber", rational("f_number")},
        {"XMP-exif:ExposureTime", rational("exposure_time")},
        {"XMP-exif:ColorSpace", code("color_space", m::convert_color_space)},
        {"XMP-exif:ExposureCompensation", rational("exposure_bias_value")},
        {"XMP-aux:Lens", text("lens")},
    };
}

// The PNG header has a single bit depth, while the record keeps a list of bits per sample, so its
// first item is compared.
QList<mapping> png_mappings()
{
    return xmp_mappings() + QList<mapping>{
                                {"PNG:ImageWidth", number("image_width")},
                                {"PNG:ImageHeight", number("image_length")},
                                {"PNG:BitDepth", first_of_list("bits_per_sample")},
                            };
}

} // namespace

// Makes and tags all the pictures, then reads them with one exiftool call and one metadata_dump
// call and compares the results key by key. Setup steps use ASSERT, since later steps depend on
// them; differences in values use EXPECT, so one run reports them all.
TEST(image_metadata_exiftool, metadata_dump_agrees_with_exiftool)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList paths;
    for (const fixture& f : fixtures()) {
        const QString path = dir.filePath(f.name);
        const run_result made = run("convert", f.make + QStringList{path});
        ASSERT_EQ(made.exit_code, 0) << "convert (ImageMagick, set up by scripts/setup.sh): "
                                     << made.err.constData();
        // The doubled -q silences warnings as well as messages, and -overwrite_original keeps
        // exiftool from leaving a backup copy next to each picture.
        const run_result tagged =
            run("exiftool", QStringList{"-q", "-q", "-overwrite_original"} + f.tags + QStringList{path});
        ASSERT_EQ(tagged.exit_code, 0) << "exiftool: " << tagged.err.constData();
        paths << path;
    }

    // The mappings rely on these options: -n gives raw numbers instead of readable text, -G1 puts
    // the exact group into each key, and -a keeps tags that occur more than once.
    const run_result tool = run("exiftool", QStringList{"-j", "-n", "-G1", "-a"} + paths);
    ASSERT_EQ(tool.exit_code, 0) << tool.err.constData();
    const QJsonArray tool_rows = QJsonDocument::fromJson(tool.out).array();
    // Rows are matched to files by position from here on, so a missing row would shift every
    // comparison after it.
    ASSERT_EQ(tool_rows.size(), paths.size());

    const run_result dump = run(td_test::bin_dir() + "/metadata_dump", paths);
    ASSERT_EQ(dump.exit_code, 0) << dump.err.constData();
    // The dump prints one JSON object per line. Trimming removes the last line break, which would
    // otherwise add an empty entry and upset the count.
    const QList<QByteArray> lines = dump.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), paths.size());

    const QList<fixture> made = fixtures();
    for (int i = 0; i < paths.size(); ++i) {
        const QJsonObject theirs = tool_rows[i].toObject();
        const QJsonObject ours = QJsonDocument::fromJson(lines[i]).object();
        const QString name = QFileInfo(paths[i]).fileName();
        // Confirms that this line belongs to this file before its values are compared.
        ASSERT_EQ(ours["file"].toString(), paths[i]);
        EXPECT_TRUE(ours["read_ok"].toBool()) << qPrintable(name);
        EXPECT_EQ(ours["error_code"].toInt(), 0)
            << qPrintable(name) << ": " << qPrintable(ours["error_string"].toString());

        for (const mapping& map : made[i].mappings()) {
            const QJsonValue t = theirs.value(QLatin1String(map.key));
            // A key missing here means the fixture lost a tag: nothing would be compared.
            ASSERT_FALSE(t.isUndefined()) << qPrintable(name) << ": exiftool shows no " << map.key;
            const QString diff = map.compare(t, ours);
            EXPECT_TRUE(diff.isEmpty()) << qPrintable(name) << " " << map.key << ": " << qPrintable(diff);
        }

        // These two lists have no row of their own for the references, because exiftool shows only
        // the signed degrees. The codes are checked directly: 1 for north and 2 for west.
        if (made[i].mappings == xmp_mappings || made[i].mappings == png_mappings) {
            // XMP writes a position as one "DDD,MM.mmk" text with its letter.
            EXPECT_EQ(ours["gps_latitude_ref"].toInt(), 1) << qPrintable(name);
            EXPECT_EQ(ours["gps_longitude_ref"].toInt(), 2) << qPrintable(name);
        }
        EXPECT_EQ(ours["image_format"].toInt(), made[i].format) << qPrintable(name);
        const QString order = theirs.value("File:ExifByteOrder").toString();
        // MM, big-endian, must be 0 and II must be 1. When exiftool shows no Exif byte order the
        // text is empty and 1 is expected too.
        EXPECT_EQ(ours["byte_order"].toInt(), order == "MM" ? 0 : 1) << qPrintable(name);
    }
}
