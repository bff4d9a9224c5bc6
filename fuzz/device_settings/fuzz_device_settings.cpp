// The reply decoders of members, device status and advanced settings, and the
// indication slots of their DIAG variants, on payloads of every length: none may
// read outside the payload or report more than its fields hold.
#include "class_bl_advanced_device_setting_diag_base.h"
#include "class_bl_status_device_diag_base.h"
#include "class_protocol_diag.h"

#include <QMetaObject>

#include <cstddef>
#include <cstdint>

namespace {

void invoke(QObject* o, const char* slot, const class_response_cmd& r)
{
    QMetaObject::invokeMethod(o, slot, Qt::DirectConnection, Q_ARG(class_response_cmd, r));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static class_protocol_diag d;
    static class_bl_status_device_diag_base status;
    static class_bl_advanced_device_setting_diag_base advanced;
    static bool set_up = [] {
        // The slots write a debug line per frame; the fuzzer needs none of them.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        status.set_protocol_diag_instantiate(&d);
        advanced.set_protocol_diag_instantiate(&d);
        return true;
    }();
    (void)set_up;

    class_response_cmd r;
    // An exact copy, so that reads past the end are seen by the sanitizer.
    r.payload = QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
    r.header = r.payload.left(4);

    int count = 0, second = 0, idx[30], a = 0, b = 0;
    class_member m;
    m.index = size % 2 ? 0 : -1;
    if (d.parse_setting_get_member_list_cmd(count, second, idx, r) == 0 && (count < 0 || count > 30))
        __builtin_trap();
    if (d.parse_setting_get_one_member_cmd(m, r) == 0 &&
        (m.name.size() > 31 || m.email.size() > 129 || m.phone.size() > 12))
        __builtin_trap();
    d.parse_setting_add_member_cmd(a, b, r);
    d.parse_setting_delete_member_cmd(a, r);
    d.parse_setting_modify_member_cmd(a, r);
    d.parse_setting_history_delete_cmd(a, r);
    d.parse_setting_position_delete_cmd(a, r);

    QString s;
    if (d.parse_get_device_name_cmd(r, s) == 0 && s.size() > 31)
        __builtin_trap();
    if (d.parse_get_device_msisdn_cmd(r, s) == 0 && s.size() > 21)
        __builtin_trap();
    if (d.parse_get_device_email_cmd(r, s) == 0 && s.size() > 61)
        __builtin_trap();
    QMultiMap<QString, QString> version;
    if (d.parse_device_get_version_cmd(r, version) == 0 &&
        (version.size() != 2 || version.value("Device_IMEI").size() > 16 ||
         version.value("Outer_version").size() > 31))
        __builtin_trap();
    class_protocol_diag_status_device::trim_outer_version(QString::fromLatin1(r.payload));

    if (d.parse_get_password_rsp(r, s) == 0 && s.size() > 10)
        __builtin_trap();
    if (d.parse_get_password_for_mail_rsp(r, s) == 0 && s.size() > 4)
        __builtin_trap();
    class_fota_new_version v;
    d.parse_fota_new_version_rsp(r, v);

    invoke(&status, "slot_new_email_arrival", r);
    invoke(&status, "slot_usim_status", r);
    invoke(&advanced, "slot_fota_new_version_initiative_response", r);
    invoke(&advanced, "slot_fota_download_progress_initiative_response", r);
    invoke(&advanced, "slot_fota_low_battery_initiative_response", r);
    return 0;
}
