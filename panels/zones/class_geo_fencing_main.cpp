/*
 * Edits the device's geo-fences with a list, a form and a map page. Showing the panel or logging
 * in reads the fences into the shared model; a selected fence fills the form through show_item,
 * and slot_ui_restriction_4 compares collect_item with the stored record to switch Save, Cancel
 * and the list's lock. Saves, deletes and the on/off switch go through the model, whose
 * signal_data_changed brings the messages. Circles live in the page: they wait in pending_calls
 * until it reports GPS_READY and are read back by script. A logout or a lost device empties it all
 * through clear_page.
 */
#include "class_geo_fencing_main.h"

#include "class_fencing_data_model.h"
#include "class_geocoding_service.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_program_dir.h"
#include "class_style_sheet.h"
#include "class_text_wrap.h"
#include "fence_record.h"
#include "td_log.h"
#include "ui_class_geo_fencing_main.h"

#include <QAbstractItemView>
#include <QDesktopServices>
#include <QEvent>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QNetworkReply>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {

const QString black_label = QStringLiteral("QLabel { color : black; }");
const QString red_label = QStringLiteral("QLabel { color : red; }");
const QString grey_label = QStringLiteral("QLabel { color : grey; }");

// The circle limit the page is told ("search_available").
constexpr int page_circle_limit = fence_record::max_circles;

int number_of(const QString& text)
{
    // Text that is no whole number gives 0, so the fields read with this must show bare digits.
    return text.toInt();
}

} // namespace

QWidget* make_geo_fencing_panel(class_bl_interface* sdk, QWidget* parent)
{
    auto* panel = new class_geo_fencing_main(sdk, parent);
    class_fencing_data_model* model = class_fencing_data_model::get_instance();
    model->set_bl_interface(sdk);
    // The constructor has run without a model in the list; from here on the list has rows and a
    // selection. The object name and class must match the form, since findChild gives null
    // otherwise.
    panel->findChild<class_fencing_view*>(QStringLiteral("list_fence"))->setModel(model);
    return panel;
}

class_geo_fencing_main::class_geo_fencing_main(class_bl_interface* sdk, QWidget* parent)
    : QWidget(parent), ui(new Ui::class_geo_fencing_main)
{
    ui->setupUi(this);
    keep_hint_words();
    slot_detail_show(false);
    loaded = false;
    bl_interface = sdk;
    ui->btn_add_area->hide();
    ui->btn_save->setEnabled(false);
    ui->btn_cancel->setEnabled(false);
    ui->position_year_start->setDate(QDate::currentDate());
    ui->position_year_end->setDate(QDate::currentDate());
    geocoder = new class_geocoding_service(&network_manager, this);
    // Under the address field, shown only while a search has failed.
    address_status = new QLabel(ui->fencing_detail);
    address_status->setObjectName(QStringLiteral("address_status"));
    address_status->setWordWrap(true);
    address_status->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    address_status->hide();
    // The label goes directly below the row it belongs to. The loop runs on after the insert but
    // cannot match again: the new item holds a widget, so its layout() is null.
    for (int i = 0; i < ui->verticalLayout_10->count(); ++i)
        if (ui->verticalLayout_10->itemAt(i)->layout() == ui->horizontalLayout_13)
            ui->verticalLayout_10->insertWidget(i + 1, address_status);
    connect_panel();
    // Until the fences are read, nothing of a device is shown.
    show_empty();
    update_add_button();
    retranslate_own_texts();
}

void class_geo_fencing_main::connect_panel()
{
    using me = class_geo_fencing_main;
    class_fencing_data_model* list = model();
    connect(this, &me::signal_call_js, ui->view_gps, &gps_view::signal_call_script_fun, Qt::DirectConnection);
    connect(ui->view_gps, &gps_view::signal_script_call_back, this, &me::slot_script_call_back,
            Qt::DirectConnection);
    // This and the delete below must run inside the emit. slot_add_item selects the last row right
    // after its signal, and slot_del_item compares row counts right after its own; a queued
    // connection would let both look at the old rows.
    connect(this, &me::signal_save_fake_commited, list, &class_fencing_data_model::slot_new_temp_data);
    connect(this, &me::signal_del_commited, list, &class_fencing_data_model::slot_delete_data);
    connect(this, &me::signal_perview_beep, list, &class_fencing_data_model::slot_perview_beep);
    connect(list, &class_fencing_data_model::signal_data_changed, this, &me::slot_data_changed);
    connect(ui->lineEdit, &QLineEdit::textEdited, this, &me::slot_address_changed);
    connect(ui->list_fence, &class_fencing_view::signal_change_stuck, this, &me::slot_alert);
    connect(ui->view_gps, &QWebView::linkClicked, this, &me::slot_open_url);
    connect(geocoder, &class_geocoding_service::signal_answered, this, &me::address_answered);
}

class_geo_fencing_main::~class_geo_fencing_main()
{
    // The request out ends before the network manager goes.
    delete geocoder;
    geocoder = nullptr;
    // The model outlives the panel, so the view lets go of it before the form is deleted.
    ui->list_fence->setModel(nullptr);
    delete ui;
}

class_fencing_data_model* class_geo_fencing_main::model() const
{
    return class_fencing_data_model::get_instance();
}

bool class_geo_fencing_main::logged_in() const
{
    return bl_interface && bl_interface->device_connection_get_login_status();
}

QUrl class_geo_fencing_main::page_url()
{
    return QUrl::fromLocalFile(class_program_dir::path() + QStringLiteral("/js_gps/index.html"));
}

bool class_geo_fencing_main::is_same_fence(fencing_item a, fencing_item b)
{
    return fence_record::same_fence(a, b);
}

bool class_geo_fencing_main::is_same_circles(fencing_item a, fencing_item b)
{
    return fence_record::same_circles(a, b);
}

// --- frame ---

void class_geo_fencing_main::showEvent(QShowEvent* event)
{
    bool shown_now = false;
    // A spontaneous show comes from the window system, for instance when a minimised window
    // returns, and does not read a loaded list again. load_fences drops all rows, hence the test
    // for an unsaved one.
    if (logged_in() && !event->spontaneous() &&
        (!loaded || model()->row_of_id(fence_record::unsaved_id) < 0)) {
        // Every opening reads the device again, so that a change made on the
        // device shows; a fence being added is kept, and so is the list then.
        const QModelIndex selected = ui->list_fence->selected_index();
        load_fences(loaded && selected.isValid() ? selected.row() : 0);
        shown_now = true;
    } else if (!loaded && logged_in()) {
        // Reached only by a spontaneous show with nothing loaded; any other show without loaded
        // fences took the branch above.
        load_fences();
        shown_now = true;
    }
    slot_ui_restriction_3();
    QWidget::showEvent(event);
    // The first load has just shown its first fence.
    if (!event->spontaneous() && !shown_now)
        refresh_current_item();
}

void class_geo_fencing_main::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimising the window also ends here, as a spontaneous event, and must keep the edits.
    // Leaving the page gives them up: the next show fills the form from the stored fence.
    if (event->spontaneous())
        return;
    ui->list_fence->slot_set_changeable(true);
    emit signal_content_changed(false);
    ui->btn_save->setEnabled(false);
    ui->btn_cancel->setEnabled(false);
    // Addresses asked for a page that is left are of no use.
    geocoder->abort();
}

void class_geo_fencing_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The shown fence keeps its pattern and volume through the new texts.
    const QSignalBlocker hold_pattern(ui->beep_pattern);
    // Both blockers last until the function returns, so restoring the indexes below is not taken
    // for an edit by the user.
    const QSignalBlocker hold_volume(ui->beep_volume);
    const int pattern = ui->beep_pattern->currentIndex();
    const int volume = ui->beep_volume->currentIndex();
    ui->retranslateUi(this);
    keep_hint_words();
    ui->beep_pattern->setCurrentIndex(pattern);
    ui->beep_volume->setCurrentIndex(volume);
    // Comes after retranslateUi, which puts the form's own words back on the button and the
    // address field.
    retranslate_own_texts();
}

void class_geo_fencing_main::keep_hint_words()
{
    // The narrow hint breaks between words only ("geo-fence" stays whole).
    ui->label_6->setText(class_text_wrap::keep_words(ui->label_6->text()));
}

void class_geo_fencing_main::retranslate_own_texts()
{
    // Texts that follow the page's state rather than the form.
    if (shown_fence_unsaved())
        ui->btn_del->setText(tr("Cancel"));
    if (!geocoder->available())
        ui->lineEdit->setPlaceholderText(tr("No address search service is configured."));
    address_status->setText(address_failure_text());
}

void class_geo_fencing_main::say_address_failure(address_failure failure, int http_status)
{
    // The reason is kept, not its wording, so that a language change can phrase the shown failure
    // again.
    shown_failure = failure;
    shown_http_status = http_status;
    address_status->setText(address_failure_text());
    address_status->setVisible(failure != address_failure::none);
}

QString class_geo_fencing_main::address_failure_text() const
{
    switch (shown_failure) {
    case address_failure::unreachable:
        return tr("The address search service cannot be reached.");
    case address_failure::certificate:
        return tr("The address search service's certificate was refused.");
    case address_failure::refused:
        return tr("The address search service refused the request (HTTP %1).").arg(shown_http_status);
    case address_failure::unreadable:
        return tr("The address search service's answer cannot be read.");
    case address_failure::too_large:
        return tr("The address search service's answer was too large.");
    case address_failure::timed_out:
        return tr("The address search service did not answer in time.");
    case address_failure::none:
        break;
    }
    return QString();
}

void class_geo_fencing_main::slot_change_skin(int skin_id)
{
    class_style_sheet::apply(this,
                             class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_geo_fencing_main::slot_open_url(QUrl url)
{
    // Only web links leave the program: a page cannot have files or programs opened.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qCWarning(TD_LOG) << "class_geo_fencing_main::slot_open_url refused" << url.scheme();
        return;
    }
    QDesktopServices::openUrl(url);
}

void class_geo_fencing_main::slot_detail_show(bool show)
{
    ui->widget_detail->setVisible(show);
}

void class_geo_fencing_main::slot_add_area() {}

void class_geo_fencing_main::slot_login_status_changed(bool logged_in)
{
    // The parameter hides the method of the same name: this is the state just reported, not a
    // question to the facade.
    if (!logged_in) {
        clear_page();
        return;
    }
    // A login while the page is shown reads the fences now, as a show would.
    if (isVisible() && !loaded) {
        load_fences();
        slot_ui_restriction_3();
    }
}

void class_geo_fencing_main::slot_device_status_changed(bool connected)
{
    // A new connection alone reads nothing; the login that follows does.
    if (!connected)
        clear_page();
}

void class_geo_fencing_main::clear_page()
{
    // Cleared first because this can run while a question of confirm() is open. slot_add_item and
    // slot_del_item test the flag after the answer to learn that the page was emptied meanwhile.
    loaded = false;
    geocoder->abort();
    model()->clear();
    emit signal_call_js(QStringLiteral("clear_fencing"));
    ui->btn_detail->setChecked(false);
    ui->widget_detail->hide();
    ui->view_gps->show_blank();
    last_clicked_row = -1;
    ui->list_fence->setEnabled(true);
    ui->list_fence->slot_set_changeable(true);
    // slot_add_item hides this button and rewords Delete; a logout in the middle of adding a fence
    // has to undo both.
    ui->btn_cancel->show();
    ui->btn_del->setText(tr("Delete"));
    show_empty();
    update_add_button();
    slot_ui_restriction_3();
    // Only a shown page's flag is the tab bar's; a hidden one was reported clean when it was left.
    if (isVisible())
        emit signal_content_changed(false);
}

// --- map bridge ---

void class_geo_fencing_main::slot_add_to_js()
{
    ui->view_gps->add_to_javascript_window(QStringLiteral("main_windows_obj"));
}

void class_geo_fencing_main::slot_script_call_back(QString name, QMap<QString, QVariant> args)
{
    if (name == QLatin1String("CIRCLE_NUM")) {
        // A message without num counts as 0 circles: the address field may be used and label_8
        // turns red. At max_circles both ways of adding another close.
        const int num = args.value(QStringLiteral("num")).toInt();
        set_address_field_enabled(num < fence_record::max_circles);
        ui->btn_add_area->setEnabled(num < fence_record::max_circles);
        ui->label_8->setStyleSheet(num != 0 ? black_label : red_label);
        slot_ui_restriction_4();
    } else if (name == QLatin1String("RADIUS_CHANGED") || name == QLatin1String("CIRCLE_CENTER_CHANGED")) {
        slot_ui_restriction_4();
    } else if (name == QLatin1String("OPEN_FACE_BOOK")) {
    } else if (name == QLatin1String("LOADED")) {
        if (args.value(QStringLiteral("load")).toBool()) {
            // The circle limit and the page's base layers.
            QMap<QString, QVariant> init = gps_view::tile_settings();
            init.insert(QStringLiteral("search_available"), page_circle_limit);
            emit signal_call_js(QStringLiteral("init_gps_view"), init);
        }
    } else if (name == QLatin1String("GPS_READY")) {
        ui->view_gps->reset_reload_backoff();
        // The queued calls go out in their order, once the page can take them. Each is removed
        // before it is emitted, so a callback arriving during the call does not find it again.
        while (!pending_calls.isEmpty()) {
            const page_call call = pending_calls.takeFirst();
            emit signal_call_js(call.first, call.second);
        }
    } else if (name == QLatin1String("ADDRESS_RECIVED")) {
        // setText does not emit textEdited, so emptying the field starts no new search.
        ui->lineEdit->setText(QString());
        say_address_failure(address_failure::none);
    } else if (name == QLatin1String("ERROR_OCCURRED")) {
        // The map could not be set up: again after a pause that grows, not for ever.
        if (!ui->view_gps->reload_with_backoff(page_url()))
            qCWarning(TD_LOG) << "class_geo_fencing_main: the map page keeps failing; not loaded again";
    }
}

// --- form ---

void class_geo_fencing_main::show_item(fencing_item stored)
{
    // The form shows the converted record, and slot_ui_restriction_4 converts the stored one in
    // the same way before comparing. Otherwise a fence with a value the form cannot hold would
    // look edited as soon as it is shown.
    const fencing_item item = fence_record::as_shown(stored);
    // While this is set slot_ui_restriction_4 returns at once; without it the setters below could
    // have a half-filled form compared and marked as edited.
    filling = true;
    ui->name->setText(fence_record::name_of(item));
    ui->lineEdit->setText(QString());

    ui->position_year_start->setEnabled(false);
    ui->position_year_end->setEnabled(false);
    ui->chk_date->setChecked(false);
    // End year 9999 stands for a fence without date limits: the box stays unchecked and both
    // disabled fields show today. collect_item writes the same mark back.
    if (item.end_year == 9999) {
        ui->position_year_start->setDate(QDate::currentDate());
        ui->position_year_end->setDate(QDate::currentDate());
    } else {
        ui->chk_date->setChecked(true);
        ui->position_year_start->setEnabled(true);
        ui->position_year_end->setEnabled(true);
        ui->position_year_start->setDate(QDate(item.start_year, item.start_month, item.start_day));
        ui->position_year_end->setDate(QDate(item.end_year, item.end_month, item.end_day));
    }

    // Hour and minute have separate time fields whose other half is 0: a start of 08:30 is shown
    // as 08:00 in one and 00:30 in the other.
    ui->position_period_hour->setTime(QTime(item.start_hour, 0));
    ui->position_period_minute->setTime(QTime(0, item.start_minute));
    ui->position_period_hour_2->setTime(QTime(item.end_hour, 0));
    ui->position_period_minute_2->setTime(QTime(0, item.end_minute));
    // An interval of 135 minutes becomes 2 hours and 15 minutes; collect_item puts it together
    // again as 2 * 60 + 15.
    ui->position_interval_hour->setValue(item.interval / 60);
    ui->position_interval_minute->setValue(item.interval % 60);

    // Calls still waiting belong to the fence shown before; left in the queue, its circles would
    // appear on this fence's map.
    pending_calls.clear();
    const int circles = fence_record::circle_count(item);
    for (int k = 0; k < circles; ++k) {
        QMap<QString, QVariant> circle;
        circle.insert(QStringLiteral("lng"), item.circles[k].longitude);
        circle.insert(QStringLiteral("lat"), item.circles[k].latitude);
        // Taken as an unsigned 16-bit number, so the page gets 0 to 65535 and no negative radius.
        circle.insert(QStringLiteral("radius"), int(quint16(item.circles[k].radius)));
        circle.insert(QStringLiteral("editable"), false);
        pending_calls.append(page_call(QStringLiteral("add_circle"), circle));
    }
    set_address_field_enabled(circles < fence_record::max_circles);
    ui->btn_add_area->setEnabled(circles < fence_record::max_circles);
    // Loading starts after the queue is filled, so the page finds the circles waiting when it
    // reports GPS_READY.
    ui->view_gps->load_page(page_url());

    const QList<QCheckBox*> days = {ui->chk_1, ui->chk_2, ui->chk_3, ui->chk_4,
                                    ui->chk_5, ui->chk_6, ui->chk_7};
    for (QCheckBox* box : days)
        box->setChecked(false);
    ui->chk_all->setChecked(false);
    if (item.week_days == 127) {
        ui->chk_all->setChecked(true);
        for (QCheckBox* box : days)
            box->setChecked(true);
    } else {
        // Bit 0 is Monday (chk_2) ... bit 5 Saturday (chk_7), bit 6 Sunday (chk_1).
        const QList<QCheckBox*> by_bit = {ui->chk_2, ui->chk_3, ui->chk_4, ui->chk_5,
                                          ui->chk_6, ui->chk_7, ui->chk_1};
        // A week_days of 33 is 1 + 32, bits 0 and 5: Monday and Saturday, so chk_2 and chk_7 are
        // checked.
        for (int bit = 0; bit < 7; ++bit)
            if (item.week_days & (1 << bit))
                by_bit[bit]->setChecked(true);
    }

    // An exclusive group keeps one button checked; it lets go while it is emptied.
    for (QButtonGroup* group : {ui->buttonGroup, ui->buttonGroup_2}) {
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons())
            b->setChecked(false);
        group->setExclusive(true);
    }
    // Any other value leaves the group without a checked button, and collect_item then leaves
    // notify as a fresh fencing_item has it.
    if (item.notify == 1)
        ui->chk_notification->setChecked(true);
    else if (item.notify == 2)
        ui->chk_notification2->setChecked(true);
    else if (item.notify == 3)
        ui->chk_notification3->setChecked(true);
    (item.beep ? ui->beep_on : ui->beep_off)->setChecked(true);

    // These conversions and the ones in collect_item have to undo each other for the values
    // as_shown yields, or an untouched fence would compare as edited.
    ui->beep_volume->setCurrentIndex(fence_record::volume_index(item.volume));
    ui->beep_pattern->setCurrentIndex(fence_record::pattern_index(item.pattern));
    ui->beep_dur->setValue(item.duration);
    filling = false;

    // The comparison was held off while filling, so the clean state is set here by hand. Showing a
    // fence thereby ends any editing and unlocks the list.
    set_clean();
}

fencing_item class_geo_fencing_main::collect_item()
{
    // The record carries what the form and the page hold. The on/off option is not among it and is
    // added by the callers; for a fence the device already has, slot_modify_data fills in id and
    // number.
    fencing_item item;
    fence_record::set_name(item, ui->name->text());
    if (ui->chk_date->isChecked()) {
        const QDate start = ui->position_year_start->date();
        const QDate end = ui->position_year_end->date();
        item.start_year = quint16(start.year());
        item.start_month = quint8(start.month());
        item.start_day = quint8(start.day());
        item.end_year = quint16(end.year());
        item.end_month = quint8(end.month());
        item.end_day = quint8(end.day());
    } else {
        fencing_item stored;
        model()->get_item(ui->list_fence->selected_index(), stored);
        if (stored.id == fence_record::unsaved_id) {
            const QDate today = QDate::currentDate();
            item.start_year = quint16(today.year());
            item.start_month = quint8(today.month());
            item.start_day = quint8(today.day());
        } else {
            // An unlimited fence keeps its stored start date although the form displays today.
            // Taking today instead would make it look edited on any day but the first.
            const fencing_item shown = fence_record::as_shown(stored);
            item.start_year = shown.start_year;
            item.start_month = shown.start_month;
            item.start_day = shown.start_day;
        }
        item.end_year = 9999;
        item.end_month = 99;
        item.end_day = 99;
    }
    item.start_hour = quint8(number_of(ui->position_period_hour->text()));
    item.start_minute = quint8(number_of(ui->position_period_minute->text()));
    item.end_hour = quint8(number_of(ui->position_period_hour_2->text()));
    item.end_minute = quint8(number_of(ui->position_period_minute_2->text()));
    item.interval = quint16(number_of(ui->position_interval_hour->text()) * 60 +
                            number_of(ui->position_interval_minute->text()));
    if (ui->chk_all->isChecked()) {
        item.week_days = 127;
    } else {
        // The order must stay the same as in show_item, as the position in the list is the bit
        // number.
        const QList<QCheckBox*> by_bit = {ui->chk_2, ui->chk_3, ui->chk_4, ui->chk_5,
                                          ui->chk_6, ui->chk_7, ui->chk_1};
        for (int bit = 0; bit < 7; ++bit)
            if (by_bit[bit]->isChecked())
                item.week_days |= quint8(1 << bit);
    }
    if (ui->chk_notification->isChecked())
        item.notify = 1;
    else if (ui->chk_notification2->isChecked())
        item.notify = 2;
    else if (ui->chk_notification3->isChecked())
        item.notify = 3;
    item.beep = ui->beep_on->isChecked() ? 1 : 0;
    item.volume = fence_record::volume_of_index(ui->beep_volume->currentIndex());
    item.pattern = fence_record::pattern_of_index(ui->beep_pattern->currentIndex());
    item.duration = quint8(ui->beep_dur->value());
    // A page that is not (yet) the map has no circles to give.
    QString circles = QStringLiteral("typeof all_circles === 'function' ? all_circles() : null");
    // The page is asked at this moment and the answer used straight away, so circles moved on the
    // map count without being stored in the panel.
    fence_record::set_circles_from_page(item, ui->view_gps->evaluate_script(circles));
    fencing_item device;
    if (model()->get_item(ui->list_fence->selected_index(), device))
        fence_record::keep_device_centres(item, device);
    else
        fence_record::keep_device_centres(item, fencing_item());
    return item;
}

// --- input rules ---

void class_geo_fencing_main::slot_ui_restriction_1()
{
    // 24 hours is the ceiling: 24 h 30 min becomes 24 h 0 min, which is 1440 minutes.
    if (ui->position_interval_hour->value() == 24)
        ui->position_interval_minute->setValue(0);
    // Here the end date gives way, in slot_ui_restriction_2 the start date. A start of 10 May with
    // an end of 3 May becomes 10 May for both here, and 3 May for both there.
    if (ui->position_year_start->date() > ui->position_year_end->date())
        ui->position_year_end->setDate(ui->position_year_start->date());
    ui->txt_name_des->setStyleSheet(ui->name->text().isEmpty() ? red_label : black_label);
    bool any_day = false;
    for (QCheckBox* box : {ui->chk_1, ui->chk_2, ui->chk_3, ui->chk_4, ui->chk_5, ui->chk_6, ui->chk_7})
        any_day = any_day || box->isChecked();
    ui->txt_repeat_des->setStyleSheet(any_day ? black_label : red_label);
}

void class_geo_fencing_main::slot_ui_restriction_1(int value)
{
    // The field is known only as the sender of the signal. Called directly, outside a signal, this
    // finds no match and colours nothing.
    QObject* from = sender();
    if (from == ui->beep_dur) {
        ui->txt_beep_dur->setStyleSheet(value == 0 ? red_label : black_label);
    } else if (from == ui->position_interval_minute) {
        const int hour = ui->position_interval_hour->value();
        // Red marks an interval of nothing or of more than a day: with 0 minutes that is the case
        // at 0 hours, with 1 to 59 minutes at 24 hours.
        if (value == 0)
            ui->txt_pos_interval_des->setStyleSheet(hour == 0 ? red_label : black_label);
        else
            ui->txt_pos_interval_des->setStyleSheet(hour == 24 ? red_label : black_label);
    } else if (from == ui->position_interval_hour) {
        const int minute = ui->position_interval_minute->value();
        if (value == 0)
            ui->txt_pos_interval_des->setStyleSheet(minute == 0 ? red_label : black_label);
        else if (value == 24) {
            // 24 hours with minutes left over keep the present colour; slot_ui_restriction_1 turns
            // such an interval into 24 hours sharp.
            if (minute == 0)
                ui->txt_pos_interval_des->setStyleSheet(black_label);
        } else {
            ui->txt_pos_interval_des->setStyleSheet(black_label);
        }
    }
}

void class_geo_fencing_main::slot_ui_restriction_2()
{
    if (ui->position_year_start->date() > ui->position_year_end->date())
        ui->position_year_start->setDate(ui->position_year_end->date());
}

void class_geo_fencing_main::slot_ui_restriction_3()
{
    // Before the fences were read the page invites nobody to add one.
    const bool empty = model()->rowCount() == 0;
    // The two conditions are exact opposites, so either the hint or the list is visible, not both
    // and not neither.
    ui->label_6->setVisible(empty && loaded);
    ui->list_fence->setVisible(!empty || !loaded);
}

void class_geo_fencing_main::slot_ui_restriction_4()
{
    if (filling)
        return;
    const fencing_item current = collect_item();
    const QModelIndex selected = ui->list_fence->selected_index();
    if (!selected.isValid())
        return;
    fencing_item stored;
    if (!model()->get_item(selected, stored))
        return;
    // The stored fence as the form shows it: values the form cannot show do not
    // count as edits.
    const fencing_item shown = fence_record::as_shown(stored);
    if (is_same_fence(current, shown)) {
        // An unsaved fence that equals its row is still missing on the device. The list is
        // released, but the changed flag and the buttons are left as they are.
        if (stored.id == fence_record::unsaved_id)
            ui->list_fence->slot_set_changeable(true);
        else
            set_clean();
    } else {
        set_edited();
    }
}

// Counterpart of set_edited: the list's lock, the flag for the host and the two buttons change
// together, so a state with Save enabled and the list unlocked does not come from here.
void class_geo_fencing_main::set_clean()
{
    ui->list_fence->slot_set_changeable(true);
    emit signal_content_changed(false);
    ui->btn_save->setEnabled(false);
    ui->btn_cancel->setEnabled(false);
}

void class_geo_fencing_main::set_edited()
{
    emit signal_content_changed(true);
    ui->btn_save->setEnabled(true);
    ui->btn_cancel->setEnabled(true);
    ui->list_fence->slot_set_changeable(false);
}

void class_geo_fencing_main::slot_week_checked(bool checked)
{
    for (QCheckBox* box : {ui->chk_1, ui->chk_2, ui->chk_3, ui->chk_4, ui->chk_5, ui->chk_6, ui->chk_7})
        box->setChecked(checked);
}

void class_geo_fencing_main::slot_day_checked(bool)
{
    bool all = true;
    for (QCheckBox* box : {ui->chk_1, ui->chk_2, ui->chk_3, ui->chk_4, ui->chk_5, ui->chk_6, ui->chk_7})
        all = all && box->isChecked();
    // Clearing one day clears chk_all too. slot_week_checked must therefore react to a click on
    // that box and not to its change of state, or the other six days would go with it.
    ui->chk_all->setChecked(all);
}

void class_geo_fencing_main::slot_beep_play()
{
    // Takes the form's present values, so a choice can be tried before it is saved.
    emit signal_perview_beep(fence_record::volume_of_index(ui->beep_volume->currentIndex()),
                             fence_record::pattern_of_index(ui->beep_pattern->currentIndex()),
                             quint8(ui->beep_dur->value()));
}

// --- editing flows ---

bool class_geo_fencing_main::shown_fence_unsaved()
{
    fencing_item stored;
    // Also asked from the constructor, when the list has no model yet; the answer is then false.
    return ui->list_fence->model() && model()->get_item(ui->list_fence->selected_index(), stored) &&
           stored.id == fence_record::unsaved_id;
}

bool class_geo_fencing_main::confirm(const QString& text)
{
    // The dialog runs an event loop of its own, so a logout or a lost connection can empty the
    // page before the answer comes. Callers have to look at the rows or at loaded again before
    // they act on a yes.
    class_message_box box(tr("Confirmation"), text, QMessageBox::Ok | QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void class_geo_fencing_main::notice(const QString& text)
{
    class_message_box_fade fade(text, true);
    fade.exec();
}

void class_geo_fencing_main::failure(const QString& text)
{
    class_message_box box(tr("Failed"), text, QMessageBox::Ok);
    box.exec();
}

void class_geo_fencing_main::update_add_button()
{
    // Has to be called after each change of the row count or of loaded; slot_add_item tests the
    // same conditions once more.
    ui->btn_fence_add->setEnabled(loaded && logged_in() && model()->rowCount() < fence_record::max_fences);
}

void class_geo_fencing_main::set_address_field_enabled(bool enabled)
{
    ui->lineEdit->setEnabled(enabled && geocoder->available());
}

void class_geo_fencing_main::slot_set_data(QModelIndex index)
{
    fencing_item item;
    if (!model()->get_item(index, item))
        return;
    // Brings back what show_empty disabled and what slot_add_item hid, before the fence is filled
    // in.
    ui->scrollArea->setEnabled(true);
    ui->btn_del->setEnabled(true);
    ui->btn_cancel->show();
    show_item(item);
}

void class_geo_fencing_main::slot_click_react(QModelIndex index)
{
    if (!index.isValid() || index.row() >= model()->rowCount())
        return;
    // A press on the name shows the fence. A press on the switch writes to the device: together
    // with the whole form if the fence is the one shown, otherwise the stored record with just the
    // option turned.
    if (index.column() == 0) {
        slot_set_data(model()->index(index.row(), 0));
        last_clicked_row = index.row();
        return;
    }
    fencing_item stored;
    model()->get_item(index, stored);
    if (index.row() == last_clicked_row) {
        // The switch of the fence shown writes the form with it.
        fencing_item item = collect_item();
        // A form the device would not accept is not sent, and the switch stays as it was.
        if (fence_record::valid_for_device(item)) {
            item.option = stored.option ? 0 : 1;
            if (!model()->slot_modify_data(model()->index(index.row(), 0), item))
                return;
            ui->list_fence->setEnabled(true);
            set_clean();
        }
        last_clicked_row = index.row();
        return;
    }
    // stored is a copy, so turning its option alters no row; the row and its picture follow when
    // slot_modify_data succeeds. The list lets such a press on another row through only while the
    // form holds no edits.
    stored.option = stored.option ? 0 : 1;
    if (!model()->slot_modify_data(model()->index(index.row(), 0), stored))
        return;
    ui->list_fence->setEnabled(true);
    emit signal_content_changed(false);
    ui->btn_save->setEnabled(false);
    ui->btn_cancel->setEnabled(false);
    slot_set_data(model()->index(index.row(), 0));
    last_clicked_row = index.row();
}

void class_geo_fencing_main::slot_save_item()
{
    fencing_item item = collect_item();
    if (!fence_record::valid_for_device(item))
        return;
    const QModelIndex selected = ui->list_fence->selected_index();
    fencing_item stored;
    if (!model()->get_item(selected, stored))
        return;
    // The form has no field for the switch, and without this a save would write the option of a
    // fresh record.
    item.option = stored.option;
    // A save the device refused keeps the form, its flag and an unsaved fence as
    // they are; the user is told (slot_data_changed).
    if (!model()->slot_modify_data(selected, item))
        return;
    ui->list_fence->setEnabled(true);
    // Asked for anew, because the message of slot_data_changed was shown inside slot_modify_data
    // and the page may have been emptied during it.
    const QModelIndex now = ui->list_fence->selected_index();
    last_clicked_row = now.isValid() ? now.row() : -1;
    set_clean();
}

void class_geo_fencing_main::slot_data_changed(int operation, bool done)
{
    // Runs while slot_modify_data or slot_delete_data has not yet returned, so the user sees the
    // message before the calling slot goes on.
    if (!done)
        failure(operation == 0 ? tr("Failed to save the geo-fence.") : tr("Failed to delete the geo-fence."));
    else if (operation == 1)
        notice(tr("Delete successfully."));
    else {
        notice(tr("Save successfully."));
        // A fence just added is an ordinary one after its save, and the button loses the wording
        // slot_add_item gave it.
        ui->btn_del->setText(tr("Delete"));
        ui->list_fence->slot_set_changeable(true);
    }
    update_add_button();
    slot_ui_restriction_3();
}

void class_geo_fencing_main::slot_add_item()
{
    if (!loaded || !logged_in() || model()->rowCount() >= fence_record::max_fences)
        return;
    // Unsaved edits need a yes before they are dropped. After a no the list is still locked, and
    // the test below ends the call.
    if (!ui->list_fence->is_changeable()) {
        if (confirm(tr("Do you want to quit without saving?")))
            ui->list_fence->slot_set_changeable(true);
        // A logout while the question was open has emptied the page.
        if (!ui->list_fence->is_changeable() || !loaded)
            return;
    }
    ui->label_8->setStyleSheet(red_label);
    const fencing_item record = fence_record::new_fence(new_item_name(), QDate::currentDate());
    emit signal_save_fake_commited(record);
    // Selecting the new row shows it in the form and on the map.
    ui->list_fence->slot_set_selection(model()->rowCount() - 1);
    // These steps have to follow the selection of the new row: showing a fence makes Cancel
    // visible again and reports the page clean, which would undo them. The disabled list keeps the
    // new fence selected until it is saved or given up.
    ui->btn_fence_add->setEnabled(false);
    ui->list_fence->setEnabled(false);
    ui->scrollArea->setEnabled(true);
    ui->btn_cancel->hide();
    ui->btn_del->setEnabled(true);
    ui->btn_del->setText(tr("Cancel"));
    // Saved once it has a circle: the unsaved-edits check enables Save then.
    ui->btn_save->setEnabled(false);
    emit signal_content_changed(true);
    slot_ui_restriction_3();
}

QString class_geo_fencing_main::new_item_name()
{
    const QList<fencing_item> fences = model()->get_items();
    const QString prefix = tr("name");
    QString candidate = prefix + QLatin1Char('1');
    const int n = model()->rowCount();
    // Each round moves on by one number if the candidate is taken. With name1 and name2 present, k
    // = 2 gives name2 and k = 3 gives name3; with name1 and name3 it stops at name2. n fences can
    // occupy at most n of the n + 1 names tried, so the result is free.
    for (int k = 2; k <= n + 1; ++k) {
        for (const fencing_item& f : fences) {
            if (fence_record::name_of(f) == candidate) {
                candidate = prefix + QString::number(k);
                break;
            }
        }
    }
    return candidate;
}

void class_geo_fencing_main::slot_del_item()
{
    const QModelIndex selected = ui->list_fence->selected_index();
    fencing_item stored;
    if (!model()->get_item(selected, stored))
        return;
    // The number outlives the removal and tells which row to show next.
    const int row = selected.row();
    const bool unsaved = stored.id == fence_record::unsaved_id;
    // The name is the device's text, not markup.
    const QString question = unsaved
                                 ? tr("Do you want to quit without saving?")
                                 : QStringLiteral("<p>") + fence_record::name_of(stored).toHtmlEscaped() +
                                       tr(" Do you want to delete?").toHtmlEscaped() + QStringLiteral("</p>");
    const bool ok = confirm(question);
    if (ok && loaded) {
        const QModelIndex now = ui->list_fence->selected_index();
        fencing_item still;
        // The answer holds for the fence named in the question; if another one is selected by now,
        // nothing is deleted.
        if (model()->get_item(now, still) && still.id == stored.id) {
            bool gone = true;
            if (unsaved) {
                // A fence the device never had goes from the list alone, without a word.
                model()->remove_unsaved();
                // remove_unsaved emits no signal_data_changed, so the updates that
                // slot_data_changed would make are done here.
                update_add_button();
                slot_ui_restriction_3();
            } else {
                const int before = model()->rowCount();
                emit signal_del_commited(now);
                // A signal brings back no result, so the row count tells whether the device took
                // the delete. The emit also showed the message, and a logout during it empties the
                // list as well; that is why loaded is tested again below.
                gone = model()->rowCount() < before;
            }
            // A delete the device refused leaves the fence and the form as they were.
            if (gone && loaded) {
                emit signal_call_js(QStringLiteral("clear_fencing"));
                ui->list_fence->setEnabled(true);
                set_clean();
                select_item(row);
            }
        }
    }
    ui->lineEdit->clear();
}

void class_geo_fencing_main::on_btn_cancel_clicked()
{
    refresh_current_item();
}

void class_geo_fencing_main::refresh_current_item()
{
    fencing_item stored;
    // Filling the form from the stored record is what discards the edits, including circles
    // changed on the map, as the page is loaded anew. With no row selected nothing happens.
    if (model()->get_item(ui->list_fence->selected_index(), stored))
        show_item(stored);
}

void class_geo_fencing_main::show_empty()
{
    ui->view_gps->show_blank();
    // The fields are disabled rather than emptied; slot_set_data enables them again with the next
    // fence.
    ui->scrollArea->setEnabled(false);
    ui->label_8->setStyleSheet(grey_label);
    ui->btn_save->setEnabled(false);
    ui->btn_cancel->setEnabled(false);
    ui->btn_del->setEnabled(false);
    ui->btn_detail->setChecked(false);
    ui->widget_detail->hide();
}

void class_geo_fencing_main::select_item(int row)
{
    const int n = model()->rowCount();
    if (n > 0) {
        // Brings the wished row into the list: of 3 rows, 5 becomes 2 and -1 becomes 0. After a
        // delete the same number shows the fence that moved up, or the new last one.
        const int shown = row < n ? qMax(row, 0) : n - 1;
        ui->list_fence->slot_set_selection(shown);
        fencing_item stored;
        model()->get_item(model()->index(shown, 0), stored);
        // Selecting the row has shown it already (slot_click_react).
        ui->btn_del->setText(stored.id == fence_record::unsaved_id ? tr("Cancel") : tr("Delete"));
        last_clicked_row = shown;
        return;
    }
    if (QItemSelectionModel* selection = ui->list_fence->selectionModel())
        selection->clear();
    show_empty();
}

void class_geo_fencing_main::load_fences(int row)
{
    class_fencing_data_model* list = model();
    // append_fences only adds, so the old rows go first, and the selection with them. A caller
    // that wants to keep its place passes the row number in.
    list->clear();
    class_fence_load_thread loader;
    loader.start(QThread::InheritPriority);
    // The GUI thread stands still until the device has answered. In return the loader has finished
    // when its list is read, and no lock is needed for it.
    loader.wait();
    // The fences read reach the rows here, on the GUI thread.
    list->append_fences(loader.fences());
    // After a partial read the fences that came are shown, but the page counts as not loaded: no
    // fence can be added.
    loaded = loader.succeeded();
    if (!loaded)
        qCWarning(TD_LOG) << "class_geo_fencing_main: the fences were not all read:" << list->rowCount()
                          << "shown, read again on the next show";
    update_add_button();
    ui->list_fence->setEnabled(true);
    ui->list_fence->slot_set_changeable(true);
    select_item(row);
}

void class_geo_fencing_main::slot_remove_dirty()
{
    // Taken before the removal, since the selection disappears together with its row.
    const QModelIndex selected = ui->list_fence->selected_index();
    const int row = selected.isValid() ? selected.row() : 0;
    model()->remove_unsaved();
    emit signal_call_js(QStringLiteral("clear_fencing"));
    update_add_button();
    select_item(row);
    ui->list_fence->setEnabled(true);
    slot_ui_restriction_3();
}

void class_geo_fencing_main::slot_alert(int row)
{
    if (confirm(tr("Do you want to quit without saving?"))) {
        // The list may have been emptied while the question was open.
        if (row >= model()->rowCount())
            return;
        ui->list_fence->slot_set_changeable(true);
        ui->list_fence->slot_set_selection(row);
        return;
    }
    // The refused press has moved the current index although the selection stayed, so the current
    // index goes back to the selected fence.
    QItemSelectionModel* selection = ui->list_fence->selectionModel();
    if (selection && selection->hasSelection())
        ui->list_fence->setCurrentIndex(selection->selectedIndexes().first());
}

// --- address search ---

void class_geo_fencing_main::slot_address_changed(QString text)
{
    // One request at a time: the answer asks again for the field's latest text.
    if (geocoder->busy())
        return;
    geocoder->ask(text);
}

void class_geo_fencing_main::address_answered(const QString& asked, QNetworkReply* reply)
{
    slot_address_query(reply);
    // The user may have typed on while the request was out. If Be was asked and the field now says
    // Berlin, Berlin is asked next and the steps between are skipped. A field disabled meanwhile
    // asks no more.
    const QString now = ui->lineEdit->text();
    if (now != asked && ui->lineEdit->isEnabled())
        geocoder->ask(now);
}

void class_geo_fencing_main::slot_address_query(QNetworkReply* reply)
{
    if (!reply)
        return;
    // Without an HTTP answer the attribute is empty and the status 0. That value later separates a
    // service that was not reached from one that refused, for instance with 403.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested ahead of the reply's own error, so that this reason is the one shown if both apply.
    if (geocoder->too_large()) {
        say_address_failure(address_failure::too_large);
        return;
    }
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        qCDebug(TD_LOG) << "class_geo_fencing_main: no addresses, status" << status << "error"
                        << reply->error();
        // The offered addresses stay; the user hears why no new ones came.
        if (geocoder->timed_out())
            say_address_failure(address_failure::timed_out);
        else if (reply->error() == QNetworkReply::SslHandshakeFailedError)
            say_address_failure(address_failure::certificate);
        else if (status != 0)
            say_address_failure(address_failure::refused, status);
        else
            say_address_failure(address_failure::unreachable);
        return;
    }
    bool is_xml = false;
    // The places are kept with their coordinates because the completer handles bare text;
    // slot_set_address finds the chosen place here again.
    offered_places = geocoding_answer::read(reply->read(class_geocoding_service::max_answer_bytes), &is_xml);
    say_address_failure(is_xml ? address_failure::none : address_failure::unreadable);
    QStringList addresses;
    for (const geocoding_place& place : offered_places)
        addresses << place.address;
    // The completer is made with the first readable reply and later only given new lists, so its
    // signal is connected a single time.
    if (ui->lineEdit->get_completer()) {
        ui->lineEdit->set_completion_list(addresses);
        return;
    }
    auto* completer = new completer_ex(this);
    completer->completion_list = addresses;
    completer->setModel(&completer->list_model);
    // The addresses are offered as the service returned them; filtering by the typed text would
    // hide those that begin differently.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    ui->lineEdit->set_completer(completer);
    completer->setMaxVisibleItems(20);
    ui->lineEdit->set_completion_list(addresses);
    connect(completer, QOverload<const QString&>::of(&QCompleter::activated), this,
            &class_geo_fencing_main::slot_set_address);
}

void class_geo_fencing_main::slot_set_address(QString address)
{
    auto* completer = qobject_cast<completer_ex*>(ui->lineEdit->get_completer());
    if (!completer || !completer->list_model.stringList().contains(address))
        return;
    // If two places carry the same text, the first one counts.
    for (const geocoding_place& place : offered_places) {
        if (place.address != address)
            continue;
        // An address without coordinates cannot become a circle, so nothing is sent to the page.
        if (!place.located) {
            qCDebug(TD_LOG) << "class_geo_fencing_main: the service gave no place for the address";
            return;
        }
        // The service's text goes to the page as data: the page places the
        // circle by the numbers and shows the text, if at all, as text.
        QMap<QString, QVariant> args;
        args.insert(QStringLiteral("address"), address);
        args.insert(QStringLiteral("lat"), place.lat);
        args.insert(QStringLiteral("lng"), place.lng);
        // The address field is not emptied here but when the page reports ADDRESS_RECIVED.
        emit signal_call_js(QStringLiteral("add_circle_by_addr"), args);
        return;
    }
}
