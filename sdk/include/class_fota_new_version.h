#pragma once

#include "devlink_export.h"

#include <QMetaType>
#include <QString>

// The device's answer to a firmware version check, sent as an indication.
// A receiver on a queued connection registers it as "class_fota_new_version".
class DEVLINK_EXPORT class_fota_new_version
{
public:
    // 0 no network, 1 a new version exists, 2 already the latest, 3 an update is running.
    char state = 0;
    QString description; // the new version's description, from UTF-8
};

Q_DECLARE_METATYPE(class_fota_new_version)
