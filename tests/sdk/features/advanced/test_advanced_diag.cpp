// The advanced settings variant against the simulated device: the log FIFO, the
// update time, the firmware queries, the passwords, the device's refusals,
// rejected, corrupt, short and missing replies.
#include "class_bl_advanced_device_setting_diag_base.h"
#include "debug_capture.h"
#include "diag_feature_fixture.h"
#include "norvik_error.h"
#include "test_events.h"

#include <QMutex>
#include <QStringList>

using td_test::hex;

namespace {

// The tests reach the simulated device by two ways: through the feature, as an application would,
// and through on_device, which reads or sets the device's state directly. Comparing the two shows
// whether a call really changed the device. edit_answers and misbehave change what the device
// replies, and seen gives the requests it received for one command.
class advanced : public td_test::diag_feature_fixture<class_bl_advanced_device_setting_diag_base>
{
protected:
    // Sets the flag in the device's own state, so no login request is needed. Both password reads
    // are refused until it is set.
    void log_in()
    {
        on_device([](class_emulator_state& s) { s.session.logged_in = true; });
    }
};

} // namespace

TEST_F(advanced, fifo_and_update_time_are_read_and_written)
{
    // Starts at -1 so that the expected 0 can only have come from the reply.
    int fifo = -1;
    ASSERT_EQ(feature.advance_setting_get_fifo_status(fifo), NORVIK_OK);
    EXPECT_EQ(fifo, 0);
    ASSERT_EQ(feature.advance_setting_set_fifo(1), NORVIK_OK);
    ASSERT_EQ(feature.advance_setting_get_fifo_status(fifo), NORVIK_OK);
    EXPECT_EQ(fifo, 1);

    char hour = 0, minute = 0;
    ASSERT_EQ(feature.advance_setting_fota_get_time(hour, minute), NORVIK_OK);
    EXPECT_EQ(hour, 3);
    EXPECT_EQ(minute, 0);
    hour = 22;
    minute = 45;
    ASSERT_EQ(feature.advance_setting_fota_set_time(hour, minute), NORVIK_OK);
    // The request is 4b, the subsystem d9 and the command 0x0034 with its low byte first, then one
    // byte each for hour and minute: 22 is 0x16 and 45 is 0x2d.
    EXPECT_EQ(seen(0x0034).back(), hex("4bd93400162d"));
    // Fresh variables: hour and minute still hold 22 and 45, so reading into them again would
    // prove nothing.
    char h = 0, m = 0;
    ASSERT_EQ(feature.advance_setting_fota_get_time(h, m), NORVIK_OK);
    EXPECT_EQ(h, 22);
    EXPECT_EQ(m, 45);

    int last = -1;
    // No update runs here, so the result is planted in the device. The getter hands the number
    // over as it is; a 4 is data, and the call itself still succeeds.
    on_device([](class_emulator_state& s) { s.advanced.last_update_result = 4; });
    ASSERT_EQ(feature.advance_setting_fota_get_last_update_result(last), NORVIK_OK);
    EXPECT_EQ(last, 4);
}

// A refused write must leave the device's state as it was, and a refused read must leave the
// caller's variables as they were.
TEST_F(advanced, refusals_by_the_device_are_failures)
{
    // FIFO value 2, 24 o'clock, a download nothing was announced for: the device says no.
    EXPECT_EQ(feature.advance_setting_set_fifo(2), NORVIK_FAILED);
    char hour = 24, minute = 0;
    EXPECT_EQ(feature.advance_setting_fota_set_time(hour, minute), NORVIK_FAILED);
    EXPECT_EQ(feature.advance_setting_fota_download_new_version(1), NORVIK_FAILED);
    // Looks at the state itself rather than asking through the feature, so a wrong value cannot be
    // hidden by the getters: FIFO 0, hour 3 and no download are what the device started with.
    on_device([](class_emulator_state& s) {
        EXPECT_EQ(s.advanced.fifo, 0);
        EXPECT_EQ(s.advanced.fota_hour, 3);
        EXPECT_EQ(s.advanced.downloads, 0);
    });

    // Reads the device refuses leave their outputs and fail.
    edit_answers(0x0011, [](QByteArray& r) { r[4] = 1; });
    // Byte 4 is the status, straight after the four bytes of 4b, subsystem and command. A 1 there
    // turns a good reply into a refusal; 0x003A is the time query and 0x0035 the version check.
    edit_answers(0x003A, [](QByteArray& r) { r[4] = 1; });
    edit_answers(0x0035, [](QByteArray& r) { r[4] = 1; });
    // The device holds 0 for the FIFO and 3 and 0 for the time, so a 7 that survives shows that
    // nothing was copied from the refused reply.
    int fifo = 7;
    char h = 7, m = 7, state = 7;
    EXPECT_EQ(feature.advance_setting_get_fifo_status(fifo), NORVIK_FAILED);
    EXPECT_EQ(feature.advance_setting_fota_get_time(h, m), NORVIK_FAILED);
    EXPECT_EQ(feature.advance_setting_fota_get_new_version(state), NORVIK_FAILED);
    EXPECT_EQ(fifo, 7);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(m, 7);
    EXPECT_EQ(state, 7);
}

TEST_F(advanced, the_firmware_queries_follow_the_download)
{
    // Starting at 9 makes sure that the zeros below were written by the calls.
    char downloading = 9, present = 9, state = 9;
    ASSERT_EQ(feature.advance_setting_fota_get_is_downloading(downloading), NORVIK_OK);
    EXPECT_EQ(downloading, 0);
    ASSERT_EQ(feature.advance_setting_fota_get_is_package_exist(present), NORVIK_OK);
    EXPECT_EQ(present, 0);

    // The check has to come before the download: without an announced version the device refuses
    // to start one, as the refusals test shows.
    ASSERT_EQ(feature.advance_setting_fota_get_new_version(state), NORVIK_OK);
    EXPECT_EQ(state, 0);
    // Set before the download starts. Four steps of 50 ms take about 200 ms, which leaves time to
    // see the download running and to have a second one refused.
    on_device([](class_emulator_state& s) { s.advanced.step_ms = 50; });
    ASSERT_EQ(feature.advance_setting_fota_download_new_version(1), NORVIK_OK);
    ASSERT_EQ(feature.advance_setting_fota_get_is_downloading(downloading), NORVIK_OK);
    EXPECT_EQ(downloading, 1);
    EXPECT_EQ(feature.advance_setting_fota_download_new_version(1), NORVIK_FAILED)
        << "one download at a time";

    // The download's four steps of 50 ms, then it ends.
    EXPECT_TRUE(td_test::wait_until([&] {
        // The result code must be tested along with the value, because a failed query also sets
        // downloading to 0 and would look like a finished download.
        return feature.advance_setting_fota_get_is_downloading(downloading) == NORVIK_OK && downloading == 0;
    }));
    ASSERT_EQ(feature.advance_setting_fota_get_is_package_exist(present), NORVIK_OK);
    EXPECT_EQ(present, 1);
}

// Unlike the FIFO and time reads, which leave their outputs alone on failure, these two queries
// write 0. The outputs are set to 9 before the calls so that the 0 is seen to be written.
TEST_F(advanced, the_firmware_queries_report_failures_with_output_0)
{
    char downloading = 9;
    misbehave([](class_emulator_misbehaviour& m) { m.reject_code = 0x13; });
    EXPECT_EQ(feature.advance_setting_fota_get_is_downloading(downloading), NORVIK_FAILED);
    EXPECT_EQ(downloading, 0);

    // With a package present the genuine answer would be 1, so the 0 read below shows that the
    // corrupt reply's byte was dropped.
    on_device([](class_emulator_state& s) { s.advanced.package_present = true; });
    char present = 9;
    misbehave([](class_emulator_misbehaviour& m) { m.bad_check = true; });
    EXPECT_EQ(feature.advance_setting_fota_get_is_package_exist(present), NORVIK_FAILED);
    EXPECT_EQ(present, 0) << "a corrupt reply's byte is not taken";

    // Four bytes are just the 4b, subsystem and command; the byte with the answer is gone.
    edit_answers(0x0049, [](QByteArray& r) { r.truncate(4); });
    present = 9;
    EXPECT_EQ(feature.advance_setting_fota_get_is_package_exist(present), NORVIK_FAILED);
    EXPECT_EQ(present, 0);

    // Without an answer: the router's time-out, 13, after the family's 2000 ms.
    misbehave([](class_emulator_misbehaviour& m) { m.no_answer = true; });
    downloading = 9;
    qint64 ms = 0;
    EXPECT_EQ(timed([&] { return feature.advance_setting_fota_get_is_downloading(downloading); }, ms),
              NORVIK_TIME_OUT);
    EXPECT_EQ(downloading, 0);
    // The lower bound shows that the whole time-out was waited for. The upper one leaves a second
    // for a slow machine, yet a request sent twice would need 4000 ms and break it.
    EXPECT_GE(ms, class_bl_advanced_device_setting_diag_base::time_out_ms);
    EXPECT_LT(ms, class_bl_advanced_device_setting_diag_base::time_out_ms + 1000);

    // Comes last, since no later query in this test could reach the device. The stopped router has
    // its own error code, but the output is 0 as for the other failures.
    router.stop_com();
    downloading = 9;
    EXPECT_EQ(feature.advance_setting_fota_get_is_downloading(downloading), NORVIK_ROUTER_NOT_STARTED);
    EXPECT_EQ(downloading, 0);
}

// The steps build on each other: the password goes from 123456 to 0123456789 and is then cleared,
// and the login made near the start is taken back before the refused change. Moving a step changes
// what the later ones find.
TEST_F(advanced, the_device_password)
{
    QString pw = QStringLiteral("keep");
    EXPECT_EQ(feature.advance_setting_get_password(pw), NORVIK_FAILED)
        << "the device shows it only after a login";
    EXPECT_EQ(pw, QStringLiteral("keep"));
    log_in();
    ASSERT_EQ(feature.advance_setting_get_password(pw), NORVIK_OK);
    EXPECT_EQ(pw, QStringLiteral("123456"));

    QString right = QStringLiteral("123456"), wrong = QStringLiteral("654321"), none;
    // The flag chooses the question. With true the device compares the given password; with false
    // it tells whether one is saved at all, and the password stays empty.
    bool check = true, ask = false;
    EXPECT_EQ(feature.advance_setting_compare_password(right, check), NORVIK_PASSWORD_MATCHES);
    EXPECT_EQ(feature.advance_setting_compare_password(wrong, check), NORVIK_PASSWORD_DIFFERS);
    EXPECT_EQ(feature.advance_setting_compare_password(none, ask), NORVIK_PASSWORD_SAVED);

    // Ten characters is the limit: with the closing zero they fill the eleven bytes of the field.
    QString ten = QStringLiteral("0123456789"), eleven = QStringLiteral("01234567890");
    ASSERT_EQ(feature.advance_setting_set_password(ten), NORVIK_OK);
    EXPECT_EQ(seen(0x000B).back(), hex("4bd90b00") + QByteArray("0123456789") + QByteArray(1, '\0'));
    // Empties the record so that the check below covers just the two calls with eleven characters,
    // which must fail before anything is sent.
    emu.device().clear_requests();
    EXPECT_EQ(feature.advance_setting_set_password(eleven), NORVIK_FAILED);
    EXPECT_EQ(feature.advance_setting_compare_password(eleven, check), NORVIK_FAILED);
    EXPECT_TRUE(emu.device().requests().empty()) << "nothing is sent for a password over its limit";

    // The device refuses a change from a PC that is not logged in: 5.
    on_device([](class_emulator_state& s) { s.session.logged_in = false; });
    QString other = QStringLiteral("111111");
    // This password has a valid length, so the request does go out. The device's refusal has its
    // own code, unlike the NORVIK_FAILED for a password that is too long.
    EXPECT_EQ(feature.advance_setting_set_password(other), NORVIK_DEVICE_REFUSED);
    // The refused change must have left the ten digits in place. Clearing them then prepares the
    // question whether a password is saved, which now gets the opposite answer.
    on_device([](class_emulator_state& s) {
        EXPECT_EQ(s.session.password, QByteArray("0123456789"));
        s.session.password.clear();
    });
    EXPECT_EQ(feature.advance_setting_compare_password(none, ask), NORVIK_NO_PASSWORD_SAVED);

    int answer = -1;
    // The device's answer comes back in the output and the return value only tells whether the
    // exchange worked, so a 1 goes together with NORVIK_OK.
    on_device([](class_emulator_state& s) { s.session.resend_answer = 1; });
    ASSERT_EQ(feature.advance_setting_resend_password(answer), NORVIK_OK);
    EXPECT_EQ(answer, 1) << "not sent: an answer, not a failure";
}

// Canned replies take the place of the device's own comparison, so that the translation into
// result codes is tested for answers the device would not give by itself.
TEST_F(advanced, the_comparison_answers)
{
    // The answer is written in hex: 0001 is status 0 and answer 1. Three rows must fail: 0004 has
    // an answer beyond 0 to 3, 0100 has a refusing status, and 00 ends before the answer.
    struct row
    {
        const char* answer;
        int result;
    };
    // Compare replies as the device sends them: status, then the answer.
    for (const row& x : {row{"0000", NORVIK_PASSWORD_MATCHES}, row{"0001", NORVIK_PASSWORD_DIFFERS},
                         row{"0002", NORVIK_PASSWORD_SAVED}, row{"0003", NORVIK_NO_PASSWORD_SAVED},
                         row{"0004", NORVIK_FAILED}, row{"0100", NORVIK_FAILED}, row{"00", NORVIK_FAILED}}) {
        const QByteArray answer = hex(x.answer);
        emu.device().call([&](class_emulator_engine& e) {
            // The handler runs later, when the request arrives, so it holds its own copy of the
            // bytes. Each row relies on its registration replacing the one before.
            e.dispatch().add_diag(0xD9, 0x000A,
                                  [answer](class_emulator_context& ctx) { ctx.reply_with(answer); });
        });
        QString pw = QStringLiteral("123456");
        bool check = true;
        EXPECT_EQ(feature.advance_setting_compare_password(pw, check), x.result) << x.answer;
    }
}

// The rules of the device password again, with a limit of four characters and a field of five
// bytes.
TEST_F(advanced, the_mail_password)
{
    QString pw = QStringLiteral("keep");
    EXPECT_EQ(feature.advance_setting_get_password_for_mail(pw), NORVIK_FAILED);
    EXPECT_EQ(pw, QStringLiteral("keep"));
    log_in();
    ASSERT_EQ(feature.advance_setting_get_password_for_mail(pw), NORVIK_OK);
    EXPECT_EQ(pw, QStringLiteral("1234"));

    QString four = QStringLiteral("4321"), five = QStringLiteral("54321"), empty;
    ASSERT_EQ(feature.advance_setting_set_password_for_mail(four), NORVIK_OK);
    EXPECT_EQ(seen(0x003F).back(), hex("4bd93f00") + QByteArray("4321") + QByteArray(1, '\0'));
    ASSERT_EQ(feature.advance_setting_get_password_for_mail(pw), NORVIK_OK);
    EXPECT_EQ(pw, QStringLiteral("4321"));

    emu.device().clear_requests();
    EXPECT_EQ(feature.advance_setting_set_password_for_mail(five), NORVIK_FAILED);
    EXPECT_TRUE(emu.device().requests().empty());
    // An empty password passes the length check and is sent, so the result is the device's refusal
    // and not the NORVIK_FAILED of a password that is too long.
    EXPECT_EQ(feature.advance_setting_set_password_for_mail(empty), NORVIK_DEVICE_REFUSED)
        << "the device refuses an empty one";
}

TEST_F(advanced, passwords_never_reach_the_debug_output)
{
    td_test::debug_capture capture; // the SDK's category on, so that what it would write is seen
    log_in();
    // Digits such as the default 1234 could stand in a line by chance; strings mixed with letters
    // hardly can, so a match means a leak.
    on_device([](class_emulator_state& s) {
        s.session.password = "s3cr3tpw";
        s.advanced.mail_password = "7g9q";
    });
    QString pw, mail, typed = QStringLiteral("s3cr3tpw"), next = QStringLiteral("n3xtpw"),
                      next_mail = QStringLiteral("k2k2");
    bool check = true;
    ASSERT_EQ(feature.advance_setting_get_password(pw), NORVIK_OK);
    ASSERT_EQ(feature.advance_setting_get_password_for_mail(mail), NORVIK_OK);
    EXPECT_EQ(feature.advance_setting_compare_password(typed, check), NORVIK_PASSWORD_MATCHES);
    ASSERT_EQ(feature.advance_setting_set_password(next), NORVIK_OK);
    ASSERT_EQ(feature.advance_setting_set_password_for_mail(next_mail), NORVIK_OK);
    for (const QString& line : td_test::debug_capture::lines()) {
        for (const char* secret : {"s3cr3tpw", "7g9q", "n3xtpw", "k2k2"}) {
            EXPECT_FALSE(line.contains(QLatin1String(secret))) << line.toStdString();
            // A frame written out as hex would show the password in that form, so it is searched
            // for too: 7g9q becomes 37673971, in lower case and without separators as toHex writes
            // it.
            EXPECT_FALSE(line.contains(QString::fromLatin1(QByteArray(secret).toHex())))
                << line.toStdString();
        }
    }
}

TEST_F(advanced, rejected_and_corrupt_replies_fail)
{
    // Shared by the three failing reads and checked once after them; had one of them written to
    // it, the 7 would be gone.
    int fifo = 7;
    misbehave([](class_emulator_misbehaviour& m) { m.reject_code = 0x15; });
    EXPECT_EQ(feature.advance_setting_get_fifo_status(fifo), NORVIK_FAILED);
    misbehave([](class_emulator_misbehaviour& m) { m.bad_check = true; });
    EXPECT_EQ(feature.advance_setting_get_fifo_status(fifo), NORVIK_FAILED);
    edit_answers(0x0011, [](QByteArray& r) { r.truncate(4); });
    EXPECT_EQ(feature.advance_setting_get_fifo_status(fifo), NORVIK_FAILED) << "no status byte";
    EXPECT_EQ(fifo, 7);

    int last = 7;
    // 0x0038 asks for the last update result. Its reply is cut to the first four bytes, and here
    // too the output must stay as it was.
    edit_answers(0x0038, [](QByteArray& r) { r.truncate(4); });
    EXPECT_EQ(feature.advance_setting_fota_get_last_update_result(last), NORVIK_FAILED);
    EXPECT_EQ(last, 7);
}
