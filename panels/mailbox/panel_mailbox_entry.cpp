// The one export of panel_mailbox.
#include "class_bl_interface.h"
#include "class_mail_device_setting_main.h"

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl_interface, QWidget* parent)
{
    return new class_mail_device_setting_main(bl_interface, parent);
}
