#pragma once

// The device's own encoding of the fixed fields of the settings commands, kept
// apart from the SDK's so that a layout mistake in one cannot hide in the other.
#include <QByteArray>
#include <QString>

namespace emulator_fields {

inline quint8 u8(const QByteArray& p, int offset)
{
    return offset >= 0 && offset < p.size() ? static_cast<quint8>(p[offset]) : 0;
}

inline quint16 u16(const QByteArray& p, int offset)
{
    return static_cast<quint16>(u8(p, offset) | (u8(p, offset + 1) << 8));
}

inline QByteArray le16(quint16 v)
{
    return QByteArray().append(char(v & 0xFF)).append(char(v >> 8));
}

inline QByteArray le32(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

inline QByteArray status(bool ok)
{
    return QByteArray(1, ok ? '\0' : '\1');
}

// A text as UTF-16LE units in a zero-filled field of `bytes` bytes; what does not fit is dropped.
inline QByteArray utf16(const QString& text, int bytes)
{
    QByteArray f(bytes, '\0');
    for (int i = 0; i < text.size() && 2 * i + 1 < bytes; ++i) {
        f[2 * i] = static_cast<char>(text.at(i).unicode() & 0xFF);
        f[2 * i + 1] = static_cast<char>(text.at(i).unicode() >> 8);
    }
    return f;
}

// The UTF-16LE text of a field up to its first zero unit.
inline QString utf16_text(const QByteArray& p, int offset, int bytes)
{
    QString t;
    for (int i = 0; i + 1 < bytes; i += 2) {
        const quint16 u = u16(p, offset + i);
        if (u == 0)
            break;
        t.append(QChar(u));
    }
    return t;
}

// 8-bit text in a zero-filled field.
inline QByteArray latin1(const QByteArray& text, int bytes)
{
    QByteArray f = text.left(bytes);
    f.append(QByteArray(bytes - f.size(), '\0'));
    return f;
}

inline QByteArray latin1_text(const QByteArray& p, int offset, int bytes)
{
    QByteArray f = p.mid(offset, bytes);
    const int zero = f.indexOf('\0');
    return zero >= 0 ? f.left(zero) : f;
}

// The device's answer to a request of the wrong length: rejected as a bad length.
inline QByteArray bad_length(const QByteArray& request)
{
    return QByteArray(1, char(0x15)) + request;
}

} // namespace emulator_fields
