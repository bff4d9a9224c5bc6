#pragma once

class QWidget;

// Gives a window the selected skin's application icon
// (resource/pic/<skin>/ico/application.ico); a missing or unreadable file
// leaves the window without an icon.
class class_window_icon
{
public:
    static void apply(QWidget* window);
};
