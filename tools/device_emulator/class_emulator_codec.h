#pragma once

#include <QByteArray>
#include <QList>

// The device's side of DIAG framing: its own check sequence and stuffing, kept
// apart from the SDK's so that a fault in one cannot hide in the other.
class class_emulator_codec
{
public:
    // CRC-16/X.25 of the bytes (bitwise, no table).
    static quint16 check_sequence(const QByteArray& packet);
    // Packet, check sequence low byte first, stuffed, one closing 0x7E.
    static QByteArray frame(const QByteArray& packet);
    // As frame(), with the check sequence made wrong.
    static QByteArray frame_with_bad_check(const QByteArray& packet);
    // Decodes one frame given without its flag: false when the check sequence is
    // wrong or the frame is too short; packet is the frame without its check sequence.
    static bool unframe(const QByteArray& frame, QByteArray& packet);

    static QByteArray stuff(const QByteArray& bytes);
    static QByteArray unstuff(const QByteArray& bytes);
};

// Cuts a received byte stream into frames at each 0x7E.
class class_emulator_frame_splitter
{
public:
    // The frames completed by these bytes, without their flags; empty ones are skipped.
    QList<QByteArray> feed(const QByteArray& bytes);
    void clear() { pending.clear(); }

private:
    QByteArray pending;
};
