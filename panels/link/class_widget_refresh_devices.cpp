#include "class_widget_refresh_devices.h"

#include "class_bl_interface.h"
#include "class_get_devices_thread.h"
#include "class_message_box.h"
#include "class_style_sheet.h"
#include "class_table_model_device_record.h"
#include "ui_class_widget_refresh_devices.h"

#include <QItemSelectionModel>

class_widget_refresh_devices::class_widget_refresh_devices(QWidget* parent)
    : QWidget(parent), model(nullptr), ui(new Ui::class_widget_refresh_devices), bl_interface(nullptr),
      search_thread(nullptr), searching(false), refresh_pending(false)
{
    ui->setupUi(this);
}

class_widget_refresh_devices::~class_widget_refresh_devices()
{
    // The search reads the model; it must have ended before the model goes.
    if (search_thread)
        search_thread->wait();
    delete ui;
}

void class_widget_refresh_devices::set_bl_interface(class_bl_interface* sdk)
{
    bl_interface = sdk;
    model = new class_table_model_device_record(sdk, this);
    ui->table_view_devices->setModel(model);
    search_thread = new class_get_devices_thread(this);
    connect(search_thread, &QThread::finished, this, &class_widget_refresh_devices::slot_search_finished);

    connect(model, &class_table_model_device_record::signal_get_zero_device, this,
            &class_widget_refresh_devices::slot_get_zero_device);
    connect(model, &class_table_model_device_record::signal_get_single_device, this,
            &class_widget_refresh_devices::slot_get_single_device);
    connect(model, &class_table_model_device_record::signal_get_devices_fail, this,
            &class_widget_refresh_devices::slot_get_devices_fail);
    connect(model, &class_table_model_device_record::signal_get_devices_success, this,
            &class_widget_refresh_devices::slot_get_devices_success);
    connect(model, &class_table_model_device_record::signal_sdk_already_startup, this,
            &class_widget_refresh_devices::slot_sdk_already_startup);
    connect(model, &class_table_model_device_record::signal_sdk_startup_result, this,
            &class_widget_refresh_devices::slot_sdk_startup_result);
    connect(model, &class_table_model_device_record::signal_sdk_shutdown_result, this,
            &class_widget_refresh_devices::slot_sdk_shutdown_result);
    if (sdk) {
        connect(sdk, &class_bl_interface::signal_device_plug_changed, this,
                &class_widget_refresh_devices::on_button_devices_refresh_usb_clicked);
        connect(sdk, &class_bl_interface::signal_device_changed, this,
                &class_widget_refresh_devices::slot_link_changed);
    }

    on_button_devices_refresh_usb_clicked();
}

void class_widget_refresh_devices::on_button_devices_refresh_usb_clicked()
{
    search_shown = true;
    show_search_state();
    ui->button_devices_refresh_usb->repaint();
    emit signal_change_panel(0);
    if (!search_thread)
        return;
    if (searching) {
        refresh_pending = true;
        return;
    }
    searching = true;
    search_thread->start(QThread::InheritPriority);
}

void class_widget_refresh_devices::slot_search_finished()
{
    searching = false;
    if (!refresh_pending)
        return;
    refresh_pending = false;
    on_button_devices_refresh_usb_clicked();
}

void class_widget_refresh_devices::slot_link_changed(bool present)
{
    // A search that runs while the connected device's line drops may list the
    // device on its old port (the SDK puts the connected device first), and a
    // port number that is free again may be the new port of another kind; what
    // it found is out of date, and the search after it decides. The plug monitor
    // would say so too, but only after its next look.
    if (!present && searching)
        refresh_pending = true;
}

void class_widget_refresh_devices::search_ended()
{
    search_shown = false;
    show_search_state();
    ui->button_devices_refresh_usb->repaint();
}

void class_widget_refresh_devices::show_search_state()
{
    ui->button_devices_refresh_usb->setEnabled(!search_shown);
    ui->button_devices_refresh_usb->setText(search_shown ? tr("Search...") : tr("Refresh Device List"));
}

void class_widget_refresh_devices::slot_get_zero_device()
{
    if (refresh_pending) // out of date: the search that follows decides
        return;
    search_ended();
    model->shutdown_device(false);
}

void class_widget_refresh_devices::slot_get_single_device()
{
    if (refresh_pending) // out of date: the search that follows decides
        return;
    search_ended();
    ui->table_view_devices->setCurrentIndex(model->index(0, 0));
    on_table_view_devices_clicked(model->index(0, 0));
}

void class_widget_refresh_devices::slot_get_devices_fail()
{
    if (refresh_pending) // out of date: the search that follows decides
        return;
    search_ended();
    search_failed = true;
    show_select_label();
}

void class_widget_refresh_devices::slot_get_devices_success()
{
    if (refresh_pending) // out of date: the search that follows decides
        return;
    search_ended();
    on_table_view_devices_clicked(QModelIndex());
}

void class_widget_refresh_devices::slot_sdk_already_startup() {}

void class_widget_refresh_devices::on_table_view_devices_clicked(const QModelIndex&)
{
    QItemSelectionModel* selection = ui->table_view_devices->selectionModel();
    if (!model || !selection)
        return;
    const QModelIndexList selected = selection->selectedIndexes();
    if (selected.isEmpty())
        return;
    class_device_property device = class_table_model_device_record::empty_device();
    model->get_device(selected.first(), device);
    if (model->is_current_device(device))
        return;
    model->shutdown_device(false);
    model->startup_device(device);
}

void class_widget_refresh_devices::slot_sdk_startup_result(NORVIK_ERROR is_success,
                                                           class_device_property device_property)
{
    if (is_success == NORVIK_OK) {
        emit signal_sdk_startup_result(0, device_property);
        return;
    }
    emit signal_change_panel(0);
    QString text;
    if (is_success == NORVIK_CHARGING)
        text = tr("RO Vorar can't connect to the phone, The phone is charging battery.");
    else if (is_success == NORVIK_IN_A_CALL)
        text = tr("RO Vorar can't connect to the phone, The phone is calling.");
    else // the row stays "Not Connected"; without a word the user cannot tell why
        text = tr("RO Vorar can't connect to the phone, The phone does not answer. Check the cable and "
                  "refresh the device list.");
    class_message_box box(tr("Information"), text, QMessageBox::Ok, nullptr);
    box.exec();
}

void class_widget_refresh_devices::slot_sdk_shutdown_result(bool is_success, bool is_device_notify)
{
    if (!is_success)
        return;
    emit signal_sdk_shutdown_result(true, is_device_notify);
    emit signal_change_panel(0);
}

void class_widget_refresh_devices::show_select_label()
{
    ui->label_select_device_usb->setText(search_failed ? tr("Please refresh device list")
                                                       : tr("Please select the device"));
}

void class_widget_refresh_devices::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_widget_refresh_devices::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts would say the search is over and the label what the form says.
        ui->retranslateUi(this);
        if (search_thread) // wired: the search's state stands for the form's text
            show_search_state();
        show_select_label();
    }
}
