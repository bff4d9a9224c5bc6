#pragma once

#include <QByteArray>

// The device's PC connection and identity (commands 0xC9, 0x44 and the AT greeting).
struct emulator_connection_state
{
    // Answered to the handshake name request, at most 32 bytes.
    QByteArray model_name = "RL-Q31";
    // Answered to AT+CGMM?; the model name when empty.
    QByteArray at_model_name;
    // Whether the answer to AT+CGMM? ends with its own OK.
    bool cgmm_ends_with_ok = false;
    // The connect answer: 0 or 1 accept, 2 busy with a call, anything else refuses.
    qint32 connect_answer = 0;
    // The AT port echoes commands (ATE1).
    bool at_echo = true;

    bool connected = false;
    int heartbeats = 0;
    int tests = 0;
};
