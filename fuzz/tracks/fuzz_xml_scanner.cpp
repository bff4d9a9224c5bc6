// The byte scanner accepts nothing that QXmlStreamReader refuses, and reports the
// same tokens for what it accepts.
#include "class_xml_scanner.h"

#include <QStringList>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray doc(reinterpret_cast<const char*>(data), int(size));
    recorder fast;
    if (!class_xml_scanner::scan_fast(doc, fast))
        return 0;
    recorder qt;
    QString error;
    if (!class_xml_scanner::scan_with_qt(doc, qt, error) || fast.log != qt.log)
        __builtin_trap();
    return 0;
}
