#pragma once

#include <QModelIndex>
#include <QTableView>

class QKeyEvent;

// The list of fences. The user's presses never select a row by themselves: the
// view decides whether a pressed row may become the selection, and while the
// form holds unsaved edits it refuses every other row and reports the press
// (signal_change_stuck). It takes no keys.
class class_fencing_view : public QTableView
{
    Q_OBJECT

public:
    explicit class_fencing_view(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // Column 0 of the first selected row; an invalid index when there is none.
    QModelIndex selected_index() const;
    bool is_changeable() const { return changeable; }

signals:
    void signal_loading(int current, int total);
    void signal_load();
    void signal_item_clicked(QModelIndex index);
    void signal_selection_set(QModelIndex index);
    void signal_change_stuck(int row);

public slots:
    void slot_load();
    void slot_set_selection(QModelIndex index);
    void slot_set_changeable(bool is_changeable);
    void slot_set_selection(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void select_row(int row);

    bool changeable = true;
};
