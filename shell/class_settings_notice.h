#pragma once

#include <QCoreApplication>
#include <QString>

class QDialog;
class QWidget;

// Said once, as the program starts: which of the user's settings files could
// not be read (the shipped settings are used in their place) and which of the
// folders it writes to cannot be written (what it is told to keep is lost).
// The files themselves are left as they are, for the user to mend.
class class_settings_notice
{
    Q_DECLARE_TR_FUNCTIONS(class_settings_notice)

public:
    // The notice's text; empty when everything could be read and can be kept.
    static QString text();
    // Opens the notice over window (window-modal, deleted as it closes) when
    // there is something to say; returns it, or null.
    static QDialog* show(QWidget* window);
};
