#pragma once

#include <QByteArray>

// The login session (subsystem 0xD9): the device password and the login. The
// clock is in emulator_general_state, the member list in emulator_members_state.
struct emulator_session_state
{
    // The device password; empty: none is saved.
    QByteArray password;
    bool logged_in = false;
    // Answered to a login: 0 accepted, 3 connected but powered off, others refused.
    quint32 login_answer = 0;
    // Answered to a password resend: 0 sent, others not sent.
    quint8 resend_answer = 0;

    int logins = 0;
    int logouts = 0;
    int crashes = 0;
};
