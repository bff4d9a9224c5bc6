#pragma once

#include <QByteArray>
#include <QString>

// Colour styles of the log groups, marker icons, the log kind of a file name, and
// whole-file reads and writes.

struct log_list_style
{
    QString title_bg_selected;
    QString title_bg_normal;
    QString point_normal;
    QString point_focused;
    QString point_normal_again;
    QString point_focused_again;
    QString colour_light;
    QString colour_dark;
};

// Marker states for get_marker_icon.
enum
{
    MARKER_NORMAL = 0,
    MARKER_FOCUSED = 1,
    MARKER_WITH_PHOTO = 2,
    MARKER_WITHOUT_PHOTO = 3
};

// Process-wide group counter (GUI thread only): reset gives -1, then 0, 1, 2, ...
int next_list_id(bool reset);
// Style index, the last style for an index past the end; false for a negative index.
bool get_list_style(int index, log_list_style& out);
// 0 KML, 1 NMEA, 2 GPX, 3 CSV by the extension found in the name; -1 for none.
int get_log_kind(const QString& file_name);
// Whether a log's type, or its file name, is a walk's or a run's: it holds "CopCmd"
// or "DurIdo", in that case, anywhere. Only these logs have figures, photos and a
// track drawn as a path.
bool is_command_log(const QString& type_or_name);
// The icon (or colour) of the same style for another state; empty when unknown.
QString get_marker_icon(const QString& icon, int state);
QString get_start_icon(const QString& icon);
QString get_end_icon(const QString& icon);

bool read_file_data(const QString& path, QByteArray& out);
// Replaces the file only once all of data is on disk; false leaves the old file as it was.
bool write_file_data(const QString& path, const QByteArray& data);
