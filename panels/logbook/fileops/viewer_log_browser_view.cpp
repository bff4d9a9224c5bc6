#include "viewer_log_browser_view.h"

#include "class_checkable_header.h"

viewer_log_browser_view::viewer_log_browser_view(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void viewer_log_browser_view::setModel(QAbstractItemModel* model)
{
    if (!model) {
        QTableView::setModel(nullptr);
        return;
    }
    auto* header = new class_checkable_header(Qt::Horizontal, this);
    setHorizontalHeader(header);
    QTableView::setModel(model);
    // A click in column 0 ticks the row; elsewhere it only reports the row.
    connect(this, SIGNAL(clicked(QModelIndex)), model, SLOT(slot_click_react(QModelIndex)));
    header->resizeSections(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    // The style's minimum would keep the tick column wider.
    header->setMinimumSectionSize(qMin(header->minimumSectionSize(), 20));
    header->resizeSection(0, 20);
    for (int column : {5, 6, 7})
        setColumnHidden(column, true);
    header->setStretchLastSection(true);
    setDragEnabled(false);
    verticalHeader()->hide();
    // Before the dialog's own connection: the rows are ticked first, then the buttons follow.
    connect(header, SIGNAL(signal_checkbox_clicked(bool)), model, SLOT(slot_select_all(bool)));
    connect(model, SIGNAL(signal_all_checked(bool)), header, SLOT(slot_set_checked(bool)));
}
