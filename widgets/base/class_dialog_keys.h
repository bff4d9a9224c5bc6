#pragma once

class QAbstractButton;
class QDialog;
class QKeyEvent;
class QPushButton;

// The keys a user expects in a dialog. Return presses the default button
// (the skins draw it apart with a :default rule), unless the focus is on
// another button or on an editor that takes Return itself; Escape answers as
// the dialog's Cancel does.
namespace class_dialog_keys {

// Makes button its dialog's default; it takes the focus when the dialog
// opens with the focus on no editor. A button the user moves the focus to
// is the default while it has the focus, as everywhere in Qt.
void set_default(QPushButton* button);
// A dialog that is no question (a viewer, a web page): Return presses none
// of its buttons, not even the first one Qt would make the default.
void set_no_default(QDialog* dialog);
// The button Escape clicks in dialog (its Cancel, Skip or Close): nothing
// happens while it is hidden or disabled.
void set_cancel(QDialog* dialog, QAbstractButton* button);
// For a dialog's keyPressEvent: true when event is Escape and has been
// answered: the cancel button clicked, or, with none set, the dialog
// rejected when reject_without_cancel (else Escape does nothing).
bool escape(QDialog* dialog, QKeyEvent* event, bool reject_without_cancel = true);

} // namespace class_dialog_keys
