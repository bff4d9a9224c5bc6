#include "class_dialog_base.h"

#include "class_window_fit.h"
#include "class_window_icon.h"

#include <QKeyEvent>

class_dialog_base::class_dialog_base(QWidget* parent) : QDialog(parent)
{
    class_window_icon::apply(this);
    class_window_fit::keep_fitting(this);
}

void class_dialog_base::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
