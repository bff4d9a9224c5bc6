#pragma once

#include <QString>

// The application font's style sheet, font.qss: written by the settings page
// when the user picks a font, applied to the whole application by the main
// program at start and after each pick. Both sides find the file here: the
// user's copy (class_user_dir), or the shipped file while there is none.
class class_font_style
{
public:
    // The file to read.
    static QString read_path();
    // The user's copy, to be written.
    static QString write_path();
    // The file's text as UTF-8, up to the first zero byte; false when it does
    // not open.
    static bool read(QString& text);
};
