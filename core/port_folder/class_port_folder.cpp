#include "class_port_folder.h"

#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool is_entry_name(const char* name)
{
    return name[0] != '\0' && name[0] != '.';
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
            struct stat st;
            const std::string path = folder + "/" + e->d_name;
            if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
                found[std::string(service->d_name) + "/" + e->d_name] = static_cast<unsigned long>(st.st_ino);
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
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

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
