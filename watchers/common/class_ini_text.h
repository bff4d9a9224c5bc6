#pragma once

#include <QByteArray>

// The text of an INI file as the private-profile calls see it: "[section]"
// lines, "key=value" lines below them. Sections and keys match without regard
// to ASCII letter case, the first match wins, blanks around names and values
// do not count, lines that begin with ';' and lines without '=' are no keys.
// Works on UTF-8 bytes; a UTF-8 byte order mark at the start is skipped.
class class_ini_text
{
public:
    // The raw value of the first matching key, blanks trimmed; false when absent.
    static bool find(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                     QByteArray& value);
    // The text with the key set: the first matching key line is replaced, else
    // the key is added at the end of its section, else the section is added at
    // the end. Every other byte stays. New lines take the file's own line end.
    static QByteArray update(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                             const QByteArray& value);
    // Whether a section name, key and value can be written without changing
    // what any other line means.
    static bool can_write(const QByteArray& section, const QByteArray& key, const QByteArray& value);
    // A value without the pair of double or single quotes that encloses it.
    static QByteArray unquote(const QByteArray& value);
    // The decimal digits at the start of a value, or the default when there are
    // none; a number past the int range stays the largest int, so it stays set.
    static int leading_int(const QByteArray& value, int default_value);
};
