#pragma once

#include "skin_entry.h"

#include <QMap>
#include <QObject>
#include <QString>

// The skins of config/skin.xml and the paths of their resources. Made on the
// stack for each use; the table is a snapshot of the file at construction.
class class_skin_map : public QObject
{
    Q_OBJECT

public:
    explicit class_skin_map(QObject* parent = nullptr);

    // The selected skin as read: -1 when skin.xml is missing or malformed.
    int get_selected_id() const;
    // Stores id as the selected skin in skin.xml (atomically, indent 4).
    // This instance keeps its old selected id.
    bool set_selected_id(int id);
    // <program folder>/resource/<kind>/<skin folder>/<module>/<file>.<extension>
    // for the selected skin, or for skin id. A skin not in the table uses the
    // folder "english" and is added to the table as such.
    QString get_path(const QString& module, const QString& file, const QString& extension,
                     const QString& kind);
    QString get_path(int id, const QString& module, const QString& file, const QString& extension,
                     const QString& kind);

    // The skins by id, for callers that list them.
    QMap<int, skin_entry> skin_map;

private:
    void load_skins();

    int selected_id = -1;
};
