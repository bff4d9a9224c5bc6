/*
 * Sets up a modal dialog on construction and hands its sizing to an event filter, while Escape
 * goes to the Cancel handling first and to QDialog only when that declines.
 */
#include "class_widget_frameless_no_move.h"

#include "class_dialog_keys.h"
#include "class_window_fit.h"
#include "class_window_icon.h"

class_widget_frameless_no_move::class_widget_frameless_no_move(QWidget* parent) : QDialog(parent)
{
    init_window();
    set_window_icon();
    class_window_fit::keep_fitting(this);
}

class_widget_frameless_no_move::~class_widget_frameless_no_move() = default;

void class_widget_frameless_no_move::keyPressEvent(QKeyEvent* event)
{
    if (class_dialog_keys::escape(this, event))
        return;
    QDialog::keyPressEvent(event);
}

void class_widget_frameless_no_move::init_window()
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Qt::Dialog keeps it a window of its own even with a parent.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
}

void class_widget_frameless_no_move::set_window_icon()
{
    class_window_icon::apply(this);
}
