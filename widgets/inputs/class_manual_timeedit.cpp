#include "class_manual_timeedit.h"

#include <QKeyEvent>

class_manual_timeedit::class_manual_timeedit(QWidget* parent) : QTimeEdit(parent) {}

void class_manual_timeedit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste))
        return;
    QTimeEdit::keyPressEvent(event);
    // A modifier pressed on its own (the Ctrl of a refused Ctrl+V) edits nothing.
    switch (event->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return;
    default:
        emit signal_key_pressed();
    }
}
