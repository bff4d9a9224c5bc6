#pragma once

#include <QMetaType>

// An SDK status as the connection panel carries it in its signals: 0 success,
// else the facade's failure code (3, 4, 10, 11 charging, 12 in a call, ...).
typedef int NORVIK_ERROR;
