#pragma once

#include <QString>

// Creates a process for a program, with no arguments, in a given folder; the
// caller neither waits for it nor watches it.
class class_process_starter
{
public:
    virtual ~class_process_starter() = default;
    // True once the process runs the program.
    virtual bool start(const QString& path, const QString& folder) = 0;
};
