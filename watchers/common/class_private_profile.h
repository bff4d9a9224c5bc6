#pragma once

#include <QString>

// The private-profile calls the watcher programs read and write their INI file
// with: one value per call, on a file named by its full path. Sections and keys
// are matched without regard to ASCII letter case; a missing file, section or
// key reads as the default.
class class_private_profile
{
public:
    virtual ~class_private_profile() = default;

    // The value as text, without the quotes that may enclose it.
    virtual QString get_string(const QString& file, const QString& section, const QString& key,
                               const QString& default_value) const = 0;
    // The decimal digits at the start of the value; the default when there are none.
    virtual int get_int(const QString& file, const QString& section, const QString& key,
                        int default_value) const = 0;
    // Updates the key in place, or adds it (and its section) when missing; every
    // other line stays as it was. False when nothing was written.
    virtual bool set_string(const QString& file, const QString& section, const QString& key,
                            const QString& value) = 0;
};
