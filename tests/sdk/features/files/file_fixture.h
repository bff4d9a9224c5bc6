#pragma once

// The file family against the simulated device: the working object of protocol
// set 200, given the protocols and a router started on the device's port, as the
// facade gives them.
#include "class_bl_file_diag_q31_3.h"
#include "class_data_router.h"
#include "class_protocol_at.h"
#include "class_protocol_diag.h"
#include "emulator_fixture.h"
#include "norvik_error.h"
#include "test_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace file_test {

using td_test::hex;

// Bytes that show every position: a file of n of them differs from any other cut.
inline QByteArray pattern(int n, int seed = 0)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 131 + seed * 7 + (i >> 8)) & 0xFF);
    return b;
}

class fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
        ASSERT_EQ(router.start_com(emu.diag_port()), NORVIK_OK);
        files.set_protocol_at_instantiate(&at);
        files.set_protocol_diag_instantiate(&diag);
        files.set_data_router_instantiate(&router);
    }

    void TearDown() override { router.stop_com(); }

    // Runs f on the device's file system, on the device's thread.
    template <typename F>
    auto on_device(F f)
    {
        return emu.device().call([&](class_emulator_engine& e) { return f(e.state().files); });
    }

    QByteArray device_file(const QByteArray& path)
    {
        return on_device([&](emulator_files_state& fs) {
            const emulator_file_node* n = fs.find(path);
            return n ? n->data : QByteArray("<none>");
        });
    }

    // The file-system requests of one command that the device has seen.
    std::vector<QByteArray> seen(quint16 command)
    {
        std::vector<QByteArray> out;
        for (const auto& r : emu.device().requests()) {
            if (!r.at && r.packet.size() >= 4 && quint8(r.packet[1]) == 0x13 &&
                (quint8(r.packet[2]) | (quint8(r.packet[3]) << 8)) == command)
                out.push_back(r.packet);
        }
        return out;
    }

    int handles_open()
    {
        return on_device([](emulator_files_state& fs) { return fs.open_files.size() + fs.open_dirs.size(); });
    }

    void misbehave(std::function<void(class_emulator_misbehaviour&)> set)
    {
        class_emulator_misbehaviour m;
        set(m);
        emu.device().misbehave(m);
    }

    td_test::emulator_fixture emu;
    class_protocol_diag diag;
    class_protocol_at at;
    class_data_router router;
    class_bl_file_diag_q31_3 files;
};

} // namespace file_test
