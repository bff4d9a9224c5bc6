#pragma once

#include <QTableView>

// The table of found devices: whole rows, no row numbers, and only the
// columns a user needs (device name, state, connect state).
class class_table_view_device_record : public QTableView
{
    Q_OBJECT

public:
    explicit class_table_view_device_record(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
