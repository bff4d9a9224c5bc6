/*
 * Turns device broadcasts into entries of Service.ini. The name in an arrival is cleaned and cut
 * to a key, which is stored and then compared with CONFIG/DEFAULT_PARA; on a match the present USB
 * devices are listed, and SWITCH/UI_MAIN_RUN becomes 1 or 0. A removal changes
 * CONFIG/DEVICE_ACTION alone. OnInitDialog has to run first, as it connects the notifications to
 * OnDeviceChange.
 */
#include "CPlug_SentinelDlg.h"

#include "class_service_ini.h"
#include "class_usb_devices.h"

constexpr int CPlug_SentinelDlg::key_length;

namespace {

const QString config = QStringLiteral("CONFIG");
const QString sw = QStringLiteral("SWITCH");

} // namespace

CPlug_SentinelDlg::CPlug_SentinelDlg(class_service_ini& ini, const class_usb_devices& usb,
                                     class_device_notification& notification)
    : ini(ini), usb(usb), notification(notification)
{
}

// The handler keeps this object's address, so the notification must be stopped before the object
// goes; main does so once the event loop has ended.
bool CPlug_SentinelDlg::OnInitDialog()
{
    // A failed registration is not reported: the program then never hears of a device.
    notification.start([this](const class_device_broadcast& b) { OnDeviceChange(b.event, &b); });
    return true;
}

// For "\\?\USB#VID_1234&PID_5678#A1#{...}" the result is "USB\VID_1234&PID_5678\A1". On false,
// cleaned is left untouched.
bool CPlug_SentinelDlg::clean_device_name(const QString& name, QString& cleaned)
{
    if (name.size() < 5)
        return false;
    QString rest = name.mid(4);
    const int last = rest.lastIndexOf(QLatin1Char('#'));
    if (last < 0)
        return false;
    // Only the last '#' starts the interface class; the ones before it separate the parts of the
    // identifier and become backslashes.
    rest.truncate(last);
    rest.replace(QLatin1Char('#'), QLatin1Char('\\'));
    rest = rest.toUpper();
    if (rest.isEmpty() || !rest.contains(QLatin1Char('\\')))
        return false;
    cleaned = rest;
    return true;
}

QString CPlug_SentinelDlg::device_key(const QString& cleaned)
{
    return cleaned.left(key_length);
}

bool CPlug_SentinelDlg::has_prefix(const QString& id, const QString& prefix)
{
    // An id shorter than prefix is compared whole and so cannot match.
    return id.left(prefix.size()).toUpper() == prefix.toUpper();
}

bool CPlug_SentinelDlg::OnDeviceChange(unsigned event, const class_device_broadcast* broadcast)
{
    ini.SetIniPath();
    if (event == class_device_broadcast::device_arrival) {
        if (!broadcast || broadcast->device_type != class_device_broadcast::type_device_interface)
            return true;
        QString cleaned;
        if (!clean_device_name(broadcast->name, cleaned))
            return true;
        const QString key = device_key(cleaned);
        ini.SetConfigItemString(config, QStringLiteral("CUR_DEV_PARA"), key);
        ini.SetConfigItemInt(config, QStringLiteral("DEVICE_ACTION"), 0);
        ini.WriteLog(QStringLiteral("Insert Device"));
        ini.WriteLog(QStringLiteral("Current Device: "));
        ini.WriteLog(key);
        // With DEFAULT_PARA empty every device is served; a value longer than 21 characters
        // matches none here, because the key is cut to that length.
        const QString served = ini.GetConfigItemString(config, QStringLiteral("DEFAULT_PARA"), QString());
        if (!has_prefix(key, served))
            return true;
        if (isNetcardReady()) {
            ini.SetConfigItemInt(sw, QStringLiteral("UI_MAIN_RUN"), 1);
            ini.WriteLog(QStringLiteral("SetConfigItemInt_SWITCH_UI_MAIN_RUN_1"));
        } else {
            ini.SetConfigItemInt(sw, QStringLiteral("UI_MAIN_RUN"), 0);
            ini.WriteLog(QStringLiteral("SetConfigItemInt_SWITCH_UI_MAIN_RUN_0"));
        }
    } else if (event == class_device_broadcast::device_remove_complete) {
        // A removal may come without a name or from a volume or port, so neither is looked at;
        // CUR_DEV_PARA keeps the last arrival.
        ini.SetConfigItemInt(config, QStringLiteral("DEVICE_ACTION"), 1);
        ini.WriteLog(QStringLiteral("Remove Device"));
    }
    return true;
}

bool CPlug_SentinelDlg::isNetcardReady()
{
    ini.WriteLog(QStringLiteral("isNetcardReady?"));
    QStringList ids;
    if (!usb.list(ids)) {
        ini.WriteLog(QStringLiteral("SetupDiGetClassDevs---Get USB DEVICE fail!\n"));
        return false;
    }
    for (const QString& id : ids) {
        const QString served = ini.GetConfigItemString(config, QStringLiteral("DEFAULT_PARA"), QString());
        if (has_prefix(id, served)) {
            ini.WriteLog(QStringLiteral("isNetcardReady? YES!\n"));
            return true;
        }
    }
    // Reached when no listed device matched, also for an empty list; a listing that failed has
    // returned above.
    ini.WriteLog(QStringLiteral("SetupDiEnumDeviceInfo(hAllDevicesInfoSet, index, &info) fail!\n"));
    ini.WriteLog(QStringLiteral("isNetcardReady? NO!\n"));
    return false;
}
