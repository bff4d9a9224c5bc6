#pragma once

#include <QString>

class QWidget;

// Loading a skin's style sheet file into a widget. The files are 8-bit text;
// a zero byte ends them.
class class_style_sheet
{
public:
    // The file's text up to the first zero byte, as Latin-1; false when the
    // file does not open.
    static bool read(const QString& path, QString& text);
    // Sets the file as widget's style sheet; when it does not open, leaves the
    // widget as it was and writes "slot_change_skin::open qss file fail::"
    // with the path.
    static bool apply_or_report(QWidget* widget, const QString& path);
    // The same without the debug line.
    static bool apply(QWidget* widget, const QString& path);
    // The skin's style sheet of widget's class (as its meta-object names it):
    // <program folder>/resource/skin/<skin folder>/<module>/<class name>.qss.
    static QString skin_path(const QWidget* widget, int skin_id, const QString& module);
};
