#pragma once

// Files of this process may grow to a limit only while an object of this type
// lives, as on a disk that is full: a longer write fails (EFBIG) instead of
// raising SIGXFSZ.
#include <csignal>
#include <sys/resource.h>

namespace td_test {

class file_size_limit
{
public:
    explicit file_size_limit(rlim_t bytes)
    {
        previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~file_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previous_handler);
    }
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

private:
    rlimit previous{};
    void (*previous_handler)(int) = nullptr;
};

} // namespace td_test
