/*
 * Turns the stored setting into a checked location, and a location into load bits.
 */
#include "log_location.h"

#include "class_config_xml.h"

#include <QString>

namespace log_location {

int read()
{
    bool number = false;
    const int location = class_config_xml(QStringLiteral("app_config.xml"))
                             .get_value(QStringLiteral("log_location"))
                             .toInt(&number, 10);
    // Text such as "abc" fails the conversion and "3" is out of range; both give pc.
    if (!number || location < pc || location > pc_and_device)
        return pc;
    return location;
}

int load_mode(int location)
{
    switch (location) {
    case device:
        return 1;
    case pc_and_device:
        return 3;
    default:
        return 2;
    }
}

} // namespace log_location
