#pragma once

#include "class_widget_frameless_no_move.h"

namespace Ui {
class class_widget_close_switch;
}

// Asks what closing the main window does: hide it ("Minimize To Tray") or
// quit, optionally remembered in app_config.xml. The caller reads is_ok and
// is_quit after exec(), which returns 0 whatever the user did.
class class_widget_close_switch : public class_widget_frameless_no_move
{
    Q_OBJECT

public:
    explicit class_widget_close_switch(QWidget* parent = nullptr);
    ~class_widget_close_switch() override;

    bool is_quit = false;
    bool is_ok = false;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slot_change_skin(int skin_id);
    void on_button_close_switch_ok_clicked();
    void on_button_close_switch_cancel_clicked();
    void on_button_close_switch_close_clicked();

private:
    Ui::class_widget_close_switch* ui;
};
