#include "class_widget_main.h"

#include "class_config_xml.h"
#include "class_language_map.h"
#include "class_program_dir.h"
#include "class_skin_map.h"
#include "class_style_sheet.h"
#include "class_widget_about.h"
#include "class_widget_close_switch.h"
#include "ui_class_widget_main.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLibrary>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

// Endpoints of the wiring table besides the panels (0 to 6, UI_PLUGIN_ID).
enum : int
{
    ep_sdk = 100,
    ep_main,
    ep_title,
};
// Who makes a row: the wiring of one panel, the title bar's, or the SDK's.
enum : int
{
    by_sdk = 100,
    by_title,
};

struct wiring_row
{
    int row;
    int made_by;
    int sender;
    const char* signal;
    int receiver;
    const char* method;
    bool relay; // the receiver re-emits the signal
    Qt::ConnectionType type;
};

const Qt::ConnectionType Auto = Qt::AutoConnection;
const Qt::ConnectionType Direct = Qt::DirectConnection;

// Panels never see each other's classes: everything that crosses between them
// is one of these connections, made by signal and slot names.
const wiring_row wiring_table[] = {
    {1, by_sdk, ep_sdk, "signal_new_email_arrival()", ep_main, "slot_new_email_arrival()", false, Auto},
    {2, by_sdk, ep_sdk, "signal_usim_status(USIM_STATUS)", ep_main, "slot_usim_status(USIM_STATUS)", false,
     Auto},
    {3, by_sdk, ep_sdk, "signal_device_changed(bool)", ep_main, "slot_device_changed_from_devlink(bool)",
     false, Auto},
    // Row 4 is made for every panel, by connect_plugin.
    {5, UI_PLUGIN_LINK, UI_PLUGIN_LINK, "signal_device_status_changed(bool,class_device_property,bool)",
     ep_main, "slot_device_status_changed(bool,class_device_property,bool)", false, Auto},
    {6, UI_PLUGIN_LOGBOOK, ep_main, "signal_device_status_changed(bool,class_device_property,bool,QString)",
     UI_PLUGIN_LOGBOOK, "slot_device_status_changed(bool)", false, Direct},
    {7, UI_PLUGIN_LOGBOOK, ep_main, "close_main_ui()", UI_PLUGIN_LOGBOOK, "slot_write_transport()", false,
     Direct},
    {8, UI_PLUGIN_FIX_HUB, ep_main, "signal_device_status_changed(bool,class_device_property,bool,QString)",
     UI_PLUGIN_FIX_HUB, "slot_device_status_changed(bool,class_device_property,bool)", false, Auto},
    {9, UI_PLUGIN_FIX_HUB, UI_PLUGIN_FIX_HUB, "signal_content_changed(bool)", ep_title,
     "slot_content_changed(bool)", false, Auto},
    {10, UI_PLUGIN_FIX_HUB, ep_title, "signal_content_changed(bool)", UI_PLUGIN_FIX_HUB,
     "slot_content_changed(bool)", false, Auto},
    {11, UI_PLUGIN_FIX_HUB, ep_main, "signal_login_result(bool)", UI_PLUGIN_FIX_HUB,
     "slot_login_state_changed(bool)", false, Auto},
    {12, UI_PLUGIN_FIX_HUB, ep_title, "signal_remove_dirty()", UI_PLUGIN_FIX_HUB, "signal_remove_dirty()",
     true, Auto},
    {13, UI_PLUGIN_DEVICE_HUB, ep_main,
     "signal_device_status_changed(bool,class_device_property,bool,QString)", UI_PLUGIN_DEVICE_HUB,
     "slot_device_status_changed(bool)", false, Auto},
    {14, UI_PLUGIN_DEVICE_HUB, UI_PLUGIN_DEVICE_HUB, "signal_content_changed(bool)", ep_title,
     "slot_content_changed(bool)", false, Auto},
    {15, UI_PLUGIN_DEVICE_HUB, ep_title, "signal_content_changed(bool)", UI_PLUGIN_DEVICE_HUB,
     "slot_content_changed(bool)", false, Auto},
    {16, UI_PLUGIN_DEVICE_HUB, UI_PLUGIN_DEVICE_HUB, "signal_log_location_changed()", UI_PLUGIN_LOGBOOK,
     "slot_log_location_changed()", false, Auto},
    {17, UI_PLUGIN_DEVICE_HUB, ep_title, "signal_remove_dirty()", UI_PLUGIN_DEVICE_HUB,
     "signal_remove_dirty()", true, Auto},
    {18, UI_PLUGIN_DEVICE_HUB, ep_main, "signal_new_email_arrival()", UI_PLUGIN_DEVICE_HUB,
     "slot_new_email_arrival()", false, Auto},
    {19, UI_PLUGIN_PREFERENCES, ep_main,
     "signal_device_status_changed(bool,class_device_property,bool,QString)", UI_PLUGIN_PREFERENCES,
     "signal_device_status_changed(bool,class_device_property)", true, Auto},
    {20, UI_PLUGIN_PREFERENCES, UI_PLUGIN_PREFERENCES, "signal_change_language(int)", ep_main,
     "slot_change_language(int)", false, Auto},
    {21, UI_PLUGIN_PREFERENCES, UI_PLUGIN_PREFERENCES, "signal_change_skin(int)", ep_main,
     "slot_change_skin(int)", false, Auto},
    {22, UI_PLUGIN_PREFERENCES, UI_PLUGIN_PREFERENCES, "signal_change_style(QString)", ep_main,
     "slot_style_changed(QString)", false, Auto},
    {23, UI_PLUGIN_PREFERENCES, UI_PLUGIN_PREFERENCES, "signal_change_font()", ep_main, "slot_change_font()",
     false, Auto},
    {24, UI_PLUGIN_ACCOUNTS, ep_main, "signal_device_status_changed(bool,class_device_property,bool,QString)",
     UI_PLUGIN_ACCOUNTS, "slot_device_status_changed(bool,class_device_property,bool)", false, Direct},
    {25, UI_PLUGIN_ACCOUNTS, ep_title, "signal_login()", UI_PLUGIN_ACCOUNTS, "slot_try_to_login_device()",
     false, Auto},
    {26, UI_PLUGIN_ACCOUNTS, ep_title, "signal_login()", ep_main, "slot_login()", false, Auto},
    {27, UI_PLUGIN_ACCOUNTS, ep_title, "signal_turn_to_device_widget(int)", UI_PLUGIN_DEVICE_HUB,
     "slot_turn_to_device_widget(int)", false, Auto},
    {28, UI_PLUGIN_ACCOUNTS, ep_title, "signal_logout()", UI_PLUGIN_ACCOUNTS, "slot_try_to_logout_device()",
     false, Auto},
    {29, UI_PLUGIN_ACCOUNTS, ep_title, "signal_set_tab_checked_in_device_setting(int)", UI_PLUGIN_DEVICE_HUB,
     "signal_set_tab_checked_in_device_setting(int)", true, Direct},
    {30, UI_PLUGIN_ACCOUNTS, UI_PLUGIN_ACCOUNTS, "signal_login_state_changed(bool)", ep_main,
     "slot_login_state_changed(bool)", false, Auto},
    {31, UI_PLUGIN_ACCOUNTS, UI_PLUGIN_ACCOUNTS, "signal_login_state_changed(bool)", ep_title,
     "slot_login_state_changed(bool)", false, Auto},
    {32, UI_PLUGIN_ACCOUNTS, UI_PLUGIN_ACCOUNTS, "signal_member_list_count(int)", UI_PLUGIN_DEVICE_HUB,
     "signal_has_member(int)", true, Auto},
    {33, UI_PLUGIN_ACCOUNTS, ep_main, "signal_set_tab_checked_in_device_setting(int)", UI_PLUGIN_DEVICE_HUB,
     "signal_set_tab_checked_in_device_setting(int)", true, Direct},
    {34, UI_PLUGIN_ACCOUNTS, ep_main, "signal_turn_to_device_widget(int)", UI_PLUGIN_DEVICE_HUB,
     "slot_turn_to_device_widget(int)", false, Auto},
    {35, UI_PLUGIN_ACCOUNTS, ep_main, "signal_usim_status(USIM_STATUS)", UI_PLUGIN_ACCOUNTS,
     "slot_usim_status(USIM_STATUS)", false, Auto},
    {36, UI_PLUGIN_ACCOUNTS, ep_title, "signal_simulate_crash()", UI_PLUGIN_ACCOUNTS, "slot_simulate_crash()",
     false, Auto},
    {37, UI_PLUGIN_ACCOUNTS, ep_title, "signal_logout_for_power_off()", UI_PLUGIN_ACCOUNTS,
     "slot_logout_device_for_poweroff()", false, Auto},
    {38, by_title, ep_title, "signal_select_panel(int)", ep_main, "slot_select_panel(int)", false, Auto},
    {39, by_title, ep_title, "signal_min()", ep_main, "slot_min()", false, Auto},
    {40, by_title, ep_title, "signal_max(bool)", ep_main, "slot_max_restore(bool)", false, Auto},
    {41, by_title, ep_title, "signal_close()", ep_main, "slot_close()", false, Auto},
    {42, by_title, ep_title, "signal_change_language(int)", ep_main, "slot_change_language(int)", false,
     Auto},
    {43, by_title, ep_title, "signal_about()", ep_main, "slot_about()", false, Auto},
    {44, by_title, UI_PLUGIN_DEVICE_HUB, "signal_login_success(bool)", ep_title,
     "slot_login_state_changed(bool)", false, Auto},
    {45, by_title, UI_PLUGIN_DEVICE_HUB, "signal_has_member(int)", ep_main, "slot_member_list_for_login(int)",
     false, Auto},
    {46, by_title, ep_main, "signal_member_count(int)", UI_PLUGIN_DEVICE_HUB, "slot_member_count(int)", false,
     Auto},
    {47, by_title, ep_main, "signal_login_result(bool)", UI_PLUGIN_DEVICE_HUB, "slot_login_success(bool)",
     false, Auto},
    {48, by_title, ep_main, "signal_change_skin(int)", ep_title, "slot_change_skin(int)", false, Auto},
    {49, by_title, ep_main, "signal_plugin_changed(UI_PLUGIN_ID)", ep_title,
     "slot_plugin_changed(UI_PLUGIN_ID)", false, Auto},
    {50, by_title, UI_PLUGIN_DEVICE_HUB, "signal_login_success(bool)", UI_PLUGIN_LOGBOOK,
     "slot_login_state_changed(bool)", false, Direct},
    {51, by_title, UI_PLUGIN_DEVICE_HUB, "signal_host_weight_change()", UI_PLUGIN_LOGBOOK,
     "slot_host_weight_change()", false, Direct},
    {52, by_title, UI_PLUGIN_DEVICE_HUB, "signal_update_device_name(QString)", UI_PLUGIN_LOGBOOK,
     "slot_update_device_name(QString)", false, Direct},
    {53, by_title, ep_title, "signal_check_sim_status(USIM_STATUS)", UI_PLUGIN_DEVICE_HUB,
     "slot_check_sim_status(USIM_STATUS)", false, Auto},
};

// The load order matters: a panel's wiring refers to panels loaded before it.
const struct
{
    const char* name;
    UI_PLUGIN_ID id;
} load_order[] = {
    {"panel_logbook", UI_PLUGIN_LOGBOOK},
    {"panel_fix_hub", UI_PLUGIN_FIX_HUB},
    {"panel_device_hub", UI_PLUGIN_DEVICE_HUB},
    {"panel_guide", UI_PLUGIN_GUIDE},
    {"panel_preferences", UI_PLUGIN_PREFERENCES},
    {"panel_accounts", UI_PLUGIN_ACCOUNTS},
    {"panel_link", UI_PLUGIN_LINK},
};

typedef QWidget* (*load_plugin_function)(class_bl_interface*, QWidget*);

QByteArray signal_code(const char* signature)
{
    return QByteArray("2") + signature; // what SIGNAL() makes of a signature
}

QByteArray slot_code(const char* signature)
{
    return QByteArray("1") + signature; // what SLOT() makes of a signature
}

} // namespace

class_widget_main::class_widget_main(QApplication* application, QWidget* parent)
    : class_widget_frameless(parent), ui(new Ui::class_widget_main), app(application)
{
    qRegisterMetaType<class_device_property>("class_device_property");
    qRegisterMetaType<USIM_STATUS>("USIM_STATUS");
    qRegisterMetaType<UI_PLUGIN_ID>("UI_PLUGIN_ID");
    window_icon = QIcon();
    normal_geometry = QRect();
    ui->setupUi(this);
    is_dragging = false;
    create_bl_interface();
    create_plugin_libraries();
    connect_title_bar();
    create_tray_icon();
    show_start_page();
    init_language();
    connect_row(3);
}

class_widget_main::~class_widget_main()
{
    if (bl_interface)
        bl_interface->shutdown();
    delete ui;
}

QString class_widget_main::plugin_file_name(const QString& panel_name)
{
    return QStringLiteral("lib") + panel_name + QStringLiteral(".so");
}

void class_widget_main::create_bl_interface()
{
    bl_interface = new class_bl_interface(this);
    connect_row(1);
    connect_row(2);
}

void class_widget_main::create_plugin_libraries()
{
    for (int i = 0; i < UI_PLUGIN_COUNT; ++i) {
        plugin_widgets[i] = nullptr;
        plugin_libraries[i] = new QLibrary(this);
    }
    load_plugins();
}

void class_widget_main::load_plugins()
{
    for (const auto& panel : load_order) {
        QWidget* widget =
            load_ui(plugin_libraries[panel.id], plugin_file_name(QString::fromLatin1(panel.name)));
        plugin_widgets[panel.id] = widget;
        if (panel.id == UI_PLUGIN_ACCOUNTS) {
            // Wired whether or not it loaded: its wiring also holds rows that
            // do not involve it. It is placed on no page.
            connect_plugin(widget, panel.id);
            continue;
        }
        if (!widget)
            continue;
        connect_plugin(widget, panel.id);
        add_plugin_to_page(widget, panel.id);
    }
}

QWidget* class_widget_main::load_ui(QLibrary* library, const QString& file_name)
{
    if (!library)
        return nullptr;
    // Only the program's own folder: code is never loaded from the current directory.
    const QString path = class_program_dir::path() + QStringLiteral("/ui_plugins/") + file_name;
    library->setFileName(path);
    if (!library->load()) {
        qDebug() << "class_widget_main::load_ui" << path << "false" << library->errorString();
        return nullptr;
    }
    auto entry = reinterpret_cast<load_plugin_function>(library->resolve("load_plugin"));
    if (!entry) {
        qDebug() << "class_widget_main::load_ui" << path << " resolve load_plugin false.";
        return nullptr;
    }
    return entry(bl_interface, this);
}

QObject* class_widget_main::endpoint(int which) const
{
    switch (which) {
    case ep_sdk:
        return bl_interface;
    case ep_main:
        return const_cast<class_widget_main*>(this);
    case ep_title:
        return ui->widget_plugin;
    default:
        return which >= 0 && which < UI_PLUGIN_COUNT ? plugin_widgets[which] : nullptr;
    }
}

void class_widget_main::connect_row(int row)
{
    for (const wiring_row& r : wiring_table) {
        if (r.row != row)
            continue;
        QObject* sender = endpoint(r.sender);
        QObject* receiver = endpoint(r.receiver);
        // A panel that did not load has its one debug line already; its rows are left out.
        if (!sender || !receiver)
            continue;
        const QByteArray method = r.relay ? signal_code(r.method) : slot_code(r.method);
        QObject::connect(sender, signal_code(r.signal).constData(), receiver, method.constData(), r.type);
    }
}

void class_widget_main::connect_plugin(QWidget* widget, UI_PLUGIN_ID id)
{
    QObject::connect(this, SIGNAL(signal_change_skin(int)), widget, SLOT(slot_change_skin(int)));
    for (const wiring_row& r : wiring_table) {
        if (r.made_by == id)
            connect_row(r.row);
    }
}

void class_widget_main::add_plugin_to_page(QWidget* widget, UI_PLUGIN_ID id)
{
    QWidget* page = ui->stacket_widget_plugin->widget(id);
    if (page && page->layout())
        page->layout()->addWidget(widget);
}

void class_widget_main::connect_title_bar()
{
    ui->widget_plugin->set_bl_interface(bl_interface);
    is_max = false;
    for (const wiring_row& r : wiring_table) {
        if (r.made_by == by_title)
            connect_row(r.row);
    }
    emit signal_plugin_changed(UI_PLUGIN_LOGBOOK);
}

void class_widget_main::show_start_page()
{
    normal_geometry = normalGeometry();
    is_connected = false;
    ui->stacket_widget_plugin->setCurrentIndex(UI_PLUGIN_LOGBOOK);
    ui->widget_plugin->slot_plugin_changed(UI_PLUGIN_LOGBOOK);
    const int skin_id = class_skin_map().get_selected_id();
    emit signal_change_skin(skin_id);
    // The window's own style sheet paints its background; without it the
    // translucent window would show nothing but the title bar and panels.
    load_own_style_sheet(skin_id);
    set_window_icon();
}

void class_widget_main::init_language()
{
    slot_change_language(class_language_map().get_selected_id());
}

void class_widget_main::set_window_icon()
{
    class_skin_map skin;
    const QIcon icon(skin.get_path(QStringLiteral("ico"), QStringLiteral("application"),
                                   QStringLiteral("ico"), QStringLiteral("pic")));
    if (icon.availableSizes().isEmpty())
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
            show_from_tray();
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

void class_widget_main::show_from_tray()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void class_widget_main::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (tray && !tray->isVisible())
        tray->show();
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
        qDebug() << "class_widget_main::slot_change_language::ret=" << false << path;
    app->installTranslator(&translator);
    retranslate_tray_icon();
}

void class_widget_main::slot_change_font()
{
    QFile file(class_program_dir::resolve(QStringLiteral("resource/font/font.qss")));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "class_widget_main::slot_change_font ret = " << false;
        return;
    }
    app->setStyleSheet(QString::fromUtf8(file.readAll()));
    file.close();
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
    if (tray && tray->isVisible())
        hide();
    else
        slot_min();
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

void class_widget_main::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (!is_max && event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton) {
        is_dragging = true;
        drag_start = event->globalPos();
        window_start = event->globalPos() - event->pos();
    }
}

void class_widget_main::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!is_max && is_dragging)
        move(window_start + (event->globalPos() - drag_start));
}

void class_widget_main::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    is_dragging = false;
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
    ui->stacket_widget_plugin->setCurrentIndex(page);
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
    qDebug() << "tressil 222222222 new email arrival";
    emit signal_new_email_arrival();
}

void class_widget_main::slot_login() {}
