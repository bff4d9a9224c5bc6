/*
 * Turns position-log file names into a kind and two times, and decides which names and folders the
 * PC copies may use. Two readings share read_time: parse is lenient and serves the listing of
 * files already there, while is_log_file_name checks the whole name and lets pc_file_name hand on
 * a name to store under. pc_folder builds on pc_root and is_plain_imei. Nothing here keeps state
 * or touches the disk.
 */
#include "position_log_name.h"

#include <QDate>
#include <QTime>

namespace position_log_name {

namespace {

// Order and length matter: parse tests entry 0 apart from the others, its loop ends at a fixed 4,
// and the times are cut at position 6 for each of these kinds.
const char* const six_letter_kinds[] = {"CopCmd", "DurIdo", "SipCmd", "SipMan"};

// Counts only '0' to '9', not other scripts' digits, so callers may subtract '0'. A range past the
// end gives false, an empty range within the text true.
bool ascii_digits(const QString& text, int at, int length)
{
    if (at + length > text.size())
        return false;
    for (int i = at; i < at + length; ++i) {
        const ushort u = text.at(i).unicode();
        if (u < '0' || u > '9')
            return false;
    }
    return true;
}

// Reads a date and time from the 14 characters at text[at]; each part as a decimal
// number, text that is no number as 0. Validity is the date's and the time's, so
// that no local-time rule (a daylight-saving gap) rejects a log.
bool read_time(const QString& text, int at, QByteArray& out)
{
    if (ascii_digits(text, at, 14)) {
        // The usual name, read without making texts: every PC log is read at each load.
        // Its digits are already the date and time as yyyyMMddhhmm write them.
        auto number = [&](int offset, int length) {
            int value = 0;
            for (int i = at + offset; i < at + offset + length; ++i)
                value = value * 10 + (text.at(i).unicode() - '0');
            return value;
        };
        if (!QDate::isValid(number(0, 4), number(4, 2), number(6, 2)) ||
            !QTime::isValid(number(8, 2), number(10, 2), number(12, 2)))
            return false;
        out.resize(12);
        for (int i = 0; i < 12; ++i)
            out[i] = static_cast<char>(text.at(at + i).unicode());
        return true;
    }
    // Text read as 0 spoils a year, month or day but passes as an hour, minute or second:
    // "20240105xx3000" gives "202401050030".
    auto part = [&](int offset, int length) { return text.midRef(at + offset, length).toInt(); };
    const QDate date(part(0, 4), part(4, 2), part(6, 2));
    const QTime time(part(8, 2), part(10, 2), part(12, 2));
    if (!date.isValid() || !time.isValid())
        return false;
    out = date.toString(QStringLiteral("yyyyMMdd")).toLatin1() +
          time.toString(QStringLiteral("hhmm")).toLatin1();
    return true;
}

} // namespace

QStringList name_filters()
{
    return {QStringLiteral("*.nmea"), QStringLiteral("*.csv"), QStringLiteral("*.gpx"),
            QStringLiteral("*.kml")};
}

bool parse(const QString& file_name, QByteArray& type, QByteArray& start_time, QByteArray& end_time)
{
    QString times;
    bool six = file_name.startsWith(QLatin1String("CopCmd"));
    // These kinds may stand anywhere in the name, yet type and times still come from fixed
    // positions.
    for (int k = 1; k < 4 && !six; ++k)
        six = file_name.contains(QLatin1String(six_letter_kinds[k]));
    if (six) {
        type = file_name.left(6).toUtf8();
        times = file_name.mid(6, 28);
    } else if (file_name.startsWith(QLatin1String("Schedule"))) {
        type = QByteArrayLiteral("Schedule");
        times = file_name.mid(8, 28);
    }
    // Catches both a name without a kind, which leaves times empty, and one too short for two
    // times. Text after the 28 characters is ignored.
    if (times.size() != 28)
        return false;
    // On false, type and start_time may already be overwritten.
    return read_time(times, 0, start_time) && read_time(times, 14, end_time);
}

bool is_log_file_name(const QString& name)
{
    int kind_length = 0;
    if (name.startsWith(QLatin1String("Schedule")))
        kind_length = 8;
    for (const char* kind : six_letter_kinds) {
        if (name.startsWith(QLatin1String(kind)))
            kind_length = 6;
    }
    // The size test comes before at(), which needs a valid position. With a six-letter kind the
    // dot is at 34, so the shortest name that passes has 36 characters.
    if (kind_length == 0 || !ascii_digits(name, kind_length, 28) || name.size() <= kind_length + 29 ||
        name.at(kind_length + 28) != QLatin1Char('.'))
        return false;
    const QString extension = name.mid(kind_length + 29).toLower();
    if (extension != QLatin1String("nmea") && extension != QLatin1String("csv") &&
        extension != QLatin1String("gpx") && extension != QLatin1String("kml"))
        return false;
    QByteArray start, end;
    const QString times = name.mid(kind_length, 28);
    return read_time(times, 0, start) && read_time(times, 14, end);
}

QString pc_file_name(const position_item& item)
{
    const QString path = field_text(item.path);
    // Without a slash lastIndexOf gives -1, so the whole path is taken.
    const QString last = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return is_log_file_name(last) ? last : QString();
}

bool is_plain_imei(const QString& imei)
{
    return !imei.isEmpty() && imei.size() <= 49 && ascii_digits(imei, 0, imei.size());
}

QString pc_root(const QString& data_path)
{
    // An empty data path would otherwise yield "/position_logs" at the file system's root.
    return data_path.isEmpty() ? QString() : data_path + QStringLiteral("/position_logs");
}

QString pc_folder(const QString& data_path, const QString& imei)
{
    if (data_path.isEmpty() || !is_plain_imei(imei))
        return QString();
    return pc_root(data_path) + QLatin1Char('/') + imei;
}

} // namespace position_log_name
