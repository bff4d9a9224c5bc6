// Writes COUNT keys PREFIX_<n>=<n> into section SECTION of FILE, one call
// each, as fast as it can: ini_writer FILE SECTION PREFIX COUNT [WAIT_MS]
// (each write's wait for the lock; the program's own without it). Exit code 0
// when every write was done.
#include "class_private_profile_file.h"

#include <QString>

#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 5 && argc != 6)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString section = QString::fromLocal8Bit(argv[2]);
    const QString prefix = QString::fromLocal8Bit(argv[3]);
    const int count = std::atoi(argv[4]);
    class_private_profile_file profile(argc == 6 ? std::atoi(argv[5])
                                                 : class_private_profile_file::lock_wait_ms);
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        if (!profile.set_string(file, section, prefix + "_" + QString::number(i), QString::number(i)))
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
