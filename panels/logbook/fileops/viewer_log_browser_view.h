#pragma once

#include <QTableView>

// The log browser's table: whole rows selected, a tick-box header over the first
// column. Its model must offer the slots slot_click_react(QModelIndex) and
// slot_select_all(bool) and the signal signal_all_checked(bool), as
// viewer_filter_model does.
class viewer_log_browser_view : public QTableView
{
    Q_OBJECT

public:
    explicit viewer_log_browser_view(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fit_tick_column();
};
