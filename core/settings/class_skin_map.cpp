/*
 * Reads the skin table and the selected id at construction, then builds resource paths from them.
 * The table comes from the shipped file, while the id may come from the user's copy, which is also
 * where a new choice is written. Writing does not touch the object's own id, so paths follow a new
 * choice only in a map made afterwards.
 */
#include "class_skin_map.h"

#include "class_program_dir.h"
#include "class_user_dir.h"
#include "class_xml_file.h"
#include "td_log.h"

#include <QDomElement>

namespace {
const QString skin_file = QStringLiteral("config/skin.xml");

// The selected id of a skin file's root; -1 when the file does not load.
int selected_in(const QString& path)
{
    QDomDocument doc(QStringLiteral("doc"));
    if (!class_xml_file::load(path, doc) || doc.documentElement().isNull())
        return -1;
    // A missing or non-numeric attribute gives 0, not -1, and so still counts as a choice.
    return doc.documentElement().attribute(QStringLiteral("selected_id")).toInt();
}
} // namespace

class_skin_map::class_skin_map(QObject* parent) : QObject(parent)
{
    load_skins();
}

void class_skin_map::load_skins()
{
    // The skins are the installation's (the shipped file); the choice is the
    // user's (the user's copy, while there is one). Without the shipped file
    // there are no skins to choose from.
    selected_id = -1;
    const QString shipped = class_user_dir::shipped_path(skin_file);
    QDomDocument doc(QStringLiteral("doc"));
    if (!class_xml_file::load(shipped, doc))
        return;
    const QDomElement root = doc.documentElement();
    if (root.isNull())
        return;
    const QString user = class_user_dir::read_path(skin_file);
    // A copy of the user's that cannot be read counts as none.
    const int chosen = user == shipped ? -1 : selected_in(user);
    // With 0 in the shipped file, a user's copy that says 2 gives 2; one that can't be read gives
    // -1 and falls back to 0.
    selected_id = chosen >= 0 ? chosen : root.attribute(QStringLiteral("selected_id")).toInt();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomElement item = node.toElement();
        const QString forbidden = item.attribute(QStringLiteral("forbidden"));
        if (forbidden.contains(QLatin1String("true"), Qt::CaseInsensitive)) {
            qCDebug(TD_LOG) << "class_skin_map 2" << forbidden;
            continue;
        }
        skin_entry entry;
        entry.name = item.attribute(QStringLiteral("name"));
        entry.display_name = item.attribute(QStringLiteral("display_name"));
        // Of two skins with the same id the later one stays, and an id that is no number is stored
        // under 0.
        skin_map.insert(item.attribute(QStringLiteral("id")).toInt(), entry);
    }
}

int class_skin_map::get_selected_id() const
{
    return selected_id;
}

bool class_skin_map::set_selected_id(int id)
{
    // Loaded only as a check: without a readable shipped file nothing is written.
    QDomDocument shipped(QStringLiteral("doc"));
    if (!class_xml_file::load(class_user_dir::shipped_path(skin_file), shipped))
        return false;
    return class_xml_file::set_root_attribute(class_user_dir::user_file(skin_file),
                                              QStringLiteral("selected_id"), QString::number(id));
}

QString class_skin_map::get_path(const QString& module, const QString& file, const QString& extension,
                                 const QString& kind)
{
    return get_path(selected_id, module, file, extension, kind);
}

QString class_skin_map::get_path(int id, const QString& module, const QString& file, const QString& extension,
                                 const QString& kind)
{
    // An id not in the table is added with a default entry, so a lookup can make skin_map grow.
    auto it = skin_map.find(id);
    if (it == skin_map.end())
        it = skin_map.insert(id, skin_entry());
    // For kind "skin", an entry named "blue", module "main", file "ok" and extension "png", this
    // gives <program folder>/resource/skin/blue/main/ok.png. Whether the file exists is not
    // checked.
    return class_program_dir::path() + QStringLiteral("/resource/") + kind + QLatin1Char('/') + it->name +
           QLatin1Char('/') + module + QLatin1Char('/') + file + QLatin1Char('.') + extension;
}
