#pragma once

#include <QMetaType>

// The SIM state byte of the device, passed on unchanged; 0 and 5 count as usable,
// values above 5 mean the device's status is abnormal.
enum USIM_STATUS : int
{
    USIM_STATUS_READY = 0,
    USIM_STATUS_NO_CARD = 1,
    USIM_STATUS_INVALID_CARD = 2,
    USIM_STATUS_POWERED_OFF = 3,
    USIM_STATUS_INVALID_CARD_4 = 4,
    USIM_STATUS_READY_5 = 5
};

Q_DECLARE_METATYPE(USIM_STATUS)
