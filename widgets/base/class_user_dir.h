#pragma once

#include <QString>

// The per-user folders the program writes to. The program folder holds the
// shipped defaults and is never written: settings live under
// $XDG_CONFIG_HOME/trail_desk (~/.config/trail_desk when unset) and data such
// as the position logs under $XDG_DATA_HOME/trail_desk (~/.local/share/trail_desk).
class class_user_dir
{
public:
    static QString config_path();
    static QString data_path();
    // <data folder>/<relative>, with the folder and its parents made when
    // make is true; an empty string when the folder cannot be made.
    static QString data_folder(const QString& relative, bool make = true);
};
