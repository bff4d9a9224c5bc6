#pragma once

#include "class_hub_tab_bar.h"
#include "panel_fix_hub_plugin_id.h"

class QEvent;

namespace Ui {
class class_widget_position_setting_plugin;
}

// The three tab buttons above the position settings. Leaving a tab with
// unsaved edits asks first (class_hub_tab_bar); the hub shows the chosen page.
class class_widget_position_setting_plugin : public class_hub_tab_bar
{
    Q_OBJECT

public:
    explicit class_widget_position_setting_plugin(QWidget* parent = nullptr);
    ~class_widget_position_setting_plugin() override;

public slots:
    void slot_change_skin(int skin_id);
    // Records the tab as current and checks its button only (none for a value
    // outside the three tabs). Emits nothing.
    void slot_plugin_changed(UI_POSITION_PLUGIN_ID ui_plugin_id);

private slots:
    void on_button_scheduled_position_clicked();
    void on_button_continuous_position_clicked();
    void on_button_geo_fencing_clicked();

protected:
    void changeEvent(QEvent* event) override;
    QString leave_title() const override;
    QString leave_text() const override;

private:
    Ui::class_widget_position_setting_plugin* ui;
};
