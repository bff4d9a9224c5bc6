#include "position_item.h"

QByteArray utf8_cut(const QString& value, int max_bytes)
{
    QByteArray bytes = value.toUtf8();
    if (bytes.size() <= max_bytes)
        return bytes;
    int n = qMax(max_bytes, 0);
    // Back off over continuation bytes to the start of the character that does not fit.
    while (n > 0 && (static_cast<unsigned char>(bytes.at(n)) & 0xC0) == 0x80)
        --n;
    bytes.truncate(n);
    return bytes;
}

QDate start_date_of(const position_item& item)
{
    // Digits, as every log name and control file gives them, are read in place: the
    // calendar and the date filter read this for every listed log.
    int parts[3] = {0, 0, 0};
    const int widths[3] = {4, 2, 2};
    int at = 0;
    bool digits = true;
    for (int k = 0; k < 3 && digits; ++k) {
        for (int i = 0; i < widths[k]; ++i, ++at) {
            const char c = item.start_time[at];
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            parts[k] = parts[k] * 10 + (c - '0');
        }
    }
    if (digits)
        return QDate(parts[0], parts[1], parts[2]);
    const QString start = field_text(item.start_time);
    return QDate(start.midRef(0, 4).toInt(), start.midRef(4, 2).toInt(), start.midRef(6, 2).toInt());
}

QString log_size_text(qint32 size)
{
    return QString::number(static_cast<quint32>(size) / 1024.0, 'f', 1) + QStringLiteral("KB");
}
