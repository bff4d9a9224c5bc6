/*
 * Shows one device's logs as a collapsible group and keeps the group's height equal to what it
 * shows. Rows come from the source model through the filter to the table. A click goes from the
 * table to the filter, whose signals the group passes on, checks with its list id added. Checks
 * made by code, in select_all and check_paths, are announced by the group itself with by_click
 * false. The height is fixed rather than left to the layout, so slot_resize has to follow a change
 * of the shown rows or of the collapsed state.
 */
#include "gps_log_list_widget.h"

#include "class_program_dir.h"
#include "log_list_style.h"
#include "ui_gps_log_list_widget.h"
#include "viewer_filter_model.h"
#include "viewer_model.h"

#include <QHeaderView>

namespace {

// The half-width code units: printable ASCII, the half-width katakana and hangul
// blocks, and the narrow signs.
bool half_width(ushort u)
{
    return (u >= 0x0020 && u <= 0x007E) || (u >= 0xFF61 && u <= 0xFF9F) || (u >= 0xFFA0 && u <= 0xFFDC) ||
           u == 0x2985 || u == 0x2986 || u == 0x00A2 || u == 0x00A3 || u == 0x00A5 || u == 0x00A6 ||
           u == 0x00AC || u == 0x00AF || u == 0x20A9 || (u >= 0xFFE8 && u <= 0xFFEE);
}

} // namespace

gps_log_list_widget::gps_log_list_widget(QAbstractItemModel* source, int id, QWidget* parent)
    : QWidget(parent), ui(new Ui::gps_log_list_widget)
{
    ui->setupUi(this);
    filter = new viewer_filter_model(this);
    filter->set_show_storage_icon(true);
    filter->set_tell_rows_apart(true);
    filter->setSourceModel(source);
    ui->tableView->setModel(filter);
    ui->tableView->horizontalHeader()->setStretchLastSection(true);

    collapsed = false;
    list_id = id;

    // Of the first eight columns only 0 and 4 stay visible; column 0 keeps a fixed 20 pixels and
    // the stretched last section takes the rest.
    ui->tableView->hideColumn(1);
    ui->tableView->hideColumn(2);
    ui->tableView->hideColumn(3);
    ui->tableView->setColumnWidth(0, 20);
    ui->tableView->hideColumn(5);
    ui->tableView->hideColumn(6);
    ui->tableView->hideColumn(7);

    // The check toggles before the row is selected.
    connect(ui->tableView, &QAbstractItemView::clicked, filter, &viewer_filter_model::slot_click_react);
    connect(ui->tableView, &QAbstractItemView::clicked, this, &gps_log_list_widget::slot_select_row);
    connect(filter, &viewer_filter_model::signal_item_clicked, this, &gps_log_list_widget::slot_item_clicked);
    connect(filter, &viewer_filter_model::signal_index_checked, this,
            &gps_log_list_widget::slot_index_checked, Qt::DirectConnection);
    // With a source of another type the cast gives null, and the group is then not resized on row
    // changes.
    if (viewer_model* model = qobject_cast<viewer_model*>(source))
        connect(model, &viewer_model::signal_row_changed, this, &gps_log_list_widget::slot_resize);
    connect(this, &gps_log_list_widget::signal_sort, filter, &viewer_filter_model::slot_sort);
    connect(ui->btn_device_name, &QPushButton::clicked, this, &gps_log_list_widget::slot_name_clicked);

    // Has to come after list_id is set, because the id selects the style the picture is taken
    // from.
    set_header_picture(true);
}

// Leaves filter null and list_id at -1, which is why the other methods test filter before they use
// it.
gps_log_list_widget::gps_log_list_widget(QWidget* parent) : QWidget(parent), ui(new Ui::gps_log_list_widget)
{
    ui->setupUi(this);
}

gps_log_list_widget::~gps_log_list_widget()
{
    delete ui;
}

// An id without a style leaves the button's present style sheet as it is.
void gps_log_list_widget::set_header_picture(bool expanded)
{
    log_list_style style;
    if (!get_list_style(list_id, style))
        return;
    const QString picture =
        class_program_dir::resolve(QStringLiteral("resource/pic/default/viewer/") +
                                   (expanded ? style.title_bg_selected : style.title_bg_normal));
    // A wider list stretches the picture's plain middle only: its arrow keeps its shape.
    ui->btn_device_name->setStyleSheet(
        QStringLiteral("#btn_device_name{border-image: url(\"%1\") 0 32 0 0 stretch; border-width: 0 32 0 0; "
                       "margin-left:-7px}")
            .arg(picture));
}

// The filter gets its IMEI before the resize, since the height is computed from the rows the
// filter lets through.
void gps_log_list_widget::set_device(const QString& device_imei, const QString& title)
{
    ui->btn_device_name->setText(elide_device_name(title));
    if (filter)
        filter->slot_set_imei(device_imei);
    slot_resize();
}

void gps_log_list_widget::set_device_name(const QString& name)
{
    ui->btn_device_name->setText(elide_device_name(name));
}

QString gps_log_list_widget::imei() const
{
    return filter ? filter->get_imei() : QString();
}

// Kept out of the constructor because slot_ui_display calls setVisible: on a group that has no
// parent yet, that would open it as a window of its own. The scroll area calls this once the group
// is in its container.
void gps_log_list_widget::watch_row_count()
{
    if (filter)
        connect(filter, &viewer_filter_model::signal_filter_row_count_changed, this,
                &gps_log_list_widget::slot_ui_display);
}

// The signal goes out once per index the filter returns; by_click is false, so the scroll area
// does not take these rows as the last one touched.
QModelIndexList gps_log_list_widget::select_all(bool checked)
{
    if (!filter)
        return {};
    const QModelIndexList now_checked = filter->slot_select_all(checked);
    for (const QModelIndex& index : now_checked)
        emit signal_index_checked(index, checked, list_id, false);
    return now_checked;
}

QStringList gps_log_list_widget::checked_paths() const
{
    return filter ? filter->checked_paths() : QStringList();
}

QModelIndexList gps_log_list_widget::checked_source_indexes() const
{
    return filter ? filter->checked_source_indexes() : QModelIndexList();
}

QStringList gps_log_list_widget::check_paths(QStringList paths)
{
    paths.removeAll(QString());
    if (!filter)
        return paths;
    // The loop walks a copy because paths shrinks with each match. The row loop does not stop at a
    // match, so several rows with the same path are all checked.
    const QStringList wanted = paths;
    for (const QString& path : wanted) {
        const int n = filter->rowCount();
        for (int row = 0; row < n; ++row) {
            if (!filter->row_path_equals(row, path))
                continue;
            const QModelIndex source = filter->slot_set_checked(row);
            paths.removeOne(path);
            emit signal_index_checked(source, true, list_id, false);
        }
    }
    return paths;
}

QString gps_log_list_widget::elide_device_name(const QString& name)
{
    QString escaped = name;
    // A button takes a single ampersand as a shortcut mark; a doubled one is drawn as a plain
    // ampersand.
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QString kept;
    int kept_width = 0;
    int total_width = 0;
    for (const QChar c : qAsConst(escaped)) {
        const int width = half_width(c.unicode()) ? 1 : 2;
        // A character enters while fewer than 18 columns are used, so a two-column one that starts
        // at 17 brings kept_width to 19.
        if (kept_width < 18) {
            kept += c;
            kept_width += width;
        }
        total_width += width;
    }
    // The dots fill the cut text up to 20 columns: 25 ASCII letters keep 18 and get two dots,
    // while a kept width of 19 gets one. Ten two-column characters total exactly 20 and fall
    // through to the next case, uncut.
    if (kept_width > 17 && total_width > 20)
        return QStringLiteral("  ") + kept + QString(20 - kept_width, QLatin1Char('.'));
    if (total_width == 20)
        return QStringLiteral("  ") + escaped;
    return kept;
}

// Header, table frame and, unless collapsed, the rows, each taken to be as high as row 0. With a
// 30-pixel header, a frame of 1 and five rows of 25 this gives 30 + 2 + 125 = 157.
void gps_log_list_widget::slot_resize()
{
    int height = ui->btn_device_name->height() + 2 * ui->tableView->frameWidth();
    if (!collapsed && filter) {
        const int count = filter->rowCount();
        height += count * ui->tableView->rowHeight(0);
        ui->tableView->setVisible(count != 0);
    }
    // Equal minimum and maximum fix the height, so the container's layout can neither stretch nor
    // squeeze the group.
    setMinimumHeight(height);
    setMaximumHeight(height);
}

void gps_log_list_widget::slot_set_filter_duration(const QDate& start, const QDate& end)
{
    if (filter)
        filter->slot_set_duration(start, end);
    slot_resize();
}

void gps_log_list_widget::slot_index_checked(const QModelIndex& index, bool checked, bool by_click)
{
    emit signal_index_checked(index, checked, list_id, by_click);
}

void gps_log_list_widget::slot_item_clicked(const QModelIndex& index)
{
    emit signal_item_clicked(index);
}

// The index comes from the view, so its row already counts in the filter's rows and needs no
// mapping.
void gps_log_list_widget::slot_select_row(const QModelIndex& index)
{
    ui->tableView->selectRow(index.row());
}

// Hides the header along with the table, so a device with no row left after filtering takes no
// room in the list.
void gps_log_list_widget::slot_ui_display(int count)
{
    setVisible(count != 0);
}

void gps_log_list_widget::slot_name_clicked()
{
    collapsed = !collapsed;
    log_list_style style;
    if (!get_list_style(list_id, style))
        return;
    set_header_picture(!collapsed);
    // slot_resize does not touch the table while the group is collapsed, so it is hidden here. On
    // expanding, slot_resize runs afterwards and hides the table again if it has no rows.
    ui->tableView->setVisible(!collapsed);
    slot_resize();
}
