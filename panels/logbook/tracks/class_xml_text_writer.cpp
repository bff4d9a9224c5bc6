/*
 * Builds the document in one byte buffer and keeps a stack of the elements still open. A start tag
 * is left without its ">" so that attributes can follow; the first child closes it, and an element
 * that got no child ends as "/>". Attributes must therefore be written right after start_element,
 * before any child. Text and attribute values go through escaped, which copies plain ASCII
 * directly and hands everything else to the slower escape. While writing goes on, the buffer is
 * offered to the sink only when an element ends.
 */
#include "class_xml_text_writer.h"

#include <cstring>

namespace {

// Takes the whole string and the position because a surrogate counts only beside its other half: a
// high one in the last place, or a low one in the first, is refused.
bool xml_char(ushort c, const QChar* p, int i, int n)
{
    if (c < 0x20)
        return c == 0x9 || c == 0xA || c == 0xD;
    if (c == 0xFFFE || c == 0xFFFF)
        return false;
    if (QChar::isHighSurrogate(c))
        return i + 1 < n && p[i + 1].isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return i > 0 && p[i - 1].isHighSurrogate();
    return true;
}

// The escaping of Qt's DOM writer: "<" and "&" always, ">" after "]]", carriage
// returns; in attribute values also quotes, line feeds and tabs.
QString escape(const QString& s, bool attribute)
{
    QString out;
    out.reserve(s.size() + 16);
    const QChar* p = s.constData();
    const int n = s.size();
    for (int i = 0; i < n; ++i) {
        const ushort c = p[i].unicode();
        if (!xml_char(c, p, i, n))
            continue;
        if (c == '<')
            out += QLatin1String("&lt;");
        else if (c == '&')
            out += QLatin1String("&amp;");
        else if (c == '>' && i >= 2 && p[i - 1] == QLatin1Char(']') && p[i - 2] == QLatin1Char(']'))
            out += QLatin1String("&gt;");
        else if (attribute && c == '"')
            out += QLatin1String("&quot;");
        else if (c == 0xD)
            out += QLatin1String("&#xd;");
        else if (attribute && c == 0xA)
            out += QLatin1String("&#xa;");
        else if (attribute && c == 0x9)
            out += QLatin1String("&#x9;");
        else
            out += p[i];
    }
    return out;
}

} // namespace

void class_xml_text_writer::put(const char* s)
{
    _out.append(s, int(std::strlen(s)));
}

// Printable ASCII that is written as it stands (">" too, unless it closes "]]").
struct plain_table
{
    bool of[128];
    plain_table()
    {
        // "]" is not plain, so a string that holds "]]>" leaves the fast path, which lets ">"
        // itself be plain. The quote is out because one table serves both text and attributes.
        for (int c = 0; c < 128; ++c)
            of[c] = c >= 0x20 && c < 0x7F && c != '<' && c != '&' && c != '"' && c != ']';
    }
};
const plain_table plain_ascii;

void class_xml_text_writer::escaped(const QString& s, bool attribute)
{
    const int n = s.size();
    const int at = _out.size();
    // Room for one byte per character is made up front, as plain ASCII needs no more. At the first
    // other character the buffer is cut back to at and the whole string is done again: "a<b"
    // copies "a", drops it, then appends "a&lt;b".
    _out.resize(at + n);
    char* d = _out.data() + at;
    const QChar* p = s.constData();
    for (int i = 0; i < n; ++i) {
        const ushort c = p[i].unicode();
        if (c >= 128 || !plain_ascii.of[c]) {
            _out.resize(at);
            _out += escape(s, attribute).toUtf8();
            return;
        }
        d[i] = char(c);
    }
}

void class_xml_text_writer::processing_instruction(const char* target, const char* data)
{
    put("<?");
    put(target);
    put(" ");
    put(data);
    put("?>\n");
}

void class_xml_text_writer::indent()
{
    if (_indent > 0)
        _out.append(_stack.size() * _indent, ' ');
}

// has_children also records that the ">" is written, so the later children of an element add
// nothing here.
void class_xml_text_writer::close_start_tag()
{
    if (!_stack.isEmpty() && !_stack.last().has_children) {
        _stack.last().has_children = true;
        put(">\n");
    }
}

void class_xml_text_writer::start_element(const char* name)
{
    close_start_tag();
    indent();
    put("<");
    put(name);
    // Pushed after indent, so the depth counts the ancestors only. The frame keeps the pointer,
    // not a copy: name must stay valid until end_element.
    _stack.append(frame{name, false});
}

void class_xml_text_writer::attribute(const char* name, const QString& value)
{
    put(" ");
    put(name);
    put("=\"");
    escaped(value, true);
    put("\"");
}

// Puts no frame on the stack, so it is closed by end_text_element with the name given again, not
// by end_element.
void class_xml_text_writer::begin_text_element(const char* name)
{
    close_start_tag();
    indent();
    put("<");
    put(name);
    put(">");
}

void class_xml_text_writer::text(const QString& text)
{
    escaped(text, false);
}

void class_xml_text_writer::ascii(const char* text, int size)
{
    _out.append(text, size);
}

void class_xml_text_writer::end_text_element(const char* name)
{
    put("</");
    put(name);
    put(">\n");
}

void class_xml_text_writer::text_element(const char* name, const QString& text)
{
    begin_text_element(name);
    escaped(text, false);
    end_text_element(name);
}

void class_xml_text_writer::end_element()
{
    if (_stack.isEmpty())
        return;
    // The frame comes off before indent, which lines the end tag up with its start tag.
    const frame f = _stack.takeLast();
    if (!f.has_children) {
        put("/>\n");
    } else {
        indent();
        put("</");
        put(f.name);
        put(">\n");
    }
    maybe_flush();
}
