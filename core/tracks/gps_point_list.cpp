/*
 * Keeps the time, longitude, latitude and altitude of many points as texts in little memory, and
 * gives each text back character for character. Every field is an eight-byte value and a tag
 * saying how to read it: set() tries a decimal number first, then up to eight Latin-1 characters
 * in the value itself, and last a place in the pool that the list's points share. text() reverses
 * this, while to_double() and time_of() avoid building a string where the field is a number. A
 * point with a pooled field can be read only through the list that owns the pool.
 */
#include "gps_point_list.h"

#include "track_number.h"
#include "track_time.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

// The tag of a text: its kind in the low two bits, then what the kind needs.
enum kind : quint8
{
    kind_empty = 0,
    kind_number = 1, // bits 2-6: decimals, bit 7: a minus sign
    kind_short = 2,  // bits 2-4: the length less one; the characters in the value
    kind_pooled = 3  // the value: the text's place in the pool
};

const int most_digits = 18; // below 2^63 whatever they are

inline unsigned code(QChar c)
{
    return c.unicode();
}
inline unsigned code(char c)
{
    return static_cast<unsigned char>(c);
}
inline bool digit(unsigned c)
{
    // Unsigned arithmetic makes one comparison enough: a code below '0' wraps to a huge value and
    // fails as well.
    return c - '0' <= 9;
}

// "-?(0|[1-9][0-9]*)(\.[0-9]+)?" of at most most_digits digits: exactly the texts its
// digits, decimals and sign write again.
template <typename C>
bool plain_number(const C* s, int n, quint64& value, int& decimals, bool& negative)
{
    int i = 0;
    negative = n > 0 && code(s[0]) == '-';
    if (negative)
        ++i;
    if (i >= n || !digit(code(s[i])))
        return false;
    quint64 v = 0;
    int digits = 0;
    // A zero may only stand alone before the point. "007" is refused because its value 7 would be
    // written back as "7"; set_in_place then keeps it as characters.
    if (code(s[i]) == '0') {
        ++i;
        digits = 1;
        if (i < n && digit(code(s[i])))
            return false;
    } else {
        for (; i < n && digit(code(s[i])); ++i) {
            if (++digits > most_digits)
                return false;
            v = v * 10 + (code(s[i]) - '0');
        }
    }
    int d = 0;
    if (i < n) {
        // A point must have a digit after it: "5." is refused, as the point would be lost on
        // writing.
        if (code(s[i]) != '.' || ++i == n)
            return false;
        for (; i < n; ++i) {
            if (!digit(code(s[i])) || ++digits > most_digits)
                return false;
            v = v * 10 + (code(s[i]) - '0');
            ++d;
        }
    }
    value = v;
    decimals = d;
    return true;
}

// Collects the digits from the last to the first, pads with zeros until one stands before the
// point, then writes them in reverse. Value 5 with 2 decimals becomes "0.05", value 150 with 2
// becomes "1.50". No terminator is added; with at most 18 digits, a sign and a point the result
// fits in 20 characters.
int write_number(quint64 v, int decimals, bool negative, char* out)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    while (n < decimals + 1)
        digits[n++] = '0';
    char* d = out;
    if (negative)
        *d++ = '-';
    for (int i = n - 1; i >= 0; --i) {
        *d++ = digits[i];
        if (i == decimals && decimals > 0)
            *d++ = '.';
    }
    return int(d - out);
}

inline void set_number(gps_point& p, int field, quint64 value, int decimals, bool negative)
{
    p.value[field] = value;
    p.tag[field] = quint8(kind_number | (decimals << 2) | (negative ? 0x80 : 0));
}

template <typename C>
bool set_in_place(gps_point& p, int field, const C* text, int n)
{
    quint64 value = 0;
    int decimals = 0;
    bool negative = false;
    if (plain_number(text, n, value, decimals, negative)) {
        set_number(p, field, value, decimals, negative);
        return true;
    }
    if (n > 8)
        return false;
    // Zeroed first, because all eight bytes are copied into the value whatever the length; the tag
    // alone tells how many count.
    unsigned char bytes[8] = {};
    for (int i = 0; i < n; ++i) {
        if (code(text[i]) > 0xFF)
            return false;
        bytes[i] = static_cast<unsigned char>(code(text[i]));
    }
    std::memcpy(&p.value[field], bytes, 8);
    p.tag[field] = quint8(kind_short | ((n - 1) << 2));
    return true;
}

// Ends at 1e22, the largest power of ten that a double holds exactly; to_double relies on that.
const double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

} // namespace

gps_point_list::gps_point_list(const gps_point_list& other) : pool(other.pool)
{
    grow(other.count);
    // Pooled fields hold offsets, not pointers, so they stay right in the copied pool.
    if (other.count)
        std::memcpy(points, other.points, sizeof(gps_point) * size_t(other.count));
    count = other.count;
}

gps_point_list::gps_point_list(gps_point_list&& other) noexcept
    : points(other.points), count(other.count), room(other.room), pool(std::move(other.pool))
{
    other.points = nullptr;
    other.count = other.room = 0;
}

gps_point_list& gps_point_list::operator=(const gps_point_list& other)
{
    if (this != &other) {
        // The copy is made before anything is released, so a failed allocation leaves this list as
        // it was.
        gps_point_list copy(other);
        *this = std::move(copy);
    }
    return *this;
}

gps_point_list& gps_point_list::operator=(gps_point_list&& other) noexcept
{
    if (this != &other) {
        std::free(points);
        points = other.points;
        count = other.count;
        room = other.room;
        pool = std::move(other.pool);
        other.points = nullptr;
        other.count = other.room = 0;
    }
    return *this;
}

gps_point_list::~gps_point_list()
{
    std::free(points);
}

void gps_point_list::clear()
{
    std::free(points);
    points = nullptr;
    count = room = 0;
    pool = QByteArray();
}

void gps_point_list::grow(int n)
{
    if (n <= room)
        return;
    // realloc: a large block is moved by the system's page tables rather than copied,
    // and room not yet written takes no memory.
    void* block = std::realloc(points, sizeof(gps_point) * size_t(n));
    // On failure realloc leaves the old block alone, and points still owns it because it is
    // assigned only after this check.
    if (!block)
        throw std::bad_alloc();
    points = static_cast<gps_point*>(block);
    room = n;
}

void gps_point_list::reserve(int n)
{
    grow(n);
}

void gps_point_list::truncate(int n)
{
    // Only the count drops: the room stays for later points, and pooled texts of the removed
    // points stay in the pool.
    if (n < count)
        count = qMax(n, 0);
}

gps_point& gps_point_list::append()
{
    // Room goes 0, 16, 40, 76 and so on. Growing may move the block, so a reference returned
    // earlier is not valid after another append.
    if (count == room)
        grow(room + room / 2 + 16);
    gps_point& p = points[count++];
    std::memset(&p, 0, sizeof p);
    return p;
}

void gps_point_list::append(const gps_loc& point)
{
    gps_point& p = append();
    set(p, FIELD_TIME, point.time);
    set(p, FIELD_LONGITUDE, point.longitude);
    set(p, FIELD_LATITUDE, point.latitude);
    set(p, FIELD_ALTITUDE, point.altitude);
}

void gps_point_list::append(const gps_point_list& other, int i)
{
    const gps_point q = other.points[i]; // other may be this list
    gps_point& p = append();
    p = q;
    // A pooled value is an offset into the other list's pool and means nothing here, so that text
    // is fetched and stored anew. The other kinds are complete in the copied value and tag.
    for (int field = 0; field < 4; ++field)
        if ((q.tag[field] & 3) == kind_pooled)
            set(p, field, other.text(q, field));
}

void gps_point_list::set(gps_point& p, int field, const QChar* text, int n)
{
    // Must come before set_in_place, which stores the length less one. Null and empty texts are
    // not told apart: both come back as a null QString.
    if (n <= 0) {
        set_empty(p, field);
        return;
    }
    if (!set_in_place(p, field, text, n))
        set_pooled(p, field, text, n);
}

void gps_point_list::set_ascii(gps_point& p, int field, const char* text, int n)
{
    if (n <= 0) {
        set_empty(p, field);
        return;
    }
    if (set_in_place(p, field, text, n))
        return;
    // Each byte is one Latin-1 character, so n is also the length of the widened text.
    const QString wide = QString::fromLatin1(text, n);
    set_pooled(p, field, wide.constData(), n);
}

void gps_point_list::set_pooled(gps_point& p, int field, const QChar* text, int n)
{
    bool latin1 = true;
    for (int i = 0; i < n && latin1; ++i)
        latin1 = text[i].unicode() <= 0xFF;
    // A pool entry is a four-byte header and then the characters: the low 31 bits give the length,
    // the top bit marks two bytes per character. Nine Latin-1 characters take 13 bytes; with one
    // character past 0xFF among them they take 22. Entries are not aligned, hence the memcpy here
    // and in text().
    const quint32 header = quint32(n) | (latin1 ? 0 : 0x80000000u);
    const int at = pool.size();
    pool.resize(at + 4 + (latin1 ? n : 2 * n));
    char* d = pool.data() + at;
    std::memcpy(d, &header, 4);
    d += 4;
    if (latin1) {
        for (int i = 0; i < n; ++i)
            d[i] = char(text[i].unicode());
    } else {
        std::memcpy(d, text, size_t(n) * 2);
    }
    p.value[field] = quint64(at);
    p.tag[field] = kind_pooled;
}

// Stores seconds since the GPS epoch with trailing zeros of the milliseconds dropped. 1500 ms
// after it gives value 15 with 1 decimal, "1.5"; 50 ms before it gives 5 with 2 decimals and the
// sign, "-0.05".
void gps_point_list::set_time(gps_point& p, qint64 unix_ms)
{
    const qint64 gps = unix_ms - track_time::gps_epoch_unix_ms;
    const quint64 magnitude = gps < 0 ? quint64(-gps) : quint64(gps);
    quint64 value = magnitude / 1000;
    int millis = int(magnitude % 1000);
    int decimals = 0;
    if (millis) {
        decimals = 3;
        while (millis % 10 == 0) {
            millis /= 10;
            --decimals;
        }
        for (int i = 0; i < decimals; ++i)
            value *= 10;
        value += quint64(millis);
    }
    // Times of the years 1 to 9999 have at most 15 digits; any other goes as its text.
    if (value >= 1000000000000000000ULL) {
        set(p, FIELD_TIME, track_time::point_time_text(unix_ms));
        return;
    }
    set_number(p, FIELD_TIME, value, decimals, gps < 0);
}

void gps_point_list::set_integer(gps_point& p, int field, qint64 value)
{
    // Negated as unsigned, since the lowest qint64 has no positive counterpart.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    if (magnitude >= 1000000000000000000ULL) {
        set(p, field, QString::number(value));
        return;
    }
    set_number(p, field, magnitude, 0, value < 0);
}

QString gps_point_list::text(const gps_point& p, int field) const
{
    const quint8 tag = p.tag[field];
    switch (tag & 3) {
    case kind_empty:
        return QString();
    case kind_number: {
        char buf[24];
        const int n = write_number(p.value[field], (tag >> 2) & 31, tag & 0x80, buf);
        return QString::fromLatin1(buf, n);
    }
    case kind_short: {
        char bytes[8];
        std::memcpy(bytes, &p.value[field], 8);
        return QString::fromLatin1(bytes, ((tag >> 2) & 7) + 1);
    }
    default: {
        const char* d = pool.constData() + p.value[field];
        quint32 header;
        std::memcpy(&header, d, 4);
        const int n = int(header & 0x7FFFFFFF);
        if (!(header & 0x80000000u))
            return QString::fromLatin1(d + 4, n);
        QString s(n, Qt::Uninitialized);
        std::memcpy(s.data(), d + 4, size_t(n) * 2);
        return s;
    }
    }
}

// Returns the number of characters written, 0 for an empty field, or -1 when the field is not held
// as a number and the caller has to use text().
int gps_point_list::plain(const gps_point& p, int field, char* out)
{
    const quint8 tag = p.tag[field];
    if ((tag & 3) == kind_empty)
        return 0;
    if ((tag & 3) != kind_number)
        return -1;
    return write_number(p.value[field], (tag >> 2) & 31, tag & 0x80, out);
}

double gps_point_list::to_double(const gps_point& p, int field, bool* ok) const
{
    const quint8 tag = p.tag[field];
    if ((tag & 3) == kind_number) {
        const quint64 v = p.value[field];
        const int decimals = (tag >> 2) & 31;
        // The integer and the power of ten are exact doubles: one division rounds as
        // any correct reading of the text does.
        if (v <= (quint64(1) << 53) && decimals <= 22) {
            // "48.1375" is held as 481375 with 4 decimals and read as 481375 / 10000. The sign is
            // applied last, so "-0" gives negative zero.
            double d = double(v);
            if (decimals)
                d /= powers_of_ten[decimals];
            if (ok)
                *ok = true;
            return (tag & 0x80) ? -d : d;
        }
        // Past 2^53 the integer itself might be rounded before the division, so the digits are
        // written out and parsed instead.
        char buf[24];
        const int n = write_number(v, decimals, tag & 0x80, buf);
        return track_number::to_double(buf, n, ok);
    }
    return track_number::to_double(text(p, field), ok);
}

bool gps_point_list::time_of(const gps_point& p, qint64& unix_ms) const
{
    char buf[24];
    const int n = plain(p, FIELD_TIME, buf);
    // An empty time is reported as false with unix_ms left untouched.
    if (n == 0)
        return false;
    if (n > 0)
        return track_time::point_time_of(buf, n, unix_ms);
    return track_time::point_time_of(text(p, FIELD_TIME), unix_ms);
}

gps_loc gps_point_list::loc(int i) const
{
    // The index is not checked: it must be at least 0 and below count.
    const gps_point& p = points[i];
    gps_loc out;
    out.time = text(p, FIELD_TIME);
    out.longitude = text(p, FIELD_LONGITUDE);
    out.latitude = text(p, FIELD_LATITUDE);
    out.altitude = text(p, FIELD_ALTITUDE);
    return out;
}
