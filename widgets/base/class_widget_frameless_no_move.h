#pragma once

#include <QDialog>

class QKeyEvent;

// A frameless, translucent, modal dialog with the skin's icon that cannot be
// dragged; Escape answers as its Cancel does (class_dialog_keys), else rejects
// it as in any dialog. It grows to give its texts the room they need
// (class_window_fit).
class class_widget_frameless_no_move : public QDialog
{
    Q_OBJECT

public:
    explicit class_widget_frameless_no_move(QWidget* parent = nullptr);
    ~class_widget_frameless_no_move() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void init_window();
    void set_window_icon();
};
