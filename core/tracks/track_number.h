#pragma once

#include <QString>
#include <QtGlobal>

// Number conversions with exactly the results of QString's own (toUInt, toDouble,
// number), without their locale machinery on the common plain forms: the track
// readers and writers make several per point. Anything unusual goes to Qt.
namespace track_number {

// QString::toUInt(ok, 10).
uint to_uint(const QString& text, bool* ok = nullptr);
// QString::toDouble(ok).
double to_double(const QString& text, bool* ok = nullptr);
// QByteArray::toDouble(ok) of n bytes at p.
double to_double(const char* p, int n, bool* ok = nullptr);
// QString::number(value, 'f', decimals).
QString fixed(double value, int decimals);
// The same as Latin-1 into out (room for 64 characters); returns the length, or -1
// when the text would not fit.
int fixed_chars(double value, int decimals, char* out);
// QString::number(value).
QString integer(qint64 value);

} // namespace track_number
