#pragma once

#include "class_bl_handshake_base.h"

// The handshake of the AT protocol sets: the device answers the AT greeting.
class DEVLINK_EXPORT class_bl_handshake_at_base : public class_bl_handshake_base
{
    Q_OBJECT
public:
    explicit class_bl_handshake_at_base(QObject* parent = nullptr);

    int handshake() override;
    // One "AT\r": 0 when the device answered, else 3.
    int make_hello_at();
    // Up to five greetings; 0 at the first answer, 3 after five failures.
    int say_hello_at();

    static constexpr int hello_time_out = 1000;
    static constexpr int hello_tries = 5;
};
