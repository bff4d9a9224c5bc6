#pragma once

#include <QString>

// A mutex shared by name between processes: an exclusive lock on a lock file.
// The lock goes with the process, whichever way it ends.
class class_named_mutex
{
public:
    enum result
    {
        taken,          // this process holds it now
        held_elsewhere, // another process holds it
        failed          // the lock file cannot be made
    };

    explicit class_named_mutex(const QString& lock_path) : lock_path(lock_path) {}
    ~class_named_mutex();
    class_named_mutex(const class_named_mutex&) = delete;
    class_named_mutex& operator=(const class_named_mutex&) = delete;

    result take();
    QString path() const { return lock_path; }

    // A file name for a mutex name: characters that a file name cannot hold become '_'.
    static QString file_name(const QString& name);

private:
    QString lock_path;
    int held_fd = -1;
};
