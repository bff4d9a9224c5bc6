// PNG headers and chunk walks, XMP packets and their value forms, key names.
#include "class_image_metadata.h"
#include "image_bytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace image_bytes;
using m = class_image_metadata;

namespace {

// Every PNG made here has the same header, 8 by 8 pixels at depth 8 and colour type 2. The
// signature takes 8 bytes and the IHDR chunk 25, so the chunks passed in begin at byte 33, which
// the position checks below rely on.
QByteArray png(const QByteArray& chunks)
{
    return png_signature() + ihdr(8, 8, 8, 2) + chunks;
}

QByteArray iend()
{
    return png_chunk("IEND", QByteArray());
}

// The date is in the XMP form, with dashes and a T. The tests compare the whole string, so finding
// it proves that a packet was read and its text stored unchanged.
const QString k_date = QStringLiteral("<exif:DateTimeOriginal>2023-05-14T10:20:30</exif:DateTimeOriginal>");

} // namespace

TEST(image_metadata_png, header_checks)
{
    struct row
    {
        const char* what;
        QByteArray bytes;
        bool ok;
        int code;
        const char* text;
        QVector<quint32> bits;
    };
    // Chunk lengths are big-endian, so byte 3 is the low byte of the length. It changes 13 to 12
    // while the 13 data bytes stay in place, which leaves the length as the only thing wrong.
    QByteArray long_ihdr = ihdr(8, 8, 8, 2);
    long_ihdr[3] = 12;
    // Depth 3 comes with colour type 1 in one row, and both are bad: code 15 there shows that
    // depth is judged first, while colour type 1 alone gives 16. Accepted rows expect one entry
    // per channel, so RGBA at depth 8 gives four eights and a palette image gives a single entry,
    // not three.
    const row rows[] = {
        {"first chunk not IHDR",
         png_signature() + png_chunk("gAMA", "abcd") + iend(),
         false,
         0,
         "Could not find the PNG header.",
         {}},
        {"not an image at all", QByteArray("hello, world"), false, 0, "Could not find the PNG header.", {}},
        {"length 12",
         png_signature() + long_ihdr + iend(),
         false,
         11,
         "The length of the PNG header is invalid.",
         {}},
        {"width 0",
         png_signature() + ihdr(0, 8, 8, 2) + iend(),
         false,
         13,
         "The width of the PNG header is invalid.",
         {}},
        {"height 0",
         png_signature() + ihdr(8, 0, 8, 2) + iend(),
         false,
         14,
         "The height of the PNG header is invalid.",
         {}},
        {"depth 3 before colour 1",
         png_signature() + ihdr(8, 8, 3, 1) + iend(),
         false,
         15,
         "The depth of the PNG header is invalid.",
         {}},
        {"colour type 1",
         png_signature() + ihdr(8, 8, 8, 1) + iend(),
         false,
         16,
         "The colour type of the PNG header is invalid.",
         {}},
        {"RGBA 8", png_signature() + ihdr(8, 8, 8, 6) + iend(), true, 0, "", {8, 8, 8, 8}},
        {"RGB 16", png_signature() + ihdr(8, 8, 16, 2) + iend(), true, 0, "", {16, 16, 16}},
        {"grey with alpha 4", png_signature() + ihdr(8, 8, 4, 4) + iend(), true, 0, "", {4, 4}},
        {"palette 1", png_signature() + ihdr(8, 8, 1, 3) + iend(), true, 0, "", {1}},
    };
    // The rows share one loop, so each message carries the row's name. A new record per row keeps
    // an error code from one row out of the next.
    for (const row& r : rows) {
        class_image_metadata rec;
        EXPECT_EQ(read_into(rec, r.bytes), r.ok) << r.what;
        EXPECT_EQ(rec.get_error_code(), r.code) << r.what;
        EXPECT_EQ(rec.get_error_string(), QString::fromLatin1(r.text)) << r.what;
        // This runs for refused rows too, whose list is empty: a header that fails a check must
        // leave no bits per sample behind.
        EXPECT_EQ(rec.get_bits_per_sample(), r.bits) << r.what;
        if (r.ok) {
            EXPECT_EQ(rec.get_image_format(), m::format_png) << r.what;
            EXPECT_EQ(rec.get_image_width(), 8u) << r.what;
        }
    }
}

TEST(image_metadata_png, xmp_from_text_chunks)
{
    // The packet carries a date and a maker, so the loop can check that both arrive or neither
    // does.
    const QByteArray packet = xmp_packet(k_date + "<tiff:Make>Maker</tiff:Make>").toUtf8();
    const QByteArray unknown = png_chunk("abCD", "x");
    struct row
    {
        const char* what;
        QByteArray bytes;
        int code;
        bool has_date;
    };
    // Ten unknown chunks pass without a code and the eleventh sets 17, yet the walk still reaches
    // the packet behind them. A missing IEND is reported as truncated but does not throw away the
    // packet already read. Compressed packets, foreign keywords and iTXt chunks too short for
    // their header are passed over silently.
    const row rows[] = {
        {"packet read", png(png_chunk("tEXt", "a\0b") + itxt_xmp(packet) + iend()), 0, true},
        {"ten unknown chunks", png(unknown.repeated(10) + itxt_xmp(packet) + iend()), 0, true},
        {"eleven unknown chunks still read the packet", png(unknown.repeated(11) + itxt_xmp(packet) + iend()),
         17, true},
        {"compressed packet passed over", png(itxt_xmp(packet, 1) + iend()), 0, false},
        {"other keyword passed over", png(itxt_xmp(packet, 0, "XML:com.adobe.xmq") + iend()), 0, false},
        {"iTXt shorter than its header", png(png_chunk("iTXt", "XML:com") + iend()), 0, false},
        {"no IEND", png(itxt_xmp(packet)), m::error_truncated, true},
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        // The IHDR is good in each row, so the read succeeds whatever follows. Trouble in later
        // chunks shows only in the error code.
        EXPECT_TRUE(read_into(rec, r.bytes)) << r.what;
        EXPECT_EQ(rec.get_error_code(), r.code) << r.what;
        // Comparing the match with has_date tests both directions in one line: the date must be
        // there when expected and must be absent otherwise.
        EXPECT_EQ(rec.get_date_time_original() == "2023-05-14T10:20:30", r.has_date) << r.what;
        EXPECT_EQ(rec.get_make() == "Maker", r.has_date) << r.what;
    }

    class_image_metadata positions;
    // A position is the start of the chunk, at its length field, and a length is the chunk's data
    // size. The first data is 22 bytes of iTXt header (17 of keyword, 5 zeros) plus "a", so 23.
    // Length, type and CRC add 12, which puts the second chunk at 33 + 12 + 23 = 68. The first
    // text is no XML, but it is recorded all the same.
    ASSERT_TRUE(read_into(positions, png(itxt_xmp("a") + itxt_xmp(packet) + iend())));
    EXPECT_EQ(positions.get_png_text_positions(), (QVector<quint32>{33, 33 + 12 + 23}));
    EXPECT_EQ(positions.get_png_text_lengths(), (QVector<quint32>{23, quint32(22 + packet.size())}));
}

TEST(image_metadata_png, exif_chunk)
{
    // IFD0 points to the Exif IFD through tag 34665 and to the GPS IFD through 34853, so one block
    // tests the main directory and both kinds of sub-IFD.
    const auto exif_block = [](bool big) {
        tiff_builder t(big);
        const int ifd0 = t.add_ifd();
        const int exif = t.add_ifd();
        const int gps = t.add_ifd();
        t.ascii(ifd0, 271, "Maker");
        t.pointer(ifd0, 34665, exif);
        t.pointer(ifd0, 34853, gps);
        t.ascii(exif, 36867, "2023:05:14 10:20:30");
        t.ascii(gps, 1, "N");
        t.rationals(gps, 2, {{35, 1}, {30, 1}, {0, 1}});
        return t.build();
    };
    // This date differs in form from the one in the Exif block and has a time zone, so the stored
    // string tells which source was kept. The lens needs no check here.
    const QByteArray iso =
        xmp_packet("<exif:DateTimeOriginal>2023-05-14T10:20:30+09:00</exif:DateTimeOriginal>"
                   "<aux:Lens>50mm</aux:Lens>")
            .toUtf8();
    struct row
    {
        const char* what;
        QByteArray bytes;
        const char* make;
        const char* original;
        int byte_order;
    };
    // Byte order is 1 for little-endian and 0 for big-endian, but it is also 1 where no Exif block
    // was read, so a 1 alone proves nothing. In the third row the XMP packet comes first in the
    // file and the Exif date still stands. A block that starts with "Exif" instead of a byte-order
    // mark, or has magic 43, is passed over with no error and no warning.
    const row rows[] = {
        {"eXIf, little-endian", png(png_chunk("eXIf", exif_block(false)) + iend()), "Maker",
         "2023:05:14 10:20:30", 1},
        {"eXIf, big-endian, after the image data",
         png(png_chunk("IDAT", "x") + png_chunk("eXIf", exif_block(true)) + iend()), "Maker",
         "2023:05:14 10:20:30", 0},
        {"eXIf and an XMP packet: the Exif date stays",
         png(itxt_xmp(iso) + png_chunk("eXIf", exif_block(true)) + iend()), "Maker", "2023:05:14 10:20:30",
         0},
        {"XMP alone", png(itxt_xmp(iso) + iend()), "Not defined", "2023-05-14T10:20:30+09:00", 1},
        {"eXIf without a TIFF header", png(png_chunk("eXIf", "Exif\0\0" + exif_block(false)) + iend()),
         "Not defined", "Not defined", 1},
        {"eXIf of magic 43", png(png_chunk("eXIf", tiff_builder().build(43)) + iend()), "Not defined",
         "Not defined", 1},
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        EXPECT_TRUE(read_into(rec, r.bytes)) << r.what;
        EXPECT_EQ(rec.get_error_code(), 0) << r.what << ": " << qPrintable(rec.get_error_string());
        EXPECT_EQ(rec.get_warning_count(), 0) << r.what;
        EXPECT_EQ(rec.get_image_format(), m::format_png) << r.what;
        EXPECT_EQ(rec.get_image_width(), 8u) << r.what;
        EXPECT_EQ(rec.get_make(), QString::fromLatin1(r.make)) << r.what;
        EXPECT_EQ(rec.get_date_time_original(), QString::fromLatin1(r.original)) << r.what;
        EXPECT_EQ(rec.get_byte_order(), r.byte_order) << r.what;
        // Only the rows that expect "Maker" have a block with a GPS directory. Reference 1 stands
        // for the letter N.
        if (QByteArray(r.make) == "Maker") {
            EXPECT_EQ(rec.get_gps_latitude_ref(), 1) << r.what;
            EXPECT_DOUBLE_EQ(rec.get_gps_latitude_minutes(), 30.0) << r.what;
        }
    }
}

TEST(image_metadata_png, xmp_packets_share_the_value_cap)
{
    const QByteArray date = k_date.toUtf8();
    // A packet of the given size whose date comes first, so a reader that
    // took any of it would store the date.
    const auto packet_of = [&](int size) {
        QByteArray p = xmp_packet(k_date + "<exif:UserComment>").toUtf8();
        // Only the length of this string counts: it must equal that of the ending xmp_packet
        // writes, so that the cut leaves the UserComment element open for the filler. If that
        // ending changes, this string must change with it.
        p.chop(QByteArray("</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>").size());
        const QByteArray tail = "</exif:UserComment></rdf:Description></rdf:RDF></x:xmpmeta>";
        // The filler takes up what head and tail leave, so the packet has exactly the size asked
        // for. The size must therefore be at least that of head and tail together.
        return p + QByteArray(size - p.size() - tail.size(), 'a') + tail;
    };
    struct row
    {
        const char* what;
        QByteArray bytes;
        int code;
        bool has_date;
    };
    // The first packet stays 64 bytes below 16 MiB, which leaves room for the 22 bytes of iTXt
    // header. In the last row the small first packet has no date, so a date could come only from
    // the second. A refused packet must give nothing, not even the date at its start.
    const row rows[] = {
        {"one packet just under the cap", png(itxt_xmp(packet_of((16 << 20) - 64)) + iend()), 0, true},
        {"one packet over the cap", png(itxt_xmp(packet_of(17 << 20)) + iend()), m::error_too_large, false},
        {"a second packet past the cap",
         png(itxt_xmp(xmp_packet("<tiff:Make>Maker</tiff:Make>").toUtf8()) + itxt_xmp(packet_of(16 << 20)) +
             iend()),
         m::error_too_large, false},
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        EXPECT_TRUE(read_into(rec, r.bytes)) << r.what;
        EXPECT_EQ(rec.get_error_code(), r.code) << r.what;
        EXPECT_EQ(rec.get_date_time_original() == "2023-05-14T10:20:30", r.has_date) << r.what;
    }

    // A file whose text chunk claims about 1 GiB, and holds it: the reader
    // must refuse it without taking it in (a sparse file, so the test is cheap).
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("huge_itxt.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This is 1073741760 bytes. The chunk is later made complete on disk, so a refusal must come
    // from its size and not from a file that ends too soon.
    const qint64 huge = (qint64(1) << 30) - 64;
    QByteArray head = png_signature() + ihdr(8, 8, 8, 2);
    // The chunk is put together by hand, because building it with its data would need the whole
    // gigabyte in memory. The length is written big-endian, as PNG wants.
    put_u32(head, quint32(huge), true);
    head += "iTXt";
    // The explicit 22 keeps the five zero bytes after the keyword; without a count the array would
    // end at the first of them.
    head += QByteArray("XML:com.adobe.xmp\0\0\0\0\0", 22) + xmp_packet(k_date).toUtf8();
    file.write(head);
    // Taking the iTXt header and the packet off the head leaves 41, the offset where the chunk's
    // data starts. Adding the claimed length and 4 bytes for the CRC gives 1073741805, the exact
    // end of the chunk.
    ASSERT_TRUE(file.resize(head.size() - 22 - xmp_packet(k_date).toUtf8().size() + huge + 4));
    // Resizing does not move the write position, which is still just behind the packet. Without
    // this seek, IEND would land inside the chunk's data.
    ASSERT_TRUE(file.seek(file.size()));
    file.write(iend());
    // Closing writes out what is still buffered before open_file opens the same path on its own.
    file.close();
    class_image_metadata rec;
    EXPECT_TRUE(rec.open_file(file.fileName()));
    EXPECT_EQ(rec.get_error_code(), m::error_too_large);
    EXPECT_EQ(rec.get_date_time_original(), "Not defined");
}

TEST(image_metadata_png, chunk_lengths_past_the_end)
{
    const QByteArray packet = xmp_packet(k_date).toUtf8();
    // The cut keeps length, type, iTXt header and packet but drops the CRC, so the packet is the
    // last thing in the file. A length clamped to the file end then covers exactly the packet.
    QByteArray claims_too_much = itxt_xmp(packet).left(8 + 22 + packet.size());
    claims_too_much[0] = char(0xFF);
    claims_too_much[1] = char(0xFF);
    claims_too_much[2] = char(0xFF);
    claims_too_much[3] = char(0xFF);
    QByteArray huge_unknown = png_chunk("abCD", "x");
    huge_unknown[0] = huge_unknown[1] = huge_unknown[2] = huge_unknown[3] = char(0xFF);
    struct row
    {
        const char* what;
        QByteArray bytes;
        bool has_date;
    };
    // The same false length has two effects. On the iTXt chunk it is cut to what is there and the
    // packet is read; on an unknown chunk, skipping it leads past the end, so the good packet
    // behind it is not found. The fifty empty chunks still take 12 bytes each, so the walk moves
    // on and runs out of file without an IEND.
    const row rows[] = {
        {"iTXt length 0xFFFFFFFF is clamped", png(claims_too_much), true},
        {"unknown chunk of length 0xFFFFFFFF", png(huge_unknown + itxt_xmp(packet) + iend()), false},
        {"zero-length chunks up to the end", png(png_chunk("tEXt", "").repeated(50)), false},
        {"cut inside a chunk header", png(iend().left(5)), false},
        {"signature only", png_signature(), false},
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        const bool ok = read_into(rec, r.bytes);
        // The bare signature is exactly 8 bytes, and for it neither the result nor the code is
        // pinned, only that no date appears.
        if (r.bytes.size() > 8) {
            EXPECT_TRUE(ok) << r.what;
            EXPECT_EQ(rec.get_error_code(), m::error_truncated) << r.what;
        }
        EXPECT_EQ(rec.get_date_time_original() == "2023-05-14T10:20:30", r.has_date) << r.what;
    }
}

TEST(image_metadata_xmp, value_forms)
{
    using check = std::function<bool(const class_image_metadata&)>;
    // Each row brings its own check, because the value forms end up in different getters and
    // types. The properties are wrapped into a full packet in the loop.
    struct row
    {
        const char* what;
        QString properties;
        check expect;
    };
    // A rational without exactly one slash becomes its first number over 1: "72" gives 72/1 and
    // "1/2/3" gives 1/1. With one slash and a numerator that is no number, the field keeps its
    // default.
    const row rows[] = {
        {"rational 300/10", "<tiff:XResolution>300/10</tiff:XResolution>",
         [](const m& r) { return r.get_x_resolution() == 30.0; }},
        {"rational 72", "<exif:FNumber>72</exif:FNumber>",
         [](const m& r) {
             return r.get_f_number() == metadata_rational{72, 1};
         }},
        {"rational 1/2/3", "<exif:FNumber>1/2/3</exif:FNumber>",
         [](const m& r) {
             return r.get_f_number() == metadata_rational{1, 1};
         }},
        {"rational with a bad numerator", "<exif:FNumber>x/2</exif:FNumber>",
         [](const m& r) { return r.get_f_number() == metadata_rational{}; }},
        {"signed rational", "<exif:ExposureBiasValue>-2/3</exif:ExposureBiasValue>",
         [](const m& r) { return r.get_exposure_bias_value() == -2.0 / 3.0; }},
        {"shutter speed is signed", "<exif:ShutterSpeedValue>-1/1</exif:ShutterSpeedValue>",
         [](const m& r) {
             return r.get_shutter_speed_value() == metadata_srational{-1, 1};
         }},
        {"integer list", seq("exif:ISOSpeedRatings", {"100", "200"}),
         [](const m& r) {
             return r.get_iso_speed_ratings() == QVector<quint32>{100, 200};
         }},
        {"integer list with a bad item keeps the list",
         seq("exif:ISOSpeedRatings", {"100"}) + seq("exif:ISOSpeedRatings", {"100", "x"}),
         [](const m& r) { return r.get_iso_speed_ratings() == QVector<quint32>{100}; }},
        {"empty sequence empties the list",
         seq("exif:ISOSpeedRatings", {"100"}) + "<exif:ISOSpeedRatings><rdf:Seq/></exif:ISOSpeedRatings>",
         [](const m& r) { return r.get_iso_speed_ratings().isEmpty(); }},
        {"a Bag is no sequence",
         "<exif:ISOSpeedRatings><rdf:Bag><rdf:li>100</rdf:li></rdf:Bag></exif:ISOSpeedRatings>",
         [](const m& r) { return r.get_iso_speed_ratings().isEmpty(); }},
        {"rational list passes over items without one slash", seq("exif:GPSTimeStamp", {"10/1", "7", "30/1"}),
         [](const m& r) {
             // The item "7" has no slash and is dropped, and the rest close up. An item's place in
             // the result can therefore differ from its place in the sequence.
             return r.get_gps_time_stamp() == QVector<metadata_rational>{{10, 1}, {30, 1}};
         }},
        {"coordinate text with decimal minutes gives the list and the reference",
         "<exif:GPSLatitude>35,30.48738N</exif:GPSLatitude><tiff:Make>after</tiff:Make>",
         [](const m& r) {
             // The decimal point is removed and a power of ten put below: 30.48738 minutes become
             // 3048738/100000, and the seconds are filled in as 0/1. The Make behind it shows that
             // reading goes on correctly after the coordinate.
             return r.get_gps_latitude() == QVector<metadata_rational>{{35, 1}, {3048738, 100000}, {0, 1}} &&
                    r.get_gps_latitude_ref() == 1 && r.get_make() == "after";
         }},
        {"coordinate text with seconds", "<exif:GPSLongitude>139,42,44.4W</exif:GPSLongitude>",
         [](const m& r) {
             // Here the third part is present, so 44.4 seconds become 444/10. The letter W gives
             // reference 2.
             return r.get_gps_longitude() == QVector<metadata_rational>{{139, 1}, {42, 1}, {444, 10}} &&
                    r.get_gps_longitude_ref() == 2;
         }},
        {"coordinate text without its letter keeps the field",
         seq("exif:GPSLatitude", {"1/1", "2/1", "3/1"}) + "<exif:GPSLatitude>35,30.5</exif:GPSLatitude>",
         [](const m& r) { return r.get_gps_latitude().size() == 3 && r.get_gps_latitude_ref() == 0; }},
        {"a fraction longer than the numerator holds is cut, not wrapped",
         "<exif:GPSLatitude>35,30.123456789012N</exif:GPSLatitude>",
         [](const m& r) {
             // An unsigned 32-bit numerator ends at 4294967295. Eight decimals give 3012345678,
             // which fits; a ninth would give 30123456789, which does not, so the remaining digits
             // are dropped.
             return r.get_gps_latitude().size() == 3 &&
                    r.get_gps_latitude()[1] == metadata_rational{3012345678u, 100000000};
         }},
        {"names in any case",
         "<exif:colorspace>1</exif:colorspace>" + seq("exif:gpslatitude", {"1/1", "2/1", "3/1"}),
         [](const m& r) { return r.get_color_space() == 1 && r.get_gps_latitude().size() == 3; }},
        {"reference letters are case-sensitive", "<exif:GPSLatitudeRef>n</exif:GPSLatitudeRef>",
         [](const m& r) { return r.get_gps_latitude_ref() == 3; }},
        {"enumerated values are converted",
         "<exif:SensingMethod>8</exif:SensingMethod><tiff:Orientation>0</tiff:Orientation>",
         [](const m& r) { return r.get_sensing_method() == 9 && r.get_orientation() == 9; }},
        {"dates as written", k_date,
         [](const m& r) { return r.get_date_time_original() == "2023-05-14T10:20:30"; }},
        {"empty element keeps the field", "<tiff:Make>A</tiff:Make><tiff:Make/>",
         [](const m& r) { return r.get_make() == "A"; }},
        {"element with children keeps the field", "<tiff:Make><b>x</b></tiff:Make>",
         [](const m& r) { return r.get_make() == "Not defined"; }},
        {"second occurrence wins", "<tiff:Make>A</tiff:Make><tiff:Make>B</tiff:Make>",
         [](const m& r) { return r.get_make() == "B"; }},
        {"Flash that is no number still splits", "<exif:Flash>x</exif:Flash>",
         [](const m& r) {
             // The text counts as 0 and is split like any other flash value. Fired and mode are
             // stored one higher than their bits, so zero bits give 1 and 1.
             return r.get_flash() == 0 && r.get_flash_fired() == 1 && r.get_flash_mode() == 1;
         }},
        {"Brightness, not BrightnessValue",
         "<exif:BrightnessValue>5/1</exif:BrightnessValue><exif:Brightness>-3/2</exif:Brightness>",
         [](const m& r) { return r.get_brightness_value() == -1.5; }},
        {"lens and serial number", "<aux:Lens>50mm f/1.8</aux:Lens><aux:SerialNumber>123</aux:SerialNumber>",
         [](const m& r) { return r.get_lens() == "50mm f/1.8" && r.get_serial_number() == "123"; }},
        {"TIFF properties by key name",
         seq("tiff:BitsPerSample", {"8", "8"}) + "<tiff:ImageWidth>640</tiff:ImageWidth>",
         [](const m& r) { return r.get_bits_per_sample().size() == 2 && r.get_image_width() == 640; }},
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        // The packet goes straight to the parser with no image around it, so these rows do not
        // depend on any file walk.
        rec.read_xmp_packet(xmp_packet(r.properties));
        EXPECT_TRUE(r.expect(rec)) << r.what;
        // Bad numbers, wrong containers and missing letters are not errors: they leave the code at
        // 0 in each row.
        EXPECT_EQ(rec.get_error_code(), 0) << r.what;
    }

    class_image_metadata attributes;
    // RDF also lets a property be written as an attribute of the Description element. Only the
    // element form is read, so Make stays at its default.
    attributes.read_xmp_packet("<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                               "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                               "<rdf:Description xmlns:tiff='http://ns.adobe.com/tiff/1.0/' "
                               "tiff:Make='Maker'/></rdf:RDF></x:xmpmeta>");
    EXPECT_EQ(attributes.get_make(), "Not defined");
}

TEST(image_metadata_xmp, packet_boundaries)
{
    struct row
    {
        const char* what;
        QString packet;
        const char* make;
        const char* model;
    };
    // Reading stops at the closing xmpmeta tag if there is one, and otherwise at the end of the
    // text. In the broken packet Make is complete and kept, while Model never gets its closing tag
    // and is dropped. The properties here have no prefix, so they are found by local name alone.
    const row rows[] = {
        {"elements after xmpmeta are not read",
         "<r><x:xmpmeta xmlns:x='adobe:ns:meta/'><Make>A</Make></x:xmpmeta><Model>B</Model></r>", "A",
         "Not defined"},
        {"no xmpmeta: read to the end", "<r><Make>A</Make><Model>B</Model></r>", "A", "B"},
        {"broken off in the middle", "<x:xmpmeta xmlns:x='adobe:ns:meta/'><Make>A</Make><Model>B", "A",
         "Not defined"},
        {"not XML", "\x01\x02 garbage <<<", "Not defined", "Not defined"},
        {"empty", "", "Not defined", "Not defined"},
    };
    for (const row& r : rows) {
        class_image_metadata rec;
        rec.read_xmp_packet(r.packet);
        EXPECT_EQ(rec.get_make(), QString::fromLatin1(r.make)) << r.what;
        EXPECT_EQ(rec.get_model(), QString::fromLatin1(r.model)) << r.what;
        // Text that is broken, empty or no XML at all sets neither an error nor a warning.
        EXPECT_EQ(rec.get_error_code(), 0) << r.what;
        EXPECT_EQ(rec.get_warning_count(), 0) << r.what;
    }
}

TEST(image_metadata_xmp, key_names)
{
    // The result 0 means that the name has no tag. Case is ignored, but a prefix or a leading
    // blank is not removed, so the caller must pass the bare local name. Brightness is the known
    // key, not BrightnessValue.
    const std::pair<const char*, int> rows[] = {
        {"imagewidth", 256},
        {"ImageWidth", 256},
        {"IMAGEWIDTH", 256},
        {"ReferenceBlackWhite", 532},
        {"subjectdistancerange", 41996},
        {"SUBJECTDISTANCERANGE", 41996},
        {"brightness", 37379},
        {"BrightnessValue", 0},
        {"lens", 50000},
        {"SerialNumber", 50001},
        {"gpsdifferential", 30},
        {"", 0},
        {"tiff:Make", 0},
        {" Make", 0},
        {"GPSDestLatitudeRef", 0},
        {"GPSVersionID", 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(m::tag_from_key(QString::fromLatin1(r.first)), r.second) << r.first;
}
