/*
 * Fills the panel table once, at construction, from the child elements of the file's root; a file
 * that doesn't load leaves the table empty.
 */
#include "class_plugins_map.h"

#include "class_program_dir.h"
#include "class_xml_file.h"

#include <QDomElement>

class_plugins_map::class_plugins_map(QObject* parent) : QObject(parent)
{
    read_ui_plugins();
}

void class_plugins_map::read_ui_plugins()
{
    QDomDocument doc(QStringLiteral("doc"));
    if (!class_xml_file::load(class_program_dir::resolve(QStringLiteral("config/ui_plugins.xml")), doc))
        return;
    const QDomElement root = doc.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomElement item = node.toElement();
        plugin_entry entry;
        // An attribute that is absent reads as false, so a listed panel without "enabled" is
        // disabled, unlike one not listed.
        entry.forbidden =
            item.attribute(QStringLiteral("forbidden")).contains(QLatin1String("true"), Qt::CaseInsensitive);
        entry.enabled =
            item.attribute(QStringLiteral("enabled")).contains(QLatin1String("true"), Qt::CaseInsensitive);
        entry.name = item.attribute(QStringLiteral("name"));
        // Of two elements with the same name, the later one wins.
        plugin_map.insert(entry.name, entry);
    }
}
