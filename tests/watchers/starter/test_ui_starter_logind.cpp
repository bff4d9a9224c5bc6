// The launcher's session changes from systemd-logind over D-Bus, against a
// logind of the test's own on a bus of its own: the session found for this
// process, its lock and unlock, its coming and going at the console, its end.
#include "class_session_notification_logind.h"
#include "test_events.h"
#include "watchers_fake_logind.h"
#include "watchers_program_folder.h"

#include <QDBusConnection>
#include <gtest/gtest.h>

using watchers_test::fake_logind;
using watchers_test::private_bus;

namespace {

// Gives each test its own bus and a client connection to it, so no test touches the logind of the
// machine.
class logind_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A machine without a working dbus-daemon skips these tests instead of failing them.
        if (bus.address().isEmpty())
            GTEST_SKIP() << "dbus-daemon did not start";
        client = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus.address(), "client"));
        ASSERT_TRUE(client->isConnected());
    }
    void TearDown() override
    {
        // Qt keeps a named connection until it is disconnected by name. Ending it here lets the
        // next test open "client" anew, on its own bus.
        client.reset();
        QDBusConnection::disconnectFromBus("client");
    }

    private_bus bus;
    std::unique_ptr<QDBusConnection> client;
};

} // namespace

TEST_F(logind_test, the_sessions_signals_arrive_as_session_event_codes)
{
    fake_logind logind(bus.address());
    ASSERT_TRUE(logind.registered());
    class_session_notification_logind sessions(*client);
    ASSERT_TRUE(sessions.load());
    ASSERT_TRUE(sessions.find_entry());
    std::vector<int> codes;
    int error = 0;
    ASSERT_TRUE(sessions.register_session([&](int code) { codes.push_back(code); }, error));
    EXPECT_EQ(sessions.session_path(), logind.session_path());

    // codes is the whole history up to and including the step, not just what the step adds.
    struct step
    {
        const char* what;
        std::function<void()> send;
        std::vector<int> codes; // all so far
    };
    // The order matters, as each step builds on the codes before it. 7 is locked, 8 unlocked, 2
    // away, 1 back and 6 ended. The sixth step changes Active at the logind and then names it
    // without a value, so the code 2 can come only from reading it back. IdleHint and the end of
    // session c9 add nothing.
    const step steps[] = {
        {"locked", [&] { logind.lock(); }, {7}},
        {"unlocked", [&] { logind.unlock(); }, {7, 8}},
        {"away from the console",
         [&] {
             logind.properties_changed({{"Active", false}});
         },
         {7, 8, 2}},
        {"back",
         [&] {
             logind.properties_changed({{"Active", true}});
         },
         {7, 8, 2, 1}},
        {"the locker's hint",
         [&] {
             logind.properties_changed({{"LockedHint", true}});
         },
         {7, 8, 2, 1, 7}},
        {"a change sent without its value is asked for",
         [&] {
             fake_logind::session_data d = logind.data();
             d.active = false;
             logind.set(d);
             logind.properties_changed({}, {"Active"});
         },
         {7, 8, 2, 1, 7, 2}},
        {"other properties",
         [&] {
             logind.properties_changed({{"IdleHint", true}});
         },
         {7, 8, 2, 1, 7, 2}},
        {"another session ends",
         [&] { logind.session_removed("c9", "/org/freedesktop/login1/session/c9"); },
         {7, 8, 2, 1, 7, 2}},
        {"this session ends",
         [&] { logind.session_removed("c1", logind.session_path()); },
         {7, 8, 2, 1, 7, 2, 6}},
    };
    for (const step& s : steps) {
        s.send();
        // For a step that adds no code this is true at once, and the pump below does the real
        // checking.
        EXPECT_TRUE(td_test::pump_until([&] { return codes.size() >= s.codes.size(); })) << s.what;
        td_test::pump(100); // a code too many would come within it
        EXPECT_EQ(codes, s.codes) << s.what;
    }
}

// The lookup by process id is made to fail, which leaves XDG_SESSION_ID as the way to the session:
// c5 exists and is found, c6 does not and gives error_no_session.
TEST_F(logind_test, a_process_in_no_session_is_found_by_its_session_id_or_not_at_all)
{
    fake_logind logind(bus.address());
    fake_logind::session_data d;
    d.known_by_pid = false;
    d.id = "c5";
    logind.set(d);
    class_session_notification_logind sessions(*client);
    int error = 0;
    qputenv("XDG_SESSION_ID", "c5");
    EXPECT_TRUE(sessions.register_session([](int) {}, error));
    EXPECT_EQ(sessions.session_path(), "/org/freedesktop/login1/session/c5");
    qputenv("XDG_SESSION_ID", "c6");
    // A new object, because the first one has already found c5.
    class_session_notification_logind other(*client);
    EXPECT_FALSE(other.register_session([](int) {}, error));
    EXPECT_EQ(error, class_session_notification_logind::error_no_session);
    // The environment belongs to the whole test process, so the made-up id must not reach later
    // tests.
    qunsetenv("XDG_SESSION_ID");
}

// Tells two failures apart: a bus without a logind loads but has no entry, while a bus that cannot
// be reached does not even load.
TEST_F(logind_test, without_logind_there_is_no_entry_to_register_with)
{
    class_session_notification_logind sessions(*client);
    EXPECT_TRUE(sessions.load());
    EXPECT_FALSE(sessions.find_entry());
    class_session_notification_logind nowhere(
        QDBusConnection::connectToBus("unix:path=/nonexistent", "nowhere"));
    EXPECT_FALSE(nowhere.load());
    QDBusConnection::disconnectFromBus("nowhere");
}
