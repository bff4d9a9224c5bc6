#pragma once

#include <QByteArray>

// Little-endian fields of the device's packets, read and written at byte offsets.
// The device's own code: it shares nothing with the SDK's encoders.
namespace emulator_bytes {

inline quint32 get(const QByteArray& p, int offset, int width)
{
    quint32 v = 0;
    for (int i = 0; i < width; ++i)
        if (offset + i >= 0 && offset + i < p.size())
            v |= quint32(quint8(p[offset + i])) << (8 * i);
    return v;
}
inline quint32 u32(const QByteArray& p, int offset)
{
    return get(p, offset, 4);
}
inline quint16 u16(const QByteArray& p, int offset)
{
    return quint16(get(p, offset, 2));
}
inline quint8 u8(const QByteArray& p, int offset)
{
    return quint8(get(p, offset, 1));
}

inline void put(QByteArray& p, int offset, quint32 v, int width)
{
    for (int i = 0; i < width; ++i)
        if (offset + i >= 0 && offset + i < p.size())
            p[offset + i] = char((v >> (8 * i)) & 0xFF);
}
inline void put32(QByteArray& p, int offset, quint32 v)
{
    put(p, offset, v, 4);
}
inline void put16(QByteArray& p, int offset, quint32 v)
{
    put(p, offset, v, 2);
}
inline void put8(QByteArray& p, int offset, quint32 v)
{
    put(p, offset, v, 1);
}
inline void put_bytes(QByteArray& p, int offset, const QByteArray& b, int max)
{
    for (int i = 0; i < b.size() && i < max; ++i)
        if (offset + i < p.size())
            p[offset + i] = b[i];
}

// A packet of size bytes that begins with the request's header.
inline QByteArray answer(const QByteArray& request, int size)
{
    QByteArray p(size, '\0');
    put_bytes(p, 0, request.left(4), 4);
    return p;
}

} // namespace emulator_bytes
