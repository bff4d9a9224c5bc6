#pragma once

#include "devlink_export.h"

#include <QObject>

class class_protocol_at;
class class_protocol_diag;
class class_data_router;

// Base of every SDK object that talks to a device: it holds the shared AT and
// DIAG protocols and the command router, which the facade owns and hands out.
class DEVLINK_EXPORT class_bl_common : public QObject
{
    Q_OBJECT
public:
    explicit class_bl_common(QObject* parent = nullptr);
    ~class_bl_common() override;

    virtual int set_protocol_at_instantiate(class_protocol_at* protocol);
    virtual int set_protocol_diag_instantiate(class_protocol_diag* protocol);
    virtual int set_data_router_instantiate(class_data_router* router);

protected:
    class_protocol_at* m_protocol_at = nullptr;
    class_protocol_diag* m_protocol_diag = nullptr;
    class_data_router* m_data_router = nullptr;
};
