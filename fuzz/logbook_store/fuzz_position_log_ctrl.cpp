// The position-log control file as the device or a PC folder hands it over: the
// header, the records that become rows, and the names that may become PC file names.
#include "position_log_ctrl.h"
#include "position_log_name.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Aborts by itself instead of using assert, so the checks also hold in builds that define NDEBUG.
void check(bool holds)
{
    if (!holds)
        std::abort();
}

// Both kinds of slash are refused, so a name cannot lead out of its folder on Windows or
// elsewhere. The dot names are compared whole: ".." fails, while "a..b" passes.
bool safe_file_name(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The limit also keeps the size within int for the cast below.
    if (size > 4 * 1024 * 1024)
        return 0;
    // fromRawData does not copy: file points into data and must not outlive this call.
    const QByteArray file =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const position_log_ctrl::header h = position_log_ctrl::read_header(file);
    check(h.imei.size() <= position_log_ctrl::imei_size && h.title.size() == position_log_ctrl::title_size);

    const int n = position_log_ctrl::record_count(file);
    // The count in the header may be negative: with -5, qMax gives 0 and n has to be 0.
    check(n >= 0 && n <= qMax(h.count, 0));
    // Summed in 64 bits so that a large count cannot overflow the check itself. A file shorter
    // than its header must give n == 0.
    check(n == 0 || static_cast<qint64>(position_log_ctrl::header_size) +
                            static_cast<qint64>(n) * position_log_ctrl::record_size <=
                        static_cast<qint64>(size));

    const QString folder_imei = position_log_ctrl::folder_imei(h.imei);
    if (position_log_name::is_plain_imei(folder_imei))
        check(!position_log_name::pc_folder(QStringLiteral("/d"), folder_imei).contains(QLatin1String("..")));

    // A record may be dropped on the way to a row, so fewer rows than n is fine and more is not.
    const QList<position_item> rows = position_log_ctrl::device_rows(file, QString::fromUtf8(h.imei));
    check(rows.size() <= n);
    for (const position_item& row : rows) {
        check(row.on_device && is_device_path(field_bytes(row.path)));
        // qstrnlen returns the full array size when it finds no terminator, so "less than" proves
        // that imei is terminated.
        check(qstrnlen(row.imei, sizeof(row.imei)) < sizeof(row.imei));
        check(qstrnlen(row.path, sizeof(row.path)) <= 128);
        check(!position_log_ctrl::device_path_of(field_text(row.path)).isEmpty());
        // An empty name is an accepted result; only a name that is given has to pass the file name
        // checks.
        const QString name = position_log_name::pc_file_name(row);
        if (!name.isEmpty())
            check(safe_file_name(name) && position_log_name::is_log_file_name(name));
        QByteArray type, start, end;
        if (position_log_name::parse(name, type, start, end))
            check(start.size() == 12 && end.size() == 12);
    }
    return 0;
}
