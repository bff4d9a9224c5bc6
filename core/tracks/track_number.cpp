#include "track_number.h"

#include <QByteArray>

#include <charconv>
#include <cmath>
#include <cstring>

namespace track_number {

namespace {

// The plain decimal form both parsers agree on: an optional "-", digits and one point,
// an optional exponent. Leading "+", blanks, "inf" and the like go to Qt.
bool plain_decimal(const char* p, int n)
{
    if (n == 0 || n > 64)
        return false;
    int i = p[0] == '-' ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (; i < n; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else if ((c == 'e' || c == 'E') && digit)
            break;
        else
            return false;
    }
    if (!digit)
        return false;
    if (i < n) {
        ++i;
        if (i < n && (p[i] == '-' || p[i] == '+'))
            ++i;
        if (i == n)
            return false;
        for (; i < n; ++i)
            if (p[i] < '0' || p[i] > '9')
                return false;
    }
    return true;
}

const double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline unsigned code(char c)
{
    return static_cast<unsigned char>(c);
}
inline unsigned code(QChar c)
{
    return c.unicode();
}

// An optional "-", digits with at most one point among them and no exponent, whose
// digits make an integer of at most 2^53, with at most 22 decimals: that integer and the
// power of ten are exact doubles, so one division rounds to the nearest double, which is
// what any correct parser gives. False for any other text.
template <typename C>
bool exact_quotient(const C* p, int n, double& v)
{
    if (n < 1 || n > 64)
        return false;
    const bool negative = code(p[0]) == '-';
    quint64 digits = 0;
    int count = 0;
    int decimals = -1;
    for (int i = negative ? 1 : 0; i < n; ++i) {
        const unsigned c = code(p[i]);
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c - '0' > 9 || ++count > 19)
            return false;
        digits = digits * 10 + (c - '0');
        if (decimals >= 0)
            ++decimals;
    }
    if (count == 0 || digits > (quint64(1) << 53) || decimals > 22)
        return false;
    v = double(digits);
    if (decimals > 0)
        v /= powers_of_ten[decimals];
    if (negative)
        v = -v;
    return true;
}

bool fast_double(const char* p, int n, double& v)
{
    if (exact_quotient(p, n, v))
        return true;
    if (!plain_decimal(p, n))
        return false;
    const std::from_chars_result r = std::from_chars(p, p + n, v);
    return r.ec == std::errc() && r.ptr == p + n && std::isfinite(v);
}

} // namespace

uint to_uint(const QString& text, bool* ok)
{
    const int n = text.size();
    if (n >= 1 && n <= 10) {
        quint64 v = 0;
        int i = 0;
        const QChar* d = text.constData();
        for (; i < n; ++i) {
            const ushort c = d[i].unicode();
            if (c < '0' || c > '9')
                break;
            v = v * 10 + (c - '0');
        }
        if (i == n && v <= 0xFFFFFFFFu) {
            if (ok)
                *ok = true;
            return uint(v);
        }
    }
    return text.toUInt(ok, 10);
}

double to_double(const QString& text, bool* ok)
{
    const int n = text.size();
    double quotient;
    if (exact_quotient(text.constData(), n, quotient)) {
        if (ok)
            *ok = true;
        return quotient;
    }
    if (n >= 1 && n <= 64) {
        char buf[64];
        int i = 0;
        const QChar* d = text.constData();
        for (; i < n; ++i) {
            const ushort c = d[i].unicode();
            if (c >= 128)
                break;
            buf[i] = char(c);
        }
        double v;
        if (i == n && fast_double(buf, n, v)) {
            if (ok)
                *ok = true;
            return v;
        }
    }
    return text.toDouble(ok);
}

double to_double(const char* p, int n, bool* ok)
{
    double v;
    if (fast_double(p, n, v)) {
        if (ok)
            *ok = true;
        return v;
    }
    return QByteArray(p, n).toDouble(ok);
}

namespace {

// A positive value times 10^decimals below 2^32 is a double within 2^-21 of the exact
// product; unless that lies near a half, rounding it to an integer rounds the exact
// value, and the digits need no general conversion.
int fixed_positive(double value, int decimals, char* out)
{
    if (!(value > 0) || decimals > 9)
        return -1;
    const double x = value * powers_of_ten[decimals];
    if (!(x < 4294967296.0))
        return -1;
    const double whole = std::floor(x);
    const double fraction = x - whole;
    if (std::fabs(fraction - 0.5) < 1e-4)
        return -1;
    const quint64 r = quint64(whole) + (fraction > 0.5 ? 1 : 0);
    const quint64 scale = quint64(powers_of_ten[decimals]);
    const std::to_chars_result head = std::to_chars(out, out + 24, r / scale);
    char* d = head.ptr;
    if (decimals > 0) {
        *d++ = '.';
        quint64 f = r % scale;
        for (int i = decimals - 1; i >= 0; --i, f /= 10)
            d[i] = char('0' + f % 10);
        d += decimals;
    }
    return int(d - out);
}

} // namespace

int fixed_chars(double value, int decimals, char* out)
{
    if (decimals >= 0) {
        const int n = fixed_positive(value, decimals, out);
        if (n >= 0)
            return n;
    }
    // Qt rounds exact halves away from zero, the standard library to even: a half can
    // only fall at a value that is an odd multiple of 2^-(decimals + 1).
    if (std::isfinite(value) && value != 0 && std::fabs(value) < 1e15 && decimals >= 0 && decimals <= 17) {
        const double scaled = std::ldexp(value, decimals + 1);
        const bool half = scaled == std::trunc(scaled) && std::fmod(scaled, 2) != 0;
        if (!half) {
            const std::to_chars_result r =
                std::to_chars(out, out + 64, value, std::chars_format::fixed, decimals);
            if (r.ec == std::errc())
                return int(r.ptr - out);
        }
    }
    const QByteArray qt = QString::number(value, 'f', decimals).toLatin1();
    if (qt.size() > 64)
        return -1;
    std::memcpy(out, qt.constData(), size_t(qt.size()));
    return qt.size();
}

QString fixed(double value, int decimals)
{
    char buf[64];
    const int n = fixed_chars(value, decimals, buf);
    return n >= 0 ? QString::fromLatin1(buf, n) : QString::number(value, 'f', decimals);
}

QString integer(qint64 value)
{
    char buf[24];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value);
    const int n = int(r.ptr - buf);
    QString s(n, Qt::Uninitialized);
    ushort* d = reinterpret_cast<ushort*>(s.data());
    for (int i = 0; i < n; ++i)
        d[i] = static_cast<unsigned char>(buf[i]);
    return s;
}

} // namespace track_number
