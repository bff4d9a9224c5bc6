#pragma once

#include <QByteArray>
#include <QList>

// The login session (subsystem 0xD9): the device password, the login and the
// member list the first-use questions read. The clock is in emulator_general_state.
struct emulator_session_state
{
    // The device password; empty: none is saved.
    QByteArray password;
    bool logged_in = false;
    // Answered to a login: 0 accepted, 3 connected but powered off, others refused.
    quint32 login_answer = 0;
    // Answered to a password resend: 0 sent, others not sent.
    quint8 resend_answer = 0;

    // The member list (0x0020): up to 30 member indexes and the reply's second
    // value. The members family may take the command over with the members it keeps.
    QList<quint16> member_indexes;
    quint16 member_list_second = 0;

    int logins = 0;
    int logouts = 0;
    int crashes = 0;
};
