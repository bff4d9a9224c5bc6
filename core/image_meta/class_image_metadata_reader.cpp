// Reading one image file: format identification, the JPEG segment walk, the
// TIFF IFD walk with its Exif and GPS sub-IFDs, and the PNG chunks.
//
// The input is untrusted. Every offset plus length is checked in 64-bit
// arithmetic against the data, visited IFDs are remembered, and the nesting,
// the number of IFDs, entries and value bytes are bounded, so a damaged or
// hostile file ends the read with a code instead of looping or allocating
// from an unchecked count.
#include "class_image_byte_source.h"
#include "class_image_metadata.h"

#include <QBuffer>
#include <QFile>

namespace {

constexpr int k_max_ifd_depth = 4; // IFD0 > Exif > GPS needs 2
constexpr int k_max_ifds = 1024;   // pages of a multi-page TIFF included
constexpr qint64 k_max_entries = 1 << 18;
constexpr qint64 k_max_value_bytes = qint64(16) << 20;
constexpr qint64 k_max_sequential_bytes = qint64(64) << 20;

constexpr quint32 k_exif = 0x45786966; // "Exif"
constexpr quint32 k_ihdr = 0x49484452;
constexpr quint32 k_itxt = 0x69545874;
constexpr quint32 k_iend = 0x49454E44;
constexpr quint16 k_mark_ii = 0x4949;
constexpr quint16 k_mark_mm = 0x4D4D;
constexpr int k_kind_app1 = 32;
constexpr int k_kind_eoi = 65;
constexpr int k_kind_invalid = 66;

constexpr quint8 k_png_signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

const char* const k_text_too_many_warnings =
    "The metadata could not be read, because there were too many warnings.";
const char* const k_text_truncated = "The metadata is truncated or points outside the file.";
const char* const k_text_structure = "The image file directories loop, nest too deeply or are too many.";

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
    };
    for (quint32 k : known)
        if (k == type)
            return true;
    return false;
}

QString latin1_without_zeros(QByteArray bytes)
{
    bytes.replace('\0', QByteArray());
    return QString::fromLatin1(bytes);
}

} // namespace

struct class_image_metadata::walk_state
{
    QVector<qint64> visited;
    qint64 entries = 0;
    qint64 value_bytes = 0;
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

    if (!identify_format(src) || error_code != 0)
        return false;

    if (image_format == format_png || image_format == format_unrecognised) {
        scan_png_chunks(src);
        read_png_xmp(src);
        return true;
    }

    walk_state walk;
    while (ifd_pending) {
        read_ifd(src, next_ifd_offset, 0, walk);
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
    return true;
}

bool class_image_metadata::identify_format(class_image_byte_source& src)
{
    image_format = format_unknown;
    src.seek(0);
    const quint16 first = src.read_u16(class_image_byte_source::big_endian);
    quint16 mark = first;
    if (first == 0xFFD8) {
        image_format = format_jpeg;
        if (!walk_jpeg_segments(src))
            return false;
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

// Walks the segments up to the APP1 "Exif" header. Returns false when a
// segment length is impossible; otherwise the walk ended (Exif found, end of
// data, EOI, a marker without length, or too many warnings).
bool class_image_metadata::walk_jpeg_segments(class_image_byte_source& src)
{
    for (;;) {
        if (src.bytes_left() < 4)
            return true;
        const qint64 marker_pos = src.pos();
        const quint16 marker = src.read_u16(class_image_byte_source::big_endian);
        const quint16 length = src.read_u16(class_image_byte_source::big_endian);
        const int kind = classify_marker(marker);

        if (kind == k_kind_invalid) {
            ++warning_count;
            if (warning_count > warning_limit) {
                set_error(error_too_many_warnings, QString::fromLatin1(k_text_too_many_warnings));
                return true;
            }
            continue;
        }
        if ((kind >= 23 && kind <= 30) || kind == 64) {
            src.skip(-2); // RSTn and TEM carry no length
            return true;
        }
        if (kind == k_kind_eoi)
            return true;

        // The length counts itself; under 2 would step backwards and read the
        // same marker for ever.
        if (length < 2) {
            set_error(error_segment_length, QStringLiteral("A JPEG segment has an invalid length."));
            return false;
        }
        const qint64 segment_end = marker_pos + 2 + length;
        if (kind == k_kind_app1) {
            if (src.read_u32(class_image_byte_source::big_endian) == k_exif) {
                // "Exif", two padding bytes, then the TIFF header.
                if (length < 8) {
                    set_error(error_segment_length, QStringLiteral("A JPEG segment has an invalid length."));
                    return false;
                }
                src.skip(2);
                return true;
            }
        }
        src.seek(segment_end);
    }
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
    walk.value_bytes += length;
    if (walk.value_bytes > k_max_value_bytes) {
        set_error(error_structure, QString::fromLatin1(k_text_structure));
        return false;
    }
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
        const qint64 length = qMin<qint64>(count, src.bytes_left_at(where));
        if (length < qint64(count))
            set_error(error_truncated, QString::fromLatin1(k_text_truncated));
        if (length <= 0)
            return;
        walk.value_bytes += length;
        if (walk.value_bytes > k_max_value_bytes) {
            set_error(error_structure, QString::fromLatin1(k_text_structure));
            return;
        }
        src.seek(where);
        read_xmp_packet(QString::fromUtf8(src.read_bytes(length)));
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
        if (locate_value(src, count, 1, value, field_position, walk, where))
            this->*f = read_ascii(src, count, where);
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
            this->*f = read_rational_list(src, count, where);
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
    return latin1_without_zeros(src.read_bytes(count));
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

QVector<metadata_rational> class_image_metadata::read_rational_list(class_image_byte_source& src,
                                                                    quint32 count, qint64 where)
{
    QVector<metadata_rational> list;
    list.reserve(int(count));
    src.seek(where);
    for (quint32 i = 0; i < count; ++i) {
        metadata_rational r;
        r.numerator = src.read_u32(byte_order);
        r.denominator = src.read_u32(byte_order);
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

void class_image_metadata::scan_png_chunks(class_image_byte_source& src)
{
    const int be = class_image_byte_source::big_endian;
    for (;;) {
        // Each step moves at least over the 12 bytes of a chunk frame; the
        // walk ends at IEND or where the data ends.
        if (src.bytes_left() < 8 || src.pos() > 0xFFFFFFFF) {
            set_error(error_truncated, QString::fromLatin1(k_text_truncated));
            return;
        }
        const qint64 chunk_pos = src.pos();
        const quint32 length = src.read_u32(be);
        const quint32 type = src.read_u32(be);
        const qint64 data_end = src.pos() + qint64(length);
        if (type == k_itxt) {
            png_text_positions.append(quint32(chunk_pos));
            png_text_lengths.append(quint32(qMin<qint64>(length, src.bytes_left())));
        }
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

void class_image_metadata::read_png_xmp(class_image_byte_source& src)
{
    static const QString keyword = QStringLiteral("XML:com.adobe.xmp");
    for (int i = 0; i < png_text_positions.size() && i < png_text_lengths.size(); ++i) {
        const quint32 length = png_text_lengths[i];
        // Keyword, its zero, two method bytes and two empty texts come first;
        // a shorter chunk holds no packet.
        if (length < 22)
            continue;
        src.seek(qint64(png_text_positions[i]) + 8);
        if (latin1_without_zeros(src.read_bytes(18)) != keyword)
            continue;
        const quint8 compressed = src.read_u8();
        const quint8 method = src.read_u8();
        if (compressed != 0 || method != 0)
            continue;
        src.skip(2);
        read_xmp_packet(QString::fromUtf8(src.read_bytes(qint64(length) - 22)));
    }
}
