#pragma once

#include "class_diag_header.h"
#include "class_send_cmd.h"

#include <QByteArray>

#include <cstring>

// A DIAG request as the builders write it: the 4-byte header, then packed
// little-endian fields.
class class_diag_packet
{
public:
    class_diag_packet(quint8 subsystem, quint16 command) : m_data(class_diag_header::make(subsystem, command))
    {
    }

    class_diag_packet& u8(quint8 v)
    {
        m_data.append(static_cast<char>(v));
        return *this;
    }
    class_diag_packet& u16(quint16 v)
    {
        return u8(static_cast<quint8>(v & 0xFF)).u8(static_cast<quint8>(v >> 8));
    }
    class_diag_packet& u32(quint32 v)
    {
        return u16(static_cast<quint16>(v & 0xFFFF)).u16(static_cast<quint16>(v >> 16));
    }
    class_diag_packet& f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        return u32(static_cast<quint32>(bits & 0xFFFFFFFFu)).u32(static_cast<quint32>(bits >> 32));
    }
    class_diag_packet& bytes(const QByteArray& b)
    {
        m_data.append(b);
        return *this;
    }
    class_diag_packet& zeros(int n)
    {
        m_data.append(QByteArray(n, '\0'));
        return *this;
    }

    // Replaces what the command held: this packet, its header expected back, kind DIAG. Answers 0.
    int fill(class_send_cmd& cmd) const
    {
        cmd.kind = class_send_cmd::KIND_DIAG;
        cmd.data = m_data;
        cmd.header = m_data.left(4);
        return 0;
    }

    // Leaves the command empty and answers code: a request a builder refuses is never sent.
    static int refuse(class_send_cmd& cmd, int code = 1)
    {
        cmd.kind = class_send_cmd::KIND_DIAG;
        cmd.data.clear();
        cmd.header.clear();
        return code;
    }

private:
    QByteArray m_data;
};
