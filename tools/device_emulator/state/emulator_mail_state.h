#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One message as the device keeps it.
struct emulator_mail_message
{
    quint32 id = 0;
    quint32 storage = 6;      // 6 device memory (text in UTF-8), 5 SIM, 7 a third store (UTF-16 LE)
    quint32 type_code = 1;    // 1 a received message
    quint32 status_code = 1;  // 0 read, 1 unread, 2 sent, 3, 4 draft
    quint16 time[6] = {};     // year, month, day, hour, minute, second
    QByteArray number;        // ASCII
    QByteArray text;          // in the store's own encoding
    QByteArray list_text;     // UTF-8, shown in the list entry
    bool refuse_read = false; // a damaged message: every read of it is refused
};

// A message the device sent on the PC's request.
struct emulator_mail_sent
{
    QByteArray number;
    QByteArray text; // UTF-16 LE, as the PC sends it
    int parts = 0;
};

// A store or send whose parts are still coming in.
struct emulator_mail_pending
{
    bool active = false;
    bool send = false;
    bool edit = false;
    quint32 storage = 0;
    qint32 index = 0;
    quint32 encoding = 0;
    quint32 total = 0;
    int parts = 0;
    emulator_mail_message message;
    QByteArray text;
};

// The device's mailbox (commands of subsystem 0x0E).
struct emulator_mail_state
{
    qint32 me_box = 1;     // the device memory's mail box; -1: it has none
    qint32 capacity = 100; // messages each store holds
    int part_bytes = 256;  // text bytes one message reply carries (at most 384)
    quint32 next_id = 1000;
    QList<emulator_mail_message> messages; // in list order
    QList<emulator_mail_sent> sent;
    emulator_mail_pending pending;

    // Misbehaviours, for the tests of a device that never ends what it started.
    bool endless_list = false; // the list never reaches its end id
    bool stuck_part = false;   // message replies announce more parts but carry none

    int find(quint32 storage, quint32 id) const
    {
        for (int i = 0; i < messages.size(); ++i)
            if (messages.at(i).storage == storage && messages.at(i).id == id)
                return i;
        return -1;
    }
    int count(quint32 storage) const
    {
        int n = 0;
        for (const emulator_mail_message& m : messages)
            n += m.storage == storage ? 1 : 0;
        return n;
    }
};
