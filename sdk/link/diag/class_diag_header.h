#pragma once

#include <QByteArray>

// The 4-byte header that begins every DIAG packet: 0x4B, the subsystem, the
// command code low byte first. The request builders of every command family
// and the protocol core share it.
class class_diag_header
{
public:
    enum SUBSYSTEM
    {
        SUBSYSTEM_MAIL = 0x0E,
        SUBSYSTEM_FILE = 0x13,
        SUBSYSTEM_TEST = 0x44,
        SUBSYSTEM_CONTACT = 0xC8,
        SUBSYSTEM_CONNECTION = 0xC9,
        SUBSYSTEM_SETTING = 0xD9
    };

    static QByteArray make(quint8 subsystem, quint16 command)
    {
        QByteArray h(4, '\0');
        h[0] = static_cast<char>(0x4B);
        h[1] = static_cast<char>(subsystem);
        h[2] = static_cast<char>(command & 0xFF);
        h[3] = static_cast<char>(command >> 8);
        return h;
    }
};
