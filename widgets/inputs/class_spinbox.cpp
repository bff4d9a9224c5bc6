/*
 * Refuses an edit once the cursor stands past position 2, before QSpinBox judges the value.
 */
#include "class_spinbox.h"

class_spinbox::class_spinbox(QWidget* parent) : QSpinBox(parent), limit(2) {}

QValidator::State class_spinbox::validate(QString& input, int& pos) const
{
    if (pos > limit)
        return QValidator::Invalid;
    return QSpinBox::validate(input, pos);
}
