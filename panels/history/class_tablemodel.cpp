/*
 * Holds the device's history log as table rows and makes the device calls for reading and clearing
 * it. A read goes from load_history() through the history_log functions, which decode and parse
 * the text, to set_log_text(), which replaces the rows. Records of all types share one list; the
 * type set here affects the headers, while the proxy model picks the rows. Export formats the same
 * list in memory, type by type, and then writes it to a file in one go.
 */
#include "class_tablemodel.h"

#include "class_bl_interface.h"
#include "history_log.h"
#include "td_log.h"

#include <QBuffer>
#include <QSaveFile>
#include <QTextStream>

#include <cerrno>

namespace {

const QString history_file = QStringLiteral("fm/history_log.txt");
// The device answers a read of a file it does not have with "no such file".
constexpr int no_such_file = 2;

// Indexed by column, then by history type: header_texts[2][1] is "Result", for a sent message. A
// nullptr marks a column the type does not use, and headerData() answers it with an empty header.
const char* const header_texts[6][5] = {
    {QT_TRANSLATE_NOOP("class_tablemodel", "Time"), QT_TRANSLATE_NOOP("class_tablemodel", "Time"),
     QT_TRANSLATE_NOOP("class_tablemodel", "Time"), QT_TRANSLATE_NOOP("class_tablemodel", "Time"),
     QT_TRANSLATE_NOOP("class_tablemodel", "Time")},
    {QT_TRANSLATE_NOOP("class_tablemodel", "Name"), QT_TRANSLATE_NOOP("class_tablemodel", "Type"),
     QT_TRANSLATE_NOOP("class_tablemodel", "Type of setting change"),
     QT_TRANSLATE_NOOP("class_tablemodel", "Type of positioning"),
     QT_TRANSLATE_NOOP("class_tablemodel", "Type")},
    {nullptr, QT_TRANSLATE_NOOP("class_tablemodel", "Result"), nullptr,
     QT_TRANSLATE_NOOP("class_tablemodel", "Notification timing ( if Geo Fencing)"), nullptr},
    {QT_TRANSLATE_NOOP("class_tablemodel", "Sender"), QT_TRANSLATE_NOOP("class_tablemodel", "Destination"),
     nullptr, nullptr, nullptr},
    {nullptr, nullptr, QT_TRANSLATE_NOOP("class_tablemodel", "The content of change"), nullptr, nullptr},
    {QT_TRANSLATE_NOOP("class_tablemodel", "history type"),
     QT_TRANSLATE_NOOP("class_tablemodel", "history type"),
     QT_TRANSLATE_NOOP("class_tablemodel", "history type"),
     QT_TRANSLATE_NOOP("class_tablemodel", "history type"),
     QT_TRANSLATE_NOOP("class_tablemodel", "history type")},
};

// format_record() indexes this with the record's type, so the order must stay that of the type
// numbers. The names are looked up in this class's context, apart from the list model's equal
// ones.
const char* const type_names[5] = {
    QT_TRANSLATE_NOOP("class_tablemodel", "Command reception"),
    QT_TRANSLATE_NOOP("class_tablemodel", "Sent message"),
    QT_TRANSLATE_NOOP("class_tablemodel", "Setting change"),
    QT_TRANSLATE_NOOP("class_tablemodel", "Positioning"),
    QT_TRANSLATE_NOOP("class_tablemodel", "E-mail Address Notification Reception"),
};

} // namespace

class_tablemodel::class_tablemodel(class_bl_interface* bl_interface, QObject* parent)
    : QAbstractTableModel(parent), bl_interface(bl_interface)
{
}

int class_tablemodel::rowCount(const QModelIndex&) const
{
    return history_records.size();
}

int class_tablemodel::columnCount(const QModelIndex&) const
{
    return 6;
}

// Column 5 falls to the default, so data() treats it as an empty text of one line.
QString class_tablemodel::field(const class_history_record& record, int column) const
{
    switch (column) {
    case 0:
        return record.time;
    case 1:
        return record.subtype;
    case 2:
        return record.result;
    case 3:
        return record.address;
    case 4:
        return record.details;
    default:
        return QString();
    }
}

QVariant class_tablemodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= history_records.size() || index.column() < 0 ||
        index.column() >= 6)
        return QVariant();
    const class_history_record& record = history_records.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // The type goes out as a number rather than as cell text, because the proxy's filter reads
        // it with toInt().
        if (column == type_column)
            return record.type;
        // The delegate's sizeHint() uses the same line height constant; with another value here,
        // rows would be sized differently from what is painted.
        return to_cell_html(field(record, column), history_log::cell_line_height);
    case Qt::TextAlignmentRole:
        if (field(record, column).contains(QLatin1Char('\n')))
            return int(Qt::AlignVCenter);
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    // The delegate paints a cell as HTML when this is true. It is the same line break test that
    // sets the alignment above.
    case rich_text_role:
        return field(record, column).contains(QLatin1Char('\n'));
    // The text with its line breaks kept, which the delegate splits into lines to measure the row.
    case plain_text_role:
        return column == type_column ? QString::number(record.type) : field(record, column);
    default:
        return QVariant();
    }
}

QVariant class_tablemodel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The type is checked along with the section because both index header_texts.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || history_type < 0 || history_type > 4 ||
        section < 0 || section > 5)
        return QVariant();
    const char* text = header_texts[section][history_type];
    return text ? tr(text) : QString();
}

// Changes what headerData() answers; it sends no signal and leaves the rows alone.
void class_tablemodel::slot_set_history_type(int type)
{
    history_type = type;
}

void class_tablemodel::refresh_header()
{
    emit headerDataChanged(Qt::Horizontal, 0, 5);
}

QString class_tablemodel::to_cell_html(const QString& text, int line_height)
{
    return history_log::to_cell_html(text, line_height);
}

bool class_tablemodel::parse_record(const QString& entry, class_history_record& record) const
{
    return history_log::parse_record(QStringRef(&entry), record);
}

// Returns false when the read fails for any reason but a missing file, and then leaves the rows as
// they were.
bool class_tablemodel::load_history()
{
    char* buffer = nullptr;
    int length = 0;
    const int status = bl_interface->file_get_fullfile_to_buffer(history_file, buffer, length);
    // A device that has no history log yet has an empty history.
    if (status != NORVIK_OK && status != norvik_device_error(no_such_file))
        return false;
    const QString text = status == NORVIK_OK ? history_log::decode(buffer, length) : QString();
    // The array is this method's to free once decoded; deleting a null pointer does nothing.
    delete[] buffer;
    set_log_text(text);
    return true;
}

void class_tablemodel::set_log_text(const QString& text)
{
    QVector<class_history_record> records = history_log::parse_log(text);
    clear_records();
    // An empty log stops at the cleared table, since beginInsertRows() needs a last row not below
    // the first and no records would give 0 to -1. Three records give rows 0 to 2.
    if (!records.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, records.size() - 1);
        history_records = std::move(records);
        endInsertRows();
    }
}

bool class_tablemodel::clear_records()
{
    // Removing rows from an empty table would announce the range 0 to -1, so nothing is signalled
    // then; the result is true either way.
    if (!history_records.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, history_records.size() - 1);
        history_records.clear();
        endRemoveRows();
    }
    return true;
}

int class_tablemodel::delete_history()
{
    qCDebug(TD_LOG) << "vortel delete history before";
    QString name = history_file;
    const int status = bl_interface->setting_delete_history(name);
    qCDebug(TD_LOG) << "vortel delete history after";
    // The rows go only after the device has confirmed; on a failure they stay and the status is
    // passed back for the message.
    if (status != NORVIK_OK)
        return status;
    clear_records();
    qCDebug(TD_LOG) << "vortel delete after";
    return NORVIK_OK;
}

// Returns 0 or an errno value, with EIO standing in where the failed call left errno at 0.
int class_tablemodel::export_to_file(const QString& path)
{
    // Made whole in memory first, so that the one write tells its error number.
    QByteArray text;
    {
        // The inner block matters: the stream holds text back and writes the rest when destroyed,
        // so text is complete only after the closing brace.
        QBuffer buffer(&text);
        buffer.open(QIODevice::WriteOnly);
        QTextStream stream(&buffer);
        stream.setCodec("UTF-8");
        stream.setGenerateByteOrderMark(false);
        // Groups the export by type, in the table's order within each. A record of type -1 matches
        // no pass and is left out.
        for (int type = 0; type <= 4; ++type)
            write_type(type, stream);
    }
    QSaveFile file(path);
    // A successful call need not reset errno, so it is zeroed before each step; otherwise an older
    // error could be reported as the cause.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return errno != 0 ? errno : EIO;
    errno = 0;
    // Flushing hands the bytes to the system here, so that a failure such as a full disk can show
    // while errno still tells the cause.
    if (file.write(text) != text.size() || !file.flush()) {
        const int error = errno != 0 ? errno : EIO;
        file.cancelWriting();
        return error;
    }
    // commit() fails on any write error left and only then keeps the earlier
    // file in place; it renames the new one over it otherwise.
    errno = 0;
    if (!file.commit())
        return errno != 0 ? errno : EIO;
    return 0;
}

void class_tablemodel::write_type(int type, QTextStream& stream) const
{
    QString text;
    for (const class_history_record& record : history_records) {
        if (record.type != type)
            continue;
        // format_record() clears the text first, so one string serves all the records.
        format_record(record, text);
        // The export's lines end with CR LF, as its readers expect of a text file.
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        stream << text;
    }
}

void class_tablemodel::format_record(const class_history_record& record, QString& text) const
{
    text.clear();
    QString time = record.time;
    // A time of the form YYYY/MM/DD HH:MM has 16 characters and loses its separators: 2024/01/05
    // 09:30 becomes 202401050930. A time of another length is written unchanged.
    if (time.size() == 16) {
        time.remove(QLatin1Char('/'));
        time.remove(QLatin1Char(':'));
        time.remove(QLatin1Char(' '));
    }
    // The text is already cleared, so an unknown type yields an empty string; the test also guards
    // the index into type_names.
    if (record.type < 0 || record.type > 4)
        return;
    const QString separator = tr(": ");
    // Labels arrive untranslated, as QT_TR_NOOP only marks them for translation, and are looked up
    // here. An untranslated line reads "Time: 202401050930".
    auto line = [&](const char* label, const QString& value) {
        text += tr(label) + separator + value + QLatin1Char('\n');
    };
    text += tr(type_names[record.type]) + QLatin1Char('\n');
    // Each type writes the fields that have a header for it in header_texts, under the same labels
    // and without the type column. A change to one needs the same change in the other.
    switch (record.type) {
    case 0:
        line(QT_TR_NOOP("Time"), time);
        line(QT_TR_NOOP("Name"), record.subtype);
        line(QT_TR_NOOP("Sender"), record.address);
        break;
    case 1:
        line(QT_TR_NOOP("Time"), time);
        line(QT_TR_NOOP("Type"), record.subtype);
        line(QT_TR_NOOP("Result"), record.result);
        line(QT_TR_NOOP("Destination"), record.address);
        break;
    case 2:
        line(QT_TR_NOOP("Time"), time);
        line(QT_TR_NOOP("Type of setting change"), record.subtype);
        line(QT_TR_NOOP("The content of change"), record.details);
        break;
    case 3:
        line(QT_TR_NOOP("Time"), time);
        line(QT_TR_NOOP("Type of positioning"), record.subtype);
        line(QT_TR_NOOP("Notification timing ( if Geo Fencing)"), record.result);
        break;
    case 4:
        line(QT_TR_NOOP("Time"), time);
        line(QT_TR_NOOP("Type"), record.subtype);
        break;
    }
}
