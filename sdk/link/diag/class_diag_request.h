#pragma once

#include "class_diag_header.h"

#include <QByteArray>

// A DIAG request being built: the 4-byte header, then a zero-filled body in which
// fields are written little-endian at their offsets (offsets count from the header).
class class_diag_request
{
public:
    class_diag_request(quint8 subsystem, quint16 command, int length)
        : m_bytes(class_diag_header::make(subsystem, command))
    {
        m_bytes.append(QByteArray(qMax(0, length - m_bytes.size()), '\0'));
    }

    void u8(int offset, quint32 v) { put(offset, v, 1); }
    void u16(int offset, quint32 v) { put(offset, v, 2); }
    void u32(int offset, quint32 v) { put(offset, v, 4); }
    void i32(int offset, qint32 v) { put(offset, static_cast<quint32>(v), 4); }
    // At most max bytes of b at offset; the rest of the field stays zero.
    void bytes(int offset, const QByteArray& b, int max)
    {
        const int n = qMin(b.size(), max);
        for (int i = 0; i < n && offset + i < m_bytes.size(); ++i)
            m_bytes[offset + i] = b[i];
    }
    void bytes(int offset, const char* b, int n)
    {
        for (int i = 0; i < n && offset + i < m_bytes.size(); ++i)
            m_bytes[offset + i] = b[i];
    }

    const QByteArray& data() const { return m_bytes; }

    // Fills the command: data, the expected reply header (the packet's own first
    // four bytes) and the DIAG kind.
    int fill(class_send_cmd& cmd) const
    {
        cmd.kind = class_send_cmd::KIND_DIAG;
        cmd.data = m_bytes;
        cmd.header = m_bytes.left(4);
        return 0;
    }
    // Leaves the command empty: nothing is to be sent.
    static int refuse(class_send_cmd& cmd, int code)
    {
        cmd.kind = class_send_cmd::KIND_DIAG;
        cmd.data.clear();
        cmd.header.clear();
        return code;
    }

private:
    void put(int offset, quint32 v, int width)
    {
        for (int i = 0; i < width && offset + i < m_bytes.size(); ++i)
            m_bytes[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }

    QByteArray m_bytes;
};
