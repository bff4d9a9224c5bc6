/*
 * Replaces the table's own selection by rules of its own: a press reaches slot_set_selection,
 * which ignores it, refuses it with signal_change_stuck, or selects the row and emits
 * signal_selection_set. The changeable flag, set from outside, tells whether a press may move to
 * another row. The overload taking a row number does not look at that flag.
 */
#include "class_fencing_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>

class_fencing_view::class_fencing_view(QWidget* parent) : QTableView(parent)
{
    verticalHeader()->hide();
    horizontalHeader()->hide();
    setShowGrid(false);
}

void class_fencing_view::setModel(QAbstractItemModel* model)
{
    if (QAbstractItemModel* old = this->model())
        disconnect(this, &class_fencing_view::signal_load, old, nullptr);
    QTableView::setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // This stops the user's input from selecting; select_row still can, since it goes through the
    // selection model directly.
    setSelectionMode(QAbstractItemView::NoSelection);
    if (!model)
        return;
    // The two sections exist only once the model with its columns is set.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Connected by name because the base class has no slot_load; a model put here must declare
    // one.
    connect(this, SIGNAL(signal_load()), model, SLOT(slot_load()));
    // Unique, or a second setModel would have each press handled twice.
    connect(this, &QAbstractItemView::pressed, this,
            static_cast<void (class_fencing_view::*)(QModelIndex)>(&class_fencing_view::slot_set_selection),
            Qt::UniqueConnection);
}

QModelIndex class_fencing_view::selected_index() const
{
    const QItemSelectionModel* selection = selectionModel();
    if (!selection)
        return QModelIndex();
    const QModelIndexList rows = selection->selectedRows(0);
    return rows.isEmpty() ? QModelIndex() : rows.first();
}

void class_fencing_view::select_row(int row)
{
    QItemSelectionModel* selection = selectionModel();
    if (!selection || !model())
        return;
    selection->select(QItemSelection(model()->index(row, 0), model()->index(row, 1)),
                      QItemSelectionModel::ClearAndSelect);
}

void class_fencing_view::slot_set_selection(QModelIndex index)
{
    if (!index.isValid() || !model() || index.model() != model())
        return;
    const QModelIndex selected = selected_index();
    const bool same_row = selected.isValid() && selected.row() == index.row();
    // A press on the name of the fence shown.
    if (same_row && index.column() == 0)
        return;
    // While the form holds edits, only the shown fence's switch goes through.
    if (!changeable && (!same_row || index.column() != 1)) {
        emit signal_change_stuck(index.row());
        return;
    }
    select_row(index.row());
    // The pressed column goes along, so the receiver can tell the name from the switch.
    emit signal_selection_set(index);
}

void class_fencing_view::slot_set_selection(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    select_row(row);
    emit signal_selection_set(model()->index(row, 0));
}

void class_fencing_view::slot_set_changeable(bool is_changeable)
{
    changeable = is_changeable;
}

void class_fencing_view::slot_load()
{
    emit signal_load();
}

void class_fencing_view::keyPressEvent(QKeyEvent* event)
{
    // No arrow keys, no type-ahead: the selection moves only through presses.
    event->accept();
}
