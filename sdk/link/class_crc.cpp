/*
 * Fills a 256-entry table at construction, then folds arrays through it byte by byte, to append a
 * check sequence or verify one.
 */
#include "class_crc.h"

class_crc::class_crc()
{
    for (int i = 0; i < 256; ++i) {
        unsigned short v = static_cast<unsigned short>(i);
        // Shifts out the low bit first; entry 1, for example, ends as 0x1189.
        for (int bit = 0; bit < 8; ++bit)
            v = (v & 1) ? static_cast<unsigned short>((v >> 1) ^ 0x8408)
                        : static_cast<unsigned short>(v >> 1);
        m_table[i] = v;
    }
}

unsigned short class_crc::crc_computer(unsigned short crc, unsigned char data) const
{
    return static_cast<unsigned short>((crc >> 8) ^ m_table[(crc ^ data) & 0xFF]);
}

unsigned short class_crc::run(const QByteArray& data) const
{
    unsigned short crc = initial_value;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data.constData());
    for (int i = 0, n = data.size(); i < n; ++i)
        crc = crc_computer(crc, p[i]);
    return crc;
}

int class_crc::crc_make(QByteArray& data) const
{
    // The cast drops the high bits that ~ sets after promotion to int; an empty array gains 00 00.
    const unsigned short fcs = static_cast<unsigned short>(~run(data));
    data.append(static_cast<char>(fcs & 0xFF));
    data.append(static_cast<char>(fcs >> 8));
    return data.size();
}

bool class_crc::crc_check(QByteArray& data) const
{
    // An empty array leaves 0xFFFF and so fails.
    return run(data) == good_residue;
}
