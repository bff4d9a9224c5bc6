// The one export of panel_accounts.
#include "class_bl_interface.h"
#include "class_user_login_main.h"

extern "C" Q_DECL_EXPORT QWidget* load_plugin(class_bl_interface* bl_interface, QWidget* parent)
{
    return new class_user_login_main(bl_interface, parent);
}
