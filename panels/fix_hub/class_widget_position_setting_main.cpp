/*
 * Builds a page of tabs under a tab bar and passes signals between them and the outside. The
 * constructor names the endpoints, loads the tabs into the stack, connects the bar and only then
 * announces the first tab and the skin, since a signal emitted before its row is connected would
 * be lost. Afterwards a choice in the bar comes in through slot_select_panel and turns the stack,
 * while device and login changes clear the bar's flag for unsaved edits and go on as signals.
 */
#include "class_widget_position_setting_main.h"

#include "class_panel_host.h"
#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "ui_class_widget_position_setting_main.h"

#include <QEvent>
#include <QStackedWidget>

const panel_list& fix_hub_tabs();

namespace {

const Qt::ConnectionType Auto = Qt::AutoConnection;

// The hub's own rows with its tab bar, made once the tabs have loaded (the
// tabs' rows 1 to 15 are in their panel_<tab>_info.h). The bar learns of the
// first tab between the two groups.
const panel_row tab_bar_rows[] = {
    {16, "tab_bar", "signal_select_panel(int)", "hub", "slot_select_panel(int)", false, Auto},
    {17, "hub", "signal_change_skin(int)", "tab_bar", "slot_change_skin(int)", false, Auto},
    {18, "hub", "signal_plugin_changed(UI_POSITION_PLUGIN_ID)", "tab_bar",
     "slot_plugin_changed(UI_POSITION_PLUGIN_ID)", false, Auto},
};
// The true marks a row whose target is itself a signal: the bar's flag leaves the hub as the hub's
// own signal_content_changed.
const panel_row tab_bar_relay_rows[] = {
    {19, "tab_bar", "signal_content_changed(bool)", "hub", "signal_content_changed(bool)", true, Auto},
};

} // namespace

class_widget_position_setting_main::class_widget_position_setting_main(class_bl_interface* sdk,
                                                                       QWidget* parent)
    : QWidget(parent), ui(new Ui::class_widget_position_setting_main), bl_interface(sdk),
      tabs(new class_panel_host(this, "class_widget_position_setting_main", fix_hub_tabs()))
{
    // Registered under the same name as the row's signature uses, so that Qt can look the type up
    // by that string.
    qRegisterMetaType<UI_POSITION_PLUGIN_ID>("UI_POSITION_PLUGIN_ID");
    ui->setupUi(this);

    // The names are the ones used in the rows, so both must be known before a row that mentions
    // them is connected.
    tabs->set_endpoint("hub", this);
    tabs->set_endpoint("tab_bar", ui->widget_plugin_positon);
    tabs->load_all(bl_interface, this, ui->stacked_widget_plugin_position);
    // A page that holds its panel needs no placeholder beside it.
    for (int id = UI_POSITION_PLUGIN_SCHEDULED; id <= UI_POSITION_PLUGIN_GEO_FENCING; ++id)
        if (tabs->widget(id))
            if (QWidget* placeholder = ui->stacked_widget_plugin_position->widget(id)->findChild<QWidget*>(
                    QStringLiteral("widget_position_%1").arg(id)))
                placeholder->hide();

    tabs->connect_late_rows(tab_bar_rows, std::size(tab_bar_rows));
    // Row 18 already exists and takes this to the bar. Row 19 does not yet, so nothing the bar may
    // emit up to here leaves the hub as a change of content.
    emit signal_plugin_changed(UI_POSITION_PLUGIN_SCHEDULED);
    for (const panel_row& row : tab_bar_relay_rows)
        tabs->connect_row(row);

    ui->stacked_widget_plugin_position->setCurrentIndex(UI_POSITION_PLUGIN_SCHEDULED);
    class_skin_map skins(this);
    // Emitted directly, so this start-up skin goes to the listeners only; the hub's own sheet is
    // applied in slot_change_skin.
    emit signal_change_skin(skins.get_selected_id());
}

// Both deletes run before QWidget's destructor removes the child widgets, so the tab bar and the
// stack still exist while the host is destroyed.
class_widget_position_setting_main::~class_widget_position_setting_main()
{
    delete tabs;
    delete ui;
}

QWidget* class_widget_position_setting_main::panel(int id) const
{
    return tabs->widget(id);
}

QLibrary* class_widget_position_setting_main::library(int id) const
{
    return tabs->library(id);
}

void class_widget_position_setting_main::slot_select_panel(int id)
{
    // An index the stack does not have is ignored by the stack.
    ui->stacked_widget_plugin_position->setCurrentIndex(id);
}

void class_widget_position_setting_main::slot_change_skin(int skin_id)
{
    // Relayed only when the hub's own style sheet was there.
    if (!class_style_sheet::apply_or_report(
            this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE))))
        return;
    emit signal_change_skin(skin_id);
}

// The flag is dropped on a connect as well as on a disconnect. It is cleared before the relay, so
// one raised while the signal is being handled is not wiped out.
void class_widget_position_setting_main::slot_device_status_changed(bool connected,
                                                                    class_device_property device_property,
                                                                    bool is_device_notify)
{
    ui->widget_plugin_positon->slot_content_changed(false);
    emit signal_device_status_changed(connected, device_property, is_device_notify);
}

// Logging in and logging out both clear the flag, again ahead of the relay.
void class_widget_position_setting_main::slot_login_state_changed(bool login)
{
    ui->widget_plugin_positon->slot_content_changed(false);
    emit signal_login_state_changed(login);
}

// Must not emit signal_content_changed: rows 9 and 10 of panel_fix_hub_info.h join the hub and the
// title bar in both directions, so the flag would go back to where it came from.
void class_widget_position_setting_main::slot_content_changed(bool is_changed)
{
    ui->widget_plugin_positon->slot_content_changed(is_changed);
}

void class_widget_position_setting_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
