#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QModelIndexList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <vector>

class viewer_model;

// The sorting and filtering view of the position-log model that every log list owns:
// the logs of one device (or all), optionally only those on the device, optionally
// only those that start within a date range, sorted by start time. It keeps the check
// state of its rows itself, as source indexes in column 0 in ascending row order; they
// are persistent, so that they move with their rows when rows before them leave.
class viewer_filter_model : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit viewer_filter_model(QObject* parent);

    // Options: each only stores its flag; set them before a view first reads rows.
    void set_align_center(bool on) { align_center = on; }
    void set_show_storage_icon(bool on) { show_storage_icon = on; }
    void set_show_start_time(bool on) { show_start_time = on; }
    void set_device_only(bool on) { device_only = on; }
    // Rows of one time look alike (a log and its conversions): each row gets its file
    // name as its tool tip, its format after its times where another shown row has the
    // same times and, over a range of several days, its date before its times.
    void set_tell_rows_apart(bool on) { tell_rows_apart = on; }
    // The sorts put the latest start first.
    void set_newest_first(bool on) { newest_first = on; }

    // The number of shown rows; every top-level query also reports it through
    // signal_filter_row_count_changed.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void setSourceModel(QAbstractItemModel* source) override;

    QModelIndexList checked_source_indexes() const;
    // Whether checked_source_indexes would list any, without listing them: asked again
    // as each checked row leaves.
    bool has_checked() const { return checked_indexes.size() > dropped_count; }
    QModelIndexList checked_proxy_indexes() const;
    QStringList checked_paths() const;
    bool row_path_equals(int row, const QString& path) const;
    QString get_imei() const { return imei; }

signals:
    void signal_item_clicked(const QModelIndex& index);
    void signal_index_checked(const QModelIndex& index, bool checked, bool by_click);
    void signal_all_checked(bool all);
    void signal_filter_row_count_changed(int count) const;

public slots:
    void slot_click_react(const QModelIndex& index);
    void slot_set_duration(const QDate& start, const QDate& end);
    void slot_set_imei(const QString& imei);
    void slot_source_dataing(const QModelIndex& source_index);
    void slot_sort();
    QModelIndexList slot_select_all(bool checked);
    QModelIndex slot_set_checked(int row);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    viewer_model* source_model() const;
    int checked_index_of(const QModelIndex& source_index) const;
    void sort_checked();
    void insert_checked(const QModelIndex& source_index);
    void drop_gone_checked();
    void clear_checked();
    bool row_on_device(int source_row) const;
    void gather_leaving(int first, int last);
    void sort_with_keys(int column, Qt::SortOrder order);

    // A source row's start time as a number that sorts as its text does (start_key).
    quint64 start_key_of(int source_row) const;
    // Whether another shown row has the same start and end as this source row.
    bool times_shared(int source_row) const;
    QString times_of(int source_row) const;

    // How many shown rows have each start and end, counted when first asked after the
    // shown rows changed (empty and stale: recounted).
    mutable QHash<QString, int> times_counts;
    mutable bool times_counted = false;

    // One start key per source row during sort_with_keys (0: not read yet), empty otherwise.
    mutable std::vector<quint64> sort_keys;
    // The source as the log model, kept: the sort and the filter ask for it per row.
    QPointer<viewer_model> log_model;
    // A row that is about to leave is only marked dropped: it keeps its place in the row
    // order until it is gone, so that a run of leaving rows costs no removal each.
    struct checked_entry
    {
        QPersistentModelIndex index;
        bool dropped;
    };
    std::vector<checked_entry> checked_indexes;
    size_t dropped_count = 0;
    // Source rows about to leave together, sorted after all others until they are gone
    // (leaving_first > leaving_last when none).
    int leaving_first = 0;
    int leaving_last = -1;
    QDate start_date;
    QDate end_date;
    QString imei;
    QByteArray imei_ascii; // the IMEI's bytes when it is ASCII, else empty
    bool align_center = false;
    bool show_storage_icon = false;
    bool show_start_time = false;
    bool device_only = false;
    bool tell_rows_apart = false;
    bool newest_first = false;
};
