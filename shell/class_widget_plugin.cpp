/*
 * Runs the bar's buttons, menu and status line as a small state machine. Construction sets up the
 * form, the menu, the disconnected status and the panel buttons, in that order. Panel clicks end
 * in select_page, which asks about unsaved edits, emits the page to show and records it in
 * current_plugin; slot_plugin_changed sets the same record from outside. Device, SIM and login
 * news arrives through slots that update the stored flags and redraw the label and login button.
 * Language, font and style changes rebuild texts from those flags and then queue one measuring
 * pass for the widths.
 */
#include "class_widget_plugin.h"

#include "class_config_xml.h"
#include "class_language_map.h"
#include "class_message_box.h"
#include "class_plugins_map.h"
#include "class_program_dir.h"
#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "class_window_fit.h"
#include "main_window_panels.h"
#include "td_log.h"
#include "ui_class_widget_plugin.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

class_widget_plugin::class_widget_plugin(QWidget* parent) : QWidget(parent), ui(new Ui::class_widget_plugin)
{
    // Comes first, since the init steps below reach their widgets through ui. It also connects the
    // on_<object name>_clicked slots by name, for the buttons that exist at this moment.
    ui->setupUi(this);
    // Non-zero makes retranslate_texts choose the disconnected text until
    // slot_device_status_changed delivers a real device record.
    device.device_state = 1;
    init_more_menu();
    init_status_area();
    init_language_control();
    // Has to run before the loop at the end, so that buttons made for listed panels also get their
    // design width recorded; for those it is 150.
    init_panel_buttons();
    is_login = false;
    is_connected = false;
    is_content_changed = false;
    msisdn.clear();
    // The language entries are titled with these texts; naming them here puts
    // them in this context's translations.
    language_english = tr("English");
    language_japanese = tr("Japanese");
    language_chinese_simplified = tr("Simplified Chinese");
    language_chinese_traditional = tr("Traditional Chinese");
    is_max = false;
    usim_status = USIM_STATUS(0);
    // The form's widths stay the tabs' smallest.
    for (QPushButton* b : ui->widget_bottom->findChildren<QPushButton*>())
        b->setProperty("td_design_min_width", b->minimumWidth());
}

class_widget_plugin::~class_widget_plugin()
{
    delete ui;
}

// The pointer is kept but not owned: the destructor deletes only ui. Null is accepted, as the
// callers in this class test it before use, so status texts then come from the values already
// stored.
void class_widget_plugin::set_bl_interface(class_bl_interface* bl)
{
    bl_interface = bl;
}

void class_widget_plugin::init_more_menu()
{
    menu_more = new QMenu(this);
    action_language = new QAction(tr("Language"), this);
    menu_more->addAction(action_language);
    menu_language = new QMenu(this);
    // Fills the sub-menu in the order of the language map. slot_change_language_by_menu relies on
    // that order, because it turns an action's position into the language id.
    add_language_sub_menu_actions(this, menu_language);
    action_language->setMenu(menu_language);
    action_about = new QAction(tr("About"), this);
    menu_more->addAction(action_about);
    ui->button_more->setMenu(menu_more);
    // Connected on the sub-menu and not on menu_more, so that choosing About does not reach the
    // language slot.
    connect(menu_language, &QMenu::triggered, this, &class_widget_plugin::slot_change_language_by_menu);
    connect(action_about, &QAction::triggered, this, &class_widget_plugin::slot_about);
}

void class_widget_plugin::init_status_area()
{
    class_config_xml config(QStringLiteral("app_config.xml"));
    // Only a value that converts to 1 shows the button; text that is not a number converts to 0
    // and hides it.
    ui->button_crash->setVisible(config.get_value(QStringLiteral("simulate_crash_show")).toInt() == 1);
    msisdn.clear();
    is_login = false;
    ui->label_device_status->setText(tr("The device is disconnected"));
    ui->button_login->setText(tr("Log in"));
    // Stays disabled until a connected device reports a status that allows login, see
    // show_status_text.
    ui->button_login->setEnabled(false);
}

void class_widget_plugin::init_language_control()
{
    // Hides the whole menu button, so where language choice is forbidden About cannot be reached
    // from here either.
    ui->button_more->setVisible(!class_language_map().is_forbidden());
}

// Disabled and forbidden are separate settings: a panel that is not enabled keeps a greyed button,
// a forbidden one has its button hidden. Panels for which panel_button finds nothing are skipped.
void class_widget_plugin::init_panel_buttons()
{
    // Goes first so that the loops below find the new buttons by object name and treat them like
    // the form's own.
    make_missing_panel_buttons();
    // Each panel's panel_info names its button; ui_plugins.xml enables and shows it.
    class_plugins_map plugins;
    const panel_list& panels = main_window_panels();
    for (std::size_t i = 0; i < panels.count; ++i)
        if (QPushButton* button = panel_button(UI_PLUGIN_ID(panels.panels[i]->id)))
            button->setEnabled(plugins.plugin_map[QString::fromLatin1(panels.panels[i]->name)].enabled);
    for (std::size_t i = 0; i < panels.count; ++i)
        if (QPushButton* button = panel_button(UI_PLUGIN_ID(panels.panels[i]->id)))
            button->setVisible(!plugins.plugin_map[QString::fromLatin1(panels.panels[i]->name)].forbidden);
}

void class_widget_plugin::make_missing_panel_buttons()
{
    // A panel of the list whose button the form lacks gets one after the
    // form's own, as they are, titled from its panel_info; without a title the
    // start says which button is missing.
    auto* row = qobject_cast<QGridLayout*>(ui->widget_bottom->layout());
    // The first new button takes the index of the last existing column, and label_main_tab_right
    // is put behind the last one afterwards. With 8 columns and two new buttons, these go to
    // columns 7 and 8 and the label to 9.
    int column = row->columnCount() - 1;
    const panel_list& panels = main_window_panels();
    for (std::size_t i = 0; i < panels.count; ++i) {
        const panel_info& panel = *panels.panels[i];
        // A panel without a button name is meant to have none, and one whose button is found needs
        // nothing made.
        if (!panel.button || ui->widget_bottom->findChild<QPushButton*>(QString::fromLatin1(panel.button)))
            continue;
        if (!panel.button_text) {
            qCWarning(TD_LOG).noquote()
                << "class_widget_plugin::init_panel_buttons: the title bar has no button" << panel.button
                << "for" << panel.name << "and its panel_info gives no text to make it with";
            continue;
        }
        auto* button = new QPushButton(ui->widget_bottom);
        // The object name is the only link between button and panel: panel_button and panel_page
        // both look it up.
        button->setObjectName(QString::fromLatin1(panel.button));
        button->setMinimumSize(150, 62);
        button->setFocusPolicy(Qt::NoFocus);
        // The chosen page is shown through the checked state, so a button that cannot be checked
        // would never look selected.
        button->setCheckable(true);
        button->setText(QCoreApplication::translate("class_widget_plugin", panel.button_text));
        row->addWidget(button, 0, column++);
        // Keeps the untranslated text, because changeEvent has to translate it again for each new
        // language and retranslateUi does not know this button.
        made_buttons.append({button, panel.button_text});
        // The form's connection by name has already run, so a button made here needs its own. The
        // page is looked up at the click, not when the button is made.
        connect(button, &QPushButton::clicked, this,
                [this, button] { select_page(button, panel_page(button)); });
    }
    if (!made_buttons.isEmpty())
        row->addWidget(ui->label_main_tab_right, 0, column);
}

void class_widget_plugin::add_language_sub_menu_actions(QObject* parent, QMenu* menu)
{
    class_language_map languages;
    if (languages.language_map.isEmpty())
        qCDebug(TD_LOG) << "class_widget_plugin::add_language_sub_menu_actions::language_map<=0.";
    for (auto it = languages.language_map.cbegin(); it != languages.language_map.cend(); ++it)
        menu->addAction(new QAction(tr(it->display_name.toUtf8().constData()), parent));
}

void class_widget_plugin::slot_change_language_by_menu(QAction* action)
{
    // A null action is ignored.
    if (!action)
        return;
    const QList<QAction*> actions = menu_language->actions();
    for (int i = 0; i < actions.size(); ++i) {
        // Actions are matched by their visible text and the position, counted from 0, goes on as
        // the id: the third entry selects language 2.
        if (actions.at(i)->text() == action->text())
            change_language(i);
    }
}

// Stores the choice before announcing it. The texts of this bar do not change here but when Qt
// delivers the LanguageChange event to changeEvent. With an empty language map nothing is stored
// or emitted.
void class_widget_plugin::change_language(int id)
{
    class_language_map languages;
    if (languages.language_map.isEmpty())
        return;
    languages.set_selected_id(id);
    emit signal_change_language(id);
}

void class_widget_plugin::change_language_sub_memu()
{
    class_language_map languages;
    const QList<QAction*> actions = menu_language->actions();
    if (languages.language_map.isEmpty())
        qCDebug(TD_LOG) << "class_widget_plugin::change_language_sub_memu::language_map<=0.";
    if (languages.language_map.size() != actions.size())
        qCDebug(TD_LOG)
            << "class_widget_plugin::change_language_sub_memu::language_map.size()!=list_language_"
               "action.size().";
    // Map and actions are walked in step and the shorter one ends the loop: with 4 languages and 3
    // actions, three titles are renewed and the fourth language is passed over.
    int i = 0;
    for (auto it = languages.language_map.cbegin(); it != languages.language_map.cend() && i < actions.size();
         ++it, ++i)
        actions.at(i)->setText(tr(it->display_name.toUtf8().constData()));
}

void class_widget_plugin::retranslate_texts()
{
    action_language->setText(tr("Language"));
    action_about->setText(tr("About"));
    change_language_sub_memu();
    // The order of the tests matters: a disconnected device hides any login or SIM text, and a
    // login hides the SIM text. Only the last branch also sets whether the login button is
    // enabled.
    if (device.device_state != 0)
        ui->label_device_status->setText(tr("The device is disconnected"));
    else if (is_login)
        ui->label_device_status->setText(tr("Mobile number:") + msisdn);
    else
        show_usim_status();
    ui->button_login->setText(is_login ? tr("Log out") : tr("Log in"));
}

void class_widget_plugin::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Puts the form's own texts back, including those of the status label and login button, so
        // retranslate_texts must follow to restore the texts that depend on the current state.
        ui->retranslateUi(this);
        retranslate_texts();
        for (const made_button& made : made_buttons)
            made.button->setText(QCoreApplication::translate("class_widget_plugin", made.text));
    }
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange)
        refit_later();
}

bool class_widget_plugin::event(QEvent* event)
{
    // A new status text or button text asks the layout for room.
    if (event->type() == QEvent::LayoutRequest)
        refit_later();
    return QWidget::event(event);
}

void class_widget_plugin::refit_later()
{
    // New texts, fonts or a new style sheet: the bar is measured again once
    // all of it is in force.
    if (tabs_refit_pending)
        return;
    tabs_refit_pending = true;
    // With a zero delay the work runs once control is back in the event loop, so several changes
    // in a row share one pass. Passing this as context drops the call if the bar is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the work, so that a layout request caused by the new widths can queue
        // another pass. That pass finds the tab widths unchanged and sets none.
        tabs_refit_pending = false;
        keep_room_for_checked_tabs();
        // The form's sizes are the smallest; a longer text gets its room.
        class_window_fit::honour_needs(this);
    });
}

void class_widget_plugin::keep_room_for_checked_tabs()
{
    // The skin draws the checked tab in bold, which a button's size hint,
    // made with its unchecked font, does not count: each tab keeps room for
    // its text in bold too. A button's size hint does not depend on its
    // minimum, and a minimum set to what it already is asks nothing of the
    // layout: a width that stays the same is not set again, or every refit
    // would post the layout request that starts the next one.
    for (QPushButton* b : ui->widget_bottom->findChildren<QPushButton*>()) {
        // Makes the style sheet's font effective before it is measured; otherwise the widths could
        // come from the font in force before.
        b->ensurePolished();
        const int design = b->property("td_design_min_width").toInt();
        QFont bold = b->font();
        bold.setBold(true);
        // The mnemonic flag keeps the & of a shortcut from being counted as a visible character.
        const int extra = QFontMetrics(bold).size(Qt::TextShowMnemonic, b->text()).width() -
                          b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
        // With a design width of 150, a hint of 160 and bold text 12 wider, the tab gets 172; with
        // a hint of 120 it stays at 150. A bold text that is narrower takes nothing away.
        const int width = qMax(design, b->sizeHint().width() + qMax(0, extra));
        if (b->minimumWidth() != width)
            b->setMinimumWidth(width);
        // What the window's fitting keeps as the design's smallest (class_window_fit).
        b->setProperty("td_design_minimum_size", QSize(width, b->minimumHeight()));
    }
}

void class_widget_plugin::slot_about()
{
    emit signal_about();
}

// Sets the label and the login button together, so the two cannot disagree. Status 0 and 5 allow
// login; status 3, for example, shows the powered off text and disables the button. Values not
// listed get the abnormal text and no login.
void class_widget_plugin::show_status_text(USIM_STATUS status)
{
    QString text;
    switch (int(status)) {
    case 0:
    case 5:
        text = tr("The device is connected");
        break;
    case 1:
        text = tr("No USIM card");
        break;
    case 2:
    case 4:
        text = tr("Invalid USIM card");
        break;
    case 3:
        text = tr("The device is connected but powered off");
        break;
    default:
        text = tr("The device status is abnormal");
        break;
    }
    ui->label_device_status->setText(text);
    ui->button_login->setEnabled(int(status) == 0 || int(status) == 5);
}

void class_widget_plugin::show_usim_status()
{
    show_status_text(usim_status);
}

void class_widget_plugin::slot_usim_status(USIM_STATUS status)
{
    show_status_text(status);
    // Status 3 is the powered off case of show_status_text; the signal lets the owner end a login
    // that the device can no longer serve.
    if (int(status) == 3)
        emit signal_logout_for_power_off();
}

// Queries bl_interface when there is one, then announces the status and shows it, so listeners
// hear of it before the label changes.
void class_widget_plugin::refresh_usim_status()
{
    if (bl_interface)
        bl_interface->setting_status_get_usim_status(usim_status);
    emit signal_check_sim_status(usim_status);
    show_usim_status();
}

void class_widget_plugin::slot_device_status_changed(bool connected, class_device_property device_record,
                                                     bool, QString number)
{
    is_connected = connected;
    // A device change drops the unsaved-edits flag without asking, in both directions, so the next
    // page change raises no question.
    is_content_changed = false;
    device = device_record;
    if (connected) {
        msisdn = number;
        refresh_usim_status();
    } else {
        msisdn.clear();
        is_login = false;
        ui->label_device_status->setText(tr("The device is disconnected"));
        ui->button_login->setText(tr("Log in"));
        ui->button_login->setEnabled(false);
        ui->button_position_setting->setEnabled(false);
    }
}

void class_widget_plugin::slot_login_state_changed(bool login)
{
    // Login news that comes while no device is connected is ignored, so it cannot overwrite the
    // disconnected text or enable the position button.
    if (!is_connected)
        return;
    is_content_changed = false;
    is_login = login;
    if (login) {
        ui->button_position_setting->setEnabled(true);
        ui->button_login->setText(tr("Log out"));
        if (bl_interface)
            bl_interface->setting_status_get_device_msisdn(msisdn);
        ui->label_device_status->setText(tr("Mobile number:") + msisdn);
    } else {
        ui->button_position_setting->setEnabled(false);
        ui->button_login->setText(tr("Log in"));
        if (bl_interface)
            bl_interface->setting_status_get_usim_status(usim_status);
        // After a logout the label goes back to the SIM status, and that status also decides
        // whether the login button can be used again.
        show_usim_status();
    }
}

void class_widget_plugin::slot_logout_success() {}

void class_widget_plugin::slot_content_changed(bool changed)
{
    is_content_changed = changed;
}

// Finds the button through the first list entry that has this id and names a button. The result is
// null when no entry does or when no such child exists, so callers must test it.
QPushButton* class_widget_plugin::panel_button(UI_PLUGIN_ID page) const
{
    const panel_list& panels = main_window_panels();
    for (std::size_t i = 0; i < panels.count; ++i)
        if (panels.panels[i]->id == page && panels.panels[i]->button)
            return findChild<QPushButton*>(QString::fromLatin1(panels.panels[i]->button));
    return nullptr;
}

// Returns the entry's page, which is a separate field from the id that panel_button searches by. A
// button not in the list yields current_plugin, so select_page merely checks it again and changes
// no page.
UI_PLUGIN_ID class_widget_plugin::panel_page(const QPushButton* button) const
{
    const panel_list& panels = main_window_panels();
    for (std::size_t i = 0; i < panels.count; ++i)
        if (panels.panels[i]->button && button->objectName() == QLatin1String(panels.panels[i]->button))
            return UI_PLUGIN_ID(panels.panels[i]->page);
    return current_plugin;
}

// setChecked does not emit clicked, so this can run inside a click handler without starting
// another page change.
void class_widget_plugin::uncheck_panel_buttons()
{
    const panel_list& panels = main_window_panels();
    for (std::size_t i = 0; i < panels.count; ++i)
        if (QPushButton* button = panel_button(UI_PLUGIN_ID(panels.panels[i]->id)))
            button->setChecked(false);
}

// Follows a page change decided elsewhere: it neither asks about unsaved edits nor emits
// signal_select_panel, so it can answer that signal without a loop.
void class_widget_plugin::slot_plugin_changed(UI_PLUGIN_ID id)
{
    current_plugin = id;
    uncheck_panel_buttons();
    if (QPushButton* button = panel_button(id))
        button->setChecked(true);
}

// Returns true when the page may be left. Any answer but Ok keeps the flag and the edits; Ok
// clears the flag first and then tells the listeners, so the same edits are not asked about twice.
bool class_widget_plugin::confirm_quit_without_saving()
{
    if (!is_content_changed)
        return true;
    class_message_box box(tr("Confirmation"), tr("Do you want to quit without saving?"),
                          QMessageBox::Ok | QMessageBox::Cancel, nullptr);
    if (box.exec() != QMessageBox::Ok)
        return false;
    is_content_changed = false;
    emit signal_content_changed(false);
    emit signal_remove_dirty();
    return true;
}

void class_widget_plugin::select_page(QPushButton* button, UI_PLUGIN_ID page)
{
    // Clicking the shown page's button has just unchecked it, as it is checkable. It is checked
    // again, with no question and no signal.
    if (current_plugin == page) {
        uncheck_panel_buttons();
        button->setChecked(true);
        return;
    }
    // The click has checked the button already: while the question is open only the
    // page shown is drawn as chosen.
    if (is_content_changed) {
        uncheck_panel_buttons();
        if (QPushButton* shown = panel_button(current_plugin))
            shown->setChecked(true);
    }
    if (!confirm_quit_without_saving()) {
        // The question was declined: the highlight returns to the page still shown, current_plugin
        // keeps its value and nothing is emitted.
        button->setChecked(false);
        if (QPushButton* shown = panel_button(current_plugin))
            shown->setChecked(true);
        return;
    }
    uncheck_panel_buttons();
    button->setChecked(true);
    // Sent before current_plugin is updated, so a receiver that runs directly still finds the old
    // page recorded unless it calls slot_plugin_changed.
    emit signal_select_panel(page);
    current_plugin = page;
    // Without a login the device hub is also sent to tab 0 by both signals. They follow
    // signal_select_panel, so the page has been requested before its tab is chosen.
    if (page == UI_PLUGIN_DEVICE_HUB && !is_login) {
        qCDebug(TD_LOG) << "**********_loginOrNot************" << false;
        emit signal_turn_to_device_widget(0);
        emit signal_set_tab_checked_in_device_setting(0);
    }
}

void class_widget_plugin::on_button_connect_clicked()
{
    select_page(ui->button_connect, panel_page(ui->button_connect));
}

void class_widget_plugin::on_button_viewer_clicked()
{
    select_page(ui->button_viewer, panel_page(ui->button_viewer));
}

void class_widget_plugin::on_button_position_setting_clicked()
{
    select_page(ui->button_position_setting, panel_page(ui->button_position_setting));
}

void class_widget_plugin::on_button_device_setting_clicked()
{
    select_page(ui->button_device_setting, panel_page(ui->button_device_setting));
}

void class_widget_plugin::on_button_help_clicked()
{
    select_page(ui->button_help, panel_page(ui->button_help));
}

void class_widget_plugin::on_button_setting_clicked()
{
    select_page(ui->button_setting, panel_page(ui->button_setting));
}

void class_widget_plugin::on_button_min_clicked()
{
    emit signal_min();
}

void class_widget_plugin::on_button_max_clicked()
{
    toggle_max_restore();
}

void class_widget_plugin::on_button_close_clicked()
{
    emit signal_close();
}

void class_widget_plugin::on_button_login_clicked()
{
    // The button's text decides the action, so wherever it is set the same two translated strings
    // must be used. Nothing changes here: is_login waits for slot_login_state_changed.
    if (ui->button_login->text().compare(tr("Log out"), Qt::CaseInsensitive) == 0)
        emit signal_logout();
    else
        emit signal_login();
}

void class_widget_plugin::on_button_crash_clicked()
{
    emit signal_simulate_crash();
}

void class_widget_plugin::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    // Only the left button counts; it does the same as a click on the maximise button.
    if (event->button() == Qt::LeftButton)
        toggle_max_restore();
}

void class_widget_plugin::toggle_max_restore()
{
    // Flipped before the signal, which therefore carries the new state. From the initial false,
    // the first call emits true and loads the restore picture, the action the next click will
    // perform.
    is_max = !is_max;
    emit signal_max(is_max);
    // Both pictures come from the "default" skin whatever skin is selected.
    const QString file = is_max ? QStringLiteral("resource/skin/default/main/button_max_restore.qss")
                                : QStringLiteral("resource/skin/default/main/button_max_max.qss");
    class_style_sheet::apply(ui->button_max, class_program_dir::resolve(file));
}

void class_widget_plugin::slot_change_skin(int skin_id)
{
    class_style_sheet::apply(this, class_style_sheet::skin_path(this, skin_id, QStringLiteral("main")));
    // The new sheet can bring other fonts, so the tabs are measured at once and not only in the
    // queued pass.
    keep_room_for_checked_tabs();
}
