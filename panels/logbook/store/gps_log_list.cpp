/*
 * Strips a table view down to a plain list of rows and takes over its key presses, so arrow keys
 * move no selection.
 */
#include "gps_log_list.h"

#include <QHeaderView>
#include <QKeyEvent>

gps_log_list::gps_log_list(QWidget* parent) : QTableView(parent)
{
    verticalHeader()->hide();
    horizontalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(false);
}

void gps_log_list::keyPressEvent(QKeyEvent* event)
{
    // Swallowed: it must not reach the parent either.
    event->accept();
}
