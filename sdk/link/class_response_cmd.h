#pragma once

#include "devlink_export.h"

#include <QByteArray>
#include <QMetaType>

// One device reply or indication.
class DEVLINK_EXPORT class_response_cmd
{
public:
    enum
    {
        RESULT_OK = 0,
        RESULT_REJECTED_13 = 19,
        RESULT_REJECTED_14 = 20,
        RESULT_REJECTED_15 = 21,
        RESULT_BAD_CHECK_SEQUENCE = 22
    };

    // DIAG: the decoded packet, header included, check sequence removed when good;
    // AT: the reply text gathered by the AT receive path.
    QByteArray payload;
    // The bytes the reply was matched on.
    QByteArray header;
    int result = RESULT_OK;
};

Q_DECLARE_METATYPE(class_response_cmd)
