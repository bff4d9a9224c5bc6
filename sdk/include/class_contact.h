#pragma once

#include "devlink_export.h"
#include "memory_location.h"

#include <QList>
#include <QMetaType>
#include <QMultiMap>
#include <QString>

// A contact group of the device; operations compare and set only id.
class DEVLINK_EXPORT class_contact_group
{
public:
    int number = 0;
    int id = 0; // the group's number on the device
    QString text;
    quint8 byte1 = 0;
    quint8 byte2 = 0;
};

// One contact of the device's phone book, keyed as in vCard 2.1.
class DEVLINK_EXPORT class_contact
{
public:
    int index = 0; // the device's number of the contact within its memory
    // "FAMILYNAME" and "GIVENNAME".
    QMultiMap<QString, QString> names;
    // Under the vCard keys, such as "TEL;CELL" and "TEL;HOME;VOICE".
    QMultiMap<QString, QString> phones;
    QList<class_contact_group> groups;
    // Under the vCard keys, such as "EMAIL;CELL;INTERNET".
    QMultiMap<QString, QString> emails;
    // Under "ADR", "ADR;HOME" or "ADR;WORK": "STREET", "CITY", "PROVINCE", "POSTCODE", "COUNTRY".
    QMultiMap<QString, QMultiMap<QString, QString>> addresses;
    MEMORY_LOCATION location = static_cast<MEMORY_LOCATION>(0);
};

Q_DECLARE_METATYPE(class_contact)
