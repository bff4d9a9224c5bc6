#pragma once

#include <QDialog>

class QEvent;
class QKeyEvent;

// Base of the position-log viewer's small dialogs: frameless and translucent, the
// selected skin's window icon, a style sheet of skin 0 named after the dialog's class,
// and Escape answers as the dialog's Cancel does (class_dialog_keys). The base names
// the object "gps_base_dlg", which its subclasses keep.
class gps_base_dlg : public QDialog
{
    Q_OBJECT

public:
    explicit gps_base_dlg(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // resource/skin/<skin 0>/viewer/<class name>.qss as the style sheet; a missing file
    // leaves the dialog unstyled. Each subclass calls it once its form is set up.
    void load_style_sheet();

private:
    void set_window_icon();
};
