/*
 * Builds XML text in one byte buffer and, when a sink is set, hands it over whenever the next
 * write would not fit. Output goes through room(), which gives a place to write but leaves it to
 * the caller to advance used. A start tag stays open after start_element so that attributes can
 * follow; the first child or end_element closes it. Text is copied directly while it is plain
 * ASCII and rebuilt by escape() otherwise. finish() comes last, since until then the buffer may be
 * longer than the text.
 */
#include "class_xml_text_writer.h"

#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool xml_char(ushort c, const QChar* p, int i, int n)
{
    if (c < 0x20)
        return c == 0x9 || c == 0xA || c == 0xD;
    if (c == 0xFFFE || c == 0xFFFF)
        return false;
    // Each half of a surrogate pair is tested against its neighbour and a lone half is dropped: of
    // high, high, low the first is left out and the other two stay.
    if (QChar::isHighSurrogate(c))
        return i + 1 < n && p[i + 1].isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return i > 0 && p[i - 1].isHighSurrogate();
    return true;
}

// The escaping of Qt's DOM writer: "<" and "&" always, ">" after "]]", carriage
// returns; in attribute values also quotes, line feeds and tabs. "]]" is looked for in
// what is written, not in the input: a character left out between "]]" and ">" would
// otherwise join them into the "]]>" that text must not hold.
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
        else if (c == '>' && out.endsWith(QLatin1String("]]")))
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

// Printable ASCII that is written as it stands (">" too, unless it closes "]]").
struct plain_table
{
    bool of[128];
    plain_table()
    {
        for (int c = 0; c < 128; ++c)
            of[c] = c >= 0x20 && c < 0x7F && c != '<' && c != '&' && c != '"' && c != ']';
    }
};
const plain_table plain_ascii;

// One byte per character is room enough because a plain character takes just one. used moves only
// once the whole text has proved plain; at the first other character the bytes already placed are
// abandoned, being past used, and escape() starts again from the beginning.
void class_xml_text_writer::escaped(const QString& s, bool attribute)
{
    const int n = s.size();
    char* d = room(n);
    const QChar* p = s.constData();
    int i = 0;
#if defined(__SSE2__)
    // Eight characters at a time while they are all plain: narrowed with saturation,
    // so that anything past Latin-1 stays out of the plain range.
    for (; n - i >= 8; i += 8) {
        const __m128i wide = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // Units from 0x100 to 0x7FFF become 0xFF, and those from 0x8000 count as negative and
        // become 0. The comparisons below are signed, so bytes from 0x80 up fail them too.
        const __m128i v = _mm_packus_epi16(wide, wide);
        const auto eq = [&v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
        const __m128i printable =
            _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(0x1F)), _mm_cmplt_epi8(v, _mm_set1_epi8(0x7F)));
        const __m128i marks = _mm_or_si128(_mm_or_si128(eq('<'), eq('&')), _mm_or_si128(eq('"'), eq(']')));
        if ((_mm_movemask_epi8(_mm_andnot_si128(marks, printable)) & 0xFF) != 0xFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), v);
    }
#endif
    for (; i < n; ++i) {
        const ushort c = p[i].unicode();
        if (c >= 128 || !plain_ascii.of[c]) {
            const QByteArray e = escape(s, attribute).toUtf8();
            ascii(e.constData(), e.size());
            return;
        }
        d[i] = char(c);
    }
    used += n;
}

void class_xml_text_writer::set_sink(const std::function<void(const QByteArray&)>* sink)
{
    // Only the pointer is kept, so the function must live as long as the writer uses it.
    piece_sink = sink;
    if (piece_sink && content.size() < chunk_size)
        content.resize(chunk_size);
}

void class_xml_text_writer::reserve(int bytes)
{
    if (!piece_sink && bytes > content.size())
        content.resize(bytes);
}

void class_xml_text_writer::flush()
{
    if (used > 0)
        (*piece_sink)(QByteArray::fromRawData(content.constData(), used));
    used = 0;
}

void class_xml_text_writer::make_room(int n)
{
    if (piece_sink) {
        flush();
        // After the flush used is 0, so the buffer grows only for a single write longer than
        // itself: 300000 bytes against 262144 take it to 524288.
        if (n <= content.size())
            return;
    }
    // Doubling, so that a whole document in memory is copied only a few times.
    const qint64 needed = qint64(used) + n;
    const qint64 most = std::numeric_limits<int>::max() - 64;
    if (needed > most)
        qBadAlloc(); // as QByteArray itself does past its size
    qint64 size = qMax<qint64>(content.size(), 1024);
    while (size < needed)
        size *= 2;
    content.resize(int(qMin(size, most)));
}

void class_xml_text_writer::finish()
{
    if (piece_sink) {
        flush();
        content.clear();
    } else {
        content.resize(used);
    }
}

// Does not close an open start tag, so it belongs before the first start_element.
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
    if (indent_width > 0) {
        const int n = open_elements.size() * indent_width;
        std::memset(room(n), ' ', size_t(n));
        used += n;
    }
}

void class_xml_text_writer::close_start_tag()
{
    // has_children also records that the start tag is closed, so ">" is written once, before the
    // first child.
    if (!open_elements.isEmpty() && !open_elements.last().has_children) {
        open_elements.last().has_children = true;
        put(">\n");
    }
}

int class_xml_text_writer::child_indent()
{
    close_start_tag();
    return open_elements.size() * indent_width;
}

void class_xml_text_writer::start_element(const char* name)
{
    close_start_tag();
    indent();
    put("<");
    put(name);
    // The name is kept as a pointer and read again by end_element, so it must stay valid until
    // then.
    open_elements.append(frame{name, false});
}

void class_xml_text_writer::attribute(const char* name, const QString& value)
{
    put(" ");
    put(name);
    put("=\"");
    escaped(value, true);
    put("\"");
}

// The element is not entered in open_elements, so end_text_element must be given the same name
// again.
void class_xml_text_writer::begin_text_element(const char* name)
{
    close_start_tag();
    indent();
    put("<");
    put(name);
    put(">");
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
    if (open_elements.isEmpty())
        return;
    // Taken off before indenting, so that the closing tag lines up with its start tag.
    const frame f = open_elements.takeLast();
    if (!f.has_children) {
        put("/>\n");
    } else {
        indent();
        put("</");
        put(f.name);
        put(">\n");
    }
}
