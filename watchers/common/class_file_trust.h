#pragma once

#include <QString>

// Whether what a program acts on could have been put there by another user.
class class_file_trust
{
public:
    // A regular file (a link is followed) owned by root or by this process's
    // user that nobody else can write, in a folder of which the same holds, so
    // that nobody else can change it or put another in its place.
    static bool is_protected_file(const QString& path);
    // A folder owned by root or by this process's user that nobody else can write.
    static bool is_protected_folder(const QString& path);
    // A name that stays inside the folder it is joined to: not empty, no '/',
    // no NUL or control characters, not "." or "..".
    static bool is_plain_file_name(const QString& name);
    // A program of the system by name, from /usr/bin or /bin only (never the
    // search path a caller's environment sets); empty when there is none.
    static QString system_program(const QString& name);
};
