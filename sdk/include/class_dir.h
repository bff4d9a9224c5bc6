#pragma once

#include "devlink_export.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One folder or file of the device's file system.
class DEVLINK_EXPORT class_dir
{
public:
    // A folder's position in the loaded folder tree plus 1; 0 for files.
    quint32 node_id = 0;
    // node_id of the folder that holds the entry; 0 at the top.
    quint32 parent_id = 0;
    QString name;
    // File types a folder holds, lower case.
    QStringList file_types;
    int kind = 1;
    // A folder's own path; for a file, the path of the folder that holds it.
    QString path;
    quint32 size = 0;
    int is_dir = 0;
    // A file's creation time (UTC); folders keep this no-date value.
    QDateTime date = QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
    quint16 attributes = 31;
    quint8 reserved = 0;
};

Q_DECLARE_METATYPE(class_dir)
