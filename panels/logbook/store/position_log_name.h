#pragma once

#include "position_item.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Position-log file names: the kind ("CopCmd", "DurIdo", "SipCmd", "SipMan" or
// "Schedule"), the start and the end as 14 digits each (yyyyMMddhhmmss, local time),
// a dot and the extension (nmea, csv, gpx or kml, in any case). And the PC folders
// that hold the copies: <data folder>/position_logs/<IMEI>/.
namespace position_log_name {

// The PC listing's name filters, matched without regard to case.
QStringList name_filters();

// How the PC listing reads a file name: the kind and the two times, the seconds
// dropped (yyyyMMddhhmm). False when the name carries no kind or its times are no
// valid dates and times.
bool parse(const QString& file_name, QByteArray& type, QByteArray& start_time, QByteArray& end_time);

// Whether the name is exactly a log name of the grammar, with valid times: the only
// names that may become the name of a file on the PC (never "", ".", "..", a
// separator or a control character).
bool is_log_file_name(const QString& name);

// The name under which a log may be stored on the PC: the last part of its path when
// that follows the grammar, else empty.
QString pc_file_name(const position_item& item);

// An IMEI names a folder only as a plain string of 1 to 49 ASCII digits.
bool is_plain_imei(const QString& imei);

// <data_path>/position_logs
QString pc_root(const QString& data_path);
// <data_path>/position_logs/<imei>; empty when the IMEI is not plain or there is no
// data folder.
QString pc_folder(const QString& data_path, const QString& imei);

} // namespace position_log_name
