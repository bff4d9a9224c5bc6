// Reading JPEG and TIFF metadata from crafted bytes: the walks, the stored
// values, and one fixture per class of damaged input.
#include "class_image_metadata.h"
#include "image_bytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace image_bytes;
using m = class_image_metadata;

namespace {

// A camera-like block: IFD0 with Exif and GPS sub-IFDs.
QByteArray camera_tiff(bool big)
{
    // The order of the entries matters. The first test below compares the list of tags read with a
    // fixed list, so an entry added or moved here needs the same change there.
    tiff_builder t(big);
    const int ifd0 = t.add_ifd();
    const int exif = t.add_ifd();
    const int gps = t.add_ifd();
    t.ascii(ifd0, 271, "Maker");
    t.ascii(ifd0, 272, "Cam 1");
    t.shorts(ifd0, 274, {6});
    t.rationals(ifd0, 282, {{72, 1}});
    t.shorts(ifd0, 296, {2});
    t.ascii(ifd0, 306, "2023:05:14 10:20:32");
    // The two pointer entries are the only way to the sub-IFDs; without them the Exif and GPS
    // fields would be in the block but not be reached.
    t.pointer(ifd0, 34665, exif);
    t.pointer(ifd0, 34853, gps);
    t.rationals(exif, 33434, {{1, 125}});
    t.rationals(exif, 33437, {{28, 10}});
    t.shorts(exif, 34855, {200});
    t.bytes(exif, 36864, 7, "0230");
    t.ascii(exif, 36867, "2023:05:14 10:20:30");
    t.ascii(exif, 36868, "2023:05:14 10:20:31");
    t.rationals(exif, 37377, {{quint32(-1), 1}}, 10); // 2 s: a negative APEX value
    // Type 10 is the signed rational. The builder takes unsigned parts, so -7 is passed as its
    // 32-bit pattern and must come back as -0.7.
    t.rationals(exif, 37380, {{quint32(-7), 10}}, 10);
    t.shorts(exif, 37385, {0x19});
    // The reader has no field for tag 37500, so this entry tests that a tag can be read and listed
    // as unhandled without an error.
    t.bytes(exif, 37500, 7, "MAKERNOT");
    t.field(exif, 40965, 4, 1, 0x7FFF0000); // interoperability pointer: not followed
    t.shorts(exif, 41495, {8});
    // The explicit length is needed because the value contains zero bytes, at which a plain
    // literal would end.
    t.bytes(gps, 0, 1, QByteArray("\x02\x03\x00\x00", 4));
    t.ascii(gps, 1, "N");
    t.rationals(gps, 2, {{35, 1}, {30, 1}, {2924, 100}});
    t.ascii(gps, 3, "W");
    // The minutes are 42.75 with zero seconds, so the getters have to move the fraction into the
    // seconds.
    t.rationals(gps, 4, {{139, 1}, {4275, 100}, {0, 1}});
    t.bytes(gps, 5, 1, QByteArray("\x01", 1));
    t.rationals(gps, 6, {{1234, 10}});
    t.rationals(gps, 20, {{1, 1}, {2, 1}, {3, 1}});
    t.rationals(gps, 22, {{4, 1}, {5, 1}, {6, 1}});
    return t.build();
}

struct outcome
{
    // Result and code are kept apart because a read can succeed and still report an error, for
    // example when the data is cut off after some fields were read.
    bool ok;
    int code;
};

outcome read_outcome(const QByteArray& bytes, class_image_metadata& rec)
{
    // The read must finish before the code is fetched, hence the separate statement. The caller
    // owns the record and can look at its fields afterwards.
    const bool ok = read_into(rec, bytes);
    return {ok, rec.get_error_code()};
}

QByteArray soi()
{
    return QByteArray("\xFF\xD8", 2);
}

QByteArray exif_app1(const QByteArray& tiff)
{
    // The length 6 keeps both zero bytes of the signature. Offsets in the TIFF block count from
    // the byte after it, not from the start of the file.
    return jpeg_segment(0xE1, QByteArray("Exif\0\0", 6) + tiff);
}

QByteArray minimal_tiff(bool big = false)
{
    // A single IFD with only Make is enough to show that the reader reached the block: the field
    // is "Maker" if it did.
    tiff_builder t(big);
    t.ascii(t.add_ifd(), 271, "Maker");
    return t.build();
}

} // namespace

TEST(image_metadata_reader, jpeg_exif_in_both_byte_orders)
{
    for (bool big : {false, true}) {
        class_image_metadata r;
        // The same block is read in both byte orders and must give the same values, with only the
        // reported byte order differing.
        ASSERT_TRUE(read_into(r, jpeg_with_exif(camera_tiff(big)))) << qPrintable(r.get_error_string());
        EXPECT_EQ(r.get_error_code(), 0);
        EXPECT_EQ(r.get_image_format(), m::format_jpeg);
        EXPECT_EQ(r.get_byte_order(), big ? 0 : 1);
        EXPECT_EQ(r.get_tiff_offset(), 30); // SOI, JFIF (18), APP1 marker and length, "Exif\0\0"
        EXPECT_EQ(r.get_make(), "Maker");
        EXPECT_EQ(r.get_model(), "Cam 1");
        EXPECT_EQ(r.get_orientation(), 6);
        EXPECT_EQ(r.get_x_resolution(), 72.0);
        EXPECT_EQ(r.get_resolution_unit(), 2);
        EXPECT_EQ(r.get_date_time(), "2023:05:14 10:20:32");
        EXPECT_EQ(r.get_date_time_original(), "2023:05:14 10:20:30");
        EXPECT_EQ(r.get_date_time_digitized(), "2023:05:14 10:20:31");
        EXPECT_EQ(r.get_exposure_time(), (metadata_rational{1, 125}));
        EXPECT_EQ(r.get_f_number(), (metadata_rational{28, 10}));
        EXPECT_EQ(r.get_iso_speed_ratings(), QVector<quint32>{200});
        EXPECT_EQ(r.get_exif_version(), "0230");
        EXPECT_EQ(r.get_shutter_speed_value(), (metadata_srational{-1, 1}));
        EXPECT_DOUBLE_EQ(r.get_exposure_bias_value(), -0.7);
        // 0x19 is binary 11001. Bit 0 is set, so fired is 1 + 1 = 2; bits 3 and 4 hold 3, so the
        // mode is 3 + 1 = 4.
        EXPECT_EQ(r.get_flash(), 0x19u);
        EXPECT_EQ(r.get_flash_fired(), 2);
        EXPECT_EQ(r.get_flash_mode(), 4);
        // The file stores 8 and the getter gives 9, the same conversion as for the XMP form of
        // this property.
        EXPECT_EQ(r.get_sensing_method(), 9);
        EXPECT_EQ(r.get_gps_version_id(), (QVector<quint32>{2, 3, 0, 0}));
        EXPECT_EQ(r.get_gps_latitude_ref(), 1);
        EXPECT_EQ(r.get_gps_longitude_ref(), 2);
        EXPECT_EQ(r.get_gps_altitude_ref(), 2);
        EXPECT_EQ(r.get_gps_altitude(), (metadata_rational{1234, 10}));
        EXPECT_DOUBLE_EQ(r.get_gps_latitude_degrees(), 35.0);
        EXPECT_DOUBLE_EQ(r.get_gps_latitude_minutes(), 30.0);
        EXPECT_NEAR(r.get_gps_latitude_seconds(), 29.24, 1e-9);
        // From 4275/100 the minutes keep the whole 42, and the rest, 0.75 times 60, gives the 45
        // seconds of the next line. The seconds are compared with a tolerance because the fraction
        // goes through floating point.
        EXPECT_DOUBLE_EQ(r.get_gps_longitude_minutes(), 42.0);
        EXPECT_NEAR(r.get_gps_longitude_seconds(), 45.0, 1e-9);
        EXPECT_EQ(r.get_gps_dest_latitude().size(), 3);
        EXPECT_EQ(r.get_gps_dest_longitude().value(2), (metadata_rational{6, 1}));
        // A sub-IFD is walked at the moment its pointer is met. That is why the Exif tags stand
        // between 34665 and 34853, and the GPS tags come last.
        const QVector<quint32> tags{271,   272,   274,   282,   296,   306,   34665, 33434, 33437, 34855,
                                    36864, 36867, 36868, 37377, 37380, 37385, 37500, 40965, 41495, 34853,
                                    0,     1,     2,     3,     4,     5,     6,     20,    22};
        EXPECT_EQ(r.get_read_tags(), tags);
        // Unhandled tags are in the list above as well: reading an entry and having a field for it
        // are recorded separately.
        EXPECT_EQ(r.get_unhandled_tags(), (QVector<quint32>{37500, 40965}));
    }
}

TEST(image_metadata_reader, tiff_file_and_its_page_chain)
{
    class_image_metadata whole;
    ASSERT_TRUE(read_into(whole, camera_tiff(true)));
    EXPECT_EQ(whole.get_image_format(), m::format_tiff);
    // In a plain TIFF file the header is the first thing, so the offset is 0 instead of the 30
    // found in the JPEG.
    EXPECT_EQ(whole.get_tiff_offset(), 0);
    EXPECT_EQ(whole.get_date_time_original(), "2023:05:14 10:20:30");

    // The first page's fields stand; a later page adds only what it left unset.
    tiff_builder pages;
    const int p0 = pages.add_ifd();
    const int p1 = pages.add_ifd();
    pages.longs(p0, 256, {640});
    pages.longs(p0, 257, {480});
    pages.shorts(p0, 258, {8, 8, 8});
    pages.ascii(p0, 271, "A");
    pages.ascii(p0, 305, "first page");
    pages.longs(p1, 256, {160});
    pages.longs(p1, 257, {120});
    pages.shorts(p1, 258, {8});
    pages.ascii(p1, 271, "B");
    pages.ascii(p1, 315, "only on page 2");
    // The pages are joined by the next link of their directories, not by a pointer entry, so no
    // tag for the link appears in the list of tags read.
    pages.next(p0, p1);
    class_image_metadata chain;
    ASSERT_TRUE(read_into(chain, pages.build()));
    EXPECT_EQ(chain.get_image_width(), 640u);
    EXPECT_EQ(chain.get_image_length(), 480u);
    EXPECT_EQ(chain.get_bits_per_sample(), (QVector<quint32>{8, 8, 8}));
    EXPECT_EQ(chain.get_make(), "A");
    EXPECT_EQ(chain.get_software(), "first page");
    EXPECT_EQ(chain.get_artist(), "only on page 2");
    // The second page's 256, 257, 258 and 271 are listed although their values were not stored.
    // The list records what was walked, not what was kept.
    EXPECT_EQ(chain.get_read_tags(), (QVector<quint32>{256, 257, 258, 271, 305, 256, 257, 258, 271, 315}));

    // A JPEG reads IFD0 only, whatever its link says.
    class_image_metadata jpeg;
    ASSERT_TRUE(read_into(jpeg, jpeg_with_exif(pages.build())));
    EXPECT_EQ(jpeg.get_make(), "A");

    // An Exif IFD that ends its own chain ends the page loop.
    tiff_builder sub;
    const int s0 = sub.add_ifd();
    const int s1 = sub.add_ifd();
    const int exif = sub.add_ifd();
    sub.ascii(s0, 271, "A");
    sub.pointer(s0, 34665, exif);
    sub.ascii(s1, 271, "B");
    sub.ascii(exif, 36867, "2023:01:01 00:00:00");
    sub.next(s0, s1);
    class_image_metadata one_page;
    ASSERT_TRUE(read_into(one_page, sub.build()));
    EXPECT_EQ(one_page.get_make(), "A");
}

TEST(image_metadata_reader, gps_coordinates_stored_as_srational)
{
    // The fixtures hold unsigned parts, so a negative number is given by its bit pattern.
    const quint32 minus_35 = quint32(-35);
    struct row
    {
        const char* what;
        quint16 tag;
        quint16 type;
        QVector<rational> values;
        QVector<metadata_rational> stored;
    };
    const QVector<metadata_rational> none;
    // Signed and unsigned rationals are both taken, as long as there are exactly three. Signs are
    // dropped from either part: -35/1 is stored as 35/1 and 30/-1 as 30/1, since the hemisphere
    // comes from the reference letter. A wrong type or count leaves the list empty, but the read
    // still succeeds.
    const row rows[] = {
        {"latitude SRATIONAL", 2, 10, {{35, 1}, {30, 1}, {2924, 100}}, {{35, 1}, {30, 1}, {2924, 100}}},
        {"longitude SRATIONAL", 4, 10, {{139, 1}, {42, 1}, {45, 1}}, {{139, 1}, {42, 1}, {45, 1}}},
        {"negative parts keep their size",
         2,
         10,
         {{minus_35, 1}, {30, quint32(-1)}, {0, 1}},
         {{35, 1}, {30, 1}, {0, 1}}},
        {"destination latitude SRATIONAL", 20, 10, {{1, 1}, {2, 1}, {3, 1}}, {{1, 1}, {2, 1}, {3, 1}}},
        {"latitude RATIONAL as before", 2, 5, {{35, 1}, {30, 1}, {0, 1}}, {{35, 1}, {30, 1}, {0, 1}}},
        {"latitude of the wrong type", 2, 3, {{35, 1}, {30, 1}, {0, 1}}, none},
        {"latitude SRATIONAL with two values", 2, 10, {{35, 1}, {30, 1}}, none},
    };
    for (bool big : {false, true}) {
        for (const row& r : rows) {
            tiff_builder t(big);
            const int ifd0 = t.add_ifd();
            const int gps = t.add_ifd();
            t.pointer(ifd0, 34853, gps);
            t.ascii(gps, 1, "S");
            t.rationals(gps, r.tag, r.values, r.type);
            class_image_metadata rec;
            ASSERT_TRUE(read_into(rec, jpeg_with_exif(t.build()))) << r.what;
            // The getter is chosen by tag: 2, 4, and otherwise the destination latitude. A row
            // with any other tag needs a branch of its own here.
            const QVector<metadata_rational> got = r.tag == 2   ? rec.get_gps_latitude()
                                                   : r.tag == 4 ? rec.get_gps_longitude()
                                                                : rec.get_gps_dest_latitude();
            EXPECT_EQ(got, r.stored) << r.what << (big ? " (MM)" : " (II)");
            // The letter S gives 2 in each row, so a coordinate that is skipped does not disturb
            // the entry before it.
            EXPECT_EQ(rec.get_gps_latitude_ref(), 2) << r.what;
        }
    }
}

TEST(image_metadata_reader, entry_values_as_stored)
{
    tiff_builder t;
    const int ifd0 = t.add_ifd();
    t.bytes(ifd0, 0, 1, QByteArray("\x02\x02\x00\x00", 4)); // BYTE count 4: the whole field, then re-read
    // The calls to raw name the type and the count explicitly, so that the count can be matched to
    // texts with zeros inside or in front.
    t.raw(ifd0, 1, 2, 2, QByteArray("N\0", 2));
    t.raw(ifd0, 270, 2, 7, QByteArray("ab\0cd\0\0", 7)); // a text ends at its first zero
    // The text starts with a zero, so the stored value is the empty string and not the default
    // "Not defined".
    t.raw(ifd0, 269, 2, 4, QByteArray("\0doc", 4));
    t.ascii(ifd0, 271, "first");
    t.rationals(ifd0, 282, {{300, 1}}, 10); // wrong type: skipped
    // Tag numbers are not tied to a directory, so 6 sets the GPS altitude here even though it
    // stands in IFD0.
    t.rationals(ifd0, 6, {{55, 1}});        // a GPS number in IFD0
    t.shorts(ifd0, 65000, {1});
    // Inside one IFD the later of two equal tags wins. This is the opposite of the page chain,
    // where the earlier page's value stands.
    t.ascii(ifd0, 271, "second");
    class_image_metadata r;
    ASSERT_TRUE(read_into(r, t.build()));
    EXPECT_EQ(r.get_gps_version_id(), (QVector<quint32>{2, 2, 0, 0}));
    EXPECT_EQ(r.get_gps_latitude_ref(), 1);
    EXPECT_EQ(r.get_image_description(), "ab");
    EXPECT_EQ(r.get_document_name(), "");
    EXPECT_EQ(r.get_make(), "second");
    EXPECT_EQ(r.get_x_resolution(), 0.0);
    EXPECT_EQ(r.get_gps_altitude(), (metadata_rational{55, 1}));
    // The entry of the wrong type and the unknown tag 65000 are both listed as read, and 271
    // appears twice. Only 65000 counts as unhandled, because 282 has a field even if this value
    // did not fit it.
    EXPECT_EQ(r.get_read_tags(), (QVector<quint32>{0, 1, 270, 269, 271, 282, 6, 65000, 271}));
    EXPECT_EQ(r.get_unhandled_tags(), QVector<quint32>{65000});

    // A directory without entries is a valid one: the read succeeds, with nothing listed and no
    // error.
    tiff_builder empty;
    empty.add_ifd();
    class_image_metadata e;
    EXPECT_TRUE(read_into(e, empty.build()));
    EXPECT_TRUE(e.get_read_tags().isEmpty());
    EXPECT_EQ(e.get_error_code(), 0);
}

TEST(image_metadata_reader, size_tag_of_zero_keeps_the_read_but_ends_the_chain)
{
    tiff_builder t;
    const int p0 = t.add_ifd();
    const int p1 = t.add_ifd();
    // Tag 256 is the image width. A zero there sets the error, but the entries after it in the
    // same directory are still read, so Make is A.
    t.shorts(p0, 256, {0});
    t.ascii(p0, 271, "A");
    t.ascii(p1, 271, "B");
    t.next(p0, p1);
    class_image_metadata r;
    EXPECT_TRUE(read_into(r, t.build()));
    EXPECT_EQ(r.get_error_code(), m::error_image_width);
    EXPECT_EQ(r.get_make(), "A");
    EXPECT_EQ(r.get_image_width(), 0u);
}

TEST(image_metadata_reader, jpeg_identification)
{
    const QByteArray invalid_marker(4, '\0');
    // Neither the segment's data nor the 200 bytes after it contain 0xFF, so nothing in the scan
    // can be taken for a marker.
    const QByteArray scan = jpeg_segment(0xDA, QByteArray(10, '\x01')) + QByteArray(200, '\x23');
    struct row
    {
        const char* what;
        QByteArray bytes;
        bool ok;
        int code;
        int format;
        const char* text;
    };
    // Ten invalid markers are tolerated and the eleventh is too many, so the same header behind
    // them is no longer read. RST must be treated as a marker without a length: the "II" after it
    // would otherwise be taken as the length 0x4949, or 18761, and lead far past the end. Wrong
    // Exif magic still returns true, with code 22 and format 4.
    const row rows[] = {
        {"JFIF only", soi() + jfif_segment() + jpeg_segment(0xDB, "q") + QByteArray("\xFF\xD9", 2), false, 2,
         2, "Could not identify the image format."},
        {"SOI only", soi(), false, 2, 2, "Could not identify the image format."},
        {"scan data without Exif", soi() + jfif_segment() + scan, false, 2, 2,
         "Could not identify the image format."},
        {"ten invalid markers", soi() + invalid_marker.repeated(10) + exif_app1(minimal_tiff()), true, 0, 2,
         ""},
        {"eleven invalid markers, then a TIFF header", soi() + invalid_marker.repeated(11) + minimal_tiff(),
         false, 17, 2, "The metadata could not be read, because there were too many warnings."},
        {"eleven invalid markers, then Exif", soi() + invalid_marker.repeated(11) + exif_app1(minimal_tiff()),
         false, 2, 2, "Could not identify the image format."},
        {"RST carries no length", soi() + QByteArray("\xFF\xD0", 2) + minimal_tiff(), true, 0, 2, ""},
        {"Exif magic other than 42", soi() + exif_app1(tiff_builder().build(43)), true, 22, 4,
         "The metadata is truncated or points outside the file."},
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        const outcome o = read_outcome(r.bytes, rec);
        EXPECT_EQ(o.ok, r.ok) << r.what;
        EXPECT_EQ(o.code, r.code) << r.what;
        EXPECT_EQ(rec.get_image_format(), r.format) << r.what;
        EXPECT_EQ(rec.get_error_string(), QString::fromLatin1(r.text)) << r.what;
        // Make is checked only after a clean success, because the row with the wrong magic returns
        // true without having any field to show.
        if (r.ok && r.code == 0) {
            EXPECT_EQ(rec.get_make(), "Maker") << r.what;
        }
    }
}

TEST(image_metadata_reader, jpeg_segment_lengths)
{
    // This good Exif segment follows most of the damaged ones. If the walk skipped the damage and
    // went on, the read would succeed, so a false result shows that it stopped.
    const QByteArray exif = exif_app1(minimal_tiff());
    struct row
    {
        const char* what;
        QByteArray bytes;
        bool ok;
        int code;
    };
    // A segment's length counts its own two bytes, so 0 and 1 are impossible and 2 means empty. An
    // Exif segment needs at least 8, for the length and the six-byte signature, so 6 and 7 fail.
    // Length 5 with other content is an ordinary segment and is skipped. Literals are split before
    // "Exif" because its E is a hex digit and would be taken into the escape in front.
    const row rows[] = {
        {"length 0", soi() + QByteArray("\xFF\xDB\x00\x00", 4) + exif, false, m::error_segment_length},
        {"length 1", soi() + QByteArray("\xFF\xDB\x00\x01", 4) + exif, false, m::error_segment_length},
        {"APP1 length 0", soi() + QByteArray("\xFF\xE1\x00\x00", 4) + exif, false, m::error_segment_length},
        {"Exif APP1 of length 6",
         soi() +
             QByteArray("\xFF\xE1\x00\x06"
                        "Exif",
                        8) +
             exif,
         false, m::error_segment_length},
        {"Exif APP1 of length 7",
         soi() +
             QByteArray("\xFF\xE1\x00\x07"
                        "Exif\0",
                        9) +
             exif,
         false, m::error_segment_length},
        {"length 3 is a one-byte segment", soi() + QByteArray("\xFF\xDB\x00\x03q", 5) + exif, true, 0},
        {"APP1 of length 2 is empty", soi() + QByteArray("\xFF\xE1\x00\x02", 4) + exif, true, 0},
        {"APP1 of length 5, not Exif", soi() + QByteArray("\xFF\xE1\x00\x05xyz", 7) + exif, true, 0},
        {"segment longer than the file", soi() + QByteArray("\xFF\xE2\xFF\xFF", 4) + exif, false,
         m::error_format},
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        const outcome o = read_outcome(r.bytes, rec);
        // The code alone would not tell a read that gave up from one that kept something, so both
        // parts of the outcome are compared.
        EXPECT_EQ(o.ok, r.ok) << r.what;
        EXPECT_EQ(o.code, r.code) << r.what;
    }
}

TEST(image_metadata_reader, ifd_loops_and_nesting_end_the_walk)
{
    struct row
    {
        const char* what;
        QByteArray bytes;
        int code;
        const char* make;
    };
    // The rows are built in blocks, since each needs a builder of its own. In all of them the
    // fields met before the walk is stopped must survive.
    QVector<row> rows;
    {
        // The smallest loop, one directory that names itself as the next page.
        tiff_builder t;
        const int a = t.add_ifd();
        t.ascii(a, 271, "A");
        t.next(a, a);
        rows.append({"next link to itself", t.build(), m::error_structure, "A"});
    }
    {
        // Here the loop closes only after a second page, so comparing a link with the current
        // directory would not be enough to notice it.
        tiff_builder t;
        const int a = t.add_ifd();
        const int b = t.add_ifd();
        t.ascii(a, 271, "A");
        t.ascii(b, 271, "B");
        t.next(a, b);
        t.next(b, a);
        rows.append({"chain back to IFD0", t.build(), m::error_structure, "A"});
    }
    {
        // The pointer stands before Make on purpose. The bad pointer is refused, but the remaining
        // entries of the directory must still be read.
        tiff_builder t;
        const int a = t.add_ifd();
        t.pointer(a, 34665, a);
        t.ascii(a, 271, "after the pointer");
        rows.append({"Exif pointer back to IFD0", t.build(), m::error_structure, "after the pointer"});
    }
    {
        // Each sub-IFD points to a new one further down.
        tiff_builder t;
        // No directory is visited twice here, so a check for repeated offsets would not stop this
        // walk; the depth itself has to be limited. Exif and GPS pointers alternate so that the
        // limit covers both kinds together.
        QVector<int> ifds;
        for (int i = 0; i < 12; ++i)
            ifds.append(t.add_ifd());
        t.ascii(ifds[0], 271, "top");
        for (int i = 0; i + 1 < ifds.size(); ++i)
            t.pointer(ifds[i], i % 2 ? 34853 : 34665, ifds[i + 1]);
        rows.append({"sub-IFDs nested twelve deep", t.build(), m::error_structure, "top"});
    }
    {
        // All 1500 pages are different and none is nested, so neither the loop check nor the depth
        // limit applies. The number of pages has to be limited on its own.
        tiff_builder t;
        QVector<int> ifds;
        for (int i = 0; i < 1500; ++i)
            ifds.append(t.add_ifd());
        t.ascii(ifds[0], 271, "page 0");
        for (int i = 0; i + 1 < ifds.size(); ++i)
            t.next(ifds[i], ifds[i + 1]);
        rows.append({"1500 pages", t.build(), m::error_structure, "page 0"});
    }
    for (const row& r : rows) {
        class_image_metadata rec;
        const outcome o = read_outcome(r.bytes, rec);
        EXPECT_TRUE(o.ok) << r.what;
        EXPECT_EQ(o.code, r.code) << r.what;
        EXPECT_EQ(rec.get_make(), QString::fromLatin1(r.make)) << r.what;
        // A directory entry takes 12 bytes in the file. A walk that visits each entry at most once
        // cannot list more tags than the file size divided by 12, so a higher number means that
        // something was read again.
        EXPECT_LE(rec.get_read_tags().size(), r.bytes.size() / 12) << r.what;
    }
}

TEST(image_metadata_reader, counts_and_offsets_outside_the_data)
{
    struct row
    {
        const char* what;
        QByteArray bytes;
        bool ok;
        int code;
    };
    QVector<row> rows;
    {
        // Only one entry exists while 65535 are declared. The walk must end with the file and not
        // with the count.
        tiff_builder t;
        const int a = t.add_ifd();
        t.ascii(a, 271, "Maker");
        t.declared_count(a, 65535);
        rows.append({"entry count 65535 at the end of the file", t.build(), true, m::error_truncated});
    }
    {
        // The list would need 240000 bytes from an offset close to 4 GiB. It must be refused
        // whole, so the strip offsets stay empty.
        tiff_builder t;
        const int a = t.add_ifd();
        t.field(a, 273, 4, 60000, 0xFFFFFF00);
        rows.append({"list far outside the file", t.build(), true, m::error_truncated});
    }
    {
        // Three rationals take 24 bytes. 0xFFFFFFFC + 24 is 20 in 32-bit arithmetic, which would
        // look like a place inside the file, so the end has to be computed in a wider type.
        tiff_builder t;
        const int a = t.add_ifd();
        t.field(a, 2, 5, 3, 0xFFFFFFFC); // offset plus length wraps in 32 bits
        rows.append({"rational list whose end wraps", t.build(), true, m::error_truncated});
    }
    {
        tiff_builder t;
        const int a = t.add_ifd();
        t.field(a, 34665, 4, 1, 0x10000000);
        rows.append({"Exif IFD outside the file", t.build(), true, m::error_truncated});
    }
    {
        // The byte-order mark and the magic are complete, so the file counts as TIFF and the read
        // returns true. The next row stops after the mark and returns false.
        QByteArray b("II*\0", 4);
        put_u32(b, 0xFFFFFFF0, false);
        rows.append({"IFD0 outside the file", b, true, m::error_truncated});
    }
    rows.append({"byte-order mark, then the end", QByteArray("II", 2), false, m::error_truncated});
    // Length 12 promises ten bytes after the length field, but only nine follow, and the file ends
    // in the middle of the magic number.
    rows.append({"Exif header cut short",
                 soi() + QByteArray("\xFF\xE1\x00\x0C"
                                    "Exif\0\0MM\0",
                                    13),
                 false, m::error_truncated});
    {
        // The TIFF block starts at byte 30, so a cut at 60 leaves 30 bytes of it. The first 8 are
        // the header, and the rest ends within the directory.
        const QByteArray full = jpeg_with_exif(camera_tiff(false));
        rows.append({"Exif block cut in IFD0", full.left(60), true, m::error_truncated});
    }
    for (const row& r : rows) {
        class_image_metadata rec;
        const outcome o = read_outcome(r.bytes, rec);
        EXPECT_EQ(o.ok, r.ok) << r.what;
        EXPECT_EQ(o.code, r.code) << r.what;
        EXPECT_LE(rec.get_read_tags().size(), r.bytes.size() / 12 + 1) << r.what;
        // A list that cannot be read completely must not be stored in part. This holds for the
        // strip offsets and for the latitude.
        EXPECT_TRUE(rec.get_strip_offsets().isEmpty()) << r.what;
        EXPECT_TRUE(rec.get_gps_latitude().isEmpty()) << r.what;
    }
}

TEST(image_metadata_reader, xmp_tag_length_is_clamped_to_the_file)
{
    const QByteArray packet =
        xmp_packet("<exif:DateTimeOriginal>2023-05-14T10:20:30</exif:DateTimeOriginal>").toUtf8();
    tiff_builder t;
    const int a = t.add_ifd();
    t.ascii(a, 271, "Maker");
    // This first build only measures the block without the packet entry. Adding that entry makes
    // it 12 bytes longer, so the packet, appended after the second build, starts at probe.size() +
    // 12. No other entry may be added in between, or the offset would be wrong.
    QByteArray probe = t.build();
    // The packet follows the structure; its entry claims 4 GiB.
    t.field(a, 700, 7, 0xFFFFFFFF, quint32(probe.size() + 12));
    const QByteArray bytes = t.build() + packet;

    class_image_metadata r;
    EXPECT_TRUE(read_into(r, bytes));
    // The clamped packet is read and its date stored, but the false length is still reported.
    EXPECT_EQ(r.get_error_code(), m::error_truncated);
    EXPECT_EQ(r.get_date_time_original(), "2023-05-14T10:20:30");
    EXPECT_EQ(r.get_make(), "Maker");
}

namespace {

QByteArray xmp_dates(const char* original, const char* digitized, const char* changed)
{
    // The lens is the control value. No directory entry in these tests sets it, so it shows that
    // the packet was read even where its dates are turned down.
    return xmp_packet(QStringLiteral("<exif:DateTimeOriginal>%1</exif:DateTimeOriginal>"
                                     "<exif:DateTimeDigitized>%2</exif:DateTimeDigitized>"
                                     "<tiff:DateTime>%3</tiff:DateTime>"
                                     "<aux:Lens>50mm</aux:Lens>")
                          .arg(QLatin1String(original), QLatin1String(digitized), QLatin1String(changed)))
        .toUtf8();
}

} // namespace

TEST(image_metadata_reader, jpeg_xmp_segment)
{
    // Only the first date has a time zone; the forms with and without one must both be stored as
    // written.
    const QByteArray iso =
        xmp_dates("2023-05-14T10:20:30+09:00", "2023-05-14T10:20:31", "2023-05-14T10:20:32");
    const QByteArray eoi("\xFF\xD9", 2);
    const QByteArray scan = jpeg_segment(0xDA, QByteArray(10, '\x01')) + QByteArray(200, '\x23');
    struct row
    {
        const char* what;
        QByteArray bytes;
        bool ok;
        int code;
        const char* original; // the DateTimeOriginal read
        bool lens;
    };
    // The Exif date stands whether the XMP segment comes before or after it, and the lens arrives
    // in both orders. An XMP segment alone is enough to identify the file, which a JFIF segment
    // alone is not. Behind readable Exif, a segment cut off by the end of the file is ignored and
    // the code stays 0.
    const row rows[] = {
        {"XMP after Exif",
         soi() + jfif_segment() + exif_app1(camera_tiff(false)) + jpeg_xmp_segment(iso) + scan, true, 0,
         "2023:05:14 10:20:30", true},
        {"XMP before Exif", soi() + jpeg_xmp_segment(iso) + exif_app1(camera_tiff(true)) + scan, true, 0,
         "2023:05:14 10:20:30", true},
        {"XMP only", soi() + jfif_segment() + jpeg_xmp_segment(iso) + jpeg_segment(0xDB, "q") + scan, true, 0,
         "2023-05-14T10:20:30+09:00", true},
        {"XMP only, no scan", soi() + jpeg_xmp_segment(iso) + eoi, true, 0, "2023-05-14T10:20:30+09:00",
         true},
        {"other APP1 signature", soi() + jpeg_xmp_segment(iso, "http://ns.adobe.com/xmp/extension/") + scan,
         false, m::error_format, "Not defined", false},
        {"XMP after the scan is not looked for",
         soi() + exif_app1(camera_tiff(false)) + scan + jpeg_xmp_segment(iso), true, 0, "2023:05:14 10:20:30",
         false},
        {"XMP segment cut by the end of the file",
         soi() + exif_app1(camera_tiff(false)) + jpeg_xmp_segment(iso).left(200), true, 0,
         "2023:05:14 10:20:30", false},
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        const outcome o = read_outcome(r.bytes, rec);
        EXPECT_EQ(o.ok, r.ok) << r.what;
        EXPECT_EQ(o.code, r.code) << r.what << ": " << qPrintable(rec.get_error_string());
        // The format is JPEG even in the row that fails, since it is set before any metadata has
        // been found.
        EXPECT_EQ(rec.get_image_format(), m::format_jpeg) << r.what;
        EXPECT_EQ(rec.get_date_time_original(), QString::fromLatin1(r.original)) << r.what;
        EXPECT_EQ(rec.get_lens() == "50mm", r.lens) << r.what;
    }
}

TEST(image_metadata_reader, xmp_never_replaces_a_directory_date_in_another_form)
{
    // Exif dates, then a tag 700 packet after them in the same IFD.
    const auto tiff_with_packet = [](const QByteArray& packet, bool exif_dates) {
        tiff_builder t;
        const int ifd0 = t.add_ifd();
        const int exif = t.add_ifd();
        // Without the dates, nothing points to the Exif directory, so it is never read. With them,
        // the pointer comes before tag 700, so the directory dates are already stored when the
        // packet is parsed.
        if (exif_dates) {
            t.ascii(ifd0, 306, "2023:05:14 10:20:32");
            t.pointer(ifd0, 34665, exif);
            t.ascii(exif, 36867, "2023:05:14 10:20:30");
            t.ascii(exif, 36868, "2023:05:14 10:20:31");
        }
        t.bytes(ifd0, 700, 7, packet);
        return t.build();
    };
    struct row
    {
        const char* what;
        QByteArray bytes;
        const char* original;
        const char* digitized;
        const char* changed;
    };
    const QByteArray iso =
        xmp_dates("2023-05-14T11:00:00+09:00", "2023-05-14T11:00:01", "2023-05-14T11:00:02");
    // These dates have the directories' own form with colons, which decides whether they may
    // replace a stored one.
    const QByteArray exif_form =
        xmp_dates("2023:05:14 11:00:00", "2023:05:14 11:00:01", "2023:05:14 11:00:02");
    // A packet date in the same form replaces the directory date like any later value; one in ISO
    // form does not. If there is no directory date, the ISO text is stored unchanged. The last row
    // leaves tag 700 empty, so the ISO dates can come only from the XMP segment.
    const row rows[] = {
        {"ISO dates after Exif ones", tiff_with_packet(iso, true), "2023:05:14 10:20:30",
         "2023:05:14 10:20:31", "2023:05:14 10:20:32"},
        {"Exif-form dates replace as any later value", tiff_with_packet(exif_form, true),
         "2023:05:14 11:00:00", "2023:05:14 11:00:01", "2023:05:14 11:00:02"},
        {"ISO dates and no Exif ones are kept as written", tiff_with_packet(iso, false),
         "2023-05-14T11:00:00+09:00", "2023-05-14T11:00:01", "2023-05-14T11:00:02"},
        {"JPEG: ISO dates in the XMP segment",
         soi() + exif_app1(tiff_with_packet(QByteArray(), true)) + jpeg_xmp_segment(iso),
         "2023:05:14 10:20:30", "2023:05:14 10:20:31", "2023:05:14 10:20:32"},
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        ASSERT_TRUE(read_into(rec, r.bytes)) << r.what;
        EXPECT_EQ(rec.get_date_time_original(), QString::fromLatin1(r.original)) << r.what;
        EXPECT_EQ(rec.get_date_time_digitized(), QString::fromLatin1(r.digitized)) << r.what;
        EXPECT_EQ(rec.get_date_time(), QString::fromLatin1(r.changed)) << r.what;
        // Checking the lens rules out that the dates stood merely because the packet was not read.
        EXPECT_EQ(rec.get_lens(), "50mm") << r.what;
        // The copy keeps which dates came from the directories.
        class_image_metadata copy = rec;
        copy.read_xmp_packet(QString::fromUtf8(iso));
        EXPECT_EQ(copy.get_date_time_original(), rec.get_date_time_original()) << r.what;
    }
}

TEST(image_metadata_reader, open_file)
{
    class_image_metadata missing;
    EXPECT_FALSE(missing.open_file("/nonexistent/photo.jpg"));
    EXPECT_EQ(missing.get_error_code(), m::error_open);
    // The message contains the path as it was given.
    EXPECT_EQ(missing.get_error_string(), "Could not open file /nonexistent/photo.jpg.");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("photo.jpg");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(jpeg_with_exif(camera_tiff(true)));
    // The file must be closed first, so that everything is on disk when open_file reads it through
    // its own handle.
    f.close();
    class_image_metadata r;
    EXPECT_TRUE(r.open_file(path));
    EXPECT_EQ(r.get_date_time_original(), "2023:05:14 10:20:30");

    // A device that cannot seek is read whole first.
    struct stream : QIODevice
    {
        QByteArray data;
        qint64 at = 0;
        // A sequential device has no usable size or position, while TIFF offsets require jumping
        // back and forth. This is what makes the reader take all the data first.
        bool isSequential() const override { return true; }
        qint64 readData(char* out, qint64 max) override
        {
            // The amount is limited to what is left, so at the end it is 0 and the read returns no
            // more data.
            const qint64 n = qMin<qint64>(max, data.size() - at);
            memcpy(out, data.constData() + at, size_t(n));
            at += n;
            return n;
        }
        // The base class requires this function; returning -1 refuses any write.
        qint64 writeData(const char*, qint64) override { return -1; }
    } pipe;
    pipe.data = jpeg_with_exif(camera_tiff(false));
    // Opening only sets the mode, as there is no real file behind the device. Without it the
    // device would not hand out any data.
    pipe.open(QIODevice::ReadOnly);
    class_image_metadata s;
    EXPECT_TRUE(s.read(&pipe));
    EXPECT_EQ(s.get_date_time_original(), "2023:05:14 10:20:30");

    // The path is good, but the file is never opened. The reader does not open a device itself; it
    // refuses and reports the same code as for a missing file.
    QFile closed(path);
    class_image_metadata c;
    EXPECT_FALSE(c.read(&closed));
    EXPECT_EQ(c.get_error_code(), m::error_open);
}
