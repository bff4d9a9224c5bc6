#pragma once

#include <map>
#include <string>

// The registration folder where the simulated device registers its ports:
// <dir>/<service>/<instance>, one file per port. The one rule of where it is and
// how it is read, for the SDK, the plug monitor library, the watcher programs
// and the simulated device; plain C++, since the plug monitor has no Qt.
class class_port_folder
{
public:
    // Entry files: "<service>/<instance>" to inode (a rewritten entry is a new port).
    using entries = std::map<std::string, unsigned long>;

    // TRAIL_DESK_PORT_REGISTRY, else $XDG_RUNTIME_DIR/trail_desk/ports, else
    // /tmp/trail_desk-<uid>/ports.
    static std::string registry_dir();
    // The entry files of the folder; names that begin with a dot are not entries.
    static entries scan(const std::string& dir);
    // Whether a folder belongs to this user and nobody else can write it (the
    // SDK reads only such folders).
    static bool is_private_folder(const std::string& path);
    // What went and what came between two scans: an entry written anew is both.
    static void diff(const entries& before, const entries& after, entries& removed, entries& added);
};
