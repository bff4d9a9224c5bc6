/*
 * Gives a window without a title bar its dragging and its Escape key. A left press records where
 * the pointer and the window stood, and each move places the window from those two points, not
 * from its last position, so rounding or skipped events add no drift.
 */
#include "class_widget_frameless.h"

#include "class_dialog_keys.h"
#include "class_window_icon.h"

#include <QKeyEvent>
#include <QMouseEvent>

class_widget_frameless::class_widget_frameless(QWidget* parent)
    : QDialog(parent), drag_start(0, 0), window_start(0, 0)
{
    init_window();
    set_window_icon();
}

class_widget_frameless::~class_widget_frameless() = default;

void class_widget_frameless::init_window()
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
}

void class_widget_frameless::set_window_icon()
{
    class_window_icon::apply(this);
}

void class_widget_frameless::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        drag_start = event->globalPos();
        // For a top-level window, a press at global (500, 300), local (20, 10), gives (480, 290);
        // dragging to (530, 310) moves it to (510, 300).
        window_start = event->globalPos() - event->pos();
    }
}

void class_widget_frameless::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (event->buttons() & Qt::LeftButton)
        move(window_start + (event->globalPos() - drag_start));
}

void class_widget_frameless::keyPressEvent(QKeyEvent* event)
{
    // Escape closes a dialog made on this base through its Cancel; the main
    // window has none and ignores it.
    if (class_dialog_keys::escape(this, event, false))
        return;
    QDialog::keyPressEvent(event);
}
