#pragma once

#include "class_setting_status.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class QEvent;
class QHideEvent;
class QKeyEvent;
class QShowEvent;

namespace Ui {
class class_status_device_status_para;
}

// The status tab's page once logged in: the device's name, number, mail,
// storage, battery and version as the controller sends them, the refresh
// timer whose ticks make the controller read battery and storage again, and
// the full reset behind a confirmation. It never calls the device itself.
class class_status_device_status_para : public QWidget
{
    Q_OBJECT

public:
    explicit class_status_device_status_para(QWidget* parent = nullptr);
    ~class_status_device_status_para() override;

    // Ticks while the user is logged in; the controller connects it.
    QTimer _timer;

signals:
    void signal_reset_device_status();
    void signal_refresh_battery_storage_from_main();

public slots:
    void slot_init_device_status(const class_setting_status& device_status);
    void slot_change_skin(int id);
    void slot_tabpage_change(int id, QString device_name);
    void slot_kill_timer();
    void slot_start_timer(int time);

private slots:
    void on_btn_reset_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void set_captions();
    void clear_values();
    void show_status(const class_setting_status& device_status);

    Ui::class_status_device_status_para* ui;
    // What the page shows, so that a language change shows it again in place
    // of the form's texts.
    std::optional<class_setting_status> shown;
    QString shown_name;
};
