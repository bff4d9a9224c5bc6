#pragma once

#include "class_process_starter.h"

#include <memory>
#include <vector>

#include <sys/types.h>

class QSocketNotifier;

// Starts the program directly (no shell) with the caller's environment and
// real user and group (a set-user-ID start of the caller is not passed on),
// default signal handling and an empty signal mask. A child is reaped as soon
// as it ends while the caller's event loop runs (it watches a pidfd of each);
// where no pidfd can be had, on the next start or reap().
class class_process_starter_posix : public class_process_starter
{
public:
    class_process_starter_posix();
    ~class_process_starter_posix() override;

    bool start(const QString& path, const QString& folder) override;
    void reap();

private:
    struct child
    {
        pid_t pid = -1;
        int pidfd = -1;
        std::unique_ptr<QSocketNotifier> notifier;
    };
    void watch(child& c);
    void ended(pid_t pid);

    std::vector<std::unique_ptr<child>> children;
};
