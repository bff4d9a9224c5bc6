#pragma once

#include "devlink_export.h"

#include <QMetaType>
#include <QString>

// One member of the device: a person who may command it and receive its position
// results. Permission bits of flags: 0x01 may send commands, 0x02 owner, 0x04
// continuous, 0x08 scheduled, 0x10 manual single, 0x20 commanded single and 0x40
// geo-fence positioning results, 0x80 status notifications.
class DEVLINK_EXPORT class_member
{
public:
    int index = -1; // the member list's number; -1: not on the device yet
    int id = 0;     // the device's second number, sent back on modify
    QString name = QStringLiteral("name");
    QString email;
    QString phone;
    quint8 flags = 0;
};

Q_DECLARE_METATYPE(class_member)
