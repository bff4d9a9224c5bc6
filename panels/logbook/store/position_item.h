#pragma once

#include <QByteArray>
#include <QDate>
#include <QMetaType>
#include <QString>

#include <cstddef>
#include <cstring>

// One position log, on the device or on the PC, as fixed-width byte fields. Texts are
// UTF-8, ended by a zero byte unless they fill their field; readers take each text up
// to its first zero byte or to the end of its field.
struct position_item
{
    char imei[50];
    char header_text[125];
    char path[256]; // device log: "fs:/..." as its control file names it; PC log: absolute path
    qint32 size;
    char type[21];
    char start_time[13]; // yyyyMMddhhmm and a zero byte
    char end_time[13];
    bool on_device;

    position_item() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};

Q_DECLARE_METATYPE(position_item)

// The bytes of a field up to its first zero byte or its end.
template <std::size_t N>
QByteArray field_bytes(const char (&field)[N])
{
    return QByteArray(field, static_cast<int>(qstrnlen(field, N)));
}

template <std::size_t N>
QString field_text(const char (&field)[N])
{
    return QString::fromUtf8(field, static_cast<int>(qstrnlen(field, N)));
}

// Copies at most limit bytes of value into the field and zeroes the rest. limit is the
// field's width for raw copies (a text that fills its field has no terminator) and one
// less where the field must stay terminated.
template <std::size_t N>
void set_field(char (&field)[N], const char* value, std::size_t value_size, std::size_t limit = N)
{
    const std::size_t n = value_size < limit ? value_size : (limit < N ? limit : N);
    std::memset(field, 0, N);
    if (n)
        std::memcpy(field, value, n);
}

template <std::size_t N>
void set_field(char (&field)[N], const QByteArray& value, std::size_t limit = N)
{
    set_field(field, value.constData(), static_cast<std::size_t>(value.size()), limit);
}

// value cut to at most max_bytes of UTF-8 without splitting a character, so that a cut
// text still decodes.
QByteArray utf8_cut(const QString& value, int max_bytes);

// The day the log starts: the start time's characters 0-3, 4-5 and 6-7 as the year,
// month and day (each in base 10, what is no number as 0, which makes the date
// invalid).
QDate start_date_of(const position_item& item);

// A log's size as the lists and the marker details show it: kilobytes of 1024 bytes,
// one decimal, "KB" (the size field taken as unsigned).
QString log_size_text(qint32 size);

// A device log's path begins with these three characters, compared case-sensitively:
// the device names its logs "fs:/...", and every reader of a path tells the two kinds
// of log apart by this one test.
inline bool is_device_path(const QByteArray& path)
{
    return path.startsWith("fs:");
}
inline bool is_device_path(const QString& path)
{
    return path.startsWith(QLatin1String("fs:"));
}
