#pragma once

#include <QString>

class QApplication;
class QTranslator;

// The start-up steps of trail_desk, in the order main() runs them, so that the
// main window's forms are built translated and with the font and style set.
namespace startup {

// First of all, before any thread starts: how freed memory is kept, so that what
// a logout frees can be given back.
void set_memory_policy();

// Before the application object exists: Qt's high-DPI scaling on, in whole
// steps rounded down (a font DPI of 144 gives larger text in the same window,
// 192 doubles everything), and pictures drawn at the screen's scale.
void set_application_attributes();

// Loads the selected language's translation (language.xml) into translator
// and installs it, also when loading failed. Returns whether it loaded.
bool install_start_translator(QApplication& app, QTranslator& translator);
// resource/font/font.qss, read as UTF-8, becomes the application style sheet
// when the file opens; otherwise nothing happens.
bool apply_font_style_sheet(QApplication& app);
// With style_switch 1 in app_config.xml, applies the platform style at index
// style (the first one for an index outside the list). Returns the style
// name applied, empty when none was.
QString apply_configured_style(QApplication& app);
// Never called: marks the texts of Qt's own context menus for translation.
void mark_qt_menu_texts();

} // namespace startup
