/*
 * Loads each listed panel from its own shared library, puts its widget on a page and wires the
 * panels together from tables of signal and slot names. Table rows name their ends as text, and
 * those names are looked up among the registered endpoints at the moment of connecting. load_all()
 * therefore registers each widget before wiring it, and connect_late_rows() serves the rows whose
 * ends exist only later. Widgets and libraries are kept in arrays indexed by panel id.
 */
#include "class_panel_host.h"

#include "td_log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QLibrary>
#include <QStackedWidget>
#include <QWidget>

#include <algorithm>

namespace {

// The signature a plugin's load_plugin must have. The cast in load_ui() cannot check it, so a
// change here has to be made in every plugin as well.
typedef QWidget* (*load_plugin_function)(class_bl_interface*, QWidget*);

// What SIGNAL() and SLOT() make of a signature.
QByteArray signal_code(const char* signature)
{
    return QByteArray("2") + signature;
}

QByteArray slot_code(const char* signature)
{
    return QByteArray("1") + signature;
}

} // namespace

class_panel_host::class_panel_host(QObject* host_object, const char* host_class_name,
                                   const panel_list& panels)
    : host(host_object), host_class(host_class_name), list(panels)
{
}

const panel_info* class_panel_host::find(const QByteArray& name) const
{
    for (std::size_t i = 0; i < list.count; ++i)
        if (name == list.panels[i]->name)
            return list.panels[i];
    return nullptr;
}

const panel_info* class_panel_host::find_by_id(int id) const
{
    for (std::size_t i = 0; i < list.count; ++i)
        if (list.panels[i]->id == id)
            return list.panels[i];
    return nullptr;
}

int class_panel_host::id_count() const
{
    // The highest id plus one, not the number of panels: ids 0, 2 and 5 give 6, and slots 1, 3 and
    // 4 stay null. An empty list gives 0.
    int count = 0;
    for (std::size_t i = 0; i < list.count; ++i)
        count = std::max(count, list.panels[i]->id + 1);
    return count;
}

QString class_panel_host::code_dir()
{
    // Never class_program_dir::path(): TD_PROGRAM_DIR moves where data is read
    // from, not where code comes from.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // applicationDirPath() needs an application object; before there is one, the link to the
    // running executable gives the same folder.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}

QString class_panel_host::plugin_file_name(const QString& panel_name)
{
    return QStringLiteral("lib") + panel_name + QStringLiteral(".so");
}

QWidget* class_panel_host::load_ui(QLibrary* library, const QString& file_name, class_bl_interface* bl,
                                   QWidget* parent) const
{
    if (!library)
        return nullptr;
    const QByteArray where = host_class + "::load_ui";
    const QString path = code_dir() + QStringLiteral("/ui_plugins/") + file_name;
    library->setFileName(path);
    if (!library->load()) {
        qCDebug(TD_LOG) << where.constData() << path << "false" << library->errorString();
        return nullptr;
    }
    // Looked up by its plain name, so a plugin has to export the function with C linkage.
    auto entry = reinterpret_cast<load_plugin_function>(library->resolve("load_plugin"));
    if (!entry) {
        qCDebug(TD_LOG) << where.constData() << path << " resolve load_plugin false.";
        return nullptr;
    }
    return entry(bl, parent);
}

void class_panel_host::set_endpoint(const QByteArray& name, QObject* object)
{
    // A null object removes the name, so later rows that use it are skipped; connections already
    // made are not touched.
    if (object)
        endpoints.insert(name, object);
    else
        endpoints.remove(name);
}

QObject* class_panel_host::endpoint(const QByteArray& name) const
{
    return endpoints.value(name).data();
}

bool class_panel_host::connect_row(const panel_row& row) const
{
    QObject* sender = endpoint(row.sender);
    QObject* receiver = endpoint(row.receiver);
    if (!sender || !receiver)
        return false;
    // A relay row passes the signal on to another signal of the receiver, so its method needs the
    // signal prefix instead of the slot one.
    const QByteArray method = row.relay ? signal_code(row.method) : slot_code(row.method);
    return QObject::connect(sender, signal_code(row.signal).constData(), receiver, method.constData(),
                            row.type);
}

void class_panel_host::connect_panel(const panel_info& panel, QWidget* widget) const
{
    // Connected by name at run time, as the host is known here only as a QObject: it must declare
    // this signal, and each panel widget the slot.
    QObject::connect(host, SIGNAL(signal_change_skin(int)), widget, SLOT(slot_change_skin(int)));
    for (std::size_t i = 0; i < panel.row_count; ++i)
        connect_row(panel.rows[i]);
}

void class_panel_host::connect_late_rows(const panel_row* own_rows, std::size_t own_count,
                                         const QList<QByteArray>* only_naming) const
{
    QVector<const panel_row*> rows;
    for (std::size_t i = 0; i < own_count; ++i)
        rows << &own_rows[i];
    for (std::size_t p = 0; p < list.count; ++p)
        for (std::size_t i = 0; i < list.panels[p]->late_row_count; ++i)
            rows << &list.panels[p]->late_rows[i];
    // Qt calls slots in the order they were connected, so the row numbers fix that order across
    // all tables: own rows 3 and 7 and a panel's row 5 connect as 3, 5, 7. Equal numbers keep the
    // order of gathering, own rows first.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const panel_row* a, const panel_row* b) { return a->row < b->row; });
    // With a filter, a row is connected when either end is named in it. Connecting a row twice
    // delivers its signal twice unless its type is Qt::UniqueConnection, so a repeated pass should
    // name only the new endpoints.
    for (const panel_row* row : rows)
        if (!only_naming || only_naming->contains(row->sender) || only_naming->contains(row->receiver))
            connect_row(*row);
}

void class_panel_host::add_to_page(QWidget* widget, QStackedWidget* pages, int page)
{
    // A negative page leaves the widget unplaced, still under the parent it was created with; an
    // index past the last page gives a null holder and does the same.
    QWidget* holder = pages && page >= 0 ? pages->widget(page) : nullptr;
    if (widget && holder && holder->layout())
        holder->layout()->addWidget(widget);
}

void class_panel_host::load_all(class_bl_interface* bl, QWidget* parent, QStackedWidget* pages)
{
    widgets.fill(nullptr, id_count());
    libraries.fill(nullptr, id_count());
    for (std::size_t i = 0; i < list.count; ++i) {
        const panel_info& panel = *list.panels[i];
        auto* library = new QLibrary(parent);
        // Stored before loading, so library() returns an object even for a panel that failed to
        // load, while widget() returns null. Ids index both arrays and so must be distinct and not
        // negative.
        libraries[panel.id] = library;
        QWidget* widget = load_ui(library, plugin_file_name(QString::fromLatin1(panel.name)), bl, parent);
        widgets[panel.id] = widget;
        // Must precede the wiring, which finds this panel by name. A row naming a panel further
        // down the list finds no endpoint yet and is not retried here.
        set_endpoint(panel.name, widget);
        if (widget)
            connect_panel(panel, widget);
        // Rows between other endpoints are still connected although this panel is missing; those
        // that name the panel itself are skipped by connect_row().
        if (!widget && panel.wired_when_missing)
            for (std::size_t r = 0; r < panel.row_count; ++r)
                connect_row(panel.rows[r]);
        add_to_page(widget, pages, panel.page);
    }
}

QWidget* class_panel_host::widget(int id) const
{
    return id >= 0 && id < widgets.size() ? widgets[id] : nullptr;
}

QLibrary* class_panel_host::library(int id) const
{
    return id >= 0 && id < libraries.size() ? libraries[id] : nullptr;
}
