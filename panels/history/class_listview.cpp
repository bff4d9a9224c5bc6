/*
 * A single-selection list that drops key presses before QListView can act on them.
 */
#include "class_listview.h"

class_listview::class_listview(QWidget* parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void class_listview::keyPressEvent(QKeyEvent*) {}
