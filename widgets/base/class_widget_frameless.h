#pragma once

#include <QDialog>
#include <QPoint>

class QKeyEvent;
class QMouseEvent;

// A frameless, translucent window with the skin's icon that the user moves by
// dragging its body with the left button. Escape closes it only through a
// Cancel named with class_dialog_keys (the main window has none). With
// a parent it is embedded as a child widget (its flags name no window type).
class class_widget_frameless : public QDialog
{
    Q_OBJECT

public:
    explicit class_widget_frameless(QWidget* parent = nullptr);
    ~class_widget_frameless() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QPoint drag_start;
    QPoint window_start;

private:
    void init_window();
    void set_window_icon();
};
