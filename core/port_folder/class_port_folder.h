#pragma once

#include <cstddef>
#include <map>
#include <string>

// The registration folder where the simulated device registers its ports:
// <dir>/<service>/<instance>, one file per port. The one rule of where it is and
// how it is read, for the SDK, the plug monitor library, the watcher programs
// and the simulated device; plain C++, since the plug monitor has no Qt.
class class_port_folder
{
public:
    // What tells one writing of an entry file from the next: a rewritten entry is
    // a new port. The inode alone does not: a file written right after the old
    // one was removed is often given the inode just freed, and a file rewritten
    // in place keeps its own.
    struct entry_version
    {
        unsigned long inode = 0;
        long long changed_ns = 0;  // status change time
        long long modified_ns = 0; // modification time
        long long size = 0;
        std::size_t content = 0; // hash of the entry's text
        bool operator==(const entry_version& o) const
        {
            return inode == o.inode && changed_ns == o.changed_ns && modified_ns == o.modified_ns &&
                   size == o.size && content == o.content;
        }
        bool operator!=(const entry_version& o) const { return !(*this == o); }
    };
    // Entry files: "<service>/<instance>" to the version seen.
    using entries = std::map<std::string, entry_version>;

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
