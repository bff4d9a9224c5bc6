/*
 * Decodes the bytes of a position-log control file into device rows. device_rows asks record_count
 * how many records can be read, then has read_record check and copy each one; the IMEI comes from
 * the caller, the title from the file's header. Offsets are computed from the field sizes, and a
 * record is read only after its index has been checked against the file's length.
 */
#include "position_log_ctrl.h"

#include <QtEndian>

#include <cstring>

namespace position_log_ctrl {

const char file_name[] = "__position_log_ctrl.ctrl";
const char device_file[] = "fm/__position_log_ctrl.ctrl";

namespace {

// The fields follow each other without gaps: size at 128, type at 132, start at 153, end at 166,
// and the record ends at 179. The assertions stop the build if a changed size breaks this.
constexpr int size_offset = name_size;
constexpr int type_offset = size_offset + 4;
constexpr int start_offset = type_offset + type_size;
constexpr int end_offset = start_offset + time_size;
static_assert(end_offset + time_size == record_size, "record layout");
static_assert(4 + imei_size + title_size == header_size, "header layout");

qint32 le32_at(const char* p)
{
    return qFromLittleEndian<qint32>(p);
}

// A device path: "fs:", then a device path proper after the first ":/".
bool is_device_name(const char* name, std::size_t n)
{
    if (n < 3 || std::memcmp(name, "fs:", 3) != 0)
        return false;
    // Something must follow the first ":/": "fs:/a" passes, since 4 < 5, but "fs:/" does not.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (name[i] == ':' && name[i + 1] == '/')
            return i + 2 < n;
    }
    return false;
}

} // namespace

header read_header(const QByteArray& file)
{
    // Copying into a zeroed buffer keeps the fixed offsets below in bounds for a short or empty
    // file.
    char raw[header_size] = {};
    std::memcpy(raw, file.constData(), static_cast<std::size_t>(qMin(file.size(), header_size)));
    header h;
    h.count = le32_at(raw);
    h.imei = QByteArray(raw + 4, static_cast<int>(qstrnlen(raw + 4, imei_size)));
    h.title = QByteArray(raw + 4 + imei_size, title_size);
    return h;
}

int record_count(const QByteArray& file)
{
    if (file.size() < header_size + record_size)
        return 0;
    const qint32 count = read_header(file).count;
    if (count <= 0)
        return 0;
    // A record cut off at the end is dropped by the division: 587 bytes with a count of 5 give 408
    // / 179 = 2 records.
    const int whole = (file.size() - header_size) / record_size;
    return qMin(whole, count);
}

bool read_record(const QByteArray& file, int i, const QByteArray& imei, position_item& item)
{
    item = position_item();
    if (i < 0 || i >= record_count(file))
        return false;
    const char* r = file.constData() + header_size + static_cast<qsizetype>(i) * record_size;
    const std::size_t name_length = qstrnlen(r, name_size);
    if (!is_device_name(r, name_length))
        return false;
    // The name's 128 bytes; the longer path field stays zero after them.
    std::memcpy(item.path, r, name_size);
    item.size = le32_at(r + size_offset);
    // These raw copies may fill their fields without a zero byte, so they have to be read with a
    // length limit, as field_text does.
    std::memcpy(item.type, r + type_offset, type_size);
    std::memcpy(item.start_time, r + start_offset, time_size);
    std::memcpy(item.end_time, r + end_offset, time_size);
    set_field(item.imei, imei, sizeof(item.imei) - 1);
    std::memcpy(item.header_text, file.constData() + 4 + imei_size, title_size);
    item.on_device = true;
    return true;
}

QList<position_item> device_rows(const QByteArray& file, const QString& imei)
{
    // One byte less than the field, so that the IMEI stays terminated and no character is split.
    const QByteArray imei_bytes = utf8_cut(imei, imei_size - 1);
    const int n = record_count(file);
    QList<position_item> rows;
    rows.reserve(n);
    position_item item;
    for (int i = 0; i < n; ++i) {
        if (read_record(file, i, imei_bytes, item))
            rows.append(item);
    }
    return rows;
}

QString folder_imei(const QByteArray& header_imei)
{
    QString imei = QString::fromUtf8(header_imei);
    // Spaces go first, so that a prefix with spaces inside it is still found: "IMEI: 12 34"
    // becomes "IMEI:1234", then "1234".
    imei.remove(QLatin1Char(' '));
    imei.remove(QStringLiteral("IMEI:"));
    return imei;
}

QString device_path_of(const QString& path)
{
    // For "fs:/a/b" the match is at 2, and the text from 4 on is "a/b".
    const int at = path.indexOf(QLatin1String(":/"));
    return at < 0 ? QString() : path.mid(at + 2);
}

} // namespace position_log_ctrl
