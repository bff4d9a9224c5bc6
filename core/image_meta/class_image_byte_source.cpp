#include "class_image_byte_source.h"

#include <QIODevice>

#include <cstring>

namespace {
// A typical Exif block, thumbnail included, fits in one window.
constexpr qint64 k_window = 16 * 1024;
} // namespace

class_image_byte_source::class_image_byte_source(QIODevice& device) : m_device(device)
{
    m_size = qMax<qint64>(0, device.size());
}

bool class_image_byte_source::load(qint64 position, qint64 length)
{
    const qint64 want = qMin(qMax(length, k_window), m_size - position);
    m_window.clear();
    m_window_pos = position;
    if (want <= 0 || !m_device.seek(position))
        return false;
    m_window = m_device.read(want);
    if (m_window.size() < want) // the device holds less than it claimed
        m_size = position + m_window.size();
    return !m_window.isEmpty();
}

void class_image_byte_source::peek(qint64 position, int count, quint8* out)
{
    std::memset(out, 0, size_t(count));
    if (position < 0 || position >= m_size)
        return;
    const qint64 window_end = m_window_pos + m_window.size();
    if (position < m_window_pos || position + count > window_end) {
        if (!load(position, count))
            return;
    }
    const qint64 available = qMin<qint64>(count, m_window_pos + m_window.size() - position);
    if (available > 0)
        std::memcpy(out, m_window.constData() + (position - m_window_pos), size_t(available));
}

quint8 class_image_byte_source::read_u8()
{
    quint8 b = 0;
    peek(m_pos, 1, &b);
    m_pos += 1;
    return b;
}

quint16 class_image_byte_source::read_u16(int byte_order)
{
    quint8 b[2];
    peek(m_pos, 2, b);
    m_pos += 2;
    return byte_order == big_endian ? quint16((b[0] << 8) | b[1]) : quint16((b[1] << 8) | b[0]);
}

quint32 class_image_byte_source::read_u32(int byte_order)
{
    quint8 b[4];
    peek(m_pos, 4, b);
    m_pos += 4;
    if (byte_order == big_endian)
        return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    return (quint32(b[3]) << 24) | (quint32(b[2]) << 16) | (quint32(b[1]) << 8) | quint32(b[0]);
}

QByteArray class_image_byte_source::read_bytes(qint64 count)
{
    const qint64 start = m_pos;
    m_pos += qMax<qint64>(0, count);
    const qint64 n = qMin(qMin(qMax<qint64>(0, count), bytes_left_at(start)), max_block);
    if (n <= 0)
        return QByteArray();
    if (start >= m_window_pos && start + n <= m_window_pos + m_window.size())
        return m_window.mid(int(start - m_window_pos), int(n));
    if (n <= k_window) {
        if (!load(start, n))
            return QByteArray();
        return m_window.left(int(qMin<qint64>(n, m_window.size())));
    }
    // Large blocks (an XMP packet) bypass the window.
    if (!m_device.seek(start))
        return QByteArray();
    return m_device.read(n);
}

class_image_byte_range::class_image_byte_range(class_image_byte_source& source, qint64 position,
                                               qint64 length)
    : m_source(source), m_position(position), m_length(qMax<qint64>(0, length))
{
    // Unbuffered: the source keeps its own window, a second buffer would copy again.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool class_image_byte_range::seek(qint64 position)
{
    if (position < 0 || position > m_length || !QIODevice::seek(position))
        return false;
    m_at = position;
    return true;
}

qint64 class_image_byte_range::readData(char* data, qint64 max_size)
{
    const qint64 want = qMin(max_size, m_length - m_at);
    if (want <= 0)
        return 0;
    m_source.seek(m_position + m_at);
    const QByteArray piece = m_source.read_bytes(want);
    if (piece.isEmpty())
        return 0;
    std::memcpy(data, piece.constData(), size_t(piece.size()));
    m_at += piece.size();
    return piece.size();
}
