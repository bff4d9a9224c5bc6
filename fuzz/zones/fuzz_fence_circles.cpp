// The map page's circles (JSON standing in for the page's answer) read into a
// fence: at most ten, each kept only within the record's ranges, and a record
// the form shows compares equal to itself.
//
// The page hands its answer over as a QVariant, not as text, so the JSON is read
// here by a small reader of our own: Qt 5.15's QJsonDocument leaks the value of a
// key that an object repeats, which would be a leak of the harness, not of the
// code under test.
#include "fence_record.h"

#include <QByteArray>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class json_reader
{
public:
    json_reader(const char* begin, const char* end) : at(begin), end(end) {}

    // The document's value, or an invalid QVariant when it is not JSON.
    QVariant document()
    {
        QVariant v;
        if (!value(v, 0))
            return QVariant();
        skip_space();
        return at == end ? v : QVariant();
    }

private:
    const char* at;
    const char* end;

    void skip_space()
    {
        while (at != end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r'))
            ++at;
    }
    bool take(char c)
    {
        skip_space();
        if (at == end || *at != c)
            return false;
        ++at;
        return true;
    }
    bool word(const char* w)
    {
        const char* p = at;
        for (; *w; ++w, ++p)
            if (p == end || *p != *w)
                return false;
        at = p;
        return true;
    }
    bool value(QVariant& out, int depth)
    {
        if (depth > 64)
            return false;
        skip_space();
        if (at == end)
            return false;
        switch (*at) {
        case '{': {
            ++at;
            QVariantMap map;
            if (take('}')) {
                out = map;
                return true;
            }
            do {
                QString key;
                QVariant v;
                skip_space();
                if (!string(key) || !take(':') || !value(v, depth + 1))
                    return false;
                map.insert(key, v); // a repeated key keeps its last value, as Qt's reader does
            } while (take(','));
            if (!take('}'))
                return false;
            out = map;
            return true;
        }
        case '[': {
            ++at;
            QVariantList list;
            if (take(']')) {
                out = list;
                return true;
            }
            do {
                QVariant v;
                if (!value(v, depth + 1))
                    return false;
                list.append(v);
            } while (take(','));
            if (!take(']'))
                return false;
            out = list;
            return true;
        }
        case '"': {
            QString s;
            if (!string(s))
                return false;
            out = s;
            return true;
        }
        case 't':
            out = true;
            return word("true");
        case 'f':
            out = false;
            return word("false");
        case 'n':
            out = QVariant();
            return word("null");
        default:
            return number(out);
        }
    }
    bool number(QVariant& out)
    {
        const char* start = at;
        while (at != end && (*at == '+' || *at == '-' || *at == '.' || *at == 'e' || *at == 'E' ||
                             (*at >= '0' && *at <= '9')))
            ++at;
        bool ok = false;
        const double d = QByteArray(start, int(at - start)).toDouble(&ok);
        out = d;
        return ok;
    }
    bool string(QString& out)
    {
        if (at == end || *at != '"')
            return false;
        ++at;
        QByteArray bytes;
        while (at != end && *at != '"') {
            if (*at != '\\') {
                bytes.append(*at++);
                continue;
            }
            if (++at == end)
                return false;
            const char c = *at++;
            switch (c) {
            case 'n':
                bytes.append('\n');
                break;
            case 't':
                bytes.append('\t');
                break;
            case 'r':
                bytes.append('\r');
                break;
            case 'b':
                bytes.append('\b');
                break;
            case 'f':
                bytes.append('\f');
                break;
            case 'u': {
                if (end - at < 4)
                    return false;
                bool ok = false;
                const ushort unit = QByteArray(at, 4).toUShort(&ok, 16);
                if (!ok)
                    return false;
                at += 4;
                bytes.append(QString(QChar(unit)).toUtf8());
                break;
            }
            default:
                bytes.append(c);
                break;
            }
        }
        if (at == end)
            return false;
        ++at;
        out = QString::fromUtf8(bytes);
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    const QVariant answer = json_reader(text, text + size).document();
    fencing_item item = fence_record::new_fence(QStringLiteral("f"), QDate(2024, 1, 1));
    fence_record::set_circles_from_page(item, answer);
    const int n = fence_record::circle_count(item);
    if (n > fence_record::max_circles)
        std::abort();
    for (int k = 0; k < n; ++k) {
        const qint16 r = item.circles[k].radius;
        if (r != fence_record::refused_radius &&
            (r < fence_record::min_radius || r > fence_record::max_radius))
            std::abort();
    }
    const fencing_item shown = fence_record::as_shown(item);
    if (!fence_record::same_fence(shown, fence_record::as_shown(shown)))
        std::abort();
    return 0;
}
