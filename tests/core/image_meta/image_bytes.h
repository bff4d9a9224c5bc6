#pragma once

// Small builders for crafted image bytes: TIFF structures in either byte
// order, JPEG segments, PNG chunks and XMP packets.

#include "class_image_metadata.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QVector>

#include <utility>

namespace image_bytes {

inline void put_u16(QByteArray& b, quint16 v, bool big)
{
    if (big) {
        b.append(char(v >> 8));
        b.append(char(v & 0xFF));
    } else {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    }
}

inline void put_u32(QByteArray& b, quint32 v, bool big)
{
    if (big) {
        put_u16(b, quint16(v >> 16), true);
        put_u16(b, quint16(v & 0xFFFF), true);
    } else {
        put_u16(b, quint16(v & 0xFFFF), false);
        put_u16(b, quint16(v >> 16), false);
    }
}

inline void set_u32(QByteArray& b, int at, quint32 v, bool big)
{
    QByteArray t;
    put_u32(t, v, big);
    b.replace(at, 4, t);
}

using rational = std::pair<quint32, quint32>;

// A TIFF block: header, the IFDs one after another, then a data area for
// values that do not fit in their entry. Offsets count from the header.
class tiff_builder
{
public:
    explicit tiff_builder(bool big_endian = false) : is_big_endian(big_endian) {}

    bool big() const { return is_big_endian; }

    int add_ifd()
    {
        ifds.append(ifd());
        return ifds.size() - 1;
    }

    // An entry with its values encoded in the file's byte order.
    void raw(int ifd, quint16 tag, quint16 type, quint32 count, const QByteArray& payload)
    {
        ifds[ifd].entries.append({tag, type, count, payload, -1, false, 0});
    }
    // An entry whose 4-byte field is written as given (an offset or a value).
    void field(int ifd, quint16 tag, quint16 type, quint32 count, quint32 value)
    {
        ifds[ifd].entries.append({tag, type, count, QByteArray(), -1, true, value});
    }
    // An entry whose field holds the offset of another IFD of this block.
    void pointer(int ifd, quint16 tag, int target)
    {
        ifds[ifd].entries.append({tag, 4, 1, QByteArray(), target, false, 0});
    }

    void ascii(int ifd, quint16 tag, const QByteArray& text)
    {
        raw(ifd, tag, 2, quint32(text.size() + 1), text + '\0');
    }
    void bytes(int ifd, quint16 tag, quint16 type, const QByteArray& b)
    {
        raw(ifd, tag, type, quint32(b.size()), b);
    }
    void shorts(int ifd, quint16 tag, const QVector<quint16>& v)
    {
        QByteArray b;
        for (quint16 x : v)
            put_u16(b, x, is_big_endian);
        raw(ifd, tag, 3, quint32(v.size()), b);
    }
    void longs(int ifd, quint16 tag, const QVector<quint32>& v)
    {
        QByteArray b;
        for (quint32 x : v)
            put_u32(b, x, is_big_endian);
        raw(ifd, tag, 4, quint32(v.size()), b);
    }
    void rationals(int ifd, quint16 tag, const QVector<rational>& v, quint16 type = 5)
    {
        QByteArray b;
        for (const rational& r : v) {
            put_u32(b, r.first, is_big_endian);
            put_u32(b, r.second, is_big_endian);
        }
        raw(ifd, tag, type, quint32(v.size()), b);
    }

    // The next-IFD link: another IFD of this block, or a raw offset.
    void next(int ifd, int target) { ifds[ifd].next_ifd = target; }
    void next_raw(int ifd, quint32 offset)
    {
        ifds[ifd].next_raw = offset;
        ifds[ifd].has_next_raw = true;
    }
    // A raw entry count, to claim more entries than are written.
    void declared_count(int ifd, quint16 count) { ifds[ifd].declared = count; }

    quint32 ifd_offset(int ifd) const
    {
        quint32 at = 8;
        for (int i = 0; i < ifd; ++i)
            at += 2 + 12 * quint32(ifds[i].entries.size()) + 4;
        return at;
    }

    QByteArray build(quint16 magic = 42) const
    {
        QByteArray out = is_big_endian ? QByteArray("MM") : QByteArray("II");
        put_u16(out, magic, is_big_endian);
        put_u32(out, ifds.isEmpty() ? 0 : 8, is_big_endian);
        quint32 data_at = ifd_offset(ifds.size());
        QByteArray data;
        for (const ifd& d : ifds) {
            put_u16(out, d.declared >= 0 ? quint16(d.declared) : quint16(d.entries.size()), is_big_endian);
            for (const entry& e : d.entries) {
                put_u16(out, e.tag, is_big_endian);
                put_u16(out, e.type, is_big_endian);
                put_u32(out, e.count, is_big_endian);
                if (e.target >= 0) {
                    put_u32(out, ifd_offset(e.target), is_big_endian);
                } else if (e.has_field) {
                    put_u32(out, e.field, is_big_endian);
                } else if (e.payload.size() <= 4) {
                    out.append(e.payload);
                    out.append(QByteArray(4 - e.payload.size(), '\0'));
                } else {
                    put_u32(out, data_at + quint32(data.size()), is_big_endian);
                    data.append(e.payload);
                    if (data.size() % 2)
                        data.append('\0');
                }
            }
            if (d.has_next_raw)
                put_u32(out, d.next_raw, is_big_endian);
            else
                put_u32(out, d.next_ifd >= 0 ? ifd_offset(d.next_ifd) : 0, is_big_endian);
        }
        return out + data;
    }

private:
    struct entry
    {
        quint16 tag;
        quint16 type;
        quint32 count;
        QByteArray payload;
        int target;
        bool has_field;
        quint32 field;
    };
    struct ifd
    {
        QVector<entry> entries;
        int next_ifd = -1;
        bool has_next_raw = false;
        quint32 next_raw = 0;
        int declared = -1;
    };
    bool is_big_endian;
    QVector<ifd> ifds;
};

inline QByteArray jpeg_segment(quint8 marker, const QByteArray& payload)
{
    QByteArray b;
    b.append(char(0xFF));
    b.append(char(marker));
    put_u16(b, quint16(payload.size() + 2), true);
    return b + payload;
}

inline QByteArray jfif_segment()
{
    return jpeg_segment(0xE0, QByteArray("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
}

// SOI, JFIF, APP1 "Exif" with the TIFF block, a quantisation table and EOI.
inline QByteArray jpeg_with_exif(const QByteArray& tiff)
{
    QByteArray b("\xFF\xD8", 2);
    b += jfif_segment();
    b += jpeg_segment(0xE1, QByteArray("Exif\0\0", 6) + tiff);
    b += jpeg_segment(0xDB, QByteArray(65, '\x01'));
    b += QByteArray("\xFF\xD9", 2);
    return b;
}

// APP1 with an XMP packet, as XMP writers place it after the Exif segment.
inline QByteArray jpeg_xmp_segment(const QByteArray& packet,
                                   const QByteArray& signature = "http://ns.adobe.com/xap/1.0/")
{
    return jpeg_segment(0xE1, signature + '\0' + packet);
}

inline QByteArray png_chunk(const char* type, const QByteArray& data)
{
    QByteArray b;
    put_u32(b, quint32(data.size()), true);
    b.append(type, 4);
    b += data;
    put_u32(b, 0, true); // the reader does not check the CRC
    return b;
}

inline QByteArray png_signature()
{
    return QByteArray("\x89PNG\r\n\x1A\n", 8);
}

inline QByteArray ihdr(quint32 width, quint32 height, quint8 depth, quint8 colour)
{
    QByteArray d;
    put_u32(d, width, true);
    put_u32(d, height, true);
    d.append(char(depth));
    d.append(char(colour));
    d.append(QByteArray(3, '\0'));
    return png_chunk("IHDR", d);
}

inline QByteArray itxt_xmp(const QByteArray& packet, quint8 compressed = 0,
                           const QByteArray& keyword = "XML:com.adobe.xmp")
{
    QByteArray d = keyword + '\0';
    d.append(char(compressed));
    d.append('\0');
    d.append('\0'); // language tag
    d.append('\0'); // translated keyword
    return png_chunk("iTXt", d + packet);
}

// An XMP packet whose properties are elements of one description.
inline QString xmp_packet(const QString& properties)
{
    return QStringLiteral(
               "<?xpacket begin='\uFEFF' id='W5M0MpCehiHzreSzNTczkc9d'?>"
               "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
               "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
               "<rdf:Description rdf:about='' xmlns:exif='http://ns.adobe.com/exif/1.0/'"
               " xmlns:tiff='http://ns.adobe.com/tiff/1.0/' xmlns:aux='http://ns.adobe.com/exif/1.0/aux/'>") +
           properties + QStringLiteral("</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>");
}

inline QString seq(const QString& property, const QStringList& items)
{
    QString s = QStringLiteral("<%1><rdf:Seq>").arg(property);
    for (const QString& i : items)
        s += QStringLiteral("<rdf:li>%1</rdf:li>").arg(i);
    return s + QStringLiteral("</rdf:Seq></%1>").arg(property);
}

// Reads crafted bytes into a record, as open_file would read a file.
inline bool read_into(class_image_metadata& record, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return record.read(&buffer);
}

} // namespace image_bytes
