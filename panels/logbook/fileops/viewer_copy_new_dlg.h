#pragma once

#include "gps_base_dlg.h"

namespace Ui {
class viewer_copy_new_dlg;
}

// Asks, after a login that listed the device's logs, whether to copy or move them to
// the PC. It does no file work: it reports the choice through signal_action (1 copy,
// 2 move, 4 cancel, plus 8 when "Don't ask me again." is ticked) and closes with 0.
// Return answers Copy, Escape as Cancel does.
class viewer_copy_new_dlg : public gps_base_dlg
{
    Q_OBJECT

public:
    enum
    {
        action_copy = 1,
        action_move = 2,
        action_cancel = 4,
        action_dont_ask = 8,
    };

    explicit viewer_copy_new_dlg(QWidget* parent = nullptr);
    ~viewer_copy_new_dlg() override;

signals:
    void signal_action(int action);

private slots:
    void on_btn_move_clicked();
    void on_btn_copy_clicked();
    void on_cancel_clicked();

private:
    void answer(int action);

    Ui::viewer_copy_new_dlg* ui;
};
