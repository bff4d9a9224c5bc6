#pragma once

#include <QTableView>

class QKeyEvent;

// The schedule list: headerless, no grid, whole rows, driven by the mouse
// alone. The page selects rows itself; the user's clicks select nothing.
class class_scheduled_position_view : public QTableView
{
    Q_OBJECT

public:
    explicit class_scheduled_position_view(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
