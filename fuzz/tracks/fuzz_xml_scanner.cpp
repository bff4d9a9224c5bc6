// The byte scanner accepts nothing that QXmlStreamReader refuses, and reports the
// same tokens for what it accepts; the one exception is Qt's refusal of a character
// reference to "]" followed by a literal "]>", which XML 1.0 allows (see
// class_xml_scanner.h): there, the document with those references made another
// character must be accepted by both alike.
#include "class_xml_scanner.h"

#include <QStringList>

#include <cctype>
#include <cstddef>
#include <cstdint>

namespace {

class recorder : public class_xml_handler
{
public:
    QStringList log;
    void reset() override
    {
        log.clear();
        depth = 0;
    }
    void token(kind k, const class_xml_event& e) override
    {
        switch (k) {
        case start_element: {
            ++depth;
            QString line = QLatin1Char('<') + e.name();
            for (const char* a : {"a", "b", "lat", "lon", "id"})
                if (e.has_attribute(QLatin1String(a)))
                    line += QLatin1Char(' ') + QLatin1String(a) + QLatin1Char('=') +
                            e.attribute(QLatin1String(a));
            log << line;
            break;
        }
        case end_element:
            log << QStringLiteral("</") + e.name();
            --depth;
            break;
        case characters:
            if (depth == 0)
                break;
            if (!log.isEmpty() && log.last().startsWith(e.is_cdata() ? "C:" : "T:"))
                log.last() += e.text();
            else
                log << (e.is_cdata() ? QStringLiteral("C:") : QStringLiteral("T:")) + e.text();
            break;
        case comment:
            log << QStringLiteral("!") + e.text();
            break;
        case processing_instruction:
            log << QStringLiteral("?") + e.text();
            break;
        case other:
            log << QStringLiteral("&");
            break;
        }
    }
    int depth = 0;
};

// Every character reference directly followed by "]>" made "&#65;": what Qt refuses of
// such a reference to "]" it then reads as XML 1.0 does.
QByteArray without_bracket_references(const QByteArray& doc)
{
    QByteArray out;
    out.reserve(doc.size());
    int i = 0;
    while (i < doc.size()) {
        if (doc.at(i) == '&' && i + 1 < doc.size() && doc.at(i + 1) == '#') {
            // "&#" digits ";" or "&#x" hex digits ";", then "]>".
            const bool hex = i + 2 < doc.size() && doc.at(i + 2) == 'x';
            int end = i + (hex ? 3 : 2);
            const int digits = end;
            while (end < doc.size() && (hex ? isxdigit(static_cast<unsigned char>(doc.at(end)))
                                            : isdigit(static_cast<unsigned char>(doc.at(end)))))
                ++end;
            if (end > digits && end < doc.size() && doc.at(end) == ';' && doc.mid(end + 1, 2) == "]>") {
                out += "&#65;";
                i = end + 1;
                continue;
            }
        }
        out += doc.at(i++);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray doc(reinterpret_cast<const char*>(data), int(size));
    recorder fast;
    if (!class_xml_scanner::scan_fast(doc, fast))
        return 0;
    recorder qt;
    QString error;
    if (class_xml_scanner::scan_with_qt(doc, qt, error)) {
        if (fast.log != qt.log)
            __builtin_trap();
        return 0;
    }
    const QByteArray plain = without_bracket_references(doc);
    recorder fast_plain;
    recorder qt_plain;
    if (plain == doc || !class_xml_scanner::scan_fast(plain, fast_plain) ||
        !class_xml_scanner::scan_with_qt(plain, qt_plain, error) || fast_plain.log != qt_plain.log)
        __builtin_trap();
    return 0;
}
