// Writes COUNT keys PREFIX_<n>=<n> into section SECTION of FILE, one call
// each, as fast as it can: ini_writer FILE SECTION PREFIX COUNT. Exit code 0
// when every write was done.
#include "class_private_profile_file.h"

#include <QString>

#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 5)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString section = QString::fromLocal8Bit(argv[2]);
    const QString prefix = QString::fromLocal8Bit(argv[3]);
    const int count = std::atoi(argv[4]);
    class_private_profile_file profile;
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        if (!profile.set_string(file, section, prefix + "_" + QString::number(i), QString::number(i)))
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
