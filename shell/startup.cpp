#include "startup.h"

#include "class_config_xml.h"
#include "class_font_style.h"
#include "class_language_map.h"
#include "language_font.h"
#include "qt_translations.h"
#include "td_log.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleFactory>
#include <QTranslator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace startup {

void set_memory_policy()
{
#ifdef __GLIBC__
    // glibc gives each thread that allocates a heap of its own, up to eight per
    // core, and a heap keeps what its threads freed for them alone: over many
    // connections the worker threads' heaps each kept some pieces. Few threads here
    // allocate, and little, so they share one heap beside the main thread's.
    mallopt(M_ARENA_MAX, 2);
#endif
}

void set_application_attributes()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Nothing here draws with OpenGL (the maps are painted by WebKit in software):
    // windows that could take GL children would load the GL driver (with Mesa's
    // software one, LLVM) for every window, some 50 MB held for nothing.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

bool install_start_translator(QApplication& app, QTranslator& translator)
{
    // Qt's own texts first: the program's translation is consulted before them.
    qt_translations::install(app);
    class_language_map languages;
    const bool loaded = translator.load(languages.get_qm_path(), QString(), QString(), QString());
    if (!loaded)
        qCDebug(TD_LOG) << "main::change_language" << false;
    app.installTranslator(&translator);
    return loaded;
}

bool apply_font_style_sheet(QApplication& app)
{
    QString text;
    if (!class_font_style::read(text)) {
        language_font::follow_language(app, -1);
        return false;
    }
    language_font::apply(app, text);
    return true;
}

QString apply_configured_style(QApplication& app)
{
    Q_UNUSED(app);
    class_config_xml config(QStringLiteral("app_config.xml"));
    if (config.get_value(QStringLiteral("style_switch")).toInt() != 1)
        return QString();
    const QStringList styles = QStyleFactory::keys();
    // A platform without any style keeps its default one.
    if (styles.isEmpty())
        return QString();
    int index = config.get_value(QStringLiteral("style")).toInt();
    if (index < 0 || index >= styles.size())
        index = 0;
    QApplication::setStyle(styles.at(index));
    return styles.at(index);
}

void mark_qt_menu_texts()
{
    // Qt 5 keeps these texts in these contexts; the translation tools collect
    // them into the program's files so that Qt's menus follow the language.
    QCoreApplication::translate("QLineEdit", "&Undo");
    QCoreApplication::translate("QLineEdit", "&Redo");
    QCoreApplication::translate("QLineEdit", "Cu&t");
    QCoreApplication::translate("QLineEdit", "&Copy");
    QCoreApplication::translate("QLineEdit", "&Paste");
    QCoreApplication::translate("QLineEdit", "Delete");
    QCoreApplication::translate("QLineEdit", "Select All");
    QCoreApplication::translate("QAbstractSpinBox", "&Select All");
    QCoreApplication::translate("QAbstractSpinBox", "&Step up");
    QCoreApplication::translate("QAbstractSpinBox", "Step &down");
    QCoreApplication::translate("QWidgetTextControl", "&Undo");
    QCoreApplication::translate("QWidgetTextControl", "&Redo");
    QCoreApplication::translate("QWidgetTextControl", "Cu&t");
    QCoreApplication::translate("QWidgetTextControl", "&Copy");
    QCoreApplication::translate("QWidgetTextControl", "Copy &Link Location");
    QCoreApplication::translate("QWidgetTextControl", "&Paste");
    QCoreApplication::translate("QWidgetTextControl", "Delete");
    QCoreApplication::translate("QWidgetTextControl", "Select All");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "Insert Unicode control character");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "LRM Left-to-right mark");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "RLM Right-to-left mark");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "ZWJ Zero width joiner");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "ZWNJ Zero width non-joiner");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "ZWSP Zero width space");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "LRE Start of left-to-right embedding");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "RLE Start of right-to-left embedding");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "LRO Start of left-to-right override");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "RLO Start of right-to-left override");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "PDF Pop directional formatting");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "LRI Left-to-right isolate");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "RLI Right-to-left isolate");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "FSI First strong isolate");
    QCoreApplication::translate("QUnicodeControlCharacterMenu", "PDI Pop directional isolate");
}

} // namespace startup
