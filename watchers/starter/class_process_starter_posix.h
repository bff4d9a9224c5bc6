#pragma once

#include "class_process_starter.h"

#include <vector>

#include <sys/types.h>

// Starts the program directly (no shell) with the caller's environment and
// real user and group (a set-user-ID start of the caller is not passed on),
// default signal handling and an empty signal mask. Ended children are
// reaped on the next start or reap().
class class_process_starter_posix : public class_process_starter
{
public:
    bool start(const QString& path, const QString& folder) override;
    void reap();

private:
    std::vector<pid_t> children;
};
