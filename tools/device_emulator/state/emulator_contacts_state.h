#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

// One contact as the device keeps it: its vCard text.
struct emulator_contact
{
    quint32 storage = 1; // 0 SIM, 1 device memory, 2 a third memory
    quint32 index = 0;
    QByteArray vcard; // UTF-8
};

// A contact write whose chunks are still coming in.
struct emulator_contact_pending
{
    bool active = false;
    quint32 operation = 0; // 0 add, 1 modify
    quint32 storage = 0;
    quint32 index = 0;
    quint32 size = 0;
    QByteArray vcard;
};

// The device's phone book (commands of subsystem 0xC8).
struct emulator_contacts_state
{
    QList<emulator_contact> contacts; // in index order within each memory
    int capacity = 200;               // contacts each memory holds
    quint32 next_group_id = 1;
    // SIM phone-book field parameters: field -> values at offsets 16, 20 and 24 of the reply.
    QMap<quint32, QList<quint32>> sim_fields{{8, {20, 14, 0}}};
    emulator_contact_pending pending;
    int chunk_bytes = 512;   // text bytes one read reply carries
    bool stuck_read = false; // read replies carry nothing and never complete the contact

    int find(quint32 storage, quint32 index) const
    {
        for (int i = 0; i < contacts.size(); ++i)
            if (contacts.at(i).storage == storage && contacts.at(i).index == index)
                return i;
        return -1;
    }
    int count(quint32 storage) const
    {
        int n = 0;
        for (const emulator_contact& c : contacts)
            n += c.storage == storage ? 1 : 0;
        return n;
    }
};
