#pragma once

#include <QListView>
#include <QModelIndexList>

class QItemSelection;
class QKeyEvent;

// The member list: whole rows, driven by the mouse alone, and each new
// selection reported to the page.
class class_listview : public QListView
{
    Q_OBJECT

public:
    explicit class_listview(QWidget* parent = nullptr);

signals:
    // The indexes that have just become selected; empty when a change only deselected.
    void signal_selected_changed(QModelIndexList selected);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
