// The file family behind the facade on protocol set 200: the reads the panels make
// (the position-log control file, a log, the history log), the folder tree, and
// the copy progress reaching the facade's signal from a copy on a worker thread.
#include "facade_fixture.h"
#include "norvik_error.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>
#include <memory>

using namespace facade_test;

namespace {

class file_facade : public fixture
{
protected:
    void SetUp() override
    {
        fixture::SetUp();
        ASSERT_EQ(sdk->startup(diag_device()), NORVIK_OK);
    }

    // As the panels call it: buffer and length preset, the buffer released after.
    int read_whole(const QString& path, QByteArray& out)
    {
        char* buffer = nullptr;
        int length = 0;
        const int s = sdk->file_get_fullfile_to_buffer(path, buffer, length);
        if (s == 0 && buffer && length > 0)
            out = QByteArray(buffer, length);
        delete[] buffer;
        return s;
    }
};

} // namespace

TEST_F(file_facade, the_reads_of_the_panels)
{
    QByteArray ctrl;
    ASSERT_EQ(read_whole("fm/__position_log_ctrl.ctrl", ctrl), NORVIK_OK);
    qint32 count = 0;
    std::memcpy(&count, ctrl.constData(), 4);
    ASSERT_GT(count, 0);
    ASSERT_EQ(ctrl.size(), 179 * (count + 1));
    // The first record's log, read by its device path (the text after ":/").
    const QByteArray name = ctrl.mid(179, 128).left(ctrl.mid(179, 128).indexOf('\0'));
    QByteArray log;
    ASSERT_EQ(read_whole(QString::fromUtf8(name.mid(name.indexOf(":/") + 2)), log), NORVIK_OK);
    qint32 size = 0;
    std::memcpy(&size, ctrl.constData() + 179 + 128, 4);
    EXPECT_EQ(log.size(), size);
    EXPECT_TRUE(log.contains("<gpx"));

    QByteArray history;
    ASSERT_EQ(read_whole("fm/history_log.txt", history), NORVIK_OK);
    EXPECT_TRUE(history.startsWith("History Type:"));

    // A log that is not there is a failure, not an empty success.
    QByteArray none = "kept";
    EXPECT_EQ(read_whole("fm/no_such.kml", none), norvik_device_error(2));
    EXPECT_EQ(none, QByteArray("kept"));
}

TEST_F(file_facade, tree_listing_memory_and_names)
{
    ASSERT_EQ(sdk->file_load_phone_dir(), NORVIK_OK);
    QList<class_dir> tree;
    ASSERT_EQ(sdk->file_get_all_phone_dir(tree), NORVIK_OK);
    ASSERT_FALSE(tree.isEmpty());
    QList<class_dir> logs;
    ASSERT_EQ(sdk->file_load_phone_file(tree[0], logs), NORVIK_OK);
    EXPECT_EQ(logs.size(), 5);
    QString root;
    EXPECT_EQ(sdk->file_get_phone_root_dir(root), NORVIK_OK);
    EXPECT_EQ(root, QStringLiteral("fm"));
    long long used = 0, total = 0;
    EXPECT_EQ(sdk->file_get_memory_usage_phone(used, total), NORVIK_OK);
    EXPECT_GT(used, 0);
    EXPECT_GT(total, used);
    EXPECT_EQ(sdk->file_get_memory_usage_sd_card(used, total), NORVIK_OK);
    bool is = false;
    EXPECT_EQ(sdk->is_phone_video_folder("fm/video/", is), NORVIK_OK);
    EXPECT_TRUE(is);
    EXPECT_EQ(sdk->file_rename_phone_file("fm/a", "fm/b"), NORVIK_NOT_SUPPORTED);
}

TEST_F(file_facade, copy_progress_reaches_the_facade_signal)
{
    emu.device().call([](class_emulator_engine& e) {
        QByteArray data(40960, 'x');
        e.state().files.put_file("fm/four_packets.log", data);
    });
    std::vector<int> percents;
    QObject::connect(sdk.get(), &class_bl_interface::signal_file_copying, [&](int p) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        percents.push_back(p);
    });
    QTemporaryDir pc;
    std::atomic<int> status{-1};
    std::unique_ptr<QThread> worker(QThread::create([&] {
        status = sdk->file_copy_phone_file_to_pc(pc.filePath("four.log"), "fm/four_packets.log", 40960);
    }));
    worker->start();
    ASSERT_TRUE(pump_until([&] { return worker->isFinished() && percents.size() >= 4; }, 10000));
    EXPECT_EQ(status, NORVIK_OK);
    EXPECT_EQ(percents, (std::vector<int>{25, 50, 75, 100}));
    QFile f(pc.filePath("four.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(40960, 'x'));

    // Shutting down says -1.
    percents.clear();
    sdk->shutdown();
    EXPECT_TRUE(pump_until([&] { return !percents.empty(); }));
    EXPECT_EQ(percents, (std::vector<int>{-1}));
}
