#pragma once

#include <QList>
#include <QString>

// The system's drives as far as the service looks at CD-ROMs: which are there,
// which are CD-ROM drives, what device each one is, and the size of the disc
// in it.
class class_cdrom_drives
{
public:
    struct drive
    {
        QString name;    // "sr0"
        QString devnode; // "/dev/sr0"
        bool is_cdrom = false;
        // What names the device: vendor, model, serial, the disc's label.
        QString identity;
    };

    virtual ~class_cdrom_drives() = default;
    // The present drives in name order.
    virtual QList<drive> drives() const = 0;
    // The size of the disc in the drive in bytes, asked anew: 0 while there is
    // none (not ready), -1 when the drive cannot be asked.
    virtual qint64 total_size(const QString& name) const = 0;

    // Whether text holds the word by which the device's CD-ROM is known
    // (anywhere; an empty word is never found).
    static bool holds_find_word(const QString& text, const QString& word)
    {
        return !word.isEmpty() && text.contains(word);
    }
};
