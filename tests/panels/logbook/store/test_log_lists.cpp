// The log lists over the position-log model: the filter (device, storage and date
// rules, sorting, the check set and how it follows rows that leave), one device's group
// (its header text, height and folding) and the scrolling area of groups (their order,
// the last touched log, checks by path).
#include "ctrl_file_maker.h"
#include "gps_log_list.h"
#include "gps_log_list_widget.h"
#include "gps_scroll_area.h"
#include "viewer_filter_model.h"
#include "viewer_model.h"

#include "class_program_dir.h"
#include "td_modal.h"
#include "test_paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

position_item item(const QByteArray& path, bool on_device, const QByteArray& start, const QByteArray& imei,
                   const QByteArray& type = "CopCmd")
{
    position_item i;
    set_field(i.path, path);
    set_field(i.start_time, start);
    set_field(i.end_time, start);
    set_field(i.imei, imei);
    set_field(i.type, type);
    i.on_device = on_device;
    return i;
}

// The source rows a filter shows, in its order.
QList<int> shown(const viewer_filter_model& f)
{
    QList<int> out;
    for (int r = 0; r < f.rowCount(); ++r)
        out << f.mapToSource(f.index(r, 0)).row();
    return out;
}

QList<int> rows_of(const QModelIndexList& list)
{
    QList<int> out;
    for (const QModelIndex& i : list)
        out << i.row();
    return out;
}

class lists : public ::testing::Test
{
protected:
    void SetUp() override { class_program_dir::set_path(td_test::dist_dir()); }
    void TearDown() override { class_program_dir::set_path(QString()); }

    // Six logs of devices A and B, on the device and on the PC, one with an unreadable time.
    void six_logs()
    {
        model.append_items(
            {item("fs:/fm/A/0", true, "201305010000", "A"), item("/pc/A/1", false, "201304302359", "A"),
             item("/pc/B/2", false, "201305011200", "B"), item("fs:/fm/A/3", true, "201305012359", "A"),
             item("/pc/A/4", false, "garbage", "A"), item("fs:/fm/B/5", true, "201305020800", "B")});
    }

    // n PC logs of one device in a data folder, loaded as the viewer loads them; rows
    // are in the order the file system lists them.
    void pc_device(const QString& imei, const QString& title, int n, int first_day = 1)
    {
        const QString folder = data.filePath(QStringLiteral("position_logs/") + imei);
        QDir().mkpath(folder);
        QFile ctrl(folder + QStringLiteral("/__position_log_ctrl.ctrl"));
        ASSERT_TRUE(ctrl.open(QIODevice::WriteOnly));
        ctrl.write(ctrl_file_maker::header(0, "IMEI:" + imei.toLatin1(), title.toUtf8()));
        for (int i = 0; i < n; ++i) {
            const QString t = QStringLiteral("201305%1%2%3")
                                  .arg(first_day + i / 24, 2, 10, QLatin1Char('0'))
                                  .arg(i % 24, 2, 10, QLatin1Char('0'))
                                  .arg(QStringLiteral("0000"));
            QFile log(folder + QStringLiteral("/CopCmd") + t + t + QStringLiteral(".gpx"));
            ASSERT_TRUE(log.open(QIODevice::WriteOnly));
            log.write("<gpx/>");
        }
    }
    void load()
    {
        model.set_data_path(data.path());
        model.slot_load(2);
    }
    int row_of_path_suffix(const QString& suffix) const
    {
        for (int r = 0; r < model.rowCount(); ++r)
            if (field_text(model.get_item_at(r).path).endsWith(suffix))
                return r;
        return -1;
    }

    QTemporaryDir data;
    viewer_model model;
};

} // namespace

TEST_F(lists, the_filter_shows_one_device_its_storage_and_its_days_sorted_by_start)
{
    six_logs();
    const QDate may1(2013, 5, 1);
    struct
    {
        const char* what;
        QString imei;
        QDate start, end;
        bool device_only;
        QList<int> rows;
    } cases[] = {
        {"every device", "", {}, {}, false, {1, 0, 2, 3, 5, 4}},
        {"device A", "A", {}, {}, false, {1, 0, 3, 4}},
        {"a device without logs", "C", {}, {}, false, {}},
        {"one day, both ends included", "A", may1, may1, false, {0, 3}},
        {"only a start", "", may1, {}, false, {}},
        {"only an end: up to it, and unreadable days", "", {}, may1, false, {1, 0, 2, 3, 4}},
        {"on the device only", "A", {}, {}, true, {0, 3}},
        {"on the device, any device", "", {}, {}, true, {0, 3, 5}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        viewer_filter_model f(nullptr);
        f.set_device_only(t.device_only);
        f.setSourceModel(&model);
        f.slot_set_imei(t.imei);
        f.slot_set_duration(t.start, t.end);
        EXPECT_EQ(shown(f), t.rows);
    }
}

TEST_F(lists, the_filter_sorts_start_times_in_their_text_s_order_whatever_they_hold)
{
    // Twelve digits as logs give them, among times that are shorter, longer, not
    // digits, not ASCII or empty; equal times keep the model's order.
    const QByteArray starts[] = {
        "201305011200",      "2013050111599", "2013050112",     "201305011159",
        "20130501120",       "2013-05-01",    "201305011200",   "",
        "\xc3\xa9t\xc3\xa9", "2013050112001", "2013050112000x", "\xe5\xb9\xb4",
        "201212312359",      "Z01305011200",  "201305011201",
    };
    QList<position_item> rows;
    for (const QByteArray& start : starts)
        rows << item("/pc/" + QByteArray::number(rows.size()), false, start, "A");
    model.append_items(rows);
    auto in_text_order = [&] {
        QList<int> out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << r;
        auto text = [&](int row) { return field_text(model.get_item_at(row).start_time); };
        std::stable_sort(out.begin(), out.end(),
                         [&](int a, int b) { return QString::compare(text(a), text(b)) < 0; });
        return out;
    };

    viewer_filter_model f(nullptr);
    f.setSourceModel(&model);
    f.slot_set_imei(QStringLiteral("A"));
    EXPECT_EQ(shown(f), in_text_order());
    // Rows that arrive after a sort are sorted in by the next.
    model.append_item(item("/pc/late", false, "201001010000", "A"));
    f.slot_sort();
    EXPECT_EQ(shown(f), in_text_order());
}

TEST_F(lists, the_same_range_again_shows_what_arrived_since_in_time_order)
{
    six_logs();
    const QDate may1(2013, 5, 1);
    viewer_filter_model f(nullptr);
    f.setSourceModel(&model);
    f.slot_set_imei(QStringLiteral("A"));
    f.slot_set_duration(may1, may1);
    EXPECT_EQ(shown(f), (QList<int>{0, 3}));
    // Another day, another device, and one of that day earlier than the shown ones.
    model.append_items({item("/pc/A/6", false, "201305020000", "A"),
                        item("/pc/B/7", false, "201305010100", "B"),
                        item("/pc/A/8", false, "201305010000", "A")});
    f.slot_set_duration(may1, may1);
    EXPECT_EQ(shown(f), (QList<int>{0, 8, 3}));
    f.slot_set_duration(may1, may1.addDays(1));
    EXPECT_EQ(shown(f), (QList<int>{0, 8, 3, 6}));
}

TEST_F(lists, the_filter_keeps_its_check_set_and_shows_it)
{
    six_logs();
    viewer_filter_model f(nullptr);
    f.setSourceModel(&model);
    f.slot_sort(); // rows 1, 0, 2, 3, 5, 4
    QSignalSpy checks(&f, &viewer_filter_model::signal_index_checked);
    QSignalSpy clicks(&f, &viewer_filter_model::signal_item_clicked);
    QSignalSpy all(&f, &viewer_filter_model::signal_all_checked);

    EXPECT_TRUE(f.flags(f.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(f.flags(f.index(0, 4)) & Qt::ItemIsUserCheckable);
    f.slot_click_react(f.index(1, 0)); // source row 0
    f.slot_click_react(f.index(1, 0));
    f.slot_click_react(f.index(1, 4));
    ASSERT_EQ(checks.count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(checks[i][0].toModelIndex(), model.index(0, 0));
        EXPECT_EQ(checks[i][1].toBool(), i == 0);
        EXPECT_EQ(checks[i][2].toBool(), true);
    }
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toModelIndex(), model.index(0, 4));

    // A checked row that the range hides does not count for "all checked".
    f.slot_click_react(f.index(4, 0)); // source row 5, 2 May
    f.slot_set_duration(QDate(2013, 5, 1), QDate(2013, 5, 1));
    ASSERT_EQ(shown(f), (QList<int>{0, 2, 3}));
    all.clear();
    for (int r = 0; r < 3; ++r)
        f.slot_click_react(f.index(r, 0));
    EXPECT_EQ(all.last()[0].toBool(), true);
    EXPECT_EQ(f.data(f.index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(rows_of(f.checked_source_indexes()), (QList<int>{0, 2, 3, 5}));
    EXPECT_EQ(f.checked_proxy_indexes().size(), 3);
    EXPECT_EQ(f.checked_paths(), (QStringList{"fs:/fm/A/0", "/pc/B/2", "fs:/fm/A/3", "fs:/fm/B/5"}));
    EXPECT_TRUE(f.row_path_equals(1, QStringLiteral("/pc/B/2")));
    EXPECT_FALSE(f.row_path_equals(1, QStringLiteral("/pc/B/")));

    // Unchecking all also clears the hidden ones; checking all returns what it checked.
    EXPECT_TRUE(f.slot_select_all(false).isEmpty());
    EXPECT_TRUE(f.checked_source_indexes().isEmpty());
    EXPECT_EQ(rows_of(f.slot_select_all(true)), (QList<int>{0, 2, 3}));
    EXPECT_EQ(f.slot_set_checked(0), model.index(0, 0));
    EXPECT_FALSE(f.slot_set_checked(3).isValid());
}

TEST_F(lists, the_check_set_follows_rows_that_leave)
{
    for (int i = 0; i < 9; ++i)
        model.append_item(
            item("/gone/" + QByteArray::number(i), false, "20130501" + QByteArray::number(1000 + i), "A"));
    viewer_filter_model f(nullptr);
    f.setSourceModel(&model);
    f.slot_sort();
    f.slot_click_react(f.index(5, 0));
    f.slot_click_react(f.index(7, 0));
    QSignalSpy checks(&f, &viewer_filter_model::signal_index_checked);

    ASSERT_TRUE(model.remove_item_at(4)); // its file is not there: nothing stays behind
    EXPECT_EQ(rows_of(f.checked_source_indexes()), (QList<int>{4, 6}));
    EXPECT_EQ(checks.count(), 0);
    ASSERT_TRUE(model.remove_item_at(4)); // the checked one
    EXPECT_EQ(rows_of(f.checked_source_indexes()), (QList<int>{5}));
    ASSERT_EQ(checks.count(), 1);
    EXPECT_EQ(checks[0][0].toModelIndex().row(), 4);
    EXPECT_EQ(checks[0][1].toBool(), false);
    EXPECT_EQ(checks[0][2].toBool(), false);
    EXPECT_EQ(f.checked_paths(), QStringList{"/gone/7"});

    // An appended row moves nothing; a reload empties the set.
    model.append_item(item("/gone/new", false, "201305011100", "A"));
    EXPECT_EQ(f.checked_paths(), QStringList{"/gone/7"});
    model.slot_load(0);
    EXPECT_TRUE(f.checked_source_indexes().isEmpty());
}

// A logout takes the device's rows from between the PC rows of its group: they leave
// the list as one block (each removal costs a list's header a pass over every row),
// and the PC rows stay checked and in time order.
TEST_F(lists, device_rows_leave_a_sorted_list_as_one_block)
{
    // The device's rows first in the model, as a load lists them; the PC rows 0, 3, 6
    // and 9 fall between them in time.
    for (const bool device : {true, false})
        for (int i = 0; i < 12; ++i)
            if ((i % 3 != 0) == device)
                model.append_item(item((device ? "fs:/fm/" : "/pc/") + QByteArray::number(i), device,
                                       "20130501" + QByteArray::number(1000 + i), "A"));
    viewer_filter_model f(nullptr);
    f.setSourceModel(&model);
    f.slot_sort();
    gps_log_list view(nullptr);
    view.setModel(&f);
    f.slot_select_all(true);
    QSignalSpy removals(&f, &QAbstractItemModel::rowsRemoved);
    QSignalSpy checks(&f, &viewer_filter_model::signal_index_checked);

    model.clear_device_items();
    EXPECT_EQ(removals.count(), 1);
    EXPECT_EQ(checks.count(), 8);
    const QStringList pc{"/pc/0", "/pc/3", "/pc/6", "/pc/9"};
    EXPECT_EQ(f.checked_paths(), pc);
    ASSERT_EQ(f.rowCount(), 4);
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(f.row_path_equals(r, pc[r])) << r;
}

// Each leaving device row is unchecked by the time it is reported, the rows not yet
// reported still checked; a row checked twice over is reported once, and a PC row that
// arrived after the sort takes its place in time order when the device rows are gone.
TEST_F(lists, a_logout_unchecks_each_device_row_as_it_is_reported)
{
    for (const int i : {1, 2, 4, 5})
        model.append_item(
            item("fs:/fm/" + QByteArray::number(i), true, "20130501" + QByteArray::number(1000 + i), "A"));
    for (const int i : {0, 3})
        model.append_item(
            item("/pc/" + QByteArray::number(i), false, "20130501" + QByteArray::number(1000 + i), "A"));
    viewer_filter_model f(nullptr);
    f.setSourceModel(&model);
    f.slot_sort();
    model.append_item(item("/pc/early", false, "201305010959", "A"));
    ASSERT_EQ(shown(f), (QList<int>{4, 0, 1, 5, 2, 3, 6}));
    f.slot_select_all(true);
    f.slot_set_checked(1); // fs:/fm/1 a second time

    struct report
    {
        int row;
        bool checked;
        int check_state;
        int entries;
    };
    std::vector<report> reports;
    QObject::connect(&f, &viewer_filter_model::signal_index_checked, &f,
                     [&](const QModelIndex& source, bool checked, bool) {
                         reports.push_back({source.row(), checked,
                                            f.data(f.mapFromSource(source), Qt::CheckStateRole).toInt(),
                                            static_cast<int>(f.checked_paths().size())});
                     });
    QSignalSpy removals(&f, &QAbstractItemModel::rowsRemoved);
    model.clear_device_items();

    ASSERT_EQ(reports.size(), 4u);
    const int rows[] = {3, 2, 1, 0};
    const int entries[] = {7, 6, 5, 3};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reports[i].row, rows[i]);
        EXPECT_FALSE(reports[i].checked);
        EXPECT_EQ(reports[i].check_state, int(Qt::Unchecked));
        EXPECT_EQ(reports[i].entries, entries[i]);
    }
    EXPECT_EQ(removals.count(), 1);
    EXPECT_EQ(f.checked_paths(), (QStringList{"/pc/0", "/pc/3", "/pc/early"}));
    const QStringList in_time{"/pc/early", "/pc/0", "/pc/3"};
    ASSERT_EQ(f.rowCount(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(f.row_path_equals(r, in_time[r])) << r;
    EXPECT_EQ(f.data(f.index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

TEST_F(lists, the_filter_restyles_the_time_column)
{
    six_logs();
    viewer_filter_model f(nullptr);
    f.set_show_start_time(true);
    f.set_show_storage_icon(true);
    f.set_align_center(true);
    f.setSourceModel(&model);
    f.slot_sort();
    EXPECT_EQ(f.data(f.index(3, 4)).toString(), QStringLiteral("2013/05/01 23:59"));
    EXPECT_EQ(f.data(f.index(5, 4)).toString(), QString()); // unreadable
    EXPECT_EQ(f.data(f.index(0, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    const QIcon pc = qvariant_cast<QIcon>(f.data(f.index(0, 4), Qt::DecorationRole));
    const QIcon device = qvariant_cast<QIcon>(f.data(f.index(1, 4), Qt::DecorationRole));
    ASSERT_FALSE(pc.isNull());
    ASSERT_FALSE(device.isNull());
    EXPECT_NE(pc.pixmap(16).toImage(), device.pixmap(16).toImage());
    EXPECT_EQ(f.data(f.index(1, 1)).toString(), QStringLiteral("0"));
}

TEST(log_group, header_text_fits_twenty_columns)
{
    const QString wide(10, QChar(0x4F4D)); // 20 columns
    struct
    {
        QString name;
        QString shown;
    } cases[] = {
        {wide, QStringLiteral("  ") + wide},
        {wide + QChar(0x4F4D), QStringLiteral("  ") + QString(9, QChar(0x4F4D)) + QStringLiteral("..")},
        {QString(21, QLatin1Char('a')),
         QStringLiteral("  ") + QString(18, QLatin1Char('a')) + QStringLiteral("..")},
        {QString(20, QLatin1Char('a')), QStringLiteral("  ") + QString(20, QLatin1Char('a'))},
        {QString(19, QLatin1Char('a')), QString(18, QLatin1Char('a'))},
        {QString(18, QLatin1Char('a')), QString(18, QLatin1Char('a'))},
        // Half-width katakana count one column each.
        {QString(20, QChar(0xFF71)), QStringLiteral("  ") + QString(20, QChar(0xFF71))},
        // 17 ASCII and a wide one: taken while below 18, 19 columns, shown whole.
        {QString(17, QLatin1Char('a')) + QChar(0x4F4D), QString(17, QLatin1Char('a')) + QChar(0x4F4D)},
        {QStringLiteral("A&B"), QStringLiteral("A&&B")},
        {QString(), QString()},
    };
    for (const auto& t : cases)
        EXPECT_EQ(gps_log_list_widget::elide_device_name(t.name), t.shown) << t.name.toStdString();

    QPushButton b;
    b.setText(gps_log_list_widget::elide_device_name(QStringLiteral("A&B")));
    EXPECT_EQ(b.text().replace(QStringLiteral("&&"), QStringLiteral("&")), QStringLiteral("A&B"));
}

TEST_F(lists, a_group_is_as_tall_as_its_rows_and_folds)
{
    pc_device(QStringLiteral("111"), QStringLiteral("Alpha"), 3);
    load();
    gps_log_list_widget group(&model, 0, nullptr);
    auto* table = group.findChild<gps_log_list*>(QStringLiteral("tableView"));
    auto* header = group.findChild<QPushButton*>(QStringLiteral("btn_device_name"));
    ASSERT_TRUE(table && header);
    table->verticalHeader()->setMinimumSectionSize(20);
    table->verticalHeader()->setDefaultSectionSize(20);
    group.set_device(QStringLiteral("111"), QStringLiteral("Alpha"));
    group.watch_row_count();
    group.show();
    EXPECT_EQ(header->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(group.imei(), QStringLiteral("111"));
    EXPECT_EQ(group.maximumHeight(), 38 + 3 * 20);
    EXPECT_EQ(group.minimumHeight(), 38 + 3 * 20);
    EXPECT_TRUE(header->styleSheet().contains(QStringLiteral("title_bg_1_list_1.png")));

    header->click();
    EXPECT_TRUE(group.is_collapsed());
    EXPECT_EQ(group.maximumHeight(), 38);
    EXPECT_TRUE(table->isHidden());
    EXPECT_TRUE(header->styleSheet().contains(QStringLiteral("title_bg_1_list_0.png")));
    header->click();
    EXPECT_FALSE(group.is_collapsed());
    EXPECT_FALSE(table->isHidden());
    EXPECT_TRUE(header->styleSheet().contains(QStringLiteral("title_bg_1_list_1.png")));

    // A range without its logs hides the whole group; all days show it again.
    group.slot_set_filter_duration(QDate(2014, 1, 1), QDate(2014, 1, 2));
    EXPECT_TRUE(group.isHidden());
    group.slot_set_filter_duration(QDate(), QDate());
    EXPECT_FALSE(group.isHidden());
    EXPECT_EQ(group.maximumHeight(), 98);

    // Keys do nothing; a click checks the row and selects it.
    QSignalSpy checks(&group, &gps_log_list_widget::signal_index_checked);
    for (int key : {Qt::Key_Down, Qt::Key_Space, Qt::Key_Up}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(table, &press);
    }
    EXPECT_EQ(checks.count(), 0);
    EXPECT_TRUE(group.checked_paths().isEmpty());

    const QModelIndexList all = group.select_all(true);
    ASSERT_EQ(all.size(), 3);
    ASSERT_EQ(checks.count(), 3);
    for (const QList<QVariant>& c : checks) {
        EXPECT_EQ(c[1].toBool(), true);
        EXPECT_EQ(c[2].toInt(), 0);
        EXPECT_EQ(c[3].toBool(), false);
    }
    checks.clear();
    EXPECT_TRUE(group.select_all(false).isEmpty());
    EXPECT_EQ(checks.count(), 0);

    // Check by path: every shown row with that path; the others come back.
    const QString first = field_text(model.get_item_at(0).path);
    const QStringList left = group.check_paths({first, QString(), QStringLiteral("/nowhere")});
    EXPECT_EQ(left, QStringList{QStringLiteral("/nowhere")});
    EXPECT_EQ(group.checked_paths(), QStringList{first});
    ASSERT_EQ(checks.count(), 1);
    EXPECT_EQ(checks[0][0].toModelIndex(), model.index(0, 0));
}

TEST_F(lists, the_area_builds_one_group_per_device_in_imei_order)
{
    gps_scroll_area area(nullptr);
    EXPECT_EQ(area.group_count(), 0);
    QModelIndexList out{QModelIndex()};
    int id = 7;
    EXPECT_FALSE(area.get_checked_indexes(0, out, id));
    EXPECT_EQ(id, 7);
    EXPECT_TRUE(area.get_checked_indexes().isEmpty());
    EXPECT_TRUE(area.checked_paths().isEmpty());
    EXPECT_TRUE(area.select_all(true).isEmpty());

    // Seven devices: the styles run out after five and the last one repeats.
    for (int d = 7; d >= 1; --d)
        pc_device(QString::number(d * 111), QStringLiteral("Device %1").arg(d), 2);
    load();
    area.set_model(&model);
    area.resize(260, 400);
    area.show();
    ASSERT_EQ(area.group_count(), 7);
    for (int g = 0; g < 7; ++g) {
        EXPECT_EQ(area.group(g)->imei(), QString::number((g + 1) * 111));
        EXPECT_EQ(area.group(g)->get_list_id(), g);
    }
    EXPECT_TRUE(
        area.group(6)->findChild<QPushButton*>()->styleSheet().contains(QStringLiteral("title_bg_5_list_1")));
    EXPECT_FALSE(area.get_checked_indexes(-1, out, id));
    EXPECT_FALSE(area.get_checked_indexes(7, out, id));

    // Select all reports each row, group by group; a rebuild starts unchecked.
    QSignalSpy checks(&area, &gps_scroll_area::signal_index_checked);
    EXPECT_EQ(area.select_all(true).size(), 14);
    EXPECT_EQ(checks.count(), 14);
    ASSERT_TRUE(area.get_checked_indexes(1, out, id));
    EXPECT_EQ(out.size(), 2);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(area.checked_paths().size(), 14);
    area.set_model(&model);
    EXPECT_TRUE(area.get_checked_indexes().isEmpty());

    // No connected device: the name of the first group is not changed.
    const QString before = area.group(0)->findChild<QPushButton*>()->text();
    area.update_device_name(QStringLiteral("Renamed"));
    EXPECT_EQ(area.group(0)->findChild<QPushButton*>()->text(), before);

    // Dates reach every group; all days show every log again.
    area.slot_filter_date(QDate(2014, 1, 1), QDate(2014, 1, 1));
    for (int g = 0; g < 7; ++g)
        EXPECT_TRUE(area.group(g)->isHidden());
    area.slot_all_day();
    for (int g = 0; g < 7; ++g)
        EXPECT_FALSE(area.group(g)->isHidden());

    QStringList paths{field_text(model.get_item_at(3).path), QStringLiteral("/nowhere")};
    area.check_paths(paths);
    EXPECT_EQ(paths, QStringList{QStringLiteral("/nowhere")});
    EXPECT_EQ(rows_of(area.get_checked_indexes()), QList<int>{3});
}

TEST_F(lists, the_last_touched_log_follows_its_row)
{
    pc_device(QStringLiteral("111"), QStringLiteral("Alpha"), 9);
    load();
    gps_scroll_area area(nullptr);
    area.set_model(&model);
    ASSERT_EQ(area.group_count(), 1);
    viewer_filter_model* f = area.group(0)->get_filter();
    auto proxy_of = [&](int source_row) { return f->mapFromSource(model.index(source_row, 0)); };
    const QString log3 = field_text(model.get_item_at(3).path);
    QSignalSpy clicks(&area, &gps_scroll_area::signal_item_clicked);
    QSignalSpy checks(&area, &gps_scroll_area::signal_index_checked);

    f->slot_click_react(proxy_of(7).siblingAtColumn(4));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_FALSE(clicks[0][1].toModelIndex().isValid());
    f->slot_click_react(proxy_of(3));
    ASSERT_EQ(checks.count(), 1);
    EXPECT_EQ(checks[0][3].toModelIndex().row(), 7);
    EXPECT_EQ(area.get_last_index().row(), 3);
    f->slot_click_react(proxy_of(5));
    f->slot_click_react(proxy_of(2));
    f->slot_click_react(proxy_of(3)); // 3 unchecked again ...
    f->slot_click_react(proxy_of(3)); // ... and checked: the last touched
    ASSERT_EQ(area.get_last_index().row(), 3);
    checks.clear();

    ASSERT_TRUE(model.remove_item_at(5));
    EXPECT_EQ(area.get_last_index().row(), 3);
    ASSERT_TRUE(model.remove_item_at(2));
    EXPECT_EQ(area.get_last_index().row(), 2);
    EXPECT_EQ(field_text(model.get_item_at(2).path), log3);
    // A row that no group has checked leaves too: last_index still names its log.
    ASSERT_TRUE(model.remove_item_at(0));
    EXPECT_EQ(area.get_last_index().row(), 1);
    EXPECT_EQ(field_text(model.get_item_at(1).path), log3);
    ASSERT_EQ(checks.count(), 2); // rows 5 and 2, each with the log touched before
    EXPECT_EQ(checks[0][3].toModelIndex().row(), 3);
    EXPECT_EQ(checks[0][4].toBool(), false);
    ASSERT_TRUE(model.remove_item_at(1));
    EXPECT_FALSE(area.get_last_index().isValid());
    EXPECT_FALSE(QFile::exists(log3));
}

TEST_F(lists, the_scroll_bar_stands_beside_the_group_headers_never_over_their_arrows)
{
    for (int d = 1; d <= 7; ++d)
        pc_device(QString::number(d * 111), QStringLiteral("Device %1").arg(d), 2);
    load();
    // As in the viewer: the area in a layout, at the groups' width when nothing scrolls.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* area = new gps_scroll_area(&window);
    area->setMinimumWidth(248);
    area->setMaximumWidth(248);
    layout->addWidget(area);
    area->set_model(&model);
    window.resize(400, 300);
    window.show();
    QApplication::processEvents();

    const QScrollBar* bar = area->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const QRect viewport = area->viewport()->geometry();
    EXPECT_LE(viewport.right(), bar->mapTo(area, QPoint(0, 0)).x());
    for (int g = 0; g < area->group_count(); ++g) {
        const QWidget* header = area->group(g)->findChild<QPushButton*>(QStringLiteral("btn_device_name"));
        const QPoint left = header->mapTo(area, QPoint(0, 0));
        EXPECT_GE(left.x(), viewport.left()) << g;
        EXPECT_LE(left.x() + header->width() - 1, viewport.right()) << g;
    }

    // Tall enough for every group, the area narrows to the groups' width again.
    window.resize(400, 2000);
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(area->viewport()->width(), 248);
}
