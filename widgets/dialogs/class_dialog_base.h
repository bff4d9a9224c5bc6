#pragma once

#include <QDialog>

class QKeyEvent;

// Base of the suite's own dialogs: the skin's window icon, and Escape answers
// as the dialog's Cancel does (the button named with class_dialog_keys, else a
// rejection). A dialog with a layout grows to give its texts the room they
// need (class_window_fit).
class class_dialog_base : public QDialog
{
    Q_OBJECT

public:
    explicit class_dialog_base(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
