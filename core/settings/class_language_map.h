#pragma once

#include "skin_entry.h"

#include <QMap>
#include <QObject>
#include <QString>

// The languages of config/language.xml and the paths of their translation
// files. Made on the stack for each use; a snapshot of the file at
// construction. The file is read once and again only after it changed on
// disk, however many maps are made.
class class_language_map : public QObject
{
    Q_OBJECT

public:
    explicit class_language_map(QObject* parent = nullptr);

    // The selected language as read: -1 when language.xml is missing or malformed.
    int get_selected_id() const;
    // True when the file forbids changing the language ("true", exactly).
    bool is_forbidden() const;
    // Stores id as the selected language in language.xml (atomically, indent 4);
    // a file that already selects id is not written. This instance keeps its
    // old selected id.
    bool set_selected_id(int id);
    // <program folder>/resource/language/<series>/<name>.qm of the selected
    // language, or of language id; a language not in the table uses the name
    // "english" and is added to the table as such.
    QString get_qm_path();
    QString get_qm_path(int id);

    // The languages by id; callers use the position in this order as the id.
    QMap<int, skin_entry> language_map;

private:
    void load_languages();

    QString language_series = QStringLiteral("default");
    int selected_id = -1;
    QString forbidden = QStringLiteral("false");
};
