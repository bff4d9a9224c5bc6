/*
 * Turns texts into double-quoted script literals and joins them into a call; only the arguments
 * are escaped, the function name is written as it stands.
 */
#include "js_arguments.h"

namespace js_arguments {

QString string_literal(const QString& text)
{
    QString out;
    // Room for the text and its two quotes; escapes may make it grow.
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        const ushort u = c.unicode();
        switch (u) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            // Control characters, the two separators, and '<' so that a literal
            // never closes a script element it may be written into.
            if (u < 0x20 || u == 0x2028 || u == 0x2029 || u == '<' || u == 0x7f)
                out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString call(const QString& function, const QStringList& arguments)
{
    QStringList literals;
    literals.reserve(arguments.size());
    for (const QString& a : arguments)
        literals << string_literal(a);
    // An empty list still gives a complete call, "name()".
    return function + QLatin1Char('(') + literals.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace js_arguments
