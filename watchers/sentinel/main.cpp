// Plug_Sentinel: watches device arrivals for the session it runs in and
// records them in Service.ini. It reads no command line and runs until its
// session ends.
#include "CPlug_SentinelDlg.h"
#include "class_device_notification_udev.h"
#include "class_quit_on_signals.h"
#include "class_service_ini.h"
#include "class_usb_devices_udev.h"

#include <QCoreApplication>

namespace {

class CPlug_SentinelApp
{
public:
    // Runs the watcher until the session ends; false, so that the program ends.
    bool InitInstance(QCoreApplication& app)
    {
        class_service_ini ini;
        ini.SetIniPath();
        class_usb_devices_udev usb;
        class_device_notification_udev notification;
        CPlug_SentinelDlg dlg(ini, usb, notification);
        dlg.OnInitDialog();
        app.exec();
        notification.stop();
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    class_quit_on_signals quit;
    CPlug_SentinelApp().InitInstance(app);
    return 0;
}
