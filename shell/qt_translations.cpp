/*
 * Holds one translator object for the whole process and swaps what it contains when the language
 * changes. The language id becomes a name, the name a Qt locale, and the locale a file that is
 * loaded and installed. A language without a locale ends with the translator removed, so Qt's
 * built-in English texts show.
 */
#include "qt_translations.h"

#include "class_language_map.h"
#include "td_log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qt_translations {

namespace {

QTranslator& translator()
{
    // Kept static so that install can remove the very object it installed on an earlier call.
    static QTranslator qt;
    return qt;
}

} // namespace

QString locale_of(const QString& language_name)
{
    if (language_name == QLatin1String("japanese"))
        return QStringLiteral("ja");
    if (language_name == QLatin1String("chinese_simplified"))
        return QStringLiteral("zh_CN");
    if (language_name == QLatin1String("chinese_traditional"))
        return QStringLiteral("zh_TW");
    return QString();
}

bool install(QCoreApplication& app, int language_id)
{
    class_language_map languages;
    const int id = language_id < 0 ? languages.get_selected_id() : language_id;
    const QString locale = locale_of(languages.language_map.value(id).name);
    QTranslator& qt = translator();
    // Taken out before anything can fail, so that no early return leaves the former language in
    // force.
    app.removeTranslator(&qt);
    if (locale.isEmpty())
        return false;
    // qtbase_<locale>.qm holds the texts of Qt's widgets and dialogs (Debian's
    // qttranslations5-l10n).
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!qt.load(QStringLiteral("qtbase_") + locale, folder)) {
        qCDebug(TD_LOG) << "qt_translations::install no Qt translation" << locale << "in" << folder;
        return false;
    }
    app.installTranslator(&qt);
    return true;
}

} // namespace qt_translations
