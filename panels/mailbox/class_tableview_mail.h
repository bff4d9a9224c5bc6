#pragma once

#include <QTableView>

class QKeyEvent;

// The mail list: no headers, one whole row at a time, driven by the mouse alone.
class class_tableview_mail : public QTableView
{
    Q_OBJECT

public:
    explicit class_tableview_mail(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The date column holds a whole date and time in the font in use (150 px
    // at 96 DPI, the least).
    void fit_date_column();
};
