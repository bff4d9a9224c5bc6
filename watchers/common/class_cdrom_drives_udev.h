#pragma once

#include "class_cdrom_drives.h"

// The drives udev knows: block devices of type disk; a CD-ROM drive is one
// with ID_CDROM, or a SCSI CD-ROM (sr*) where no udev rules ran. The identity
// joins udev's vendor, model, serial and label with the kernel's SCSI vendor
// and model strings.
class class_cdrom_drives_udev : public class_cdrom_drives
{
public:
    QList<drive> drives() const override;
    qint64 total_size(const QString& name) const override;
};
