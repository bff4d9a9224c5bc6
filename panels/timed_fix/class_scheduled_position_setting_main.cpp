/*
 * Runs the schedule page: a list fed by the model and an editor that shows the selected row.
 * Opening the page or logging in loads the model; a selected schedule travels from
 * slot_item_clicked() through slot_show_item_data() to fill_editor(), and Save builds a record
 * from the fields and hands it back to the model. slot_edit() compares fields and row to report
 * unsaved changes. The flags loaded, adding, form_ready and date_range_ok steer these flows.
 * Message boxes let other events in, such as a logout, so several flows test loaded again after
 * one.
 */
#include "class_scheduled_position_setting_main.h"

#include "class_failure_message.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_scheduled_position_data_model.h"
#include "class_style_sheet.h"
#include "norvik_error.h"
#include "td_log.h"
#include "ui_class_scheduled_position_setting_main.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QMutexLocker>
#include <QShowEvent>
#include <QTextCharFormat>

#include <algorithm>

namespace {

const QString black_label = QStringLiteral("QLabel { color : black; }");
const QString red_label = QStringLiteral("QLabel { color : red; }");
const QString gray_label = QStringLiteral("QLabel { color : gray; }");
const QString no_end_date = QStringLiteral("99999999");

QString eight_digits(const QDate& date)
{
    // Zero padding keeps the fixed positions at which date_of_digits() cuts: month 3 and day 5
    // become 0305.
    return QStringLiteral("%1%2%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

// The date of eight digits yyyyMMdd (invalid when they are none).
QDate date_of_digits(const QString& digits)
{
    return QDate(digits.left(4).toInt(), digits.mid(4, 2).toInt(), digits.right(2).toInt());
}

} // namespace

class_scheduled_position_setting_main::class_scheduled_position_setting_main(class_bl_interface* sdk,
                                                                             QWidget* parent)
    : QWidget(parent), ui(new Ui::class_scheduled_position_setting_main), bl_interface(sdk),
      model(new class_scheduled_position_data_model(sdk))
{
    // setupUi() also connects the on_..._clicked slots by object name; they have no connect()
    // below, and a renamed widget would lose its slot.
    ui->setupUi(this);
    // The model goes in before the fields are touched: slot_edit() asks the table's selection
    // model, which exists once a model is set.
    ui->table_view_data->setModel(model);

    using page = class_scheduled_position_setting_main;
    using list = class_scheduled_position_data_model;
    // Direct calls let the page read results right after an emit: when signal_load returns, the
    // model has finished reading and last_load_succeeded() is up to date.
    const Qt::ConnectionType direct = Qt::DirectConnection;
    connect(this, &page::signal_load, model, &list::slot_load, direct);
    connect(model, &list::singal_show_item_changed, this, &page::slot_show_item_data, direct);
    connect(model, &list::signal_load_finished, this, &page::slot_panel_preferences_status, direct);
    connect(model, &list::signal_data_list_changed, this, &page::slot_data_list_changed, direct);
    connect(model, &list::signal_switch_setting_update, this, &page::slot_switch_setting_update, direct);
    connect(model, &list::signal_get_current_position, this, &page::slot_get_current_position, direct);
    connect(model, &list::signal_change_switch_only, this, &page::slot_change_switch_only, direct);
    connect(model, &list::signal_switch_refused, this, &page::slot_switch_refused, direct);
    connect(this, &page::singal_set_selection_changed, model, &list::slot_item_clicked, direct);
    connect(ui->table_view_data, &QAbstractItemView::pressed, this, &page::slot_tableview_click);
    connect(this, &page::signal_add_btn_clicked, model, &list::slot_add_item_to_tableview, direct);
    connect(this, &page::signal_cancel_btn_clicked, model, &list::slot_delete_new_item, direct);
    connect(this, &page::signal_content_changed, this, &page::slot_set_cancel_state, direct);

    const QList<class_manual_timeedit*> range_edits = {ui->spinbox_hour_to, ui->spinbox_minute_to,
                                                       ui->spinbox_hour_from, ui->spinbox_minute_from};
    const QList<QCheckBox*> day_boxes = {ui->checkbox_mon, ui->checkbox_thu, ui->checkbox_tue,
                                         ui->checkbox_web, ui->checkbox_fri, ui->checkbox_sat,
                                         ui->checkbox_sun};
    const auto spin_changed = qOverload<int>(&QSpinBox::valueChanged);
    // Slots run in the order they were connected, so the couplings and checks here work before
    // slot_edit(), connected further down, compares the editor with the row.
    connect(ui->horslider_time, &QSlider::valueChanged, this, &page::slot_set_time_spinbox);
    connect(ui->spinbox_hour, &QTimeEdit::timeChanged, this, &page::slot_set_time_slider);
    connect(ui->spinbox_minite, &QTimeEdit::timeChanged, this, &page::slot_set_time_slider);
    for (class_manual_timeedit* edit : range_edits)
        connect(edit, &QTimeEdit::timeChanged, this, &page::slot_set_interval_time);
    for (class_manual_timeedit* edit : range_edits)
        connect(edit, &QTimeEdit::timeChanged, this, &page::slot_ui_restriction);
    connect(ui->spinbox_hour_interval, spin_changed, this, &page::slot_ui_restriction);
    connect(ui->spinbox_minite_interval, spin_changed, this, &page::slot_ui_restriction);
    // setChecked() does not emit clicked, but it does emit stateChanged, which is used for
    // slot_edit(). Code that sets these boxes must therefore bring the dependent widgets in line
    // itself, as reset_editor() and fill_editor() do.
    connect(ui->checkbox_time_range, &QCheckBox::clicked, this, &page::slot_is_set_time_range);
    for (QCheckBox* box : day_boxes)
        connect(box, &QCheckBox::clicked, this, &page::slot_day_fo_week_changed);
    connect(ui->checkbox_all_day, &QCheckBox::clicked, this, &page::slot_every_day_changed);
    connect(ui->checkbox_set_date, &QCheckBox::clicked, this, &page::slot_is_set_date);
    connect(ui->date_edit_from, &QDateTimeEdit::dateChanged, this, &page::slot_date_edit_restriction_start);
    connect(ui->date_edit_to, &QDateTimeEdit::dateChanged, this, &page::slot_date_edit_restriction_end);
    connect(ui->line_edit_pos_name, &QLineEdit::textChanged, this, &page::slot_ui_restriction);

    connect(ui->horslider_time, &QSlider::valueChanged, this, &page::slot_edit);
    for (class_manual_timeedit* edit :
         {ui->spinbox_hour, ui->spinbox_minite, ui->spinbox_hour_to, ui->spinbox_minute_to,
          ui->spinbox_hour_from, ui->spinbox_minute_from})
        connect(edit, &QTimeEdit::timeChanged, this, &page::slot_edit);
    connect(ui->spinbox_hour_interval, spin_changed, this, &page::slot_edit);
    connect(ui->spinbox_minite_interval, spin_changed, this, &page::slot_edit);
    connect(ui->checkbox_time_range, &QCheckBox::stateChanged, this, &page::slot_edit);
    for (QCheckBox* box : day_boxes)
        connect(box, &QCheckBox::stateChanged, this, &page::slot_edit);
    connect(ui->checkbox_all_day, &QCheckBox::stateChanged, this, &page::slot_edit);
    connect(ui->checkbox_set_date, &QCheckBox::stateChanged, this, &page::slot_edit);
    connect(ui->date_edit_from, &QDateTimeEdit::dateChanged, this, &page::slot_edit);
    connect(ui->date_edit_to, &QDateTimeEdit::dateChanged, this, &page::slot_edit);
    connect(ui->line_edit_pos_name, &QLineEdit::textChanged, this, &page::slot_edit);
    for (class_manual_timeedit* edit : {ui->spinbox_hour, ui->spinbox_minite, ui->spinbox_hour_from,
                                        ui->spinbox_minute_from, ui->spinbox_hour_to, ui->spinbox_minute_to})
        connect(edit, &class_manual_timeedit::signal_key_pressed, this, &page::slot_edit);

    apply_initial_state();

    for (class_calendar_plugin* edit : {ui->date_edit_from, ui->date_edit_to}) {
        if (QCalendarWidget* calendar = edit->calendarWidget()) {
            QTextCharFormat saturday = calendar->weekdayTextFormat(Qt::Saturday);
            saturday.setForeground(QBrush(QColor(73, 142, 220)));
            calendar->setWeekdayTextFormat(Qt::Saturday, saturday);
        }
    }
    // apply_initial_state() has just enabled Save. A new page has nothing to save, so it goes off
    // again until slot_set_cancel_state() hears of a change.
    ui->btn_save->setEnabled(false);
}

class_scheduled_position_setting_main::~class_scheduled_position_setting_main()
{
    // The view lets go of the model before it is deleted. The model was created without a parent,
    // so the page has to delete it itself.
    ui->table_view_data->setModel(nullptr);
    delete model;
    delete ui;
}

bool class_scheduled_position_setting_main::logged_in() const
{
    return bl_interface && bl_interface->device_connection_get_login_status();
}

void class_scheduled_position_setting_main::apply_initial_state()
{
    ui->spinbox_hour_from->setMaximumTime(QTime(23, 0));
    ui->spinbox_hour_to->setMaximumTime(QTime(23, 0));
    ui->spinbox_minute_from->setMaximumTime(QTime(0, 59));
    ui->spinbox_minute_to->setMaximumTime(QTime(0, 59));
    ui->line_edit_pos_name->setText(QString());
    for (class_spinbox* box : {ui->spinbox_minite_interval, ui->spinbox_hour_interval}) {
        box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        box->setValue(0);
    }
    ui->widget_details->hide();
    ui->stacked_widget->setCurrentIndex(0);
    ui->checkbox_time_range->setChecked(false);
    qCDebug(TD_LOG) << "11111111111111111111111false";
    ui->widget_setting->setEnabled(false);
    ui->label_weekday->setStyleSheet(gray_label);
    for (class_calendar_plugin* edit : {ui->date_edit_from, ui->date_edit_to}) {
        edit->setDate(QDate::currentDate());
        edit->setEnabled(false);
    }
    ui->checkbox_show_details->setStyleSheet(QStringLiteral(
        "#checkbox_show_details{border-image: url(resource:pic/default/viewer/drop_down_off.png);}"));
    adding = false;
    // False while code fills the fields; date_check() then returns its last result and does not
    // judge half-filled dates.
    form_ready = true;
    loaded = false;
    date_range_ok = true;
    shown_has_end_date = false;
    ui->label_13->setStyleSheet(black_label);
    ui->btn_save->setEnabled(true);
    ui->label_empty_list->setWordWrap(true);
    ui->label_empty_list->setVisible(true);
}

// Puts the editor into the state of a fresh schedule. Setting the fields runs the connected
// checks, so the label colours are put back near the end, after the empty name and the empty week
// may have turned them red.
void class_scheduled_position_setting_main::reset_editor()
{
    ui->spinbox_hour_from->setTime(QTime(0, 0));
    ui->spinbox_minute_from->setTime(QTime(0, 0));
    ui->spinbox_hour_to->setTime(QTime(0, 0));
    // An end 31 minutes after the start and an interval of 30 are a pair that time_range_check()
    // accepts, since the interval must be shorter than the span.
    ui->spinbox_minute_to->setTime(QTime(0, 31));
    ui->spinbox_hour->setTime(QTime(0, 0));
    ui->spinbox_minite->setTime(QTime(0, 0));
    // The start date is set before the end date; a range that lay in the past would look reversed
    // in between.
    form_ready = false;
    ui->date_edit_from->setDate(QDate::currentDate());
    ui->date_edit_to->setDate(QDate::currentDate());
    ui->spinbox_hour_interval->setValue(0);
    ui->spinbox_minite_interval->setValue(30);
    ui->line_edit_pos_name->clear();
    ui->checkbox_all_day->setChecked(false);
    ui->checkbox_set_date->setChecked(false);
    slot_is_set_date();
    ui->checkbox_time_range->setChecked(false);
    slot_is_set_time_range();
    // An empty editor shows no row, so it marks none invalid (the row selected
    // before Add would lose its on/off switch).
    set_day_boxes(0, false);
    ui->label_name->setStyleSheet(black_label);
    ui->label_5->setStyleSheet(black_label);
    ui->label_weekday->setStyleSheet(gray_label);
    ui->label_weekday->setEnabled(false);
    ui->horslider_time->setValue(0);
    form_ready = true;
}

void class_scheduled_position_setting_main::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window system also sends show events, for example when a minimised window comes back.
    // They must not reload the list.
    if (event->spontaneous())
        return;
    if (!loaded) {
        load_from_device();
        return;
    }
    // Every opening reads the device again, so that a change made on the
    // device shows; a schedule being added or edited keeps the list as it is.
    if (!adding && !editor_differs()) {
        // The reload builds the rows anew and the device may have changed them, so the selected
        // schedule is remembered by id, not by row.
        const quint16 shown_id = has_selection() ? model->get_item(first_selected()).id : 0;
        load_from_device();
        const int row = shown_id != 0 ? model->row_of_id(shown_id) : -1;
        // Row 0 was already selected and shown when the load finished. If the schedule is gone,
        // the first row stays selected.
        if (row > 0) {
            select_row(row);
            emit singal_set_selection_changed(model->index(row, 0));
        }
        return;
    }
    qCDebug(TD_LOG) << model->get_row_count();
    if (adding) {
        // One new schedule at a time.
        ui->btn_add->setEnabled(false);
        ui->table_view_data->setEnabled(false);
        ui->btn_delete->setText(tr("Cancel"));
    }
    const QModelIndex current = current_index();
    if (current.isValid())
        emit singal_set_selection_changed(model->index(current.row(), 0));
}

void class_scheduled_position_setting_main::load_from_device()
{
    model->clear_items();
    reset_editor();
    loaded = false;
    if (logged_in()) {
        emit signal_load();
        // A list that could not be read is read again on the next show.
        loaded = model->last_load_succeeded();
    }
    // Needed after loaded has its final value: the update made while the load ran still saw it as
    // false.
    update_add_button();
    ui->table_view_data->setEnabled(true);
    update_empty_hint();
}

void class_scheduled_position_setting_main::clear_page()
{
    // Also a message to flows that wait in a question or notice: they find loaded false when it
    // closes, and stop.
    loaded = false;
    adding = false;
    model->clear_items();
    reset_editor();
    ui->widget_setting->setEnabled(false);
    ui->btn_add->setEnabled(false);
    ui->btn_delete->setText(tr("Delete"));
    ui->btn_cancel->setVisible(true);
    ui->table_view_data->setEnabled(true);
    update_empty_hint();
    apply_label_colours();
    // Only a shown page's flag is the title bar's; a hidden one was reported clean when it was left.
    if (isVisible())
        emit signal_content_changed(false);
}

void class_scheduled_position_setting_main::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Leaving the page reports it clean, whereas minimising the window, a spontaneous event, keeps
    // the unsaved flag.
    if (!event->spontaneous())
        emit signal_content_changed(false);
}

void class_scheduled_position_setting_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The texts the page sets itself follow its state, not the form.
    if (adding)
        ui->btn_delete->setText(tr("Cancel"));
    update_empty_hint();
}

void class_scheduled_position_setting_main::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_scheduled_position_setting_main::slot_login_status_changed(bool login)
{
    if (!login) {
        clear_page();
        return;
    }
    // A hidden page is not loaded now; showEvent() does it on the next opening, since loaded is
    // still false.
    if (isVisible() && !loaded)
        load_from_device();
}

void class_scheduled_position_setting_main::slot_device_status_changed(bool connected)
{
    if (!connected)
        clear_page();
}

// Called by the model after a load that brought rows, and by the delete button after a new
// schedule was dropped. Results other than 1 are ignored.
void class_scheduled_position_setting_main::slot_panel_preferences_status(int result)
{
    if (result != 1)
        return;
    if (model->get_row_count() == 0) {
        qCDebug(TD_LOG) << "33333333333333333false";
        ui->widget_setting->setEnabled(false);
        ui->label_weekday->setStyleSheet(gray_label);
    } else {
        qCDebug(TD_LOG) << "222222222222222true";
        ui->widget_setting->setEnabled(true);
        // Selecting alone does not fill the editor. The signal sends the row through the model's
        // click handler, which answers with the schedule to show.
        select_row(0);
        emit singal_set_selection_changed(model->index(0, 0));
    }
    update_add_button();
}

// Selects columns 0 and 1 of one row and then moves the current index there, with NoUpdate so that
// the selection stays as set. Both matter: slot_edit() compares with the selected row, while
// set_mark() and edited_record() use the current one. Call it before singal_set_selection_changed,
// or the editor is compared with the wrong row while it fills.
void class_scheduled_position_setting_main::select_row(int row)
{
    QItemSelectionModel* selection = ui->table_view_data->selectionModel();
    selection->select(QItemSelection(model->index(row, 0), model->index(row, 1)),
                      QItemSelectionModel::ClearAndSelect);
    selection->setCurrentIndex(model->index(row, 0), QItemSelectionModel::NoUpdate);
}

QModelIndex class_scheduled_position_setting_main::current_index() const
{
    return ui->table_view_data->currentIndex();
}

QModelIndex class_scheduled_position_setting_main::first_selected() const
{
    // value(0) gives an invalid index when nothing is selected, where at(0) would be out of range.
    return ui->table_view_data->selectionModel()->selectedIndexes().value(0);
}

bool class_scheduled_position_setting_main::has_selection() const
{
    return ui->table_view_data->selectionModel()->hasSelection();
}

void class_scheduled_position_setting_main::update_empty_hint()
{
    const bool empty = model->get_row_count() == 0;
    // Before the list was read the page invites nobody to add to it.
    ui->label_empty_list->setText(QStringLiteral("<p style='line-height:24px'>") +
                                  tr("Please push \"add\" button to Set a Scheduled positioning.") +
                                  QStringLiteral("</p>"));
    ui->label_empty_list->setVisible(empty && loaded);
    ui->table_view_data->setVisible(!empty || !loaded);
}

void class_scheduled_position_setting_main::update_add_button()
{
    // Off until a load succeeded, so that nothing is added to a list of unknown length.
    ui->btn_add->setEnabled(loaded && !adding && model->get_row_count() < max_schedules);
}

void class_scheduled_position_setting_main::apply_label_colours()
{
    const QString colour =
        ui->widget_setting->isEnabled() ? QStringLiteral("color:black") : QStringLiteral("color:gray");
    for (QLabel* label : {ui->label_13, ui->label_5, ui->label_weekday, ui->label_name})
        label->setStyleSheet(colour);
}

void class_scheduled_position_setting_main::slot_data_list_changed(int change)
{
    Q_UNUSED(change);
    update_add_button();
}

// --- time slider and couplings ---

int class_scheduled_position_setting_main::text_number(const QString& text)
{
    // toInt() gives 0 for text that is not a number, so an empty field counts as 0.
    return text.toInt();
}

// Splits the slider's minute of the day over the two fields: 125 gives hour 2 and minute 5.
void class_scheduled_position_setting_main::slot_set_time_spinbox(int value)
{
    // Only the user's own moves: filling the editor sets the slider directly.
    if (!ui->horslider_time->hasFocus())
        return;
    ui->spinbox_hour->setTime(QTime(value / 60, 0));
    ui->spinbox_minite->setTime(QTime(0, value % 60));
}

// The way back: hour 2 and minute 5 set the slider to 125. The focus tests in both slots stop the
// echo: the slider moved from here has no focus, so slot_set_time_spinbox() returns and this slot
// is not entered again under the lock.
void class_scheduled_position_setting_main::slot_set_time_slider()
{
    if (!ui->spinbox_hour->hasFocus() && !ui->spinbox_minite->hasFocus())
        return;
    QMutexLocker lock(&slider_mutex);
    ui->horslider_time->setValue(text_number(ui->spinbox_hour->text()) * 60 +
                                 text_number(ui->spinbox_minite->text()));
}

void class_scheduled_position_setting_main::on_checkbox_show_details_clicked()
{
    ui->widget_details->setVisible(ui->checkbox_show_details->isChecked());
}

void class_scheduled_position_setting_main::slot_is_set_date()
{
    const bool on = ui->checkbox_set_date->isChecked();
    ui->date_edit_from->setEnabled(on);
    ui->date_edit_to->setEnabled(on);
}

void class_scheduled_position_setting_main::slot_is_set_time_range()
{
    if (!ui->checkbox_time_range->isChecked()) {
        ui->stacked_widget->setCurrentIndex(0);
        return;
    }
    ui->stacked_widget->setCurrentIndex(1);
    // A new schedule starts with values that fit together: interval 30, end minute 31. An existing
    // one keeps the values fill_editor() gave it.
    if (adding) {
        ui->spinbox_hour_interval->setValue(0);
        ui->spinbox_minite_interval->setValue(30);
        ui->spinbox_minute_to->setTime(QTime(0, 31));
    }
}

void class_scheduled_position_setting_main::slot_set_cancel_state(bool changed)
{
    if (!has_selection())
        return;
    if (changed) {
        ui->btn_save->setEnabled(true);
        ui->btn_cancel->setEnabled(true);
    } else {
        ui->btn_save->setEnabled(false);
        // Adding hides Cancel, so the clean state has to show it again before it is disabled.
        ui->btn_cancel->setVisible(true);
        ui->btn_cancel->setEnabled(false);
    }
}

// --- input checks ---

void class_scheduled_position_setting_main::set_mark(bool valid)
{
    // The mark goes to the current row and is dropped when there is none. It holds the result of
    // the latest check, not the sum of them, which is why Save relies on form_valid().
    model->set_item_valid(current_index(), valid);
}

// Packs the week into one byte with checkbox_mon as bit 0 and checkbox_sun as bit 6; those two
// alone give 1 + 64 = 65, the full week gives 127. The order of the boxes must match the array in
// set_day_boxes().
quint8 class_scheduled_position_setting_main::day_mask() const
{
    quint8 mask = 0;
    const QCheckBox* boxes[] = {ui->checkbox_mon, ui->checkbox_tue, ui->checkbox_web, ui->checkbox_thu,
                                ui->checkbox_fri, ui->checkbox_sat, ui->checkbox_sun};
    for (int bit = 0; bit < 7; ++bit)
        if (boxes[bit]->isChecked())
            mask |= quint8(1u << bit);
    return mask;
}

// Unpacks the mask into the boxes and derives the every-day box from it. setChecked() does not
// emit clicked, so slot_day_fo_week_changed() does not run for a half-set week. mark is false when
// the editor shows no row, and then the row's valid flag is left alone.
void class_scheduled_position_setting_main::set_day_boxes(quint8 mask, bool mark)
{
    QCheckBox* boxes[] = {ui->checkbox_mon, ui->checkbox_tue, ui->checkbox_web, ui->checkbox_thu,
                          ui->checkbox_fri, ui->checkbox_sat, ui->checkbox_sun};
    for (int bit = 0; bit < 7; ++bit)
        boxes[bit]->setChecked(mask & (1u << bit));
    if (mask == 127) {
        ui->checkbox_all_day->setChecked(true);
    } else {
        ui->checkbox_all_day->setChecked(false);
        if (mask == 0) {
            ui->label_weekday->setStyleSheet(red_label);
            if (mark)
                set_mark(false);
            return;
        }
    }
    ui->label_weekday->setStyleSheet(black_label);
    if (mark)
        set_mark(true);
}

void class_scheduled_position_setting_main::slot_day_fo_week_changed()
{
    const quint8 mask = day_mask();
    set_mark(true);
    if (mask == 0) {
        ui->label_weekday->setStyleSheet(red_label);
        set_mark(false);
    }
    // Taking checkbox_sun out of a full week leaves 127 - 64 = 63 and so clears the every-day box
    // as well.
    ui->checkbox_all_day->setChecked(mask == 127);
    if (mask != 0)
        ui->label_weekday->setStyleSheet(black_label);
}

void class_scheduled_position_setting_main::slot_every_day_changed()
{
    set_day_boxes(ui->checkbox_all_day->isChecked() ? 127 : 0);
}

void class_scheduled_position_setting_main::slot_ui_restriction()
{
    if (!ui->line_edit_pos_name->text().isEmpty()) {
        ui->label_name->setStyleSheet(black_label);
        set_mark(true);
    } else {
        ui->label_name->setStyleSheet(red_label);
        set_mark(false);
    }
    time_range_check();
}

void class_scheduled_position_setting_main::slot_set_interval_time()
{
    time_range_check();
}

// Compares the interval with the length of the range, in minutes. From 08:00 to 08:31 the span is
// 31: an interval of 30 passes, 31 fails. It colours the label and sets the row's mark on the way,
// also when the range page is hidden, so a caller that wants just the answer changes these too.
bool class_scheduled_position_setting_main::time_range_check()
{
    const int start =
        text_number(ui->spinbox_hour_from->text()) * 60 + text_number(ui->spinbox_minute_from->text());
    const int end =
        text_number(ui->spinbox_hour_to->text()) * 60 + text_number(ui->spinbox_minute_to->text());
    const int hours = ui->spinbox_hour_interval->value();
    const int minutes = ui->spinbox_minite_interval->value();
    const int interval = hours * 60 + minutes;
    // A range that crosses midnight, or whose ends are equal (the whole day).
    int span = end - start;
    // 22:00 to 06:00 is 360 - 1320 = -960, and adding 1440 gives the 480 minutes across midnight.
    // Equal ends give 1440.
    if (start >= end)
        span += 1440;
    const bool below_span = interval < span;
    ui->label_5->setStyleSheet(below_span ? black_label : red_label);
    set_mark(below_span);
    // An interval of 0 is below every span and would pass, so it is refused separately.
    if (hours == 0 && minutes == 0) {
        ui->label_5->setStyleSheet(red_label);
        set_mark(false);
    }
    return interval > 0 && below_span;
}

bool class_scheduled_position_setting_main::date_check()
{
    if (!form_ready)
        return date_range_ok;
    if (ui->date_edit_to->date() < ui->date_edit_from->date()) {
        ui->label_13->setStyleSheet(QStringLiteral("color:red"));
        set_mark(false);
        date_range_ok = false;
    } else {
        ui->label_13->setStyleSheet(black_label);
        set_mark(true);
        date_range_ok = true;
    }
    return date_range_ok;
}

void class_scheduled_position_setting_main::slot_date_edit_restriction_start()
{
    date_check();
}

void class_scheduled_position_setting_main::slot_date_edit_restriction_end()
{
    date_check();
}

void class_scheduled_position_setting_main::on_checkbox_set_date_clicked(bool checked)
{
    if (checked) {
        date_check();
        return;
    }
    // Without an end date the two dates are not judged, so an earlier red result must not keep
    // form_valid() false.
    ui->label_13->setStyleSheet(black_label);
    date_range_ok = true;
}

bool class_scheduled_position_setting_main::form_valid()
{
    // date_range_ok is the stored result of the last date check, not a new one. time_range_check()
    // runs if a range is in use and the other tests passed.
    return day_mask() != 0 && !ui->line_edit_pos_name->text().isEmpty() && date_range_ok &&
           (!ui->checkbox_time_range->isChecked() || time_range_check());
}

// --- editor and record ---

void class_scheduled_position_setting_main::collect_editor(class_positioning_scheduled& record) const
{
    // Takes over dates and times alone. Name, days and the digits that stand for a missing end
    // date are left to the two callers, which fill the digits differently.
    record.start_date = ui->date_edit_from->date();
    if (ui->checkbox_set_date->isChecked()) {
        record.has_end_date = true;
        record.end_date = ui->date_edit_to->date();
        record.end_date_ful_str = eight_digits(record.end_date);
    } else {
        record.has_end_date = false;
    }
    if (ui->checkbox_time_range->isChecked()) {
        record.start_time =
            QTime(text_number(ui->spinbox_hour_from->text()), text_number(ui->spinbox_minute_from->text()));
        record.end_time =
            QTime(text_number(ui->spinbox_hour_to->text()), text_number(ui->spinbox_minute_to->text()));
        record.interval =
            quint16(ui->spinbox_hour_interval->value() * 60 + ui->spinbox_minite_interval->value());
    } else {
        record.start_time =
            QTime(text_number(ui->spinbox_hour->text()), text_number(ui->spinbox_minite->text()));
        // A single fix has equal start and end and the interval 1440, the value by which
        // fill_editor() recognises it.
        record.end_time = record.start_time;
        record.interval = 1440;
    }
}

class_positioning_scheduled class_scheduled_position_setting_main::record_from_editor() const
{
    // The base of every record the page builds from its editor.
    class_positioning_scheduled record =
        class_scheduled_position_data_model::new_record(QStringLiteral("name"));
    collect_editor(record);
    record.name = ui->line_edit_pos_name->text();
    record.week_days = day_mask();
    if (!ui->checkbox_set_date->isChecked())
        record.end_date_ful_str = no_end_date;
    return record;
}

class_positioning_scheduled class_scheduled_position_setting_main::edited_record() const
{
    // Starts from the stored schedule, so that fields not set from the editor, such as id and
    // state, survive the edit.
    class_positioning_scheduled record = model->get_item(current_index());
    collect_editor(record);
    if (!ui->checkbox_set_date->isChecked()) {
        // Two cases without an end date. If the schedule had one when shown, the user has removed
        // it, and the start date in the field is the real one. Otherwise the field was filled with
        // today's date, and saving that would move the schedule's start.
        if (shown_has_end_date) {
            record.start_date = ui->date_edit_from->date();
            record.end_date_ful_str = no_end_date;
        } else {
            // The editor shows today then; the schedule keeps the start date it has.
            record.start_date = shown_start_date;
        }
    }
    record.name = ui->line_edit_pos_name->text();
    record.week_days = day_mask();
    return record;
}

// Copies a schedule into the fields, both on the single-time page and on the range page, so that
// switching between them starts from its times. Changed fields still reach slot_edit(), so the row
// must be selected beforehand for that comparison to make sense.
void class_scheduled_position_setting_main::fill_editor(const class_positioning_scheduled& record)
{
    form_ready = false;
    ui->btn_delete->setText(tr("Delete"));
    const QTime start = record.start_time;
    const QTime end = record.end_time;
    ui->spinbox_hour_from->setTime(QTime(start.hour(), 0));
    ui->spinbox_hour->setTime(QTime(start.hour(), 0));
    ui->spinbox_minute_from->setTime(QTime(0, start.minute()));
    ui->spinbox_minite->setTime(QTime(0, start.minute()));
    ui->spinbox_hour_to->setTime(QTime(end.hour(), 0));
    ui->spinbox_minute_to->setTime(QTime(0, end.minute()));
    ui->horslider_time->setValue(start.hour() * 60 + start.minute());

    if (record.has_end_date) {
        ui->checkbox_set_date->setChecked(true);
        ui->date_edit_from->setEnabled(true);
        ui->date_edit_to->setEnabled(true);
        ui->date_edit_from->setDate(record.start_date);
        // From the digits: the record's end date stands at 7999-12-31 for years from 8000.
        ui->date_edit_to->setDate(date_of_digits(record.end_date_ful_str));
        // date_check() does nothing while form_ready is false, so its test is made here, once both
        // dates are in place.
        const bool ok = !(ui->date_edit_to->date() < ui->date_edit_from->date());
        ui->label_13->setStyleSheet(ok ? black_label : QStringLiteral("color:red"));
        set_mark(ok);
        date_range_ok = ok;
    } else {
        ui->checkbox_set_date->setChecked(false);
        ui->date_edit_from->setDate(QDate::currentDate());
        ui->date_edit_to->setDate(QDate::currentDate());
        ui->date_edit_from->setEnabled(false);
        ui->date_edit_to->setEnabled(false);
        ui->label_13->setStyleSheet(black_label);
        date_range_ok = true;
    }
    ui->line_edit_pos_name->setText(record.name);
    set_day_boxes(record.week_days);
    // 1440 means no range. The hidden range page is still prepared so that a later tick finds
    // usable values: an end at 08:00 becomes 08:31, a span of 31 minutes over the interval of 30.
    // From minute 29 on, the sum passes 59 and the end stays as it is; equal to the start, it
    // counts as a whole day.
    if (record.interval == 1440) {
        ui->checkbox_time_range->setChecked(false);
        ui->stacked_widget->setCurrentIndex(0);
        ui->spinbox_hour_interval->setValue(0);
        ui->spinbox_minite_interval->setValue(30);
        if (end.minute() + 31 <= 59)
            ui->spinbox_minute_to->setTime(QTime(0, end.minute() + 31));
    } else {
        ui->checkbox_time_range->setChecked(true);
        ui->spinbox_hour_interval->setValue(record.interval / 60);
        ui->spinbox_minite_interval->setValue(record.interval % 60);
        ui->stacked_widget->setCurrentIndex(1);
    }
    form_ready = true;
}

void class_scheduled_position_setting_main::slot_show_item_data(bool row_changed,
                                                                class_positioning_scheduled item)
{
    Q_UNUSED(row_changed);
    // Kept for edited_record(), which cannot tell from the fields what start date the schedule
    // had.
    shown_has_end_date = item.has_end_date;
    shown_start_date = item.start_date;
    fill_editor(item);
}

// Unsaved changes are found by comparing, not by a flag set on input: typing a name back to what
// it was makes the page clean again. Without a selected row the answer is false.
bool class_scheduled_position_setting_main::editor_differs() const
{
    if (!has_selection())
        return false;
    const class_positioning_scheduled row = model->get_item(first_selected());
    // The record built here has valid 1, so a row whose mark was cleared counts as changed too.
    const class_positioning_scheduled shown = record_from_editor();
    if (row.has_end_date != shown.has_end_date || row.name != shown.name || row.interval != shown.interval ||
        row.week_days != shown.week_days)
        return true;
    // The end dates compare by their digits (below): the record's own end date
    // stands at 7999-12-31 for every year from 8000, the editor shows the digits.
    if (row.has_end_date && shown.has_end_date && row.start_date != shown.start_date)
        return true;
    return row.start_time != shown.start_time || row.end_time != shown.end_time ||
           row.end_date_ful_str != shown.end_date_ful_str || row.valid != shown.valid;
}

void class_scheduled_position_setting_main::slot_edit()
{
    if (has_selection())
        emit signal_content_changed(editor_differs());
}

// --- the flows ---

bool class_scheduled_position_setting_main::ask_leave_unsaved()
{
    class_message_box box(tr("Confirmation"), tr("Do you want to quit without saving?"),
                          QMessageBox::Ok | QMessageBox::Cancel);
    // A logout while the question was open has emptied the page already.
    return box.exec() == QMessageBox::Ok && loaded;
}

// exec() waits while events are still handled, so a logout can empty the page here as well;
// callers that go on to use the list test loaded afterwards.
void class_scheduled_position_setting_main::show_notice(const QString& text)
{
    class_message_box_fade notice(text, true);
    notice.exec();
}

// Saves along one of two paths. A new schedule is built from the fields alone and gets its id from
// the device; an existing one is built on its stored row. Input that fails form_valid() is not
// sent, and no message appears.
void class_scheduled_position_setting_main::on_btn_save_clicked()
{
    if (!form_valid() || !logged_in())
        return;
    if (adding) {
        class_positioning_scheduled record = record_from_editor();
        record.state = 1;
        record.id = 0;
        // A schedule the device did not take stays new: Save tries again, Cancel drops it.
        if (!model->add_item(record)) {
            class_failure_message::show(tr("Failed to add the schedule."),
                                        class_failure_message::device_cause(model->last_device_status()));
            return;
        }
        adding = false;
        show_notice(tr("Saved successfully."));
        // The page was emptied while the notice was open, so there is no row left to select.
        if (!loaded)
            return;
        emit signal_content_changed(false);
        update_add_button();
        ui->table_view_data->setEnabled(true);
        ui->btn_delete->setText(tr("Delete"));
        // The new row was the last one and add_item() has put the record in its place. Showing it
        // again fills the editor from the stored row, which now has an id.
        const int last = model->get_row_count() - 1;
        select_row(last);
        emit singal_set_selection_changed(model->index(last, 0));
        update_empty_hint();
        return;
    }
    if (!current_index().isValid())
        return;
    class_positioning_scheduled record = edited_record();
    if (!model->edit_item(record)) {
        // The edits stay on screen, and so does their flag.
        qCDebug(TD_LOG) << "Saved failed!";
        if (model->last_device_status() != NORVIK_OK)
            class_failure_message::show(tr("Failed to save the schedule."),
                                        class_failure_message::device_cause(model->last_device_status()));
        return;
    }
    show_notice(tr("Saved successfully."));
    if (!loaded)
        return;
    emit signal_content_changed(false);
    update_empty_hint();
}

void class_scheduled_position_setting_main::slot_switch_setting_update()
{
    on_btn_save_clicked();
}

void class_scheduled_position_setting_main::on_btn_add_clicked()
{
    if (!loaded || !logged_in())
        return;
    if (has_selection()) {
        ui->table_view_data->selectionModel()->setCurrentIndex(model->index(first_selected().row(), 0),
                                                               QItemSelectionModel::NoUpdate);
        if (editor_differs() && !ask_leave_unsaved())
            return;
    }
    ui->label_empty_list->hide();
    ui->table_view_data->show();
    adding = true;
    qCDebug(TD_LOG) << "88888888888888888true";
    ui->widget_setting->setEnabled(true);
    reset_editor();
    ui->btn_add->setEnabled(false);
    // The model appends the new row before emit returns, so the last row below is the new one.
    emit signal_add_btn_clicked();
    emit signal_content_changed(true);
    const int last = model->get_row_count() - 1;
    select_row(last);
    emit singal_set_selection_changed(model->index(last, 0));
    // The list is locked until the new schedule is saved or dropped, so a click cannot move the
    // selection away.
    ui->table_view_data->setEnabled(false);
    // Comes after the selection signal, because fill_editor() has just set the text to Delete.
    ui->btn_delete->setText(tr("Cancel"));
    ui->btn_cancel->hide();
}

// One button with two jobs. While a schedule is being added it drops the new row, which the device
// does not know; otherwise it deletes the schedule on the device after a question.
void class_scheduled_position_setting_main::on_btn_delete_clicked()
{
    const QModelIndex current = current_index();
    if (!current.isValid())
        return;
    if (adding) {
        if (!ask_leave_unsaved())
            return;
        emit signal_cancel_btn_clicked();
        adding = false;
        reset_editor();
        update_add_button();
        emit signal_content_changed(false);
        ui->table_view_data->setEnabled(true);
        const int rows = model->get_row_count();
        if (rows > 0)
            select_row(rows - 1);
        else
            ui->table_view_data->selectionModel()->clear();
        ui->btn_delete->setText(tr("Delete"));
        // Used as if a load had finished: with rows left, the first is selected and shown; with
        // none, the editor is disabled.
        slot_panel_preferences_status(1);
        date_range_ok = true;
        apply_label_colours();
        update_empty_hint();
        return;
    }

    const class_positioning_scheduled item = model->get_item(current);
    // The name is the user's text, not markup.
    class_message_box box(tr("Delete confirmation"),
                          QStringLiteral("<p style='line-height:21px'>") + item.name.toHtmlEscaped() +
                              tr(" will be deleted") + QStringLiteral("</p>"),
                          QMessageBox::Ok | QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok || !loaded)
        return;
    // Found again by its id: the list may have changed while the question was open.
    const int row = model->row_of_id(item.id);
    if (row < 0)
        return;
    const bool deleted = model->delete_item(model->index(row, 0));
    ui->table_view_data->selectionModel()->clearSelection();
    if (deleted) {
        show_notice(tr("Deleted successfully."));
        if (!loaded)
            return;
        emit signal_content_changed(false);
    } else {
        qCDebug(TD_LOG) << "Delete failed!";
        if (model->last_device_status() != NORVIK_OK)
            class_failure_message::show(tr("Failed to delete the schedule."),
                                        class_failure_message::device_cause(model->last_device_status()));
    }
    const int rows = model->get_row_count();
    if (rows == 0) {
        qCDebug(TD_LOG) << "6666666666666666false";
        reset_editor();
        ui->widget_setting->setEnabled(false);
        ui->label_weekday->setStyleSheet(gray_label);
    } else {
        qCDebug(TD_LOG) << "77777777777777777777true";
        ui->widget_setting->setEnabled(true);
        // The row that moved up takes the place of the deleted one. Counted from 0, deleting row 4
        // of five leaves four rows, and row 3 is shown. After a failed deletion the same row is
        // shown again.
        const int shown = std::min(row, rows - 1);
        select_row(shown);
        emit singal_set_selection_changed(model->index(shown, 0));
    }
    apply_label_colours();
    update_empty_hint();
}

void class_scheduled_position_setting_main::on_btn_cancel_clicked()
{
    emit signal_content_changed(false);
    if (!has_selection())
        return;
    const class_positioning_scheduled item = model->get_item(first_selected());
    qCDebug(TD_LOG) << "vortel fresh_ui" << item.id;
    qCDebug(TD_LOG) << "vortel fresh_ui name" << item.name;
    // Refills the fields straight from the stored row, past the model's click handler, which keeps
    // its record of the last click.
    slot_show_item_data(false, item);
}

// Drops a new schedule if one is being added, puts buttons, list and labels back to their normal
// state and reports the page clean.
void class_scheduled_position_setting_main::slot_remove_dirty()
{
    qCDebug(TD_LOG) << "current_index: " << current_index().row();
    ui->table_view_data->setEnabled(true);
    ui->btn_delete->setText(tr("Delete"));
    ui->label_13->setStyleSheet(black_label);
    date_range_ok = true;
    ui->btn_save->setEnabled(true);
    ui->checkbox_show_details->setChecked(false);
    ui->date_edit_from->setDate(QDate::currentDate());
    ui->date_edit_to->setDate(QDate::currentDate());
    if (adding) {
        const int row = current_index().row();
        // The new row is the last, so row 0 means that it is the only one and the editor goes
        // empty. Otherwise the row above is shown first, and the new row is removed after that,
        // when it is no longer selected.
        if (row <= 0) {
            qCDebug(TD_LOG) << "555555555555555false";
            reset_editor();
            ui->widget_setting->setEnabled(false);
            ui->label_weekday->setStyleSheet(gray_label);
        } else {
            qCDebug(TD_LOG) << "44444444444true";
            select_row(row - 1);
            ui->widget_setting->setEnabled(true);
            emit singal_set_selection_changed(model->index(row - 1, 0));
        }
        emit signal_cancel_btn_clicked();
    }
    // Counted after the new row has gone; a list without schedules disables the editor.
    ui->widget_setting->setEnabled(model->get_row_count() >= 1);
    apply_label_colours();
    adding = false;
    update_add_button();
    update_empty_hint();
    emit signal_content_changed(false);
}

// Decides what a press on the list does. On the shown row, a press on the name leaves the edits
// alone and one on the icon goes to the model. On another row, the press is passed on at once if
// nothing is unsaved; otherwise the user is asked first.
void class_scheduled_position_setting_main::slot_tableview_click(const QModelIndex& clicked)
{
    QItemSelectionModel* selection = ui->table_view_data->selectionModel();
    if (has_selection()) {
        const int selected_row = first_selected().row();
        // The press has already moved the view's current index to the pressed cell. It goes back
        // to the shown row, so that checks running meanwhile do not mark the wrong schedule.
        selection->setCurrentIndex(model->index(selected_row, 1), QItemSelectionModel::NoUpdate);
        if (clicked.row() == selected_row) {
            // The on/off icon of the shown schedule.
            if (clicked.column() == 1) {
                selection->setCurrentIndex(clicked, QItemSelectionModel::NoUpdate);
                emit singal_set_selection_changed(clicked);
            }
        } else if (!editor_differs()) {
            select_row(clicked.row());
            selection->setCurrentIndex(clicked, QItemSelectionModel::NoUpdate);
            // The pressed column is kept, so a press on another row's icon asks the model to
            // switch that schedule at once.
            emit singal_set_selection_changed(clicked);
        } else if (ask_leave_unsaved() && clicked.row() < model->get_row_count()) {
            select_row(clicked.row());
            // After a question the row is passed on with column 0: discarding edits does not also
            // switch the schedule.
            emit singal_set_selection_changed(model->index(clicked.row(), 0));
            emit signal_content_changed(false);
        }
    }
    if (has_selection()) {
        const int selected_row = first_selected().row();
        // If the user stayed, the current index returns to the shown row: with row 2 shown and row
        // 5 pressed it ends at row 2, column 0.
        selection->setCurrentIndex(clicked.row() == selected_row ? clicked : model->index(selected_row, 0),
                                   QItemSelectionModel::NoUpdate);
    }
}

// Reached when the icon of the shown row was pressed. The record comes from the editor, so unsaved
// edits are written together with the switch; input that fails form_valid() sends nothing.
void class_scheduled_position_setting_main::slot_get_current_position(bool row_changed)
{
    Q_UNUSED(row_changed);
    if (!current_index().isValid())
        return;
    if (ui->line_edit_pos_name->text().isEmpty()) {
        ui->line_edit_pos_name->setFocus();
        return;
    }
    class_positioning_scheduled record = edited_record();
    if (!model->update_pos(form_valid(), record))
        return;
    // The editor's content went with the switch: it is saved now.
    slot_edit();
    show_notice(tr("Saved successfully."));
}

void class_scheduled_position_setting_main::slot_change_switch_only()
{
    show_notice(tr("Saved successfully."));
}

// The model changes a row after the device has agreed, so there is no icon to set back here.
void class_scheduled_position_setting_main::slot_switch_refused(int status)
{
    class_failure_message::show(tr("Failed to save the schedule."),
                                class_failure_message::device_cause(status));
}
