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

QString log_size_text(qint32 size)
{
    return QString::number(static_cast<quint32>(size) / 1024.0, 'f', 1) + QStringLiteral("KB");
}
