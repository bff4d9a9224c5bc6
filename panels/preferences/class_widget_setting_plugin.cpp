/*
 * Turns clicks on two buttons into signal_select_panel() with a fixed index: 0 for general
 * settings, 1 for alerts. It keeps no record of the chosen panel. setupUi() connects the two
 * on_..._clicked slots by object name, so a button renamed in the form loses its slot.
 */
#include "class_widget_setting_plugin.h"

#include "class_style_sheet.h"
#include "ui_class_widget_setting_plugin.h"

#include <QEvent>

class_widget_setting_plugin::class_widget_setting_plugin(QWidget* parent)
    : QWidget(parent), ui(new Ui::class_widget_setting_plugin)
{
    ui->setupUi(this);
}

class_widget_setting_plugin::~class_widget_setting_plugin()
{
    delete ui;
}

void class_widget_setting_plugin::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_widget_setting_plugin::slot_device_status_changed(bool, class_device_property) {}

void class_widget_setting_plugin::on_button_general_setting_clicked()
{
    emit signal_select_panel(0);
}

void class_widget_setting_plugin::on_button_alert_setting_clicked()
{
    emit signal_select_panel(1);
}

void class_widget_setting_plugin::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
