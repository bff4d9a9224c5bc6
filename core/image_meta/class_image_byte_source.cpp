/*
 * Reads numbers and blocks from an image device through one cached window of bytes. The number
 * readers go through peek, which zeroes the output, refills the window with load when the wanted
 * bytes are not in it, and copies what exists. The cursor moves by the requested size even when
 * the data ends early, so a walk over damaged data keeps its step. The range class presents part
 * of a source as a QIODevice and shares its cursor, so code that alternates between the two must
 * seek the source again.
 */
#include "class_image_byte_source.h"

#include <QIODevice>

#include <cstring>

namespace {
// A typical Exif block, thumbnail included, fits in one window.
constexpr qint64 k_window = 16 * 1024;
} // namespace

class_image_byte_source::class_image_byte_source(QIODevice& device) : input(device)
{
    data_size = qMax<qint64>(0, device.size());
}

bool class_image_byte_source::load(qint64 position, qint64 length)
{
    // Reads ahead at least a whole window but not past the end: 4 bytes wanted at 1000 in a file
    // of 5000 load 4000 bytes.
    const qint64 want = qMin(qMax(length, k_window), data_size - position);
    window_bytes.clear();
    window_start = position;
    if (want <= 0 || !input.seek(position))
        return false;
    window_bytes = input.read(want);
    // Shrinking the size here makes later bounds checks use the real end.
    if (window_bytes.size() < want) // the device holds less than it claimed
        data_size = position + window_bytes.size();
    return !window_bytes.isEmpty();
}

void class_image_byte_source::peek(qint64 position, int count, quint8* out)
{
    // Zeroed first, so bytes past the end or lost to a failed read count as 0. With only 0x12 0x34
    // left, a big-endian read_u32 gives 0x12340000.
    std::memset(out, 0, size_t(count));
    if (position < 0 || position >= data_size)
        return;
    const qint64 window_end = window_start + window_bytes.size();
    if (position < window_start || position + count > window_end) {
        if (!load(position, count))
            return;
    }
    const qint64 available = qMin<qint64>(count, window_start + window_bytes.size() - position);
    if (available > 0)
        std::memcpy(out, window_bytes.constData() + (position - window_start), size_t(available));
}

quint8 class_image_byte_source::read_u8()
{
    quint8 b = 0;
    peek(cursor, 1, &b);
    cursor += 1;
    return b;
}

quint16 class_image_byte_source::read_u16(int byte_order)
{
    quint8 b[2];
    peek(cursor, 2, b);
    cursor += 2;
    return byte_order == big_endian ? quint16((b[0] << 8) | b[1]) : quint16((b[1] << 8) | b[0]);
}

quint32 class_image_byte_source::read_u32(int byte_order)
{
    quint8 b[4];
    peek(cursor, 4, b);
    cursor += 4;
    // Each byte is widened before the shift; as an int, a first byte of 0x80 or more would
    // overflow at 24 bits.
    if (byte_order == big_endian)
        return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    return (quint32(b[3]) << 24) | (quint32(b[2]) << 16) | (quint32(b[1]) << 8) | quint32(b[0]);
}

QByteArray class_image_byte_source::read_bytes(qint64 count)
{
    const qint64 start = cursor;
    cursor += qMax<qint64>(0, count);
    const qint64 n = qMin(qMin(qMax<qint64>(0, count), bytes_left_at(start)), max_block);
    if (n <= 0)
        return QByteArray();
    // mid copies, so the result stays valid when the window is refilled.
    if (start >= window_start && start + n <= window_start + window_bytes.size())
        return window_bytes.mid(int(start - window_start), int(n));
    if (n <= k_window) {
        if (!load(start, n))
            return QByteArray();
        return window_bytes.left(int(qMin<qint64>(n, window_bytes.size())));
    }
    // Large blocks (an XMP packet) bypass the window.
    if (!input.seek(start))
        return QByteArray();
    return input.read(n);
}

class_image_byte_range::class_image_byte_range(class_image_byte_source& source, qint64 position,
                                               qint64 length)
    : owner(source), range_start(position), range_length(qMax<qint64>(0, length))
{
    // Unbuffered: the source keeps its own window, a second buffer would copy again.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool class_image_byte_range::seek(qint64 position)
{
    // The position right at the end is allowed. The base class is told as well, because QIODevice
    // keeps its own position next to read_at.
    if (position < 0 || position > range_length || !QIODevice::seek(position))
        return false;
    read_at = position;
    return true;
}

qint64 class_image_byte_range::readData(char* data, qint64 max_size)
{
    const qint64 want = qMin(max_size, range_length - read_at);
    if (want <= 0)
        return 0;
    // Sought on each call, since other readers of the source may have moved its cursor in the
    // meantime.
    owner.seek(range_start + read_at);
    const QByteArray piece = owner.read_bytes(want);
    if (piece.isEmpty())
        return 0;
    std::memcpy(data, piece.constData(), size_t(piece.size()));
    // Moves by what was delivered, not by what was asked: read_bytes may return less, at its block
    // limit or at the end of the data.
    read_at += piece.size();
    return piece.size();
}
