#include "class_font_qss.h"

#include "class_font_style.h"
#include "td_log.h"

#include <QSaveFile>
#include <QStringList>
#include <QWidget>

namespace {

// The family stands in a double-quoted style sheet string: a quote or a
// backslash in it is escaped, so that a family name cannot end the string and
// add rules of its own to the application's style sheet; a line break cannot
// stand in such a string at all.
QString quoted_family(const QString& family)
{
    QString text;
    text.reserve(family.size() + 2);
    text += QLatin1Char('"');
    for (const QChar c : family) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            text += QLatin1Char('\\');
        text += (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\f'))
                    ? QLatin1Char(' ')
                    : c;
    }
    text += QLatin1Char('"');
    return text;
}

// The family from the first double quote to the next one that is not
// escaped; without a closing quote the rest of the text, without any quote
// the whole text. Also gives where the family's string begins and ends.
QString read_family(const QString& text, int& begin, int& end)
{
    begin = text.indexOf(QLatin1Char('"'));
    if (begin < 0) {
        end = text.size();
        return text;
    }
    QString family;
    int i = begin + 1;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            family += text.at(++i);
            continue;
        }
        if (c == QLatin1Char('"'))
            break;
        family += c;
    }
    end = i < text.size() ? i + 1 : text.size();
    return family;
}

} // namespace

class_font_qss::class_font_qss(QWidget* parent) : QObject(parent) {}

class_font_qss::class_font_qss(QObject* parent) : QObject(parent) {}

QString class_font_qss::get_font_content(const QFont& font)
{
    QString content = QStringLiteral("QObject{font: ");
    if (font.weight() > QFont::Normal)
        content += QStringLiteral("75 ");
    if (font.style() != QFont::StyleNormal)
        content += QStringLiteral("italic ");
    content += QString::number(font.pointSize()) + QStringLiteral("pt ");
    content += quoted_family(font.family()) + QLatin1Char(';');
    const bool decorated = font.underline() || font.strikeOut();
    if (decorated)
        content += QStringLiteral("text-decoration: ");
    if (font.underline())
        content += QStringLiteral(" underline ");
    if (font.strikeOut())
        content += QStringLiteral(" line-through ");
    if (decorated)
        content += QLatin1Char(';');
    content += QLatin1Char('}');
    return content;
}

bool class_font_qss::write_content(const QString& content)
{
    // The user's copy, written beside and put in place whole: a failed write
    // keeps the font the program already has.
    QSaveFile file(class_font_style::write_path());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content.toUtf8());
    return file.commit();
}

bool class_font_qss::save_font(const QFont& font)
{
    return write_content(get_font_content(font));
}

QFont class_font_qss::get_default_font_content()
{
    QFont font;
    QString text;
    if (!class_font_style::read(text)) {
        qCDebug(TD_LOG) << "class_font_qss::get_default_font_content ret = " << false;
        return font;
    }
    int begin = 0;
    int end = 0;
    const QString family = read_family(text, begin, end);
    // Weight, style, size and decoration are read outside the family's
    // string, so that a family named with "italic" or "pt" in it changes
    // none of them.
    const QString rest = begin < 0 ? text : text.left(begin) + QLatin1Char(' ') + text.mid(end);
    const QStringList tokens = rest.split(QLatin1Char(' '));
    for (const QString& token : tokens) {
        if (token == QLatin1String("75"))
            font.setWeight(75);
        else if (token == QLatin1String("italic"))
            font.setStyle(QFont::StyleItalic);
        else if (token == QLatin1String("underline"))
            font.setUnderline(true);
        else if (token == QLatin1String("line-through"))
            font.setStrikeOut(true);
        if (token.contains(QLatin1String("pt"))) {
            QString number = token;
            number.remove(QStringLiteral("pt"));
            const int size = number.toInt();
            if (size > 0)
                font.setPointSize(size);
        }
    }
    font.setFamily(family);
    return font;
}

QString class_font_qss::get_font_description(const QFont& font)
{
    QString text = tr("Font : ") + font.family();
    text += QStringLiteral("    ") + tr("Font Style") + QStringLiteral(" : ");
    const bool bold = font.weight() > QFont::Normal;
    const bool italic = font.style() != QFont::StyleNormal;
    if (bold || italic) {
        if (bold)
            text += tr("Bold") + QLatin1Char(' ');
        if (italic)
            text += tr("Italic");
    } else {
        text += tr("Normal");
    }
    text +=
        QStringLiteral("    ") + tr("Font Size") + QStringLiteral(" : ") + QString::number(font.pointSize());
    return text;
}

QString class_font_qss::get_current_font_description()
{
    return get_font_description(get_default_font_content());
}
