#include "class_widget_main.h"

#include "class_config_xml.h"
#include "class_font_style.h"
#include "class_language_map.h"
#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "class_widget_about.h"
#include "class_widget_close_switch.h"
#include "class_window_fit.h"
#include "class_window_icon.h"
#include "language_font.h"
#include "main_window_panels.h"
#include "qt_translations.h"
#include "td_log.h"
#include "ui_class_widget_main.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLibrary>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

namespace {

const Qt::ConnectionType Auto = Qt::AutoConnection;

// The window's own rows: those of the SDK and of the title bar that name no
// panel. A panel's rows are in its panel_info (main_window_panels()).
const panel_row own_rows[] = {
    {1, "sdk", "signal_new_email_arrival()", "main", "slot_new_email_arrival()", false, Auto},
    {2, "sdk", "signal_usim_status(USIM_STATUS)", "main", "slot_usim_status(USIM_STATUS)", false, Auto},
    {3, "sdk", "signal_device_changed(bool)", "main", "slot_device_changed_from_devlink(bool)", false, Auto},
};
// Made by connect_title_bar, merged by number with the panels' late rows.
const panel_row title_bar_rows[] = {
    {38, "title", "signal_select_panel(int)", "main", "slot_select_panel(int)", false, Auto},
    {39, "title", "signal_min()", "main", "slot_min()", false, Auto},
    {40, "title", "signal_max(bool)", "main", "slot_max_restore(bool)", false, Auto},
    {41, "title", "signal_close()", "main", "slot_close()", false, Auto},
    {42, "title", "signal_change_language(int)", "main", "slot_change_language(int)", false, Auto},
    {43, "title", "signal_about()", "main", "slot_about()", false, Auto},
    {48, "main", "signal_change_skin(int)", "title", "slot_change_skin(int)", false, Auto},
    {49, "main", "signal_plugin_changed(UI_PLUGIN_ID)", "title", "slot_plugin_changed(UI_PLUGIN_ID)", false,
     Auto},
};

} // namespace

class_widget_main::class_widget_main(QApplication* application, QWidget* parent, bool panels_after_paint)
    : class_widget_frameless(parent), ui(new Ui::class_widget_main), app(application),
      panel_host(this, "class_widget_main", main_window_panels())
{
    qRegisterMetaType<class_device_property>("class_device_property");
    qRegisterMetaType<USIM_STATUS>("USIM_STATUS");
    qRegisterMetaType<UI_PLUGIN_ID>("UI_PLUGIN_ID");
    window_icon = QIcon();
    normal_geometry = QRect();
    ui->setupUi(this);
    panel_host.set_endpoint("main", this);
    panel_host.set_endpoint("title", ui->widget_plugin);
    is_dragging = false;
    // The window's own sheet paints its background (the window is translucent).
    // It goes before any panel is made, the title bar's just before it: set after
    // the panels, it polished every one of them anew.
    const int skin_id = class_skin_map().get_selected_id();
    ui->widget_plugin->slot_change_skin(skin_id);
    load_own_style_sheet(skin_id);
    create_bl_interface();
    later_from = panels_after_paint ? 0 : -1;
    create_plugin_libraries();
    connect_title_bar();
    create_tray_icon();
    // The window grows where a language or a larger font needs more room.
    class_window_fit::keep_fitting(this, false);
    // Every box and dialog opens over this window, with a parent or without.
    class_window_fit::place_windows_over(this);
    show_start_page();
    init_language();
    connect_row(3);
    // Sized for its widest page and tab before it first shows: a page shown
    // for the first time never widens it.
    fit_every_page();
}

void class_widget_main::fit_every_page()
{
    for (int i = 0; i < ui->stacket_widget_plugin->count(); ++i) {
        QWidget* page = ui->stacket_widget_plugin->widget(i);
        page->ensurePolished();
        for (QWidget* w : page->findChildren<QWidget*>())
            w->ensurePolished();
        class_window_fit::honour_needs(page);
    }
}

class_widget_main::~class_widget_main()
{
    if (bl_interface)
        bl_interface->shutdown();
    delete ui;
}

QString class_widget_main::plugin_file_name(const QString& panel_name)
{
    return class_panel_host::plugin_file_name(panel_name);
}

QWidget* class_widget_main::plugin_widget(int id) const
{
    return id >= 0 && id < plugin_widgets.size() ? plugin_widgets[id] : nullptr;
}

void class_widget_main::create_bl_interface()
{
    bl_interface = new class_bl_interface(this);
    panel_host.set_endpoint("sdk", bl_interface);
    connect_row(1);
    connect_row(2);
}

void class_widget_main::create_plugin_libraries()
{
    const int count = panel_host.id_count();
    plugin_widgets.fill(nullptr, count);
    plugin_libraries.fill(nullptr, count);
    for (int i = 0; i < count; ++i)
        plugin_libraries[i] = new QLibrary(this);
    load_plugins(0, later_from >= 0);
}

void class_widget_main::load_plugins(std::size_t first, bool up_to_start_page)
{
    // In list order: a panel's wiring refers to panels loaded before it.
    const panel_list& panels = panel_host.panels();
    for (std::size_t i = first; i < panels.count; ++i) {
        const panel_info& panel = *panels.panels[i];
        if (up_to_start_page && i > first && panels.panels[i - 1]->id == UI_PLUGIN_LOGBOOK) {
            later_from = int(i);
            return;
        }
        QWidget* widget =
            load_ui(plugin_libraries[panel.id], plugin_file_name(QString::fromLatin1(panel.name)));
        plugin_widgets[panel.id] = widget;
        panel_host.set_endpoint(panel.name, widget);
        // The login panel is wired whether or not it loaded: its wiring also
        // holds rows that do not involve it.
        if (!widget && !panel.wired_when_missing)
            continue;
        connect_plugin(widget, UI_PLUGIN_ID(panel.id));
        if (widget && panel.page >= 0)
            add_plugin_to_page(widget, UI_PLUGIN_ID(panel.id));
        if (up_to_start_page && widget && panel.id == UI_PLUGIN_LOGBOOK &&
            widget->metaObject()->indexOfSignal("signal_start_view_drawn()") >= 0) {
            // Queued: the panels are not loaded inside the page's own call.
            later_waits_for_start_view = connect(widget, SIGNAL(signal_start_view_drawn()), this,
                                                 SLOT(slot_start_view_drawn()), Qt::QueuedConnection);
        }
    }
    if (up_to_start_page)
        later_from = -1;
}

void class_widget_main::load_later_panels()
{
    if (later_from < 0)
        return;
    const std::size_t first = std::size_t(later_from);
    later_from = -1;
    const QWidgetList windows_before = QApplication::topLevelWidgets();
    load_plugins(first);
    // These panels then get what the start gave the panels loaded before it,
    // in its order: the title bar's rows and the late rows that name them,
    // the skin, and the language change that installing the translator posted
    // to every window (some panels set texts and state only on that event).
    const panel_list& panels = panel_host.panels();
    QList<QByteArray> names;
    QVector<QWidget*> widgets;
    for (std::size_t i = first; i < panels.count; ++i) {
        names << QByteArray(panels.panels[i]->name);
        if (QWidget* widget = plugin_widgets[panels.panels[i]->id])
            widgets << widget;
    }
    panel_host.connect_late_rows(title_bar_rows, std::size(title_bar_rows), &names);
    const int skin_id = class_skin_map().get_selected_id();
    for (QWidget* widget : widgets)
        QMetaObject::invokeMethod(widget, "slot_change_skin", Qt::DirectConnection, Q_ARG(int, skin_id));
    QVector<QPointer<QWidget>> changed;
    if (!translator.isEmpty()) {
        for (QWidget* widget : widgets)
            changed << widget;
        // Windows of their own that these panels made (dialogs, message boxes).
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowType() != Qt::Desktop && !windows_before.contains(window))
                changed << window;
        for (const QPointer<QWidget>& widget : changed)
            QCoreApplication::postEvent(widget, new QEvent(QEvent::LanguageChange));
    }
    // The window fits its widgets to their new texts after a language change, and
    // their pages' room is taken now, as they come, not the first time each shows.
    QTimer::singleShot(0, this, [this, changed] {
        for (const QPointer<QWidget>& widget : changed)
            if (widget)
                class_window_fit::honour_needs(widget);
        // Once what these changes set off in turn (a tab row's room for its
        // bold tab) has run too.
        QTimer::singleShot(0, this, [this] {
            fit_every_page();
            // The pages' new least sizes reach the window's layout at once.
            for (QLayout* l : findChildren<QLayout*>())
                l->invalidate();
            class_window_fit::grow(this);
        });
    });
}

void class_widget_main::slot_start_view_drawn()
{
    load_later_panels();
}

bool class_widget_main::event(QEvent* event)
{
    // The first paint is on its way to the screen once this returns.
    if (event->type() == QEvent::Paint && later_from >= 0 && !later_load_posted &&
        !later_waits_for_start_view) {
        later_load_posted = true;
        QTimer::singleShot(0, this, &class_widget_main::load_later_panels);
    }
    return class_widget_frameless::event(event);
}

QWidget* class_widget_main::load_ui(QLibrary* library, const QString& file_name)
{
    // Only the executable's own folder: code is never loaded from the current
    // directory, nor from a program folder named for the data.
    return panel_host.load_ui(library, file_name, bl_interface, this);
}

void class_widget_main::connect_row(int row)
{
    for (const panel_row& r : own_rows)
        if (r.row == row)
            panel_host.connect_row(r);
}

void class_widget_main::connect_plugin(QWidget* widget, UI_PLUGIN_ID id)
{
    if (const panel_info* panel = panel_host.find_by_id(id))
        panel_host.connect_panel(*panel, widget);
}

void class_widget_main::add_plugin_to_page(QWidget* widget, UI_PLUGIN_ID id)
{
    if (const panel_info* panel = panel_host.find_by_id(id))
        class_panel_host::add_to_page(widget, ui->stacket_widget_plugin, panel->page);
}

void class_widget_main::connect_title_bar()
{
    ui->widget_plugin->set_bl_interface(bl_interface);
    is_max = false;
    panel_host.connect_late_rows(title_bar_rows, std::size(title_bar_rows));
    emit signal_plugin_changed(UI_PLUGIN_LOGBOOK);
}

void class_widget_main::show_start_page()
{
    normal_geometry = normalGeometry();
    is_connected = false;
    // The skin before the page: showing the page polishes it, and a sheet after
    // that would polish the whole viewer a second time.
    const int skin_id = class_skin_map().get_selected_id();
    emit signal_change_skin(skin_id);
    ui->stacket_widget_plugin->setCurrentIndex(UI_PLUGIN_LOGBOOK);
    ui->widget_plugin->slot_plugin_changed(UI_PLUGIN_LOGBOOK);
    set_window_icon();
}

void class_widget_main::init_language()
{
    slot_change_language(class_language_map().get_selected_id());
}

void class_widget_main::set_window_icon()
{
    const QIcon icon = class_window_icon::skin_icon();
    if (icon.isNull())
        return;
    window_icon = icon;
    setWindowIcon(window_icon);
    if (tray)
        tray->setIcon(window_icon);
}

void class_widget_main::create_tray_icon()
{
    // The way back to a window hidden by "Minimize To Tray". Where the desktop
    // has no notification area there is none, and hiding minimises instead.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    tray_menu = new QMenu(this);
    action_tray_min = tray_menu->addAction(QString(), this, &class_widget_main::slot_min);
    action_tray_max = tray_menu->addAction(QString(), this, &class_widget_main::slot_max);
    action_tray_restore = tray_menu->addAction(QString(), this, &class_widget_main::slot_restore);
    tray_menu->addSeparator();
    action_tray_about = tray_menu->addAction(QString(), this, &class_widget_main::slot_about);
    action_tray_quit = tray_menu->addAction(QString(), this, &class_widget_main::slot_quit);
    tray = new QSystemTrayIcon(this);
    tray->setContextMenu(tray_menu);
    connect(tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            slot_show_window();
    });
    retranslate_tray_icon();
}

void class_widget_main::retranslate_tray_icon()
{
    if (!tray)
        return;
    tray->setToolTip(tr("Roamlet"));
    action_tray_min->setText(tr("Minimize"));
    action_tray_max->setText(tr("Maximize"));
    action_tray_restore->setText(tr("Restore"));
    action_tray_about->setText(tr("About"));
    action_tray_quit->setText(tr("Quit"));
}

void class_widget_main::slot_show_window()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    const bool was_hidden = !isVisible();
    show();
    // A window manager may place a window mapped again anew.
    if (was_hidden && has_hidden_at && pos() != hidden_at)
        move(hidden_at);
    raise();
    activateWindow();
}

void class_widget_main::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (tray && !tray->isVisible())
        tray->show();
    // Also where no paint comes (a window shown minimised).
    if (later_from >= 0)
        QTimer::singleShot(2000, this, &class_widget_main::load_later_panels);
}

bool class_widget_main::load_own_style_sheet(int skin_id)
{
    return class_style_sheet::apply_or_report(
        this, class_style_sheet::skin_path(this, skin_id, QStringLiteral("main")));
}

void class_widget_main::slot_change_skin(int skin_id)
{
    if (load_own_style_sheet(skin_id))
        emit signal_change_skin(skin_id);
}

void class_widget_main::slot_change_language(int id)
{
    app->removeTranslator(&translator);
    class_language_map languages;
    const QString path = languages.get_qm_path(id);
    languages.set_selected_id(id);
    if (!translator.load(path, QString(), QString(), QString()))
        qCDebug(TD_LOG) << "class_widget_main::slot_change_language::ret=" << false << path;
    // Qt's dialogs and standard buttons follow; installed before the program's
    // translation, which is then consulted first.
    qt_translations::install(*app, id);
    app->installTranslator(&translator);
    retranslate_tray_icon();
    language_font::follow_language(*app, id);
}

void class_widget_main::slot_change_font()
{
    QString text;
    if (!class_font_style::read(text)) {
        qCDebug(TD_LOG) << "class_widget_main::slot_change_font ret = " << false;
        return;
    }
    language_font::apply(*app, text);
}

void class_widget_main::slot_style_changed(QString style)
{
    QApplication::setStyle(style);
}

void class_widget_main::slot_close()
{
    class_config_xml config(QStringLiteral("app_config.xml"));
    const int ask = config.get_value(QStringLiteral("close_ask_switch")).toInt();
    const int quit = config.get_value(QStringLiteral("close_switch")).toInt();
    if (ask != 0) {
        class_widget_close_switch dialog(this);
        dialog.exec();
        if (!dialog.is_ok)
            return;
        if (dialog.is_quit)
            slot_quit();
        else
            slot_min_to_tray();
    } else if (quit != 0) {
        slot_quit();
    } else {
        slot_min_to_tray();
    }
}

void class_widget_main::slot_min_to_tray()
{
    // Never hide the window without a way back to it.
    if (tray && tray->isVisible()) {
        hidden_at = pos();
        has_hidden_at = true;
        hide();
    } else {
        slot_min();
    }
}

void class_widget_main::slot_quit()
{
    emit close_main_ui();
    close();
    QApplication::quit();
}

void class_widget_main::slot_min()
{
    showMinimized();
}

void class_widget_main::slot_max_restore(bool)
{
    if (is_max)
        slot_restore();
    else
        slot_max();
}

void class_widget_main::slot_max()
{
    setVisible(true);
    setWindowState(Qt::WindowNoState);
    if (is_max)
        return;
    normal_geometry = normalGeometry();
    QScreen* shown_on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (shown_on)
        setGeometry(shown_on->availableGeometry());
    is_max = true;
}

void class_widget_main::slot_restore()
{
    setVisible(true);
    setWindowState(Qt::WindowNoState);
    if (is_max) {
        setGeometry(normal_geometry);
        is_max = false;
    }
}

void class_widget_main::slot_about()
{
    class_widget_about about(this);
    about.exec();
}

bool class_widget_main::start_system_move()
{
    QWindow* handle = windowHandle();
    return handle && handle->startSystemMove();
}

bool class_widget_main::in_title_bar(const QPoint& pos) const
{
    const QWidget* bar = ui->widget_plugin;
    return bar->isVisible() && bar->rect().contains(bar->mapFrom(this, pos));
}

void class_widget_main::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // Only the title bar moves the window: a press on a page is the page's.
    if (!is_max && event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton &&
        in_title_bar(event->pos())) {
        drag_pending = true;
        drag_start = event->globalPos();
        window_start = event->globalPos() - event->pos();
    }
}

void class_widget_main::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (is_max || !(event->buttons() & Qt::LeftButton)) {
        drag_pending = is_dragging = false;
        return;
    }
    // The move begins once the pointer has gone a little way, so that a
    // double click on the bar still reaches it.
    if (drag_pending &&
        (event->globalPos() - drag_start).manhattanLength() >= QApplication::startDragDistance()) {
        drag_pending = false;
        if (start_system_move())
            return;
        is_dragging = true;
    }
    if (is_dragging)
        move(window_start + (event->globalPos() - drag_start));
}

void class_widget_main::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    is_dragging = false;
    drag_pending = false;
}

void class_widget_main::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void class_widget_main::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        QTimer::singleShot(0, this, [this]() { repaint(); });
    if (event->type() == QEvent::LanguageChange)
        retranslate_tray_icon();
}

void class_widget_main::slot_select_panel(int page)
{
    // A page chosen before its panel was loaded.
    load_later_panels();
    ui->stacket_widget_plugin->setCurrentIndex(page);
    // A page's texts and style sheets may have asked for more room since the
    // window was last fitted (a hub's tabs are set up as they load).
    class_window_fit::honour_needs(ui->stacket_widget_plugin->currentWidget());
}

void class_widget_main::slot_device_status_changed(bool connected, class_device_property device, bool flag)
{
    if (connected == is_connected)
        return;
    is_connected = connected;
    QString msisdn;
    if (connected)
        bl_interface->setting_status_get_device_msisdn(msisdn);
    ui->widget_plugin->slot_device_status_changed(connected, device, flag, msisdn);
    emit signal_device_status_changed(connected, device, flag, msisdn);
    if (!connected && ui->stacket_widget_plugin->currentIndex() != UI_PLUGIN_LOGBOOK) {
        ui->stacket_widget_plugin->setCurrentIndex(UI_PLUGIN_DEVICE_HUB);
        emit signal_plugin_changed(UI_PLUGIN_DEVICE_HUB);
    }
}

void class_widget_main::slot_device_changed_from_devlink(bool connected)
{
    if (connected)
        return;
    class_device_property empty;
    empty.device_model_name.clear();
    empty.device_display_name.clear();
    empty.device_address.clear();
    empty.device_state = 1;
    empty.protocol_set = 0;
    slot_device_status_changed(false, empty, false);
}

void class_widget_main::slot_login_state_changed(bool login)
{
    emit signal_login_result(login);
    QWidget* viewer = plugin_widgets[UI_PLUGIN_LOGBOOK];
    if (!login && !(viewer && viewer->isVisible())) {
        ui->widget_plugin->slot_plugin_changed(UI_PLUGIN_DEVICE_HUB);
        ui->stacket_widget_plugin->setCurrentIndex(UI_PLUGIN_DEVICE_HUB);
        emit signal_set_tab_checked_in_device_setting(0);
        emit signal_turn_to_device_widget(0);
    }
}

void class_widget_main::slot_member_list_for_login(int count)
{
    emit signal_member_count(count);
    ui->stacket_widget_plugin->setCurrentIndex(UI_PLUGIN_DEVICE_HUB);
    emit signal_plugin_changed(UI_PLUGIN_DEVICE_HUB);
    emit signal_set_tab_checked_in_device_setting(1);
    emit signal_turn_to_device_widget(1);
}

void class_widget_main::slot_usim_status(USIM_STATUS status)
{
    if (int(status) == 3) {
        ui->stacket_widget_plugin->setCurrentIndex(UI_PLUGIN_LOGBOOK);
        ui->widget_plugin->slot_plugin_changed(UI_PLUGIN_LOGBOOK);
    }
    ui->widget_plugin->slot_usim_status(status);
    emit signal_usim_status(status);
}

void class_widget_main::slot_new_email_arrival()
{
    qCDebug(TD_LOG) << "tressil 222222222 new email arrival";
    emit signal_new_email_arrival();
}

void class_widget_main::slot_login() {}
