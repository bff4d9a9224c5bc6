#pragma once

#include "devlink_export.h"

#include <QByteArray>

// What an AT end flag means.
enum PROTOCOL_RES_RESULT
{
    PROTOCOL_RES_OK = 0,
    PROTOCOL_RES_ERROR = 1,
    PROTOCOL_RES_BUSY = 2,
    PROTOCOL_RES_CONNECT = 3,
    PROTOCOL_RES_NO_ANSWER = 4,
    PROTOCOL_RES_NO_CARRIER = 5,
    PROTOCOL_RES_NO_DIALTONE = 6,
    PROTOCOL_RES_CMS_ERROR = 7,
    PROTOCOL_RES_CME_ERROR = 8,
    PROTOCOL_RES_INPUT_PROMPT = 9,
    PROTOCOL_RES_UNSOLICITED = 10
};

// Whether parameters follow the flag's text.
enum AT_RES_HAVE_PARA
{
    AT_RES_NO_PARA = 0,
    AT_RES_HAVE_PARA_YES = 1
};

// One row of the AT end-flag table: bytes that end (or announce) a reply.
class DEVLINK_EXPORT class_at_end_flag
{
public:
    class_at_end_flag(const QByteArray& text, PROTOCOL_RES_RESULT result, const QByteArray& parameter,
                      AT_RES_HAVE_PARA has_parameters)
        : text(text), result(result), parameter(parameter), has_parameters(has_parameters)
    {
    }

    QByteArray text;
    PROTOCOL_RES_RESULT result;
    QByteArray parameter;
    AT_RES_HAVE_PARA has_parameters;
};
