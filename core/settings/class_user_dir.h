#pragma once

#include <QString>
#include <QStringList>

// The per-user folders the program writes to. The program folder holds the
// shipped defaults and is never written: settings live under
// $XDG_CONFIG_HOME/trail_desk (~/.config/trail_desk when unset) and data such
// as the position logs under $XDG_DATA_HOME/trail_desk (~/.local/share/trail_desk).
//
// A settings file the program writes is the user's own copy of the shipped
// file of that name, made from it the first time the program uses it, in the
// same format: config/app_config.xml of the program folder becomes
// <config folder>/app_config.xml, resource/font/font.qss <config folder>/font.qss.
class class_user_dir
{
public:
    static QString config_path();
    static QString data_path();
    // <data folder>/<relative>, with the folder and its parents made when
    // make is true; an empty string when the folder cannot be made.
    static QString data_folder(const QString& relative, bool make = true);

    // What the program writes in the data folder (the position logs: the user's
    // location history) is the user's alone. Makes folder (root or a folder inside
    // it) and the folders between, each 0700, tightening those that exist already;
    // false when folder is not inside root or cannot be made.
    static bool make_private_folder(const QString& root, const QString& folder);
    // Tightens the folders from root down to folder that exist, making none.
    static void tighten_folders(const QString& root, const QString& folder);
    // Leaves a file the program wrote readable and writable by the user only.
    static bool make_private_file(const QString& path);

    // The user's copy of the shipped file named by its place in the program
    // folder ("config/app_config.xml", "./resource/font/font.qss"), to be
    // written: <config folder>/<file name>. Made from the shipped file
    // (readable and writable by the user only) when there is none yet and the
    // shipped file exists; a missing shipped file makes none, so a settings
    // file is never created from nothing. Never a path in the program folder.
    static QString user_file(const QString& shipped);
    // The file to read: the user's copy (made first as above) when there is
    // one, else the shipped file in the program folder.
    static QString read_path(const QString& shipped);
    // The shipped file itself: <program folder>/<shipped>.
    static QString shipped_path(const QString& shipped);

    // The files every user has a copy of, by their place in the program folder.
    static const QStringList& user_files();
    // Whether shipped names one of them.
    static bool is_user_file(const QString& shipped);
    // Makes the user's copy of each of them that is missing (at start).
    static void seed();

    // The folder the photo folder choice proposes while the user has chosen
    // none: the user's pictures folder, or home where there is none.
    static QString proposed_photo_folder();

    // The user's copies of the settings files that are there but cannot be
    // read as a document (not well-formed, or not readable): the shipped
    // file is read in their place, and they are left as they are.
    static QStringList unreadable_files();
    // Of the folders the program writes to (config_path, data_path), those
    // where nothing can be written: neither in the folder nor, where it is
    // not made yet, in the nearest one above it.
    static QStringList unwritable_folders();
};
