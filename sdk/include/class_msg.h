#pragma once

#include "devlink_export.h"
#include "memory_location.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// A message type bit (1, 2, 8 or 16), handed through to the device family.
enum MSG_TYPE : int
{
};

// One device mail message.
class DEVLINK_EXPORT class_msg
{
public:
    int index = 0;    // the message's index on the device; -1 for a copy being sent
    int folder = -1;  // folder number that goes with the status
    int msg_type = 1; // 1, 2, 8 or 16; 0 for a type the SDK does not know
    int status = 63;  // 1 read, 2 unread, 4, 8 or 16; 63 is none of them
    QString number;   // the other party; for sending, numbers separated by ";"
    QString spare_text;
    QString list_text; // the text of the message's list entry
    QDateTime time;
    int location = MEMORY_LOCATION_ME;
    bool reserved_flag = false;
    int reserved_a = 0;
    int reserved_b = 0;
    QString body;
};

// A message box; the box operations take it, no device family fills one.
class DEVLINK_EXPORT class_msg_box
{
};

Q_DECLARE_METATYPE(class_msg)
