#pragma once

#include "position_item.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The device's position-log control file: a 179-byte header (count, IMEI text, title
// text) and 179-byte records (name, size, kind, start, end), little-endian, texts in
// UTF-8 padded with zero bytes. The PC keeps a byte-for-byte copy in each device's
// folder. The reader trusts no length but the file's own.
namespace position_log_ctrl {

constexpr int header_size = 179;
constexpr int record_size = 179;
constexpr int imei_size = 50;
constexpr int title_size = 125;
constexpr int name_size = 128;
constexpr int type_size = 21;
constexpr int time_size = 13;

// "__position_log_ctrl.ctrl", its name in every folder.
extern const char file_name[];
// "fm/__position_log_ctrl.ctrl", the path the device is asked for.
extern const char device_file[];

struct header
{
    qint32 count = 0;
    QByteArray imei;  // text up to its terminator
    QByteArray title; // the field's 125 bytes as they stand
};

// A file shorter than the header reads as if the missing bytes were zero.
header read_header(const QByteArray& file);

// The records that lie wholly inside the file, at most count of them; none for a
// count of 0 or less.
int record_count(const QByteArray& file);

// Record i (0 <= i < record_count) as a device row of the device with that IMEI
// (UTF-8, cut to 49 bytes). False, and the item of no use, when the record's name is
// not a device path: a name without the "fs:" prefix would otherwise name a file on
// the PC, which a deletion of that row would remove.
bool read_record(const QByteArray& file, int i, const QByteArray& imei, position_item& item);

// Every record that reads as a device row, in file order.
QList<position_item> device_rows(const QByteArray& file, const QString& imei);

// The IMEI a PC copy's header names: every space removed, then every "IMEI:".
QString folder_imei(const QByteArray& header_imei);

// The device path proper of a device log: the text after the first ":/"; empty when
// there is none.
QString device_path_of(const QString& path);

} // namespace position_log_ctrl
