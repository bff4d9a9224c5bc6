/*
 * Hosts the device-settings tabs and decides which page of the stacked widget shows. Slots for
 * connection, login, SIM and tab choice update the shared members _is_device_connected,
 * _loginOrNot and _current_page and pick a page from them, then pass the news on as signals
 * through the numbered wiring rows. Construction order matters: the endpoints are named before the
 * tabs load, and the tab bar's rows are connected before the first signals meant for it go out.
 */
#include "class_widget_device_setting_main.h"

#include "class_config_xml.h"
#include "class_panel_host.h"
#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "td_log.h"
#include "ui_class_widget_device_setting_main.h"

#include <QEvent>
#include <QLayout>

const panel_list& device_hub_tabs();

namespace {

const Qt::ConnectionType Auto = Qt::AutoConnection;

// The hub's own rows of its wiring table. The tab bar's, made once the tabs
// have loaded (the tabs' rows 1 to 20 are in their panel_<tab>_info.h):
const panel_row tab_bar_rows[] = {
    {21, "tab_bar", "signal_select_panel(int)", "hub", "slot_select_panel(int)", false, Auto},
    {22, "hub", "signal_change_skin(int)", "tab_bar", "slot_change_skin(int)", false, Auto},
    {23, "hub", "signal_plugin_changed(PANEL_DEVICE_HUB_PLUGIN_ID)", "tab_bar",
     "slot_plugin_changed(PANEL_DEVICE_HUB_PLUGIN_ID)", false, Auto},
    {24, "tab_bar", "signal_content_changed(bool)", "hub", "signal_content_changed(bool)", true, Auto},
};
// ... and the one made with the status and general tabs' late rows (25 to 35).
const panel_row late_rows[] = {
    {28, "hub", "signal_set_tab_checked_in_device_setting(int)", "tab_bar",
     "slot_set_tab_checked_in_device_setting(int)", false, Auto},
};

bool is_usable(USIM_STATUS sim_status)
{
    return sim_status == USIM_STATUS_READY || sim_status == USIM_STATUS_READY_5;
}

} // namespace

class_widget_device_setting_main::class_widget_device_setting_main(class_bl_interface* bl_interface,
                                                                   QWidget* parent)
    : QWidget(parent), ui(new Ui::class_widget_device_setting_main), bl_interface(bl_interface),
      tabs(new class_panel_host(this, "class_widget_device_setting_main", device_hub_tabs()))
{
    // Queued connections can copy these enums only once they are registered, so this comes before
    // the wiring.
    qRegisterMetaType<USIM_STATUS>("USIM_STATUS");
    qRegisterMetaType<PANEL_DEVICE_HUB_PLUGIN_ID>("PANEL_DEVICE_HUB_PLUGIN_ID");
    ui->setupUi(this);

    // Rows name their two ends by these strings, and the tabs' own rows use them too: row 15 of
    // panel_device_extras ends at "tab_bar", row 16 at "hub".
    tabs->set_endpoint("hub", this);
    tabs->set_endpoint("tab_bar", ui->widget_device_setting_plugin);
    tabs->load_all(bl_interface, this, ui->stacked_widget_device_setting_plugin);
    // A page that holds its panel needs no placeholder beside it.
    for (int id = 0; id < PANEL_DEVICE_HUB_COUNT; ++id)
        if (tabs->widget(id))
            if (QWidget* placeholder =
                    ui->stacked_widget_device_setting_plugin->widget(id)->findChild<QWidget*>(
                        QStringLiteral("widget_device_setting_%1").arg(id)))
                placeholder->hide();

    for (const panel_row& row : tab_bar_rows)
        tabs->connect_row(row);
    // Rows 22 and 23 are connected by now, so the tab bar receives this first tab and the skin
    // sent below.
    emit signal_plugin_changed(PANEL_DEVICE_HUB_STATUS);

    show_page(PANEL_DEVICE_HUB_STATUS);
    class_skin_map skins;
    emit signal_change_skin(skins.get_selected_id());

    tabs->connect_late_rows(late_rows, std::size(late_rows));
}

class_widget_device_setting_main::~class_widget_device_setting_main()
{
    delete tabs;
    delete ui;
}

QWidget* class_widget_device_setting_main::panel(int id) const
{
    return tabs->widget(id);
}

QLibrary* class_widget_device_setting_main::library(int id) const
{
    return tabs->library(id);
}

void class_widget_device_setting_main::show_page(int page)
{
    ui->stacked_widget_device_setting_plugin->setCurrentIndex(page);
}

// The choice is kept even when its page may not show yet. With tab 4 chosen before a login,
// _current_page becomes 4 while the status page shows, and slot_login_success(true) later opens
// page 4.
void class_widget_device_setting_main::slot_select_panel(int id)
{
    _current_page = id;
    class_config_xml setting(QStringLiteral("setting.xml"), this);
    setting.set_value(QStringLiteral("current_page"), QString::number(id));
    emit signal_tabpage_change(id);
    if (_loginOrNot && _is_device_connected)
        show_page(id);
    else if (id == PANEL_DEVICE_HUB_GENERAL || id == PANEL_DEVICE_HUB_ADVANCED)
        show_page(id);
    else
        show_page(PANEL_DEVICE_HUB_STATUS);
}

// The index is only a gate and does not choose the page: with _current_page at 4, a call with 2
// shows page 4, and a call with 6 does nothing.
void class_widget_device_setting_main::slot_turn_to_device_widget(int indexOfWidget)
{
    qCDebug(TD_LOG) << "******************slot_turn_to_device_widget**************" << indexOfWidget
                    << _current_page;
    qCDebug(TD_LOG) << "_is_device_connected: _loginOrNot: " << (_is_device_connected ? "true" : "false")
                    << (_loginOrNot ? "true" : "false");
    if (_is_device_connected && _loginOrNot && indexOfWidget <= PANEL_DEVICE_HUB_MAIL) {
        show_page(_current_page);
        emit signal_tabpage_change(_current_page);
    }
}

void class_widget_device_setting_main::slot_change_skin(int skin_id)
{
    if (!class_style_sheet::apply_or_report(
            this, class_style_sheet::skin_path(this, skin_id, QStringLiteral(TD_SKIN_MODULE))))
        return;
    // Reached only when the hub's own style was applied, so the tab bar is not sent a skin the hub
    // failed to load.
    emit signal_change_skin(skin_id);
}

void class_widget_device_setting_main::slot_device_status_changed(bool connected)
{
    qCDebug(TD_LOG) << "tressil***********slot_device_status_changed" << (connected ? "true" : "false");
    // Leaving a tab with unsaved edits asks the user first, so the mark is cleared before the
    // state changes.
    ui->widget_device_setting_plugin->slot_content_changed(false);
    _is_device_connected = connected;
    // A login cannot outlast its device. Together with the check at the top of
    // slot_login_success(), this keeps _loginOrNot false whenever no device is connected.
    if (!connected)
        _loginOrNot = false;
    if (_is_device_connected && _loginOrNot) {
        show_page(_current_page);
    } else {
        // General and Advanced work without a login, so they stay open; another page gives way to
        // status. _current_page is not touched, so the chosen tab comes back after the next login.
        const int shown = ui->stacked_widget_device_setting_plugin->currentIndex();
        if (shown != PANEL_DEVICE_HUB_GENERAL && shown != PANEL_DEVICE_HUB_ADVANCED)
            show_page(PANEL_DEVICE_HUB_STATUS);
    }
    emit signal_device_status_changed_sub_setting(connected);
}

void class_widget_device_setting_main::slot_login_success(bool ok)
{
    // A result that arrives after the device has gone is dropped.
    if (!_is_device_connected)
        return;
    ui->widget_device_setting_plugin->slot_content_changed(false);
    _loginOrNot = ok;
    qCDebug(TD_LOG) << "tressil******************slot_login_success" << ok;
    emit signal_login_success(ok);
    if (ok) {
        show_page(_current_page);
        return;
    }
    show_page(PANEL_DEVICE_HUB_STATUS);
    // A failed login forgets the chosen tab as well, unlike a lost connection. The member is reset
    // before the two signals, so a slot that asks current_page() gets 0.
    _current_page = PANEL_DEVICE_HUB_STATUS;
    emit signal_plugin_changed(PANEL_DEVICE_HUB_STATUS);
    emit signal_tabpage_change(PANEL_DEVICE_HUB_STATUS);
}

void class_widget_device_setting_main::slot_login_from_other_page()
{
    show_page(_current_page);
}

void class_widget_device_setting_main::slot_content_changed(bool is_changed)
{
    ui->widget_device_setting_plugin->slot_content_changed(is_changed);
}

void class_widget_device_setting_main::slot_check_sim_status(USIM_STATUS sim_status)
{
    emit signal_check_sim_status_setting(sim_status);
}

void class_widget_device_setting_main::slot_new_email_arrival()
{
    qCDebug(TD_LOG) << "tressil33333333333";
    emit signal_new_email_arrival();
}

void class_widget_device_setting_main::slot_has_member(int member_count)
{
    // Runs first, so that receivers of signal_has_member() find the count stored and, for 0,
    // _current_page already on the member tab.
    slot_member_count(member_count);
    emit signal_has_member(member_count);
}

void class_widget_device_setting_main::slot_member_count(int member_count)
{
    qCDebug(TD_LOG) << "tressil111*********************" << member_count;
    _member_count = member_count;
    ui->widget_device_setting_plugin->set_member_count(member_count);
    // Nothing switches pages here; this sets the page that the next successful login opens.
    if (member_count == 0)
        _current_page = PANEL_DEVICE_HUB_MEMBER;
}

void class_widget_device_setting_main::slot_sim_status_change(USIM_STATUS sim_status)
{
    qCDebug(TD_LOG) << "***************************1111111111111111";
    // A SIM that stays usable (0 or 5) keeps the login; only a change to a
    // state the device cannot work in ends it.
    if (_loginOrNot && !is_usable(sim_status)) {
        // Cleared before slot_select_panel(), whose page choice depends on it: from tab 1 the
        // status page shows, while tabs 2 and 3 keep their own. The tab passed is the current one,
        // so it is still remembered for the next login.
        _loginOrNot = false;
        slot_select_panel(_current_page);
        emit signal_login_success(false);
    }
    qCDebug(TD_LOG) << "sim_status: " << int(sim_status);
}

void class_widget_device_setting_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
