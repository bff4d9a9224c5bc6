// A device that stops answering in the middle of a whole-file read: the read fails
// with the router's time-out after the family's full 15000 ms, and hands out no
// buffer.
#include "file_fixture.h"

#include <QElapsedTimer>

#include <atomic>
#include <memory>

using namespace file_test;

TEST_F(fixture, a_device_that_stops_answering_fails_the_read_after_the_time_out)
{
    on_device([](emulator_files_state& fs) { fs.put_file("fm/f.log", pattern(25000)); });
    // The second read goes unanswered.
    auto reads = std::make_shared<std::atomic<int>>(0);
    emu.device().call([&](class_emulator_engine& e) {
        auto& d = e.dispatch();
        const auto* original = d.find_diag(0x13, 0x0004);
        ASSERT_NE(original, nullptr);
        const auto read = *original;
        d.add_diag(0x13, 0x0004, [read, reads](class_emulator_context& ctx) {
            if (++*reads != 2)
                read(ctx);
        });
    });
    char* buffer = nullptr;
    int length = -1;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(files.file_get_fullfile_to_buffer("fm/f.log", buffer, length),
              class_data_router::ROUTER_TIME_OUT);
    EXPECT_GE(clock.elapsed(), 15000);
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(length, -1);
    EXPECT_EQ(*reads, 2);
    // The file was closed again: the device still answers its close.
    EXPECT_EQ(seen(0x0003).size(), 1u);
    EXPECT_EQ(handles_open(), 0);
}
