// The position-log model without a device: its columns, its readers, its changes
// (made on the GUI thread, announced as Qt's proxies need, also when a worker asks
// for them), and loading the PC's per-device folders, one of which may be empty,
// unreadable or odd without hiding the others.
#include "class_load_thread.h"
#include "ctrl_file_maker.h"
#include "position_log_name.h"
#include "test_events.h"
#include "viewer_model.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>

namespace {

using td_test::pump_until;

position_item item(const QByteArray& path, bool on_device, const QByteArray& type = "CopCmd",
                   const QByteArray& start = "201305290805", const QByteArray& end = "201305290930",
                   qint32 size = 0, const QByteArray& imei = "356938035643809")
{
    position_item i;
    set_field(i.path, path);
    set_field(i.type, type);
    set_field(i.start_time, start);
    set_field(i.end_time, end);
    set_field(i.imei, imei);
    i.size = size;
    i.on_device = on_device;
    return i;
}

QString cell(const viewer_model& m, int row, int column)
{
    return m.data(m.index(row, column)).toString();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A model with Qt's own checkers on it and on a proxy over it: any change announced
// wrongly, or not at all, fails the test.
struct checked_model
{
    viewer_model model;
    QSortFilterProxyModel proxy;
    std::unique_ptr<QAbstractItemModelTester> model_tester;
    std::unique_ptr<QAbstractItemModelTester> proxy_tester;
    checked_model()
    {
        proxy.setSourceModel(&model);
        model_tester = std::make_unique<QAbstractItemModelTester>(
            &model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy_tester = std::make_unique<QAbstractItemModelTester>(
            &proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
};

} // namespace

TEST(viewer_model, columns)
{
    viewer_model m;
    m.append_items({item("fs:/fm/356/CopCmd2013052908050020130529093000.gpx", true, "CopCmd", "201305290805",
                         "201305290930", 0),
                    item("/home/u/position_logs/356/SipMan2013052908050020130529080500.csv", false, "SipMan",
                         "201305290805", "201305290805", 10240),
                    item("Schedule.kml", false, "Schedule", "201305290805", "201305290805", 1048576),
                    item("/x/DurIdo.nmea", false, "DurIdo", "201305292359", "201305300001", -1)});
    ASSERT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.columnCount(), 8);

    EXPECT_EQ(cell(m, 0, 1), QStringLiteral("CopCmd2013052908050020130529093000.gpx"));
    EXPECT_EQ(cell(m, 1, 1), QStringLiteral("SipMan2013052908050020130529080500.csv"));
    EXPECT_EQ(cell(m, 2, 1), QStringLiteral("Schedule.kml"));
    EXPECT_EQ(cell(m, 0, 2), QStringLiteral("Device"));
    EXPECT_EQ(cell(m, 1, 2), QStringLiteral("PC"));
    // Kilobytes of 1024 bytes; the size is unsigned.
    EXPECT_EQ(cell(m, 0, 3), QStringLiteral("0.0KB"));
    EXPECT_EQ(cell(m, 1, 3), QStringLiteral("10.0KB"));
    EXPECT_EQ(cell(m, 2, 3), QStringLiteral("1024.0KB"));
    EXPECT_EQ(cell(m, 3, 3), QStringLiteral("4194304.0KB"));
    EXPECT_EQ(cell(m, 0, 4), QString::fromUtf8("08:05\xef\xbd\x9e"
                                               "09:30"));
    EXPECT_EQ(cell(m, 1, 4), QStringLiteral("08:05"));
    EXPECT_EQ(cell(m, 2, 4), QStringLiteral("08:05"));
    EXPECT_EQ(cell(m, 3, 4), QString::fromUtf8("23:59\xef\xbd\x9e"
                                               "00:01"));
    EXPECT_EQ(cell(m, 0, 5), QStringLiteral("201305290805"));
    EXPECT_EQ(cell(m, 0, 6), QStringLiteral("201305290930"));
    EXPECT_EQ(cell(m, 0, 7), QStringLiteral("356938035643809"));

    EXPECT_FALSE(m.data(m.index(0, 0)).isValid());
    EXPECT_FALSE(m.data(m.index(0, 1), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(m.data(m.index(4, 1)).isValid());
    const char* const headers[] = {"", "File name", "Storage", "Size", "Date", "", "", ""};
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(m.headerData(s, Qt::Horizontal).toString(), QString::fromLatin1(headers[s])) << s;
    EXPECT_FALSE(m.headerData(1, Qt::Vertical).isValid());
    EXPECT_FALSE(m.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

TEST(viewer_model, readers)
{
    viewer_model m;
    position_item out;
    EXPECT_FALSE(m.has_device_item());
    m.append_items({item("/pc/a.kml", false), item("fs:/fm/b.kml", true), item("/pc/c.kml", false)});
    EXPECT_FALSE(m.has_device_item()); // only the first and the last row count
    EXPECT_TRUE(m.has_pc_item());
    EXPECT_EQ(m.get_device_items().size(), 1);

    EXPECT_FALSE(m.get_item(m.index(3, 0), out));
    EXPECT_FALSE(m.get_item(QModelIndex(), out));
    ASSERT_TRUE(m.get_item(m.index(1, 3), out));
    EXPECT_EQ(field_bytes(out.path), QByteArray("fs:/fm/b.kml"));
    EXPECT_EQ(field_bytes(m.get_item_at(-1).path), QByteArray());
    EXPECT_EQ(field_bytes(m.get_item_at(2).path), QByteArray("/pc/c.kml"));
    EXPECT_TRUE(m.get_item_by_path(QStringLiteral("/pc/a.kml"), out));
    EXPECT_FALSE(m.get_item_by_path(QStringLiteral("/pc/a.km"), out));
    EXPECT_EQ(m.get_items().size(), 3);

    viewer_model n;
    n.append_items({item("fs:/fm/b.kml", true), item("/pc/c.kml", false)});
    EXPECT_TRUE(n.has_device_item());
    QString name;
    EXPECT_FALSE(n.get_device_name(name)); // no facade
    EXPECT_TRUE(n.slot_new_data());
}

TEST(viewer_model, start_dates_read_each_row_s_day_as_its_text_gives_it)
{
    viewer_model m;
    struct
    {
        const char* start;
        QDate day;
    } cases[] = {
        {"201305290805", QDate(2013, 5, 29)},
        {"000101010000", QDate(1, 1, 1)},
        {"20130529", QDate(2013, 5, 29)},     // the time part missing
        {"2013 5290805", QDate(2013, 5, 29)}, // a space before a number, as base 10 reads it
        {"2013x5290805", QDate()},            // no number: month 0
        {"201302290000", QDate()},            // no 29 February in 2013
        {"2013052", QDate(2013, 5, 2)},       // the day's one digit
        {"", QDate()},
        {"\xe5\xb9\xb4\xe6\x9c\x88\xe6\x97\xa5", QDate()}, // not ASCII
    };
    QList<position_item> rows;
    QList<QDate> expected;
    for (const auto& t : cases) {
        rows << item("/pc/" + QByteArray(t.start), false, "CopCmd", t.start);
        expected << t.day;
    }
    m.append_items(rows);
    EXPECT_EQ(m.get_start_dates(), expected);
}

TEST(viewer_model, a_row_is_read_in_place_only_on_the_model_s_thread)
{
    viewer_model m;
    m.append_items({item("/pc/a.kml", false), item("fs:/fm/b.kml", true)});
    ASSERT_NE(m.row_here(1), nullptr);
    EXPECT_EQ(field_bytes(m.row_here(1)->path), QByteArray("fs:/fm/b.kml"));
    EXPECT_EQ(m.row_here(2), nullptr);
    EXPECT_EQ(m.row_here(-1), nullptr);
    // Elsewhere a row may change while it is read: there the readers copy it under the lock.
    const position_item* elsewhere = m.row_here(0);
    std::unique_ptr<QThread> reader(QThread::create([&] { elsewhere = m.row_here(0); }));
    reader->start();
    reader->wait();
    EXPECT_EQ(elsewhere, nullptr);
}

TEST(viewer_model, removing_a_row_deletes_its_file_and_announces_the_row_first)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("CopCmd2013052908000020130529080500.gpx"));
    ASSERT_TRUE(write(file, "<gpx/>"));
    const QString folder_like_a_log = dir.filePath(QStringLiteral("DurIdo2013052908000020130529093000.kml"));
    ASSERT_TRUE(QDir().mkpath(folder_like_a_log + QStringLiteral("/inside")));

    checked_model c;
    viewer_model& m = c.model;
    m.append_items(
        {item("fs:/fm/dev.gpx", true), item(file.toUtf8(), false), item(folder_like_a_log.toUtf8(), false)});
    QStringList order;
    QObject::connect(&m, &viewer_model::signal_dataing, [&](const QModelIndex& i) {
        // The lock is not held while signals go out: a direct receiver may read rows.
        position_item seen;
        EXPECT_TRUE(m.get_item_by_path(QString::fromUtf8(field_bytes(m.get_item_at(i.row()).path)), seen));
        order << QStringLiteral("dataing %1").arg(i.row());
    });
    QObject::connect(&m, &viewer_model::signal_delete,
                     [&](const QModelIndex& i) { order << QStringLiteral("delete %1").arg(i.row()); });
    QObject::connect(&m, &viewer_model::signal_delete_item,
                     [&](const QModelIndex& i, const position_item& it) {
                         order << QStringLiteral("delete_item %1 %2")
                                      .arg(i.row())
                                      .arg(QFileInfo(field_text(it.path)).fileName());
                     });
    QObject::connect(&m, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int first, int) {
        order << QStringLiteral("removed %1").arg(first);
    });
    QObject::connect(&m, &viewer_model::signal_row_changed, [&] { order << QStringLiteral("row_changed"); });

    EXPECT_TRUE(m.remove_item_at(1));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(order,
              (QStringList{"dataing 1", "delete 1", "delete_item 1 CopCmd2013052908000020130529080500.gpx",
                           "removed 1", "row_changed"}));
    order.clear();

    // A file that stays (here a folder in its place) keeps its row: nothing is reported
    // as removed that is still there.
    EXPECT_FALSE(m.remove_item_by_path(folder_like_a_log));
    // Without a facade a device log cannot be deleted; the row stays.
    EXPECT_FALSE(m.remove_item_at(0));
    EXPECT_FALSE(m.remove_item_at(2));
    EXPECT_FALSE(m.remove_item_at(-1));
    EXPECT_TRUE(order.isEmpty()) << order.join(", ").toStdString();
    EXPECT_EQ(m.rowCount(), 2);
}

TEST(viewer_model, a_worker_hands_its_changes_to_the_gui_thread)
{
    checked_model c;
    viewer_model& m = c.model;
    QTemporaryDir dir;
    std::atomic<int> off_thread_notifications{0};
    auto on_gui = [&] {
        if (QThread::currentThread() != qApp->thread())
            ++off_thread_notifications;
    };
    QObject::connect(&m, &QAbstractItemModel::rowsInserted, on_gui);
    QObject::connect(&m, &QAbstractItemModel::rowsRemoved, on_gui);
    QObject::connect(&m, &viewer_model::signal_dataing, on_gui);

    for (int i = 0; i < 5; ++i)
        m.append_item(item("fs:/fm/dev" + QByteArray::number(i), true));
    QSignalSpy cancels(&m, &viewer_model::signal_cancel_clicked);

    // A file operation that appends and removes PC rows while the GUI thread, told of a
    // logout, cancels it and waits for it: the wait serves the worker's changes, so
    // neither waits for the other for ever.
    std::atomic<bool> asked_to_stop{false};
    QObject::connect(&m, &viewer_model::signal_cancel_clicked, [&] { asked_to_stop = true; });
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (int i = 0; i < 300; ++i) {
            const QString path = dir.filePath(QStringLiteral("f%1").arg(i));
            write(path, "x");
            m.append_item(item(path.toUtf8(), false));
            if (i % 3 == 0)
                m.remove_item_by_path(path);
            if (asked_to_stop && i > 100)
                break;
        }
    }));
    m.set_operation_thread(worker.get());
    worker->start();
    // Let the worker get going, then clear the device rows as a logout does.
    ASSERT_TRUE(pump_until([&] { return m.rowCount() > 20; }));
    m.clear_device_items();
    EXPECT_TRUE(worker->isFinished());
    EXPECT_EQ(cancels.count(), 1);
    EXPECT_EQ(m.get_device_items().size(), 0);
    EXPECT_EQ(off_thread_notifications.load(), 0);
    for (const position_item& i : m.get_items())
        EXPECT_TRUE(QFile::exists(field_text(i.path))) << field_text(i.path).toStdString();
}

TEST(viewer_model, clearing_device_rows_announces_each_row_last_first)
{
    checked_model c;
    viewer_model& m = c.model;
    m.append_items({item("fs:/a", true), item("fs:/b", true), item("/pc/c", false), item("fs:/d", true),
                    item("/pc/e", false)});
    QList<int> announced;
    QObject::connect(&m, &viewer_model::signal_dataing, [&](const QModelIndex& i) { announced << i.row(); });
    m.clear_device_items();
    EXPECT_EQ(announced, (QList<int>{3, 1, 0}));
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_EQ(cell(m, 0, 1), QStringLiteral("c"));
    EXPECT_EQ(cell(m, 1, 1), QStringLiteral("e"));
    m.clear_pc_items();
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_FALSE(m.remove_all_items());
}

namespace {

// A PC tree in a data folder: one folder per device, each with its control-file copy.
class pc_tree : public ::testing::Test
{
protected:
    QString folder(const QString& name) const
    {
        return data.filePath(QStringLiteral("position_logs/") + name);
    }
    void device_folder(const QString& name, const QByteArray& header_imei, const QByteArray& title,
                       const QStringList& logs)
    {
        ASSERT_TRUE(write(folder(name) + QStringLiteral("/__position_log_ctrl.ctrl"),
                          ctrl_file_maker::header(0, header_imei, title)));
        for (const QString& log : logs)
            ASSERT_TRUE(write(folder(name) + QLatin1Char('/') + log, QByteArray(100, 'x')));
    }
    static QStringList names(const viewer_model& m)
    {
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r)
            out << cell(m, r, 7) + QLatin1Char(' ') + cell(m, r, 1);
        out.sort();
        return out;
    }

    QTemporaryDir data;
};

} // namespace

TEST_F(pc_tree, every_readable_folder_is_listed_whatever_the_others_hold)
{
    device_folder(QStringLiteral("a"), "IMEI:111", "Alpha",
                  {"CopCmd2013052908000020130529080500.gpx", "DurIdo2013052908000020130529093000.KML",
                   "copcmd2013052908000020130529080500.gpx", "CopCmd2013022908000020130229080500.gpx",
                   "SipCmd2013052912000020130529120000.txt"});
    QFile::link(folder("a") + QStringLiteral("/CopCmd2013052908000020130529080500.gpx"),
                folder("a") + QStringLiteral("/SipMan2013052913150020130529131500.csv"));
    // An empty copy, a pipe and a folder in the copy's place, no copy at all: passed over.
    device_folder(QStringLiteral("empty"), "", "", {"CopCmd2013060108000020130601080500.gpx"});
    QFile(folder(QStringLiteral("empty")) + QStringLiteral("/__position_log_ctrl.ctrl")).resize(0);
    QDir().mkpath(folder(QStringLiteral("pipe")));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder(QStringLiteral("pipe")) +
                                       QStringLiteral("/__position_log_ctrl.ctrl")),
                     0600),
              0);
    write(folder(QStringLiteral("pipe")) + QStringLiteral("/CopCmd2013060108000020130601080500.gpx"), "x");
    QDir().mkpath(folder(QStringLiteral("dir")) + QStringLiteral("/__position_log_ctrl.ctrl"));
    write(folder(QStringLiteral("dir")) + QStringLiteral("/CopCmd2013060108000020130601080500.gpx"), "x");
    write(folder(QStringLiteral("none")) + QStringLiteral("/CopCmd2013060108000020130601080500.gpx"), "x");
    // Unreadable (when the test does not run as root, whom nothing stops).
    device_folder(QStringLiteral("locked"), "IMEI:444", "Locked", {"CopCmd2013060108000020130601080500.gpx"});
    chmod(QFile::encodeName(folder(QStringLiteral("locked"))), 0);
    // A short header with the label and a space; no log parses: the title counts, no rows.
    ASSERT_TRUE(write(folder(QStringLiteral("b")) + QStringLiteral("/__position_log_ctrl.ctrl"),
                      ctrl_file_maker::header(0, "IMEI: 222", "Beta").left(70)));
    write(folder(QStringLiteral("b")) + QStringLiteral("/Other2013052908000020130529080500.gpx"), "x");
    // No log file at all: no title.
    device_folder(QStringLiteral("c"), "IMEI:333", "Gamma", {});
    // The folder's name plays no part; a path too long for a row is not listed.
    const QString deep = QStringLiteral("d") + QString(200, QLatin1Char('x'));
    device_folder(deep, "IMEI:555", "Delta", {"CopCmd2013052908000020130529080500.gpx"});
    device_folder(QStringLiteral("e"), "IMEI:555", "Delta", {"SipMan2013052913150020130529131500.csv"});

    viewer_model m;
    m.set_data_path(data.path());
    QSignalSpy progress(&m, &viewer_model::signal_data_loading);
    m.slot_load(2);
    chmod(QFile::encodeName(folder(QStringLiteral("locked"))), 0700);

    QStringList expected{"111 CopCmd2013052908000020130529080500.gpx",
                         "111 DurIdo2013052908000020130529093000.KML",
                         "555 SipMan2013052913150020130529131500.csv"};
    if (geteuid() == 0)
        expected << "444 CopCmd2013060108000020130601080500.gpx";
    expected.sort();
    EXPECT_EQ(names(m), expected);
    QMap<QString, QString> titles{{"111", "Alpha"}, {"222", "Beta"}, {"555", "Delta"}};
    if (geteuid() == 0)
        titles.insert("444", "Locked");
    EXPECT_EQ(m.get_device_titles(), titles);
    EXPECT_EQ(m.get_current_imei(), QString());

    const int n = QDir(data.filePath(QStringLiteral("position_logs")))
                      .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                      .size();
    ASSERT_EQ(progress.count(), n + 1);
    EXPECT_EQ(progress.first(), (QList<QVariant>{0, n}));
    EXPECT_EQ(progress.last(), (QList<QVariant>{n, n}));

    // A PC row: its path absolute, its size, its header text, the seconds dropped.
    position_item row;
    ASSERT_TRUE(
        m.get_item_by_path(folder("a") + QStringLiteral("/DurIdo2013052908000020130529093000.KML"), row));
    EXPECT_EQ(row.size, 100);
    EXPECT_FALSE(row.on_device);
    EXPECT_EQ(field_text(row.header_text), QStringLiteral("Alpha"));
    EXPECT_EQ(field_bytes(row.type), QByteArray("DurIdo"));
    EXPECT_EQ(field_bytes(row.end_time), QByteArray("201305290930"));
}

TEST_F(pc_tree, a_device_folder_without_a_readable_copy_is_listed_under_the_imei_it_is_named_after)
{
    const QString log = QStringLiteral("CopCmd2013060108000020130601080500.gpx");
    // No copy, an empty one, a folder in its place: the folder's name is the device's IMEI.
    write(folder(QStringLiteral("356938035643809")) + QLatin1Char('/') + log, "x");
    write(folder(QStringLiteral("111")) + QStringLiteral("/__position_log_ctrl.ctrl"), QByteArray());
    write(folder(QStringLiteral("111")) + QLatin1Char('/') + log, "x");
    QDir().mkpath(folder(QStringLiteral("222")) + QStringLiteral("/__position_log_ctrl.ctrl"));
    write(folder(QStringLiteral("222")) + QLatin1Char('/') + log, "x");
    // A name that is no IMEI names no device; a readable copy names its own.
    write(folder(QStringLiteral("logs")) + QLatin1Char('/') + log, "x");
    device_folder(QStringLiteral("333"), "IMEI:444", "Delta", {log});

    viewer_model m;
    m.set_data_path(data.path());
    m.slot_load(2);
    const QStringList expected{"111 " + log, "222 " + log, "356938035643809 " + log, "444 " + log};
    EXPECT_EQ(names(m), expected);
    const QMap<QString, QString> titles{
        {"111", "111"}, {"222", "222"}, {"356938035643809", "356938035643809"}, {"444", "Delta"}};
    EXPECT_EQ(m.get_device_titles(), titles);
    EXPECT_FALSE(QFileInfo::exists(folder(QStringLiteral("356938035643809")) +
                                   QStringLiteral("/__position_log_ctrl.ctrl")))
        << "the PC makes no list of its own";
}

TEST_F(pc_tree, a_name_of_no_valid_utf8_is_listed_and_deleted_and_only_plain_files_count)
{
    device_folder(QStringLiteral("a"), "IMEI:111", "Alpha", {"CopCmd2013052908000020130529080500.gpx"});
    const QByteArray dir = QFile::encodeName(folder("a"));
    // Latin-1 bytes where UTF-8 is expected: Qt's own listing leaves such a name out.
    const QByteArray odd = dir + "/DurIdo2013052908000020130529093000 caf\xe9.kml";
    {
        QFile f;
        const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        f.write("<kml/>");
    }
    // Named like logs but no plain files: a pipe, a folder, a link to nowhere.
    ASSERT_EQ(mkfifo((dir + "/SipCmd2013052912000020130529120000.nmea").constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(folder("a") + QStringLiteral("/SipMan2013052913150020130529131500.csv")));
    ASSERT_EQ(symlink("gone.gpx", (dir + "/Schedule2013052914000020130529140000.gpx").constData()), 0);

    viewer_model m;
    m.set_data_path(data.path());
    m.slot_load(2);
    EXPECT_EQ(names(m),
              (QStringList{"111 CopCmd2013052908000020130529080500.gpx",
                           QStringLiteral("111 DurIdo2013052908000020130529093000 caf\ufffd.kml")}));
    int row = -1;
    for (int r = 0; r < m.rowCount(); ++r)
        if (field_bytes(m.get_item_at(r).path) == odd)
            row = r;
    ASSERT_GE(row, 0) << "the row keeps the name's own bytes";
    EXPECT_EQ(m.get_item_at(row).size, 6);
    EXPECT_TRUE(m.remove_item_at(row));
    EXPECT_NE(::access(odd.constData(), F_OK), 0);
    EXPECT_EQ(m.rowCount(), 1);
}

TEST_F(pc_tree, loading_replaces_the_rows_in_one_reset)
{
    device_folder(QStringLiteral("a"), "IMEI:111", "Alpha", {"CopCmd2013052908000020130529080500.gpx"});
    device_folder(QStringLiteral("b"), "IMEI:222", "Beta", {"CopCmd2013052908000020130529080500.gpx"});
    checked_model c;
    viewer_model& m = c.model;
    m.set_data_path(data.path());
    m.append_item(item("fs:/old", true));
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    m.slot_load(2);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(m.rowCount(), 2);

    // Only the device's rows kept: with no current device, every PC device's title goes.
    m.remove_pc_items();
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_TRUE(m.get_device_titles().isEmpty());
    EXPECT_EQ(resets.count(), 2);

    m.slot_load(2);
    m.remove_device_items();
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.get_device_titles().size(), 2);

    // Mode 0 only empties the model.
    m.slot_load(0);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_TRUE(m.get_device_titles().isEmpty());
}

TEST_F(pc_tree, the_load_thread_fills_the_single_model)
{
    device_folder(QStringLiteral("a"), "IMEI:111", "Alpha",
                  {"CopCmd2013052908000020130529080500.gpx", "SipMan2013052913150020130529131500.csv"});
    viewer_model* m = viewer_model::get_instance();
    EXPECT_EQ(m, viewer_model::get_instance());
    EXPECT_EQ(m->thread(), qApp->thread());
    m->set_data_path(data.path());
    int rows_when_finished = -1;
    auto* load = new class_load_thread(2, nullptr);
    QObject::connect(load, &QThread::finished, qApp, [&] { rows_when_finished = m->rowCount(); });
    load->start();
    // The GUI thread may wait for a load: its rows come over without the thread waiting.
    ASSERT_TRUE(load->wait(10000));
    ASSERT_TRUE(pump_until([&] { return rows_when_finished >= 0; }));
    EXPECT_EQ(rows_when_finished, 2);
    delete load;

    class_load_thread empty(nullptr);
    empty.start();
    empty.wait();
    ASSERT_TRUE(pump_until([&] { return m->rowCount() == 0; }));
    m->set_data_path(QString());
}

TEST(viewer_model, reading_pc_files)
{
    QTemporaryDir dir;
    viewer_model m;
    QByteArray out = "kept";
    QString empty = dir.filePath(QStringLiteral("empty.kml"));
    ASSERT_TRUE(write(empty, QByteArray()));
    EXPECT_TRUE(m.read_log_file(empty, out));
    EXPECT_TRUE(out.isEmpty());

    QString with_zero = dir.filePath(QStringLiteral("zero.nmea"));
    ASSERT_TRUE(write(with_zero, QByteArray("$GP\0RMC", 7)));
    EXPECT_TRUE(m.read_log_file(with_zero, out));
    EXPECT_EQ(out.size(), 7);

    out = "kept";
    QString missing = dir.filePath(QStringLiteral("missing.kml"));
    EXPECT_FALSE(m.read_log_file(missing, out));
    QString pipe = dir.filePath(QStringLiteral("pipe.kml"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe), 0600), 0);
    EXPECT_FALSE(m.read_log_file(pipe, out)); // and does not block
    // The path read is handed back; the caller's path stays as it was.
    QString read_from;
    EXPECT_FALSE(m.read_log_file(missing, out, &read_from));
    EXPECT_EQ(read_from, missing);
    const QString device = QStringLiteral("fs:/fm/a.kml");
    EXPECT_FALSE(m.read_log_file(device, out, &read_from)); // no facade
    EXPECT_EQ(read_from, QStringLiteral("fm/a.kml"));
    EXPECT_EQ(device, QStringLiteral("fs:/fm/a.kml"));
    EXPECT_EQ(out, QByteArray("kept"));
    EXPECT_FALSE(m.has_device_ctrl_file());
    EXPECT_TRUE(m.read_device_ctrl_file().isEmpty());
}
