#pragma once

#include "class_emulator_state.h"

#include <QByteArray>
#include <QList>

// What a DIAG command handler sees: the device state and one request packet
// (check sequence removed); what it answers and any indications it sends after.
class class_emulator_context
{
public:
    class_emulator_context(class_emulator_state& state, const QByteArray& request)
        : state(state), request(request)
    {
    }

    quint8 subsystem() const { return request.size() > 1 ? static_cast<quint8>(request[1]) : 0; }
    quint16 command() const
    {
        return request.size() > 3 ? static_cast<quint16>(static_cast<quint8>(request[2]) |
                                                         (static_cast<quint8>(request[3]) << 8))
                                  : 0;
    }
    QByteArray header() const { return request.left(4); }

    // An answer packet; usually one per request.
    void reply(const QByteArray& packet) { replies.append(packet); }
    // The request's header followed by these bytes.
    void reply_with(const QByteArray& body) { replies.append(header() + body); }
    // An indication frame sent after the answer, delay_ms later.
    void indicate(const QByteArray& packet, int delay_ms = 0) { indications.append({packet, delay_ms}); }
    // The device works this long before it answers (a full reset); answers
    // queued behind it wait too.
    int reply_delay_ms = 0;

    struct indication
    {
        QByteArray packet;
        int delay_ms;
    };

    class_emulator_state& state;
    const QByteArray& request;
    QList<QByteArray> replies;
    QList<indication> indications;
};

// What an AT command handler sees: the state, the command line without its CR,
// and the text it answers (the echo is added by the port).
class class_emulator_at_context
{
public:
    class_emulator_at_context(class_emulator_state& state, const QByteArray& line) : state(state), line(line)
    {
    }

    class_emulator_state& state;
    const QByteArray& line;
    QByteArray answer;
};
