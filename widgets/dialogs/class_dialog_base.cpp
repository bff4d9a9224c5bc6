/*
 * Sets up icon and fitting once, then filters key presses ahead of QDialog.
 */
#include "class_dialog_base.h"

#include "class_dialog_keys.h"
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
    // Once handled, the key must not reach QDialog, which would reject() on Escape.
    if (class_dialog_keys::escape(this, event))
        return;
    QDialog::keyPressEvent(event);
}
