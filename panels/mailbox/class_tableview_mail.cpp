#include "class_tableview_mail.h"

#include <QHeaderView>

class_tableview_mail::class_tableview_mail(QWidget* parent) : QTableView(parent)
{
    verticalHeader()->hide();
    horizontalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The icon column is narrower than the style's smallest section.
    horizontalHeader()->setMinimumSectionSize(1);
}

void class_tableview_mail::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnWidth(0, 33);
    setColumnWidth(1, 150);
    horizontalHeader()->setStretchLastSection(true);
}

void class_tableview_mail::keyPressEvent(QKeyEvent*) {}
