#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One point of a track as four texts, each the text that was read or computed.
struct gps_loc
{
    QString time; // seconds since 1980-01-06 00:00:00 UTC; a CSV source's text as read
    QString longitude;
    QString latitude;
    QString altitude;
};

// The texts of a point, by index.
enum gps_field
{
    FIELD_TIME = 0,
    FIELD_LONGITUDE = 1,
    FIELD_LATITUDE = 2,
    FIELD_ALTITUDE = 3
};

// One point as a track holds it: each of its four texts in eight bytes and a tag. A
// plain decimal number ("-12.5", "139.691706", "1306454400") is kept as its digits, the
// place of its point and its sign, which give back the very same text; a short text of
// other characters is kept in place; a longer one in the list's pool. So a long track
// is one block of 40 bytes a point, however its points were written.
struct gps_point
{
    quint64 value[4];
    quint8 tag[4];
};

// The points of a track, in order, in one contiguous block that grows in place.
class gps_point_list
{
public:
    gps_point_list() = default;
    gps_point_list(const gps_point_list& other);
    gps_point_list(gps_point_list&& other) noexcept;
    gps_point_list& operator=(const gps_point_list& other);
    gps_point_list& operator=(gps_point_list&& other) noexcept;
    ~gps_point_list();

    int size() const { return count; }
    bool isEmpty() const { return count == 0; }
    void clear();
    void reserve(int n);
    // Drops the points from n on.
    void truncate(int n);
    // A new point at the end, its four texts empty.
    gps_point& append();
    void append(const gps_loc& point);
    // Point i of other, its texts with it.
    void append(const gps_point_list& other, int i);

    const gps_point& at(int i) const { return points[i]; }
    gps_point& operator[](int i) { return points[i]; }
    const gps_point& last() const { return points[count - 1]; }
    gps_point& last() { return points[count - 1]; }
    const gps_point* begin() const { return points; }
    const gps_point* end() const { return points + count; }

    // Sets one text of a point: from a QString, from characters, from ASCII bytes.
    void set(gps_point& p, int field, const QString& text) { set(p, field, text.constData(), text.size()); }
    void set(gps_point& p, int field, const QChar* text, int n);
    void set_ascii(gps_point& p, int field, const char* text, int n);
    // The time text of a moment in milliseconds since 1970, as track_time::point_time_text
    // writes it.
    void set_time(gps_point& p, qint64 unix_ms);
    // The text of an integer, as QString::number writes it.
    void set_integer(gps_point& p, int field, qint64 value);
    static void set_empty(gps_point& p, int field)
    {
        p.value[field] = 0;
        p.tag[field] = 0;
    }

    static bool is_empty(const gps_point& p, int field) { return p.tag[field] == 0; }
    QString text(const gps_point& p, int field) const;
    QString text(int i, int field) const { return text(points[i], field); }
    // The text as ASCII into out (room for 24 bytes) when it is empty or a plain number,
    // so that it holds nothing any format would escape: its length; else -1, and the
    // text is text().
    static int plain(const gps_point& p, int field, char* out);
    // QString::toDouble of the text.
    double to_double(const gps_point& p, int field, bool* ok = nullptr) const;
    // track_time::point_time_of of the time text.
    bool time_of(const gps_point& p, qint64& unix_ms) const;
    gps_loc loc(int i) const;

    // The memory the points take.
    qint64 bytes() const { return qint64(room) * qint64(sizeof(gps_point)) + pool.capacity(); }

private:
    void grow(int n);
    void set_pooled(gps_point& p, int field, const QChar* text, int n);

    gps_point* points = nullptr;
    int count = 0;
    int room = 0;
    // The texts neither plain numbers nor short: a 32-bit header (the length, the top bit
    // set for UTF-16) and the characters, one byte each when they are all Latin-1.
    QByteArray pool;
};
