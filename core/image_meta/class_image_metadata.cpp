/*
 * Holds the values read from an image's tags and turns raw numbers and letters into the codes
 * stored for them. A lookup by tag number yields a pointer to the member that keeps the value and,
 * for coded tags, the function that converts it; the caller applies both to its own object. The
 * lookups share one number space and no tag occurs in two of them, so the one that answers also
 * tells the kind of value. Separate helpers split the flash bits, derive degrees, minutes and
 * seconds, and classify JPEG markers. Comparison and the JSON dump walk the same field list.
 */
#include "class_image_metadata.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

class_image_metadata::class_image_metadata() = default;

// The reader's bookkeeping is compared by hand and the tag fields through the field list. A new
// field in the list is covered here and in to_json without further work; a new bookkeeping member
// has to be added to both.
bool class_image_metadata::operator==(const class_image_metadata& o) const
{
    if (error_code != o.error_code || error_string != o.error_string || ifd_pending != o.ifd_pending ||
        next_ifd_offset != o.next_ifd_offset || warning_count != o.warning_count ||
        warning_limit != o.warning_limit || tiff_offset != o.tiff_offset || image_format != o.image_format ||
        byte_order != o.byte_order || read_tags != o.read_tags || unhandled_tags != o.unhandled_tags ||
        max_ascii_count != o.max_ascii_count || max_value_count != o.max_value_count ||
        png_text_positions != o.png_text_positions || png_text_lengths != o.png_text_lengths ||
        directory_dates != o.directory_dates)
        return false;
// The variadic part swallows the default value that some kinds of field carry in the list, so one
// macro serves all nine kinds.
#define TD_EQ(n, ...)                                                                                        \
    if (n != o.n)                                                                                            \
        return false;
    TD_IMAGE_METADATA_FIELDS(TD_EQ, TD_EQ, TD_EQ, TD_EQ, TD_EQ, TD_EQ, TD_EQ, TD_EQ, TD_EQ)
#undef TD_EQ
    return true;
}

// Replaces an earlier error: the last call wins, and code and text change together.
void class_image_metadata::set_error(int code, const QString& text)
{
    error_code = code;
    error_string = text;
}

// One bit for each date that text_field also stores, so several can be combined in one number: 306
// and 36868 together make 5. Any other tag gives 0 and adds nothing.
int class_image_metadata::directory_date_bit(int tag)
{
    switch (tag) {
    case 306:
        return 1;
    case 36867:
        return 2;
    case 36868:
        return 4;
    default:
        return 0;
    }
}

// "yyyy:MM:dd HH:mm:ss", the form of the directories (digits or the blanks of
// an unknown time), as opposed to XMP's "yyyy-MM-ddTHH:mm:ss...".
bool class_image_metadata::is_exif_date_form(const QString& text)
{
    // 19 characters is the exact length of the form, so a text with fractions of a second or a
    // time zone is turned down here, and at(i) below stays in range.
    if (text.size() != 19)
        return false;
    for (int i = 0; i < 19; ++i) {
        const QChar c = text.at(i);
        // Colons are required at 4, 7, 13 and 16 and a space at 10; the rest may be digits or
        // blanks. Only the shape is tested, so a month of 99 passes, and so does a date whose
        // digits are all blank.
        const bool ok = (i == 4 || i == 7 || i == 13 || i == 16) ? c == QLatin1Char(':')
                        : i == 10                                ? c == QLatin1Char(' ')
                                                                 : c.isDigit() || c == QLatin1Char(' ');
        if (!ok)
            return false;
    }
    return true;
}

// ---- enumerated values -------------------------------------------------------

int class_image_metadata::convert_orientation(int raw)
{
    return raw >= 1 && raw <= 8 ? raw : 9;
}

int class_image_metadata::convert_compression(int raw)
{
    // Codes 1 to 6 equal the raw value, but 7 does not: it stands for 32773 (PackBits). A raw 7
    // therefore ends up as 8, together with all other values.
    if (raw >= 1 && raw <= 6)
        return raw;
    return raw == 32773 ? 7 : 8;
}

int class_image_metadata::convert_photometric_interpretation(int raw)
{
    // Raw 0 is a real value here, so the known ones move up by one: 0 gives 1 and 7 gives 8. A raw
    // 8 is outside the range and gives 9.
    return raw >= 0 && raw <= 7 ? raw + 1 : 9;
}

int class_image_metadata::convert_planar_configuration(int raw)
{
    return raw == 1 || raw == 2 ? raw : 3;
}

// Also used for the focal plane unit (tag 41488), so a change here affects both fields.
int class_image_metadata::convert_resolution_unit(int raw)
{
    return raw >= 1 && raw <= 3 ? raw : 4;
}

int class_image_metadata::convert_ycbcr_positioning(int raw)
{
    return raw == 1 || raw == 2 ? raw : 3;
}

int class_image_metadata::convert_exposure_program(int raw)
{
    // Moved up by one because raw 0 is valid: 0 gives 1, 8 gives 9 and everything else gives 10.
    return raw >= 0 && raw <= 8 ? raw + 1 : 10;
}

int class_image_metadata::convert_metering_mode(int raw)
{
    // Not moved, so raw 0 has no code of its own and gives 7, the same as 255.
    return raw >= 1 && raw <= 6 ? raw : 7;
}

int class_image_metadata::convert_light_source(int raw)
{
    // The raw numbers have gaps, and the codes close them: 1 to 4 stay, 9 to 15 become 5 to 11,
    // and 17 to 24 become 12 to 19. The offsets follow from the gaps, 9 - 4 = 5 and 17 - 5 = 12.
    // 255 gives 20, and the rest, 0 included, gives 21.
    if (raw >= 1 && raw <= 4)
        return raw;
    if (raw >= 9 && raw <= 15)
        return raw - 4;
    if (raw >= 17 && raw <= 24)
        return raw - 5;
    return raw == 255 ? 20 : 21;
}

int class_image_metadata::convert_sensing_method(int raw)
{
    if (raw >= 1 && raw <= 7)
        return raw;
    // 8 (linear trilinear) keeps a code of its own instead of 0, which means
    // "not read".
    return raw == 8 ? 9 : 8;
}

int class_image_metadata::convert_custom_rendered(int raw)
{
    // Raw 0 and 1 give 1 and 2. The white balance, altitude reference and differential converters
    // below use the same scheme, with 3 for anything else.
    return raw == 0 || raw == 1 ? raw + 1 : 3;
}

int class_image_metadata::convert_exposure_mode(int raw)
{
    return raw >= 0 && raw <= 2 ? raw + 1 : 4;
}

int class_image_metadata::convert_white_balance(int raw)
{
    return raw == 0 || raw == 1 ? raw + 1 : 3;
}

int class_image_metadata::convert_scene_capture_type(int raw)
{
    return raw >= 0 && raw <= 3 ? raw + 1 : 5;
}

int class_image_metadata::convert_gain_control(int raw)
{
    return raw >= 0 && raw <= 4 ? raw + 1 : 6;
}

int class_image_metadata::convert_contrast(int raw)
{
    // The first two codes are not in raw order: 0 gives 2 and 1 gives 1. Saturation and sharpness
    // below use raw plus one, so the three cannot share one table of texts.
    switch (raw) {
    case 0:
        return 2;
    case 1:
        return 1;
    case 2:
        return 3;
    default:
        return 4;
    }
}

int class_image_metadata::convert_saturation(int raw)
{
    return raw >= 0 && raw <= 2 ? raw + 1 : 4;
}

int class_image_metadata::convert_sharpness(int raw)
{
    return raw >= 0 && raw <= 2 ? raw + 1 : 4;
}

int class_image_metadata::convert_subject_distance_range(int raw)
{
    // Raw 0 gives 4 like any value outside 1 to 3, since these codes are not moved up.
    return raw >= 1 && raw <= 3 ? raw : 4;
}

int class_image_metadata::convert_color_space(int raw)
{
    if (raw == 1)
        return 1;
    // 65535 is the Exif value for an uncalibrated colour space; it gets the small code 2.
    return raw == 65535 ? 2 : 3;
}

int class_image_metadata::convert_gps_altitude_ref(int raw)
{
    return raw == 0 || raw == 1 ? raw + 1 : 3;
}

int class_image_metadata::convert_gps_differential(int raw)
{
    return raw == 0 || raw == 1 ? raw + 1 : 3;
}

// Flash bits (Exif 2.2): 0 fired, 1-2 strobe return, 3-4 mode, 5 no flash
// function, 6 red-eye reduction. Each code is the bit field plus one.
int class_image_metadata::convert_flash_fired() const
{
    return (flash & 0x1) ? 2 : 1;
}
int class_image_metadata::convert_flash_return() const
{
    return int((flash >> 1) & 0x3) + 1;
}
int class_image_metadata::convert_flash_mode() const
{
    return int((flash >> 3) & 0x3) + 1;
}
int class_image_metadata::convert_flash_function() const
{
    return int((flash >> 5) & 0x1) + 1;
}
int class_image_metadata::convert_flash_red_eye_mode() const
{
    return int((flash >> 6) & 0x1) + 1;
}

// Works from the raw flash member, so it has to run again after each change of flash; the five
// parts do not follow by themselves. A raw 0x19 has bits 0, 3 and 4 set and gives fired 2, return
// 1, mode 4, function 1 and red-eye 1.
void class_image_metadata::apply_flash_split()
{
    flash_fired = convert_flash_fired();
    flash_return = convert_flash_return();
    flash_mode = convert_flash_mode();
    flash_function = convert_flash_function();
    flash_red_eye_mode = convert_flash_red_eye_mode();
}

// The letter decoders compare the whole text, case included: "n" or "N " gives 3, the code for
// anything unknown. Padding has to be removed before the call.
int class_image_metadata::decode_latitude_ref(const QString& t)
{
    if (t == QLatin1String("N"))
        return 1;
    return t == QLatin1String("S") ? 2 : 3;
}

int class_image_metadata::decode_longitude_ref(const QString& t)
{
    if (t == QLatin1String("E"))
        return 1;
    return t == QLatin1String("W") ? 2 : 3;
}

int class_image_metadata::decode_status(const QString& t)
{
    if (t == QLatin1String("A"))
        return 1;
    return t == QLatin1String("V") ? 2 : 3;
}

int class_image_metadata::decode_measure_mode(const QString& t)
{
    // The code is not the digit: "2" gives 1 and "3" gives 2, while code 3 means neither of them.
    if (t == QLatin1String("2"))
        return 1;
    return t == QLatin1String("3") ? 2 : 3;
}

int class_image_metadata::decode_direction_ref(const QString& t)
{
    if (t == QLatin1String("T"))
        return 1;
    return t == QLatin1String("M") ? 2 : 3;
}

int class_image_metadata::decode_speed_ref(const QString& t)
{
    // Serves the distance reference (tag 25) as well as the speed. It knows three letters, so
    // unknown is 4 here and not 3 as in the other decoders.
    if (t == QLatin1String("K"))
        return 1;
    if (t == QLatin1String("M"))
        return 2;
    return t == QLatin1String("N") ? 3 : 4;
}

// ---- GPS position ------------------------------------------------------------

namespace {

// Only the whole part of the minutes is returned; seconds_with_carry turns the rest into seconds.
// The two belong together, and using one without the other would lose the fraction or count it
// twice. A list that is not exactly three long gives 0.0.
double whole_minutes(const QVector<metadata_rational>& dms)
{
    if (dms.size() != 3 || dms[1].denominator == 0)
        return 0.0;
    return std::floor(dms[1].value());
}

double seconds_with_carry(const QVector<metadata_rational>& dms)
{
    if (dms.size() != 3)
        return 0.0;
    double minutes = dms[1].value();
    // Many cameras store minutes with a fraction and zero seconds. A minutes value of 41.25 with 0
    // seconds gives 0.25 * 60 + 0 = 15 here, while whole_minutes gives 41.
    return (minutes - std::floor(minutes)) * 60.0 + dms[2].value();
}

double degrees_of(const QVector<metadata_rational>& dms)
{
    return dms.size() == 3 ? dms[0].value() : 0.0;
}

} // namespace

// The result carries no sign, and neither do the other parts. South and west are told only by
// gps_latitude_ref and gps_longitude_ref, where 2 stands for S and W. An absent position gives
// 0.0, the same as a real zero, so the list itself has to be checked to tell them apart.
double class_image_metadata::get_gps_latitude_degrees() const
{
    return degrees_of(gps_latitude);
}
double class_image_metadata::get_gps_latitude_minutes() const
{
    return whole_minutes(gps_latitude);
}
double class_image_metadata::get_gps_latitude_seconds() const
{
    return seconds_with_carry(gps_latitude);
}
double class_image_metadata::get_gps_longitude_degrees() const
{
    return degrees_of(gps_longitude);
}
double class_image_metadata::get_gps_longitude_minutes() const
{
    return whole_minutes(gps_longitude);
}
double class_image_metadata::get_gps_longitude_seconds() const
{
    return seconds_with_carry(gps_longitude);
}

// ---- TIFF and JPEG helpers ---------------------------------------------------

int class_image_metadata::classify_marker(quint16 marker)
{
    // A marker has 0xFF as its high byte; anything else means the walk is not at a marker and
    // gives 66, the code for unknown.
    if ((marker >> 8) != 0xFF)
        return 66;
    const int low = marker & 0xFF;
    // The start of the image has code 0, so here, unlike in the converters, 0 is a valid answer
    // and not a sign of a missing value.
    if (low == 0xD8)
        return 0;
    // The frame headers lie between 0xC0 and 0xCF with gaps at C4, C8 and CC. Those three are
    // other kinds of segment and get codes of their own, 15, 8 and 16, which is why the range is
    // tested in pieces.
    if (low >= 0xC0 && low <= 0xC3)
        return low - 0xC0 + 1;
    if (low >= 0xC5 && low <= 0xC7)
        return low - 0xC5 + 5;
    if (low == 0xC8)
        return 8;
    if (low >= 0xC9 && low <= 0xCB)
        return low - 0xC9 + 9;
    if (low >= 0xCD && low <= 0xCF)
        return low - 0xCD + 12;
    if (low == 0xC4)
        return 15;
    if (low == 0xCC)
        return 16;
    if (low >= 0xDB && low <= 0xDF)
        return low - 0xDB + 17;
    if (low == 0xDA)
        return 22;
    // The restart markers D0 to D7 give 23 to 30.
    if (low >= 0xD0 && low <= 0xD7)
        return low - 0xD0 + 23;
    // The application segments: 0xFFE1, which carries Exif or XMP, gives 0xE1 - 0xE0 + 31 = 32.
    if (low >= 0xE0 && low <= 0xEF)
        return low - 0xE0 + 31;
    if (low >= 0xF0 && low <= 0xFD)
        return low - 0xF0 + 47;
    if (low == 0xFE)
        return 61;
    // 0xFF in the low byte is a fill byte that may stand before a marker.
    if (low == 0xFF)
        return 62;
    if (low == 0x01)
        return 64;
    if (low == 0xD9)
        return 65;
    return 66;
}

// Size in bytes of count values of the three unsigned integer types: 3 shorts take 6 and 3 longs
// take 12. Any other type gives 0, so 0 can mean an uncovered type as well as an empty value.
quint32 class_image_metadata::value_size(quint16 type, quint32 count)
{
    switch (type) {
    case type_byte:
        return count;
    case type_short:
        return 2 * count;
    case type_long:
        return 4 * count;
    default:
        return 0;
    }
}

bool class_image_metadata::is_inline_small_value(quint16 type, quint32 count)
{
    // A TIFF directory entry has four bytes for its value. True here means that the value leaves
    // part of them unused: up to three bytes, or one short. Four bytes, two shorts or one long
    // fill the field exactly and give false.
    return (type == type_byte && count <= 3) || (type == type_short && count <= 1);
}

bool class_image_metadata::is_integer_type(int type)
{
    return type == type_byte || type == type_short || type == type_long;
}

// ---- where each tag is stored ------------------------------------------------

class_image_metadata::number_member class_image_metadata::number_field(int tag)
{
    using c = class_image_metadata;
    switch (tag) {
    case 256:
        return &c::image_width;
    case 257:
        return &c::image_length;
    case 263:
        return &c::threshholding;
    case 264:
        return &c::cell_width;
    case 265:
        return &c::cell_length;
    case 266:
        return &c::fill_order;
    case 277:
        return &c::samples_per_pixel;
    case 278:
        return &c::rows_per_strip;
    case 290:
        return &c::gray_response_unit;
    case 292:
        return &c::t4_options;
    case 293:
        return &c::t6_options;
    case 317:
        return &c::predictor;
    case 322:
        return &c::tile_width;
    case 323:
        return &c::tile_length;
    case 332:
        return &c::ink_set;
    case 334:
        return &c::number_of_inks;
    // Only the raw bits are stored through this pointer; apply_flash_split fills the separate
    // flash fields from them.
    case 37385:
        return &c::flash;
    case 40962:
        return &c::pixel_x_dimension;
    case 40963:
        return &c::pixel_y_dimension;
    case 41989:
        return &c::focal_length_in_35mm_film;
    default:
        return nullptr;
    }
}

// Returns the member and, through convert, the function that turns the raw number into its code.
// convert is left untouched when the result is nullptr, so the result has to be tested first. The
// two lines of a case belong together: with the wrong converter the code would still look valid
// but mean something else.
class_image_metadata::code_member class_image_metadata::code_field(int tag, convert_fn& convert)
{
    using c = class_image_metadata;
    switch (tag) {
    case 5:
        convert = &c::convert_gps_altitude_ref;
        return &c::gps_altitude_ref;
    case 30:
        convert = &c::convert_gps_differential;
        return &c::gps_differential;
    case 259:
        convert = &c::convert_compression;
        return &c::compression;
    case 262:
        convert = &c::convert_photometric_interpretation;
        return &c::photometric_interpretation;
    case 274:
        convert = &c::convert_orientation;
        return &c::orientation;
    case 284:
        convert = &c::convert_planar_configuration;
        return &c::planar_configuration;
    case 296:
        convert = &c::convert_resolution_unit;
        return &c::resolution_unit;
    case 531:
        convert = &c::convert_ycbcr_positioning;
        return &c::ycbcr_positioning;
    case 34850:
        convert = &c::convert_exposure_program;
        return &c::exposure_program;
    case 37383:
        convert = &c::convert_metering_mode;
        return &c::metering_mode;
    case 37384:
        convert = &c::convert_light_source;
        return &c::light_source;
    case 40961:
        convert = &c::convert_color_space;
        return &c::color_space;
    case 41488:
        convert = &c::convert_resolution_unit;
        return &c::focal_plane_resolution_unit;
    case 41495:
        convert = &c::convert_sensing_method;
        return &c::sensing_method;
    case 41985:
        convert = &c::convert_custom_rendered;
        return &c::custom_rendered;
    case 41986:
        convert = &c::convert_exposure_mode;
        return &c::exposure_mode;
    case 41987:
        convert = &c::convert_white_balance;
        return &c::white_balance;
    case 41990:
        convert = &c::convert_scene_capture_type;
        return &c::scene_capture_type;
    case 41991:
        convert = &c::convert_gain_control;
        return &c::gain_control;
    case 41992:
        convert = &c::convert_contrast;
        return &c::contrast;
    case 41993:
        convert = &c::convert_saturation;
        return &c::saturation;
    case 41994:
        convert = &c::convert_sharpness;
        return &c::sharpness;
    case 41996:
        convert = &c::convert_subject_distance_range;
        return &c::subject_distance_range;
    default:
        return nullptr;
    }
}

// Texts that are stored as they are. The version tags 36864 and 40960 belong here as well,
// although they hold digits. The three dates (306, 36867 and 36868) are the ones that
// directory_date_bit knows.
class_image_metadata::text_member class_image_metadata::text_field(int tag)
{
    using c = class_image_metadata;
    switch (tag) {
    case 8:
        return &c::gps_satellites;
    case 18:
        return &c::gps_map_datum;
    case 29:
        return &c::gps_date_stamp;
    case 269:
        return &c::document_name;
    case 270:
        return &c::image_description;
    case 271:
        return &c::make;
    case 272:
        return &c::model;
    case 285:
        return &c::page_name;
    case 305:
        return &c::software;
    case 306:
        return &c::date_time;
    case 315:
        return &c::artist;
    case 316:
        return &c::host_computer;
    case 333:
        return &c::ink_names;
    case 337:
        return &c::target_printer;
    case 33432:
        return &c::copyright;
    case 34852:
        return &c::spectral_sensitivity;
    case 36864:
        return &c::exif_version;
    case 36867:
        return &c::date_time_original;
    case 36868:
        return &c::date_time_digitized;
    case 37520:
        return &c::subsec_time;
    case 37521:
        return &c::subsec_time_original;
    case 37522:
        return &c::subsec_time_digitized;
    case 40960:
        return &c::flashpix_version;
    case 40964:
        return &c::related_sound_file;
    case 42016:
        return &c::image_unique_id;
    // The reader's own keys for two XMP-only texts.
    case 50000:
        return &c::lens;
    case 50001:
        return &c::serial_number;
    default:
        return nullptr;
    }
}

// The GPS references come as letters or digits in a text, so they need a decoder of text instead
// of a converter of numbers. As in code_field, decode is set only when a member is returned.
class_image_metadata::code_member class_image_metadata::reference_field(int tag, decode_fn& decode)
{
    using c = class_image_metadata;
    switch (tag) {
    case 1:
        // The cases are grouped by decoder: the position and the destination share one, so their
        // codes have the same meaning.
        decode = &c::decode_latitude_ref;
        return &c::gps_latitude_ref;
    case 19:
        decode = &c::decode_latitude_ref;
        return &c::gps_dest_latitude_ref;
    case 3:
        decode = &c::decode_longitude_ref;
        return &c::gps_longitude_ref;
    case 21:
        decode = &c::decode_longitude_ref;
        return &c::gps_dest_longitude_ref;
    case 9:
        decode = &c::decode_status;
        return &c::gps_status;
    case 10:
        decode = &c::decode_measure_mode;
        return &c::gps_measure_mode;
    case 12:
        decode = &c::decode_speed_ref;
        return &c::gps_speed_ref;
    case 25:
        decode = &c::decode_speed_ref;
        return &c::gps_dest_distance_ref;
    case 14:
        decode = &c::decode_direction_ref;
        return &c::gps_track_ref;
    case 16:
        decode = &c::decode_direction_ref;
        return &c::gps_img_direction_ref;
    case 23:
        decode = &c::decode_direction_ref;
        return &c::gps_dest_bearing_ref;
    default:
        return nullptr;
    }
}

// Tags with a single unsigned fraction. Numerator and denominator are kept apart, so an exposure
// time can still be shown as a fraction. Signed values are in srational_field and longer ones in
// rational_list_field.
class_image_metadata::rational_member class_image_metadata::rational_field(int tag)
{
    using c = class_image_metadata;
    switch (tag) {
    case 6:
        return &c::gps_altitude;
    case 11:
        return &c::gps_dop;
    case 13:
        return &c::gps_speed;
    case 15:
        return &c::gps_track;
    case 17:
        return &c::gps_img_direction;
    case 24:
        return &c::gps_dest_bearing;
    case 26:
        return &c::gps_dest_distance;
    case 282:
        return &c::x_resolution;
    case 283:
        return &c::y_resolution;
    case 286:
        return &c::x_position;
    case 287:
        return &c::y_position;
    case 33434:
        return &c::exposure_time;
    case 33437:
        return &c::f_number;
    case 37122:
        return &c::compressed_bits_per_pixel;
    case 37378:
        return &c::aperture_value;
    case 37381:
        return &c::max_aperture_value;
    case 37382:
        return &c::subject_distance;
    case 37386:
        return &c::focal_length;
    case 41483:
        return &c::flash_energy;
    case 41486:
        return &c::focal_plane_x_resolution;
    case 41487:
        return &c::focal_plane_y_resolution;
    case 41493:
        return &c::exposure_index;
    case 41988:
        return &c::digital_zoom_ratio;
    default:
        return nullptr;
    }
}

// Kept apart from rational_field because the type of the member differs: read as unsigned, a
// numerator of -1 would become 4294967295.
class_image_metadata::srational_member class_image_metadata::srational_field(int tag)
{
    using c = class_image_metadata;
    switch (tag) {
    // ShutterSpeedValue is an APEX value, negative for exposures over a second.
    case 37377:
        return &c::shutter_speed_value;
    case 37379:
        return &c::brightness_value;
    case 37380:
        return &c::exposure_bias_value;
    default:
        return nullptr;
    }
}

// Tags with several fractions. The lookup does not check how many there are; the getters for
// degrees, minutes and seconds rely on exactly three in gps_latitude and gps_longitude.
class_image_metadata::rational_list_member class_image_metadata::rational_list_field(int tag)
{
    using c = class_image_metadata;
    switch (tag) {
    case 2:
        return &c::gps_latitude;
    case 4:
        return &c::gps_longitude;
    case 7:
        return &c::gps_time_stamp;
    case 20:
        return &c::gps_dest_latitude;
    case 22:
        return &c::gps_dest_longitude;
    case 318:
        return &c::white_point;
    case 319:
        return &c::primary_chromaticities;
    case 529:
        return &c::ycbcr_coefficients;
    case 532:
        return &c::reference_black_white;
    default:
        return nullptr;
    }
}

// Integer tags that may hold more than one value. The member is a list even when a file gives a
// single number, as is common for tag 34855, so readers must expect any length, including none.
class_image_metadata::list_member class_image_metadata::list_field(int tag)
{
    using c = class_image_metadata;
    switch (tag) {
    case 0:
        return &c::gps_version_id;
    case 258:
        return &c::bits_per_sample;
    case 273:
        return &c::strip_offsets;
    case 279:
        return &c::strip_byte_counts;
    case 280:
        return &c::min_sample_value;
    case 281:
        return &c::max_sample_value;
    case 288:
        return &c::free_offsets;
    case 289:
        return &c::free_byte_counts;
    case 291:
        return &c::gray_response_curve;
    case 297:
        return &c::page_number;
    case 301:
        return &c::transfer_function;
    case 320:
        return &c::color_map;
    case 321:
        return &c::halftone_hints;
    case 324:
        return &c::tile_offsets;
    case 325:
        return &c::tile_byte_counts;
    case 336:
        return &c::dot_range;
    case 338:
        return &c::extra_samples;
    case 339:
        return &c::sample_format;
    case 342:
        return &c::transfer_range;
    case 530:
        return &c::ycbcr_sub_sampling;
    case 34855:
        return &c::iso_speed_ratings;
    case 37121:
        return &c::components_configuration;
    case 37396:
        return &c::subject_area;
    case 41492:
        return &c::subject_location;
    default:
        return nullptr;
    }
}

// ---- dump --------------------------------------------------------------------

namespace {

QJsonArray json_list(const QVector<quint32>& list)
{
    QJsonArray a;
    // JSON numbers are doubles, which hold every 32-bit value exactly; as an int, 4294967295 would
    // come out as -1.
    for (quint32 v : list)
        a.append(double(v));
    return a;
}

// A pair instead of a quotient, so 1/2 and 2/4 stay distinct and a zero denominator remains
// visible. The overload for signed fractions lets one macro in to_json serve both types.
QJsonArray json_rational(const metadata_rational& r)
{
    return {double(r.numerator), double(r.denominator)};
}

QJsonArray json_rational(const metadata_srational& r)
{
    return {double(r.numerator), double(r.denominator)};
}

QJsonArray json_rational_list(const QVector<metadata_rational>& list)
{
    QJsonArray a;
    for (const metadata_rational& r : list)
        a.append(json_rational(r));
    return a;
}

} // namespace

QJsonObject class_image_metadata::to_json() const
{
    QJsonObject o;
    // The bookkeeping is written by hand under the member names. directory_dates is compared by
    // operator== but not written, so two objects with the same dump can still compare unequal.
    o.insert(QStringLiteral("error_code"), error_code);
    o.insert(QStringLiteral("error_string"), error_string);
    o.insert(QStringLiteral("ifd_pending"), ifd_pending);
    o.insert(QStringLiteral("next_ifd_offset"), double(next_ifd_offset));
    o.insert(QStringLiteral("warning_count"), warning_count);
    o.insert(QStringLiteral("warning_limit"), warning_limit);
    o.insert(QStringLiteral("tiff_offset"), double(tiff_offset));
    o.insert(QStringLiteral("image_format"), image_format);
    o.insert(QStringLiteral("byte_order"), byte_order);
    o.insert(QStringLiteral("read_tags"), json_list(read_tags));
    o.insert(QStringLiteral("unhandled_tags"), json_list(unhandled_tags));
    o.insert(QStringLiteral("max_ascii_count"), double(max_ascii_count));
    o.insert(QStringLiteral("max_value_count"), double(max_value_count));
    o.insert(QStringLiteral("png_text_positions"), json_list(png_text_positions));
    o.insert(QStringLiteral("png_text_lengths"), json_list(png_text_lengths));
// The key is the member name itself, made by the # operator, so renaming a member also renames its
// key in the dump. One macro for each kind of value picks the matching conversion.
#define TD_JSON_NUM(n, d) o.insert(QStringLiteral(#n), double(n));
#define TD_JSON_CODE(n) o.insert(QStringLiteral(#n), n);
#define TD_JSON_TEXT(n, d) o.insert(QStringLiteral(#n), n);
#define TD_JSON_LIST(n) o.insert(QStringLiteral(#n), json_list(n));
#define TD_JSON_RLIST(n) o.insert(QStringLiteral(#n), json_rational_list(n));
#define TD_JSON_RAT(n) o.insert(QStringLiteral(#n), json_rational(n));
    // The order of the arguments must match the order of the kinds in the field list. The last
    // four kinds are single fractions and share one macro.
    TD_IMAGE_METADATA_FIELDS(TD_JSON_NUM, TD_JSON_CODE, TD_JSON_TEXT, TD_JSON_LIST, TD_JSON_RLIST,
                             TD_JSON_RAT, TD_JSON_RAT, TD_JSON_RAT, TD_JSON_RAT)
#undef TD_JSON_NUM
#undef TD_JSON_CODE
#undef TD_JSON_TEXT
#undef TD_JSON_LIST
#undef TD_JSON_RLIST
#undef TD_JSON_RAT
    // Derived values, so that comparisons need not redo the arithmetic.
    o.insert(QStringLiteral("gps_latitude_degrees"), get_gps_latitude_degrees());
    o.insert(QStringLiteral("gps_latitude_minutes"), get_gps_latitude_minutes());
    o.insert(QStringLiteral("gps_latitude_seconds"), get_gps_latitude_seconds());
    o.insert(QStringLiteral("gps_longitude_degrees"), get_gps_longitude_degrees());
    o.insert(QStringLiteral("gps_longitude_minutes"), get_gps_longitude_minutes());
    o.insert(QStringLiteral("gps_longitude_seconds"), get_gps_longitude_seconds());
    return o;
}
