#pragma once

#include "panel_info.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>

class QLibrary;
class QObject;
class QStackedWidget;
class QWidget;
class class_bl_interface;

// Loads a host's panel libraries and wires them by the rows of their
// panel_info: the main window holds one for its seven panels, a hub panel one
// for its tabs. Code is loaded only from ui_plugins/ beside the running
// executable.
class class_panel_host
{
public:
    // host: the object whose signal_change_skin(int) reaches every panel;
    // host_class: its class name, which begins its debug lines.
    class_panel_host(QObject* host, const char* host_class, const panel_list& panels);

    const panel_list& panels() const { return list; }
    const panel_info* find(const QByteArray& name) const;
    const panel_info* find_by_id(int id) const;
    // One more than the highest id of the list: the size of a table by id.
    int id_count() const;

    // Where panel code is loaded from: the running executable's own folder,
    // whatever TD_PROGRAM_DIR or the current directory say.
    static QString code_dir();
    // The file name of a panel library in ui_plugins/: "lib" + name + ".so".
    static QString plugin_file_name(const QString& panel_name);

    // Loads code_dir()/ui_plugins/<file_name> into library, resolves
    // load_plugin and returns what it returns for (bl, parent). On failure one
    // debug line "<host_class>::load_ui" with the path, and null; a library
    // without the entry point stays loaded.
    QWidget* load_ui(QLibrary* library, const QString& file_name, class_bl_interface* bl,
                     QWidget* parent) const;

    // Names an object for the rows: the host's own ("main", "title", "sdk" of
    // the main window; "hub", "tab_bar" of a hub), or a loaded panel under its
    // name. Null forgets it.
    void set_endpoint(const QByteArray& name, QObject* object);
    QObject* endpoint(const QByteArray& name) const;

    // Makes one row. A row whose sender or receiver is missing (its panel did
    // not load and has written its debug line already) is left out: false.
    bool connect_row(const panel_row& row) const;
    // The host's signal_change_skin(int) to the panel's slot_change_skin(int),
    // then the panel's rows in their order.
    void connect_panel(const panel_info& panel, QWidget* widget) const;
    // Every panel's late rows and the host's own rows, merged by row number;
    // with only_naming, just those whose sender or receiver it names (the rows
    // of panels loaded after the others were wired).
    void connect_late_rows(const panel_row* own_rows = nullptr, std::size_t own_count = 0,
                           const QList<QByteArray>* only_naming = nullptr) const;
    // Adds widget to the layout of the page of pages (nothing when that page
    // or its layout is missing).
    static void add_to_page(QWidget* widget, QStackedWidget* pages, int page);

    // What a hub does with its tabs: every panel in list order is loaded into
    // a QLibrary of its own (a child of parent), called with (bl, parent),
    // named as an endpoint, wired, and placed on its page of pages. A panel
    // that does not load leaves its page empty and its rows unmade.
    void load_all(class_bl_interface* bl, QWidget* parent, QStackedWidget* pages);
    QWidget* widget(int id) const;
    QLibrary* library(int id) const;

private:
    QObject* host;
    QByteArray host_class;
    panel_list list;
    QHash<QByteArray, QPointer<QObject>> endpoints;
    QVector<QWidget*> widgets;
    QVector<QLibrary*> libraries;
};
