// The file family end to end against the simulated device: the folder tree and
// the file listings, the whole-file read, the three copies with progress and
// cancel, deletion, memory usage, file information, the folder tests and the
// status values, with a device that refuses, lies and goes away.
#include "class_bl_file_at_lct.h"
#include "class_bl_file_at_sprd.h"
#include "class_bl_file_diag_cdma.h"
#include "class_bl_file_diag_q31_2.h"
#include "class_bl_file_diag_q36.h"
#include "class_bl_file_diag_q74.h"
#include "file_fixture.h"
#include "norvik_error.h"
#include "test_events.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <csignal>
#include <cstring>
#include <memory>

#include <sys/resource.h>

using namespace file_test;

namespace {

// Short names for the two failures that recur below: the plain "cannot open" status, and the
// device's own error number 2 carried in a status value.
constexpr int cannot_open = NORVIK_FILE_CANNOT_OPEN;
// Device error numbers travel as 0x3000 + n, so a test can tell which number the device gave from
// the library's own small status values.
constexpr int no_entry = norvik_device_error(2);

QByteArray read_pc(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Replaces the PC file with the given bytes, since WriteOnly truncates. The result is false on a
// short write, and the callers that need the file assert on it before going on.
bool write_pc(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A whole-file read with the caller's usual set-up; the buffer is released.
struct whole_read
{
    // The starting values are ones a successful read does not leave behind, so a field that was
    // not filled shows up in the checks.
    int status = -1;
    QByteArray data;
    int length = -1;
    bool buffer_set = false;
    bool terminated = false;
};

// Runs one whole-file read and copies the result out, so that a test can compare values without
// owning the raw buffer. The length goes in as -7, a value no read produces, which lets the
// failure tests prove that the method left the caller's variable alone.
whole_read read_whole(class_bl_file_base& f, const QString& path)
{
    whole_read out;
    char* buffer = nullptr;
    int length = -7;
    out.status = f.file_get_fullfile_to_buffer(path, buffer, length);
    out.buffer_set = buffer != nullptr;
    if (buffer) {
        out.data = QByteArray(buffer, length);
        // The buffer must hold length + 2 bytes, the last two zero; reading both here depends on
        // that allocation. Two zeros end the text whether it is taken as 8-bit or as UTF-16.
        out.terminated = buffer[length] == 0 && buffer[length + 1] == 0;
        out.length = length;
        // The method allocates with new[] and hands the buffer to the caller, so it has to be
        // freed with delete[].
        delete[] buffer;
    } else {
        // Without a buffer the length is passed on as the method left it: -7 if it was not
        // touched.
        out.length = length;
    }
    return out;
}

// Fixture for the tests against the simulated device. Tests prepare the device through on_device,
// act through files, and then check both the returned status and the traces left behind:
// device_file for contents, seen for the requests sent, and handles_open for handles that were not
// closed.
class files_e2e : public fixture
{
protected:
    // Progress values of the copies, as the object emits them on the copying thread.
    std::vector<int> progress;
    // Connects a recorder to the progress signal. The optional callback runs inside the emission,
    // between two packets of the copy, which is how tests cancel or disturb a transfer at an exact
    // point. A second call adds a second connection, so the first must be disconnected before it
    // or each value is recorded twice.
    void record_progress(std::function<void(int)> also = nullptr)
    {
        QObject::connect(
            &files, &class_bl_file_base::signal_file_copying, &files,
            [this, also](int p) {
                // The value is recorded before the callback runs, so the packet that triggers a
                // disturbance is still counted in progress.
                progress.push_back(p);
                if (also)
                    also(p);
            },
            Qt::DirectConnection);
    }

    // A fresh PC folder per test, removed with the fixture; the directory listings below rely on
    // it holding nothing but what the test itself put there.
    QTemporaryDir pc;
};

} // namespace

TEST_F(files_e2e, folder_tree_of_the_fixture)
{
    // The load talks to the device and keeps the tree in the object; file_get_all_dir then hands
    // that tree out, so the load has to come first.
    ASSERT_EQ(files.file_load_phone_dir(), NORVIK_OK);
    QList<class_dir> tree;
    ASSERT_EQ(files.file_get_all_dir(tree), NORVIK_OK);
    // Depth first in the device's order; ".system" (a hidden folder) and "locked"
    // (answered with error number 42) are not in it.
    struct row
    {
        quint32 node, parent;
        const char* path;
        QString name;
        QStringList types;
        int kind;
        quint16 attributes;
    };
    // Node numbers run from 1 in listing order and parent 0 means the root. "Ring tones" has
    // parent 2 because "Audio" was the second folder found. The skipped folders use up no number.
    const row rows[] = {
        {1, 0, "fm/356938035643809/", QString::fromUtf8("位置ログ"), {"gpx", "kml", "nmea", "csv"}, 5, 0x10},
        {2, 0, "fm/audio/", "Audio", {"amr", "mp3"}, 3, 0x10},
        {3, 2, "fm/audio/ring/", "Ring tones", {"amr"}, 3, 0x11},
        {4, 0, "fm/photo/", "Photo", {"jpg", "jpeg", "png"}, 2, 0x10},
        {5, 4, "fm/photo/wallpaper/", "Wallpaper", {"jpg"}, 2, 0x11},
        {6, 0, "fm/video/", "Video", {"3gp", "mp4"}, 4, 0x10},
    };
    // Asserted rather than expected, because the loop indexes rows with the tree's size and would
    // run past the table on a longer tree.
    ASSERT_EQ(tree.size(), int(std::size(rows)));
    for (int i = 0; i < tree.size(); ++i) {
        const class_dir& d = tree[i];
        const row& r = rows[i];
        EXPECT_EQ(d.node_id, r.node) << r.path;
        EXPECT_EQ(d.parent_id, r.parent) << r.path;
        EXPECT_EQ(d.path, QString::fromUtf8(r.path));
        EXPECT_EQ(d.name, r.name) << r.path;
        EXPECT_EQ(d.file_types, r.types) << r.path;
        EXPECT_EQ(d.kind, r.kind) << r.path;
        EXPECT_EQ(d.attributes, r.attributes) << r.path;
        EXPECT_EQ(d.is_dir, 1);
        EXPECT_EQ(d.size, 0u);
        // The listing fills in no date for a folder, so the record keeps its default.
        EXPECT_EQ(d.date, class_dir().date);
    }
    bool photo = false;
    ASSERT_EQ(files.is_phone_photo_folder(tree[3].path, photo), NORVIK_OK);
    EXPECT_TRUE(photo);

    // The listing of one folder ends with 771 at its empty entry; the folder's own
    // readdir with 7 after its last entry.
    class_dir video = tree[5];
    EXPECT_EQ(files.file_get_phone_logic_dir_children_tree(&video), NORVIK_LISTING_END);
    // The return value is either a handle, which is 0 or more, or a negated status, hence the
    // check on the sign.
    const int dirp = files.file_open_phone_dir(video.path);
    ASSERT_GE(dirp, 0);
    efs2_diag_readdir_rsp_type entry;
    EXPECT_EQ(files.file_read_phone_dir(dirp, 1, entry), NORVIK_OK);
    EXPECT_EQ(QByteArray(entry.entry_name), QByteArray("."));
    // Entries count from 1 and the first is ".". The video folder holds no files, so entry 3 is
    // already past the end.
    EXPECT_EQ(files.file_read_phone_dir(dirp, 3, entry), NORVIK_FOLDER_EMPTY);
    // Entry 0 is not "past the end" but an invalid argument: the device's error number 22 comes
    // through instead of 7.
    EXPECT_EQ(files.file_read_phone_dir(dirp, 0, entry), norvik_device_error(22));
    EXPECT_EQ(files.file_close_phone_dir(dirp), NORVIK_OK);
    // The handle is gone after the first close, so closing it again gives the device's error
    // number 9.
    EXPECT_EQ(files.file_close_phone_dir(dirp), norvik_device_error(9));

    // Every listing request asks with the first u16 0; the index after the skipped
    // entry was asked for.
    const auto listings = seen(0x0065);
    // Bytes 0 to 3 of a request are its header; bytes 4 and 5 are the first u16 and the folder
    // path starts at byte 6.
    for (const QByteArray& l : listings)
        EXPECT_EQ(l.mid(4, 2), hex("0000"));
    int root_indexes = 0;
    // The zero byte is part of the comparison: it matches requests for the root "fm" and passes
    // over those for "fm/audio/" and the like.
    for (const QByteArray& l : listings)
        root_indexes += l.mid(6, 3) == QByteArray("fm\0", 3) ? 1 : 0;
    // Of the six, four appear in the tree with parent 0; the other two are ".system" and "locked",
    // whose indexes had to be asked for although nothing was kept. The load must therefore go on
    // after a skipped entry instead of taking it for the end.
    EXPECT_EQ(root_indexes, 7); // six folders and the empty entry that ends the root
}

TEST_F(files_e2e, folder_tree_ends_and_bounds)
{
    // A root without folders lists nothing: 7, and an empty tree.
    on_device([](emulator_files_state& fs) {
        // keys() returns a copied list, so removing nodes does not disturb the loop. The prefix
        // "fm/" spares the root "fm" itself, and the null check covers a key whose node has
        // already gone.
        for (const QByteArray& p : fs.nodes.keys()) {
            const emulator_file_node* n = fs.find(p);
            if (p.startsWith("fm/") && n && n->folder)
                fs.remove(p);
        }
    });
    ASSERT_EQ(files.file_load_phone_dir(), NORVIK_FOLDER_EMPTY);
    // The list starts with one record in it, so the empty result proves that file_get_all_dir
    // replaces the contents and does not append.
    QList<class_dir> tree{class_dir()};
    files.file_get_all_dir(tree);
    EXPECT_TRUE(tree.isEmpty());

    // A device that lists folders without end: the load stops at its bound with 3
    // and keeps no half tree.
    on_device([](emulator_files_state& fs) { fs.endless_listing = true; });
    // Small limits keep the endless case short. They stay in force for the hidden folders below,
    // whose 300 entries exceed both values.
    files.set_listing_limits(200, 40);
    // Forgets the requests of the load above, so that the count checked against 200 belongs to
    // this load alone.
    emu.device().clear_requests();
    EXPECT_EQ(files.file_load_phone_dir(), NORVIK_FAILED);
    files.file_get_all_dir(tree);
    EXPECT_TRUE(tree.isEmpty());
    // The first limit caps the listing requests of a load; the bound has to hold for the traffic,
    // not just for the returned status.
    EXPECT_LE(seen(0x0065).size(), 200u);

    // One folder that answers only "skip this entry": the index bound ends it.
    on_device([](emulator_files_state& fs) {
        fs.endless_listing = false;
        for (int i = 0; i < 300; ++i) {
            const QByteArray p = "fm/hidden" + QByteArray::number(1000 + i);
            fs.put_folder(p);
            // The device answers these entries with a skip, so no folder is ever added to the
            // tree; a bound on the number of folders found would not end this load.
            fs.nodes[p].listing_skips = true;
        }
    });
    EXPECT_EQ(files.file_load_phone_dir(), NORVIK_FAILED);

    // A folder whose entries nest ever deeper ends where its path holds 15 "/".
    files.set_listing_limits(65536, 4096);
    on_device([](emulator_files_state& fs) {
        fs.nodes.clear();
        // Each round adds one "/": the first folder is "fm/d" with one, the last has 20. The tree
        // ends at the 14th, whose folder path with its closing "/" holds 15.
        QByteArray p = "fm";
        for (int i = 0; i < 20; ++i) {
            p += "/d";
            fs.put_folder(p);
        }
    });
    // Unlike the two bounds above, the depth limit is not a failure: the load succeeds and keeps
    // what lies above the cut.
    ASSERT_EQ(files.file_load_phone_dir(), NORVIK_OK);
    files.file_get_all_dir(tree);
    EXPECT_EQ(tree.size(), 14);                              // fm/d ... fm/d with 14 "/"
    EXPECT_EQ(tree.last().path.count(QLatin1Char('/')), 15); // its folder path ends with "/"
}

TEST_F(files_e2e, file_listing_of_a_folder)
{
    ASSERT_EQ(files.file_load_phone_dir(), NORVIK_OK);
    QList<class_dir> tree;
    files.file_get_all_dir(tree);

    QList<class_dir> logs;
    // The folder is named by a record from the tree; its path tells the device what to open and
    // its node number becomes the files' parent_id.
    ASSERT_EQ(files.file_load_phone_file(tree[0], logs), NORVIK_OK);
    ASSERT_EQ(logs.size(), 5);
    EXPECT_EQ(logs[0].name, QStringLiteral("CopCmd2013052908000020130529080500.gpx"));
    EXPECT_EQ(logs[4].name, QStringLiteral("SipMan2013052913150020130529131500.csv"));
    for (const class_dir& l : logs) {
        EXPECT_EQ(l.parent_id, 1u);
        // Files get no node number of their own; 0 together with is_dir 0 tells them from folders.
        EXPECT_EQ(l.node_id, 0u);
        EXPECT_EQ(l.path, tree[0].path);
        EXPECT_EQ(l.is_dir, 0);
        EXPECT_EQ(l.date, QDateTime(QDate(2013, 5, 29), QTime(12, 0), Qt::UTC));
        // The size is compared with the bytes the simulated device holds, so the check follows the
        // fixture's contents.
        EXPECT_EQ(qint64(l.size), device_file(("fm/356938035643809/" + l.name).toUtf8()).size());
    }

    // DRM files, folders (".", "..", a subfolder) and names that could climb out of
    // a PC folder are left out; the folder is closed again.
    on_device([](emulator_files_state& fs) {
        // The upper-case ending shows that the DRM test ignores case. The backslash in the next
        // name is an ordinary character to the device but a path separator on some PCs.
        fs.put_file("fm/audio/ring/a.DRM", "x");
        fs.put_file("fm/audio/ring/..\\evil.amr", "x");
        fs.put_folder("fm/audio/ring/sub");
    });
    // Starts with a record in it: the size of 1 below means that the old record was dropped as
    // well as the unwanted entries being left out.
    QList<class_dir> ring{class_dir()};
    ASSERT_EQ(files.file_load_phone_file(tree[2], ring), NORVIK_OK);
    ASSERT_EQ(ring.size(), 1);
    EXPECT_EQ(ring[0].name, QStringLiteral("bell.amr"));
    EXPECT_EQ(handles_open(), 0);

    // A folder without files gives an empty list.
    QList<class_dir> none{class_dir()};
    ASSERT_EQ(files.file_load_phone_file(tree[5], none), NORVIK_OK);
    EXPECT_TRUE(none.isEmpty());

    // A missing folder: the device's error number; an endless folder: the bound.
    class_dir gone;
    gone.path = QStringLiteral("fm/gone/");
    // On success the list is replaced, on failure it is left alone. The one record in it stands
    // for a listing the caller still shows.
    QList<class_dir> kept{class_dir()};
    EXPECT_EQ(files.file_load_phone_file(gone, kept), no_entry);
    on_device([](emulator_files_state& fs) { fs.endless_listing = true; });
    files.set_listing_limits(50, 10);
    EXPECT_EQ(files.file_load_phone_file(tree[2], kept), NORVIK_FAILED);
    EXPECT_EQ(kept.size(), 1); // untouched
    // Holds for the failed listing too: stopping at the bound must still close the folder handle.
    EXPECT_EQ(handles_open(), 0);
}

TEST_F(files_e2e, whole_file_read_of_25000_bytes)
{
    // 25000 bytes are two full packets of 10240 and a rest of 4520, so both a full and a short
    // packet are read.
    const QByteArray content = pattern(25000);
    on_device([&](emulator_files_state& fs) { fs.put_file("fm/big.log", content); });
    emu.device().clear_requests();
    const whole_read r = read_whole(files, "fm/big.log");
    ASSERT_EQ(r.status, NORVIK_OK);
    EXPECT_EQ(r.length, 25000);
    EXPECT_TRUE(r.terminated);
    EXPECT_EQ(r.data, content);
    const auto reads = seen(0x0004);
    // The third packet brings 4520 bytes and completes the known size, so no fourth read is sent
    // to find the end.
    ASSERT_EQ(reads.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // After the 4-byte header come the handle, the wanted count at byte 8 and the offset at
        // byte 12, each as four bytes with the lowest first: 00 28 00 00 is 0x2800, or 10240. The
        // last read asks for a full packet as well.
        EXPECT_EQ(reads[i].mid(8, 4), hex("00280000")) << i; // 10240 wanted
        EXPECT_EQ(reads[i].mid(12, 4), QByteArray::fromHex(i == 0   ? "00000000"
                                                           : i == 1 ? "00280000"
                                                                    : "00500000"))
            << i; // at 0, 10240, 20480
    }
    // One request for the size and one close for the entire read; the size is not asked for again
    // per packet.
    EXPECT_EQ(seen(0x000F).size(), 1u);
    EXPECT_EQ(seen(0x0003).size(), 1u);
    EXPECT_EQ(handles_open(), 0);
}

TEST_F(files_e2e, whole_file_read_of_the_fixture_files)
{
    const whole_read ctrl = read_whole(files, "fm/__position_log_ctrl.ctrl");
    ASSERT_EQ(ctrl.status, NORVIK_OK);
    // The control file is a row of 179-byte blocks: one leading block with the count, then one
    // block per log.
    ASSERT_EQ(ctrl.length % 179, 0);
    qint32 count;
    // Copied with memcpy because a byte array gives no alignment guarantee for a qint32.
    std::memcpy(&count, ctrl.data.constData(), 4);
    // The leading block is not a record: a file of 6 blocks, 1074 bytes, has to say 5.
    ASSERT_EQ(count, ctrl.length / 179 - 1);
    EXPECT_TRUE(ctrl.data.mid(4, 50).startsWith("IMEI:356938035643809"));
    // Every record names a log on the device, with its size.
    for (int i = 0; i < count; ++i) {
        // Record 0 starts at byte 179, behind the leading block, record 1 at 358, and so on.
        const QByteArray rec = ctrl.data.mid(179 + 179 * i, 179);
        // The name field is 128 bytes and filled up with zeros, so the name ends at the first zero
        // or at the field's end, whichever comes first.
        const QByteArray name = rec.left(128).left(rec.indexOf('\0'));
        ASSERT_TRUE(name.startsWith("fs:/")) << name.constData();
        class_dir info;
        // Drops everything up to and including ":/", since the device is asked without that
        // prefix: "fs:/fm/a" has ":/" at 2, so the path starts at 4 and reads "fm/a".
        ASSERT_EQ(files.file_get_phone_file_info(QString::fromUtf8(name.mid(name.indexOf(":/") + 2)), &info),
                  0)
            << name.constData();
        qint32 size;
        // The size follows directly behind the name field, at byte 128 of the record.
        std::memcpy(&size, rec.constData() + 128, 4);
        EXPECT_EQ(qint64(info.size), size) << name.constData();
    }

    const whole_read history = read_whole(files, "fm/history_log.txt");
    ASSERT_EQ(history.status, NORVIK_OK);
    EXPECT_TRUE(history.data.startsWith("History Type: Mail Command Reception"));
    EXPECT_EQ(history.data.count("History Type:"), 5);

    // An empty file reads as a buffer of two zero bytes.
    on_device([](emulator_files_state& fs) { fs.put_file("fm/empty.txt", QByteArray()); });
    // terminated can be true only if a buffer came back, so an empty file is told from a failed
    // read by its buffer as well as by its status.
    const whole_read empty = read_whole(files, "fm/empty.txt");
    EXPECT_EQ(empty.status, NORVIK_OK);
    EXPECT_EQ(empty.length, 0);
    EXPECT_TRUE(empty.terminated);
}

TEST_F(files_e2e, whole_file_read_failures_return_their_status)
{
    const QByteArray content = pattern(25000, 1);
    struct row
    {
        const char* name;
        // Applied right after the file is written anew, so it can remove the file or arm a fault
        // for the read that follows.
        std::function<void(emulator_files_state&)> set;
        int status;
        int length; // on success
    };
    // The size read first decides how much is expected. Fewer bytes than that are accepted and the
    // length is what came; more bytes are refused, because the buffer was sized for the old
    // length. A count claimed by a read reply does not matter, only the bytes it carries.
    const row rows[] = {
        {"missing file", [](emulator_files_state& fs) { fs.remove("fm/f.log"); }, no_entry, 0},
        {"refused open", [](emulator_files_state& fs) { fs.refuse_open = 1; }, cannot_open, 0},
        {"vanished after its size was read", [](emulator_files_state& fs) { fs.vanish_on_stat = 1; },
         no_entry, 0},
        {"shrunk after its size was read", [](emulator_files_state& fs) { fs.resize_on_stat = 15000; },
         NORVIK_OK, 15000},
        {"grown after its size was read", [](emulator_files_state& fs) { fs.resize_on_stat = 30000; },
         NORVIK_FAILED, 0},
        {"reads that claim more than they carry", [](emulator_files_state& fs) { fs.overclaim_read = 3; },
         NORVIK_OK, 25000},
    };
    for (const row& r : rows) {
        // Writing the file afresh for each row undoes what the row before did to it.
        on_device([&](emulator_files_state& fs) {
            fs.put_file("fm/f.log", content);
            r.set(fs);
        });
        const whole_read w = read_whole(files, "fm/f.log");
        EXPECT_EQ(w.status, r.status) << r.name;
        // A buffer is handed out exactly when the read succeeds; on any failure there is nothing
        // for the caller to free.
        EXPECT_EQ(w.buffer_set, r.status == NORVIK_OK) << r.name;
        if (r.status == NORVIK_OK) {
            EXPECT_EQ(w.data, content.left(r.length)) << r.name;
            EXPECT_TRUE(w.terminated) << r.name;
        } else {
            EXPECT_EQ(w.length, -7) << r.name; // untouched
        }
        // Checked per row, since several rows fail after the file was opened and those paths must
        // close it too.
        EXPECT_EQ(handles_open(), 0) << r.name;
    }

    // A size above the cap is refused before anything is opened.
    on_device([&](emulator_files_state& fs) { fs.put_file("fm/f.log", content); });
    // The cap of 20000 lies below the file's 25000 bytes. The size request alone is enough to
    // refuse it.
    files.set_max_file_size(20000);
    emu.device().clear_requests();
    EXPECT_EQ(read_whole(files, "fm/f.log").status, NORVIK_FAILED);
    EXPECT_TRUE(seen(0x0002).empty());
}

TEST_F(files_e2e, hostile_sizes_and_error_numbers_are_failures)
{
    // A device that answers its own way: negative sizes, negative error numbers,
    // negative handles.
    auto answer = [this](quint16 command, QByteArray body) {
        emu.device().call([=](class_emulator_engine& e) {
            e.dispatch().add_diag(0x13, command,
                                  [body](class_emulator_context& ctx) { ctx.reply_with(body); });
        });
    };
    const QByteArray le_m1 = hex("FFFFFFFF");
    const QByteArray le_0 = hex("00000000");
    class_dir info;
    info.size = 5;
    // Error number 0, mode 0, then size -1 and four more fields. The device claims success, so the
    // size itself has to be checked.
    answer(0x000F, le_0 + le_0 + le_m1 + QByteArray(16, '\0')); // size -1
    EXPECT_EQ(files.file_get_phone_file_info("fm/x", &info), NORVIK_FAILED);
    // The refused reply must not have been copied into the caller's record.
    EXPECT_EQ(info.size, 5u);
    EXPECT_EQ(read_whole(files, "fm/x").status, NORVIK_FAILED);

    // 0x3000 + (-0x3000) is 0, which would read as success if the error number were converted
    // without a check.
    answer(0x000F, hex("00D0FFFF") + QByteArray(24, '\0')); // error number -0x3000
    EXPECT_EQ(files.file_get_phone_file_info("fm/x", &info), NORVIK_FAILED);
    // The largest positive int; adding 0x3000 to it would overflow.
    answer(0x000F, hex("FFFFFF7F") + QByteArray(24, '\0')); // beyond what 0x3000 + n can hold
    EXPECT_EQ(files.file_get_phone_file_info("fm/x", &info), NORVIK_FAILED);

    // An open reply has the handle first and the error number second. With no error reported, the
    // sign of the handle is the only hint that nothing was opened.
    answer(0x0002, le_m1 + le_0); // handle -1 without an error number
    EXPECT_EQ(files.file_copy_phone_file_to_pc(pc.filePath("x"), "fm/x", 1), NORVIK_FAILED);
    EXPECT_FALSE(QFile::exists(pc.filePath("x")));

    long long used = -1, total = -1;
    // Block size 4096, 16 blocks in all, 32 of them free. Taking total minus free would give -16
    // used blocks, so the reply is refused and both results keep their -1.
    answer(0x0013, le_0 + le_0 + QByteArray(8, '\0') + hex("00100000") + hex("10000000") + le_0 +
                       hex("20000000") + QByteArray(12, '\0')); // more free blocks than blocks
    EXPECT_EQ(files.file_get_memory_usage_phone(used, total), NORVIK_FAILED);
    EXPECT_EQ(used, -1);
    // A proper error number, 0x1C or 28, is passed on as a status even though the remaining fields
    // are zero.
    answer(0x0013, hex("1C000000") + QByteArray(40, '\0')); // error number 28
    EXPECT_EQ(files.file_get_memory_usage_phone(used, total), norvik_device_error(28));
}

TEST_F(files_e2e, device_lost_in_the_middle_of_a_read)
{
    // Pacing slows the answers down, so the read is still under way when the cable is pulled.
    emu.device().set_pacing(true);
    // 60000 bytes need six packets, which leaves several to come after the second request.
    on_device([](emulator_files_state& fs) { fs.put_file("fm/slow.log", pattern(60000)); });
    // Written by the reading thread and compared on this one, hence atomic.
    std::atomic<int> status{-1};
    std::unique_ptr<QThread> reader(
        QThread::create([&] { status = read_whole(files, "fm/slow.log").status; }));
    reader->start();
    // Pull the cable once the first packet has gone out.
    ASSERT_TRUE(td_test::wait_until([&] { return seen(0x0004).size() >= 2; }));
    emu.device().unplug();
    // The read must return by itself after the unplug; the bounded wait turns a hang into a test
    // failure.
    ASSERT_TRUE(reader->wait(td_test::wait_ms));
    EXPECT_EQ(status, class_data_router::ROUTER_DEVICE_LOST);
}

TEST_F(files_e2e, copy_device_to_pc_with_progress_replaces_the_target_only_when_whole)
{
    // Exactly two packets of 10240, which gives the progress values 50 and 100.
    const QByteArray content = pattern(20480, 2);
    on_device([&](emulator_files_state& fs) { fs.put_file("fm/a.gpx", content); });
    const QString target = pc.filePath("a.gpx");
    ASSERT_TRUE(write_pc(target, "old copy"));
    record_progress();
    ASSERT_EQ(files.file_copy_phone_file_to_pc(target, "fm/a.gpx", 20480), NORVIK_OK);
    EXPECT_EQ(progress, (std::vector<int>{50, 100}));
    EXPECT_EQ(read_pc(target), content);
    // The target is the only file left, so whatever the copy wrote beside it on the way is gone.
    EXPECT_EQ(QDir(pc.path()).entryList(QDir::Files), QStringList{"a.gpx"});
    EXPECT_EQ(handles_open(), 0);

    // A size of 0 from the caller: the progress says done.
    progress.clear();
    // The size passed in serves the progress and not the amount copied: both packets still arrive,
    // and each reports 100 instead of dividing by 0.
    ASSERT_EQ(files.file_copy_phone_file_to_pc(target, "fm/a.gpx", 0), NORVIK_OK);
    EXPECT_EQ(progress, (std::vector<int>{100, 100}));

    // The device refuses the second packet: the old target stays, nothing beside it.
    ASSERT_TRUE(write_pc(target, "old copy"));
    progress.clear();
    // Removes the plain recorder; otherwise the next one would run beside it and 50 would be
    // recorded twice.
    QObject::disconnect(&files, &class_bl_file_base::signal_file_copying, nullptr, nullptr);
    // Armed from the first progress value, so the first packet is through and the rejection meets
    // the second read. It is limited to the read command, so the close that follows is not
    // affected.
    record_progress([this](int) {
        misbehave([](class_emulator_misbehaviour& m) {
            m.reject_code = 0x13;
            m.subsystem = 0x13;
            m.command = 0x0004;
        });
    });
    EXPECT_EQ(files.file_copy_phone_file_to_pc(target, "fm/a.gpx", 20480), NORVIK_ROUTER_NOT_STARTED);
    EXPECT_EQ(progress, (std::vector<int>{50}));
    EXPECT_EQ(read_pc(target), QByteArray("old copy"));
    // Hidden files are listed too, because a half-written temporary file could be one.
    EXPECT_EQ(QDir(pc.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.gpx"});

    // Failures before the first packet.
    QObject::disconnect(&files, &class_bl_file_base::signal_file_copying, nullptr, nullptr);
    // No recorder is connected here, since it would arm the rejection again.
    EXPECT_EQ(files.file_copy_phone_file_to_pc(target, "fm/none.gpx", 1), no_entry);
    on_device([](emulator_files_state& fs) { fs.refuse_open = 1; });
    EXPECT_EQ(files.file_copy_phone_file_to_pc(target, "fm/a.gpx", 1), cannot_open);
    EXPECT_EQ(files.file_copy_phone_file_to_pc(pc.filePath("no/such/folder/a.gpx"), "fm/a.gpx", 1),
              cannot_open);
    EXPECT_EQ(read_pc(target), QByteArray("old copy"));
    // Covers the case where the device file could be opened but the PC file could not: the handle
    // must not stay open on the device.
    EXPECT_EQ(handles_open(), 0);
}

TEST_F(files_e2e, a_copy_to_a_full_disk_fails_and_keeps_the_old_target)
{
    const QByteArray content = pattern(8000, 4);
    on_device([&](emulator_files_state& fs) { fs.put_file("fm/a.gpx", content); });
    const QString target = pc.filePath("a.gpx");
    ASSERT_TRUE(write_pc(target, "old copy"));
    // Files of this process may grow to 4096 bytes: a longer write fails (EFBIG), as
    // on a full disk.
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    // Lowers the soft limit only; the hard limit stays, so the process may raise its own limit
    // back afterwards.
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    // The status is kept and checked later: the limit applies to every file of the process, so it
    // is lifted before anything else is written.
    const int status = files.file_copy_phone_file_to_pc(target, "fm/a.gpx", 8000);
    // The limit is restored before the signal handler, so the signal cannot arrive with its
    // default action while the limit is still low.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previous_handler);
    EXPECT_EQ(status, NORVIK_PC_DISK_FULL); // no room, told apart from other short writes
    EXPECT_EQ(read_pc(target), QByteArray("old copy"));
    EXPECT_EQ(QDir(pc.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.gpx"});
    EXPECT_EQ(handles_open(), 0);
}

TEST_F(files_e2e, cancelled_copies)
{
    // 30000 bytes are three packets, so a cancel at the first progress value falls in the middle
    // of the copy.
    const QByteArray content = pattern(30000, 3);
    on_device([&](emulator_files_state& fs) {
        fs.put_file("fm/a.gpx", content);
        fs.put_file("fm/b.gpx", "older");
    });
    // The cancel is given from within the signal, on the copying thread itself, and must take
    // effect without waiting on that copy.
    record_progress([this](int) { files.file_copy_file_cancel(); });

    // Device to PC: no PC file, an old one untouched; the device file stays.
    EXPECT_EQ(files.file_copy_phone_file_to_pc(pc.filePath("new.gpx"), "fm/a.gpx", 30000), NORVIK_FAILED);
    EXPECT_FALSE(QFile::exists(pc.filePath("new.gpx")));
    ASSERT_TRUE(write_pc(pc.filePath("a.gpx"), "old copy"));
    EXPECT_EQ(files.file_copy_phone_file_to_pc(pc.filePath("a.gpx"), "fm/a.gpx", 30000), NORVIK_FAILED);
    EXPECT_EQ(read_pc(pc.filePath("a.gpx")), QByteArray("old copy"));
    EXPECT_EQ(QDir(pc.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.gpx"});
    EXPECT_EQ(device_file("fm/a.gpx"), content);

    // PC to device and device to device: the target is deleted.
    ASSERT_TRUE(write_pc(pc.filePath("src.gpx"), content));
    EXPECT_EQ(files.file_copy_pc_file_to_phone(pc.filePath("src.gpx"), "fm/b.gpx"), NORVIK_FAILED);
    // "fm/b.gpx" held "older" before the copy. Opening it for writing has already emptied it, so
    // the old contents cannot be kept as on the PC; removing it avoids leaving half a file under
    // that name.
    EXPECT_EQ(device_file("fm/b.gpx"), QByteArray("<none>"));
    EXPECT_EQ(files.file_copy_phone_file_to_phone("fm/a.gpx", "fm/c.gpx", 30000), NORVIK_FAILED);
    EXPECT_EQ(device_file("fm/c.gpx"), QByteArray("<none>"));
    // The source of a copy within the device stays whole; only the target is removed.
    EXPECT_EQ(device_file("fm/a.gpx"), content);

    // A cancel given while no copy runs is forgotten by the next copy.
    QObject::disconnect(&files, &class_bl_file_base::signal_file_copying, nullptr, nullptr);
    // The recorder has to be gone first, or it would cancel the next copy while it runs and hide
    // what is tested: that a copy starts with the cancel flag cleared.
    files.file_copy_file_cancel();
    EXPECT_EQ(files.file_copy_phone_file_to_phone("fm/a.gpx", "fm/c.gpx", 30000), NORVIK_OK);
    EXPECT_EQ(device_file("fm/c.gpx"), content);
    EXPECT_EQ(handles_open(), 0);
}

TEST_F(files_e2e, copy_pc_to_device_and_within_the_device)
{
    const QByteArray content = pattern(20480, 4);
    ASSERT_TRUE(write_pc(pc.filePath("up.gpx"), content));
    // The old device file is longer, 50000 against 20480 bytes, so leftovers would show if the
    // open did not cut it.
    on_device([](emulator_files_state& fs) { fs.put_file("fm/up.gpx", pattern(50000, 9)); });
    record_progress();
    // Over a longer file: the device file is the PC file, not its head.
    ASSERT_EQ(files.file_copy_pc_file_to_phone(pc.filePath("up.gpx"), "fm/up.gpx"), NORVIK_OK);
    EXPECT_EQ(progress, (std::vector<int>{50, 100}));
    EXPECT_EQ(device_file("fm/up.gpx"), content);
    const auto opens = seen(0x0002);
    ASSERT_FALSE(opens.empty());
    // Behind the header the last open carries two four-byte arguments, 0x241 and 1, lowest byte
    // first.
    EXPECT_EQ(opens.back().mid(4, 8), hex("4102000001000000"));

    progress.clear();
    ASSERT_EQ(files.file_copy_phone_file_to_phone("fm/up.gpx", "fm/audio/copy.gpx", 20480), NORVIK_OK);
    EXPECT_EQ(progress, (std::vector<int>{50, 100}));
    EXPECT_EQ(device_file("fm/audio/copy.gpx"), content);

    // An empty PC file makes an empty device file, without progress.
    progress.clear();
    ASSERT_TRUE(write_pc(pc.filePath("empty"), QByteArray()));
    ASSERT_EQ(files.file_copy_pc_file_to_phone(pc.filePath("empty"), "fm/up.gpx"), NORVIK_OK);
    // Progress is reported per packet, and an empty file has none.
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(device_file("fm/up.gpx"), QByteArray());

    // A PC file that cannot be opened touches no device file.
    on_device([](emulator_files_state& fs) { fs.put_file("fm/keep.gpx", "keep"); });
    // The PC file has to be opened before the device file, because the open on the device would
    // already have emptied "fm/keep.gpx".
    EXPECT_EQ(files.file_copy_pc_file_to_phone(pc.filePath("missing"), "fm/keep.gpx"), cannot_open);
    EXPECT_EQ(device_file("fm/keep.gpx"), QByteArray("keep"));

    // The device's own refusals: no folder to create in, a full memory.
    EXPECT_EQ(files.file_copy_pc_file_to_phone(pc.filePath("up.gpx"), "fm/no/such.gpx"), no_entry);
    EXPECT_EQ(files.file_copy_phone_file_to_phone("fm/none", "fm/x", 1), no_entry);
    // Two blocks of 4096 are 8192 bytes, too few for the 20480 to be written, so the device
    // refuses with its error number 28.
    on_device([](emulator_files_state& fs) { fs.fm.total_blocks = 2; });
    EXPECT_EQ(files.file_copy_pc_file_to_phone(pc.filePath("up.gpx"), "fm/full.gpx"),
              norvik_device_error(28));
    EXPECT_EQ(handles_open(), 0);
}

TEST_F(files_e2e, delete_information_memory_and_folder_tests)
{
    class_dir info;
    // The name and node number are set beforehand to show that the call fills in size, date,
    // attributes and is_dir and leaves the rest of the record alone.
    info.name = "kept";
    info.node_id = 9;
    ASSERT_EQ(files.file_get_phone_file_info("fm/history_log.txt", &info), NORVIK_OK);
    EXPECT_EQ(qint64(info.size), device_file("fm/history_log.txt").size());
    EXPECT_EQ(info.date, QDateTime(QDate(2013, 5, 29), QTime(12, 0), Qt::UTC));
    // The device's file mode cut to the 16 bits of the field; 0100644 octal is 0x81A4 and fits.
    EXPECT_EQ(info.attributes, 0100644 & 0xFFFF);
    EXPECT_EQ(info.is_dir, 0);
    EXPECT_EQ(info.name, QStringLiteral("kept"));
    EXPECT_EQ(info.node_id, 9u);
    EXPECT_EQ(files.file_get_phone_file_info("fm/history_log.txt", nullptr), NORVIK_FAILED);

    EXPECT_EQ(files.file_delete_phone_file("fm/history_log.txt"), NORVIK_OK);
    EXPECT_EQ(device_file("fm/history_log.txt"), QByteArray("<none>"));
    EXPECT_EQ(files.file_delete_phone_file("fm/history_log.txt"), no_entry);
    // A folder is not deleted by the file call: the device answers with error number 21.
    EXPECT_EQ(files.file_delete_phone_file("fm/photo"), norvik_device_error(21));
    EXPECT_EQ(files.file_get_phone_file_info("fm/history_log.txt", &info), no_entry);

    long long used = -1, total = -1;
    ASSERT_EQ(files.file_get_memory_usage_phone(used, total), NORVIK_OK);
    // Works out the expected usage from the device's contents. Each file takes whole blocks,
    // rounded up: 5000 bytes give (5000 + 4095) / 4096 = 2 blocks, an empty file none, and folders
    // are not counted.
    const qint64 fm_used = on_device([](emulator_files_state& fs) {
        qint64 blocks = 0;
        for (auto it = fs.nodes.constBegin(); it != fs.nodes.constEnd(); ++it)
            if (!it.value().folder && it.key().startsWith("fm/"))
                blocks += (it.value().data.size() + 4095) / 4096;
        return blocks * 4096;
    });
    EXPECT_EQ(total, 16384LL * 4096);
    EXPECT_EQ(used, fm_used);
    ASSERT_EQ(files.file_get_memory_usage_sd_card(used, total), NORVIK_OK);
    EXPECT_EQ(total, 65536LL * 32768);
    // One block of 32768 bytes is in use on the card; its block size differs from the 4096 of the
    // phone memory, so each reply's own block size has to be applied.
    EXPECT_EQ(used, 32768);
    const auto statfs = seen(0x0013);
    ASSERT_EQ(statfs.size(), 2u);
    // The request names the root to measure; the zero byte in the comparison makes sure that
    // nothing follows the name.
    EXPECT_EQ(statfs[0].mid(4, 3), QByteArray("fm\0", 3));
    EXPECT_EQ(statfs[1].mid(4, 5), QByteArray("mmc1\0", 5));

    QString root;
    EXPECT_EQ(files.file_get_phone_root_dir(root), NORVIK_OK);
    EXPECT_EQ(root, QStringLiteral("fm"));
    EXPECT_EQ(files.get_sd_card_root_dir(root), NORVIK_OK);
    EXPECT_EQ(root, QStringLiteral("mmc1"));
    EXPECT_EQ(files.file_get_screen_shot(pc.filePath("s.png")), NORVIK_NOT_SUPPORTED);

    struct row
    {
        // A member pointer lets one table drive all the folder tests, which share this signature.
        int (class_bl_file_base::*test)(QString, bool&);
        const char* path;
        bool is;
    };
    // The comparison ignores case but needs the whole path with its closing "/": "FM/PHOTO/"
    // matches, "fm/photo" does not, and a subfolder does not count as its parent.
    const row rows[] = {
        {&class_bl_file_base::is_phone_photo_folder, "FM/PHOTO/", true},
        {&class_bl_file_base::is_phone_photo_folder, "fm/photo", false},
        {&class_bl_file_base::is_phone_photo_folder, "fm/photo/wallpaper/", false},
        {&class_bl_file_base::is_phone_preset_photo_folder, "fm/photo/Wallpaper/", true},
        {&class_bl_file_base::is_phone_audio_folder, "fm/audio/", true},
        {&class_bl_file_base::is_phone_preset_audio_folder, "fm/audio/ring/", true},
        {&class_bl_file_base::is_phone_preset_audio_folder, "fm/audio/", false},
        {&class_bl_file_base::is_phone_video_folder, "fm/Video/", true},
        {&class_bl_file_base::is_phone_video_folder, "", false},
    };
    for (const row& r : rows) {
        // Starts as the opposite of the expected answer, so a test that leaves the result
        // unwritten fails here.
        bool is = !r.is;
        EXPECT_EQ((files.*r.test)(r.path, is), NORVIK_OK) << r.path;
        EXPECT_EQ(is, r.is) << r.path;
    }
    // The folder tests asked the device nothing.
    EXPECT_EQ(seen(0x0013).size(), 2u);
}

TEST_F(files_e2e, rejections_and_a_router_that_is_not_started)
{
    // Six rejections cover the six calls up to the whole-file read, each of which stops at its
    // first rejected request.
    misbehave([](class_emulator_misbehaviour& m) {
        m.reject_code = 0x14;
        m.count = 6;
    });
    class_dir info;
    EXPECT_EQ(files.file_get_phone_file_info("fm/history_log.txt", &info), NORVIK_FAILED);
    EXPECT_EQ(files.file_delete_phone_file("fm/history_log.txt"), NORVIK_FAILED);
    EXPECT_EQ(files.file_copy_phone_file_to_pc(pc.filePath("x"), "fm/history_log.txt", 1), NORVIK_FAILED);
    // A folder open returns a handle on success, so its failures come back negated to stay apart
    // from handles.
    EXPECT_EQ(files.file_open_phone_dir("fm"), -NORVIK_FAILED);
    // The tree load reports the same rejection with a different status from the calls around it.
    EXPECT_EQ(files.file_load_phone_dir(), NORVIK_ROUTER_NOT_STARTED);
    char* buffer = nullptr;
    int length = 0;
    EXPECT_EQ(files.file_get_fullfile_to_buffer("fm/history_log.txt", buffer, length), NORVIK_FAILED);
    EXPECT_EQ(buffer, nullptr);

    // From here on no request can be sent, so the status comes from the stopped router and not
    // from a device answer.
    router.stop_com();
    EXPECT_EQ(files.file_get_phone_file_info("fm/history_log.txt", &info), NORVIK_ROUTER_NOT_STARTED);
    EXPECT_EQ(files.file_get_fullfile_to_buffer("fm/history_log.txt", buffer, length),
              NORVIK_ROUTER_NOT_STARTED);
    EXPECT_EQ(files.file_load_phone_dir(), NORVIK_ROUTER_NOT_STARTED);
    EXPECT_EQ(files.file_copy_phone_file_to_pc(pc.filePath("x"), "fm/history_log.txt", 1),
              NORVIK_ROUTER_NOT_STARTED);
    EXPECT_FALSE(QFile::exists(pc.filePath("x")));
}

TEST(file_family_classes, the_classes_no_set_builds_answer_without_a_device)
{
    // No router is set: anything that tried to talk would fail loudly.
    class_bl_file_at_sprd sprd;
    class_bl_file_at_lct lct;
    // The casts give the braced list one element type; pointers to two different classes would not
    // form a list by themselves.
    for (class_bl_file_base* f :
         {static_cast<class_bl_file_base*>(&sprd), static_cast<class_bl_file_base*>(&lct)}) {
        long long a = 1, b = 2;
        EXPECT_EQ(f->file_load_phone_dir(), NORVIK_NOT_SUPPORTED);
        EXPECT_EQ(f->file_get_memory_usage_phone(a, b), NORVIK_NOT_SUPPORTED);
        EXPECT_EQ(f->file_get_memory_usage_sd_card(a, b), NORVIK_NOT_SUPPORTED);
        // An unsupported call leaves the caller's values alone.
        EXPECT_EQ(a, 1);
        // Cancelling is the exception to "not supported": it needs no device and succeeds.
        EXPECT_EQ(f->file_copy_file_cancel(), NORVIK_OK);
    }
    class_bl_file_diag_q31_2 q31_2;
    class_bl_file_diag_q36 q36;
    class_bl_file_diag_q74 q74;
    class_bl_file_diag_cdma cdma;
    for (class_bl_file_diag_base* f :
         {static_cast<class_bl_file_diag_base*>(&q31_2), static_cast<class_bl_file_diag_base*>(&q36),
          static_cast<class_bl_file_diag_base*>(&q74), static_cast<class_bl_file_diag_base*>(&cdma)}) {
        long long a = 1, b = 2;
        bool is = true;
        QString root;
        efs2_diag_readdir_rsp_type entry;
        EXPECT_EQ(f->file_load_phone_dir(), NORVIK_NOT_SUPPORTED);
        // A null folder is fine here because the call is refused before the pointer matters.
        EXPECT_EQ(f->file_get_phone_logic_dir_children_tree(nullptr), NORVIK_NOT_SUPPORTED);
        EXPECT_EQ(f->file_read_phone_dir(1, 1, entry), NORVIK_NOT_SUPPORTED);
        EXPECT_EQ(f->file_get_memory_usage_phone(a, b), NORVIK_NOT_SUPPORTED);
        EXPECT_EQ(f->file_delete_phone_file("fm/a"), NORVIK_NOT_SUPPORTED);
        EXPECT_EQ(f->is_phone_photo_folder("fm/photo/", is), NORVIK_NOT_SUPPORTED);
        // Was true before the call and must still be: the result is written only when the test is
        // supported.
        EXPECT_TRUE(is);
        EXPECT_EQ(f->file_get_phone_root_dir(root), NORVIK_OK);
        // The root folders are fixed names and are answered without a device. This family's phone
        // root is "brew/fm", while the class used by the fixture gives "fm".
        EXPECT_EQ(root, QStringLiteral("brew/fm"));
        EXPECT_EQ(f->get_sd_card_root_dir(root), NORVIK_OK);
        EXPECT_EQ(root, QStringLiteral("mmc1"));
        char* buffer = nullptr;
        int length = 0;
        EXPECT_EQ(f->file_get_fullfile_to_buffer("fm/a", buffer, length), NORVIK_NOT_SUPPORTED);
    }
}
