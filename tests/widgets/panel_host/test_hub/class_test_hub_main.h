#pragma once

#include "class_bl_interface.h"

#include <QWidget>

class QStackedWidget;
class class_panel_host;

// The tab bar of the test hub: one signal and one slot for the rows.
class class_test_tab_bar : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void signal_select(int tab);
public slots:
    void slot_content_changed(bool changed);
};

// A hub as the device and position settings hubs are built: its tabs come
// from ui_plugins/ by the list of its td_add_panel(TABS ...).
class class_test_hub_main : public QWidget
{
    Q_OBJECT
public:
    class_test_hub_main(class_bl_interface* bl, QWidget* parent);
    ~class_test_hub_main() override;

    QStackedWidget* pages = nullptr;
    class_test_tab_bar* tab_bar = nullptr;
    class_panel_host* tabs = nullptr;

signals:
    void signal_change_skin(int skin_id);
    void signal_login_success(bool login);
    void signal_content_changed(bool changed);

public slots:
    void slot_change_skin(int skin_id);
    void slot_select(int tab);
};
