#pragma once

#include <QMetaType>

// The tabs of the position settings and the pages of their stack.
enum UI_POSITION_PLUGIN_ID
{
    UI_POSITION_PLUGIN_SCHEDULED = 0,
    UI_POSITION_PLUGIN_CONTINUOUS = 1,
    UI_POSITION_PLUGIN_GEO_FENCING = 2,
};

Q_DECLARE_METATYPE(UI_POSITION_PLUGIN_ID)
