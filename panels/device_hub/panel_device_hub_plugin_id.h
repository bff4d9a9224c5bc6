#pragma once

#include <QMetaType>

// The device-settings tabs, in tab-bar order; also the page of each tab's
// panel in the hub's stacked widget.
enum PANEL_DEVICE_HUB_PLUGIN_ID
{
    PANEL_DEVICE_HUB_STATUS = 0,
    PANEL_DEVICE_HUB_MEMBER = 1,
    PANEL_DEVICE_HUB_GENERAL = 2,
    PANEL_DEVICE_HUB_ADVANCED = 3,
    PANEL_DEVICE_HUB_HISTORY = 4,
    PANEL_DEVICE_HUB_MAIL = 5,
    PANEL_DEVICE_HUB_COUNT = 6
};
Q_DECLARE_METATYPE(PANEL_DEVICE_HUB_PLUGIN_ID)
