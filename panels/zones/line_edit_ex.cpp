/*
 * Offers suggestions in a completer's pop-up and puts the chosen one into the field.
 * set_completer() has to come first: it ties the completer to the field and its activated signal
 * to insertCompletion(), and set_completion_list() does nothing without a completer_ex. While the
 * pop-up is visible, keyPressEvent() leaves the choosing and closing keys to it.
 */
#include "line_edit_ex.h"

#include <QAbstractItemView>
#include <QKeyEvent>

completer_ex::completer_ex(QObject* parent) : QCompleter(parent) {}

line_edit_ex::line_edit_ex(QWidget* parent) : QLineEdit(parent) {}

void line_edit_ex::set_completer(QCompleter* c)
{
    // Otherwise a choice in the former completer would still fill this field.
    if (completer)
        disconnect(completer, nullptr, this, nullptr);
    completer = c;
    if (!completer)
        return;
    completer->setWidget(this);
    connect(completer, QOverload<const QString&>::of(&QCompleter::activated), this,
            &line_edit_ex::insertCompletion);
}

QCompleter* line_edit_ex::get_completer() const
{
    return completer;
}

void line_edit_ex::set_completion_list(const QStringList& list)
{
    auto* c = qobject_cast<completer_ex*>(completer);
    if (!c)
        return;
    c->completion_list = list;
    c->list_model.setStringList(list);
    c->complete(rect());
    if (QAbstractItemView* popup = c->popup())
        popup->setCurrentIndex(c->completionModel()->index(0, 0));
}

void line_edit_ex::insertCompletion(const QString& completion)
{
    // setText() emits textChanged but not textEdited, so listeners to textEdited take a choice for
    // no typing.
    setText(completion);
    selectAll();
}

void line_edit_ex::keyPressEvent(QKeyEvent* event)
{
    if (completer && completer->popup() && completer->popup()->isVisible()) {
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The pop-up takes these.
            event->ignore();
            return;
        default:
            break;
        }
    }
    // Ctrl+E never reaches QLineEdit and leaves the pop-up as it is.
    const bool shortcut = (event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_E;
    if (!shortcut)
        QLineEdit::keyPressEvent(event);
    if (!completer)
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (shortcut || (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)))
        return;
    // Plain keys leave the pop-up open; only other modifiers, such as Alt without Ctrl or Shift,
    // hide it.
    if (modifiers == Qt::NoModifier)
        return;
    completer->popup()->hide();
}
