#pragma once

// A device-settings tab over the SDK started on the simulated device, as the
// connection panel starts it; the hub's login and connection signals are the
// tab's slots, called here as the hub calls them.
#include "panel_fixture.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>

class device_tab_fixture : public td_test::panel_fixture
{
protected:
    // How many requests of a DIAG subsystem and command the device received.
    int requests_of(int subsystem, int command)
    {
        int n = 0;
        for (const class_emulator_request& r : emulator().requests())
            n += !r.at && r.packet.size() >= 4 && quint8(r.packet[1]) == subsystem &&
                         (quint8(r.packet[2]) | (quint8(r.packet[3]) << 8)) == command
                     ? 1
                     : 0;
        return n;
    }
    int requests() { return static_cast<int>(emulator().requests().size()); }
};
