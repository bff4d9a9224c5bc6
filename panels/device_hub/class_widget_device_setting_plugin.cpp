#include "class_widget_device_setting_plugin.h"

#include "class_message_box.h"
#include "class_style_sheet.h"
#include "td_log.h"
#include "ui_class_widget_device_setting_plugin.h"

#include <QEvent>

class_widget_device_setting_plugin::class_widget_device_setting_plugin(QWidget* parent)
    : QWidget(parent), ui(new Ui::class_widget_device_setting_plugin)
{
    ui->setupUi(this);
}

class_widget_device_setting_plugin::~class_widget_device_setting_plugin()
{
    delete ui;
}

QPushButton* class_widget_device_setting_plugin::button(int id) const
{
    switch (id) {
    case PANEL_DEVICE_HUB_STATUS:
        return ui->button_status;
    case PANEL_DEVICE_HUB_MEMBER:
        return ui->button_member;
    case PANEL_DEVICE_HUB_GENERAL:
        return ui->button_general;
    case PANEL_DEVICE_HUB_ADVANCED:
        return ui->button_advanced;
    case PANEL_DEVICE_HUB_HISTORY:
        return ui->button_history;
    case PANEL_DEVICE_HUB_MAIL:
        return ui->button_mail;
    default:
        return nullptr;
    }
}

void class_widget_device_setting_plugin::check_only(int id)
{
    for (int i = 0; i < PANEL_DEVICE_HUB_COUNT; ++i)
        button(i)->setChecked(false);
    if (QPushButton* b = button(id))
        b->setChecked(true);
}

void class_widget_device_setting_plugin::set_member_count(int member_count)
{
    Q_UNUSED(member_count);
    _current_tab = PANEL_DEVICE_HUB_MEMBER;
}

void class_widget_device_setting_plugin::slot_change_skin(int id)
{
    class_style_sheet::apply(this, class_style_sheet::skin_path(this, id, QStringLiteral(TD_SKIN_MODULE)));
}

void class_widget_device_setting_plugin::slot_plugin_changed(PANEL_DEVICE_HUB_PLUGIN_ID ui_plugin_id)
{
    _current_tab = ui_plugin_id;
    slot_set_tab_checked_in_device_setting(ui_plugin_id);
}

void class_widget_device_setting_plugin::slot_set_tab_checked_in_device_setting(int id)
{
    // The argument is only reported: the current tab decides the button.
    qCDebug(TD_LOG) << "*****************slot_set_tab_checked_in_device_setting************" << id
                    << _current_tab;
    check_only(_current_tab);
}

void class_widget_device_setting_plugin::slot_content_changed(bool is_changed)
{
    _content_changed = is_changed;
}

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

void class_widget_device_setting_plugin::tab_clicked(int id)
{
    if (id == _current_tab) {
        // The click toggled the current button off: it stays checked.
        check_only(id);
        return;
    }
    if (!confirm_leave()) {
        button(id)->setChecked(false);
        return;
    }
    check_only(id);
    emit signal_select_panel(id);
    _current_tab = id;
}

bool class_widget_device_setting_plugin::confirm_leave()
{
    if (!_content_changed)
        return true;
    class_message_box box(tr("Confirmation"), tr("Do you want to quit without saving?"),
                          QMessageBox::Ok | QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok)
        return false;
    emit signal_content_changed(false);
    _content_changed = false;
    emit signal_remove_dirty();
    return true;
}

void class_widget_device_setting_plugin::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
