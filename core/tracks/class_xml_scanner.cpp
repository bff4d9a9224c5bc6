/*
 * Reads an XML document held in memory and hands its tags, text, comments and instructions to a
 * handler as tokens. A byte scanner goes first and takes only the plain forms of XML; when it
 * gives up without an error of its own, scan() resets the handler and QXmlStreamReader reads the
 * whole document again. Both readers describe a token through the same event interface, so a
 * handler need not know which one runs. The scanner sends tokens while it is still checking, so a
 * handler can have received some before the scan fails. Its events point into the document's bytes
 * and decode text only when asked.
 */
#include "class_xml_scanner.h"

#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <cstring>
#include <string_view>
#include <unordered_set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// ---- QXmlStreamReader --------------------------------------------------------------

class qt_event : public class_xml_event
{
public:
    // Holds a reference to the reader, so one event serves the whole document: its answers change
    // with each readNext() and describe the current token only.
    explicit qt_event(const QXmlStreamReader& r) : stream(r) {}
    bool name_is(QLatin1String name) const override { return stream.qualifiedName() == name; }
    QString name() const override { return stream.qualifiedName().toString(); }
    bool has_attribute(QLatin1String name) const override { return stream.attributes().hasAttribute(name); }
    QString attribute(QLatin1String name) const override
    {
        return stream.attributes().value(name).toString();
    }
    QString text() const override
    {
        // The reader keeps the data of an instruction apart from text(), so it has to be fetched
        // by its own call.
        if (stream.tokenType() == QXmlStreamReader::ProcessingInstruction)
            return stream.processingInstructionData().toString();
        return stream.text().toString();
    }
    bool is_whitespace() const override { return stream.isWhitespace(); }
    bool is_cdata() const override { return stream.isCDATA(); }

private:
    const QXmlStreamReader& stream;
};

// ---- the byte scanner ----------------------------------------------------------------

inline bool is_space(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
inline bool is_name_start(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}
// Bytes from 0x80 up are not name characters here, so a name with other letters ends early and the
// caller then fails on the byte that follows.
inline bool is_name_char(unsigned char c)
{
    return is_name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}
// Leaves out the control characters except tab, line feed and carriage return, the surrogates
// 0xD800 to 0xDFFF, and 0xFFFE and 0xFFFF.
inline bool is_xml_char(unsigned int c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Length of the UTF-8 sequence at p if it encodes a character XML allows, else 0.
int utf8_length(const unsigned char* p, const unsigned char* e)
{
    const unsigned c = p[0];
    const auto cont = [&](int i) { return p + i < e && (p[i] & 0xC0) == 0x80; };
    // Below 0xC2 are ASCII, which callers handle first, continuation bytes, and 0xC0 and 0xC1,
    // which could only begin overlong forms.
    if (c < 0xC2)
        return 0;
    if (c < 0xE0)
        return cont(1) ? 2 : 0;
    if (c < 0xF0) {
        if (!cont(1) || !cont(2))
            return 0;
        // After 0xE0 a second byte below 0xA0 would encode a value under 0x800, which is overlong;
        // after 0xED one from 0xA0 up would give a surrogate.
        if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0))
            return 0;
        // EF BF BE and EF BF BF are U+FFFE and U+FFFF, well formed but not XML characters.
        if (c == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF))
            return 0;
        return 3;
    }
    if (c < 0xF5) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        // The same limits for four bytes: F0 below 0x90 is overlong, F4 from 0x90 up lies beyond
        // 0x10FFFF.
        if ((c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

// A reference at p ("&..;"): its length and character, or 0.
int reference(const unsigned char* p, const unsigned char* e, unsigned int& ch)
{
    // The semicolon is part of each text, so "&ampx" does not match. Entities a document declares
    // itself are not known here and give 0.
    static const struct
    {
        const char* text;
        unsigned char ch;
    } named[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& n : named) {
        const int len = int(std::strlen(n.text));
        if (e - p >= len && std::memcmp(p, n.text, len) == 0) {
            ch = n.ch;
            return len;
        }
    }
    // The shortest numeric reference, such as "&#9;", has four bytes; this test also makes p[1]
    // and p[2] readable.
    if (e - p < 4 || p[1] != '#')
        return 0;
    // Only a small x marks hexadecimal. A capital X is then read as a decimal digit and refused.
    const bool hex = p[2] == 'x';
    const unsigned char* q = p + (hex ? 3 : 2);
    const unsigned char* start = q;
    unsigned long v = 0;
    while (q < e && *q != ';') {
        const unsigned char c = *q;
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && (c | 32) >= 'a' && (c | 32) <= 'f')
            d = (c | 32) - 'a' + 10;
        else
            return 0;
        // For "&#x41;" v goes 4, then 4 * 16 + 1 = 65, the letter A, and the length returned is 6.
        v = v * (hex ? 16 : 10) + d;
        // Tested at each digit, so a long row of digits cannot overflow v.
        if (v > 0x10FFFF)
            return 0;
        ++q;
    }
    // Refuses a reference without a semicolon, one without digits such as "&#x;", and a number
    // that is no XML character, such as 0.
    if (q == e || q == start || !is_xml_char(unsigned(v)))
        return 0;
    ch = unsigned(v);
    return int(q - p) + 1;
}

// Writes the shortest form for c: 0xE9 becomes C3 A9. It does not check c, and relies on
// reference() having let only XML characters through.
void append_utf8(QByteArray& out, unsigned int c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// What a run of character data holds, found while checking it.
struct run
{
    // Points into the document, so a run is valid only as long as those bytes are.
    const unsigned char* p = nullptr;
    int n = 0;
    bool refs = false;      // "&" references to resolve
    bool cr = false;        // carriage returns to normalise
    // Starts true because check_run() only ever lowers it; an empty run therefore counts as blank.
    bool whitespace = true; // nothing but blanks and line ends
};

// Byte classes of character data: 0 ordinary, 1 blank, 2 anything to look at.
struct byte_classes
{
    unsigned char of[256];
    byte_classes()
    {
        // The loop puts tab and line feed in class 2 with the other control characters, and the
        // line after it moves them to 1. A carriage return stays in 2 so that check_run() gets to
        // note it.
        for (int c = 0; c < 256; ++c)
            of[c] =
                c >= 0x80 || c < 0x20 || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' ? 2 : 0;
        of[int(' ')] = of[int('\t')] = of[int('\n')] = 1;
    }
};
const byte_classes classes;

// Checks the characters from p up to the stop byte (or the end); false at anything the
// scanner leaves to Qt. Text stops at "<", an attribute value at its quote.
bool check_run(const unsigned char*& p, const unsigned char* e, unsigned char stop, bool text, run& r)
{
    // On success p stands on the stop byte or at the end, and the caller must tell which. On
    // failure p is left somewhere inside the run.
    r.p = p;
    // Stays 1 while each byte seen is a blank; an ordinary byte has class 0 and clears it through
    // the "and" below.
    unsigned char blank = 1;
    for (;;) {
#if defined(__SSE2__)
        // Sixteen bytes at a time while none of them needs a look.
        while (e - p >= 16) {
            // An unaligned load, as a run can begin at any address; the loop condition keeps all
            // sixteen bytes inside the data.
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const auto eq = [&v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
            // Tab and line feed are taken out of the control characters found below. A carriage
            // return is not, so it ends the fast loop.
            const __m128i line = _mm_or_si128(eq('\t'), eq('\n'));
            // Signed: below 0x20, and 0x80 and above.
            const __m128i odd = _mm_andnot_si128(line, _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));
            const __m128i marks = _mm_or_si128(_mm_or_si128(eq('&'), eq('<')),
                                               _mm_or_si128(eq('>'), _mm_or_si128(eq('"'), eq('\''))));
            // The block is not skipped in part: p stays at its start and the byte loop walks up to
            // the byte in question.
            if (_mm_movemask_epi8(_mm_or_si128(odd, marks)))
                break;
            // The mask has one bit for each byte, so 0xFFFF means that all sixteen are blanks.
            if (_mm_movemask_epi8(_mm_or_si128(line, eq(' '))) != 0xFFFF)
                blank = 0;
            p += 16;
        }
#endif
        while (p < e) {
            const unsigned char k = classes.of[*p];
            if (k > 1)
                break;
            blank &= k;
            ++p;
        }
        // Reaching the end is no failure here. Whether a run may end with the data is decided by
        // the caller.
        if (p >= e)
            break;
        const unsigned char c = *p;
        if (c == stop)
            break;
        if (c < 0x80) {
            if (c == '\r') {
                // Blank is left alone, because a carriage return is a line end and the run may
                // still be whitespace.
                r.cr = true;
            } else if (c < 0x20) {
                return false;
            } else if (c == '&') {
                unsigned int ch;
                const int len = reference(p, e, ch);
                if (!len)
                    return false;
                r.refs = true;
                // A reference makes the run count as text even if it stands for a space, as
                // "&#32;" does.
                blank = 0;
                p += len;
                // The reference is already stepped over; falling through to the increment below
                // would skip one more byte.
                continue;
            } else if (c == '<') {
                return false; // in an attribute value
            } else if (c == '>') {
                // XML forbids "]]>" in text. The distance test keeps the look back inside this
                // run.
                if (text && p - r.p >= 2 && p[-1] == ']' && p[-2] == ']')
                    return false;
                blank = 0;
            } else {
                blank = 0; // the other quote
            }
            ++p;
            continue;
        }
        const int len = utf8_length(p, e);
        if (!len)
            return false;
        blank = 0;
        p += len;
    }
    r.whitespace = r.whitespace && blank;
    r.n = int(p - r.p);
    return true;
}

// The text of a checked run: references resolved, line ends normalised, and for an
// attribute value every blank character made a space.
QString decode(const run& r, bool attribute)
{
    const char* s = reinterpret_cast<const char*>(r.p);
    // Nothing to change, so the bytes are converted directly, without a copy in between.
    if (!r.refs && !r.cr && !attribute)
        return class_xml_scanner::utf8(s, r.n);
    // An attribute value without references or carriage returns can still hold a tab or line feed,
    // which must become a space; only a value with neither takes the short way.
    if (!r.refs && !r.cr && attribute) {
        bool plain = true;
        for (int i = 0; i < r.n && plain; ++i)
            plain = s[i] != '\t' && s[i] != '\n';
        if (plain)
            return class_xml_scanner::utf8(s, r.n);
    }
    QByteArray out;
    // Enough for the result, since a reference is longer than the UTF-8 bytes it stands for and
    // the other steps do not lengthen the text.
    out.reserve(r.n);
    const unsigned char* p = r.p;
    const unsigned char* e = r.p + r.n;
    while (p < e) {
        const unsigned char c = *p;
        // Only text and attribute values hold references; comments, instructions and
        // CDATA sections take "&" as it stands.
        if (c == '&' && r.refs) {
            unsigned int ch = 0;
            const int len = reference(p, e, ch);
            if (len > 0) {
                // Added as it is, past the blank handling below: a tab typed in an attribute value
                // becomes a space, but "&#9;" remains a tab.
                append_utf8(out, ch);
                p += len;
                continue;
            }
        }
        if (c == '\r') {
            out += attribute ? ' ' : '\n';
            // CR LF counts as one line end: "a\r\nb\rc" gives "a\nb\nc" as text and "a b c" as an
            // attribute value.
            p += (p + 1 < e && p[1] == '\n') ? 2 : 1;
            continue;
        }
        out += (attribute && (c == '\t' || c == '\n')) ? ' ' : char(c);
        ++p;
    }
    return class_xml_scanner::utf8(out);
}

// Name and value both point into the document; the value is the run between the quotes, without
// them.
struct attribute_range
{
    const unsigned char* name;
    int name_n;
    run value;
};

// The scanner's event, filled on the stack for a single token. Tags set the name and leave
// content.p null; text, comments, instructions and CDATA set content and leave the name null. The
// pointers refer to the document, not to the event, but the event itself is gone once token() has
// returned.
class fast_event : public class_xml_event
{
public:
    const unsigned char* name_p = nullptr;
    int name_n = 0;
    QVarLengthArray<attribute_range, 8> attributes;
    run content;
    bool cdata = false;

    bool name_is(QLatin1String name) const override
    {
        // The lengths are compared first, which keeps memcmp within both names.
        return name.size() == name_n && std::memcmp(name.data(), name_p, name_n) == 0;
    }
    QString name() const override
    {
        // scan_name() lets only ASCII through, so Latin-1 gives the exact name.
        return QString::fromLatin1(reinterpret_cast<const char*>(name_p), name_n);
    }
    bool has_attribute(QLatin1String name) const override { return find(name) != nullptr; }
    QString attribute(QLatin1String name) const override
    {
        const attribute_range* a = find(name);
        return a ? decode(a->value, true) : QString();
    }
    QString text() const override { return decode(content, false); }
    // A CDATA section is reported as text on purpose, even when it holds only blanks.
    bool is_whitespace() const override { return content.whitespace && !cdata; }
    bool is_cdata() const override { return cdata; }
    // Gives the text without a copy when its bytes can stand as they are. False means that text()
    // must be used, and p and n are then left untouched; for a tag, which has no content, it is
    // false too.
    bool raw_text(const char*& p, int& n) const override
    {
        if (content.refs || content.cr || !content.p)
            return false;
        p = reinterpret_cast<const char*>(content.p);
        n = content.n;
        return true;
    }
    // Like raw_text(), for one attribute. False covers both an absent attribute and one whose
    // value must be decoded, so a caller has to ask has_attribute() to tell them apart.
    bool raw_attribute(QLatin1String name, const char*& p, int& n) const override
    {
        const attribute_range* a = find(name);
        if (!a || a->value.refs || a->value.cr)
            return false;
        // Tabs and line feeds in a value read as blanks.
        const char* s = reinterpret_cast<const char*>(a->value.p);
        for (int i = 0; i < a->value.n; ++i)
            if (s[i] == '\t' || s[i] == '\n')
                return false;
        p = s;
        n = a->value.n;
        return true;
    }
    // The place in the document: the name for a tag, the first character of the content for the
    // other tokens.
    const char* where() const override { return reinterpret_cast<const char*>(name_p ? name_p : content.p); }

private:
    // The first match is the only one, because the scanner refuses a tag that repeats a name.
    const attribute_range* find(QLatin1String name) const
    {
        for (const attribute_range& a : attributes)
            if (a.name_n == name.size() && std::memcmp(a.name, name.data(), a.name_n) == 0)
                return &a;
        return nullptr;
    }
};

// Walks the document once with a single cursor that its helpers move forward. A false result from
// any helper ends the scan with the cursor wherever it stood, so an object is good for one run()
// only.
class fast_scanner
{
public:
    fast_scanner(const QByteArray& data, class_xml_handler& handler)
        : cursor(reinterpret_cast<const unsigned char*>(data.constData())), limit(cursor + data.size()),
          receiver(handler)
    {
    }

    // False when the document is left to Qt.
    bool run()
    {
        // Steps over a UTF-8 byte order mark, which is not part of the document's text.
        if (limit - cursor >= 3 && cursor[0] == 0xEF && cursor[1] == 0xBB && cursor[2] == 0xBF)
            cursor += 3;
        // The blank after "<?xml" tells a declaration from an instruction such as
        // "<?xml-stylesheet", which the main loop takes.
        if (starts("<?xml") && limit - cursor > 5 && is_space(cursor[5])) {
            if (!declaration())
                return false;
        }
        bool root_seen = false;
        // Names of the elements still open, innermost last, as ranges in the document.
        QVarLengthArray<std::pair<const unsigned char*, int>, 32> open;
        std::unordered_set<std::string_view> names; // of a start tag with many attributes
        while (cursor < limit) {
            // Asked before each piece of markup or text. When the handler has enough, the rest is
            // not checked at all, and an empty tag still delivers both its start and its end
            // before this is asked again.
            if (receiver.done())
                return true;
            if (*cursor != '<') {
                fast_event text;
                if (!check_run(cursor, limit, '<', true, text.content))
                    return false;
                // Outside the root only blanks may stand, and they are dropped without a token.
                if (open.isEmpty()) {
                    if (!text.content.whitespace)
                        return false;
                    continue;
                }
                // The data ended inside an open element.
                if (cursor >= limit)
                    return false;
                receiver.token(class_xml_handler::characters, text);
                continue;
            }
            if (limit - cursor < 2)
                return false;
            const unsigned char next = cursor[1];
            if (next == '/') {
                if (open.isEmpty())
                    return false;
                cursor += 2;
                const unsigned char* name = cursor;
                if (!scan_name())
                    return false;
                const int n = int(cursor - name);
                skip_space();
                if (cursor >= limit || *cursor != '>')
                    return false;
                ++cursor;
                // An end tag must name the innermost open element, so "<a><b></a>" fails here.
                if (open.last().second != n || std::memcmp(open.last().first, name, n) != 0)
                    return false;
                open.removeLast();
                fast_event end;
                end.name_p = name;
                end.name_n = n;
                receiver.token(class_xml_handler::end_element, end);
                continue;
            }
            if (next == '!') {
                if (starts("<!--")) {
                    if (!comment())
                        return false;
                    continue;
                }
                // Character data may only stand inside an element, so a CDATA section outside the
                // root is refused below.
                if (starts("<![CDATA[") && !open.isEmpty()) {
                    if (!cdata())
                        return false;
                    continue;
                }
                return false; // a DOCTYPE, or something Qt will name
            }
            if (next == '?') {
                if (!processing_instruction())
                    return false;
                continue;
            }
            // A second root element.
            if (root_seen && open.isEmpty())
                return false;
            root_seen = true;
            ++cursor;
            fast_event start;
            // repeated() fills the set only when it is empty, so names of the previous tag must be
            // gone by now.
            names.clear();
            start.name_p = cursor;
            if (!scan_name())
                return false;
            start.name_n = int(cursor - start.name_p);
            bool empty = false;
            for (;;) {
                const unsigned char* before = cursor;
                skip_space();
                if (cursor >= limit)
                    return false;
                if (*cursor == '>') {
                    ++cursor;
                    break;
                }
                if (*cursor == '/') {
                    if (limit - cursor < 2 || cursor[1] != '>')
                        return false;
                    cursor += 2;
                    empty = true;
                    break;
                }
                // Without this, a="1"b="2" would be taken as two attributes.
                if (before == cursor)
                    return false; // attributes are separated by blanks
                attribute_range a;
                a.name = cursor;
                if (!scan_name())
                    return false;
                a.name_n = int(cursor - a.name);
                skip_space();
                if (cursor >= limit || *cursor != '=')
                    return false;
                ++cursor;
                skip_space();
                if (cursor >= limit || (*cursor != '"' && *cursor != '\''))
                    return false;
                const unsigned char quote = *cursor++;
                // check_run() also succeeds at the end of the data, so a value whose closing quote
                // never comes is caught by the second test.
                if (!check_run(cursor, limit, quote, false, a.value) || cursor >= limit)
                    return false;
                ++cursor;
                if (repeated(start.attributes, a, names)) {
                    // Qt refuses this too, but takes time that grows with the square of
                    // the attributes to find it: say so here.
                    error_pos = a.name;
                    // The one place where an error is set. It makes scan() report at once instead
                    // of starting Qt's reader.
                    error_text = QStringLiteral("Attribute redefined.");
                    return false;
                }
                start.attributes.append(a);
            }
            open.append({start.name_p, start.name_n});
            receiver.token(class_xml_handler::start_element, start);
            // An empty tag "<a/>" gives the same two tokens as "<a></a>".
            if (empty) {
                open.removeLast();
                fast_event end;
                end.name_p = start.name_p;
                end.name_n = start.name_n;
                receiver.token(class_xml_handler::end_element, end);
            }
        }
        // False for a document without a root and for one that ends with elements still open.
        return root_seen && open.isEmpty();
    }

    // A fault the scanner is sure of (Qt refuses the document as well): what and where.
    QString error() const { return error_text; }
    const unsigned char* error_at() const { return error_pos; }

private:
    // Whether an attribute of that name came before in the tag; a set once there are many.
    static bool repeated(const QVarLengthArray<attribute_range, 8>& before, const attribute_range& a,
                         std::unordered_set<std::string_view>& names)
    {
        const std::string_view name(reinterpret_cast<const char*>(a.name), size_t(a.name_n));
        // Up to sixteen attributes are compared one by one. The seventeenth finds the set empty,
        // puts the sixteen earlier names in and then itself; later ones only add their own name,
        // and an insert that adds nothing shows a repeat.
        if (before.size() < 16) {
            for (const attribute_range& other : before)
                if (other.name_n == a.name_n && std::memcmp(other.name, a.name, size_t(a.name_n)) == 0)
                    return true;
            return false;
        }
        if (names.empty())
            for (const attribute_range& other : before)
                names.insert(
                    std::string_view(reinterpret_cast<const char*>(other.name), size_t(other.name_n)));
        return !names.insert(name).second;
    }

    bool starts(const char* s) const
    {
        const size_t n = std::strlen(s);
        return size_t(limit - cursor) >= n && std::memcmp(cursor, s, n) == 0;
    }
    void skip_space()
    {
        while (cursor < limit && is_space(*cursor))
            ++cursor;
    }
    // ASCII names of the form "local" or "prefix:local" only; any other is left to Qt,
    // whose reader checks that form even without namespace processing.
    bool scan_name()
    {
        // Part 0 reads the first name and part 1 the one after a colon. "a:b" passes, while "a:"
        // and "a:b:c" fail.
        for (int part = 0; part < 2; ++part) {
            if (cursor >= limit || !is_name_start(*cursor) || *cursor == ':')
                return false;
            ++cursor;
            while (cursor < limit && is_name_char(*cursor) && *cursor != ':')
                ++cursor;
            // A name that runs to the end of the data is a failure, so after success the callers
            // may read *cursor without a test.
            if (cursor >= limit || *cursor != ':')
                return cursor < limit;
            if (part == 0)
                ++cursor;
        }
        return false;
    }
    // The characters of [from, to) as XML allows them, with their line ends.
    static bool check_chars(const unsigned char* p, const unsigned char* e, bool& cr)
    {
        while (p < e) {
            const unsigned char c = *p;
            if (c < 0x80) {
                if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    return false;
                cr |= c == '\r';
                ++p;
                continue;
            }
            const int len = utf8_length(p, e);
            if (!len)
                return false;
            p += len;
        }
        return true;
    }
    const unsigned char* find(const char* s) const
    {
        const size_t n = std::strlen(s);
        const unsigned char* q = cursor;
        while (size_t(limit - q) >= n) {
            // Searches only where the whole of s still fits before the limit, which keeps the
            // memcmp below inside the data.
            const void* hit = std::memchr(q, s[0], size_t(limit - q) - n + 1);
            if (!hit)
                return nullptr;
            q = static_cast<const unsigned char*>(hit);
            if (std::memcmp(q, s, n) == 0)
                return q;
            ++q;
        }
        return nullptr;
    }
    // Hands over the characters from here to end as one token and moves past the
    // terminator; no references in them, only their line ends normalised.
    bool literal(const unsigned char* end, int terminator, class_xml_handler::kind k, bool is_cdata)
    {
        // Lets callers pass the result of find() on directly, with null meaning that the
        // terminator was not found.
        if (!end)
            return false;
        fast_event e;
        e.cdata = is_cdata;
        e.content.p = cursor;
        e.content.n = int(end - cursor);
        // check_chars() does not look for blanks, so these tokens are reported as not whitespace
        // whatever they hold.
        e.content.whitespace = false;
        if (!check_chars(cursor, end, e.content.cr))
            return false;
        cursor = end + terminator;
        receiver.token(k, e);
        return true;
    }
    bool comment()
    {
        cursor += 4;
        // The first "--" must end the comment.
        const unsigned char* end = find("--");
        // The third byte must exist and be ">". "a--b-->" is refused, as is a comment that ends in
        // "--->".
        if (!end || end + 2 >= limit || end[2] != '>')
            return false;
        return literal(end, 3, class_xml_handler::comment, false);
    }
    bool cdata()
    {
        cursor += 9;
        return literal(find("]]>"), 3, class_xml_handler::characters, true);
    }
    bool processing_instruction()
    {
        cursor += 2;
        const unsigned char* target = cursor;
        if (!scan_name())
            return false;
        const int n = int(cursor - target);
        // This name is reserved in any letter case; it also catches a declaration that does not
        // stand at the start.
        if (n == 3 && (target[0] | 32) == 'x' && (target[1] | 32) == 'm' && (target[2] | 32) == 'l')
            return false;
        // A target is a name without a prefix.
        if (std::memchr(target, ':', size_t(n)))
            return false;
        // An instruction may end right after its target; otherwise a blank must separate the two,
        // and the blanks skipped here do not belong to the data.
        if (!starts("?>")) {
            if (!is_space(*cursor))
                return false;
            skip_space();
        }
        // Only the data goes out as content; the target is checked but not put in the event.
        return literal(find("?>"), 2, class_xml_handler::processing_instruction, false);
    }
    // <?xml version="1.0" [encoding="UTF-8"] [standalone="yes|no"] ?> with any blanks;
    // any other declaration, or another encoding, is left to Qt.
    bool declaration()
    {
        cursor += 5;
        const char* const names[] = {"version", "encoding", "standalone"};
        // The first entry still allowed. Each one found moves it past itself, which enforces the
        // order and forbids repeats: after "standalone" it is 3 and only "?>" can follow.
        int next = 0;
        for (;;) {
            const unsigned char* before = cursor;
            skip_space();
            if (starts("?>")) {
                cursor += 2;
                // At least one entry was read, and the first one has to be the version.
                return next > 0;
            }
            if (before == cursor)
                return false;
            int which = -1;
            // A prefix match is enough: "versions" gets through here but fails at the "=" below.
            for (int i = next; i < 3 && which < 0; ++i)
                if (starts(names[i]))
                    which = i;
            if (which < 0 || (next == 0 && which != 0))
                return false;
            cursor += std::strlen(names[which]);
            next = which + 1;
            skip_space();
            if (cursor >= limit || *cursor != '=')
                return false;
            ++cursor;
            skip_space();
            if (cursor >= limit || (*cursor != '"' && *cursor != '\''))
                return false;
            const unsigned char quote = *cursor++;
            const unsigned char* value = cursor;
            while (cursor < limit && *cursor != quote)
                ++cursor;
            if (cursor >= limit)
                return false;
            const QByteArray v(reinterpret_cast<const char*>(value), int(cursor - value));
            ++cursor;
            if (which == 0 && v != "1.0")
                return false;
            if (which == 1) {
                // Encoding names ignore letter case, and ASCII is a subset of UTF-8, so these can
                // all be read as UTF-8.
                const QByteArray lower = v.toLower();
                if (lower != "utf-8" && lower != "us-ascii" && lower != "ascii")
                    return false;
            }
            if (which == 2 && v != "yes" && v != "no")
                return false;
        }
    }

    const unsigned char* cursor;
    const unsigned char* limit;
    class_xml_handler& receiver;
    QString error_text;
    const unsigned char* error_pos = nullptr;
};

} // namespace

QString class_xml_scanner::utf8(const char* p, int n)
{
    QString out;
    // QString::fromUtf8 drops a byte order mark at the start of its input. In the middle of a
    // document it is a character of the text, so leading ones are added by hand; a loop, because
    // after one is taken off the next would lead.
    while (n >= 3 && static_cast<unsigned char>(p[0]) == 0xEF && static_cast<unsigned char>(p[1]) == 0xBB &&
           static_cast<unsigned char>(p[2]) == 0xBF) {
        out += QChar(0xFEFF);
        p += 3;
        n -= 3;
    }
    return out.isEmpty() ? QString::fromUtf8(p, n) : out + QString::fromUtf8(p, n);
}

// The byte scanner alone, without Qt to fall back on and without a message. After false the
// handler keeps the tokens it was given; nothing is reset here.
bool class_xml_scanner::scan_fast(const QByteArray& data, class_xml_handler& handler)
{
    fast_scanner s(data, handler);
    return s.run();
}

bool class_xml_scanner::scan_with_qt(const QByteArray& data, class_xml_handler& handler, QString& error)
{
    QXmlStreamReader r(data);
    // Tags are matched by their literal names, prefixes included, as a DOM without
    // namespace processing does.
    r.setNamespaceProcessing(false);
    // Made once before the first token, as it only looks at the reader's current state.
    const qt_event e(r);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            handler.token(class_xml_handler::start_element, e);
            break;
        case QXmlStreamReader::EndElement:
            handler.token(class_xml_handler::end_element, e);
            break;
        case QXmlStreamReader::Characters:
            handler.token(class_xml_handler::characters, e);
            break;
        case QXmlStreamReader::Comment:
            handler.token(class_xml_handler::comment, e);
            break;
        case QXmlStreamReader::ProcessingInstruction:
            handler.token(class_xml_handler::processing_instruction, e);
            break;
        // Sent for an entity the reader leaves unresolved; the byte scanner has no such token,
        // because it gives up at unknown references.
        case QXmlStreamReader::EntityReference:
            handler.token(class_xml_handler::other, e);
            break;
        default:
            break;
        }
        // Stops as a success although the rest of the document has not been read, as the byte
        // scanner does.
        if (handler.done())
            return true;
    }
    if (r.hasError()) {
        error = QStringLiteral("line %1, column %2: %3")
                    .arg(r.lineNumber())
                    .arg(r.columnNumber())
                    .arg(r.errorString());
        return false;
    }
    return true;
}

bool class_xml_scanner::scan(const QByteArray& data, class_xml_handler& handler, QString& error)
{
    fast_scanner s(data, handler);
    if (s.run())
        return true;
    if (s.error_at()) {
        const int at = int(reinterpret_cast<const char*>(s.error_at()) - data.constData());
        const int line_start = data.lastIndexOf('\n', at - 1) + 1;
        error = QStringLiteral("line %1, column %2: %3")
                    .arg(data.left(at).count('\n') + 1)
                    .arg(at - line_start + 1)
                    .arg(s.error());
        return false;
    }
    // The scanner may have delivered tokens before it gave up. Qt starts again from the first
    // byte, so without the reset the handler would get them twice.
    handler.reset();
    return scan_with_qt(data, handler, error);
}
