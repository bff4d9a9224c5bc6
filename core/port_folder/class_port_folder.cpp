/*
 * Locates the registration folder, reads it into a map of entry versions, and compares two such
 * maps. scan() walks two levels, service folders and the files in them, and leaves out what it
 * can't open instead of failing. Nothing is kept between calls, so a caller that wants changes
 * holds the earlier map itself and passes it to diff() with the later one.
 */
#include "class_port_folder.h"

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Refusing dot names also keeps scan() from following "." and ".." back into the folder itself or
// its parent.
bool is_entry_name(const char* name)
{
    return name[0] != '\0' && name[0] != '.';
}

// An entry holds a few short lines; the readers take no more than this of it.
constexpr std::size_t entry_limit = 4096;

long long nanoseconds(const struct timespec& t)
{
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

bool read_version(const std::string& path, class_port_folder::entry_version& version)
{
    // O_NONBLOCK keeps a FIFO lying in the folder from blocking the open, and O_NOFOLLOW makes it
    // fail when the entry itself is a symbolic link.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // Asking the open descriptor, not the path, ties these values and the text read below to one
    // file, even if the path is replaced meanwhile.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        version.inode = static_cast<unsigned long>(st.st_ino);
        version.changed_ns = nanoseconds(st.st_ctim);
        version.modified_ns = nanoseconds(st.st_mtim);
        version.size = static_cast<long long>(st.st_size);
        std::string text(entry_limit, '\0');
        std::size_t got = 0;
        // One read may return less than was asked for, hence the loop. Text past entry_limit does
        // not reach the hash; a change there shows only in the size, times or inode.
        while (got < text.size()) {
            const ssize_t n = read(fd, &text[got], text.size() - got);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        text.resize(got);
        version.content = std::hash<std::string>()(text);
    }
    close(fd);
    return ok;
}

} // namespace

std::string class_port_folder::registry_dir()
{
    const char* own = std::getenv("TRAIL_DESK_PORT_REGISTRY");
    if (own && *own)
        return own;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return std::string(runtime) + "/trail_desk/ports";
    return "/tmp/trail_desk-" + std::to_string(getuid()) + "/ports";
}

class_port_folder::entries class_port_folder::scan(const std::string& dir)
{
    entries found;
    DIR* root = opendir(dir.c_str());
    // A folder that can't be opened gives an empty map, so diff() then reports each earlier entry
    // as removed.
    if (!root)
        return found;
    while (dirent* service = readdir(root)) {
        if (!is_entry_name(service->d_name))
            continue;
        const std::string folder = dir + "/" + service->d_name;
        DIR* d = opendir(folder.c_str());
        if (!d)
            continue;
        while (dirent* e = readdir(d)) {
            if (!is_entry_name(e->d_name))
                continue;
            const std::string path = folder + "/" + e->d_name;
            entry_version version;
            if (read_version(path, version))
                found[std::string(service->d_name) + "/" + e->d_name] = version;
        }
        closedir(d);
    }
    closedir(root);
    return found;
}

bool class_port_folder::is_private_folder(const std::string& path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return false;
    // lstat() above does not follow a link, so a link to a folder fails S_ISDIR. Mode 0755 passes,
    // 0775 does not.
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// With before {a/1, a/2} and after {a/2 rewritten, a/3}, removed gets a/1 and the old a/2, added
// the new a/2 and a/3. The outputs are cleared first, so they must not be the input maps.
void class_port_folder::diff(const entries& before, const entries& after, entries& removed, entries& added)
{
    removed.clear();
    added.clear();
    for (const auto& old : before) {
        const auto it = after.find(old.first);
        if (it == after.end() || it->second != old.second)
            removed.insert(old);
    }
    for (const auto& e : after) {
        const auto it = before.find(e.first);
        if (it == before.end() || it->second != e.second)
            added.insert(e);
    }
}
