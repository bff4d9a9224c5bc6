#pragma once

#include "devlink_export.h"

#include <QByteArray>

// One device request: what goes on the wire and what its answer must begin with.
class DEVLINK_EXPORT class_send_cmd
{
public:
    enum
    {
        KIND_AT = 0,
        KIND_DIAG = 1
    };

    // DIAG: the packet without check sequence or flag; AT: the command line with its CR.
    QByteArray data;
    // DIAG: the request's own 4-byte header; AT: the response prefix ("", "+CGMM", "E").
    QByteArray header;
    int kind = KIND_DIAG;
};
