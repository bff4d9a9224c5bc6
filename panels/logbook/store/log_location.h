#pragma once

// Where the position logs are shown: app_config.xml's "log_location", the index the
// general settings' box wrote (0 "PC", 1 "Device", 2 "PC and Device"). Read afresh on
// each call, on any thread: the setting may change while the program runs.
namespace log_location {

enum
{
    pc = 0,
    device = 1,
    pc_and_device = 2,
};

// The setting as one of the three. A missing file or key, text that is no decimal
// number and a number the box has no row for all read as pc, the key's default: a
// value nobody could have chosen shows what a new installation shows.
int read();

// A location as a load mode of viewer_model::slot_load: bit 1 the device's logs,
// bit 2 the PC's (pc 2, device 1, pc_and_device 3).
int load_mode(int location);

} // namespace log_location
