#pragma once

// Fakes of the system facilities the watcher programs use, for tests that
// drive the programs' logic step by step. Each records what it was asked and
// answers what the test set.

#include "class_cdrom_drives.h"
#include "class_usb_devices.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace watchers_test {

class fake_usb_devices : public class_usb_devices
{
public:
    bool list(QStringList& ids) const override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++call_count;
        ids = present;
        return !fails;
    }
    void set(const QStringList& ids, bool fail = false)
    {
        std::lock_guard<std::mutex> lock(mutex);
        present = ids;
        fails = fail;
    }
    int calls() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return call_count;
    }

private:
    mutable std::mutex mutex;
    QStringList present;
    bool fails = false;
    mutable int call_count = 0;
};

class fake_cdrom_drives : public class_cdrom_drives
{
public:
    struct fake_drive
    {
        drive d;
        // Sizes answered to the queries one after the other; the last one
        // stays once they are used up.
        std::vector<qint64> sizes;
    };

    QList<drive> drives() const override
    {
        std::lock_guard<std::mutex> lock(mutex);
        QList<drive> out;
        for (const fake_drive& f : fake_drives)
            out << f.d;
        return out;
    }
    qint64 total_size(const QString& name) const override
    {
        std::lock_guard<std::mutex> lock(mutex);
        int& n = query_counts[name];
        ++n;
        for (const fake_drive& f : fake_drives) {
            if (f.d.name == name && !f.sizes.empty())
                return f.sizes[std::min<size_t>(size_t(n - 1), f.sizes.size() - 1)];
        }
        return -1;
    }
    void add(const QString& name, bool is_cdrom, const QString& identity, std::vector<qint64> sizes)
    {
        std::lock_guard<std::mutex> lock(mutex);
        fake_drive f;
        f.d.name = name;
        f.d.devnode = "/dev/" + name;
        f.d.is_cdrom = is_cdrom;
        f.d.identity = identity;
        f.sizes = std::move(sizes);
        fake_drives.push_back(f);
    }
    int queries(const QString& name) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return query_counts[name];
    }

private:
    mutable std::mutex mutex;
    std::vector<fake_drive> fake_drives;
    mutable std::map<QString, int> query_counts;
};

} // namespace watchers_test
