#pragma once

#include <QMetaType>

// An SDK status as the facade returns it and the panels carry it in their
// signals: 0 success, else one of the failure codes below. The values are the
// device link's own and never change; compare by name.
typedef int NORVIK_ERROR;

enum NORVIK_STATUS : int
{
    NORVIK_OK = 0,
    // No feature object, no matching reply, a rejected, corrupt or negative reply.
    NORVIK_FAILED = 3,
    // Not supported by this device family (also the login session before a start).
    NORVIK_NOT_SUPPORTED = 4,
    // The device answered with a failure status (passwords, schedule edit).
    NORVIK_DEVICE_REFUSED = 5,
    // The command router is not started (file operations, test, two firmware queries).
    NORVIK_ROUTER_NOT_STARTED = 6,
    // A folder or the whole tree has no (more) entries.
    NORVIK_FOLDER_EMPTY = 7,
    // The device refused to read or set its name.
    NORVIK_NAME_REFUSED = 8,
    NORVIK_NOT_STARTED = 9,
    NORVIK_ALREADY_STARTED = 10,
    // The device refuses the connection while it charges.
    NORVIK_CHARGING = 11,
    // The device is busy with a call and refused the connection.
    NORVIK_IN_A_CALL = 12,
    // No reply within the time-out (file operations, test, two firmware queries).
    NORVIK_TIME_OUT = 13,
    // The selected device is not connected (unplugged, or it stopped answering).
    NORVIK_NOT_CONNECTED = 16,
    // The answers of the password comparison.
    NORVIK_PASSWORD_MATCHES = 17,
    NORVIK_PASSWORD_DIFFERS = 18,
    NORVIK_PASSWORD_SAVED = 19,
    NORVIK_NO_PASSWORD_SAVED = 20,
    // A copy to the PC found no room for the file's bytes: the disk, the user's quota
    // or the file size the process may write is full. The PC file is left as it was.
    NORVIK_PC_DISK_FULL = 21,
    // The listing of one folder has ended.
    NORVIK_LISTING_END = 771,
    // A file cannot be opened (on the device, or the PC-side file of a copy).
    NORVIK_FILE_CANNOT_OPEN = 772,
    // The device answered a file-system request with error number n: this plus n.
    NORVIK_DEVICE_ERROR = 0x3000
};

// The status of a file-system request that the device answered with error number n.
constexpr int norvik_device_error(int n)
{
    return NORVIK_DEVICE_ERROR + n;
}
