/*
 * Ties six buttons to the tab ids and leaves the switching to the base class. A click goes to
 * tab_clicked() with its button's id, while a change made by the hub arrives in
 * slot_plugin_changed(). The current tab and the checked button are set in separate steps, so they
 * can differ until the next re-check.
 */
#include "class_widget_device_setting_plugin.h"

#include "class_style_sheet.h"
#include "td_log.h"
#include "ui_class_widget_device_setting_plugin.h"

#include <QEvent>

class_widget_device_setting_plugin::class_widget_device_setting_plugin(QWidget* parent)
    : class_hub_tab_bar(parent), ui(new Ui::class_widget_device_setting_plugin)
{
    ui->setupUi(this);
    // The buttons exist only after setupUi(), and they are registered before a tab is made
    // current.
    add_tab_button(PANEL_DEVICE_HUB_STATUS, ui->button_status);
    add_tab_button(PANEL_DEVICE_HUB_MEMBER, ui->button_member);
    add_tab_button(PANEL_DEVICE_HUB_GENERAL, ui->button_general);
    add_tab_button(PANEL_DEVICE_HUB_ADVANCED, ui->button_advanced);
    add_tab_button(PANEL_DEVICE_HUB_HISTORY, ui->button_history);
    add_tab_button(PANEL_DEVICE_HUB_MAIL, ui->button_mail);
    set_current_tab(PANEL_DEVICE_HUB_STATUS);
}

class_widget_device_setting_plugin::~class_widget_device_setting_plugin()
{
    delete ui;
}

void class_widget_device_setting_plugin::set_member_count(int member_count)
{
    Q_UNUSED(member_count);
    set_current_tab(PANEL_DEVICE_HUB_MEMBER);
}

void class_widget_device_setting_plugin::slot_change_skin(int id)
{
    class_style_sheet::apply(this, class_style_sheet::skin_path(this, id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_widget_device_setting_plugin::slot_plugin_changed(PANEL_DEVICE_HUB_PLUGIN_ID ui_plugin_id)
{
    // Must come first: the slot called next checks the button of current_tab(), not of the id it
    // is given.
    set_current_tab(ui_plugin_id);
    slot_set_tab_checked_in_device_setting(ui_plugin_id);
}

void class_widget_device_setting_plugin::slot_set_tab_checked_in_device_setting(int id)
{
    // The argument is only reported: the current tab decides the button.
    qCDebug(TD_LOG) << "*****************slot_set_tab_checked_in_device_setting************" << id
                    << current_tab();
    check_only(current_tab());
}

// setupUi() connects this slot and its siblings by name, so renaming a button without its slot
// cuts the link with no compile error.
void class_widget_device_setting_plugin::on_button_status_clicked()
{
    tab_clicked(PANEL_DEVICE_HUB_STATUS);
}

void class_widget_device_setting_plugin::on_button_member_clicked()
{
    tab_clicked(PANEL_DEVICE_HUB_MEMBER);
}

void class_widget_device_setting_plugin::on_button_general_clicked()
{
    tab_clicked(PANEL_DEVICE_HUB_GENERAL);
}

void class_widget_device_setting_plugin::on_button_advanced_clicked()
{
    tab_clicked(PANEL_DEVICE_HUB_ADVANCED);
}

void class_widget_device_setting_plugin::on_button_history_clicked()
{
    tab_clicked(PANEL_DEVICE_HUB_HISTORY);
}

void class_widget_device_setting_plugin::on_button_mail_clicked()
{
    tab_clicked(PANEL_DEVICE_HUB_MAIL);
}

// Translated at each call, so the title follows a language change without extra work.
QString class_widget_device_setting_plugin::leave_title() const
{
    return tr("Confirmation");
}

QString class_widget_device_setting_plugin::leave_text() const
{
    return tr("Do you want to quit without saving?");
}

void class_widget_device_setting_plugin::changeEvent(QEvent* event)
{
    class_hub_tab_bar::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
