#include "photo_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {

// Nothing above, below or left of the widget; its left half, or the rest (also right
// of it).
template <typename W>
void report_side(W* widget, const QPoint& at)
{
    if (at.y() < 0 || at.y() > widget->height() || at.x() < 0)
        return;
    if (at.x() < widget->width() / 2)
        emit widget->signal_photo_view_mouse_move_left();
    else
        emit widget->signal_photo_view_mouse_move_right();
}

} // namespace

photo_view::photo_view(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void photo_view::mouseMoveEvent(QMouseEvent* event)
{
    report_side(this, event->pos());
}

void photo_view::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // A plain QWidget subclass draws no style-sheet background of its own.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

photo_view_label::photo_view_label(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
}

void photo_view_label::mouseMoveEvent(QMouseEvent* event)
{
    report_side(this, event->pos());
}
