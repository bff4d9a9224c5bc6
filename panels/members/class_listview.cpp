/*
 * Reports newly selected indexes once the base class has updated the view. The empty key handler
 * keeps arrow keys from moving the selection past the page's checks.
 */
#include "class_listview.h"

#include <QItemSelection>
#include <QKeyEvent>

class_listview::class_listview(QWidget* parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void class_listview::keyPressEvent(QKeyEvent*) {}

void class_listview::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    emit signal_selected_changed(selected.indexes());
}
