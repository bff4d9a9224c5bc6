/*
 * Passes the table rows whose type column equals the chosen type; each new choice has the rows
 * tested again.
 */
#include "class_table_sort_filter.h"

#include "class_tablemodel.h"

class_table_sort_filter::class_table_sort_filter(QObject* parent) : QSortFilterProxyModel(parent) {}

void class_table_sort_filter::slot_set_history_type(int type)
{
    history_type = type;
    invalidateFilter();
}

bool class_table_sort_filter::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    const QModelIndex type = sourceModel()->index(source_row, class_tablemodel::type_column, source_parent);
    if (!type.isValid())
        return false;
    const int value = type.data().toInt();
    // Before a choice history_type is -1 as well, so equality alone would let records of unknown
    // type through.
    return value != -1 && value == history_type;
}
