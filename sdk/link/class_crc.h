#pragma once

#include "devlink_export.h"

#include <QByteArray>

// The frame check sequence of DIAG frames: CRC-16/X.25 (reflected polynomial
// 0x8408, initial value 0xFFFF, complemented, sent low byte first).
class DEVLINK_EXPORT class_crc
{
public:
    class_crc();

    // One step of the check over one byte.
    unsigned short crc_computer(unsigned short crc, unsigned char data) const;
    // Appends the check sequence of the whole array to it; returns the new length.
    int crc_make(QByteArray& data) const;
    // True when the array, check sequence included, leaves the good residue.
    bool crc_check(QByteArray& data) const;

    unsigned short table_entry(int index) const { return m_table[index & 0xFF]; }

    static constexpr unsigned short initial_value = 0xFFFF;
    static constexpr unsigned short good_residue = 0xF0B8;

private:
    unsigned short run(const QByteArray& data) const;

    unsigned short m_table[256];
};
