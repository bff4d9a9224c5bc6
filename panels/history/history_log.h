#pragma once

#include "class_history_record.h"

#include <QString>
#include <QStringRef>
#include <QVector>

// The device's history log "fm/history_log.txt": UTF-8 text of entries, each
// beginning with a line "History Type: <kind>" followed by "Key: value"
// lines. Nothing here needs a GUI, so that the parser can be fuzzed alone.
namespace history_log {

// The text of a file as the device hands it over: UTF-8 up to the first zero
// byte, without a byte-order mark.
QString decode(const char* data, int length);

// The entries in file order: the text cut where "History Type:" begins a line
// (text before the first marker is an entry of its own); empty pieces dropped.
QVector<QStringRef> split_entries(const QString& text);

// Fills a default-made record from one entry; false when the entry has no
// line that holds anything but white space.
bool parse_record(QStringRef entry, class_history_record& record);

// Every record of the text, newest first (records of equal time keep file order).
QVector<class_history_record> parse_log(const QString& text);

// How a cell of several lines is laid out.
constexpr int cell_line_height = 19;
constexpr int cell_font_points = 9;
inline const char* const cell_font_family = "MS Gothic";

// A cell's text for display: one line as it is (shown as plain text), several
// lines as HTML paragraphs with every character escaped.
QString to_cell_html(const QString& text, int line_height);

} // namespace history_log
