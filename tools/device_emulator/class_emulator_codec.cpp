/*
 * Turns packets into flagged frames and back. Sending adds the check sequence, stuffs the result
 * and closes it with 0x7E; receiving cuts the stream at the flags in feed(), then unframe() undoes
 * the stuffing and compares the check. The splitter alone keeps state between calls.
 */
#include "class_emulator_codec.h"

// Works from the low bit up, starting at 0xFFFF and inverting at the end. The text "123456789"
// gives 0x906E, and an empty packet gives 0.
quint16 class_emulator_codec::check_sequence(const QByteArray& packet)
{
    quint16 crc = 0xFFFF;
    for (char c : packet) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ 0x8408) : static_cast<quint16>(crc >> 1);
    }
    return static_cast<quint16>(~crc);
}

QByteArray class_emulator_codec::stuff(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + 8);
    for (char c : bytes) {
        // Both special values are escaped, so 7E becomes 7D 5E and 7D becomes 7D 5D, and no 0x7E
        // is left inside a frame.
        if (c == 0x7D || c == 0x7E) {
            out.append(char(0x7D));
            out.append(char(c ^ 0x20));
        } else {
            out.append(c);
        }
    }
    return out;
}

QByteArray class_emulator_codec::unstuff(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (int i = 0; i < bytes.size(); ++i) {
        // An escape as the very last byte has nothing to decode and is kept as it is.
        if (bytes[i] == 0x7D && i + 1 < bytes.size()) {
            out.append(char(bytes[i + 1] ^ 0x20));
            ++i;
        } else {
            out.append(bytes[i]);
        }
    }
    return out;
}

static QByteArray with_check(const QByteArray& packet, quint16 fcs)
{
    QByteArray body = packet;
    body.append(char(fcs & 0xFF));
    body.append(char(fcs >> 8));
    return body;
}

QByteArray class_emulator_codec::frame(const QByteArray& packet)
{
    // The flag is added after stuffing, or it would be escaped too.
    return stuff(with_check(packet, check_sequence(packet))) + char(0x7E);
}

QByteArray class_emulator_codec::frame_with_bad_check(const QByteArray& packet)
{
    // XOR with a nonzero value is sure to change the check: 0x906E becomes 0xCA34. The framing
    // itself stays valid.
    return stuff(with_check(packet, static_cast<quint16>(check_sequence(packet) ^ 0x5A5A))) + char(0x7E);
}

bool class_emulator_codec::unframe(const QByteArray& frame, QByteArray& packet)
{
    // Unstuffing comes first because the check bytes may be escaped as well.
    const QByteArray body = unstuff(frame);
    if (body.size() < 2)
        return false;
    // Packet is set even when the check then fails; only a frame that is too short leaves it
    // untouched.
    packet = body.left(body.size() - 2);
    const quint16 sent = static_cast<quint16>(static_cast<quint8>(body[body.size() - 2]) |
                                              (static_cast<quint8>(body[body.size() - 1]) << 8));
    return sent == check_sequence(packet);
}

// Bytes after the last flag wait in pending for the next call. Feeding 01 7E 7E 02 returns one
// frame, 01, and keeps 02.
QList<QByteArray> class_emulator_frame_splitter::feed(const QByteArray& bytes)
{
    QList<QByteArray> frames;
    pending.append(bytes);
    int flag;
    while ((flag = pending.indexOf(char(0x7E))) >= 0) {
        if (flag > 0)
            frames.append(pending.left(flag));
        pending.remove(0, flag + 1);
    }
    // A peer that never sends a flag must not grow the buffer without end.
    if (pending.size() > 1 << 20)
        pending.clear();
    return frames;
}
