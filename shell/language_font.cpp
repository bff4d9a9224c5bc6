#include "language_font.h"

#include "class_language_map.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>

#include <fontconfig/fontconfig.h>

namespace language_font {

namespace {
const char sheet_property[] = "td_font_sheet";
const char family_property[] = "td_cjk_family";

QString family_of(int language_id)
{
    class_language_map languages;
    const int id = language_id < 0 ? languages.get_selected_id() : language_id;
    return cjk_family(languages.language_map.value(id).name);
}

// The families of a "font" shorthand follow its size: [style] [weight] size families.
// The application font with face as its fallback: the family it resolves to
// first (a family the system only knows by an alias would let the fallback
// draw every letter).
void set_application_fallback(const QString& face)
{
    QFont font = QApplication::font();
    font.setFamilies({QFontInfo(font).family(), face});
    QApplication::setFont(font);
}

// Qt keeps the fonts it has made, with the fallback faces they were made
// with, until its font database changes, and a font that differs only in its
// fallback face is taken from that store: a change of the face would reach no
// widget. Adding and removing an application font is the public way to make
// it forget them; any font file serves, here the system's own sans face.
void forget_made_fonts()
{
    if (!FcInit())
        return;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    if (!pattern)
        return;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        const int id =
            QFontDatabase::addApplicationFont(QString::fromLocal8Bit(reinterpret_cast<const char*>(file)));
        if (id >= 0)
            QFontDatabase::removeApplicationFont(id);
    }
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
}

const QRegularExpression shorthand_families(QStringLiteral(R"(\d(?:\.\d+)?\s*(?:pt|px)\s+\S)"),
                                            QRegularExpression::CaseInsensitiveOption);
} // namespace

QString cjk_family(const QString& language_name)
{
    if (language_name == QLatin1String("chinese_simplified"))
        return QStringLiteral("Noto Sans CJK SC");
    if (language_name == QLatin1String("chinese_traditional"))
        return QStringLiteral("Noto Sans CJK TC");
    return QStringLiteral("Noto Sans CJK JP");
}

QString with_family(const QString& sheet, const QString& family)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"((?<![-\w])(font-family|font)(\s*:\s*)([^;}]*))"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    int at = 0;
    QRegularExpressionMatchIterator it = declaration.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString value = m.captured(3);
        const bool shorthand = m.captured(1).compare(QLatin1String("font"), Qt::CaseInsensitive) == 0;
        const bool names_families =
            shorthand ? shorthand_families.match(value).hasMatch() : !value.trimmed().isEmpty();
        out += sheet.mid(at, m.capturedStart(3) - at);
        if (names_families && !value.contains(QLatin1String("CJK"), Qt::CaseInsensitive)) {
            int end = value.size();
            while (end > 0 && value.at(end - 1).isSpace())
                --end;
            value.insert(end, QStringLiteral(", \"") + family + QLatin1Char('"'));
        }
        out += value;
        at = m.capturedEnd(3);
    }
    out += sheet.mid(at);
    return out;
}

void apply(QApplication& app, const QString& sheet, int language_id)
{
    const QString family = family_of(language_id);
    const QVariant before = app.property(family_property);
    if (before.isValid() && before.toString() != family)
        forget_made_fonts();
    set_application_fallback(family);
    app.setProperty(sheet_property, sheet);
    app.setProperty(family_property, family);
    app.setStyleSheet(with_family(sheet, family));
}

void follow_language(QApplication& app, int language_id)
{
    if (app.property(family_property).toString() == family_of(language_id))
        return;
    const QVariant sheet = app.property(sheet_property);
    if (sheet.isValid()) {
        apply(app, sheet.toString(), language_id);
        return;
    }
    if (app.property(family_property).isValid())
        forget_made_fonts();
    set_application_fallback(family_of(language_id));
    app.setProperty(family_property, family_of(language_id));
}

} // namespace language_font
