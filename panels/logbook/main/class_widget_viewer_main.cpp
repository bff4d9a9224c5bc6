#include "class_widget_viewer_main.h"

#include "class_bl_interface.h"
#include "class_config_xml.h"
#include "class_gps_info.h"
#include "class_load_thread.h"
#include "class_message_box_fade.h"
#include "class_process_dlg.h"
#include "class_program_dir.h"
#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "class_user_dir.h"
#include "dialog_photo_show.h"
#include "facebook_model.h"
#include "gps_log_list_widget.h"
#include "gps_marker_browser.h"
#include "gps_scroll_area.h"
#include "gps_view.h"
#include "js_arguments.h"
#include "log_list_style.h"
#include "log_location.h"
#include "log_read_thread.h"
#include "norvik_error.h"
#include "photo_marker_mapping.h"
#include "photo_markers_updating_thread.h"
#include "photo_process_thread.h"
#include "position_log_ctrl.h"
#include "position_log_name.h"
#include "td_log.h"
#include "track_thinning.h"
#include "track_time.h"
#include "twitter_model.h"
#include "ui_class_widget_viewer_main.h"
#include "viewer_copy_new_dlg.h"
#include "viewer_filter_model.h"
#include "viewer_model.h"
#include "viewer_thread.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QShowEvent>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

bool class_widget_viewer_main::first_load = true;
bool class_widget_viewer_main::location_changed = false;

class_widget_viewer_main::class_widget_viewer_main(class_bl_interface* bl_interface, QWidget* parent)
    : QWidget(parent), ui(new Ui::class_widget_viewer_main), bl_interface(bl_interface),
      photo_mapping(new photo_marker_mapping(this))
{
    ui->setupUi(this);
    // The form's own connections, before the constructor's.
    connect(ui->view_gps, &gps_view::signal_js_obj_cleared, this, &class_widget_viewer_main::slot_add_to_js);
    connect(ui->scrollArea, &gps_scroll_area::signal_item_clicked, this,
            &class_widget_viewer_main::slot_item_clicked);
    connect(ui->btn_cpy, &QPushButton::clicked, this, &class_widget_viewer_main::slot_show_move_dlg);
    connect(ui->btn_del, &QPushButton::clicked, this, &class_widget_viewer_main::slot_show_delete_dlg);
    connect(ui->btn_to_today, SIGNAL(clicked()), ui->widget_calendar, SLOT(slot_return_to_today()));
    connect(ui->btn_search, &QPushButton::clicked, this, &class_widget_viewer_main::slot_show_search_dlg);

    // The posting models open their editors over the viewer.
    facebook = new facebook_model(this, nullptr);
    twitter = new twitter_model(this, nullptr);

    connect(this, &class_widget_viewer_main::signal_call_js, ui->view_gps, &gps_view::signal_call_script_fun,
            Qt::DirectConnection);
    connect(ui->view_gps, &gps_view::signal_script_call_back, this,
            &class_widget_viewer_main::slot_script_call_back);
    connect(this, &class_widget_viewer_main::signal_filter_date, ui->scrollArea,
            &gps_scroll_area::slot_filter_date, Qt::DirectConnection);
    connect(this, &class_widget_viewer_main::signal_list_refresh, ui->scrollArea,
            &gps_scroll_area::signal_sort);
    connect(ui->scrollArea, &gps_scroll_area::signal_index_checked, this,
            &class_widget_viewer_main::slot_item_index_checked, Qt::DirectConnection);
    connect(ui->scrollArea, &gps_scroll_area::signal_delete_item, this,
            &class_widget_viewer_main::slot_remove_transport);
    connect(ui->view_gps, &QWebView::linkClicked, this, &class_widget_viewer_main::slot_open_url);

    // PC copies of the devices' logs live in the user's data folder.
    class_user_dir::data_folder(QStringLiteral("position_logs"));

    init_statistics_panel();
    ui->widget_calendar->set_translucent_background();
}

class_widget_viewer_main::~class_widget_viewer_main()
{
    // A copy or move of the device's logs that still runs is stopped, never left to
    // a thread object that goes with this widget.
    if (current_viewer_thread && current_viewer_thread->parent() == this) {
        current_viewer_thread->slot_cancel();
        viewer_model::get_instance()->wait_for_thread(current_viewer_thread);
    }
    // The models' editors are children of this widget.
    delete facebook;
    delete twitter;
    delete ui;
}

QUrl class_widget_viewer_main::page_url()
{
    return QUrl::fromLocalFile(class_program_dir::path() + QStringLiteral("/js_gps/index.html"));
}

void class_widget_viewer_main::init_viewer()
{
    viewer_model* model = viewer_model::get_instance();
    model->set_bl_interface(bl_interface);
    model->set_data_path(class_user_dir::data_path());
    ui->view_gps->load_page(page_url());
    if (first_load) {
        first_load = false;
        start_load(log_location_mode() & ~1);
    }
}

int class_widget_viewer_main::log_location_mode()
{
    return log_location::load_mode(log_location::read());
}

void class_widget_viewer_main::start_load(int mode)
{
    if (load_thread && load_thread->isRunning())
        load_thread->wait();
    // The previous load is over: its thread object is not needed any more.
    if (load_thread)
        load_thread->deleteLater();
    load_thread = new class_load_thread(mode, this);
    auto* notice = new class_message_box_fade(tr("Loading..."), false, this);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    connect(load_thread, &QThread::finished, notice, &QDialog::accept);
    connect(load_thread, &QThread::finished, this, &class_widget_viewer_main::slot_load_done);
    if (isVisible())
        notice->open();
    load_thread->start(QThread::InheritPriority);
}

void class_widget_viewer_main::jump_to_today()
{
    const QDate today = QDate::currentDate();
    const int filters_before = filter_count;
    QMetaObject::invokeMethod(ui->widget_calendar, "slot_set_selected_date", Qt::DirectConnection,
                              Q_ARG(QDate, today), Q_ARG(QDate, today));
    // The calendar's clicked() has filtered and drawn today already; the same
    // range again would read and draw every log of the day a second time.
    const QDate start = ui->widget_calendar->get_start_date();
    const QDate end = ui->widget_calendar->get_end_date();
    if (filter_count == filters_before || start != filtered_start || end != filtered_end)
        slot_filter_date(start, end);
}

void class_widget_viewer_main::filter_by_location()
{
    viewer_model* model = viewer_model::get_instance();
    const int mode = log_location_mode();
    if (model->has_device_item() && mode == 2)
        model->remove_device_items();
    else if (mode == 1)
        model->remove_pc_items();
}

void class_widget_viewer_main::slot_load_done()
{
    viewer_model* model = viewer_model::get_instance();
    if (logged_in && !location_changed) {
        ui->scrollArea->set_model(model);
        update_calendar_dates();
        slot_filter_date(ui->widget_calendar->get_start_date(), ui->widget_calendar->get_end_date());
        class_config_xml config(QStringLiteral("app_config.xml"));
        if (config.get_value(QStringLiteral("skip_check_popup")).toInt() == 0 && model->has_device_item()) {
            // The copy-or-move prompt for the device's new logs takes over from here;
            // until it answers, the lists show the device's logs with the PC's.
            qCDebug(TD_LOG) << "class_widget_viewer_main::slot_load_done device logs listed";
            auto* prompt = new viewer_copy_new_dlg(this);
            new_log_prompt = prompt;
            prompt->setAttribute(Qt::WA_DeleteOnClose);
            connect(prompt, &viewer_copy_new_dlg::signal_action, this,
                    &class_widget_viewer_main::slot_new_copy_done);
            prompt->open();
            gps_view::release_memory_later();
            first_list_done = true;
            start_view_step();
            return;
        }
    }
    filter_by_location();
    ui->scrollArea->set_model(model);
    update_calendar_dates();
    // The jump to today applies the date filter itself; filtering by the range the
    // calendar had before it (no range at all at the first load, so every log) would
    // read and draw every listed log only to clear them again at once.
    if (location_changed)
        slot_filter_date(ui->widget_calendar->get_start_date(), ui->widget_calendar->get_end_date());
    else
        jump_to_today();
    location_changed = false;
    // The load's and the drawing's burst is over.
    gps_view::release_memory_later();
    first_list_done = true;
    start_view_step();
}

namespace {
// Said after the work that the first view left to the event loop: the paints, posted
// at low priority, then this event, then the views' own timers (a list or the
// calendar lays its items out from one), then a timer of its own.
const QEvent::Type start_view_shown = QEvent::Type(QEvent::registerEventType());
} // namespace

void class_widget_viewer_main::start_view_step()
{
    if (start_view_said || !first_list_done || !first_map_drawn)
        return;
    start_view_said = true;
    QCoreApplication::postEvent(this, new QEvent(start_view_shown), Qt::LowEventPriority);
}

void class_widget_viewer_main::customEvent(QEvent* event)
{
    if (event->type() != start_view_shown) {
        QWidget::customEvent(event);
        return;
    }
    auto* after_views = new QTimer(this);
    after_views->setSingleShot(true);
    after_views->setInterval(0); // a timer of the event loop, after those started before it
    connect(after_views, &QTimer::timeout, this, [this, after_views] {
        after_views->deleteLater();
        // The lists, the calendar's marks and the map on the screen before what waits
        // for them takes the time.
        if (isVisible())
            repaint();
        emit signal_start_view_drawn();
    });
    after_views->start();
}

void class_widget_viewer_main::slot_login_state_changed(bool ok)
{
    if (ok) {
        if (!logged_in)
            start_load(log_location_mode() | 1);
        logged_in = true;
        return;
    }
    // The question about the device's logs has no logs to act on any more, nor has the
    // date filter's reading of them.
    if (new_log_prompt)
        new_log_prompt->close();
    if (running_read)
        running_read->slot_cancel();
    // clear_device_items cancels a running file operation before it waits for it: a
    // worker that waits for the user's answer is woken, never waited for as it waits.
    viewer_model::get_instance()->clear_device_items();
    update_calendar_dates();
    logged_in = false;
    gps_view::release_memory_later();
}

void class_widget_viewer_main::slot_device_status_changed(bool connected)
{
    if (connected)
        return;
    emit signal_device_changed(false);
    slot_login_state_changed(false);
}

void class_widget_viewer_main::slot_log_location_changed()
{
    int mode = log_location_mode();
    if (!logged_in)
        mode &= ~1;
    location_changed = true;
    start_load(mode);
}

void class_widget_viewer_main::clear_map()
{
    emit signal_call_js(QStringLiteral("all_clear"));
    shown_points.clear();
}

namespace {

QString log_name(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

void class_widget_viewer_main::say_refusal(const QString& path, log_refusal why)
{
    if (why == log_refusal::none)
        return;
    if (why != log_refusal::too_long) {
        say_no_readable_point();
        return;
    }
    qCWarning(TD_LOG) << "class_widget_viewer_main:" << log_name(path) << "is too long to show on the map";
    auto* notice =
        new class_message_box_fade(tr("%1 is too long to show on the map.").arg(log_name(path)), true, this);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->open();
}

void class_widget_viewer_main::note_refusal(const QString& path, log_refusal why)
{
    if (why == log_refusal::none)
        return;
    for (const auto& r : pending_refusals)
        if (r.first == path)
            return;
    pending_refusals.append(qMakePair(path, why));
    // Once the change is done: a day filtered again within it names nothing twice.
    if (!refusal_notice_due) {
        refusal_notice_due = true;
        QTimer::singleShot(0, this, &class_widget_viewer_main::say_refusals);
    }
}

void class_widget_viewer_main::say_refusals()
{
    refusal_notice_due = false;
    QStringList lines;
    for (const auto& r : pending_refusals) {
        const QString name = log_name(r.first);
        switch (r.second) {
        case log_refusal::too_long:
            lines << tr("%1 is too long to show on the map.").arg(name);
            break;
        case log_refusal::unreadable:
            lines << tr("%1 could not be read.").arg(name);
            break;
        default:
            lines << tr("%1 holds no readable point.").arg(name);
            break;
        }
        qCWarning(TD_LOG) << "class_widget_viewer_main:" << name << "is not drawn:" << int(r.second);
    }
    pending_refusals.clear();
    if (lines.isEmpty())
        return;
    auto* notice = new class_message_box_fade(lines.join(QLatin1Char('\n')), true, this);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->open();
}

const track_points* class_widget_viewer_main::shown_points_of(const QString& tag) const
{
    const auto it = shown_points.constFind(tag);
    return it == shown_points.constEnd() ? nullptr : it->get();
}

QList<position_item> class_widget_viewer_main::shown_items() const
{
    viewer_model* model = viewer_model::get_instance();
    QList<position_item> out;
    for (int g = 0; g < ui->scrollArea->group_count(); ++g) {
        const viewer_filter_model* filter = ui->scrollArea->group(g)->get_filter();
        if (!filter)
            continue;
        const int rows = filter->rowCount();
        for (int r = 0; r < rows; ++r) {
            position_item item;
            if (model->get_item(filter->mapToSource(filter->index(r, 0)), item))
                out << item;
        }
    }
    return out;
}

bool class_widget_viewer_main::read_device_logs(const QStringList& paths)
{
    log_read_thread reader(paths);
    running_read = &reader;
    // On the heap: the viewer could go with its children while the loop below runs.
    QPointer<class_process_dlg> progress = new class_process_dlg(
        tr("Reading..."), QStringLiteral("%1 ") + tr("Reading from the device, please wait."), this, true,
        false, true);
    connect(&reader, &log_read_thread::signal_dataing, progress,
            qOverload<int, int, QString>(&class_process_dlg::slot_data_loading));
    connect(progress, &class_process_dlg::signal_cancel_clicked, &reader, &log_read_thread::slot_cancel,
            Qt::DirectConnection);
    connect(this, &class_widget_viewer_main::signal_device_changed, &reader, &log_read_thread::slot_cancel,
            Qt::DirectConnection);
    // The GUI thread goes on with its events meanwhile; the dialog is window-modal, as
    // the copy's is, and a hidden viewer reads without one.
    QEventLoop loop;
    connect(&reader, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer check;
    connect(&check, &QTimer::timeout, &loop, [&] {
        if (reader.isFinished())
            loop.quit();
    });
    QPointer<class_widget_viewer_main> self(this);
    reader.start(QThread::InheritPriority);
    if (isVisible())
        progress->open();
    check.start(50);
    loop.exec();
    delete progress;
    if (!self)
        return false;
    running_read = nullptr;
    read_logs = reader.take_results();
    return !reader.is_cancelled();
}

void class_widget_viewer_main::slot_filter_date(QDate start, QDate end)
{
    // A filter that runs while an earlier one reads its logs takes over from it.
    if (running_read)
        running_read->slot_cancel();
    const int generation = ++filter_count;
    filtered_start = start;
    filtered_end = end;
    clear_map();
    emit signal_filter_date(start, end);
    // The range's device logs are read on a worker first, and drawn from what it read:
    // a week of them takes the link many seconds. Meanwhile the lists show the range
    // with nothing ticked.
    QStringList device_logs;
    if (page_ready)
        for (const position_item& item : shown_items())
            if (item.on_device && static_cast<quint32>(item.size) <= largest_device_log)
                device_logs << field_text(item.path);
    bool whole = true;
    if (!device_logs.isEmpty()) {
        ui->scrollArea->select_all(false);
        QPointer<class_widget_viewer_main> self(this);
        whole = read_device_logs(device_logs);
        if (!self)
            return;
        if (generation != filter_count) {
            read_logs.clear();
            return;
        }
    }
    // The logs the range ticks that cannot be drawn are named together.
    ++naming_refusals;
    if (whole) {
        ui->scrollArea->select_all(true);
    } else {
        // Cancelled: the logs read are ticked and drawn, the others stay unticked.
        QStringList ready;
        for (const position_item& item : shown_items()) {
            const QString path = field_text(item.path);
            if (!item.on_device || read_logs.contains(path))
                ready << path;
        }
        ui->scrollArea->check_paths(ready);
    }
    --naming_refusals;
    read_logs.clear();
    clear_track_statistics();
}

void class_widget_viewer_main::update_calendar_dates()
{
    const QList<QDate> dates = viewer_model::get_instance()->get_start_dates();
    ui->widget_calendar->set_log_dates(dates);
    ui->widget_calendar->update_cells();
}

void class_widget_viewer_main::clear_track_statistics()
{
    ui->distance->hide();
    ui->calories->hide();
    ui->transport->hide();
    ui->time->hide();
    ui->speed->hide();
    statistics_mode = 0;
    _calories_path.clear();
}

void class_widget_viewer_main::show_track_statistics()
{
    ui->distance->show();
    ui->calories->show();
    ui->transport->show();
    ui->time->show();
    ui->speed->show();
}

void class_widget_viewer_main::query_markers_by_tag(const QString& tag, QVariant& out)
{
    QString call = js_arguments::call(QStringLiteral("markers_by_tag"), {tag});
    out = ui->view_gps->evaluate_script(call);
}

void class_widget_viewer_main::slot_change_skin(int skin_id)
{
    class_skin_map skins(this);
    const QString path = skins.get_path(skin_id, QStringLiteral(TD_SKIN_MODULE),
                                        QString::fromLatin1(metaObject()->className()), QStringLiteral("qss"),
                                        QStringLiteral("skin"));
    class_style_sheet::apply(this, path);
}

void class_widget_viewer_main::slot_update_device_name(QString name)
{
    ui->scrollArea->update_device_name(name);
}

void class_widget_viewer_main::slot_remove_markers(QString tag, bool with_line)
{
    QMap<QString, QVariant> args;
    args.insert(QStringLiteral("tag"), tag);
    emit signal_call_js(QStringLiteral("remove_markers"), args);
    if (with_line) {
        emit signal_call_js(QStringLiteral("remove_polyline"), args);
        shown_points.remove(tag);
    }
}

void class_widget_viewer_main::slot_add_to_js()
{
    ui->view_gps->add_to_javascript_window(QStringLiteral("main_windows_obj"));
}

void class_widget_viewer_main::slot_gps_view_ready(bool ready)
{
    if (ready)
        emit signal_call_js(QStringLiteral("init_gps_view"));
}

void class_widget_viewer_main::slot_open_url(QUrl url)
{
    qCDebug(TD_LOG) << "class_widget_viewer_main::slot_open_url" << url;
    // Only web links leave the program; a page cannot have files or programs opened.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qCWarning(TD_LOG) << "class_widget_viewer_main::slot_open_url refused" << url;
        return;
    }
    QDesktopServices::openUrl(url);
}

void class_widget_viewer_main::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A page that is still loading is not started again: that would only throw its
    // work away (the first show comes right after init_viewer's load).
    if (!page_ready && !ui->view_gps->is_loading())
        ui->view_gps->load_page(page_url());
}

void class_widget_viewer_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate_statistics();
        // The page has its buttons' texts from its set-up only.
        if (page_ready)
            emit signal_call_js(QStringLiteral("set_texts"), {{QStringLiteral("texts"), map_button_texts()}});
    }
}

QMap<QString, QVariant> class_widget_viewer_main::map_button_texts() const
{
    QMap<QString, QVariant> texts;
    texts.insert(QStringLiteral("photos"), tr("Photos"));
    texts.insert(QStringLiteral("facebook"), tr("Facebook"));
    texts.insert(QStringLiteral("twitter"), tr("Twitter"));
    return texts;
}

// ---- the page's messages ----------------------------------------------------------

void class_widget_viewer_main::slot_script_call_back(QString name, QMap<QString, QVariant> args)
{
    if (name == QLatin1String("OPEN_FOLDER")) {
        // Once the page's click has returned: the matching runs modal dialogs and asks
        // the page for its markers, which is no work for inside the page's own script.
        QMetaObject::invokeMethod(this, &class_widget_viewer_main::slot_js_open_folder, Qt::QueuedConnection);
    } else if (name == QLatin1String("OPEN_FACE_BOOK")) {
        slot_js_open_fb();
    } else if (name == QLatin1String("OPEN_TWITTER")) {
        slot_js_open_twitter();
    } else if (name == QLatin1String("LOADED")) {
        if (args.value(QStringLiteral("load")).toBool()) {
            QMap<QString, QVariant> settings = gps_view::tile_settings();
            settings.insert(QStringLiteral("texts"), map_button_texts());
            emit signal_call_js(QStringLiteral("init_gps_view"), settings);
        } else {
            page_ready = false;
        }
    } else if (name == QLatin1String("GPS_READY")) {
        load_chked_item();
        page_ready = true;
        ui->view_gps->reset_reload_backoff();
    } else if (name == QLatin1String("MAP_DRAWN")) {
        first_map_drawn = true;
        start_view_step();
    } else if (name == QLatin1String("OPEN_INFO_WINDOW")) {
        open_marker_details(args);
    } else if (name == QLatin1String("ERROR_OCCURRED")) {
        page_ready = false;
        // Again after a pause that grows, and not for ever: a page that always fails
        // would otherwise be loaded again in a tight loop.
        if (!ui->view_gps->reload_with_backoff(page_url()))
            qCWarning(TD_LOG) << "class_widget_viewer_main: the map page keeps failing; not loaded again";
    }
    qCDebug(TD_LOG) << "class_widget_viewer_main::slot_script_call_back" << name;
}

QString class_widget_viewer_main::device_name_of(const QString& device_id)
{
    viewer_model* model = viewer_model::get_instance();
    QString name;
    if (!device_id.isEmpty() && device_id == model->get_current_imei()) {
        if (!model->get_device_name(name))
            name.clear();
        return name;
    }
    // The PC copy of that device's control file; the folder only for an IMEI that is
    // a plain digit string, so the page's text cannot name another file.
    const QString folder = position_log_name::pc_folder(model->get_data_path(), device_id);
    if (folder.isEmpty())
        return name;
    QFile file(folder + QLatin1Char('/') + QLatin1String(position_log_ctrl::file_name));
    if (!file.open(QIODevice::ReadOnly))
        return name;
    const QByteArray title = position_log_ctrl::read_header(file.read(position_log_ctrl::header_size)).title;
    const int end = title.indexOf('\0');
    return QString::fromUtf8(end < 0 ? title : title.left(end));
}

void class_widget_viewer_main::open_marker_details(QMap<QString, QVariant> info)
{
    // Only a marker of a listed log: the dialog's buttons act on that log's path.
    position_item item;
    const QString tag = info.value(QStringLiteral("tag")).toString();
    if (!viewer_model::get_instance()->get_item_by_path(tag, item)) {
        qCWarning(TD_LOG) << "class_widget_viewer_main: details of a marker of no listed log" << tag;
        return;
    }
    auto* dialog = new gps_marker_browser(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The device is the listed log's own: a device id from the page names no folder.
    info.insert(QStringLiteral("device_name"), device_name_of(field_text(item.imei)));
    info.insert(QStringLiteral("total_pic"),
                get_markers_pic_num(info.value(QStringLiteral("date")).toString(), tag));
    dialog->set_marker_info(info);
    connect(dialog, &gps_marker_browser::signal_show_pics, this,
            &class_widget_viewer_main::slot_js_open_view);
    connect(dialog, &gps_marker_browser::signal_copy, this, &class_widget_viewer_main::slot_js_copy_log);
    connect(dialog, &gps_marker_browser::signal_move, this, &class_widget_viewer_main::slot_js_move_log);
    connect(dialog, &gps_marker_browser::signal_convert, this,
            &class_widget_viewer_main::slot_js_convert_file);
    dialog->open();
}

void class_widget_viewer_main::say_no_readable_point()
{
    auto* notice = new class_message_box_fade(tr("This log holds no readable point."), true, this);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->open();
}

void class_widget_viewer_main::load_chked_item()
{
    qCDebug(TD_LOG) << "class_widget_viewer_main::load_chked_item";
    clear_map();
    viewer_model* model = viewer_model::get_instance();
    for (int g = 0; g < ui->scrollArea->group_count(); ++g) {
        QModelIndexList rows;
        int list_id = -1;
        // A group or a row that cannot be read is left out; the others are drawn.
        if (!ui->scrollArea->get_checked_indexes(g, rows, list_id))
            continue;
        for (const QModelIndex& row : rows) {
            position_item item;
            if (!model->get_item(row, item))
                continue;
            add_markers(item, 0, list_id, false);
            note_refusal(field_text(item.path), last_refusal);
        }
    }
}

// ---- drawing --------------------------------------------------------------------

QMap<QString, QVariant> class_widget_viewer_main::marker_record(const position_item& item) const
{
    const QString path = field_text(item.path);
    QMap<QString, QVariant> m;
    m.insert(QStringLiteral("type"), field_text(item.type));
    m.insert(QStringLiteral("size"), log_size_text(item.size));
    m.insert(QStringLiteral("tag"), path);
    m.insert(QStringLiteral("name"), path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    m.insert(QStringLiteral("storage"), item.on_device ? tr("Device") : tr("PC"));
    m.insert(QStringLiteral("device_id"), field_text(item.imei));
    return m;
}

namespace {

// Whether a device log is too long to read for the map, told before it is read. A size
// the control file claims is no proof: one that cannot be true (negative) or that is
// past the bound is asked of the device.
bool too_long_to_read(const position_item& item, qint64 limit)
{
    if (item.size >= 0 && item.size <= limit)
        return false;
    class_bl_interface* bl = viewer_model::get_instance()->get_bl_interface();
    class_dir info;
    const QString path = field_text(item.path);
    if (!bl || bl->file_get_phone_file_info(position_log_ctrl::device_path_of(path), &info) != NORVIK_OK)
        return item.size >= 0; // unknown: a size that could be true stands, else the read decides
    return static_cast<qint64>(info.size) > limit;
}

// "yyyy-MM-dd hh:mm:ss" of a marker's wall-clock seconds, empty for a point without a time.
class marker_dates
{
public:
    QString of(qint64 seconds)
    {
        if (seconds == track_points::no_time)
            return QString();
        char text[32];
        return QString::fromLatin1(text, writer.write(seconds, ' ', text));
    }

private:
    track_time::date_time_writer writer;
};

// Hands the heap's free memory back to the system when it goes: a long log's points as
// read are many small blocks, which would otherwise stay with the process once freed.
struct heap_trim
{
    ~heap_trim()
    {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
};

} // namespace

bool class_widget_viewer_main::add_markers(position_item pos_item, int focus, int list_id, bool auto_fit)
{
    qCDebug(TD_LOG) << "class_widget_viewer_main::add_markers list id" << list_id;
    const heap_trim trim; // last out, after the points
    QString path = field_text(pos_item.path);
    last_refusal = log_refusal::unreadable;
    // The log's points, held once for its statistics while it is drawn.
    auto held = std::make_shared<track_points>();
    {
        class_gps_info info;
        info.set_point_limit(largest_shown_points);
        const int kind = get_log_kind(path);
        if (is_device_path(path)) {
            if (too_long_to_read(pos_item, largest_device_log)) {
                last_refusal = log_refusal::too_long;
                return false;
            }
            QByteArray bytes;
            const auto read = read_logs.find(path);
            if (read != read_logs.end()) {
                // Read on the date filter's worker: not asked of the device again.
                const bool ok = read->ok;
                bytes = std::move(read->bytes);
                read_logs.erase(read);
                if (!ok)
                    return false;
            } else {
                if (!viewer_model::get_instance()->read_log_file(path, bytes))
                    return false;
            }
            if (bytes.size() > largest_device_log) {
                last_refusal = log_refusal::too_long;
                return false;
            }
            info.parse(bytes, kind);
        } else {
            // A PC log from its file as it goes, never whole in memory. Only a plain
            // file: opening a pipe or a device node would block or never end.
            if (!QFileInfo(path).isFile())
                return false;
            info.read_file(path, kind);
            if (info.get_status() == -1)
                return false;
        }
        if (info.too_many_points()) {
            last_refusal = log_refusal::too_long;
            return false;
        }
        last_refusal = log_refusal::no_point;
        if (info.get_status() != 1)
            return false;
        *held = track_points_of(info.points());
    }
    const int n = held->size();
    bool on_the_globe = false;
    for (int i = 0; i < n && !on_the_globe; ++i)
        on_the_globe = held->lat[size_t(i)] >= -90 && held->lat[size_t(i)] <= 90 &&
                       held->lng[size_t(i)] >= -180 && held->lng[size_t(i)] <= 180;
    last_refusal = on_the_globe ? log_refusal::none : log_refusal::no_point;
    log_list_style style;
    if (!get_list_style(list_id, style))
        return false;
    shown_points.insert(path, held);
    if (n == 0) {
        add_track_line(QList<QVariant>(), path, focus, list_id);
        return true;
    }
    marker_dates dates;
    const QString folder = class_program_dir::path() + QStringLiteral("/resource/pic/default/viewer/");
    const QString base = focus == 1 ? style.point_focused : style.point_normal;
    // The log's markers as the keys they share and, packed, the values that change from
    // point to point: the positions as doubles in a byte array (a typed array in the
    // page), the times as one text; the page makes the records from them (its
    // "add_markers"). QtWebKit turns a map into a script object at some 30 us a record,
    // so 100 000 points sent as maps took seconds. The pieces stay small: QtWebKit now
    // and then crashed while it converted one argument of megabytes. A log longer than
    // the page can hold is given thinned, its first and last point always among them.
    const std::vector<int> shown = thin_for_display(*held, display_limit);
    if (int(shown.size()) < n)
        qCDebug(TD_LOG) << "class_widget_viewer_main::add_markers" << shown.size() << "of" << n
                        << "points on the map";
    const QMap<QString, QVariant> shared = marker_record(pos_item);
    const QList<QVariant> icons{folder + get_start_icon(base), folder + base, folder + get_end_icon(base)};
    const int m = int(shown.size());
    for (int first = 0; first < m; first += marker_batch_size) {
        const int count = qMin(marker_batch_size, m - first);
        QByteArray positions(int(2 * count * sizeof(double)), Qt::Uninitialized);
        double* at = reinterpret_cast<double*>(positions.data());
        QString date;
        date.reserve(count * 20);
        for (int i = 0; i < count; ++i) {
            const int k = shown[size_t(first + i)];
            at[2 * i] = held->lat[size_t(k)];
            at[2 * i + 1] = held->lng[size_t(k)];
            if (i)
                date += QLatin1Char('\n');
            date += dates.of(held->seconds[size_t(k)]);
        }
        const bool ends = first + count == m;
        QMap<QString, QVariant> batch;
        batch.insert(QStringLiteral("tag"), path);
        batch.insert(QStringLiteral("shared"), shared);
        batch.insert(QStringLiteral("positions"), positions);
        batch.insert(QStringLiteral("date"), date);
        batch.insert(QStringLiteral("marker_icon"), icons);
        batch.insert(QStringLiteral("starts"), first == 0);
        batch.insert(QStringLiteral("ends"), ends);
        batch.insert(QStringLiteral("auto_fit"), ends && auto_fit);
        emit signal_call_js(QStringLiteral("add_markers"), batch);
    }
    // The line through the markers just sent, which the page holds already.
    QMap<QString, QVariant> line;
    if (!line_args(list_id, focus, path, line))
        return true;
    line.insert(QStringLiteral("through_markers"), true);
    emit signal_call_js(QStringLiteral("add_polyline"), line);
    return true;
}

bool class_widget_viewer_main::line_args(int list_id, int focus, const QString& tag,
                                         QMap<QString, QVariant>& line)
{
    log_list_style style;
    if (!get_list_style(list_id, style))
        return false;
    line.insert(QStringLiteral("tag"), tag);
    line.insert(QStringLiteral("color"), focus == 1 ? style.colour_dark : style.colour_light);
    return true;
}

void class_widget_viewer_main::send_markers(const QString& tag, const QList<QVariant>& records)
{
    if (records.isEmpty())
        return;
    // A few thousand records a call: the page adds them as one "add_marker" each, without
    // a crossing of the bridge for every point, and no call carries megabytes.
    for (int first = 0; first < records.size(); first += marker_batch_size) {
        QMap<QString, QVariant> batch;
        batch.insert(QStringLiteral("tag"), tag);
        batch.insert(QStringLiteral("records"), records.mid(first, marker_batch_size));
        emit signal_call_js(QStringLiteral("add_markers"), batch);
    }
}

void class_widget_viewer_main::add_track_line(const QList<QVariant>& markers, const QString& tag, int focus,
                                              int list_id)
{
    QMap<QString, QVariant> line;
    if (!line_args(list_id, focus, tag, line))
        return;
    line.insert(QStringLiteral("latlng"), markers);
    emit signal_call_js(QStringLiteral("add_polyline"), line);
}

void class_widget_viewer_main::add_markers(const QVariant& markers_list, int icon_state, bool pan)
{
    qCDebug(TD_LOG) << "class_widget_viewer_main::add_markers again, icon state" << icon_state;
    const QList<QVariant> records = markers_list.toList();
    const int last = records.size() - 1;
    bool first = true;
    // A record without a usable picture ends the redraw: those before it are sent.
    QList<QVariant> again;
    QString tag;
    for (int i = 0; i < records.size(); ++i) {
        QMap<QString, QVariant> record = records.at(i).toMap();
        if (tag.isEmpty())
            tag = record.value(QStringLiteral("tag")).toString();
        const QString icon = record.value(QStringLiteral("marker_icon")).toString();
        if (icon.isEmpty())
            break;
        // The picture's file name after the folder, whichever separator it uses.
        const int cut = qMax(icon.lastIndexOf(QLatin1Char('/')), icon.lastIndexOf(QLatin1Char('\\')));
        const QString name = icon.mid(cut + 1);
        if (name.isEmpty() || !name.contains(QLatin1String(".png")))
            break;
        const QString new_name = i == last
                                     ? get_end_icon(name)
                                     : (i > 0 ? get_marker_icon(name, icon_state) : get_start_icon(name));
        record.insert(QStringLiteral("marker_icon"), icon.left(cut + 1) + new_name);
        if (first && pan) {
            record.insert(QStringLiteral("pan_to"), QVariant());
            first = false;
        }
        again.append(record);
    }
    send_markers(tag, again);
}

void class_widget_viewer_main::redraw_as(const position_item& item, int icon_state, bool pan)
{
    const QString path = field_text(item.path);
    // The log's markers again with the pictures of icon_state, as the redraw of a list
    // of records does, without the records crossing the bridge twice (for a log of
    // 100 000 points that took seconds): the page names the pictures its markers of
    // this log use, and gets the new name of each for the first, a middle and the last
    // marker; a marker whose picture has none ends the redraw there.
    QString call = js_arguments::call(QStringLiteral("marker_icons_by_tag"), {path});
    const QVariant answer = ui->view_gps->evaluate_script(call);
    if (!answer.isValid()) {
        QVariant markers;
        query_markers_by_tag(path, markers);
        if (markers.toList().isEmpty())
            return;
        slot_remove_markers(path, false);
        add_markers(markers, icon_state, pan);
        return;
    }
    const QList<QVariant> icons = answer.toList();
    if (icons.isEmpty())
        return;
    QMap<QString, QVariant> start, middle, end;
    for (const QVariant& v : icons) {
        const QString icon = v.toString();
        const int cut = qMax(icon.lastIndexOf(QLatin1Char('/')), icon.lastIndexOf(QLatin1Char('\\')));
        const QString name = icon.mid(cut + 1);
        if (icon.isEmpty() || name.isEmpty() || !name.contains(QLatin1String(".png")))
            continue;
        const QString folder = icon.left(cut + 1);
        start.insert(icon, folder + get_start_icon(name));
        middle.insert(icon, folder + get_marker_icon(name, icon_state));
        end.insert(icon, folder + get_end_icon(name));
    }
    QMap<QString, QVariant> args;
    args.insert(QStringLiteral("tag"), path);
    args.insert(QStringLiteral("start"), start);
    args.insert(QStringLiteral("middle"), middle);
    args.insert(QStringLiteral("end"), end);
    args.insert(QStringLiteral("pan_to"), pan);
    emit signal_call_js(QStringLiteral("restyle_markers"), args);
}

void class_widget_viewer_main::slot_item_clicked(QModelIndex current, QModelIndex previous)
{
    qCDebug(TD_LOG) << "class_widget_viewer_main::slot_item_clicked" << current.row() << previous.row();
    clear_track_statistics();
    viewer_model* model = viewer_model::get_instance();
    position_item item;
    if (model->get_item(current, item)) {
        statistics_of(item);
        redraw_as(item, MARKER_FOCUSED, true);
    }
    if (previous.row() == current.row())
        return;
    position_item before;
    if (model->get_item(previous, before))
        redraw_as(before, MARKER_NORMAL, false);
}

void class_widget_viewer_main::slot_item_index_checked(QModelIndex index, bool checked, int list_id,
                                                       QModelIndex previous, bool by_user)
{
    qCDebug(TD_LOG) << "class_widget_viewer_main::slot_item_index_checked" << index.row() << checked
                    << list_id;
    qCDebug(TD_LOG) << "class_widget_viewer_main::slot_item_index_checked previous" << previous.row()
                    << by_user;
    viewer_model* model = viewer_model::get_instance();
    position_item item;
    if (model->get_item(index, item)) {
        const QString path = field_text(item.path);
        if (checked && !by_user) {
            // A page not ready yet draws every checked log once it is (GPS_READY);
            // reading and sending the log now would be thrown away with it.
            if (page_ready) {
                add_markers(item, 0, list_id, false);
                if (naming_refusals)
                    note_refusal(path, last_refusal);
                else if (last_refusal == log_refusal::too_long)
                    say_refusal(path, last_refusal);
            }
            return;
        }
        if (checked) {
            add_markers(item, 1, list_id, true);
            // Too long, an empty log, bytes of no format or only points off the
            // globe: the user hears why the map shows nothing.
            say_refusal(path, last_refusal);
            statistics_of(item);
        } else {
            slot_remove_markers(path, true);
            QString key = path;
            if (is_device_path(path))
                key += field_text(item.imei);
            if (by_user || key == _calories_path)
                clear_track_statistics();
            if (!by_user)
                return;
        }
    } else if (!by_user) {
        return;
    }
    if (previous.row() == index.row())
        return;
    position_item before;
    if (model->get_item(previous, before))
        redraw_as(before, MARKER_NORMAL, false);
}

// ---- photos -----------------------------------------------------------------------

void class_widget_viewer_main::slot_js_open_folder()
{
    QString call = QStringLiteral("all_markers");
    const QList<QVariant> markers = ui->view_gps->evaluate_script(call).toList();
    if (markers.isEmpty())
        return;
    QString folder = photo_mapping->get_image_file_path();
    // A relative folder would name whatever the current directory holds.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !QDir(folder).exists()) {
        folder =
            QFileDialog::getExistingDirectory(this, QString(), class_user_dir::proposed_photo_folder(),
                                              QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        if (folder.isEmpty())
            return;
        photo_mapping->set_image_file_path(folder);
    }
    class_process_dlg dialog(tr("Loading ......"), QString(), this, true, false, true);
    dialog.set_tips(tr("Loading ......, please wait."));
    connect(photo_mapping, &photo_marker_mapping::signal_matching_process, &dialog,
            &class_process_dlg::slot_date_process);
    connect(&dialog, &class_process_dlg::signal_process_done, &dialog, &QDialog::close);
    connect(&dialog, &class_process_dlg::signal_cancel_clicked, photo_mapping,
            &photo_marker_mapping::slot_stop_matching);
    photo_process_thread thread(photo_mapping, markers, folder);
    connect(&thread, &QThread::finished, this, &class_widget_viewer_main::slot_matched_finished);
    thread.start(QThread::InheritPriority);
    dialog.exec();
    // After a stop the photo being read is finished first.
    thread.wait();
}

void class_widget_viewer_main::slot_matched_finished()
{
    photo_markers_updating_thread thread(photo_mapping, ui->scrollArea->get_checked_indexes());
    connect(&thread, &photo_markers_updating_thread::signal_add_markers, ui->view_gps,
            &gps_view::signal_call_script_fun);
    connect(&thread, &photo_markers_updating_thread::signal_remove_markers, this,
            &class_widget_viewer_main::slot_remove_markers);
    thread.start(QThread::InheritPriority);
    // The page calls come queued, in the order sent, once this slot has returned.
    thread.wait();
}

QStringList class_widget_viewer_main::marker_photos(const QString& date, const QString& tag)
{
    QStringList out;
    for (const QString& path : photo_mapping->matched_photoes_of_log(date, tag))
        if (QFileInfo(path).isFile())
            out << path;
    return out;
}

int class_widget_viewer_main::get_markers_pic_num(const QString& date, const QString& tag)
{
    const int count = marker_photos(date, tag).size();
    qCDebug(TD_LOG) << "get_markers_pic_num.pic_num" << count;
    return count;
}

void class_widget_viewer_main::slot_js_open_view(QString date, QString tag)
{
    qCDebug(TD_LOG) << "slot_js_open_view.date" << tag << date;
    const QStringList paths = marker_photos(date, tag);
    if (paths.isEmpty())
        return;
    dialog_photo_show dialog(nullptr);
    dialog.set_photo_list(paths);
    dialog.exec();
}
