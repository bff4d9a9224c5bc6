/*
 * Runs the history page: it decides when the device's log is read, exported or cleared, and shows
 * the records of one type at a time. The records of all types stay together in record_model, and
 * choosing a type sets the filter, the headers and the columns over them. Two flags steer the
 * page: logged_in gates the reads, export and clear, and loaded tells whether the log has been
 * read; both drop on a logout or a disconnect. A read first empties the table and then waits for a
 * one-shot timer, whose timeout runs load().
 */
#include "class_history_device_setting_main.h"

#include "class_failure_message.h"
#include "class_history_listmodel.h"
#include "class_itemdelegate.h"
#include "class_message_box.h"
#include "class_message_box_fade.h"
#include "class_style_sheet.h"
#include "class_table_sort_filter.h"
#include "class_tablemodel.h"
#include "norvik_error.h"
#include "td_log.h"
#include "ui_class_history_device_setting_main.h"

#include <QEvent>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QShowEvent>

namespace {

constexpr int load_delay_ms = 10;

} // namespace

class_history_device_setting_main::class_history_device_setting_main(class_bl_interface* bl_interface,
                                                                     QWidget* parent)
    : QWidget(parent), ui(new Ui::class_history_device_setting_main), bl_interface(bl_interface)
{
    ui->setupUi(this);
    // The type list and the buttons under it are 258 px wide at 96 DPI and
    // widen as the font grows with the DPI: the longest type name keeps the
    // lines it has at 96 DPI instead of leaving a last character on its own.
    const int list_width = qMax(258, qRound(258 * ui->listView->logicalDpiX() / 96.0));
    // At 144 DPI the width is 258 * 1.5 = 387 px; below 96 DPI qMax keeps it at 258.
    ui->listView->setFixedWidth(list_width);
    ui->widget->setFixedWidth(list_width);
    // The destructor deletes list_model and record_model; sort_filter and delegate are children of
    // the page and go with it.
    list_model = new class_history_listmodel(bl_interface);
    ui->listView->setModel(list_model);
    record_model = new class_tablemodel(bl_interface);
    sort_filter = new class_table_sort_filter(this);
    sort_filter->setSourceModel(record_model);
    ui->listView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableView->setModel(sort_filter);
    delegate = new class_itemdelegate(this);
    ui->tableView->setItemDelegate(delegate);
    loaded = logged_in = false;

    // Starting the timer again before it fires restarts the wait, so start_load() calls in quick
    // succession end in one read.
    load_timer.setSingleShot(true);
    load_timer.setInterval(load_delay_ms);
    connect(&load_timer, &QTimer::timeout, this, &class_history_device_setting_main::load);
}

class_history_device_setting_main::~class_history_device_setting_main()
{
    // The view goes with the page; it must not outlive the models it shows.
    ui->tableView->setModel(nullptr);
    ui->listView->setModel(nullptr);
    sort_filter->setSourceModel(nullptr);
    // This frees only the form's pointers. The views are child widgets, destroyed after this body,
    // so they had to let go of the models before the deletes below.
    delete ui;
    delete list_model;
    delete record_model;
}

// Disabling drops both flags and the rows. Enabling makes sure a type is chosen, sets the buttons
// and applies the chosen type again.
void class_history_device_setting_main::update_widget_state(bool enabled)
{
    if (!enabled) {
        logged_in = loaded = false;
        record_model->clear_records();
        setEnabled(false);
        return;
    }
    QItemSelectionModel* selection = ui->listView->selectionModel();
    if (selection->selectedIndexes().isEmpty() && list_model->rowCount() >= 1) {
        const QModelIndex first = list_model->index(0, 0);
        // Selecting from code makes the view send no clicked signal, so the slot is called by
        // hand.
        selection->setCurrentIndex(first, QItemSelectionModel::Select);
        on_listView_clicked(first);
    }
    // This counts the records of all types, not the filtered rows: with three records of type 1,
    // Export and Clear stay enabled even while type 0 shows an empty table.
    const bool any = record_model->rowCount() > 0;
    ui->Delete->setEnabled(any);
    ui->export_2->setEnabled(any);
    if (!selection->selectedIndexes().isEmpty())
        on_listView_clicked(selection->selectedIndexes().first());
    setEnabled(true);
}

void class_history_device_setting_main::start_load()
{
    record_model->clear_records();
    // With the table just emptied, this turns Export and Delete off until load() has brought rows.
    update_widget_state(true);
    load_timer.start();
}

void class_history_device_setting_main::load()
{
    // A logout between the show and this read: nothing is read from the device.
    if (!logged_in)
        return;
    // After a failed read loaded stays false, so the next show of the page tries again.
    loaded = record_model->load_history();
    if (!loaded)
        qCDebug(TD_LOG) << "vortel The historylog load failed!";
    update_widget_state(logged_in);
}

// A page that was hidden at login gets its first read here; once loaded, showing it again keeps
// the rows.
void class_history_device_setting_main::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!logged_in)
        update_widget_state(false);
    else if (!loaded)
        start_load();
}

void class_history_device_setting_main::slot_init_login_status(bool login)
{
    if (!login) {
        update_widget_state(false);
        logged_in = false;
        return;
    }
    if (isVisible())
        start_load();
    // Setting this after start_load() is early enough: load() runs from the timer, once control is
    // back in the event loop. Were it still false then, load() would return without reading.
    logged_in = true;
}

// A disconnect closes the gate that load, export and clear test. A new connection does not open it
// again; that takes slot_init_login_status(true).
void class_history_device_setting_main::slot_device_status_changed(bool connected)
{
    if (!connected)
        loaded = logged_in = false;
}

// The row number is the history type. The filter picks the rows by it and the table model the
// headers, so both must be given the same value.
void class_history_device_setting_main::on_listView_clicked(QModelIndex index)
{
    const int type = index.row();
    sort_filter->slot_set_history_type(type);
    record_model->slot_set_history_type(type);
    ui->tableView->slot_hiden_Column(type);
}

void class_history_device_setting_main::on_export_2_clicked()
{
    QFileDialog dialog(this, tr("Save File"), QString(), tr("TXT file(*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // As the Windows dialog does for its filter, a name without an extension gets ".txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString name = dialog.selectedFiles().first();
    // A logout while the dialog was open has emptied the table: nothing to write.
    if (name.isEmpty() || !logged_in)
        return;
    // The result is a file error number, not a device status, hence file_cause() here and
    // device_cause() after a failed clear.
    const int error = record_model->export_to_file(name);
    if (error == 0) {
        class_message_box_fade(tr("Exported successfully."), true).exec();
        return;
    }
    qCDebug(TD_LOG) << "vortel The history export failed!";
    class_failure_message::show(tr("Failed to export the history."),
                                class_failure_message::file_cause(error));
}

void class_history_device_setting_main::on_Delete_clicked()
{
    class_message_box question(tr("Attention"), tr("Do you want to clear all the history?"),
                               QMessageBox::Ok | QMessageBox::Cancel);
    // The login is tested after the question because the box runs its own event loop, in which a
    // logout can arrive.
    if (question.exec() != QMessageBox::Ok || !logged_in)
        return;
    const int status = record_model->delete_history();
    if (status == NORVIK_OK) {
        class_message_box_fade(tr("Cleared successfully."), true).exec();
    } else {
        qCDebug(TD_LOG) << "vortel The history clear failed!";
        class_failure_message::show(tr("Failed to clear the history."),
                                    class_failure_message::device_cause(status));
    }
    update_widget_state(logged_in);
}

void class_history_device_setting_main::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_history_device_setting_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The form's call does not reach texts served by the models, so each is told to have its views
    // read again. The records are not parsed anew; their cell texts stay as they are.
    list_model->retranslate();
    record_model->refresh_header();
}
