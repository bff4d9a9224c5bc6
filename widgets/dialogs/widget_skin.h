#pragma once

#include <QString>

class QIcon;
class QWidget;

// Where the widgets of this folder, of calendar/ and of inputs/ find the
// program folder, the selected skin and their style sheets. Kept in one place
// so that it can be pointed at the shared skin map and program folder units.
namespace widget_skin {

// The folder that "./config" and "./resource" paths are relative to: the
// program's own folder unless a test set another one.
QString program_dir();
// Tests only: an empty text goes back to the program's folder.
void set_program_dir(const QString& dir);

// The selected skin of config/skin.xml; -1 when the file cannot be read or
// parsed, 0 when it names none.
int selected_id();
// <program folder>/resource/<kind>/<skin folder>/<module>/<file>.<ext>; a skin
// id that the skin list does not hold uses the folder "english".
QString path(int skin_id, const QString& module, const QString& file, const QString& ext,
             const QString& kind);
QString path(const QString& module, const QString& file, const QString& ext, const QString& kind);

// The text of a style sheet file up to its first zero byte; false when the
// file cannot be opened.
bool read_style_sheet(const QString& file_path, QString& out);
// The selected skin's window icon (pic/<skin>/ico/application.ico); an empty
// icon when the file is missing or unreadable.
QIcon window_icon();
// Applies the style sheet of the skin to the widget; a missing file writes one
// debug line and leaves the widget's style as it was.
bool apply_style_sheet(QWidget* widget, int skin_id, const QString& module);

} // namespace widget_skin
