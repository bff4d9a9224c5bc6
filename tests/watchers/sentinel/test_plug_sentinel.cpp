// The attach watcher's handling of device broadcasts: the device key made from
// an interface name, what an arrival and a removal write and log, the served
// device's prefix test and its presence among the USB devices.
#include "CPlug_SentinelDlg.h"
#include "class_usb_devices_udev.h"
#include "watchers_fakes.h"
#include "watchers_program_folder.h"

#include <QFile>
#include <gtest/gtest.h>

using watchers_test::fake_usb_devices;
using watchers_test::program_folder;

namespace {

const QString usb_class = "{A5DCBF10-6530-11D2-901F-00C04FB951ED}";
// The name begins with a prefix of four characters, followed by parts divided by '#': the bus, the
// vendor and product, the serial number and the interface class.
const QString device_name = "\\\\?\\usb#vid_12d1&pid_1506#0123456789abcdef#" + usb_class;
// This is exactly 21 characters long, the length at which the device key is cut, so nothing of the
// serial number gets into it.
const QString device_key = "USB\\VID_12D1&PID_1506";
const QString present_id = "USB\\VID_12D1&PID_1506\\0123456789ABCDEF";

// Keeps no handler and just notes whether one was given. The tests call OnDeviceChange themselves,
// so no broadcast arrives at a moment they did not choose.
class no_notification : public class_device_notification
{
public:
    bool start(handler h) override
    {
        started = bool(h);
        return true;
    }
    void stop() override {}
    bool started = false;
};

// Logging is switched on here because the tests compare the log's texts, and with the switch at 0
// they would find none.
QByteArray ini_with(const QString& default_para)
{
    return "[CONFIG]\nDEFAULT_PARA=" + default_para.toUtf8() + "\n[SWITCH]\nLOG_WRITE_ON=1\n";
}

class_device_broadcast arrival(const QString& name, int type = class_device_broadcast::type_device_interface)
{
    class_device_broadcast b;
    b.event = class_device_broadcast::device_arrival;
    b.device_type = type;
    b.name = name;
    return b;
}

} // namespace

TEST(plug_sentinel, the_device_key_is_the_cleaned_interface_names_first_21_characters)
{
    struct row
    {
        QString name;
        bool ok;
        QString cleaned;
    };
    // Cleaning drops the four characters of the prefix and everything from the last '#', turns the
    // other '#' into backslashes and makes the letters capitals. "\\?\a#b#c" becomes "a#b#c", then
    // "a#b", then "A\B". "\\?\abc#def" leaves "ABC" without a backslash and is refused.
    const row rows[] = {
        {device_name, true, "USB\\VID_12D1&PID_1506\\0123456789ABCDEF"},
        {"\\\\?\\USB#VID_0BDA&PID_8153#5&1a2b3c&0&2#" + usb_class, true,
         "USB\\VID_0BDA&PID_8153\\5&1A2B3C&0&2"},
        {"\\\\?\\roamlet_serial#emu-17-1-diag#" + usb_class, true, "ROAMLET_SERIAL\\EMU-17-1-DIAG"},
        {"\\\\?\\a#b#c", true, "A\\B"},
        {"\\\\?\\", false, ""},        // fewer than 5 characters
        {"\\\\?\\nohash", false, ""},  // no '#'
        {"\\\\?\\abc#def", false, ""}, // nothing left with a backslash
        {"\\\\?\\#x", false, ""},      // nothing left at all
    };
    for (const row& r : rows) {
        QString cleaned;
        EXPECT_EQ(CPlug_SentinelDlg::clean_device_name(r.name, cleaned), r.ok) << qPrintable(r.name);
        // After a refusal the content of `cleaned` is left open, so callers must go by the
        // returned value.
        if (r.ok) {
            EXPECT_EQ(cleaned, r.cleaned) << qPrintable(r.name);
        }
    }
    EXPECT_EQ(CPlug_SentinelDlg::device_key("USB\\VID_12D1&PID_1506\\0123456789ABCDEF"), device_key);
    // A name shorter than 21 characters is its own key and is not padded.
    EXPECT_EQ(CPlug_SentinelDlg::device_key("A\\B"), "A\\B");
}

TEST(plug_sentinel, linux_devices_get_the_identifiers_and_interface_names_the_watchers_expect)
{
    using u = class_usb_devices_udev;
    // The serial number keeps its small letters here. They become capitals when the interface name
    // is cleaned.
    EXPECT_EQ(u::usb_instance_id("12d1", "1506", "0123456789abcdef", "1-1"),
              "USB\\VID_12D1&PID_1506\\0123456789abcdef");
    // A serial number that is no plain token gives way to the place on the bus.
    EXPECT_EQ(u::usb_instance_id("12d1", "1506", "A B#C", "1-1.4"), "USB\\VID_12D1&PID_1506\\1-1.4");
    EXPECT_EQ(u::usb_instance_id("12d1", "1506", "x\n[SWITCH]", "1-1.4"), "USB\\VID_12D1&PID_1506\\1-1.4");
    EXPECT_EQ(u::usb_instance_id("12d1", "1506", "", "1-1.4"), "USB\\VID_12D1&PID_1506\\1-1.4");
    // The vendor and product must be four hexadecimal digits each. Three digits or "zzzz" give an
    // empty identifier instead of a malformed one.
    EXPECT_EQ(u::usb_instance_id("12d", "1506", "x", "1-1"), "");
    EXPECT_EQ(u::usb_instance_id("12d1", "zzzz", "x", "1-1"), "");
    EXPECT_EQ(u::registry_instance_id("roamlet_serial/emu-17-1-diag"), "ROAMLET_SERIAL\\emu-17-1-diag");
    // The first slash divides the two parts and becomes the backslash. Other separators inside a
    // part become '_', so they cannot add a part. The first part turns to capitals and the second
    // keeps its case.
    EXPECT_EQ(u::registry_instance_id("a#b/c\\d"), "A_B\\c_d");
    EXPECT_EQ(u::registry_instance_id("nothing"), "");
    // The way there and back: an identifier made into an interface name and cleaned again must be
    // the same identifier in capitals, or the watcher would not recognise its device.
    for (const QString& id : {present_id, QString("ROAMLET_SERIAL\\emu-17-1-diag")}) {
        QString cleaned;
        ASSERT_TRUE(CPlug_SentinelDlg::clean_device_name(u::interface_name(id), cleaned)) << qPrintable(id);
        EXPECT_EQ(cleaned, id.toUpper());
    }
}

TEST(plug_sentinel, an_arrival_records_the_device_and_asks_for_the_start_only_for_the_served_present_device)
{
    struct row
    {
        const char* what;
        QString default_para;
        QStringList present;
        bool list_fails;
        // The 7 is neither of the values an arrival writes, so finding it afterwards shows that
        // the key was not touched.
        QString ui_main_run;  // after; it is "7" before
        QStringList log_tail; // after the three lines of every arrival
    };
    const QStringList yes = {"isNetcardReady?", "isNetcardReady? YES!\n",
                             "SetConfigItemInt_SWITCH_UI_MAIN_RUN_1"};
    // The second line comes from the search running past the last device, so it appears when a
    // list was read and held no match. When the list itself fails, another line takes its place.
    const QStringList no = {"isNetcardReady?",
                            "SetupDiEnumDeviceInfo(hAllDevicesInfoSet, index, &info) fail!\n",
                            "isNetcardReady? NO!\n", "SetConfigItemInt_SWITCH_UI_MAIN_RUN_0"};
    // DEFAULT_PARA is compared as the beginning of the 21-character key. "USB\VID_12D1&PID_1506\0"
    // has 23 characters and so cannot match, while an empty text begins every key. The presence
    // search uses DEFAULT_PARA as well and not the arrived device: with an empty one, a different
    // USB device is enough for the start.
    const row rows[] = {
        {"another device", "USB\\VID_0BDA", {present_id}, false, "7", {}},
        {"the served device, present",
         "USB\\VID_12D1&PID_1506",
         {"USB\\VID_0BDA&PID_8153\\x", present_id},
         false,
         "1",
         yes},
        {"the served device, not present (a start request is withdrawn)",
         "USB\\VID_12D1",
         {"USB\\VID_0BDA&PID_8153\\x"},
         false,
         "0",
         no},
        {"letter case does not matter", "usb\\vid_12d1&pid_1506", {present_id.toLower()}, false, "1", yes},
        {"an empty DEFAULT_PARA matches every device", "", {"USB\\VID_0BDA&PID_8153\\x"}, false, "1", yes},
        {"an empty DEFAULT_PARA and no USB device", "", {}, false, "0", no},
        {"a DEFAULT_PARA longer than 21 characters never matches",
         "USB\\VID_12D1&PID_1506\\0",
         {present_id},
         false,
         "7",
         {}},
        {"the USB devices cannot be listed",
         "USB\\VID_12D1",
         {},
         true,
         "0",
         {"isNetcardReady?", "SetupDiGetClassDevs---Get USB DEVICE fail!\n",
          "SetConfigItemInt_SWITCH_UI_MAIN_RUN_0"}},
    };
    for (const row& r : rows) {
        // Each row gets a folder, a device list and a watcher of its own, so neither log lines nor
        // state carry over from the row before.
        program_folder folder(ini_with(r.default_para));
        folder.set_state("SWITCH", "UI_MAIN_RUN", "7");
        // DEVICE_ACTION starts at 1, the value of a removal, so that the 0 found later must come
        // from this arrival.
        folder.set_state("CONFIG", "DEVICE_ACTION", "1");
        fake_usb_devices usb;
        usb.set(r.present, r.list_fails);
        no_notification notification;
        CPlug_SentinelDlg dlg(folder.ini(), usb, notification);
        const class_device_broadcast b = arrival(device_name);
        EXPECT_TRUE(dlg.OnDeviceChange(b.event, &b)) << r.what;
        EXPECT_EQ(folder.state("CONFIG", "CUR_DEV_PARA"), device_key) << r.what;
        EXPECT_EQ(folder.state("CONFIG", "DEVICE_ACTION"), "0") << r.what;
        EXPECT_EQ(folder.state("SWITCH", "UI_MAIN_RUN"), r.ui_main_run) << r.what;
        EXPECT_EQ(folder.log_texts(),
                  QStringList({"Insert Device", "Current Device: ", device_key}) + r.log_tail)
            << r.what;
    }
}

TEST(plug_sentinel, other_arrivals_change_nothing_and_every_removal_is_recorded)
{
    program_folder folder(ini_with(""));
    fake_usb_devices usb;
    usb.set({present_id});
    no_notification notification;
    CPlug_SentinelDlg dlg(folder.ini(), usb, notification);
    EXPECT_TRUE(dlg.OnInitDialog());
    EXPECT_TRUE(notification.started);

    // Two of these are no device interfaces, and two are interfaces whose names cannot be cleaned,
    // for want of a '#' or of length. They must be dropped before the first write.
    for (const class_device_broadcast& b : {arrival("", class_device_broadcast::type_volume),
                                            arrival("/dev/ttyUSB0", class_device_broadcast::type_port),
                                            arrival("\\\\?\\nohash"), arrival("abc")})
        EXPECT_TRUE(dlg.OnDeviceChange(b.event, &b));
    // Events other than arrival and removal may come without data, so the pointer must not be
    // followed before the event is known.
    EXPECT_TRUE(dlg.OnDeviceChange(0x0007, nullptr)) << "any other event is answered too";
    EXPECT_FALSE(QFile::exists(folder.state_dir() + "/Service.ini")) << "nothing was written";
    EXPECT_TRUE(folder.log_texts().isEmpty());
    // The USB devices are not even listed for an arrival that is dropped.
    EXPECT_EQ(usb.calls(), 0);

    // A removal is recorded whatever the type, and with an empty name, since the name plays no
    // part in it.
    for (int type : {class_device_broadcast::type_volume, class_device_broadcast::type_port,
                     class_device_broadcast::type_device_interface}) {
        class_device_broadcast b;
        b.event = class_device_broadcast::device_remove_complete;
        b.device_type = type;
        // This is set back to 0 in each round, so the 1 below cannot be left over from the round
        // before.
        folder.set_state("CONFIG", "DEVICE_ACTION", "0");
        EXPECT_TRUE(dlg.OnDeviceChange(b.event, &b));
        EXPECT_EQ(folder.state("CONFIG", "DEVICE_ACTION"), "1") << type;
    }
    EXPECT_EQ(folder.log_texts(), QStringList({"Remove Device", "Remove Device", "Remove Device"}));
    // The key was never written, so a removal neither makes nor withdraws a start request.
    EXPECT_EQ(folder.state("SWITCH", "UI_MAIN_RUN"), "");
}
