#pragma once

#include "xml_depth.h"

#include <QDomDocument>
#include <QString>

// Reading and replacing the small XML settings files under config/. A file is
// replaced atomically (a new file beside it, then a rename), so a crash or a
// full disk in the middle of a write never leaves an empty or half-written
// settings file behind, and a reader never meets a truncated one.
class class_xml_file
{
public:
    // Settings files are a few levels deep; the DOM parser recurses once per
    // level, so a deeper file could overflow the stack.
    static constexpr int max_depth = xml_config_max_depth;

    // Parses the whole file into doc (no namespace processing). False when the
    // file does not open, does not parse or nests elements deeper than
    // max_depth; doc is then left empty. A file refused for its depth is left
    // as it is, and one warning line says so (once while the file stays the same).
    static bool load(const QString& path, QDomDocument& doc);
    // Writes doc with an indent of 4 in the encoding its XML declaration names
    // (UTF-8 when none). False, with the file untouched, when the file does not
    // exist (settings files are never created), is read-only, or cannot be
    // replaced.
    static bool save(const QString& path, const QDomDocument& doc);
    // Sets one attribute of the document element of the file at path and saves
    // it as save() does; false, with the file untouched, when it does not load.
    static bool set_root_attribute(const QString& path, const QString& name, const QString& value);
    // True for a name that XML accepts as an element name, so that a key made
    // from outside data can never make a settings file unparseable.
    static bool is_valid_name(const QString& name);
    // True when every character of text may appear in an XML 1.0 document.
    static bool is_valid_text(const QString& text);
};
