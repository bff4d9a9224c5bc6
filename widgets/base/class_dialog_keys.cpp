#include "class_dialog_keys.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVariant>

namespace class_dialog_keys {

namespace {
const char cancel_property[] = "td_escape_button";
}

void set_default(QPushButton* button)
{
    if (!button)
        return;
    // With a default named, a dialog that opens with the focus on no editor
    // gives it the focus; without one, Qt made the first button in the tab
    // order the default, unseen.
    button->setAutoDefault(true);
    button->setDefault(true);
}

void set_no_default(QDialog* dialog)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }
}

void set_cancel(QDialog* dialog, QAbstractButton* button)
{
    dialog->setProperty(cancel_property, QVariant::fromValue(QPointer<QObject>(button)));
}

bool escape(QDialog* dialog, QKeyEvent* event, bool reject_without_cancel)
{
    if (event->type() != QEvent::KeyPress || event->key() != Qt::Key_Escape ||
        event->modifiers() != Qt::NoModifier)
        return false;
    const QVariant stored = dialog->property(cancel_property);
    if (stored.isValid()) {
        auto* button = qobject_cast<QAbstractButton*>(stored.value<QPointer<QObject>>().data());
        if (button && button->isVisible() && button->isEnabled())
            button->click();
        return true;
    }
    if (!reject_without_cancel)
        return true;
    dialog->reject();
    return true;
}

} // namespace class_dialog_keys
