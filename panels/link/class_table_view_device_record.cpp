#include "class_table_view_device_record.h"

#include <QHeaderView>

class_table_view_device_record::class_table_view_device_record(QWidget* parent) : QTableView(parent)
{
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->setStretchLastSection(true);
    // Wide enough for the translated column titles.
    horizontalHeader()->setDefaultSectionSize(200);
}

void class_table_view_device_record::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    // Model name, port and protocol set mean nothing to a user.
    for (int column : {0, 2, 3})
        hideColumn(column);
}

void class_table_view_device_record::selectionChanged(const QItemSelection& selected,
                                                      const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
}
