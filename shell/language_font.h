#pragma once

#include <QString>

class QApplication;

// Han characters are written differently in Japanese and in Simplified and
// Traditional Chinese, and the system's font fallback follows the system's
// locale, not the language chosen in the program. The font style sheet and
// the application font therefore name the face of the interface's language
// after their own families.
namespace language_font {

// Noto Sans CJK SC for Simplified Chinese, TC for Traditional Chinese, JP
// for Japanese and for every other language (the suite serves the Japanese
// market, so device names and mail are mostly Japanese).
QString cjk_family(const QString& language_name);
// sheet with family added to the end of the family list of every font and
// font-family declaration that names families (unless it names a CJK face).
QString with_family(const QString& sheet, const QString& family);
// Makes sheet (font.qss as read) the application style sheet with the CJK face
// of language_id (-1: the selected language), and gives the application font
// that face as its fallback.
void apply(QApplication& app, const QString& sheet, int language_id = -1);
// After a language change: the same with the font style sheet applied last,
// when the language's face differs from the one in force.
void follow_language(QApplication& app, int language_id);

} // namespace language_font
