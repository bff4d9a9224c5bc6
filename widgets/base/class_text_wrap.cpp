/*
 * Marks the places where a line must not break, then copies the text with a joiner put in at each
 * mark. Marking first lets the katakana, Latin and whole-word rules overlap without doubling a
 * joiner.
 */
#include "class_text_wrap.h"

#include <QTextDocument>

namespace {

const QChar joiner(0x2060);

// U+30FB, the middle dot, is left out, so words parted by it are not joined; U+30FC is the long
// vowel mark.
bool is_katakana(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC;
}

bool is_latin(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '.' ||
           u == '/' || u == '-' || u == '%';
}

// Ending words, each kept whole.
const char16_t* const whole_words[] = {u"稍候", u"稍後", u"ください"};

} // namespace

QString class_text_wrap::keep_words(const QString& text)
{
    const bool rich = Qt::mightBeRichText(text);
    QVector<bool> join(text.size(), false); // a joiner before character i
    for (int i = 1; i < text.size(); ++i) {
        const QChar a = text.at(i - 1), b = text.at(i);
        // A hyphen is joined only to what follows, a slash on both sides: "4.56km/h" gets joiners
        // before "/" and before "h".
        if (is_katakana(a) && is_katakana(b))
            join[i] = true;
        else if (!rich && is_latin(a) && is_latin(b) &&
                 (a == QLatin1Char('-') || a == QLatin1Char('/') || b == QLatin1Char('/')))
            join[i] = true;
    }
    for (const char16_t* w : whole_words) {
        const QString word = QString::fromUtf16(w);
        for (int at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + word.size()))
            for (int i = at + 1; i < at + word.size(); ++i)
                join[i] = true;
    }
    QString out;
    out.reserve(text.size() + text.size() / 2);
    for (int i = 0; i < text.size(); ++i) {
        // Both marking loops start past a first character, so join[0] stays false and at(i - 1) is
        // in range.
        if (join[i] && text.at(i - 1) != joiner)
            out += joiner;
        out += text.at(i);
    }
    return out;
}

QString class_text_wrap::plain(const QString& text)
{
    QString out = text;
    out.remove(joiner);
    return out;
}
