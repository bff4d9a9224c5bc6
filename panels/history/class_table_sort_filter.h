#pragma once

#include <QSortFilterProxyModel>

// Passes the records of one history type, in the source's order; none until
// a type is chosen, and never those of no known type.
class class_table_sort_filter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit class_table_sort_filter(QObject* parent = nullptr);

public slots:
    void slot_set_history_type(int type);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    int history_type = -1;
};
