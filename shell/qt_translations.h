#pragma once

#include <QString>

class QCoreApplication;

// Qt's own texts (the standard buttons, the file and font dialogs, the context
// menus) in the interface's language: Qt's translation of that language from
// the system's Qt translations folder, swapped whenever the language changes.
// It is installed before the program's translators, so the program's own
// translation of a Qt text is still the one used.
namespace qt_translations {

// The Qt locale of one of the program's languages (language.xml's names):
// "ja", "zh_CN", "zh_TW"; empty for English and any language Qt's texts need
// no translation for.
QString locale_of(const QString& language_name);
// Installs Qt's translation of language_id (-1: the selected language) in
// place of the one installed before; none for English. Returns whether a
// translation is in force (false also where the system has none installed).
bool install(QCoreApplication& app, int language_id = -1);

} // namespace qt_translations
