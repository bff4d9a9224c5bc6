#pragma once

#include <QByteArray>

#include <cstring>

// A reply payload read as a zero-filled little-endian record: bytes the payload
// lacks read as zero, bytes beyond the record are not looked at.
class class_diag_record
{
public:
    class_diag_record(const QByteArray& payload, int record_size) : m_payload(payload), m_size(record_size) {}
    explicit class_diag_record(const QByteArray& payload) : m_payload(payload), m_size(payload.size()) {}

    // What a decoder answers for a reply that stops before its record ends: the
    // read failed, however good the bytes it does carry look.
    static constexpr int short_reply = 3;

    // Whether the payload itself carries the field (not only zero fill).
    bool holds(int offset, int width) const { return offset + width <= m_payload.size(); }
    // Whether the payload carries the whole record.
    bool whole() const { return m_payload.size() >= m_size; }
    // A read reply judged: 1 when the device refused (a non-zero status, however
    // short the rest), short_reply when it is not whole, else 0.
    int verdict(int status_offset = 4) const
    {
        if (holds(status_offset, 1) && u8(status_offset) != 0)
            return 1;
        return whole() ? 0 : short_reply;
    }
    int verdict16(int status_offset) const
    {
        if (holds(status_offset, 2) && u16(status_offset) != 0)
            return 1;
        return whole() ? 0 : short_reply;
    }
    // The device's status byte (or 16-bit status) is 0. A payload too short to carry
    // it fails: only trailing values are zero-filled, never the status.
    bool status_ok(int offset = 4) const { return holds(offset, 1) && u8(offset) == 0; }
    bool status16_ok(int offset) const { return holds(offset, 2) && u16(offset) == 0; }

    quint8 u8(int offset) const { return byte(offset); }
    quint16 u16(int offset) const { return static_cast<quint16>(byte(offset) | (byte(offset + 1) << 8)); }
    quint32 u32(int offset) const
    {
        return static_cast<quint32>(byte(offset)) | (static_cast<quint32>(byte(offset + 1)) << 8) |
               (static_cast<quint32>(byte(offset + 2)) << 16) |
               (static_cast<quint32>(byte(offset + 3)) << 24);
    }
    qint16 i16(int offset) const { return static_cast<qint16>(u16(offset)); }
    qint32 i32(int offset) const { return static_cast<qint32>(u32(offset)); }
    double f64(int offset) const
    {
        const quint64 bits =
            static_cast<quint64>(u32(offset)) | (static_cast<quint64>(u32(offset + 4)) << 32);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // n bytes from offset, zero-filled.
    QByteArray bytes(int offset, int n) const
    {
        QByteArray out(n, '\0');
        for (int i = 0; i < n; ++i)
            out[i] = static_cast<char>(byte(offset + i));
        return out;
    }

private:
    quint8 byte(int offset) const
    {
        if (offset < 0 || offset >= m_size || offset >= m_payload.size())
            return 0;
        return static_cast<quint8>(m_payload[offset]);
    }

    const QByteArray& m_payload;
    int m_size;
};
