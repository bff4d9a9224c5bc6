/*
 * Counts an AT device as present once it answers a greeting. handshake repeats the greeting
 * exchange until one succeeds, so a silent device costs up to five time-outs before 3 is answered.
 */
#include "class_bl_handshake_at_base.h"

#include "class_protocol_at.h"
#include "class_send_cmd.h"

class_bl_handshake_at_base::class_bl_handshake_at_base(QObject* parent) : class_bl_handshake_base(parent) {}

int class_bl_handshake_at_base::handshake()
{
    return say_hello_at();
}

int class_bl_handshake_at_base::make_hello_at()
{
    class_send_cmd cmd;
    m_protocol_at->make_hello_exec_cmd(cmd);
    class_response_cmd reply;
    return exchange(reply, cmd, hello_time_out) == 0 ? 0 : 3;
}

int class_bl_handshake_at_base::say_hello_at()
{
    for (int i = 0; i < hello_tries; ++i) {
        if (make_hello_at() == 0)
            return 0;
    }
    return 3;
}
