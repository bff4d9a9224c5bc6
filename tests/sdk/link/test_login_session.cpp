// The login session and the handshake objects against the simulated device over
// real pseudo-terminals.
#include "class_bl_device_connection.h"
#include "class_bl_handshake_at_base.h"
#include "class_bl_handshake_diag_base.h"
#include "class_data_router.h"
#include "class_protocol_at.h"
#include "class_protocol_diag.h"
#include "emulator_fixture.h"
#include "facade_fixture.h"
#include "norvik_error.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

using facade_test::hex;
using facade_test::pump_until;

namespace {

// Gives the session and the diagnostic handshake the same router, opened on the device's
// diagnostic port. The router and the protocol objects are declared before both users and so
// outlive them.
class session_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(emu.ok()) << emu.error().toStdString();
        ASSERT_EQ(router.start_com(emu.diag_port()), NORVIK_OK);
        // The casts give the braces one common element type, so a single loop can wire both
        // objects.
        for (class_bl_common* o :
             {static_cast<class_bl_common*>(&session), static_cast<class_bl_common*>(&diag_hs)}) {
            o->set_protocol_at_instantiate(&at);
            o->set_protocol_diag_instantiate(&diag);
            o->set_data_router_instantiate(&router);
        }
    }

    // Lets a test change the device's session state. The function is captured by reference, so
    // this depends on the call having run it before returning.
    template <typename F>
    void on_device(F f)
    {
        emu.device().call([&](class_emulator_engine& e) { f(e.state().session); });
    }

    // The requests of one command the device has seen (subsystem 0xD9 or 0xC9).
    std::vector<QByteArray> seen(quint8 subsystem, quint8 command)
    {
        // The packets keep the order in which the device recorded them, so back() is the latest.
        // It may be used only where at least one request is known to have arrived.
        std::vector<QByteArray> out;
        for (const auto& r : emu.device().requests()) {
            // The size is tested before bytes 1 and 2 are read. The casts matter because a plain
            // char may be signed, and 0xD9 would then compare as a negative number.
            if (!r.at && r.packet.size() >= 4 && quint8(r.packet[1]) == subsystem &&
                quint8(r.packet[2]) == command)
                out.push_back(r.packet);
        }
        return out;
    }

    void misbehave(std::function<void(class_emulator_misbehaviour&)> set)
    {
        // Starts from the defaults, so a call sets just the fault it names and inherits nothing
        // from an earlier one.
        class_emulator_misbehaviour m;
        set(m);
        emu.device().misbehave(m);
    }

    td_test::emulator_fixture emu;
    class_protocol_diag diag;
    class_protocol_at at;
    class_data_router router;
    class_bl_device_connection session;
    class_bl_handshake_diag_base diag_hs;
};

} // namespace

// The result code says whether the exchange worked, and the answer says what the device decided. A
// refusal with answer 3 is therefore NORVIK_OK with the login status still false.
TEST_F(session_test, login_marks_the_status_only_when_the_device_accepts)
{
    int answer = -1;
    on_device([](emulator_session_state& s) { s.login_answer = 3; });
    ASSERT_EQ(session.device_connection_send_login_to_device(answer), NORVIK_OK);
    EXPECT_EQ(answer, 3) << "the caller judges the answer";
    EXPECT_FALSE(session.device_connection_get_login_status());

    on_device([](emulator_session_state& s) { s.login_answer = 0; });
    ASSERT_EQ(session.device_connection_send_login_to_device(answer), NORVIK_OK);
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(session.device_connection_get_login_status());
    // Two logins have been sent by now, and the later one is compared: the four-byte header
    // followed by four zero bytes.
    EXPECT_EQ(seen(0xD9, 0x40).back(), hex("4bd9400000000000"));

    ASSERT_EQ(session.device_connection_logout_device(), NORVIK_OK);
    EXPECT_FALSE(session.device_connection_get_login_status());
    EXPECT_EQ(seen(0xD9, 0x47).size(), 1u);
}

TEST_F(session_test, passwords_are_checked_and_set_on_the_device)
{
    // The simulated device starts with the first of these as its password. A wrong one is still a
    // successful call; only the match flag turns false.
    QString right = QStringLiteral("123456"), wrong = QStringLiteral("654321");
    bool matches = false;
    ASSERT_EQ(session.device_connection_verify_password(right, matches), NORVIK_OK);
    EXPECT_TRUE(matches);
    ASSERT_EQ(session.device_connection_verify_password(wrong, matches), NORVIK_OK);
    EXPECT_FALSE(matches);

    bool saved = false;
    ASSERT_EQ(session.device_connection_is_password_saved(saved), NORVIK_OK);
    EXPECT_TRUE(saved);
    // The is-saved question goes out under the same command as a password check, with twelve zero
    // bytes after the header.
    EXPECT_EQ(seen(0xD9, 0x0A).back(), hex("4bd90a00") + QByteArray(12, '\0'));

    // The device lets a logged-in PC change its password.
    int answer = -1;
    ASSERT_EQ(session.device_connection_send_login_to_device(answer), NORVIK_OK);
    QString next = QStringLiteral("abcdef7890");
    ASSERT_EQ(session.device_connection_set_password(next), NORVIK_OK);
    // Asks the device itself, so the test does not rely on the result code of the change alone.
    ASSERT_EQ(session.device_connection_verify_password(next, matches), NORVIK_OK);
    EXPECT_TRUE(matches);

    // A device without a password says so; the first password needs no login.
    on_device([](emulator_session_state& s) {
        s.password.clear();
        s.logged_in = false;
    });
    ASSERT_EQ(session.device_connection_is_password_saved(saved), NORVIK_OK);
    EXPECT_FALSE(saved);
    ASSERT_EQ(session.device_connection_set_password(right), NORVIK_OK);
    // Once one is saved the device refuses a change from a PC that is not logged in.
    EXPECT_EQ(session.device_connection_set_password(wrong), NORVIK_FAILED);
    // After the refused change the earlier password must still match, which shows that nothing was
    // overwritten.
    ASSERT_EQ(session.device_connection_verify_password(right, matches), NORVIK_OK);
    EXPECT_TRUE(matches);
}

TEST_F(session_test, answers_outside_the_question_asked_are_failures)
{
    // The device answers "matches" (0) to the is-saved question, or "none saved" to a check.
    emu.device().call([](class_emulator_engine& e) {
        e.dispatch().add_diag(0xD9, 0x0A, [](class_emulator_context& ctx) {
            // Byte 4 is 1 when a password is to be checked. The handler uses it to give each
            // question an answer that belongs to the other one.
            const bool check = ctx.request.size() > 4 && ctx.request[4] == 1;
            ctx.reply_with(hex(check ? "0003" : "0000"));
        });
    });
    // Both start as true, so a failing call that wrote false to its result would be seen.
    bool saved = true, matches = true;
    QString pw = QStringLiteral("123456");
    EXPECT_EQ(session.device_connection_is_password_saved(saved), NORVIK_FAILED);
    EXPECT_EQ(session.device_connection_verify_password(pw, matches), NORVIK_FAILED);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(matches);
}

// A password longer than its ten-character field, or not ASCII, is refused whole
// before anything is sent: never cut, never mapped to other bytes.
TEST_F(session_test, unusable_passwords_are_refused_without_a_request)
{
    // The first has eleven characters, one too many. The second has four and would fit, so its one
    // letter outside ASCII is the sole ground for refusing it.
    const QString bad[] = {QStringLiteral("12345678901"), QString::fromUtf8("p\xc3\xa4ss")};
    for (QString pw : bad) {
        bool matches = true;
        EXPECT_EQ(session.device_connection_verify_password(pw, matches), NORVIK_FAILED);
        EXPECT_TRUE(matches);
        EXPECT_EQ(session.device_connection_set_password(pw), NORVIK_FAILED);
    }
    // Neither the command that checks a password nor the one that sets it has reached the device.
    EXPECT_TRUE(seen(0xD9, 0x0A).empty());
    EXPECT_TRUE(seen(0xD9, 0x0B).empty());
}

TEST_F(session_test, first_use_questions_and_the_clock)
{
    // Starts with the opposite of the expected answer, so a call that leaves it unwritten fails
    // the test.
    bool empty = true;
    ASSERT_EQ(session.device_connection_is_member_list_empty(empty), NORVIK_OK);
    EXPECT_FALSE(empty) << "the demo device has its owner";
    emu.device().call([](class_emulator_engine& e) { e.state().members.members.clear(); });
    ASSERT_EQ(session.device_connection_is_member_list_empty(empty), NORVIK_OK);
    EXPECT_TRUE(empty);

    // A member list of any length but 69 bytes is a failure.
    emu.device().call([](class_emulator_engine& e) {
        e.dispatch().add_diag(0xD9, 0x20,
                              [](class_emulator_context& ctx) { ctx.reply_with(QByteArray(64, '\0')); });
    });
    // Set to false by hand, because the previous question left it true and the failing call must
    // not touch it.
    empty = false;
    EXPECT_EQ(session.device_connection_is_member_list_empty(empty), NORVIK_FAILED);
    EXPECT_FALSE(empty);

    // A default QDateTime is invalid. It has to be refused without a request, or the device's
    // clock would be given a meaningless date.
    QDateTime none;
    EXPECT_EQ(session.device_connection_init_time(none), NORVIK_FAILED);
    EXPECT_TRUE(seen(0xD9, 0x0E).empty());
    QDateTime t(QDate(2014, 3, 5), QTime(12, 30, 59));
    ASSERT_EQ(session.device_connection_init_time(t), NORVIK_OK);
    // After the header come the year, low byte first (de 07 is 0x07DE, 2014), then month 3, day 5,
    // hour 0x0c for 12 and minute 0x1e for 30.
    EXPECT_EQ(seen(0xD9, 0x0E).back(), hex("4bd90e00de0703050c1e")) << "seconds are dropped";

    int answer = -1;
    ASSERT_EQ(session.device_connection_resend_password(answer), NORVIK_OK);
    EXPECT_EQ(answer, 0);
    // As with the login, an answer other than 0 is handed to the caller and is not a failure of
    // the call.
    on_device([](emulator_session_state& s) { s.resend_answer = 2; });
    ASSERT_EQ(session.device_connection_resend_password(answer), NORVIK_OK);
    EXPECT_EQ(answer, 2);

    ASSERT_EQ(session.device_connection_simulate_crash(), NORVIK_OK);
    EXPECT_EQ(seen(0xD9, 0x45).size(), 1u);
}

TEST_F(session_test, rejected_and_unanswered_requests)
{
    // A value that none of the device's answers here would give, so a failed call that wrote to it
    // would show.
    int answer = 42;
    misbehave([](auto& m) { m.reject_code = 0x13; });
    EXPECT_EQ(session.device_connection_send_login_to_device(answer), NORVIK_FAILED);
    EXPECT_EQ(answer, 42);
    misbehave([](auto& m) { m.bad_check = true; });
    EXPECT_EQ(session.device_connection_resend_password(answer), NORVIK_FAILED);
    EXPECT_EQ(answer, 42);

    QElapsedTimer clock;
    misbehave([](auto& m) { m.no_answer = true; });
    clock.start();
    EXPECT_EQ(session.device_connection_send_login_to_device(answer), NORVIK_FAILED);
    EXPECT_GE(clock.elapsed(), 3000) << "login waits 3000 ms";
    EXPECT_FALSE(session.device_connection_get_login_status());
    // The fault is set again for the logout, a separate request that has to go unanswered as well.
    misbehave([](auto& m) { m.no_answer = true; });
    clock.start();
    EXPECT_EQ(session.device_connection_logout_device(), NORVIK_FAILED);
    EXPECT_GE(clock.elapsed(), 2000);
    // The upper bound tells the 2000 ms wait from the login's 3000 ms; a lower bound alone would
    // accept both.
    EXPECT_LT(clock.elapsed(), 3000) << "the other commands wait 2000 ms";
}

TEST_F(session_test, the_devices_logout_notice_ends_the_login)
{
    std::vector<int> reasons;
    // The fixture leaves this connection out, so the test makes it. Being direct, it runs the slot
    // in the thread that emits the signal and not from the event loop.
    QObject::connect(&router, &class_data_router::signal_indicate_cmd, &session,
                     &class_bl_device_connection::slot_initiative_logout, Qt::DirectConnection);
    QObject::connect(&session, &class_bl_device_connection::signal_initiative_logout, [&](quint8 r) {
        // A listener that asks for the login status from inside the signal must already find it
        // false.
        EXPECT_FALSE(session.device_connection_get_login_status()) << "cleared before the signal";
        reasons.push_back(r);
    });
    struct row
    {
        const char* packet;
        bool bad_check;
        int reason;
    };
    // The reason is the byte after the header: 07 gives 7, and a notice without that byte gives 0.
    // The third packet is another indication, and its -1 means that no logout may follow.
    const row rows[] = {{"4bd9460007", false, 7}, {"4bd94600", false, 0}, {"4bd94c0002", false, -1}};
    for (const row& r : rows) {
        int answer = -1;
        // Logs in afresh for each row, because a logout notice in the row before has ended the
        // login.
        ASSERT_EQ(session.device_connection_send_login_to_device(answer), NORVIK_OK);
        reasons.clear();
        emu.device().send_unsolicited(hex(r.packet), r.bad_check);
        if (r.reason < 0) {
            // Nothing arrives that could be waited for, so the absence of a logout is judged after
            // a fixed time.
            QThread::msleep(100); // a logout would be told within it
            EXPECT_TRUE(reasons.empty()) << r.packet;
            EXPECT_TRUE(session.device_connection_get_login_status());
        } else {
            ASSERT_TRUE(pump_until([&] { return !reasons.empty(); })) << r.packet;
            EXPECT_EQ(reasons, std::vector<int>{r.reason});
        }
    }
    // A notice with a broken check sequence still logs the PC out.
    int answer = -1;
    ASSERT_EQ(session.device_connection_send_login_to_device(answer), NORVIK_OK);
    reasons.clear();
    emu.device().send_unsolicited(hex("4bd9460001"), true);
    ASSERT_TRUE(pump_until([&] { return !reasons.empty(); }));
    EXPECT_FALSE(session.device_connection_get_login_status());

    // So does the line dropping.
    ASSERT_EQ(session.device_connection_send_login_to_device(answer), NORVIK_OK);
    // The slot is called directly to stand for the lost line; the port itself stays open.
    session.slot_device_changed(false);
    EXPECT_FALSE(session.device_connection_get_login_status());
}

TEST_F(session_test, diag_handshake_connects_by_the_devices_answer)
{
    struct row
    {
        int device_answer;
        int expected;
    };
    // Answers 0 and 1 both count as connected, 2 has a result of its own, and 5 is a plain
    // failure.
    for (const row& r :
         {row{0, NORVIK_OK}, row{1, NORVIK_OK}, row{2, NORVIK_IN_A_CALL}, row{5, NORVIK_FAILED}}) {
        emu.device().call(
            [&](class_emulator_engine& e) { e.state().connection.connect_answer = r.device_answer; });
        // A new object per row, so a heartbeat found running must come from this row's handshake.
        class_bl_handshake_diag_base hs;
        hs.set_protocol_diag_instantiate(&diag);
        hs.set_data_router_instantiate(&router);
        EXPECT_EQ(hs.handshake(), r.expected) << r.device_answer;
        EXPECT_TRUE(hs.heartbeat_running()) << "the heartbeat starts whatever the outcome";
        hs.stop_heartbeat();
        EXPECT_FALSE(hs.heartbeat_running());
    }
    misbehave([](auto& m) { m.no_answer = true; });
    QElapsedTimer clock;
    clock.start();
    // Here the connect request is sent on its own and left unanswered, which costs the full 2000
    // ms.
    EXPECT_EQ(diag_hs.connet_me(), NORVIK_FAILED);
    EXPECT_GE(clock.elapsed(), 2000);
}

TEST_F(session_test, heartbeat_every_3000_ms_until_disconnect)
{
    ASSERT_EQ(diag_hs.handshake(), NORVIK_OK);
    const auto started = std::chrono::steady_clock::now();
    // The heartbeat needs a running event loop, so the wait pumps events. Two beats are due after
    // about 6000 ms, and 7500 leaves room for delay without reaching a third at 9000.
    ASSERT_TRUE(pump_until([&] { return seen(0xC9, 0x01).size() >= 2; }, 7500));
    std::vector<std::chrono::steady_clock::time_point> beats;
    for (const auto& r : emu.device().requests()) {
        if (!r.at && r.packet == hex("4bc90100"))
            beats.push_back(r.received);
    }
    ASSERT_EQ(beats.size(), 2u);
    using ms = std::chrono::milliseconds;
    // The start is taken just after the handshake returns, when the timer is already running, so
    // the first beat may seem a little early. The bounds allow 200 ms less and 800 ms more than
    // 3000.
    const auto first = std::chrono::duration_cast<ms>(beats[0] - started).count();
    const auto gap = std::chrono::duration_cast<ms>(beats[1] - beats[0]).count();
    EXPECT_GE(first, 2800);
    EXPECT_LE(first, 3800);
    EXPECT_GE(gap, 2800);
    EXPECT_LE(gap, 3800);

    ASSERT_EQ(diag_hs.disconnet_me(), NORVIK_OK);
    // Disconnecting also stops the heartbeat, so no separate stop is needed as in the tests that
    // only connect.
    EXPECT_FALSE(diag_hs.heartbeat_running());
    EXPECT_EQ(seen(0xC9, 0x02).size(), 1u);
}

TEST_F(session_test, the_disconnect_notice_is_reported_once_per_frame)
{
    ASSERT_EQ(diag_hs.handshake(), NORVIK_OK);
    int notices = 0;
    // Counts the signal per notice. The logout packet sent between the two disconnect notices must
    // not add to it, so three packets give two signals.
    QObject::connect(&diag_hs, &class_bl_handshake_base::signal_device_nofify_disconnect, [&] { ++notices; });
    emu.device().send_unsolicited(hex("4bc90600"));
    emu.device().send_unsolicited(hex("4bd94600"));
    emu.device().send_unsolicited(hex("4bc90600"));
    ASSERT_TRUE(pump_until([&] { return notices >= 2; }));
    // The wait ends at the second notice. One more round of events gives a surplus one the chance
    // to arrive before the exact count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(notices, 2);
    EXPECT_TRUE(diag_hs.heartbeat_running()) << "the handshake itself changes nothing";
    diag_hs.stop_heartbeat();
}

TEST_F(session_test, at_handshake_greets_the_at_port)
{
    // The fixture's router already serves the diagnostic port, so the AT port gets one of its own.
    class_data_router at_router;
    ASSERT_EQ(at_router.start_com(emu.at_port()), NORVIK_OK);
    class_bl_handshake_at_base hs;
    hs.set_protocol_at_instantiate(&at);
    hs.set_data_router_instantiate(&at_router);
    EXPECT_EQ(hs.handshake(), NORVIK_OK);
    EXPECT_EQ(hs.disconnet_me(), NORVIK_NOT_SUPPORTED) << "nothing to close over AT";

    // The base class by itself can neither connect nor disconnect and says so. The request count
    // taken before and after shows that it sends nothing either.
    class_bl_handshake_base plain;
    plain.set_data_router_instantiate(&at_router);
    const size_t before = emu.device().requests().size();
    EXPECT_EQ(plain.handshake(), NORVIK_NOT_SUPPORTED);
    EXPECT_EQ(plain.disconnet_me(), NORVIK_NOT_SUPPORTED);
    EXPECT_EQ(emu.device().requests().size(), before);
}
