// Device file handles: copies cut by an unplug leave none behind on the device, and
// a handle whose close went unanswered or was rejected, or that an open's late reply
// carries, is closed before the next open, so that the device never runs out.
#include "file_fixture.h"
#include "norvik_error.h"
#include "test_events.h"

#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

using namespace file_test;

namespace {

// The working family with a shorter time-out, so that unanswered requests end soon
// (yet far above an answer's time on a busy machine); the family's own 15000 ms is
// tested elsewhere.
constexpr int quick_ms = 1500;

class quick_files : public class_bl_file_diag_q31_3
{
public:
    explicit quick_files(int time_out_ms) { m_time_out = time_out_ms; }
};

class handles : public fixture
{
protected:
    void SetUp() override
    {
        fixture::SetUp();
        on_device([](emulator_files_state& fs) { fs.put_file("fm/a.gpx", pattern(30000, 3)); });
    }

public:
    // The device answers nothing to requests of this file-system command.
    void no_answer(quint16 command, int count = 1)
    {
        misbehave([&](class_emulator_misbehaviour& m) {
            m.no_answer = true;
            m.subsystem = 0x13;
            m.command = command;
            m.count = count;
        });
    }

    void reject(quint16 command, int count = 1)
    {
        misbehave([&](class_emulator_misbehaviour& m) {
            m.reject_code = 0x13;
            m.subsystem = 0x13;
            m.command = command;
            m.count = count;
        });
    }

protected:
    int copy(class_bl_file_diag_q31_3& f)
    {
        return f.file_copy_phone_file_to_pc(pc.filePath("a.gpx"), "fm/a.gpx", 30000);
    }

    QTemporaryDir pc;
};

} // namespace

TEST_F(handles, sixteen_copies_cut_by_an_unplug_leave_the_next_open_working)
{
    for (int i = 0; i < emulator_files_state::max_handles; ++i) {
        emu.device().clear_requests();
        no_answer(0x0004); // the first read waits for an answer that never comes
        std::atomic<int> status{-1};
        std::unique_ptr<QThread> worker(QThread::create([&] { status = copy(files); }));
        worker->start();
        ASSERT_TRUE(td_test::wait_until([&] { return !seen(0x0004).empty(); })) << i;
        ASSERT_EQ(seen(0x0004).size(), 1u) << i;
        emu.device().unplug();
        ASSERT_TRUE(worker->wait(5000)) << i;
        EXPECT_EQ(status, NORVIK_NOT_CONNECTED) << i;
        EXPECT_EQ(handles_open(), 0) << "the device dropped the session's handles, copy " << i;
        ASSERT_TRUE(emu.device().replug());
        router.stop_com();
        ASSERT_EQ(router.start_com(emu.diag_port()), NORVIK_OK);
    }
    emu.device().control("clear");
    EXPECT_EQ(copy(files), NORVIK_OK) << "the next open works";
    EXPECT_EQ(handles_open(), 0);
}

TEST_F(handles, a_close_left_open_is_closed_before_the_next_open)
{
    struct row
    {
        const char* name;
        std::function<void(handles&)> misbehave; // after the copy's open
    };
    const row rows[] = {
        {"every request after the open rejected",
         [](handles& h) {
             h.reject(0x0004);
             h.reject(0x0003);
         }},
        {"reads and the close unanswered",
         [](handles& h) {
             h.no_answer(0x0004);
             h.no_answer(0x0003);
         }},
    };
    // No answer of a row is late (each is sent at once or never), so nothing of one
    // row reaches the next; each starts with no misbehaviour left.
    for (const row& r : rows) {
        emu.device().control("clear");
        quick_files f(quick_ms);
        f.set_protocol_at_instantiate(&at);
        f.set_protocol_diag_instantiate(&diag);
        f.set_data_router_instantiate(&router);
        r.misbehave(*this);
        EXPECT_NE(copy(f), NORVIK_OK) << r.name;
        EXPECT_EQ(handles_open(), 1) << r.name << ": the close did not reach the device";
        EXPECT_EQ(f.unclosed_handles(), 1) << r.name;
        emu.device().clear_requests();
        EXPECT_EQ(copy(f), NORVIK_OK) << r.name;
        EXPECT_EQ(seen(0x0003).size(), 2u) << r.name << ": the old handle, then the copy's own";
        EXPECT_EQ(handles_open(), 0) << r.name;
        EXPECT_EQ(f.unclosed_handles(), 0) << r.name;
    }
}

// An open whose answer comes after its time-out has opened a handle on the device
// all the same; it is closed before the next open.
TEST_F(handles, a_handle_in_a_late_open_reply_is_closed)
{
    quick_files f(quick_ms);
    f.set_protocol_at_instantiate(&at);
    f.set_protocol_diag_instantiate(&diag);
    f.set_data_router_instantiate(&router);
    misbehave([](class_emulator_misbehaviour& m) {
        m.delay_ms = 2 * quick_ms;
        m.subsystem = 0x13;
        m.command = 0x0002;
    });
    EXPECT_EQ(copy(f), NORVIK_TIME_OUT);
    ASSERT_TRUE(td_test::wait_until([&] { return f.unclosed_handles() == 1; })) << "the late reply's handle";
    EXPECT_EQ(handles_open(), 1);
    EXPECT_EQ(f.unclosed_handles(), 1) << "the late reply's handle is noted";
    EXPECT_EQ(copy(f), NORVIK_OK);
    EXPECT_EQ(handles_open(), 0);
}

// A handle the device no longer knows (it answers "bad handle") is not asked for again.
TEST_F(handles, a_close_the_device_answers_is_not_repeated)
{
    const int fd = files.file_open_phone_file("fm/a.gpx", class_bl_file_diag_base::oflag_read, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(files.file_close_phone_file(fd), NORVIK_OK);
    EXPECT_EQ(files.file_close_phone_file(fd), norvik_device_error(9));
    EXPECT_EQ(files.unclosed_handles(), 0);
}
