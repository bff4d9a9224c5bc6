#pragma once

#include "class_response_cmd.h"
#include "class_send_cmd.h"
#include "devlink_export.h"

#include <QObject>
#include <QString>

// Builds the AT commands the SDK sends and reads their answers.
class DEVLINK_EXPORT class_protocol_at : public QObject
{
    Q_OBJECT
public:
    explicit class_protocol_at(QObject* parent = nullptr);

    int make_hello_exec_cmd(class_send_cmd& cmd) const;
    int make_cimi_read_cmd(class_send_cmd& cmd) const;
    int make_cgmm_read_cmd(class_send_cmd& cmd) const;
    int make_e_exec_cmd(class_send_cmd& cmd, bool echo) const;

    // The model name: the reply text before its first comma.
    int parse_cgmm_read_res(QString& model, const class_response_cmd& response) const;
    int parse_cimi_read_res(QString& imsi, const class_response_cmd& response) const;
};
