/*
 * Turns a log's style number, file name or marker icon into the names and colours that draw it,
 * using two constant text tables. Each table is split into rows and fields on first use and kept
 * for the life of the program, and lookups then work by field position, so the order of fields in
 * the text is a contract with the code. Marker lookups find the row that holds the given name and
 * pick another field of that row, which keeps the colour style while the state changes. The list
 * counter is the only state that changes, and file access is passed on to track_file.
 */
#include "log_list_style.h"

#include "track_file.h"

#include <QFile>
#include <QStringList>
#include <QVector>

namespace {

// Eight fields a row, in the order get_list_style copies them. The last row has no "&" after it:
// one there would make split_table add an empty sixth row, which get_list_style would pick for
// large indexes and then reject for its field count.
const char style_table[] =
    "title_bg_1_list_1.png:title_bg_1_list_0.png:log_point_1_normal.png:log_point_1_focused.png:"
    "log_point_1_normal.png:log_point_1_focused.png:#8FE6FF:#10ABDE&"
    "title_bg_2_list_1.png:title_bg_2_list_0.png:log_point_2_normal.png:log_point_2_focused.png:"
    "log_point_2_normal.png:log_point_2_focused.png:#FF6464:#E92F2F&"
    "title_bg_3_list_1.png:title_bg_3_list_0.png:log_point_3_normal.png:log_point_3_focused.png:"
    "log_point_3_normal.png:log_point_3_focused.png:#63D73A:#3DB413&"
    "title_bg_4_list_1.png:title_bg_4_list_0.png:log_point_4_normal.png:log_point_4_focused.png:"
    "log_point_4_normal.png:log_point_4_focused.png:#D85DD3:#A831A3&"
    "title_bg_5_list_1.png:title_bg_5_list_0.png:log_point_5_normal.png:log_point_5_focused.png:"
    "log_point_5_normal.png:log_point_5_focused.png:#959595:#6A6A6A";

// Six fields a row: plain normal and focused, the same two with "_pic", then the two colours.
// get_marker_icon relies on these positions.
const char icon_table[] =
    "log_point_1_normal.png:log_point_1_focused.png:log_point_1_normal_pic.png:log_point_1_focused_pic.png:"
    "#8FE6FF:#10ABDE&"
    "log_point_2_normal.png:log_point_2_focused.png:log_point_2_normal_pic.png:log_point_2_focused_pic.png:"
    "#FF6464:#E92F2F&"
    "log_point_3_normal.png:log_point_3_focused.png:log_point_3_normal_pic.png:log_point_3_focused_pic.png:"
    "#63D73A:#3DB413&"
    "log_point_4_normal.png:log_point_4_focused.png:log_point_4_normal_pic.png:log_point_4_focused_pic.png:"
    "#D85DD3:#A831A3&"
    "log_point_5_normal.png:log_point_5_focused.png:log_point_5_normal_pic.png:log_point_5_focused_pic.png:"
    "#959595:#6A6A6A";

struct table_row
{
    QString text;       // the whole row, for the containment test
    QStringList fields; // the row split at ":"
};

QVector<table_row> split_table(const char* table)
{
    QVector<table_row> rows;
    for (const QString& row : QString::fromLatin1(table).split(QLatin1Char('&')))
        rows.append(table_row{row, row.split(QLatin1Char(':'))});
    return rows;
}

// Built once; the photo thread reads them too, and static initialisation is thread-safe.
const QVector<table_row>& styles()
{
    static const QVector<table_row> rows = split_table(style_table);
    return rows;
}

const QVector<table_row>& icons()
{
    static const QVector<table_row> rows = split_table(icon_table);
    return rows;
}

int list_id_counter = -1;

} // namespace

int next_list_id(bool reset)
{
    if (reset) {
        // Back to -1 and not 0, because the next call increments before it returns and must give
        // 0.
        list_id_counter = -1;
        return -1;
    }
    return ++list_id_counter;
}

bool get_list_style(int index, log_list_style& out)
{
    const QVector<table_row>& rows = styles();
    if (index < 0)
        return false;
    // With five rows, index 7 becomes 4, the last style.
    if (index >= rows.size())
        index = rows.size() - 1;
    const QStringList& f = rows.at(index).fields;
    // Guards the fixed positions read below; out is left untouched on every false return.
    if (f.size() != 8)
        return false;
    out.title_bg_selected = f.at(0);
    out.title_bg_normal = f.at(1);
    out.point_normal = f.at(2);
    out.point_focused = f.at(3);
    out.point_normal_again = f.at(4);
    out.point_focused_again = f.at(5);
    out.colour_light = f.at(6);
    out.colour_dark = f.at(7);
    return true;
}

int get_log_kind(const QString& file_name)
{
    if (file_name.isNull())
        return -1;
    // The position in this array is the kind returned, so the order must match the header's
    // numbers. The search is case-sensitive and accepts a match anywhere, the earlier entry
    // winning: "a.kml.csv" gives 0.
    static const char* const extensions[] = {".kml", ".nmea", ".gpx", ".csv"};
    for (int i = 0; i < 4; ++i)
        if (file_name.contains(QLatin1String(extensions[i])))
            return i;
    return -1;
}

bool is_command_log(const QString& type_or_name)
{
    return type_or_name.contains(QLatin1String("CopCmd")) || type_or_name.contains(QLatin1String("DurIdo"));
}

QString get_marker_icon(const QString& icon, int state)
{
    // Start and end icons have no state variants and are not in the table, so without this return
    // they would come back empty.
    if (icon.contains(QLatin1String("_end")) || icon.contains(QLatin1String("_start")))
        return icon;
    // "normal_pic.png" does not contain "normal.png", so a table name is either photo or plain,
    // never both.
    const bool photo =
        icon.contains(QLatin1String("normal_pic.png")) || icon.contains(QLatin1String("focused_pic.png"));
    const bool plain =
        icon.contains(QLatin1String("normal.png")) || icon.contains(QLatin1String("focused.png"));
    const bool colour = icon.contains(QLatin1Char('#'));
    for (const table_row& row : icons()) {
        if (!row.text.contains(icon))
            continue;
        const QStringList& f = row.fields;
        for (const QString& field : f) {
            if (!field.contains(icon))
                continue;
            if (photo) {
                if (state == MARKER_NORMAL)
                    return f.at(2);
                if (state == MARKER_FOCUSED)
                    return f.at(3);
                if (state == MARKER_WITH_PHOTO || state == MARKER_WITHOUT_PHOTO) {
                    // The base selects the pair and the name keeps its focus:
                    // "log_point_2_normal.png" with MARKER_WITH_PHOTO gives field 2,
                    // "log_point_2_normal_pic.png".
                    const int base = state == MARKER_WITH_PHOTO ? 2 : 0;
                    if (icon.contains(QLatin1String("normal_pic.png")))
                        return f.at(base);
                    if (icon.contains(QLatin1String("focused_pic.png")))
                        return f.at(base + 1);
                }
            } else if (plain) {
                if (state == MARKER_NORMAL)
                    return f.at(0);
                if (state == MARKER_FOCUSED)
                    return f.at(1);
                if (state == MARKER_WITH_PHOTO || state == MARKER_WITHOUT_PHOTO) {
                    const int base = state == MARKER_WITH_PHOTO ? 2 : 0;
                    if (icon.contains(QLatin1String("normal.png")))
                        return f.at(base);
                    if (icon.contains(QLatin1String("focused.png")))
                        return f.at(base + 1);
                }
            } else if (colour) {
                // Colours have just two forms, so any state but MARKER_NORMAL gives the second:
                // "#FF6464" focused becomes "#E92F2F".
                return state == MARKER_NORMAL ? f.at(4) : f.at(5);
            }
        }
    }
    return QString();
}

namespace {

// Keeps only the style number of the name: "log_point_3_focused_pic.png" with "_start.png" gives
// "log_point_3_start.png". A name without a known number, such as a colour, falls back to style 1.
QString numbered_icon(const QString& icon, const char* suffix)
{
    for (int n = 1; n <= 5; ++n)
        if (icon.contains(QStringLiteral("log_point_%1").arg(n)))
            return QStringLiteral("log_point_%1%2").arg(n).arg(QLatin1String(suffix));
    return QStringLiteral("log_point_1%1").arg(QLatin1String(suffix));
}

} // namespace

QString get_start_icon(const QString& icon)
{
    return numbered_icon(icon, "_start.png");
}
QString get_end_icon(const QString& icon)
{
    return numbered_icon(icon, "_end.png");
}

bool read_file_data(const QString& path, QByteArray& out)
{
    // No error text is requested, so callers learn only success or failure; on failure out is left
    // empty.
    return track_file::read(path, out);
}

bool write_file_data(const QString& path, const QByteArray& data)
{
    return track_file::replace(path, data);
}
