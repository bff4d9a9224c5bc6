#pragma once

class QIcon;
class QWidget;

// Gives a window the selected skin's application icon
// (resource/pic/<skin>/ico/application.ico); a missing or unreadable file
// leaves the window without an icon.
class class_window_icon
{
public:
    static void apply(QWidget* window);
    // The selected skin's application icon, null when its file is missing or
    // unreadable. Each file is decoded once: every dialog made asks for it.
    static QIcon skin_icon();
};
