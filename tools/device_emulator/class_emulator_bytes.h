/*
 * Reads and builds packet fields byte by byte, the wider fields resting on u8() and put8().
 * Readers take an offset and change nothing; writers append, so fields must be put in packet
 * order.
 */
#pragma once

#include <QByteArray>

#include <cstring>

// Little-endian fields of the device's packets, as the device side reads and writes
// them (its own code, apart from the SDK's records). Bytes a packet lacks read as 0.
class class_emulator_bytes
{
public:
    // Only a reference is kept, so the packet must outlive this object.
    explicit class_emulator_bytes(const QByteArray& packet) : p(packet) {}

    quint8 u8(int at) const { return at >= 0 && at < p.size() ? static_cast<quint8>(p[at]) : 0; }
    // Bytes 34 12 read as 0x1234; a lone last byte 05 reads as 0x0005.
    quint16 u16(int at) const { return static_cast<quint16>(u8(at) | (u8(at + 1) << 8)); }
    qint16 i16(int at) const { return static_cast<qint16>(u16(at)); }
    // The high half is widened before the shift, since a promoted quint16 of 0x8000 or more would
    // overflow int.
    quint32 u32(int at) const { return u16(at) | (static_cast<quint32>(u16(at + 2)) << 16); }
    double f64(int at) const
    {
        const quint64 bits = u32(at) | (static_cast<quint64>(u32(at + 4)) << 32);
        double v;
        // Copies the bit pattern; a cast would convert the number instead.
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // The result is n bytes long even past the packet's end, padded with zeros.
    QByteArray raw(int at, int n) const
    {
        QByteArray out(n, '\0');
        for (int i = 0; i < n; ++i)
            out[i] = static_cast<char>(u8(at + i));
        return out;
    }

    static void put8(QByteArray& b, quint8 v) { b.append(static_cast<char>(v)); }
    static void put16(QByteArray& b, quint16 v)
    {
        put8(b, static_cast<quint8>(v & 0xFF));
        put8(b, static_cast<quint8>(v >> 8));
    }
    static void put32(QByteArray& b, quint32 v)
    {
        put16(b, static_cast<quint16>(v & 0xFFFF));
        put16(b, static_cast<quint16>(v >> 16));
    }
    static void put_f64(QByteArray& b, double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        put32(b, static_cast<quint32>(bits & 0xFFFFFFFFu));
        put32(b, static_cast<quint32>(bits >> 32));
    }

private:
    const QByteArray& p;
};
