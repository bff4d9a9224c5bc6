/*
 * Converts numbers to and from text, using the standard library or a plain digit loop for common
 * cases and Qt for the rest. The fast readers accept only a narrow form; text they refuse goes to
 * Qt, which then decides both the value and ok. Writing works the same way: fixed_chars uses the
 * standard library unless its rounding could differ from Qt's.
 */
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
    // The length test also guards the read of p[0]. 64 is the size of the buffer in to_double.
    if (n == 0 || n > 64)
        return false;
    int i = p[0] == '-' ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (; i < n; ++i) {
        const char c = p[i];
        // An exponent needs a digit before it and one after it: "1.e5" passes, ".e5" and "1e" do
        // not.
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

bool fast_double(const char* p, int n, double& v)
{
    if (!plain_decimal(p, n))
        return false;
    // A value out of range, such as "1e999", fails here and is left to Qt. Callers read v only
    // when the result is true.
    const std::from_chars_result r = std::from_chars(p, p + n, v);
    return r.ec == std::errc() && r.ptr == p + n && std::isfinite(v);
}

} // namespace

uint to_uint(const QString& text, bool* ok)
{
    const int n = text.size();
    // Ten digits cannot overflow the 64-bit sum. 4294967296 gets through the loop but fails the
    // range test, so toUInt reports it.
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

int fixed_chars(double value, int decimals, char* out)
{
    // Qt rounds exact halves away from zero, the standard library to even: a half can
    // only fall at a value that is an odd multiple of 2^-(decimals + 1).
    if (std::isfinite(value) && value != 0 && std::fabs(value) < 1e15 && decimals >= 0 && decimals <= 17) {
        // Scaling by a power of two is exact, so an odd whole result means a half. 0.125 with 2
        // decimals gives 1 and goes to Qt, for "0.13" where to_chars would write "0.12"; 0.5 gives
        // 4 and stays on the fast path.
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
    // Values from 1e15 up come this way and can be longer than the caller's 64 bytes. For -1,
    // fixed formats the number again straight into a QString.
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
    // The longest qint64 takes 20 characters with its sign, so to_chars cannot run out of room and
    // its error code is not looked at.
    char buf[24];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

} // namespace track_number
