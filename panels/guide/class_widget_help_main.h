#pragma once

#include "class_bl_interface.h"

#include <QString>
#include <QWidget>

namespace Ui {
class class_widget_help_main;
}

// The help page, page 4 of the main window: how the device's button works,
// what its LEDs mean, and a link to the user's manual.
class class_widget_help_main : public QWidget
{
    Q_OBJECT

public:
    class_widget_help_main(class_bl_interface* bl_interface, QWidget* parent = nullptr);
    ~class_widget_help_main() override;

    // The support page with the user's manual; the link opens it whatever
    // address a translation's text carries.
    static QString support_url();

public slots:
    void slot_change_skin(int skin_id);

private slots:
    void on_lb_overView_3_linkActivated(QString link);

protected:
    void changeEvent(QEvent* event) override;

private:
    void show_led_table();

    Ui::class_widget_help_main* ui;
    // Kept for the host; the help page never talks to the device.
    class_bl_interface* bl_interface;
};
