#pragma once

#include <QDialog>

// A frameless, translucent, modal dialog with the skin's icon that cannot be
// dragged; Escape rejects it as in any dialog. It grows to give its texts the
// room they need (class_window_fit).
class class_widget_frameless_no_move : public QDialog
{
    Q_OBJECT

public:
    explicit class_widget_frameless_no_move(QWidget* parent = nullptr);
    ~class_widget_frameless_no_move() override;

private:
    void init_window();
    void set_window_icon();
};
