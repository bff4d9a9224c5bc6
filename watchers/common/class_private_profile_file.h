#pragma once

#include "class_private_profile.h"

#include <QByteArray>

// The private-profile calls on Linux, for files that several processes share.
// A write is a read-modify-write under an exclusive lock on a lock file beside
// the INI file (".<name>.lock"), and the new text replaces the file at once
// (a temporary file renamed over it), so that no writer loses another's keys
// and no reader ever sees half a file. Readers take no lock.
class class_private_profile_file : public class_private_profile
{
public:
    // A file larger than this is not an INI file of ours: it reads as missing
    // and is never rewritten.
    static constexpr qint64 size_limit = 1 << 20;
    // How long a writer waits for the lock before the write fails.
    static constexpr int lock_wait_ms = 2000;

    // wait_ms: how long this object's writes wait for the lock (a test that
    // keeps the lock busy on purpose gives its writers longer).
    explicit class_private_profile_file(int wait_ms = lock_wait_ms) : wait_ms(wait_ms) {}

    QString get_string(const QString& file, const QString& section, const QString& key,
                       const QString& default_value) const override;
    int get_int(const QString& file, const QString& section, const QString& key,
                int default_value) const override;
    bool set_string(const QString& file, const QString& section, const QString& key,
                    const QString& value) override;

    // The whole file; false when it is missing, not a regular file or too large.
    static bool read_file(const QString& file, QByteArray& text);

private:
    int wait_ms;
};
