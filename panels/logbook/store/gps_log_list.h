#pragma once

#include <QTableView>

// The table of one log group: whole rows, no headers, no grid, no horizontal scroll
// bar; keys do nothing, so that the check state changes only by a click.
class gps_log_list : public QTableView
{
    Q_OBJECT

public:
    explicit gps_log_list(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
