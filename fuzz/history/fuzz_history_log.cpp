// The device's history log as it comes off the device: any bytes, decoded,
// cut into entries and read into records, and each field made into the text
// of a table cell.
#include "history_log.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

const QLatin1String marker("History Type:");

// HTML of a cell holds no markup of the device's: every "<" is one of ours.
void check_cell(const QString& text)
{
    const QString html = history_log::to_cell_html(text, 19);
    if (!text.contains(QLatin1Char('\n'))) {
        check(html == text);
        return;
    }
    int from = 0;
    while ((from = html.indexOf(QLatin1Char('<'), from)) >= 0) {
        check(html.midRef(from).startsWith(QLatin1String("<p style=\"text-align:'center'")) ||
              html.midRef(from).startsWith(QLatin1String("</p>")));
        ++from;
    }
    check(!html.contains(QLatin1Char('>')) ||
          html.count(QLatin1Char('>')) == 2 * (text.count(QLatin1Char('\n')) + 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1024 * 1024)
        return 0;
    const QString text = history_log::decode(reinterpret_cast<const char*>(data), static_cast<int>(size));
    check(!text.contains(QChar(0)));

    const QVector<QStringRef> entries = history_log::split_entries(text);
    int covered = 0;
    for (const QStringRef& entry : entries) {
        check(!entry.isEmpty());
        covered += entry.size();
        // An entry begins a file or follows a marker that begins a line.
        const int at = entry.position();
        check(at == 0 || (text.midRef(0, at).endsWith(marker) &&
                          (at == marker.size() || text.at(at - marker.size() - 1) == QLatin1Char('\n'))));
    }
    check(covered <= text.size());

    const QVector<class_history_record> records = history_log::parse_log(text);
    check(records.size() <= entries.size());
    for (int i = 0; i < records.size(); ++i) {
        const class_history_record& r = records[i];
        check(r.type >= -1 && r.type <= 4);
        if (i > 0)
            check(!(r < records[i - 1]));
        if (r.type == -1) {
            check(r.time == QLatin1String("YYYY/MM/DD HH:MM") && r.subtype.isEmpty() && r.details.isEmpty());
            continue;
        }
        // One line each; only the details of a setting change hold line breaks.
        for (const QString* field : {&r.time, &r.subtype, &r.result, &r.address})
            check(!field->contains(QLatin1Char('\n')));
        check(r.type == 2 || r.details.isEmpty());
        for (const QString* field : {&r.time, &r.subtype, &r.result, &r.address, &r.details})
            check_cell(*field);
    }
    return 0;
}
