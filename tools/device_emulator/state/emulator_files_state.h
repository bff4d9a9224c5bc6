#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstring>

// One file or folder of the device's file system.
struct emulator_file_node
{
    bool folder = false;
    QByteArray data;
    qint32 ctime = 0, mtime = 0, atime = 0;
    // Folders only, as the device's own listing command reports them.
    QString display_name; // empty: the last part of the path
    QStringList file_types;
    quint16 kind = 1;
    quint16 attributes = 0x10;
    // The listing answers error number 42 in place of this folder.
    bool listing_skips = false;
};

// The device's file system (subsystem 0x13): the device memory "fm" and the card
// "mmc1", seeded from the fixture's files/ folder, with the handles the PC holds
// open and the faults a test asks for.
struct emulator_files_state
{
    // Paths in UTF-8 without a leading or trailing "/": "fm", "fm/history_log.txt".
    QMap<QByteArray, emulator_file_node> nodes;

    struct volume
    {
        qint32 block_size = 4096;
        qint32 total_blocks = 16384;
    };
    volume fm{4096, 16384};
    volume mmc1{32768, 65536};

    struct open_file
    {
        QByteArray path;
        bool readable = false;
        bool writable = false;
    };
    QMap<qint32, open_file> open_files;
    struct open_dir
    {
        QByteArray path;
        QList<QByteArray> names; // "." and ".." first, then the entries in name order
    };
    QMap<qint32, open_dir> open_dirs;
    qint32 next_handle = 3;
    static constexpr int max_handles = 16;

    // The PC connection ended (the line dropped, the PC disconnected or connected
    // anew, the device ended it): the handles of that session are gone, as the
    // device resets its session.
    void drop_handles()
    {
        open_files.clear();
        open_dirs.clear();
    }

    // Faults: each count applies to that many requests, then the device is well again.
    int refuse_open = 0;          // an open answers "cannot open" (0x40000005)
    int overclaim_read = 0;       // a read claims 512 bytes more than it carries
    int vanish_on_stat = 0;       // a stat is answered, then the file is gone
    int resize_on_stat = -1;      // a stat is answered, then the file has this many bytes
    bool endless_listing = false; // folder listings and readdir never end
    // Opens of this file for reading answer "cannot open" (0x40000005), refuse_read_count
    // times (-1: until cleared); the device keeps the file and lets others be read.
    QByteArray refuse_read_path;
    int refuse_read_count = 0;

    int reads = 0, writes = 0, listings = 0;

    static QByteArray normal(QByteArray path)
    {
        while (path.startsWith('/'))
            path.remove(0, 1);
        while (path.endsWith('/'))
            path.chop(1);
        return path;
    }

    // Puts a file (and the folders above it); the time is seconds since 1970, UTC.
    void put_file(const QByteArray& path, const QByteArray& data, qint32 time = 1369828800)
    {
        const QByteArray p = normal(path);
        put_parents(p, time);
        emulator_file_node& n = nodes[p];
        n = emulator_file_node();
        n.data = data;
        n.ctime = n.mtime = n.atime = time;
    }

    void put_folder(const QByteArray& path, qint32 time = 1369828800)
    {
        const QByteArray p = normal(path);
        put_parents(p, time);
        emulator_file_node& n = nodes[p];
        if (!n.folder) {
            n = emulator_file_node();
            n.folder = true;
            n.ctime = n.mtime = n.atime = time;
        }
    }

    // Removes a file, or a folder with everything in it.
    void remove(const QByteArray& path)
    {
        const QByteArray p = normal(path);
        nodes.remove(p);
        const QByteArray below = p + '/';
        for (auto it = nodes.begin(); it != nodes.end();) {
            if (it.key().startsWith(below))
                it = nodes.erase(it);
            else
                ++it;
        }
    }

    // Appends a record to the position-log control file "fm/__position_log_ctrl.ctrl"
    // (179-byte header and records: name, size, kind, start, end; a header is made
    // when there is no file) and counts it. The name goes in as given, up to its 128
    // bytes: a record may name a log the device does not hold, or a name no file has.
    void add_log_record(const QByteArray& name, const QByteArray& kind = "CopCmd",
                        const QByteArray& start = "201403041834", const QByteArray& end = "201403041842",
                        quint32 size = 0)
    {
        constexpr int record = 179;
        const QByteArray path = "fm/__position_log_ctrl.ctrl";
        const emulator_file_node* node = find(path);
        QByteArray list = node && !node->folder ? node->data : QByteArray();
        if (list.size() < record)
            list = QByteArray(record, '\0');
        const quint32 count = static_cast<quint8>(list[0]) | static_cast<quint8>(list[1]) << 8 |
                              static_cast<quint8>(list[2]) << 16 |
                              static_cast<quint32>(static_cast<quint8>(list[3])) << 24;
        // Records past the count are not the device's: the new one follows the counted ones.
        list.truncate(record + static_cast<int>(count) * record);
        QByteArray r(record, '\0');
        auto put = [&r](int at, const QByteArray& text, int width) {
            std::memcpy(r.data() + at, text.constData(), static_cast<size_t>(qMin(text.size(), width)));
        };
        put(0, name, 128);
        for (int i = 0; i < 4; ++i)
            r[128 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
        put(132, kind, 20);
        put(153, start, 12);
        put(166, end, 12);
        list += r;
        for (int i = 0; i < 4; ++i)
            list[i] = static_cast<char>(((count + 1) >> (8 * i)) & 0xFF);
        put_file(path, list, node ? node->mtime : 1369828800);
    }

    const emulator_file_node* find(const QByteArray& path) const
    {
        const auto it = nodes.constFind(normal(path));
        return it == nodes.constEnd() ? nullptr : &it.value();
    }

private:
    void put_parents(const QByteArray& p, qint32 time)
    {
        for (int slash = p.indexOf('/'); slash > 0; slash = p.indexOf('/', slash + 1)) {
            emulator_file_node& n = nodes[p.left(slash)];
            if (!n.folder) {
                n = emulator_file_node();
                n.folder = true;
                n.ctime = n.mtime = n.atime = time;
            }
        }
    }
};
