#pragma once

#include <QTableView>

class QKeyEvent;

// The history table: for each type only the columns it uses, at fixed widths,
// the last one reaching the right edge. Driven by the mouse alone.
class class_tableview : public QTableView
{
    Q_OBJECT

public:
    explicit class_tableview(QWidget* parent = nullptr);

public slots:
    void slot_hiden_Column(int type);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
