#pragma once

// Control files as the device writes them, for tests and benchmarks: a 179-byte
// header and 179-byte records, little-endian, texts zero-padded to their fields.
#include <QByteArray>
#include <QString>

#include <cstring>

namespace ctrl_file_maker {

struct record
{
    QByteArray name; // "fs:/fm/<IMEI>/<file>"
    qint32 size = 0;
    QByteArray type;
    QByteArray start; // yyyyMMddhhmm
    QByteArray end;
};

inline void put(QByteArray& file, int at, const QByteArray& text, int width)
{
    std::memcpy(file.data() + at, text.constData(), static_cast<size_t>(qMin(text.size(), width)));
}

inline void put32(QByteArray& file, int at, qint32 v)
{
    for (int i = 0; i < 4; ++i)
        file[at + i] = char((quint32(v) >> (8 * i)) & 0xFF);
}

inline QByteArray header(qint32 count, const QByteArray& imei, const QByteArray& title)
{
    QByteArray h(179, '\0');
    put32(h, 0, count);
    put(h, 4, imei, 50);
    put(h, 54, title, 125);
    return h;
}

inline QByteArray record_bytes(const record& r)
{
    QByteArray b(179, '\0');
    put(b, 0, r.name, 128);
    put32(b, 128, r.size);
    put(b, 132, r.type, 21);
    put(b, 153, r.start, 13);
    put(b, 166, r.end, 13);
    return b;
}

// A record of a log of that kind named after its times (14 digits each).
inline record log_record(const QByteArray& imei, const QByteArray& kind, const QByteArray& start14,
                         const QByteArray& end14, const QByteArray& extension, qint32 size)
{
    record r;
    r.name = "fs:/fm/" + imei + '/' + kind + start14 + end14 + '.' + extension;
    r.size = size;
    r.type = kind;
    r.start = start14.left(12);
    r.end = end14.left(12);
    return r;
}

} // namespace ctrl_file_maker
