#pragma once

#include <QString>

// One entry of the device's history log. type 0 to 4 is the history type
// (the row of the page's type list); -1 an entry of a kind the page does not
// know, shown nowhere and never exported.
class class_history_record
{
public:
    int type = -1;
    QString time = QStringLiteral("YYYY/MM/DD HH:MM");
    QString subtype;
    QString result;
    QString address;
    QString details;

    // Newest first: a is less than b when its time sorts after b's.
    bool operator<(const class_history_record& other) const { return QString::compare(time, other.time) > 0; }
};
