#pragma once

// What the end-to-end tests of a DIAG feature variant share: the simulated device,
// a router started on its diagnostic port, the protocols, and the variant under
// test with them set as the facade sets them.
#include "class_data_router.h"
#include "class_protocol_at.h"
#include "class_protocol_diag.h"
#include "emulator_fixture.h"
#include "norvik_error.h"
#include "test_reply.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace td_test {

// A UTF-16LE field of units * 2 bytes.
inline QByteArray utf16_field(const QString& text, int units)
{
    QByteArray b;
    for (int i = 0; i < units; ++i)
        b += le16(i < text.size() ? text.at(i).unicode() : 0);
    return b;
}

// A builder run on a command that held something else answers 0 and leaves
// exactly data in it, its first four bytes as the expected header, kind DIAG.
inline void expect_request(const char* name, const std::function<int(class_send_cmd&)>& make,
                           const QByteArray& data)
{
    class_send_cmd cmd;
    cmd.kind = class_send_cmd::KIND_AT;
    cmd.data = "stale";
    cmd.header = "stale";
    EXPECT_EQ(make(cmd), 0) << name;
    EXPECT_EQ(cmd.data, data) << name;
    EXPECT_EQ(cmd.header, data.left(4)) << name;
    EXPECT_EQ(cmd.kind, class_send_cmd::KIND_DIAG) << name;
}

template <typename FEATURE>
class diag_feature_fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
        ASSERT_EQ(router.start_com(emu.diag_port()), NORVIK_OK);
        feature.set_protocol_at_instantiate(&at);
        feature.set_protocol_diag_instantiate(&diag);
        feature.set_data_router_instantiate(&router);
    }

    // Runs f on the device's thread with its state.
    template <typename F>
    void on_device(F f)
    {
        emu.device().call([&](class_emulator_engine& e) { f(e.state()); });
    }

    // The requests of one 0xD9 command that the device has seen, in order.
    std::vector<QByteArray> seen(quint16 command)
    {
        std::vector<QByteArray> out;
        for (const auto& r : emu.device().requests()) {
            if (!r.at && r.packet.size() >= 4 && quint8(r.packet[1]) == 0xD9 &&
                (quint8(r.packet[2]) | (quint8(r.packet[3]) << 8)) == command)
                out.push_back(r.packet);
        }
        return out;
    }

    void misbehave(const std::function<void(class_emulator_misbehaviour&)>& set)
    {
        class_emulator_misbehaviour m;
        set(m);
        emu.device().misbehave(m);
    }

    // The device goes on answering 0xD9 command from its state, but every answer is
    // then changed by edit (cut short, padded, its status set).
    void edit_answers(quint16 command, std::function<void(QByteArray&)> edit)
    {
        emu.device().call([&](class_emulator_engine& e) {
            const auto* found = e.dispatch().find_diag(0xD9, command);
            ASSERT_NE(found, nullptr);
            auto inner = *found;
            e.dispatch().add_diag(0xD9, command, [inner, edit](class_emulator_context& ctx) {
                inner(ctx);
                for (QByteArray& r : ctx.replies)
                    edit(r);
            });
        });
    }

    // Runs the call and measures how long it blocked.
    template <typename F>
    int timed(F f, qint64& elapsed_ms)
    {
        QElapsedTimer t;
        t.start();
        const int r = f();
        elapsed_ms = t.elapsed();
        return r;
    }

    td_test::emulator_fixture emu;
    class_protocol_diag diag;
    class_protocol_at at;
    class_data_router router;
    FEATURE feature;
};

} // namespace td_test
