/*
 * Builds a column of log groups from the model's device titles and passes their events on.
 * set_model makes a fresh container, add_group wires up one group per title, and setWidget then
 * swaps the container in. Date ranges and sort requests go down to the groups by signal; clicks
 * and checks come up through two slots that add the previously touched index. Calls that cover all
 * groups, such as checked_paths and select_all, walk the container's list in display order, and a
 * group's number is its place in that list.
 */
#include "gps_scroll_area.h"

#include "gps_log_list_widget.h"
#include "log_list_style.h"
#include "viewer_model.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// The groups' own width, their header picture's (gps_log_list_widget.ui).
constexpr int group_width = 248;
} // namespace

lay_out_widget::lay_out_widget(QWidget* parent) : QWidget(parent)
{
    // Constructing the layout with this widget installs it, so the other methods reach it through
    // layout().
    auto* layout = new QVBoxLayout(this);
    // The groups take the list's whole width.
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

QSize lay_out_widget::content_size() const
{
    int height = 0;
    for (int i = 0; i < layout()->count(); ++i) {
        const QWidget* w = layout()->itemAt(i)->widget();
        // isHidden() is true only for a widget hidden explicitly, so groups count even before the
        // window itself is shown; isVisible() would give a height of 0 then.
        if (w && !w->isHidden())
            height += w->height();
    }
    return QSize(parentWidget() ? parentWidget()->width() : width(), height);
}

// The layout makes the container the group's parent, so the group is deleted with it. The list
// keeps the order of adding, which group numbers rely on.
void lay_out_widget::add_widget(gps_log_list_widget* widget)
{
    layout()->addWidget(widget);
    widgets.append(widget);
    resize(content_size());
}

gps_scroll_area::gps_scroll_area(QWidget* parent) : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The groups change their heights as rows come and go; the container follows.
    setWidgetResizable(true);
    // The vertical scroll bar takes room beside the groups, never over their header arrows.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &gps_scroll_area::fit_width);
    fit_width();
}

void gps_scroll_area::fit_width()
{
    // At least the groups' own width beside the bar; wider where the column is (a
    // larger font widens the calendar above it), the groups then as wide.
    int width = group_width + 2 * frameWidth();
    // A range that is not empty means there is something to scroll, hence a bar. With a frame of 1
    // the minimum is 250 pixels, and a 16-pixel bar makes it 266.
    if (verticalScrollBar()->maximum() > verticalScrollBar()->minimum())
        width += verticalScrollBar()->sizeHint().width();
    setMinimumWidth(width);
}

// Empty until set_model has installed a container, so the loops over the groups then do nothing.
QList<gps_log_list_widget*> gps_scroll_area::groups() const
{
    const lay_out_widget* container = qobject_cast<const lay_out_widget*>(widget());
    return container ? container->get_widgets() : QList<gps_log_list_widget*>();
}

int gps_scroll_area::group_count() const
{
    return groups().size();
}

// A number outside the list gives null, which callers have to test for.
gps_log_list_widget* gps_scroll_area::group(int number) const
{
    return groups().value(number, nullptr);
}

// The group's signals are connected before set_device applies the filter. watch_row_count comes
// last, when the container is already the group's parent, so that a change of visibility cannot
// turn the group into a separate window.
void gps_scroll_area::add_group(lay_out_widget* container, const QString& imei, const QString& title)
{
    auto* g = new gps_log_list_widget(model, next_list_id(false), nullptr);
    connect(g, &gps_log_list_widget::signal_item_clicked, this, &gps_scroll_area::slot_item_clicked);
    connect(g, &gps_log_list_widget::signal_index_checked, this, &gps_scroll_area::slot_index_checked,
            Qt::DirectConnection);
    connect(this, &gps_scroll_area::signal_filter_date, g, &gps_log_list_widget::slot_set_filter_duration);
    connect(this, &gps_scroll_area::signal_sort, g, &gps_log_list_widget::signal_sort);
    g->set_device(imei, title);
    container->add_widget(g);
    g->watch_row_count();
}

void gps_scroll_area::set_model(viewer_model* new_model)
{
    next_list_id(true);
    // Only a change of model needs this; for the same model the unique connections below are not
    // made twice.
    if (model && model != new_model)
        disconnect(model, nullptr, this, nullptr);
    model = new_model;
    auto* container = new lay_out_widget(this);
    if (model) {
        // Unique: every load rebuilds the groups over the same model.
        const auto direct_once = static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection);
        connect(model, &viewer_model::signal_delete, this, &gps_scroll_area::signal_delete, direct_once);
        connect(model, &viewer_model::signal_delete_item, this, &gps_scroll_area::signal_delete_item,
                direct_once);
        const QString current = model->get_current_imei();
        const QMap<QString, QString> titles = model->get_device_titles();
        // The connected device gets a group only if the model has a title for it. With titles for
        // A, B and C and B connected, the order is B, A, C; with none connected it is the map's
        // key order.
        const bool current_first = !current.isEmpty() && titles.contains(current);
        if (current_first)
            add_group(container, current, titles.value(current));
        for (auto it = titles.constBegin(); it != titles.constEnd(); ++it) {
            if (!current_first || it.key() != current)
                add_group(container, it.key(), it.value());
        }
    }
    // The previous container goes, with its groups, their filters and check states.
    setWidget(container);
}

// On false, out and list_id keep the values the caller gave them.
bool gps_scroll_area::get_checked_indexes(int group_number, QModelIndexList& out, int& list_id) const
{
    const gps_log_list_widget* g = group(group_number);
    if (!g)
        return false;
    out = g->checked_source_indexes();
    list_id = g->get_list_id();
    return true;
}

QModelIndexList gps_scroll_area::get_checked_indexes() const
{
    QModelIndexList out;
    for (const gps_log_list_widget* g : groups())
        out += g->checked_source_indexes();
    return out;
}

QModelIndexList gps_scroll_area::select_all(bool checked)
{
    QModelIndexList out;
    for (gps_log_list_widget* g : groups())
        out += g->select_all(checked);
    return out;
}

// Only group 0 can belong to the connected device, as set_model puts it first. The IMEI is still
// compared, because without that device the first group is another one's.
void gps_scroll_area::update_device_name(const QString& name)
{
    gps_log_list_widget* first = group(0);
    if (first && model && first->imei() == model->get_current_imei())
        first->set_device_name(name);
}

QStringList gps_scroll_area::checked_paths() const
{
    QStringList out;
    for (const gps_log_list_widget* g : groups())
        out += g->checked_paths();
    return out;
}

// Each group gets only the paths the groups before it did not find; what remains in paths at the
// end was found in none.
void gps_scroll_area::check_paths(QStringList& paths)
{
    for (gps_log_list_widget* g : groups())
        paths = g->check_paths(paths);
}

// The signal goes out before last_index moves, so that receivers get the log touched before this
// one as previous.
void gps_scroll_area::slot_item_clicked(const QModelIndex& index)
{
    emit signal_item_clicked(index, last_index);
    last_index = index;
}

// Checks made by code report last_index too but leave it where it is; only a click moves it.
void gps_scroll_area::slot_index_checked(const QModelIndex& index, bool checked, int list_id, bool by_click)
{
    emit signal_index_checked(index, checked, list_id, last_index, by_click);
    // A row that leaves moves or ends last_index by itself, when it is removed.
    if (by_click)
        last_index = index;
}

void gps_scroll_area::slot_all_day()
{
    emit signal_filter_date(QDate(), QDate());
}

void gps_scroll_area::slot_filter_date(const QDate& start, const QDate& end)
{
    emit signal_filter_date(start, end);
}
