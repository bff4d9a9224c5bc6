#include "class_language_map.h"

#include "class_program_dir.h"
#include "class_xml_file.h"

#include <QDomElement>

namespace {
QString language_file()
{
    return class_program_dir::resolve(QStringLiteral("config/language.xml"));
}
} // namespace

class_language_map::class_language_map(QObject* parent) : QObject(parent)
{
    load_languages();
}

void class_language_map::load_languages()
{
    selected_id = -1;
    language_series = QStringLiteral("default");
    forbidden = QStringLiteral("false");
    QDomDocument doc(QStringLiteral("doc"));
    if (!class_xml_file::load(language_file(), doc))
        return;
    const QDomElement root = doc.documentElement();
    if (root.isNull())
        return;
    language_series = root.attribute(QStringLiteral("language_series"));
    selected_id = root.attribute(QStringLiteral("selected_id")).toInt();
    forbidden = root.attribute(QStringLiteral("forbidden"));
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomElement item = node.toElement();
        if (item.attribute(QStringLiteral("forbidden")).contains(QLatin1String("true"), Qt::CaseInsensitive))
            continue;
        skin_entry entry;
        entry.name = item.attribute(QStringLiteral("name"));
        entry.display_name = item.attribute(QStringLiteral("display_name"));
        language_map.insert(item.attribute(QStringLiteral("id")).toInt(), entry);
    }
}

int class_language_map::get_selected_id() const
{
    return selected_id;
}

bool class_language_map::is_forbidden() const
{
    return forbidden == QLatin1String("true");
}

bool class_language_map::set_selected_id(int id)
{
    return class_xml_file::set_root_attribute(language_file(), QStringLiteral("selected_id"),
                                              QString::number(id));
}

QString class_language_map::get_qm_path()
{
    return get_qm_path(selected_id);
}

QString class_language_map::get_qm_path(int id)
{
    auto it = language_map.find(id);
    if (it == language_map.end())
        it = language_map.insert(id, skin_entry());
    return class_program_dir::path() + QStringLiteral("/resource/language/") + language_series +
           QLatin1Char('/') + it->name + QStringLiteral(".qm");
}
