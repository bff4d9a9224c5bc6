// Reading one image file: format identification, the JPEG segment walk, the
// TIFF IFD walk with its Exif and GPS sub-IFDs, and the PNG chunks. XMP comes
// from tag 700, from a JPEG's XMP segments and from PNG text chunks; Exif also
// from a PNG's eXIf chunk.
//
// The input is untrusted. Every offset plus length is checked in 64-bit
// arithmetic against the data, visited IFDs are remembered, and the nesting,
// the number of IFDs, entries, chunks, packets and value bytes (XMP included)
// are bounded, so a damaged or hostile file ends the read with a code instead
// of looping or allocating from an unchecked count. XMP packets are streamed
// to the XML reader, never held whole.
#include "class_image_byte_source.h"
#include "class_image_metadata.h"

#include <QBuffer>
#include <QFile>

namespace {

constexpr int k_max_ifd_depth = 4; // IFD0 > Exif > GPS needs 2
constexpr int k_max_ifds = 1024;   // pages of a multi-page TIFF included
constexpr qint64 k_max_entries = 1 << 18;
// Value bytes of one image, XMP packets included, whatever the format.
constexpr qint64 k_max_value_bytes = class_image_byte_source::max_block;
constexpr qint64 k_max_sequential_bytes = qint64(64) << 20;
// Packets (PNG text chunks, JPEG XMP segments) one image may name, and the
// PNG chunks and JPEG segments walked: far above real files, and a bound on
// the lists and the time a file of tiny chunks could cost.
constexpr int k_max_packets = 4096;
constexpr qint64 k_max_png_chunks = qint64(1) << 20;
constexpr int k_max_jpeg_segments = 1 << 16;

constexpr quint32 k_exif = 0x45786966; // "Exif"
constexpr quint32 k_ihdr = 0x49484452;
constexpr quint32 k_itxt = 0x69545874;
constexpr quint32 k_exif_chunk = 0x65584966; // eXIf
constexpr quint32 k_iend = 0x49454E44;
constexpr quint16 k_mark_ii = 0x4949;
constexpr quint16 k_mark_mm = 0x4D4D;
constexpr int k_kind_app1 = 32;
constexpr int k_kind_sos = 22;
constexpr int k_kind_eoi = 65;
constexpr int k_kind_invalid = 66;

// The signature that opens an APP1 segment holding an XMP packet.
const char k_xmp_signature[] = "http://ns.adobe.com/xap/1.0/";
constexpr int k_xmp_signature_size = sizeof(k_xmp_signature); // with its zero

enum jpeg_walk_end
{
    jpeg_walk_bad = -1,  // an impossible segment length
    jpeg_walk_ended = 0, // EOI, a marker without length, end of data or too many warnings
    jpeg_walk_exif = 1,  // at the TIFF header of the Exif segment
    jpeg_walk_scan = 2,  // at the scan data, with XMP found and no Exif
};

constexpr quint8 k_png_signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

const char* const k_text_too_many_warnings =
    "The metadata could not be read, because there were too many warnings.";
const char* const k_text_truncated = "The metadata is truncated or points outside the file.";
const char* const k_text_structure = "The image file directories loop, nest too deeply or are too many.";
const char* const k_text_too_large = "The metadata is larger than the reader takes.";

bool known_png_chunk(quint32 type)
{
    static const quint32 known[] = {
        0x49484452, // IHDR
        0x504C5445, // PLTE
        0x49444154, // IDAT
        0x49454E44, // IEND
        0x624B4744, // bKGD
        0x6348524D, // cHRM
        0x67414D41, // gAMA
        0x68495354, // hIST
        0x69434350, // iCCP
        0x69545874, // iTXt
        0x70485973, // pHYs
        0x73424954, // sBIT
        0x73504C54, // sPLT
        0x73524742, // sRGB
        0x74455874, // tEXt
        0x74494D45, // tIME
        0x74524E53, // tRNS
        0x7A545874, // zTXt
        0x65584966, // eXIf, Exif in a TIFF structure
    };
    for (quint32 k : known)
        if (k == type)
            return true;
    return false;
}

// A packet or an Exif block inside the file.
struct file_block
{
    qint64 position;
    qint64 length;
};

// A text value ends at its first zero: what follows is padding or garbage.
QString latin1_text(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

} // namespace

struct class_image_metadata::walk_state
{
    QVector<qint64> visited;
    qint64 entries = 0;
    qint64 value_bytes = 0;
    qint64 exif_segment_end = -1;
    QVector<file_block> xmp_segments; // JPEG APP1 XMP packets
    QVector<file_block> exif_chunks;  // PNG eXIf
};

bool class_image_metadata::open_file(const QString& path)
{
    QFile file(path);
    // The byte source keeps its own window; QFile's buffer would copy twice.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        set_error(error_open, QStringLiteral("Could not open file %1.").arg(path));
        return false;
    }
    const bool ok = read(&file);
    file.close();
    return ok;
}

bool class_image_metadata::read(QIODevice* device)
{
    if (!device || !device->isReadable()) {
        const QFile* file = qobject_cast<const QFile*>(device);
        set_error(error_open,
                  QStringLiteral("Could not open file %1.").arg(file ? file->fileName() : QString()));
        return false;
    }
    // A sequential device has no size and cannot seek: read it into memory,
    // as far as any metadata could reach.
    QBuffer whole;
    QIODevice* dev = device;
    if (device->isSequential()) {
        whole.setData(device->read(k_max_sequential_bytes));
        whole.open(QIODevice::ReadOnly);
        dev = &whole;
    }
    class_image_byte_source src(*dev);
    walk_state walk;

    if (!identify_format(src, walk) || error_code != 0)
        return false;

    if (image_format == format_png || image_format == format_unrecognised) {
        scan_png_chunks(src, walk);
        read_png_exif(src, walk);
        read_png_xmp(src, walk);
        return true;
    }

    bool first = true;
    while (ifd_pending) {
        if (first)
            read_ifd(src, next_ifd_offset, 0, walk);
        else
            read_page(src, walk);
        first = false;
        if (error_code != 0)
            break;
        if (warning_count > warning_limit) {
            set_error(error_too_many_warnings, QString::fromLatin1(k_text_too_many_warnings));
            break;
        }
        if (image_format == format_jpeg)
            break;
    }
    if (warning_count > warning_limit) {
        error_string = QStringLiteral("The amount of warnings exceeded the warning limit.");
        return false;
    }
    if (image_format == format_jpeg)
        read_jpeg_xmp(src, walk);
    return true;
}

// A later page of a multi-page TIFF adds what the earlier ones left unset;
// the image's size and everything else the first page holds stay its own.
void class_image_metadata::read_page(class_image_byte_source& src, walk_state& walk)
{
    static const class_image_metadata defaults;
    const class_image_metadata before = *this;
    read_ifd(src, next_ifd_offset, 0, walk);
#define TD_KEEP(n, ...)                                                                                      \
    if (before.n != defaults.n)                                                                              \
        n = before.n;
    TD_IMAGE_METADATA_FIELDS(TD_KEEP, TD_KEEP, TD_KEEP, TD_KEEP, TD_KEEP, TD_KEEP, TD_KEEP, TD_KEEP, TD_KEEP)
#undef TD_KEEP
    directory_dates |= before.directory_dates;
}

bool class_image_metadata::identify_format(class_image_byte_source& src, walk_state& walk)
{
    image_format = format_unknown;
    src.seek(0);
    const quint16 first = src.read_u16(class_image_byte_source::big_endian);
    quint16 mark = first;
    if (first == 0xFFD8) {
        image_format = format_jpeg;
        const int end = walk_jpeg_segments(src, walk);
        if (end == jpeg_walk_bad)
            return false;
        if (end == jpeg_walk_scan) {
            ifd_pending = false; // XMP only: nothing to walk
            return true;
        }
        tiff_offset = src.pos();
        mark = src.read_u16(class_image_byte_source::big_endian);
    }

    if (mark == k_mark_ii || mark == k_mark_mm) {
        byte_order =
            mark == k_mark_ii ? class_image_byte_source::little_endian : class_image_byte_source::big_endian;
        if (!src.holds(tiff_offset, 8)) {
            set_error(error_truncated, QString::fromLatin1(k_text_truncated));
            return false;
        }
        const quint16 magic = src.read_u16(byte_order);
        if (magic == 42) {
            if (image_format == format_unknown)
                image_format = format_tiff;
        } else {
            image_format = format_unrecognised;
        }
        ifd_pending = true;
        const qint64 ifd0 = tiff_offset + qint64(src.read_u32(byte_order));
        // Beyond 4 GiB lies outside any file this reader takes; the IFD walk
        // then reports the offset as outside the data.
        next_ifd_offset = quint32(qMin<qint64>(ifd0, 0xFFFFFFFF));
        return true;
    }

    if (image_format == format_jpeg) {
        // A JPEG whose capture time is in XMP alone is read all the same.
        if (!walk.xmp_segments.isEmpty() && error_code == 0) {
            ifd_pending = false;
            return true;
        }
        set_error(error_format, QStringLiteral("Could not identify the image format."));
        return false;
    }

    src.seek(0);
    image_format = format_png;
    for (quint8 expected : k_png_signature) {
        if (src.read_u8() != expected) {
            image_format = format_unrecognised;
            break;
        }
    }
    return read_png_header(src);
}

namespace {

// Notes the APP1 segment at marker_pos when it holds an XMP packet.
void note_xmp_segment(class_image_byte_source& src, qint64 marker_pos, quint16 length,
                      QVector<file_block>& segments)
{
    if (length < 2 + k_xmp_signature_size || segments.size() >= k_max_packets)
        return;
    src.seek(marker_pos + 4);
    if (src.read_bytes(k_xmp_signature_size) != QByteArray(k_xmp_signature, k_xmp_signature_size))
        return;
    segments.append({marker_pos + 4 + k_xmp_signature_size, qint64(length) - 2 - k_xmp_signature_size});
}

} // namespace

// Walks the segments up to the APP1 "Exif" header, noting the XMP segments
// met on the way.
int class_image_metadata::walk_jpeg_segments(class_image_byte_source& src, walk_state& walk)
{
    for (;;) {
        if (src.bytes_left() < 4)
            return jpeg_walk_ended;
        const qint64 marker_pos = src.pos();
        const quint16 marker = src.read_u16(class_image_byte_source::big_endian);
        const quint16 length = src.read_u16(class_image_byte_source::big_endian);
        const int kind = classify_marker(marker);

        if (kind == k_kind_invalid) {
            ++warning_count;
            if (warning_count > warning_limit) {
                set_error(error_too_many_warnings, QString::fromLatin1(k_text_too_many_warnings));
                return jpeg_walk_ended;
            }
            continue;
        }
        if ((kind >= 23 && kind <= 30) || kind == 64) {
            src.skip(-2); // RSTn and TEM carry no length
            return jpeg_walk_ended;
        }
        if (kind == k_kind_eoi)
            return jpeg_walk_ended;
        // Metadata segments all come before the scan: with a packet found
        // there is no reason to walk the compressed data.
        if (kind == k_kind_sos && !walk.xmp_segments.isEmpty())
            return jpeg_walk_scan;

        // The length counts itself; under 2 would step backwards and read the
        // same marker for ever.
        if (length < 2) {
            set_error(error_segment_length, QStringLiteral("A JPEG segment has an invalid length."));
            return jpeg_walk_bad;
        }
        const qint64 segment_end = marker_pos + 2 + length;
        if (kind == k_kind_app1) {
            if (src.read_u32(class_image_byte_source::big_endian) == k_exif) {
                // "Exif", two padding bytes, then the TIFF header.
                if (length < 8) {
                    set_error(error_segment_length, QStringLiteral("A JPEG segment has an invalid length."));
                    return jpeg_walk_bad;
                }
                src.skip(2);
                walk.exif_segment_end = segment_end;
                return jpeg_walk_exif;
            }
            note_xmp_segment(src, marker_pos, length, walk.xmp_segments);
        }
        src.seek(segment_end);
    }
}

// The segments after the Exif one, up to the scan, for XMP packets. Nothing
// here is counted as a warning: the metadata has been read already.
void class_image_metadata::find_jpeg_xmp_segments(class_image_byte_source& src, walk_state& walk)
{
    src.seek(walk.exif_segment_end);
    for (int step = 0; step < k_max_jpeg_segments && src.bytes_left() >= 4; ++step) {
        const qint64 marker_pos = src.pos();
        const quint16 marker = src.read_u16(class_image_byte_source::big_endian);
        const int kind = classify_marker(marker);
        if (kind == k_kind_invalid || kind == k_kind_sos || kind == k_kind_eoi ||
            (kind >= 23 && kind <= 30) || kind == 64)
            return;
        const quint16 length = src.read_u16(class_image_byte_source::big_endian);
        if (length < 2)
            return;
        if (kind == k_kind_app1)
            note_xmp_segment(src, marker_pos, length, walk.xmp_segments);
        src.seek(marker_pos + 2 + length);
    }
}

void class_image_metadata::read_jpeg_xmp(class_image_byte_source& src, walk_state& walk)
{
    if (walk.exif_segment_end >= 0)
        find_jpeg_xmp_segments(src, walk);
    for (const file_block& b : walk.xmp_segments)
        read_xmp_range(src, b.position, b.length, walk);
}

// Streams one XMP packet to the packet reader, within the value cap that the
// directory values share.
bool class_image_metadata::read_xmp_range(class_image_byte_source& src, qint64 position, qint64 length,
                                          walk_state& walk)
{
    length = qMin(length, src.bytes_left_at(position));
    if (length <= 0)
        return false;
    if (length > k_max_value_bytes - walk.value_bytes) {
        set_error(error_too_large, QString::fromLatin1(k_text_too_large));
        return false;
    }
    walk.value_bytes += length;
    class_image_byte_range packet(src, position, length);
    read_xmp_packet(&packet);
    return true;
}

void class_image_metadata::read_ifd(class_image_byte_source& src, qint64 position, int depth,
                                    walk_state& walk)
{
    if (depth > k_max_ifd_depth || walk.visited.size() >= k_max_ifds || walk.visited.contains(position)) {
        set_error(error_structure, QString::fromLatin1(k_text_structure));
        return;
    }
    walk.visited.append(position);

    if (!src.holds(position, 2)) {
        set_error(error_truncated, QString::fromLatin1(k_text_truncated));
        next_ifd_offset = 0;
        ifd_pending = false;
        return;
    }
    src.seek(position);
    const qint64 declared = src.read_u16(byte_order);
    qint64 entries = declared;
    const qint64 fit = src.bytes_left_at(position + 2) / 12;
    const bool truncated = entries > fit;
    if (truncated) {
        entries = fit;
        set_error(error_truncated, QString::fromLatin1(k_text_truncated));
    }
    if (walk.entries + entries > k_max_entries) {
        entries = qMax<qint64>(0, k_max_entries - walk.entries);
        set_error(error_structure, QString::fromLatin1(k_text_structure));
    }
    walk.entries += entries;

    for (qint64 i = 0; i < entries; ++i) {
        const qint64 entry_pos = position + 2 + 12 * i;
        src.seek(entry_pos);
        const quint16 tag = src.read_u16(byte_order);
        read_tags.append(tag);
        const quint16 type = src.read_u16(byte_order);
        const quint32 count = src.read_u32(byte_order);
        const quint32 value =
            is_inline_small_value(type, count) ? read_inline_value(src, type) : src.read_u32(byte_order);
        if (!validate_entry(tag, type, count, value))
            continue;
        if (warning_count > warning_limit)
            break;
        store_entry(src, tag, type, count, value, entry_pos + 8, depth, walk);
    }

    if (truncated) {
        next_ifd_offset = 0;
    } else {
        src.seek(position + 2 + 12 * declared);
        next_ifd_offset = src.read_u32(byte_order);
    }
    if (next_ifd_offset == 0)
        ifd_pending = false;
}

bool class_image_metadata::locate_value(class_image_byte_source& src, quint32 count, quint32 unit,
                                        quint32 value, qint64 field_position, walk_state& walk, qint64& where)
{
    const qint64 length = qint64(count) * qint64(unit);
    where = length <= 4 ? field_position : tiff_offset + qint64(value);
    if (!src.holds(where, length)) {
        set_error(error_truncated, QString::fromLatin1(k_text_truncated));
        return false;
    }
    if (length > k_max_value_bytes - walk.value_bytes) {
        set_error(error_too_large, QString::fromLatin1(k_text_too_large));
        return false;
    }
    walk.value_bytes += length;
    return true;
}

void class_image_metadata::store_entry(class_image_byte_source& src, quint16 tag, quint16 type, quint32 count,
                                       quint32 value, qint64 field_position, int depth, walk_state& walk)
{
    switch (tag) {
    case 34665: // Exif IFD
    case 34853: // GPS IFD
        read_ifd(src, tiff_offset + qint64(value), depth + 1, walk);
        return;
    case 700: { // XMP packet
        const qint64 where = tiff_offset + qint64(value);
        if (qint64(count) > src.bytes_left_at(where))
            set_error(error_truncated, QString::fromLatin1(k_text_truncated));
        read_xmp_range(src, where, count, walk);
        return;
    }
    case 50000: // the reader's own keys for XMP texts, no file tags
    case 50001:
        unhandled_tags.append(tag);
        return;
    default:
        break;
    }

    qint64 where = 0;
    if (number_member f = number_field(tag)) {
        this->*f = value;
        if (tag == 37385)
            apply_flash_split();
        return;
    }
    convert_fn convert = nullptr;
    if (code_member f = code_field(tag, convert)) {
        this->*f = convert(int(value));
        return;
    }
    if (text_member f = text_field(tag)) {
        if (locate_value(src, count, 1, value, field_position, walk, where)) {
            this->*f = read_ascii(src, count, where);
            directory_dates |= quint8(directory_date_bit(tag));
        }
        return;
    }
    decode_fn decode = nullptr;
    if (code_member f = reference_field(tag, decode)) {
        if (locate_value(src, count, 1, value, field_position, walk, where))
            this->*f = decode(read_ascii(src, count, where));
        return;
    }
    if (rational_member f = rational_field(tag)) {
        if (locate_value(src, 1, 8, value, field_position, walk, where))
            this->*f = read_rational(src, where);
        return;
    }
    if (srational_member f = srational_field(tag)) {
        if (locate_value(src, 1, 8, value, field_position, walk, where))
            this->*f = read_signed_rational(src, where);
        return;
    }
    if (rational_list_member f = rational_list_field(tag)) {
        if (locate_value(src, count, 8, value, field_position, walk, where))
            this->*f = read_rational_list(src, type, count, where);
        return;
    }
    if (list_member f = list_field(tag)) {
        const quint32 unit = type == type_undefined ? 1 : value_size(type, 1);
        if (unit == 0)
            this->*f = QVector<quint32>();
        else if (locate_value(src, count, unit, value, field_position, walk, where))
            this->*f = read_value_list(src, type, count, where);
        return;
    }
    unhandled_tags.append(tag);
}

quint32 class_image_metadata::read_inline_value(class_image_byte_source& src, quint16 type)
{
    if (type == type_byte) {
        const quint32 v = src.read_u8();
        src.skip(3);
        return v;
    }
    const quint32 v = src.read_u16(byte_order);
    src.skip(2);
    return v;
}

QVector<quint32> class_image_metadata::read_value_list(class_image_byte_source& src, quint16 type,
                                                       quint32 count, qint64 where)
{
    QVector<quint32> list;
    if (type != type_byte && type != type_undefined && type != type_short && type != type_long)
        return list;
    list.reserve(int(count));
    src.seek(where);
    for (quint32 i = 0; i < count; ++i) {
        if (type == type_short)
            list.append(src.read_u16(byte_order));
        else if (type == type_long)
            list.append(src.read_u32(byte_order));
        else
            list.append(src.read_u8());
    }
    return list;
}

QString class_image_metadata::read_ascii(class_image_byte_source& src, quint32 count, qint64 where)
{
    src.seek(where);
    return latin1_text(src.read_bytes(count));
}

metadata_rational class_image_metadata::read_rational(class_image_byte_source& src, qint64 where)
{
    src.seek(where);
    metadata_rational r;
    r.numerator = src.read_u32(byte_order);
    r.denominator = src.read_u32(byte_order);
    return r;
}

metadata_srational class_image_metadata::read_signed_rational(class_image_byte_source& src, qint64 where)
{
    src.seek(where);
    metadata_srational r;
    r.numerator = qint32(src.read_u32(byte_order));
    r.denominator = qint32(src.read_u32(byte_order));
    return r;
}

// Unsigned pairs; a coordinate written as SRATIONAL (as some phones do) is
// held by its size, the hemisphere being the reference tag's.
QVector<metadata_rational> class_image_metadata::read_rational_list(class_image_byte_source& src,
                                                                    quint16 type, quint32 count, qint64 where)
{
    const auto magnitude = [](quint32 v) { return qint32(v) < 0 ? quint32(-qint64(qint32(v))) : v; };
    QVector<metadata_rational> list;
    list.reserve(int(count));
    src.seek(where);
    for (quint32 i = 0; i < count; ++i) {
        metadata_rational r;
        r.numerator = src.read_u32(byte_order);
        r.denominator = src.read_u32(byte_order);
        if (type == type_srational) {
            r.numerator = magnitude(r.numerator);
            r.denominator = magnitude(r.denominator);
        }
        list.append(r);
    }
    return list;
}

// ---- PNG ---------------------------------------------------------------------

bool class_image_metadata::read_png_header(class_image_byte_source& src)
{
    const int be = class_image_byte_source::big_endian;
    const quint32 length = src.read_u32(be);
    if (src.read_u32(be) != k_ihdr) {
        // No code: callers tell this case by the text alone.
        error_string = QStringLiteral("Could not find the PNG header.");
        return false;
    }
    const quint32 width = src.read_u32(be);
    const quint32 height = src.read_u32(be);
    const quint8 depth = src.read_u8();
    const quint8 colour = src.read_u8();
    src.skip(3 + 4); // compression, filter and interlace methods, CRC

    if (length != 13) {
        set_error(error_png_header_length, QStringLiteral("The length of the PNG header is invalid."));
        return false;
    }
    if (width == 0) {
        set_error(error_png_width, QStringLiteral("The width of the PNG header is invalid."));
        return false;
    }
    if (height == 0) {
        set_error(error_png_height, QStringLiteral("The height of the PNG header is invalid."));
        return false;
    }
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) {
        set_error(error_png_depth, QStringLiteral("The depth of the PNG header is invalid."));
        return false;
    }
    int samples = 0;
    switch (colour) {
    case 0:
    case 3:
        samples = 1;
        break;
    case 4:
        samples = 2;
        break;
    case 2:
        samples = 3;
        break;
    case 6:
        samples = 4;
        break;
    default:
        set_error(error_png_colour_type, QStringLiteral("The colour type of the PNG header is invalid."));
        return false;
    }
    image_width = width;
    image_length = height;
    bits_per_sample = QVector<quint32>(samples, depth);
    return true;
}

void class_image_metadata::scan_png_chunks(class_image_byte_source& src, walk_state& walk)
{
    const int be = class_image_byte_source::big_endian;
    for (qint64 chunks = 0;; ++chunks) {
        // Each step moves at least over the 12 bytes of a chunk frame; the
        // walk ends at IEND or where the data ends.
        if (src.bytes_left() < 8 || src.pos() > 0xFFFFFFFF) {
            set_error(error_truncated, QString::fromLatin1(k_text_truncated));
            return;
        }
        if (chunks >= k_max_png_chunks) {
            set_error(error_too_large, QString::fromLatin1(k_text_too_large));
            return;
        }
        const qint64 chunk_pos = src.pos();
        const quint32 length = src.read_u32(be);
        const quint32 type = src.read_u32(be);
        const qint64 data_end = src.pos() + qint64(length);
        const qint64 held = qMin<qint64>(length, src.bytes_left());
        if (type == k_itxt) {
            if (png_text_positions.size() < k_max_packets) {
                png_text_positions.append(quint32(chunk_pos));
                png_text_lengths.append(quint32(held));
            } else {
                set_error(error_too_large, QString::fromLatin1(k_text_too_large));
            }
        }
        // A file holds one Exif chunk; a second one is not read.
        if (type == k_exif_chunk && walk.exif_chunks.isEmpty())
            walk.exif_chunks.append({src.pos(), held});
        if (!known_png_chunk(type)) {
            ++warning_count;
            if (warning_count > warning_limit)
                set_error(error_too_many_warnings, QString::fromLatin1(k_text_too_many_warnings));
        }
        if (type == k_iend)
            return;
        if (!src.holds(data_end, 4)) {
            set_error(error_truncated, QString::fromLatin1(k_text_truncated));
            return;
        }
        src.seek(data_end + 4);
    }
}

// The eXIf chunk holds a TIFF structure whose offsets count from the chunk's
// data; its IFD0 and sub-IFDs are read as those of a JPEG's Exif segment.
void class_image_metadata::read_png_exif(class_image_byte_source& src, walk_state& walk)
{
    if (walk.exif_chunks.isEmpty() || walk.exif_chunks[0].length < 8)
        return;
    const qint64 at = walk.exif_chunks[0].position;
    src.seek(at);
    const quint16 mark = src.read_u16(class_image_byte_source::big_endian);
    if (mark != k_mark_ii && mark != k_mark_mm)
        return;
    const int order =
        mark == k_mark_ii ? class_image_byte_source::little_endian : class_image_byte_source::big_endian;
    if (src.read_u16(order) != 42)
        return;
    byte_order = order;
    tiff_offset = at;
    const qint64 ifd0 = at + qint64(src.read_u32(order));
    read_ifd(src, ifd0, 0, walk);
}

void class_image_metadata::read_png_xmp(class_image_byte_source& src, walk_state& walk)
{
    static const QString keyword = QStringLiteral("XML:com.adobe.xmp");
    for (int i = 0; i < png_text_positions.size() && i < png_text_lengths.size(); ++i) {
        const quint32 length = png_text_lengths[i];
        // Keyword, its zero, two method bytes and two empty texts come first;
        // a shorter chunk holds no packet.
        if (length < 22)
            continue;
        const qint64 data = qint64(png_text_positions[i]) + 8;
        src.seek(data);
        if (latin1_text(src.read_bytes(18)) != keyword)
            continue;
        const quint8 compressed = src.read_u8();
        const quint8 method = src.read_u8();
        if (compressed != 0 || method != 0)
            continue;
        read_xmp_range(src, data + 22, qint64(length) - 22, walk);
    }
}
