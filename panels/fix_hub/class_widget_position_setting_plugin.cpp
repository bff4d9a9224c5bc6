/*
 * Ties three buttons to tab ids and leaves the switching rules to its base class. A click goes
 * through its slot to tab_clicked with the button's id; in the other direction,
 * slot_plugin_changed sets the current tab and the checked button from outside. The base gets the
 * wording of its question through leave_title and leave_text.
 */
#include "class_widget_position_setting_plugin.h"

#include "class_style_sheet.h"
#include "ui_class_widget_position_setting_plugin.h"

#include <QEvent>

class_widget_position_setting_plugin::class_widget_position_setting_plugin(QWidget* parent)
    : class_hub_tab_bar(parent), ui(new Ui::class_widget_position_setting_plugin)
{
    // Also connects the three on_button_..._clicked slots by object name, so a button renamed in
    // the form loses its slot.
    ui->setupUi(this);
    // In the form's order, which is the order they are unchecked in.
    add_tab_button(UI_POSITION_PLUGIN_SCHEDULED, ui->button_scheduled_position);
    add_tab_button(UI_POSITION_PLUGIN_GEO_FENCING, ui->button_geo_fencing);
    add_tab_button(UI_POSITION_PLUGIN_CONTINUOUS, ui->button_continuous_position);
}

class_widget_position_setting_plugin::~class_widget_position_setting_plugin()
{
    delete ui;
}

void class_widget_position_setting_plugin::slot_change_skin(int skin_id)
{
    // A missing style sheet keeps the old one, without a word.
    class_style_sheet::apply(this,
                             class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE)));
}

// The hub's constructor reaches this through its row 18 to mark the first tab, without a click.
void class_widget_position_setting_plugin::slot_plugin_changed(UI_POSITION_PLUGIN_ID ui_plugin_id)
{
    set_current_tab(ui_plugin_id);
    check_only(ui_plugin_id);
}

void class_widget_position_setting_plugin::on_button_scheduled_position_clicked()
{
    tab_clicked(UI_POSITION_PLUGIN_SCHEDULED);
}

void class_widget_position_setting_plugin::on_button_continuous_position_clicked()
{
    tab_clicked(UI_POSITION_PLUGIN_CONTINUOUS);
}

void class_widget_position_setting_plugin::on_button_geo_fencing_clicked()
{
    tab_clicked(UI_POSITION_PLUGIN_GEO_FENCING);
}

// Translated at each call rather than stored, so the question follows a change of language.
QString class_widget_position_setting_plugin::leave_title() const
{
    return tr("Confirmation");
}

QString class_widget_position_setting_plugin::leave_text() const
{
    return tr("Do you want to quit without saving?");
}

void class_widget_position_setting_plugin::changeEvent(QEvent* event)
{
    class_hub_tab_bar::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
