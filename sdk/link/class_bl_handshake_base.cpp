/*
 * Stub bodies for sets without a handshake; because 4 is not 0, a start with this class fails.
 */
#include "class_bl_handshake_base.h"

class_bl_handshake_base::class_bl_handshake_base(QObject* parent) : class_bl_common(parent) {}

void class_bl_handshake_base::slot_indicate_cmd(class_response_cmd) {}

int class_bl_handshake_base::handshake()
{
    return 4;
}

int class_bl_handshake_base::disconnet_me()
{
    return 4;
}

void class_bl_handshake_base::stop_heartbeat() {}
