/*
 * Declares a value record for the tag values of one image file, together with the reader that
 * fills it. TD_IMAGE_METADATA_FIELDS is expanded twice inside the class, first into public getters
 * and near the end into the private members behind them, so a new list entry gets both at once.
 * Limits are set first, then open_file or read is called, and the const getters are used
 * afterwards. The private reading steps pass a byte source and a walk_state along by reference,
 * while values and error state stay in the record. Directory entries and XMP properties are both
 * handled by tag number, and the static lookup functions near the end turn such a number into a
 * pointer to the member that takes the value.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// Forward declarations are enough because these types appear here only as pointers, references or
// a return type. Code that calls to_json must include QJsonObject itself, since the object is
// returned by value.
class QIODevice;
class QJsonObject;
class QXmlStreamReader;
class class_image_byte_source;

// A TIFF RATIONAL (type 5) as stored in the file.
struct metadata_rational
{
    // The two parts are kept as stored and are not reduced. The starting pair 0/0 is what a field
    // holds when nothing was read into it.
    quint32 numerator = 0;
    quint32 denominator = 0;

    // Both parts become double before the division, so 1/200 gives 0.005 where an integer division
    // would give 0. A zero denominator gives 0.0 instead of infinity or NaN, which means 0.0 alone
    // cannot tell an unread 0/0 from a real 0/5; compare the parts when that matters.
    double value() const { return denominator == 0 ? 0.0 : double(numerator) / double(denominator); }
    // Compares the stored parts, not the quotient: 1/2 and 2/4 are unequal although value() is 0.5
    // for both. Two unread 0/0 pairs are equal, which a comparison of NaN quotients would not
    // give.
    bool operator==(const metadata_rational& o) const
    {
        return numerator == o.numerator && denominator == o.denominator;
    }
    bool operator!=(const metadata_rational& o) const { return !(*this == o); }
};

// A TIFF SRATIONAL (type 10) as stored in the file.
struct metadata_srational
{
    // Both parts carry a sign, so -1/3 and 1/-3 have the same value() but differ under the
    // comparison below.
    qint32 numerator = 0;
    qint32 denominator = 0;

    // Dividing as double also covers the one signed integer division that overflows: -2147483648 /
    // -1 gives 2147483648.0 here. A zero denominator gives 0.0, as in metadata_rational.
    double value() const { return denominator == 0 ? 0.0 : double(numerator) / double(denominator); }
    bool operator==(const metadata_srational& o) const
    {
        return numerator == o.numerator && denominator == o.denominator;
    }
    bool operator!=(const metadata_srational& o) const { return !(*this == o); }
};

// The metadata fields in their declared order. One list keeps the members,
// their getters, the comparison and the JSON dump in step.
//   NUM(name, default)  quint32, getter returns the number
//   CODE(name)          int code made by a convert_ operation, 0 when not read
//   TEXT(name, default) QString
//   LIST(name)          QVector<quint32>
//   RLIST(name)         QVector<metadata_rational>
//   RAT(name)           metadata_rational, getter returns the rational
//   RATD(name)          metadata_rational, getter returns its value as a double
//   SRAT(name)          metadata_srational, getter returns the rational
//   SRATD(name)         metadata_srational, getter returns its value as a double
#define TD_IMAGE_METADATA_FIELDS(NUM, CODE, TEXT, LIST, RLIST, RAT, RATD, SRAT, SRATD)                       \
    NUM(image_width, 0)                                                                                      \
    NUM(image_length, 0)                                                                                     \
    LIST(bits_per_sample)                                                                                    \
    CODE(compression)                                                                                        \
    CODE(photometric_interpretation)                                                                         \
    NUM(threshholding, 1)                                                                                    \
    NUM(cell_width, 0)                                                                                       \
    NUM(cell_length, 0)                                                                                      \
    NUM(fill_order, 1)                                                                                       \
    TEXT(document_name, "Not defined")                                                                       \
    TEXT(image_description, "Not defined")                                                                   \
    TEXT(make, "Not defined")                                                                                \
    TEXT(model, "Not defined")                                                                               \
    LIST(strip_offsets)                                                                                      \
    CODE(orientation)                                                                                        \
    NUM(samples_per_pixel, 0)                                                                                \
    NUM(rows_per_strip, 0)                                                                                   \
    LIST(strip_byte_counts)                                                                                  \
    LIST(min_sample_value)                                                                                   \
    LIST(max_sample_value)                                                                                   \
    RATD(x_resolution)                                                                                       \
    RATD(y_resolution)                                                                                       \
    CODE(planar_configuration)                                                                               \
    TEXT(page_name, "Not defined")                                                                           \
    RAT(x_position)                                                                                          \
    RAT(y_position)                                                                                          \
    LIST(free_offsets)                                                                                       \
    LIST(free_byte_counts)                                                                                   \
    NUM(gray_response_unit, 2)                                                                               \
    LIST(gray_response_curve)                                                                                \
    NUM(t4_options, 0)                                                                                       \
    NUM(t6_options, 0)                                                                                       \
    CODE(resolution_unit)                                                                                    \
    LIST(page_number)                                                                                        \
    LIST(transfer_function)                                                                                  \
    TEXT(software, "Not defined")                                                                            \
    TEXT(artist, "Not defined")                                                                              \
    TEXT(date_time, "Not defined")                                                                           \
    TEXT(host_computer, "Not defined")                                                                       \
    NUM(predictor, 1)                                                                                        \
    RLIST(white_point)                                                                                       \
    RLIST(primary_chromaticities)                                                                            \
    LIST(color_map)                                                                                          \
    LIST(halftone_hints)                                                                                     \
    NUM(tile_width, 0)                                                                                       \
    NUM(tile_length, 0)                                                                                      \
    LIST(tile_offsets)                                                                                       \
    LIST(tile_byte_counts)                                                                                   \
    NUM(ink_set, 1)                                                                                          \
    TEXT(ink_names, "Not defined")                                                                           \
    NUM(number_of_inks, 4)                                                                                   \
    LIST(dot_range)                                                                                          \
    TEXT(target_printer, "Not defined")                                                                      \
    LIST(extra_samples)                                                                                      \
    LIST(sample_format)                                                                                      \
    LIST(transfer_range)                                                                                     \
    RLIST(ycbcr_coefficients)                                                                                \
    RLIST(reference_black_white)                                                                             \
    LIST(ycbcr_sub_sampling)                                                                                 \
    CODE(ycbcr_positioning)                                                                                  \
    TEXT(copyright, "")                                                                                      \
    TEXT(exif_version, "Not defined")                                                                        \
    TEXT(flashpix_version, "Not defined")                                                                    \
    LIST(components_configuration)                                                                           \
    RAT(exposure_time)                                                                                       \
    RAT(f_number)                                                                                            \
    CODE(exposure_program)                                                                                   \
    TEXT(spectral_sensitivity, "Not defined")                                                                \
    LIST(iso_speed_ratings)                                                                                  \
    TEXT(date_time_original, "Not defined")                                                                  \
    TEXT(date_time_digitized, "Not defined")                                                                 \
    RATD(compressed_bits_per_pixel)                                                                          \
    SRAT(shutter_speed_value)                                                                                \
    RAT(aperture_value)                                                                                      \
    SRATD(brightness_value)                                                                                  \
    SRATD(exposure_bias_value)                                                                               \
    RATD(max_aperture_value)                                                                                 \
    RAT(subject_distance)                                                                                    \
    CODE(metering_mode)                                                                                      \
    CODE(light_source)                                                                                       \
    NUM(flash, 0)                                                                                            \
    CODE(flash_fired)                                                                                        \
    CODE(flash_return)                                                                                       \
    CODE(flash_mode)                                                                                         \
    CODE(flash_function)                                                                                     \
    CODE(flash_red_eye_mode)                                                                                 \
    RAT(focal_length)                                                                                        \
    LIST(subject_area)                                                                                       \
    TEXT(subsec_time, "Not defined")                                                                         \
    TEXT(subsec_time_original, "Not defined")                                                                \
    TEXT(subsec_time_digitized, "Not defined")                                                               \
    CODE(color_space)                                                                                        \
    NUM(pixel_x_dimension, 0)                                                                                \
    NUM(pixel_y_dimension, 0)                                                                                \
    TEXT(related_sound_file, "Not defined")                                                                  \
    RAT(flash_energy)                                                                                        \
    RATD(focal_plane_x_resolution)                                                                           \
    RATD(focal_plane_y_resolution)                                                                           \
    CODE(focal_plane_resolution_unit)                                                                        \
    LIST(subject_location)                                                                                   \
    RAT(exposure_index)                                                                                      \
    CODE(sensing_method)                                                                                     \
    CODE(custom_rendered)                                                                                    \
    CODE(exposure_mode)                                                                                      \
    CODE(white_balance)                                                                                      \
    RATD(digital_zoom_ratio)                                                                                 \
    NUM(focal_length_in_35mm_film, 0)                                                                        \
    CODE(scene_capture_type)                                                                                 \
    CODE(gain_control)                                                                                       \
    CODE(contrast)                                                                                           \
    CODE(saturation)                                                                                         \
    CODE(sharpness)                                                                                          \
    CODE(subject_distance_range)                                                                             \
    TEXT(image_unique_id, "Not defined")                                                                     \
    LIST(gps_version_id)                                                                                     \
    CODE(gps_latitude_ref)                                                                                   \
    CODE(gps_longitude_ref)                                                                                  \
    CODE(gps_altitude_ref)                                                                                   \
    RLIST(gps_latitude)                                                                                      \
    RLIST(gps_longitude)                                                                                     \
    RAT(gps_altitude)                                                                                        \
    RLIST(gps_time_stamp)                                                                                    \
    TEXT(gps_satellites, "Not defined")                                                                      \
    CODE(gps_status)                                                                                         \
    CODE(gps_measure_mode)                                                                                   \
    RAT(gps_dop)                                                                                             \
    CODE(gps_speed_ref)                                                                                      \
    CODE(gps_track_ref)                                                                                      \
    RAT(gps_speed)                                                                                           \
    RAT(gps_track)                                                                                           \
    CODE(gps_img_direction_ref)                                                                              \
    RAT(gps_img_direction)                                                                                   \
    TEXT(gps_map_datum, "Not defined")                                                                       \
    CODE(gps_dest_latitude_ref)                                                                              \
    CODE(gps_dest_longitude_ref)                                                                             \
    CODE(gps_dest_bearing_ref)                                                                               \
    CODE(gps_dest_distance_ref)                                                                              \
    RLIST(gps_dest_latitude)                                                                                 \
    RLIST(gps_dest_longitude)                                                                                \
    RAT(gps_dest_bearing)                                                                                    \
    RAT(gps_dest_distance)                                                                                   \
    TEXT(gps_date_stamp, "Not defined")                                                                      \
    CODE(gps_differential)                                                                                   \
    TEXT(lens, "Not defined")                                                                                \
    TEXT(serial_number, "Not defined")

// The metadata of one image file (EXIF, TIFF, GPS, XMP, PNG header) and the
// reader that fills it. A record is read once and then queried; it is a plain
// value, used by one thread at a time.
class class_image_metadata
{
public:
    // Error codes (0: nothing failed). 22 to 25 report damaged or hostile
    // files, on which the reader stops instead of looping, reading outside the
    // data or taking in more than it can hold.
    enum error
    {
        // The numbers are written out because get_error_code returns a plain int that tools and
        // tests can compare with them. Keep existing numbers when adding a code.
        error_none = 0,
        error_open = 1,
        error_format = 2,
        error_image_width = 3,
        error_image_length = 4,
        error_pixel_x_dimension = 5,
        error_pixel_y_dimension = 6,
        error_cell_width = 7,
        error_cell_length = 8,
        error_tile_width = 9,
        error_tile_length = 10,
        error_png_header_length = 11,
        // The numbering goes from 11 to 13, so a table indexed by code needs an empty place for
        // 12.
        error_png_width = 13,
        error_png_height = 14,
        error_png_depth = 15,
        error_png_colour_type = 16,
        error_too_many_warnings = 17,
        // Reference and coordinate have separate codes for latitude and for longitude, so a caller
        // can tell which of the four GPS parts was at fault.
        error_gps_latitude_ref = 18,
        error_gps_longitude_ref = 19,
        error_gps_latitude = 20,
        error_gps_longitude = 21,
        error_truncated = 22,
        error_structure = 23,
        error_segment_length = 24,
        error_too_large = 25,
    };

    enum format
    {
        // A new record starts with this value. It is distinct from format_unrecognised, so the two
        // states can be told apart through get_image_format.
        format_unknown = 0,
        format_tiff = 1,
        format_jpeg = 2,
        format_png = 3,
        format_unrecognised = 4,
    };

    // TIFF field types.
    enum field_type
    {
        // The type decides how many bytes one value takes: 1 for BYTE, ASCII and UNDEFINED, 2 for
        // SHORT, 4 for LONG and 8 for the two rationals. A TIFF entry has four bytes for its
        // value, so two SHORTs fit in the entry itself, while three need 6 bytes and are reached
        // through an offset. The numbers come from the file format and must not be changed.
        type_byte = 1,
        type_ascii = 2,
        type_short = 3,
        type_long = 4,
        type_rational = 5,
        type_undefined = 7,
        type_srational = 10,
    };

    // The members carry their own initialisers, so a record has defined values before anything is
    // read.
    class_image_metadata();
    // Copying takes the reader state and the limits along with the fields. The strings and vectors
    // are implicitly shared by Qt, so a copy is cheap until one side is changed. Because the copy
    // operations and the destructor are declared, the compiler adds no move operations, and moving
    // a record copies it.
    class_image_metadata(const class_image_metadata&) = default;
    class_image_metadata& operator=(const class_image_metadata&) = default;
    ~class_image_metadata() = default;

    bool operator==(const class_image_metadata& other) const;
    // Defined through ==, so the two operators cannot disagree when the comparison changes.
    bool operator!=(const class_image_metadata& other) const { return !(*this == other); }

    bool open_file(const QString& path);
    bool read(QIODevice* device);

    QString get_error_string() const { return error_string; }
    // Reader state, for tools and tests.
    int get_error_code() const { return error_code; }
    // Returned as int; compare it with the format_ values.
    int get_image_format() const { return image_format; }
    // Already 1 in a record that has read nothing, so the value alone does not show that a file
    // was examined.
    int get_byte_order() const { return byte_order; }
    int get_warning_count() const { return warning_count; }
    // 64 bits wide, so the position is not limited to what a 32-bit TIFF offset can express.
    qint64 get_tiff_offset() const { return tiff_offset; }
    // The lists are returned by value. Qt shares their data until one side writes, so the call is
    // cheap and changes made by the caller do not reach the record.
    QVector<quint32> get_read_tags() const { return read_tags; }
    QVector<quint32> get_unhandled_tags() const { return unhandled_tags; }
    QVector<quint32> get_png_text_positions() const { return png_text_positions; }
    QVector<quint32> get_png_text_lengths() const { return png_text_lengths; }

// The name is pasted into both places: NUM(image_width, 0) becomes quint32 get_image_width()
// const, which returns image_width. The default d is not used here; it takes effect where the
// member is declared.
#define TD_GET_NUM(n, d)                                                                                     \
    quint32 get_##n() const                                                                                  \
    {                                                                                                        \
        return n;                                                                                            \
    }
// The number returned is the converted code, not the raw value from the file. A 0 means that the
// field was not read.
#define TD_GET_CODE(n)                                                                                       \
    int get_##n() const                                                                                      \
    {                                                                                                        \
        return n;                                                                                            \
    }
#define TD_GET_TEXT(n, d)                                                                                    \
    QString get_##n() const                                                                                  \
    {                                                                                                        \
        return n;                                                                                            \
    }
// The vector is empty until values are stored, so check its size before using an index, even for
// fields that normally hold a fixed number of values.
#define TD_GET_LIST(n)                                                                                       \
    QVector<quint32> get_##n() const                                                                         \
    {                                                                                                        \
        return n;                                                                                            \
    }
// The elements keep numerator and denominator, so a caller that wants a number calls value() on an
// element, where a zero denominator gives 0.0.
#define TD_GET_RLIST(n)                                                                                      \
    QVector<metadata_rational> get_##n() const                                                               \
    {                                                                                                        \
        return n;                                                                                            \
    }
// Hands out the pair itself, so an exposure time stored as 1/200 can still be shown as a fraction
// instead of 0.005.
#define TD_GET_RAT(n)                                                                                        \
    metadata_rational get_##n() const                                                                        \
    {                                                                                                        \
        return n;                                                                                            \
    }
// Returns only the quotient: 300/1 comes out as 300.0, and an unread field as 0.0. Moving a field
// between RAT and RATD in the list changes the return type of its getter but not how it is stored.
#define TD_GET_RATD(n)                                                                                       \
    double get_##n() const                                                                                   \
    {                                                                                                        \
        return n.value();                                                                                    \
    }
// The signed counterpart of RAT; either part may be negative.
#define TD_GET_SRAT(n)                                                                                       \
    metadata_srational get_##n() const                                                                       \
    {                                                                                                        \
        return n;                                                                                            \
    }
// The signed counterpart of RATD: an exposure bias stored as -1/3 comes out as about -0.333.
#define TD_GET_SRATD(n)                                                                                      \
    double get_##n() const                                                                                   \
    {                                                                                                        \
        return n.value();                                                                                    \
    }
    // The nine arguments are matched by position with NUM, CODE, TEXT, LIST, RLIST, RAT, RATD,
    // SRAT and SRATD. Exchanging two that take the same parameters, such as TD_GET_RAT and
    // TD_GET_RATD, changes the public return types of those fields. The helpers are undefined
    // afterwards so that they do not leak into including files, while the field list stays defined
    // for further expansions.
    TD_IMAGE_METADATA_FIELDS(TD_GET_NUM, TD_GET_CODE, TD_GET_TEXT, TD_GET_LIST, TD_GET_RLIST, TD_GET_RAT,
                             TD_GET_RATD, TD_GET_SRAT, TD_GET_SRATD)
#undef TD_GET_NUM
#undef TD_GET_CODE
#undef TD_GET_TEXT
#undef TD_GET_LIST
#undef TD_GET_RLIST
#undef TD_GET_RAT
#undef TD_GET_RATD
#undef TD_GET_SRAT
#undef TD_GET_SRATD

    // Degrees, whole minutes and seconds of the position; the minutes'
    // fraction is carried into the seconds. 0.0 for incomplete data.
    double get_gps_latitude_degrees() const;
    // The three parts belong together. For a stored 52/1, 3075/100, 0/1 the minutes are 30.75, so
    // this part is 30 and the remaining 0.75 minute appears in the seconds as 45. Showing the raw
    // minutes beside these seconds would count the fraction twice.
    double get_gps_latitude_minutes() const;
    double get_gps_latitude_seconds() const;
    // Splits the longitude by the same rule as the latitude. The hemisphere is held separately, in
    // gps_longitude_ref.
    double get_gps_longitude_degrees() const;
    double get_gps_longitude_minutes() const;
    double get_gps_longitude_seconds() const;

    // The limit is stored as given, without a range check, and replaces the default of 10. Set it
    // before reading, since a later change cannot affect a read that has finished.
    void set_warning_limit(int limit)
    {
        warning_limit = limit;
    }
    // Replaces the default of 65535. The setting is part of the record, so a copied record carries
    // it on.
    void set_max_ascii_count(quint32 count)
    {
        max_ascii_count = count;
    }
    // Independent of the ASCII limit: raising one leaves the other at its own value, 65535 by
    // default.
    void set_max_value_count(quint32 count)
    {
        max_value_count = count;
    }

    // Every field of the record keyed by its name, for the dump tool.
    QJsonObject to_json() const;

    // The helpers from here to the converters are static and use no record, so they can be tested
    // without a file. A quint16 has room for both bytes of a JPEG marker, the leading 0xFF
    // included.
    static int classify_marker(quint16 marker);
    static quint32 value_size(quint16 type, quint32 count);
    static bool is_inline_small_value(quint16 type, quint32 count);
    static bool is_integer_type(int type);

    // The converters share the signature int(int) because code_field hands one of them out as a
    // convert_fn. They must stay static, since a pointer to a non-static member function has
    // another type and would not fit. A result of 0 in a CODE field reads as "not read", so a code
    // meant to be seen as present has to differ from 0.
    static int convert_orientation(int raw);
    static int convert_compression(int raw);
    static int convert_photometric_interpretation(int raw);
    static int convert_planar_configuration(int raw);
    static int convert_resolution_unit(int raw);
    static int convert_ycbcr_positioning(int raw);
    static int convert_exposure_program(int raw);
    static int convert_metering_mode(int raw);
    static int convert_light_source(int raw);
    static int convert_sensing_method(int raw);
    static int convert_custom_rendered(int raw);
    static int convert_exposure_mode(int raw);
    // A raw 0 is a real value in Exif, meaning automatic white balance, whereas a 0 in the record
    // means not read. Raw numbers and codes must therefore not be mixed up.
    static int convert_white_balance(int raw);
    static int convert_scene_capture_type(int raw);
    static int convert_gain_control(int raw);
    static int convert_contrast(int raw);
    static int convert_saturation(int raw);
    static int convert_sharpness(int raw);
    static int convert_subject_distance_range(int raw);
    static int convert_color_space(int raw);
    // Raw 0 is meaningful here too: it stands for an altitude above sea level. Callers should test
    // the converted code, not the number from the file.
    static int convert_gps_altitude_ref(int raw);
    static int convert_gps_differential(int raw);

    // The flash split, from the bits of the stored Flash value.
    int convert_flash_fired() const;
    // Unlike the converters above, these take no argument and work on the record's own flash
    // member, so that has to be stored first. In the Exif layout a Flash value of 25, binary
    // 11001, has bit 0 set for fired, bits 1 and 2 clear for return, and bits 3 and 4 set for
    // mode.
    int convert_flash_return() const;
    int convert_flash_mode() const;
    int convert_flash_function() const;
    int convert_flash_red_eye_mode() const;

    // GPS reference texts to codes (whole text, case-sensitive).
    static int decode_latitude_ref(const QString& text);
    // The decoders share one signature so that reference_field can hand out the right one together
    // with the member its result goes into. Like the converters, they have to be static for that.
    static int decode_longitude_ref(const QString& text);
    static int decode_status(const QString& text);
    static int decode_measure_mode(const QString& text);
    static int decode_direction_ref(const QString& text);
    static int decode_speed_ref(const QString& text);

    // Entry checks against the TIFF, Exif and GPS rule table.
    bool validate_entry(quint16 tag, quint16 type, quint32 count, quint32 value);
    // Takes no arguments, so the references and coordinates it examines must already be in the
    // record. Calling it before the GPS entries are stored would make it judge the default values.
    bool validate_gps_position();

    // Key names and the XMP packet reader. A packet in a file is read through
    // the device overload, which streams it instead of holding it as text.
    static int tag_from_key(const QString& name);
    void read_xmp_packet(const QString& packet);
    // Both overloads can lead into walk_xmp, because a QXmlStreamReader can be set up on a string
    // or on a device. The string overload needs the whole packet in memory as decoded text.
    void read_xmp_packet(QIODevice* packet);

    // XMP value readers, each called with the stream reader on the start
    // element of a property; they never raise codes.
    static bool xmp_read_element_text(QXmlStreamReader& xml, const QString& name, QString& text);
    // Writes to the field without reporting back, which suits texts that need no check before they
    // are stored.
    static void xmp_read_text(QXmlStreamReader& xml, const QString& name, QString& field);
    // Gives the text and a result to the caller instead of storing into a field directly, so the
    // caller can still decide whether the text may replace what the record holds.
    static bool xmp_read_text_checked(QXmlStreamReader& xml, const QString& name, QString& text);
    // Reports success apart from the number, because 0 is a valid number and could not serve as a
    // sign of failure.
    static bool xmp_read_uint(QXmlStreamReader& xml, const QString& name, quint32& out);
    // Returns nothing, so the caller is not told whether the field changed. Use xmp_read_uint
    // where that matters.
    static void xmp_read_uint_or_keep(QXmlStreamReader& xml, const QString& name, quint32& field);
    // Fills a numerator and denominator pair, so an XMP value ends up in the same form as one from
    // a TIFF directory and the getters need not know the source.
    static void xmp_read_rational(QXmlStreamReader& xml, const QString& name, metadata_rational& field);
    static void xmp_read_signed_rational(QXmlStreamReader& xml, const QString& name,
                                         metadata_srational& field);
    // The stream reader only moves forward, so text that has been passed cannot be read again.
    // That is why a caller interested in a property without a sequence asks for its text in the
    // same call through plain; the default nullptr means the text is not wanted.
    static bool xmp_read_sequence(QXmlStreamReader& xml, const QString& name, QStringList& items,
                                  QString* plain = nullptr);
    static void xmp_read_uint_list(QXmlStreamReader& xml, const QString& name, QVector<quint32>& field);
    // plain, when given, takes the text of a property that holds no sequence.
    static void xmp_read_rational_list(QXmlStreamReader& xml, const QString& name,
                                       QVector<metadata_rational>& field, QString* plain = nullptr);
    // A GPS coordinate: a sequence of rationals, or the standard XMP text "DDD,MM,SSk" or
    // "DDD,MM.mmk", whose letter also gives the reference.
    void xmp_read_gps_coordinate(QXmlStreamReader& xml, const QString& name,
                                 QVector<metadata_rational>& field, int reference_tag);
    // Static, so it cannot store anything itself: the rationals and the letter go back through the
    // two references, and xmp_read_gps_coordinate has the tag of the reference field that the
    // letter belongs to. Both text forms can express one position: "52,30,45N" and "52,30.75N"
    // agree because 0.75 minute is 45 seconds.
    static bool parse_gps_coordinate_text(const QString& text, QVector<metadata_rational>& list,
                                          QString& letter);

private:
    // Only declared here and used by reference, so its contents can change without touching this
    // header. The reading steps hand it on as an argument, which keeps the progress of one walk
    // out of the record's members and so out of copies.
    struct walk_state;

    bool identify_format(class_image_byte_source& src, walk_state& walk);
    int walk_jpeg_segments(class_image_byte_source& src, walk_state& walk);
    // Finding the XMP segments and reading them are two steps, and neither returns a value. What
    // the first learns can reach the second only through walk or the record, so the order of the
    // calls matters and both must get the same walk.
    void find_jpeg_xmp_segments(class_image_byte_source& src, walk_state& walk);
    void read_jpeg_xmp(class_image_byte_source& src, walk_state& walk);
    void read_page(class_image_byte_source& src, walk_state& walk);
    void read_png_exif(class_image_byte_source& src, walk_state& walk);
    // Position and length are 64 bits wide, so adding them does not wrap at the 32-bit limit of
    // the numbers stored in the file.
    bool read_xmp_range(class_image_byte_source& src, qint64 position, qint64 length, walk_state& walk);
    // Directories can be nested, since in TIFF an entry may point to another directory, as those
    // for Exif and GPS do. The depth is therefore passed here and to store_entry as well. A
    // damaged file can contain a pointer back to a directory already visited, so a new recursive
    // call must not restart the depth at a fixed value.
    void read_ifd(class_image_byte_source& src, qint64 position, int depth, walk_state& walk);
    // Gets the value field both as a number and by its position. A value of at most four bytes
    // sits in the field itself, while for a larger one the number is an offset to the data, so
    // neither of the two arguments can replace the other.
    void store_entry(class_image_byte_source& src, quint16 tag, quint16 type, quint32 count, quint32 value,
                     qint64 field_position, int depth, walk_state& walk);
    // Delivers the place of the data through where, and the result has to be checked before where
    // is used. By the TIFF rule, count 2 with unit 2 makes 4 bytes, which lie at field_position,
    // while count 3 with unit 2 makes 6 bytes, which lie at the offset given by value.
    bool locate_value(class_image_byte_source& src, quint32 count, quint32 unit, quint32 value,
                      qint64 field_position, walk_state& walk, qint64& where);

    // Takes no position, unlike the readers below, so it depends on where the byte source stands
    // when it is called. The type matters because a SHORT uses only the first two of the four
    // bytes: the big-endian bytes 00 05 00 00 are 5 as a SHORT but 327680 as a LONG.
    quint32 read_inline_value(class_image_byte_source& src, quint16 type);
    // Narrow values are widened to quint32, so BYTE, SHORT and LONG data can go into the same kind
    // of LIST field.
    QVector<quint32> read_value_list(class_image_byte_source& src, quint16 type, quint32 count, qint64 where);
    // In TIFF the count of an ASCII value includes the closing NUL, so the text "ABC" has count 4.
    QString read_ascii(class_image_byte_source& src, quint32 count, qint64 where);
    // A rational takes 8 bytes, numerator first, and so never fits in an entry's four-byte value
    // field. It has to be read at a place found beforehand.
    metadata_rational read_rational(class_image_byte_source& src, qint64 where);
    // Has the same 8-byte layout, but the parts are signed: the bytes FF FF FF FF are -1 here and
    // 4294967295 in the unsigned reader.
    metadata_srational read_signed_rational(class_image_byte_source& src, qint64 where);
    // The rationals follow one another without gaps, so the three of a GPS latitude take 24 bytes
    // from where on.
    QVector<metadata_rational> read_rational_list(class_image_byte_source& src, quint16 type, quint32 count,
                                                  qint64 where);

    // Gets no walk, so its findings can go only into the record and the return value.
    bool read_png_header(class_image_byte_source& src);
    // As with the JPEG pair, this scan and read_png_xmp return nothing and share src and walk, so
    // the scan has to come first.
    void scan_png_chunks(class_image_byte_source& src, walk_state& walk);
    void read_png_xmp(class_image_byte_source& src, walk_state& walk);

    void walk_xmp(QXmlStreamReader& xml);
    // Links a tag to its place in directory_dates, so that a directory entry and an XMP property
    // for the same time refer to the same bit. If the original and digitized times both came from
    // a directory, bits 1 and 2 are set and directory_dates is 6.
    static int directory_date_bit(int tag);
    // Exif writes times as "YYYY:MM:DD HH:MM:SS", while XMP normally uses the ISO form with
    // hyphens and a T. This test separates the two, which matters when a directory time is already
    // held.
    static bool is_exif_date_form(const QString& text);
    // Needs both keys: the name identifies the element in the stream, and the tag leads to the
    // member through the lookup functions.
    void read_xmp_property(QXmlStreamReader& xml, const QString& name, int tag);
    // The five flash codes are derived from flash but stored as fields of their own, so they do
    // not follow it by themselves. Run this after flash has been given a new value, or the codes
    // describe the old one.
    void apply_flash_split();
    // Takes code and text together, so that get_error_code and get_error_string describe the same
    // failure. Setting one of the members directly would let them drift apart.
    void set_error(int code, const QString& text);

    // Where each tag's value lives in the record, by the kind of field.
    using number_member = quint32 class_image_metadata::*;
    using code_member = int class_image_metadata::*;
    using text_member = QString class_image_metadata::*;
    using rational_member = metadata_rational class_image_metadata::*;
    using srational_member = metadata_srational class_image_metadata::*;
    using rational_list_member = QVector<metadata_rational> class_image_metadata::*;
    using list_member = QVector<quint32> class_image_metadata::*;
    using convert_fn = int (*)(int);
    using decode_fn = int (*)(const QString&);

    // The lookups are static and return a pointer to a member, not an address in some record; the
    // caller applies it with this->*member. A pointer to member can be null, and using a null one
    // is undefined behaviour, so test the result first. The return type has to match the kind of
    // the field in the list, so a field moved from NUM to CODE also moves to another lookup.
    static number_member number_field(int tag);
    // Has two results: the member to fill, and through the reference the converter that turns the
    // raw number into the code stored there. Storing the raw number without the converter would
    // break the meaning of the CODE getters.
    static code_member code_field(int tag, convert_fn& convert);
    static text_member text_field(int tag);
    // Also returns an int member, because a GPS reference is text in the file but a code in the
    // record. The reference argument supplies the decoder that does the translation.
    static code_member reference_field(int tag, decode_fn& decode);
    // Serves RAT and RATD fields alike, since both are stored as metadata_rational and differ only
    // in their getters.
    static rational_member rational_field(int tag);
    // Signed fields need a lookup of their own because metadata_srational is a separate type, and
    // a pointer to one kind of member cannot stand for the other.
    static srational_member srational_field(int tag);
    static rational_list_member rational_list_field(int tag);
    static list_member list_field(int tag);

    // Reader state.
    int error_code = 0;
    QString error_string;
    bool ifd_pending = false;
    // TIFF stores this offset in 32 bits and uses 0 to say that no further directory follows.
    quint32 next_ifd_offset = 0;
    int warning_count = 0;
    // A setting, unlike warning_count beside it, which is a result. Code that clears the record
    // for another read has to treat the two differently, or a caller's limit would be lost.
    int warning_limit = 10;
    // Offsets inside TIFF data count from the TIFF header, not from the start of the file. In a
    // JPEG whose header lies at byte 12, a stored offset of 100 therefore means file position 112.
    qint64 tiff_offset = 0;
    int image_format = format_unknown;
    int byte_order = 1;
    // Tags are 16-bit numbers in the file; the wider element type lets these lists share the
    // vector type of the LIST fields.
    QVector<quint32> read_tags;
    QVector<quint32> unhandled_tags;
    // This limit and the next start at 65535, although a TIFF count is a 32-bit number and a
    // damaged entry can claim more than four billion values.
    quint32 max_ascii_count = 65535;
    quint32 max_value_count = 65535;
    QVector<quint32> png_text_positions;
    QVector<quint32> png_text_lengths;
    // The capture and change times that came from a directory entry (bit 0
    // DateTime, 1 DateTimeOriginal, 2 DateTimeDigitized): XMP in another date
    // form must not replace them, or the photo's time could no longer be read.
    quint8 directory_dates = 0;

// Here the default from the list takes effect: NUM(threshholding, 1) becomes quint32 threshholding
// = 1. An unread number is therefore not necessarily 0; number_of_inks, for example, starts at 4.
#define TD_DECL_NUM(n, d) quint32 n = d;
// CODE has no default parameter because 0 is the fixed mark for a field that was not read.
#define TD_DECL_CODE(n) int n = 0;
// QStringLiteral needs a string literal, so a text default in the list cannot be a variable or a
// function call.
#define TD_DECL_TEXT(n, d) QString n = QStringLiteral(d);
// Starts empty, so a tag that was absent and one that yielded no values look the same through the
// getter.
#define TD_DECL_LIST(n) QVector<quint32> n;
#define TD_DECL_RLIST(n) QVector<metadata_rational> n;
// Starts as 0/0 through the initialisers of metadata_rational, which the RATD getters report as
// 0.0.
#define TD_DECL_RAT(n) metadata_rational n;
#define TD_DECL_SRAT(n) metadata_srational n;
    // TD_DECL_RAT and TD_DECL_SRAT are each passed twice, because the D variants differ only in
    // what the getter returns. The argument order must match the list's parameters, as in the
    // getter expansion. The members are declared in list order, so reordering the list changes the
    // layout of the class, and code that uses this header must be rebuilt.
    TD_IMAGE_METADATA_FIELDS(TD_DECL_NUM, TD_DECL_CODE, TD_DECL_TEXT, TD_DECL_LIST, TD_DECL_RLIST,
                             TD_DECL_RAT, TD_DECL_RAT, TD_DECL_SRAT, TD_DECL_SRAT)
#undef TD_DECL_NUM
#undef TD_DECL_CODE
#undef TD_DECL_TEXT
#undef TD_DECL_LIST
#undef TD_DECL_RLIST
#undef TD_DECL_RAT
#undef TD_DECL_SRAT
};
