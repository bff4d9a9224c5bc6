/*
 * Limits the list to one selected row and swallows key presses, so arrow keys move nothing.
 */
#include "class_history_listview.h"

class_history_listview::class_history_listview(QWidget* parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void class_history_listview::keyPressEvent(QKeyEvent*) {}
