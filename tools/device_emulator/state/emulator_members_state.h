#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One member as the device keeps it.
struct emulator_member
{
    quint16 index = 0; // the member list's number; the owner is 0
    quint16 id = 0;    // the device's second number, given on add, checked on modify
    quint8 flags = 0;  // permission bits, bit 0 first on the wire
    QString name;      // at most 30 UTF-16 units
    QString email;     // at most 128
    QString phone;     // at most 11
};

// Members and log deletion (subsystem 0xD9, 0x20 to 0x24, 0x3B, 0x3D).
struct emulator_members_state
{
    static constexpr int max_members = 30;

    QList<emulator_member> members;
    // The member list reply's second value.
    quint16 list_second = 0;
    // The id the next added member gets.
    quint16 next_id = 1;

    // The logs on the device by name ("fm/history_log.txt", the position logs as the
    // control file names them); a deletion removes the name and the file of that name,
    // an unknown name is refused.
    QStringList logs;
    QStringList deleted_logs;
};
