#pragma once

#include "class_port_registry.h"

// The USB serial ports that a Linux driver drives, read from sysfs: a service
// is a driver name (option, qcserial, cdc_acm, ...), an instance a tty name
// (ttyUSB2, ttyACM0), its port name the device path under /dev.
//
// The friendly name is made from the USB interface string and the product
// string. The device's interface strings are not known; the assumption is that
// they name the port's role as its Windows port names do. An interface string
// that holds "diag" in any case gives "<product> USB Diagnostic Port (<tty>)";
// one that holds the word "at" in any case gives "<product> USB AT Port (<tty>)";
// any other port is "<product> USB Serial Port (<tty>)". The product string is
// left out when it holds "Diagnostic" or "AT" itself, so that a maker's product
// name can never give an unrelated port a role (probing such a port opens it,
// which resets many boards). The container of a port is its USB device: the
// folder above its interface, shared by every interface of one device.
class DEVLINK_EXPORT class_port_registry_sysfs : public class_port_registry
{
public:
    explicit class_port_registry_sysfs(const QString& sys_root = QStringLiteral("/sys"),
                                       const QString& dev_root = QStringLiteral("/dev"));

    QStringList get_service_instances(const QString& driver) const override;
    QString get_friendly_name(const QString& tty) const override;
    QString get_port_name(const QString& tty) const override;
    QString get_container_id(const QString& tty) const override;

    // The role words as the friendly name carries them, from an interface string.
    static QString role_of_interface(const QString& interface_string);

private:
    // The USB interface folder above the tty in sysfs; empty when it is not on USB.
    QString interface_of_tty(const QString& tty) const;
    QString driver_of_interface(const QString& interface_dir) const;

    QString m_sys_root;
    QString m_dev_root;
};
