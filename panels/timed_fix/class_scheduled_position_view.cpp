/*
 * Sets up a table view whose columns are laid out as soon as a model is attached.
 */
#include "class_scheduled_position_view.h"

#include <QHeaderView>

class_scheduled_position_view::class_scheduled_position_view(QWidget* parent) : QTableView(parent)
{
    verticalHeader()->hide();
    horizontalHeader()->hide();
    setShowGrid(false);
}

void class_scheduled_position_view::setModel(QAbstractItemModel* model)
{
    // The base call comes first because columns 0 to 2 exist only once the model is attached; a
    // null model has none to configure.
    QTableView::setModel(model);
    if (!model)
        return;
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::NoSelection);
    hideColumn(2);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
}

void class_scheduled_position_view::keyPressEvent(QKeyEvent* event)
{
    // Without the base handler, arrow keys cannot move the current row.
    Q_UNUSED(event);
}
