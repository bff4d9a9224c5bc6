#include "class_dialog_base.h"

#include "widget_skin.h"

#include <QIcon>
#include <QKeyEvent>

class_dialog_base::class_dialog_base(QWidget* parent) : QDialog(parent)
{
    setWindowIcon(widget_skin::window_icon());
}

void class_dialog_base::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
