#pragma once

#include <QListView>

class QKeyEvent;

// The list of history types: one row at a time, chosen with the mouse alone.
class class_history_listview : public QListView
{
    Q_OBJECT

public:
    explicit class_history_listview(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
