/*
 * Turns the user's answer into is_ok and is_quit, which the main window's slot_close reads once
 * exec() returns. Only the OK handler sets is_quit, so it counts only while is_ok is true.
 */
#include "class_widget_close_switch.h"

#include "class_config_xml.h"
#include "class_dialog_keys.h"
#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "ui_class_widget_close_switch.h"

#include <QEvent>

class_widget_close_switch::class_widget_close_switch(QWidget* parent)
    : class_widget_frameless_no_move(parent), ui(new Ui::class_widget_close_switch)
{
    ui->setupUi(this);
    class_dialog_keys::set_default(ui->button_close_switch_ok);
    class_dialog_keys::set_cancel(this, ui->button_close_switch_cancel);
    // Stays false unless OK is clicked, so closing the dialog any other way reads as cancelled.
    is_ok = false;
    slot_change_skin(class_skin_map().get_selected_id());
}

class_widget_close_switch::~class_widget_close_switch()
{
    delete ui;
}

void class_widget_close_switch::slot_change_skin(int skin_id)
{
    class_style_sheet::apply_or_report(this,
                                       class_style_sheet::skin_path(this, skin_id, QStringLiteral("main")));
}

void class_widget_close_switch::on_button_close_switch_ok_clicked()
{
    is_quit = !ui->radio_button_close_switch_min->isChecked();
    class_config_xml config(QStringLiteral("app_config.xml"));
    // With the box ticked, "0" in close_ask_switch makes slot_close skip this dialog and follow
    // close_switch: minimise checked gives is_quit false and stores "0", which hides the window;
    // "1" quits. Unticked, neither value is written.
    if (ui->check_box_close_switch_ask->isChecked()) {
        config.set_value(QStringLiteral("close_ask_switch"), QStringLiteral("0"));
        config.set_value(QStringLiteral("close_switch"), QString::number(is_quit ? 1 : 0));
    }
    is_ok = true;
    close();
}

void class_widget_close_switch::on_button_close_switch_cancel_clicked()
{
    is_ok = false;
    close();
}

void class_widget_close_switch::on_button_close_switch_close_clicked()
{
    is_ok = false;
    close();
}

void class_widget_close_switch::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
