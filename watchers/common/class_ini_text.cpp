/*
 * Reads and changes single values in the bytes of an INI text without building a model of it.
 * split_lines cuts the text into byte spans, locate walks them to find the section and the key,
 * and find and update work on the offsets. update copies what lies around the change as it is, so
 * comments and order survive. It does not check its arguments; can_write tells beforehand whether
 * they would read back.
 */
#include "class_ini_text.h"

#include <climits>
#include <vector>

namespace {

struct line_span
{
    int begin; // first byte of the line
    int end;   // end of its content (without "\r\n" or "\n")
    int next;  // first byte of the next line
};

// Offsets count from the start of the text, byte order mark included, so they can cut the
// original. "a\r\nb" gives {0, 1, 3} and {3, 4, 4}.
std::vector<line_span> split_lines(const QByteArray& text)
{
    std::vector<line_span> lines;
    int pos = 0;
    if (text.startsWith("\xEF\xBB\xBF"))
        pos = 3;
    const int size = text.size();
    while (pos < size) {
        int nl = text.indexOf('\n', pos);
        const int next = nl < 0 ? size : nl + 1;
        int end = nl < 0 ? size : nl;
        if (end > pos && text.at(end - 1) == '\r')
            --end;
        lines.push_back({pos, end, next});
        pos = next;
    }
    return lines;
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimmed(const QByteArray& text, int begin, int end)
{
    while (begin < end && is_blank(text.at(begin)))
        ++begin;
    while (end > begin && is_blank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// ASCII only, so the bytes of multi-byte UTF-8 letters stay as they are.
char ascii_lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool same_name(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (ascii_lower(a.at(i)) != ascii_lower(b.at(i)))
            return false;
    }
    return true;
}

// "[name]" lines: the name, else false.
bool section_of(const QByteArray& text, const line_span& l, QByteArray& name)
{
    int b = l.begin;
    while (b < l.end && is_blank(text.at(b)))
        ++b;
    if (b >= l.end || text.at(b) != '[')
        return false;
    int close = text.indexOf(']', b + 1);
    // The search runs past the line, so a ']' further down counts as missing and the name reaches
    // to the line's end: "[net" is section net.
    if (close < 0 || close > l.end)
        close = l.end;
    name = trimmed(text, b + 1, close);
    return true;
}

// "key=value" lines: the key and where the value lies, else false.
bool key_of(const QByteArray& text, const line_span& l, QByteArray& key, int& value_begin)
{
    int b = l.begin;
    while (b < l.end && is_blank(text.at(b)))
        ++b;
    if (b >= l.end || text.at(b) == ';')
        return false;
    const int eq = text.indexOf('=', b);
    // An '=' beyond the end belongs to a later line. The first one splits: "a=b=c" is key a with
    // value b=c.
    if (eq < 0 || eq >= l.end)
        return false;
    key = trimmed(text, b, eq);
    value_begin = eq + 1;
    return !key.isEmpty();
}

// Indexes into the lines of split_lines; -1 means not found.
struct location
{
    int section_line = -1; // index of the section's header line
    int key_line = -1;     // index of the key's line
    int last_line = -1;    // last non-blank line of the section
};

location locate(const std::vector<line_span>& lines, const QByteArray& text, const QByteArray& section,
                const QByteArray& key)
{
    location at;
    bool inside = false;
    for (int i = 0; i < int(lines.size()); ++i) {
        QByteArray name;
        if (section_of(text, lines[i], name)) {
            if (inside)
                break; // the first matching section only
            if (same_name(name, section)) {
                inside = true;
                at.section_line = i;
                // The header counts too, so a key added to an empty section lands right below it.
                at.last_line = i;
            }
            continue;
        }
        if (!inside)
            continue;
        // Blank lines do not move last_line, so a new key goes above the gap before the next
        // section.
        if (!trimmed(text, lines[i].begin, lines[i].end).isEmpty())
            at.last_line = i;
        int value_begin = 0;
        QByteArray k;
        // The first of duplicate keys wins, for find and update alike. The loop runs on because
        // last_line is still needed.
        if (at.key_line < 0 && key_of(text, lines[i], k, value_begin) && same_name(k, key))
            at.key_line = i;
    }
    return at;
}

// Ends a last line that has no line end. A last line ending in a lone '\r'
// already reads without it, so only the '\n' is added: a whole "\r\n" behind
// it would put the '\r' into that line's value.
void end_last_line(QByteArray& out, const QByteArray& eol)
{
    if (out.endsWith('\n'))
        return;
    out.append(out.endsWith('\r') ? QByteArrayLiteral("\n") : eol);
}

} // namespace

bool class_ini_text::find(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                          QByteArray& value)
{
    const std::vector<line_span> lines = split_lines(text);
    const location at = locate(lines, text, section, key);
    // value stays untouched when nothing is found; a key with an empty value is found.
    if (at.key_line < 0)
        return false;
    const line_span& l = lines[at.key_line];
    QByteArray k;
    int value_begin = 0;
    key_of(text, l, k, value_begin);
    value = trimmed(text, value_begin, l.end);
    return true;
}

QByteArray class_ini_text::update(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                                  const QByteArray& value)
{
    const std::vector<line_span> lines = split_lines(text);
    const QByteArray eol = text.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    const location at = locate(lines, text, section, key);
    QByteArray out;
    out.reserve(text.size() + section.size() + key.size() + value.size() + 8);
    if (at.key_line >= 0) {
        // Only the value changes: the key keeps its spelling, the line its blanks.
        const line_span& l = lines[at.key_line];
        // The same '=' at which key_of split the line. Putting 80 into "port = 21 " gives "port =
        // 80 ".
        int value_begin = text.indexOf('=', l.begin) + 1;
        while (value_begin < l.end && is_blank(text.at(value_begin)))
            ++value_begin;
        int value_end = l.end;
        while (value_end > value_begin && is_blank(text.at(value_end - 1)))
            --value_end;
        out.append(text.constData(), value_begin);
        out.append(value);
        out.append(text.constData() + value_end, text.size() - value_end);
        return out;
    }
    if (at.section_line >= 0) {
        const line_span& l = lines[at.last_line];
        // The new line goes in behind the section's last filled line, which may be the text's last
        // and lack a line end.
        out.append(text.constData(), l.next);
        end_last_line(out, eol);
        out.append(key + '=' + value + eol);
        out.append(text.constData() + l.next, text.size() - l.next);
        return out;
    }
    out = text;
    if (!out.isEmpty())
        end_last_line(out, eol);
    out.append('[' + section + ']' + eol + key + '=' + value + eol);
    return out;
}

bool class_ini_text::can_write(const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    auto has_line_break = [](const QByteArray& s) {
        return s.contains('\n') || s.contains('\r') || s.contains('\0');
    };
    if (section.isEmpty() || key.isEmpty() || has_line_break(section) || has_line_break(key) ||
        has_line_break(value))
        return false;
    // A ']' or '=' would cut the name short on reading; a leading '[' or ';' would turn the line
    // into a header or a comment.
    if (section.contains(']') || key.contains('=') || key.startsWith('[') || key.startsWith(';'))
        return false;
    // Names with blanks around them would be read back as other names.
    return section == trimmed(section, 0, section.size()) && key == trimmed(key, 0, key.size());
}

QByteArray class_ini_text::unquote(const QByteArray& value)
{
    // A single quote character alone is both first and last, so it needs two to make a pair.
    if (value.size() >= 2) {
        const char first = value.at(0);
        if ((first == '"' || first == '\'') && value.at(value.size() - 1) == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

int class_ini_text::leading_int(const QByteArray& value, int default_value)
{
    // A sign or a leading blank gives the default, while "12abc" gives 12.
    if (value.isEmpty() || value.at(0) < '0' || value.at(0) > '9')
        return default_value;
    long long n = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
        // Checked after each digit, so n itself cannot overflow however long the number is.
        if (n > INT_MAX)
            return INT_MAX;
    }
    return int(n);
}
