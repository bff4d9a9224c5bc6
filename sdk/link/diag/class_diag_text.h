#pragma once

#include <QByteArray>
#include <QString>

// Texts in fixed UTF-16LE fields of DIAG packets.
namespace class_diag_text {

// The text's first units (at most `units`), zero-filled to the field's 2 * units
// bytes. A surrogate pair that the field cannot hold whole is left out whole.
inline QByteArray utf16_field(const QString& text, int units)
{
    int n = qMin(text.size(), units);
    if (n > 0 && n < text.size() && text.at(n - 1).isHighSurrogate() && text.at(n).isLowSurrogate())
        --n;
    QByteArray field(2 * units, '\0');
    for (int i = 0; i < n; ++i) {
        const ushort u = text.at(i).unicode();
        field[2 * i] = static_cast<char>(u & 0xFF);
        field[2 * i + 1] = static_cast<char>(u >> 8);
    }
    return field;
}

// The text of a UTF-16LE field up to its first zero unit or the field's end.
inline QString utf16_text(const QByteArray& field)
{
    QString text;
    for (int i = 0; i + 1 < field.size(); i += 2) {
        const ushort u = static_cast<uchar>(field[i]) | (static_cast<uchar>(field[i + 1]) << 8);
        if (u == 0)
            break;
        text.append(QChar(u));
    }
    return text;
}

} // namespace class_diag_text
