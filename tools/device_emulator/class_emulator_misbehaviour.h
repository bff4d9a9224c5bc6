#pragma once

#include <QByteArray>

// How the device misbehaves on its next requests. Each one applies to `count`
// requests that match its port and, when given, its subsystem and command.
struct class_emulator_misbehaviour
{
    enum PORT
    {
        PORT_DIAG,
        PORT_AT
    };
    PORT port = PORT_DIAG;
    int subsystem = -1; // -1: any
    int command = -1;   // -1: any
    int count = 1;

    int reject_code = 0;    // 0x13, 0x14 or 0x15: reject instead of answering
    bool bad_check = false; // send the answer with a wrong check sequence
    bool no_answer = false; // send nothing
    int delay_ms = 0;       // answer late; later answers queue behind it
    int split_parts = 0;    // write the answer in this many bursts
    int split_gap_ms = 20;  // between those bursts
    QByteArray before;      // wire bytes written in the same burst before the answer
    QByteArray after;       // ... and after it (joined frames, stray flags)
    int short_bytes = -1;   // >= 0: the answer is cut to this many bytes after its header
};
