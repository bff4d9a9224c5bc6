#include "viewer_filter_model.h"

#include "class_program_dir.h"
#include "viewer_model.h"

#include <QHash>
#include <QIcon>
#include <QTime>

#include <algorithm>
#include <cstring>

namespace {

// Day numbers as the filter compares them: a null or invalid date is day 0.
uint day_number(const QDate& date)
{
    return date.isValid() ? static_cast<uint>(date.toJulianDay()) : 0u;
}

const QIcon& storage_icon(bool on_device)
{
    // One picture per program folder; tests point the units at folders of their own.
    static QHash<QString, QIcon> icons;
    const QString path = class_program_dir::resolve(
        on_device ? QStringLiteral("resource/pic/default/viewer/ic_list_device.png")
                  : QStringLiteral("resource/pic/default/viewer/ic_list_pc.png"));
    auto it = icons.find(path);
    if (it == icons.end())
        it = icons.insert(path, QIcon(path));
    return *it;
}

bool is_ascii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// A start time of twelve ASCII digits (yyyyMMddhhmm, as every log gives it) as its
// number plus 2, which orders such times as their texts; 1 for any other text.
quint64 start_key(const position_item& item)
{
    const char* t = item.start_time;
    if (t[12] != 0)
        return 1;
    quint64 key = 0;
    for (int i = 0; i < 12; ++i) {
        if (t[i] < '0' || t[i] > '9')
            return 1;
        key = key * 10 + static_cast<quint64>(t[i] - '0');
    }
    return key + 2;
}

// Whether a field's text equals an ASCII text (given as its bytes; empty for a text
// that is not ASCII); false when the field is not ASCII, so that the caller compares
// them as texts.
template <std::size_t N>
bool same_ascii_text(const char (&field)[N], const QByteArray& ascii, bool& same)
{
    const int n = static_cast<int>(qstrnlen(field, N));
    for (int i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(field[i]) & 0x80)
            return false;
    }
    if (ascii.isEmpty())
        return false;
    same = n == ascii.size() && std::memcmp(field, ascii.constData(), static_cast<std::size_t>(n)) == 0;
    return true;
}

} // namespace

viewer_filter_model::viewer_filter_model(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Rows that arrive later stay in source order until the next sort.
    setDynamicSortFilter(false);
    // First connected, so that a view asking for texts on these signals sees the new rows
    // counted.
    const auto recount = [this] { times_counted = false; };
    connect(this, &QAbstractItemModel::rowsInserted, this, recount);
    connect(this, &QAbstractItemModel::rowsRemoved, this, recount);
    connect(this, &QAbstractItemModel::modelReset, this, recount);
    connect(this, &QAbstractItemModel::layoutChanged, this, recount);
}

viewer_model* viewer_filter_model::source_model() const
{
    return log_model;
}

void viewer_filter_model::setSourceModel(QAbstractItemModel* source)
{
    if (viewer_model* old = source_model())
        disconnect(old, nullptr, this, nullptr);
    clear_checked();
    QSortFilterProxyModel::setSourceModel(source);
    log_model = qobject_cast<viewer_model*>(source);
    if (viewer_model* model = source_model()) {
        // Direct: the checked set must follow a row before the row leaves.
        connect(model, &viewer_model::signal_dataing, this, &viewer_filter_model::slot_source_dataing,
                Qt::DirectConnection);
        // After a reset the rows the set names are other logs.
        connect(model, &QAbstractItemModel::modelReset, this, [this] { clear_checked(); });
        connect(model, &viewer_model::signal_rows_leaving, this, &viewer_filter_model::gather_leaving,
                Qt::DirectConnection);
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
            leaving_first = 0;
            leaving_last = -1;
            drop_gone_checked();
        });
    }
}

int viewer_filter_model::rowCount(const QModelIndex& parent) const
{
    // Rows of a table have no children; such a query must not hide the list.
    if (parent.isValid())
        return 0;
    const int n = QSortFilterProxyModel::rowCount(parent);
    emit signal_filter_row_count_changed(n);
    return n;
}

bool viewer_filter_model::row_on_device(int source_row) const
{
    const viewer_model* model = source_model();
    return model && model->get_item_at(source_row).on_device;
}

bool viewer_filter_model::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    // A filter of a long list reads every row: the log model's rows are read in place.
    const viewer_model* model = source_model();
    const position_item* item = model && !source_parent.isValid() ? model->row_here(source_row) : nullptr;
    bool same_imei = false;
    if (item && (imei.isEmpty() || same_ascii_text(item->imei, imei_ascii, same_imei))) {
        if (!imei.isEmpty() && !same_imei)
            return false;
        if (device_only && !item->on_device)
            return false;
        if (start_date.isNull() && end_date.isNull())
            return true;
        const uint day = day_number(start_date_of(*item));
        return day_number(start_date) <= day && day <= day_number(end_date);
    }
    const QAbstractItemModel* source = sourceModel();
    const QModelIndex start = source->index(source_row, 5, source_parent);
    const QModelIndex device = source->index(source_row, 7, source_parent);
    const QModelIndex storage = source->index(source_row, 2, source_parent);
    if (!start.isValid() || !device.isValid() || !storage.isValid())
        return false;
    if (!imei.isEmpty() && source->data(device).toString() != imei)
        return false;
    // The storage flag itself, not its translated word, which two contexts translate.
    if (device_only && !row_on_device(source_row))
        return false;
    if (start_date.isNull() && end_date.isNull())
        return true;
    const QString text = source->data(start).toString();
    const uint day =
        day_number(QDate(text.midRef(0, 4).toInt(), text.midRef(4, 2).toInt(), text.midRef(6, 2).toInt()));
    return day_number(start_date) <= day && day <= day_number(end_date);
}

QVariant viewer_filter_model::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (index.column() == 0 && role == Qt::CheckStateRole)
        return checked_index_of(mapToSource(index)) >= 0 ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole && align_center)
        return int(Qt::AlignCenter);
    if (index.column() == 4 && role == Qt::DisplayRole && show_start_time) {
        const QString text =
            QSortFilterProxyModel::data(index.siblingAtColumn(5), Qt::DisplayRole).toString();
        const QDate date = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
        const QTime time = QTime::fromString(text.mid(8), QStringLiteral("HHmm"));
        if (text.size() != 12 || !date.isValid() || !time.isValid())
            return QString();
        return date.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ') +
               time.toString(QStringLiteral("HH:mm"));
    }
    if (tell_rows_apart && role == Qt::ToolTipRole)
        return QSortFilterProxyModel::data(index.siblingAtColumn(1), Qt::DisplayRole);
    if (tell_rows_apart && index.column() == 4 && role == Qt::DisplayRole) {
        QString text = QSortFilterProxyModel::data(index, role).toString();
        if (start_date.isValid() && end_date.isValid() && start_date != end_date) {
            const QString start =
                QSortFilterProxyModel::data(index.siblingAtColumn(5), Qt::DisplayRole).toString();
            const QDate date = QDate::fromString(start.left(8), QStringLiteral("yyyyMMdd"));
            // The year only where the range crosses one: the row has little room.
            const QString format =
                start_date.year() == end_date.year() ? QStringLiteral("MM/dd") : QStringLiteral("yyyy/MM/dd");
            if (date.isValid())
                text = date.toString(format) + QLatin1Char(' ') + text;
        }
        // A log and its conversions differ only in their format: said where it is needed,
        // since the row has little room.
        if (times_shared(mapToSource(index).row())) {
            const QString name =
                QSortFilterProxyModel::data(index.siblingAtColumn(1), Qt::DisplayRole).toString();
            const int dot = name.lastIndexOf(QLatin1Char('.'));
            if (dot >= 0)
                text = tr("%1 %2", "a log's times, then its file's format (KML, GPX, CSV or NMEA)")
                           .arg(text, name.mid(dot + 1).toUpper());
        }
        return text;
    }
    if (index.column() == 4 && role == Qt::DecorationRole && show_storage_icon)
        return storage_icon(row_on_device(mapToSource(index).row()));
    return QSortFilterProxyModel::data(index, role);
}

Qt::ItemFlags viewer_filter_model::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QSortFilterProxyModel::flags(index);
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

int viewer_filter_model::checked_index_of(const QModelIndex& source_index) const
{
    // The set is in ascending row order; a dropped entry keeps its row until it is gone.
    auto it = std::lower_bound(checked_indexes.cbegin(), checked_indexes.cend(), source_index.row(),
                               [](const checked_entry& e, int row) { return e.index.row() < row; });
    for (; it != checked_indexes.cend() && it->index.row() == source_index.row(); ++it) {
        if (!it->dropped && it->index == source_index)
            return static_cast<int>(it - checked_indexes.cbegin());
    }
    return -1;
}

void viewer_filter_model::sort_checked()
{
    std::stable_sort(
        checked_indexes.begin(), checked_indexes.end(),
        [](const checked_entry& a, const checked_entry& b) { return a.index.row() < b.index.row(); });
}

void viewer_filter_model::insert_checked(const QModelIndex& source_index)
{
    auto it = std::upper_bound(checked_indexes.begin(), checked_indexes.end(), source_index.row(),
                               [](int row, const checked_entry& e) { return row < e.index.row(); });
    checked_indexes.insert(it, checked_entry{QPersistentModelIndex(source_index), false});
}

void viewer_filter_model::drop_gone_checked()
{
    // One pass for a whole block of rows; a row that left unannounced leaves no entry
    // behind to break the row order either.
    checked_indexes.erase(
        std::remove_if(checked_indexes.begin(), checked_indexes.end(),
                       [](const checked_entry& e) { return e.dropped || !e.index.isValid(); }),
        checked_indexes.end());
    dropped_count = 0;
}

void viewer_filter_model::clear_checked()
{
    checked_indexes.clear();
    dropped_count = 0;
}

QModelIndexList viewer_filter_model::checked_source_indexes() const
{
    QModelIndexList out;
    out.reserve(static_cast<int>(checked_indexes.size()));
    for (const checked_entry& e : checked_indexes) {
        if (!e.dropped && e.index.isValid())
            out.append(e.index);
    }
    return out;
}

void viewer_filter_model::slot_click_react(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != this)
        return;
    const QModelIndex source = mapToSource(index);
    if (index.column() != 0) {
        emit signal_item_clicked(source);
        return;
    }
    const int at = checked_index_of(source);
    if (at < 0) {
        insert_checked(source);
        emit signal_index_checked(source, true, true);
    } else {
        checked_indexes.erase(checked_indexes.begin() + at);
        emit signal_index_checked(source, false, true);
    }
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // Only the checked rows that are shown count: a hidden checked row must not make
    // the list look all checked.
    int shown_checked = 0;
    for (const checked_entry& e : checked_indexes) {
        if (!e.dropped && mapFromSource(e.index).isValid())
            ++shown_checked;
    }
    emit signal_all_checked(QSortFilterProxyModel::rowCount() == shown_checked);
}

void viewer_filter_model::slot_set_duration(const QDate& start, const QDate& end)
{
    // The same range again filters the same rows: the log model's rows never change in
    // place, and rows added since were filtered as they came. Only the sort is due.
    const bool same = log_model && start == start_date && end == end_date;
    start_date = start;
    end_date = end;
    if (!same)
        invalidateFilter();
    slot_sort();
}

void viewer_filter_model::slot_set_imei(const QString& device_imei)
{
    imei = device_imei;
    imei_ascii = is_ascii(device_imei) ? device_imei.toLatin1() : QByteArray();
    invalidateFilter();
    slot_sort();
}

bool viewer_filter_model::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool left_leaves = left.row() >= leaving_first && left.row() <= leaving_last;
    const bool right_leaves = right.row() >= leaving_first && right.row() <= leaving_last;
    if (left_leaves != right_leaves)
        return right_leaves;
    // The start times as the log model holds them: a sort of a long list compares them
    // some n log n times, each time as two texts made for it otherwise.
    if (left.column() == 5 && right.column() == 5 && sortRole() == Qt::DisplayRole &&
        sortCaseSensitivity() == Qt::CaseSensitive && !isSortLocaleAware()) {
        const quint64 a = start_key_of(left.row());
        const quint64 b = a > 1 ? start_key_of(right.row()) : 0;
        if (a > 1 && b > 1)
            return a < b;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

void viewer_filter_model::gather_leaving(int first, int last)
{
    // Rows that leave between rows that stay would each gap be removed on its own, and
    // every removal costs the list's header a pass over all its rows. Sorted last they
    // leave as one block; the rows that stay keep their order.
    int shown_leaving = 0;
    for (int row = first; row <= last && shown_leaving < 2; ++row) {
        if (mapFromSource(sourceModel()->index(row, 0)).isValid())
            ++shown_leaving;
    }
    if (shown_leaving < 2 || sortColumn() < 0)
        return;
    const int column = sortColumn();
    const Qt::SortOrder order = sortOrder();
    leaving_first = first;
    leaving_last = last;
    // The same column again would be taken as sorted already.
    sort(-1, order);
    sort_with_keys(column, order);
}

quint64 viewer_filter_model::start_key_of(int source_row) const
{
    const bool kept = source_row >= 0 && static_cast<std::size_t>(source_row) < sort_keys.size();
    if (kept && sort_keys[static_cast<std::size_t>(source_row)] != 0)
        return sort_keys[static_cast<std::size_t>(source_row)];
    const viewer_model* model = source_model();
    const position_item* item = model ? model->row_here(source_row) : nullptr;
    const quint64 key = item ? start_key(*item) : 1;
    if (kept)
        sort_keys[static_cast<std::size_t>(source_row)] = key;
    return key;
}

QString viewer_filter_model::times_of(int source_row) const
{
    const viewer_model* model = source_model();
    if (const position_item* item = model ? model->row_here(source_row) : nullptr)
        return field_text(item->start_time) + QLatin1Char('-') + field_text(item->end_time);
    const QAbstractItemModel* source = sourceModel();
    return source->index(source_row, 5).data().toString() + QLatin1Char('-') +
           source->index(source_row, 6).data().toString();
}

bool viewer_filter_model::times_shared(int source_row) const
{
    if (source_row < 0 || !sourceModel())
        return false;
    if (!times_counted) {
        times_counts.clear();
        const int n = QSortFilterProxyModel::rowCount();
        for (int row = 0; row < n; ++row)
            ++times_counts[times_of(mapToSource(index(row, 0)).row())];
        times_counted = true;
    }
    return times_counts.value(times_of(source_row)) > 1;
}

void viewer_filter_model::sort_with_keys(int column, Qt::SortOrder order)
{
    // Each row's start time is read once, into one array for the whole sort, instead of
    // from its own place in memory at every comparison of a long list.
    if (const viewer_model* model = source_model())
        sort_keys.assign(static_cast<std::size_t>(model->rowCount()), 0);
    sort(column, order);
    sort_keys.clear();
    sort_keys.shrink_to_fit();
}

void viewer_filter_model::slot_sort()
{
    sort_with_keys(5, newest_first ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void viewer_filter_model::slot_source_dataing(const QModelIndex& source_index)
{
    // A row that is about to leave: when it is checked it leaves the set now and is
    // reported; its entries go with the row, the checked rows after it move up by
    // themselves (and an appended row moves nothing).
    const int found = checked_index_of(source_index);
    if (found < 0)
        return;
    // A row checked twice over (by path) leaves with all its entries.
    for (auto it = checked_indexes.begin() + found;
         it != checked_indexes.end() && it->index.row() == source_index.row(); ++it) {
        if (it->index == source_index && !it->dropped) {
            it->dropped = true;
            ++dropped_count;
        }
    }
    emit signal_index_checked(source_index, false, false);
}

QModelIndexList viewer_filter_model::slot_select_all(bool checked)
{
    clear_checked();
    QModelIndexList now_checked;
    const int n = rowCount();
    if (checked) {
        for (int row = 0; row < n; ++row) {
            now_checked.append(mapToSource(index(row, 0)));
            checked_indexes.push_back(checked_entry{QPersistentModelIndex(now_checked.last()), false});
        }
        sort_checked();
    }
    if (n > 0)
        emit dataChanged(index(0, 0), index(n - 1, 0), {Qt::CheckStateRole});
    return now_checked;
}

QModelIndex viewer_filter_model::slot_set_checked(int row)
{
    const int n = rowCount();
    if (row < 0 || row >= n)
        return QModelIndex();
    const QModelIndex source = mapToSource(index(row, 0));
    insert_checked(source);
    emit dataChanged(index(0, 0), index(n - 1, 0), {Qt::CheckStateRole});
    return source;
}

QModelIndexList viewer_filter_model::checked_proxy_indexes() const
{
    // Checked rows that the filter hides have no index here.
    QModelIndexList out;
    for (const checked_entry& e : checked_indexes) {
        if (e.dropped)
            continue;
        const QModelIndex p = mapFromSource(e.index);
        if (p.isValid())
            out.append(p);
    }
    return out;
}

QStringList viewer_filter_model::checked_paths() const
{
    QStringList out;
    const viewer_model* model = source_model();
    for (const checked_entry& e : checked_indexes) {
        if (!e.dropped && e.index.isValid())
            out.append(model ? field_text(model->get_item_at(e.index.row()).path) : QString());
    }
    return out;
}

bool viewer_filter_model::row_path_equals(int row, const QString& path) const
{
    const viewer_model* model = source_model();
    const QModelIndex proxy = index(row, 0);
    if (!model || !proxy.isValid())
        return false;
    return field_bytes(model->get_item_at(mapToSource(proxy).row()).path) == path.toUtf8();
}
