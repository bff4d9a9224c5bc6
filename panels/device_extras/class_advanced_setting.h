#pragma once

#include <QString>

// The advanced settings page's editable values: what was last read or saved,
// to tell whether the user changed anything. The two *_known flags say whether
// the device's value was read (a value the page could not read is shown with
// no choice made and is never written back unless the user makes one).
struct class_advanced_setting
{
    QString image_path;
    bool fifo_on = true;
    bool skip_password = true;
    bool show_check_popup = true;
    QString password;
    QString password_confirm;
    QString mail_password;
    QString mail_password_confirm;
    bool set_update_time = false;
    QString update_hour = QStringLiteral("00");
    QString update_minute = QStringLiteral("00");
    bool fifo_known = true;
    bool skip_password_known = true;

    void reset() { *this = class_advanced_setting(); }
};
