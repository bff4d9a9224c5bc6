/*
 * Turns the raw bytes of the device's log into sorted records, and lays out multi-line cells as
 * HTML. decode makes the text; parse_log cuts it with split_entries, runs parse_record on each
 * piece and sorts the accepted records. The pieces are QStringRef views, so the text must outlive
 * them, while the records hold strings of their own. The functions share only constant tables.
 */
#include "history_log.h"

#include <QLatin1String>

#include <algorithm>
#include <cstring>

namespace {

const QLatin1String marker("History Type:");

// The keys an entry's fields come from; any other key is read and ignored.
enum key_id
{
    date_time,
    time_date,
    cmd_type,
    cmd_type_lower,
    sender,
    log_type,
    result_key,
    change_type,
    details_key,
    pos_type,
    noti_time,
    notification_type,
    key_count
};

const QLatin1String key_names[key_count] = {
    QLatin1String("Date Time"), QLatin1String("Time Date"),   QLatin1String("CMDType"),
    QLatin1String("CMDtype"),   QLatin1String("Sender"),      QLatin1String("Log Type"),
    QLatin1String("Result"),    QLatin1String("Change Type"), QLatin1String("Details"),
    QLatin1String("Pos Type"),  QLatin1String("Noti Time"),   QLatin1String("Notification Type"),
};

// The comparison is exact, case included, which is why CMDType and CMDtype are two keys.
int key_of(QStringRef key)
{
    for (int k = 0; k < key_count; ++k) {
        if (key == key_names[k])
            return k;
    }
    return -1;
}

// The device writes YYYYMMDDhhmm; shown as YYYY/MM/DD hh:mm.
QString device_time(QStringRef value)
{
    QString t = value.toString();
    if (t.size() == 12) {
        // Each position counts the characters inserted before it: YYYYMMDDhhmm becomes
        // YYYY/MMDDhhmm, YYYY/MM/DDhhmm, YYYY/MM/DD hhmm and then YYYY/MM/DD hh:mm. A value of
        // another length is shown unchanged.
        t.insert(4, QLatin1Char('/'));
        t.insert(7, QLatin1Char('/'));
        t.insert(10, QLatin1Char(' '));
        t.insert(13, QLatin1Char(':'));
    }
    return t;
}

struct kind_row
{
    QLatin1String text;
    int type;
};

// The numbers are the cases of the switch in parse_record.
const kind_row kinds[] = {
    {QLatin1String("Mail Command Reception"), 0},
    {QLatin1String("Report Mail Sending"), 1},
    {QLatin1String("Setting Change"), 2},
    {QLatin1String("Positioning"), 3},
    {QLatin1String("E-mail Address Notification"), 4},
};

} // namespace

namespace history_log {

QString decode(const char* data, int length)
{
    if (!data || length <= 0)
        return QString();
    // Stops at the first zero byte or at length, so the data needs no terminator.
    const int size = static_cast<int>(qstrnlen(data, static_cast<uint>(length)));
    int start = 0;
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0)
        start = 3;
    return QString::fromUtf8(data + start, size - start);
}

QVector<QStringRef> split_entries(const QString& text)
{
    QVector<QStringRef> entries;
    // piece_start is where the current entry begins, from is where the next search begins. A
    // marker inside a line moves only from, so its text stays in the entry.
    int piece_start = 0;
    int from = 0;
    while (true) {
        const int at = text.indexOf(marker, from);
        if (at < 0)
            break;
        from = at + marker.size();
        // A marker inside a line (a value that quotes it) does not begin an entry.
        if (at > 0 && text.at(at - 1) != QLatin1Char('\n'))
            continue;
        // For "History Type:A\nHistory Type:B" the first marker is at 0 and has nothing before it.
        // The second is at 15 and closes the piece from 13, "A\n"; the tail "B" is added after the
        // loop.
        if (at > piece_start)
            entries.append(text.midRef(piece_start, at - piece_start));
        piece_start = from;
    }
    if (text.size() > piece_start)
        entries.append(text.midRef(piece_start));
    return entries;
}

bool parse_record(QStringRef entry, class_history_record& record)
{
    QStringRef kind;
    bool have_kind = false;
    // Views into the entry, indexed by key_id; toString copies them when the record is filled.
    QStringRef values[key_count];
    bool present[key_count] = {};
    int line_start = 0;
    const int size = entry.size();
    while (line_start <= size) {
        int line_end = entry.indexOf(QLatin1Char('\n'), line_start);
        if (line_end < 0)
            line_end = size;
        const QStringRef line = entry.mid(line_start, line_end - line_start).trimmed();
        line_start = line_end + 1;
        // The kind is the first line that holds anything: with CR LF the rest of
        // a bare marker line is a lone CR, which says nothing.
        if (!have_kind) {
            if (!line.isEmpty()) {
                kind = line;
                have_kind = true;
            }
            continue;
        }
        // The first colon divides key and value, so a value such as a time may hold colons itself.
        const int colon = line.indexOf(QLatin1Char(':'));
        // Skips a line without a key or without a value. As the line is already trimmed, "Result:
        // " ends at its colon and counts as having no value.
        if (colon < 1 || colon == line.size() - 1)
            continue;
        const int k = key_of(line.left(colon).trimmed());
        if (k < 0)
            continue;
        // When a key is repeated, its last value that is not empty is kept.
        values[k] = line.mid(colon + 1).trimmed();
        present[k] = true;
    }
    if (!have_kind)
        return false;

    auto value = [&](int k) { return present[k] ? values[k].toString() : QString(); };
    // A kind that is not in the table leaves the record as it came in, and the entry is still
    // accepted.
    for (const kind_row& row : kinds) {
        if (kind != row.text)
            continue;
        record.type = row.type;
        // Entries of type 2 carry their time under "Time Date", the others under "Date Time".
        const int time_key = row.type == 2 ? time_date : date_time;
        record.time = present[time_key] ? device_time(values[time_key]) : QString();
        switch (row.type) {
        case 0:
            record.subtype = value(cmd_type);
            if (record.subtype.isEmpty())
                record.subtype = value(cmd_type_lower);
            record.address = value(sender);
            break;
        case 1:
            record.subtype = value(log_type);
            record.result = value(result_key);
            record.address = value(sender);
            break;
        case 2:
            record.subtype = value(change_type);
            record.details = value(details_key);
            // "*#" stands for a line break inside the one-line value; to_cell_html later splits at
            // the "\n" put here.
            record.details.replace(QLatin1String("*#"), QLatin1String("\n"));
            break;
        case 3:
            record.subtype = value(pos_type);
            record.result = value(noti_time);
            break;
        case 4:
            record.subtype = value(notification_type);
            break;
        }
        break;
    }
    return true;
}

QVector<class_history_record> parse_log(const QString& text)
{
    QVector<class_history_record> records;
    const QVector<QStringRef> entries = split_entries(text);
    records.reserve(entries.size());
    for (const QStringRef& entry : entries) {
        class_history_record record;
        if (parse_record(entry, record))
            records.append(record);
    }
    std::stable_sort(records.begin(), records.end());
    return records;
}

QString to_cell_html(const QString& text, int line_height)
{
    const QVector<QStringRef> pieces = text.splitRef(QLatin1Char('\n'));
    if (pieces.size() < 2)
        return text;
    const QString open = QStringLiteral("<p style=\"text-align:'center'; margin:0px; line-height:%1px; "
                                        "font-family:'%2'; font-size:%3pt;\">")
                             .arg(line_height)
                             .arg(QLatin1String(cell_font_family))
                             .arg(cell_font_points);
    QString html;
    for (const QStringRef& piece : pieces) {
        html += open;
        // An empty piece gets a non-breaking space so that its paragraph still has content:
        // "a\n\nb" gives three paragraphs, the middle one blank.
        html += piece.isEmpty() ? QStringLiteral("&nbsp;") : piece.toString().toHtmlEscaped();
        html += QLatin1String("</p>");
    }
    return html;
}

} // namespace history_log
