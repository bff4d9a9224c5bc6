#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>
#include <QString>

// Builds the file-system requests of the q31 device family again, with every path
// in UTF-8 (at most 255 bytes; the folder listing 127). Codes, layouts and lengths
// are those of class_protocol_diag_file, whose decoders read the replies.
class DEVLINK_EXPORT class_protocol_diag_file_q31_3 : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_diag_file_q31_3(QObject* parent = nullptr);

    int make_open_phone_file_cmd(class_send_cmd& cmd, QString path, int oflag, int mode) const;
    int make_delete_phone_file_cmd(class_send_cmd& cmd, QString path) const;
    int make_open_phone_dir_cmd(class_send_cmd& cmd, QString path) const;
    // 1 for an empty path; the others send an empty path as an all-zero field.
    int make_get_phone_file_info_cmd(class_send_cmd& cmd, QString path) const;
    int make_get_phone_file_system_info_cmd(class_send_cmd& cmd, QString path) const;
    int make_load_phone_dir_cmd(class_send_cmd& cmd, unsigned short first, unsigned short index,
                                QString path) const;
};
