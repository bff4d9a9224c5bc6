#pragma once

#include "plugin_entry.h"

#include <QMap>
#include <QObject>
#include <QString>

// The panel buttons' settings of config/ui_plugins.xml, by panel name. A name
// the file does not list yields (and inserts) a default entry: shown and
// enabled.
class class_plugins_map : public QObject
{
    Q_OBJECT

public:
    explicit class_plugins_map(QObject* parent = nullptr);

    QMap<QString, plugin_entry> plugin_map;

private:
    void read_ui_plugins();
};
