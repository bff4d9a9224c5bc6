#pragma once

// The byte helpers of the protocol tests: hex text to bytes, and
// little-endian fields made, put into and read from a buffer.
#include <QByteArray>
#include <QString>

#include <cstring>

namespace td_test {

inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

inline QByteArray le16(int v)
{
    return QByteArray().append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}

inline QByteArray le32(qint64 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

inline QByteArray f64(double v)
{
    char b[8];
    std::memcpy(b, &v, 8);
    return QByteArray(b, 8);
}

// Writes v little-endian into width bytes of p at offset.
inline void put(QByteArray& p, int offset, quint32 v, int width = 4)
{
    for (int i = 0; i < width; ++i)
        p[offset + i] = char((v >> (8 * i)) & 0xFF);
}

// Reads width bytes of p at offset as a little-endian number.
inline quint32 get(const QByteArray& p, int offset, int width = 4)
{
    quint32 v = 0;
    for (int i = 0; i < width; ++i)
        v |= quint32(quint8(p[offset + i])) << (8 * i);
    return v;
}

} // namespace td_test
