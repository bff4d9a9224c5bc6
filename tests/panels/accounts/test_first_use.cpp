// The first use of a device against the simulated device: started by the
// connection itself, through the agreement, the device name, the password and
// the clock, to the login; its ends when the user cancels or the device goes;
// and the skip flag of the password entry, kept per device by its IMEI.
#include "accounts_fixture.h"

#include <QDateTimeEdit>
#include <QRegularExpression>
#include <QTimeEdit>

namespace {

// Drives the login flow by scripting the dialogs it opens and then checks what the flow left
// behind. A test connects an emulated device, makes the controller, lists the expected dialogs
// with an action for each, starts the flow with report(true) or login(), and hands the script to
// finish(). Results are read from several sides: the recorded signals, the emulated device's
// session, the SDK and the stored configuration. Tests that loop over cases build the device, SDK
// and controller anew in each round, so no device state carries over.
const char* const first_use_imei = "490154203237518";
// Both IMEIs have to match what the "first_use" and "used" device states report, since the skip
// flag is looked up under the prefix followed by the IMEI.
const char* const used_imei = "356938035643809";

class first_use : public accounts_fixture
{
protected:
    // Returns an action for a script step. The time is split over two editors, so 07:08 goes in as
    // 07:00 in teHour and 00:08 in teMinute; the last click confirms the dialog.
    static td_test::dialog_script::action set_clock(const QDateTime& at)
    {
        return [at](QWidget* d) {
            child<QDateTimeEdit>(d, "dateEdit")->setDate(at.date());
            child<QTimeEdit>(d, "teHour")->setTime(QTime(at.time().hour(), 0));
            child<QTimeEdit>(d, "teMinute")->setTime(QTime(0, at.time().minute()));
            click(d, "btnOK");
        };
    }
    // Asks the device through the SDK, so a test sees the name that was really written and not the
    // text left in the dialog.
    QString device_name()
    {
        QString name;
        EXPECT_EQ(sdk->setting_status_get_device_name(name), NORVIK_OK);
        return name;
    }
    // Lets the device compare the password. The result starts as false, so a call that fails
    // without setting it cannot pass for a match.
    bool device_takes(const QString& password)
    {
        QString p = password;
        bool matches = false;
        EXPECT_EQ(sdk->device_connection_verify_password(p, matches), NORVIK_OK);
        return matches;
    }
    // An empty IMEI would give the bare prefix as the key, the case the last test plants by hand.
    QString skip_flag(const char* imei) { return config(QString("skip_password_entry:") + imei); }
};

TEST_F(first_use, the_first_use_leaves_the_device_with_the_users_values)
{
    connect_device(QStringLiteral("first_use"));
    make_controller();
    td_test::dialog_script script;
    script.then("class_license_agreement", accept())
        .then("class_init_device_name",
              [](QWidget* d) {
                  EXPECT_TRUE(child<QLineEdit>(d, "leDeviceName")->text().isEmpty())
                      << "the device has no name";
                  type(d, "leDeviceName", "My Roamlet");
                  click(d, "btnOK");
              })
        .then("class_user_login_main",
              [](QWidget* d) {
                  // set_password() returns an action, and the second pair of parentheses runs it
                  // on this dialog at once. That allows several attempts within one script step.
                  set_password("abc12")(d); // too short: the hint turns red, nothing else
                  EXPECT_EQ(child<QLabel>(d, "lbPasswordPromopt")->styleSheet(), "color:red;");
                  // Both entries have six characters, enough for the length rule, so the
                  // difference in the last one is what gets reported.
                  type(d, "lePassword", "abc123");
                  type(d, "lePassword2", "abc124");
                  click(d, "btnOK");
                  EXPECT_EQ(child<QLabel>(d, "lbPromot")->text(),
                            "The password input don't match, please try again!");
                  // The first valid pair; only now does the form close and the script reach the
                  // clock.
                  set_password("walk2024")(d);
              })
        .then("class_init_time",
              [](QWidget* d) {
                  // The device's own clock is proposed.
                  EXPECT_EQ(child<QDateTimeEdit>(d, "dateEdit")->date(), QDate(2014, 3, 5));
                  set_clock(QDateTime(QDate(2024, 5, 6), QTime(7, 8)))(d);
              })
        .then("class_message_box_fade",
              [](QWidget* d) { EXPECT_TRUE(td_test::label_texts(d).contains("Logged in successfully.")); })
        .then("class_message_box", [this](QWidget* d) {
            EXPECT_TRUE(td_test::label_texts(d).contains(
                "There is no member, you are required to register member in the member list."));
            // Has to be checked before box_ok() closes the box, because the count is signalled
            // right after that.
            EXPECT_TRUE(member_counts->isEmpty()) << "the count follows the box";
            box_ok()(d);
        });
    report(true); // a device without a password starts its first use at once
    finish(script);

    // Exactly one login state was signalled, with no false before it.
    EXPECT_EQ(states(), QList<bool>{true});
    ASSERT_EQ(member_counts->size(), 1);
    EXPECT_EQ(member_counts->at(0).at(0).toInt(), 0);
    EXPECT_EQ(session("logged_in"), "1");
    EXPECT_EQ(session("password_saved"), "1");
    EXPECT_TRUE(device_emu->device().control("session").contains("clock=2024-05-06 07:08"));
    EXPECT_EQ(device_name(), "My Roamlet");
    EXPECT_TRUE(device_takes("walk2024"));
    // Leaving the skip box unticked still stores a value, "0", rather than leaving the key out.
    EXPECT_EQ(skip_flag(first_use_imei), "0");
}

TEST_F(first_use, cancelling_a_step_ends_it_but_skipping_the_clock_does_not)
{
    struct
    {
        const char* name;
        // Fills the script passed in by reference, so a case lists only the dialogs it expects
        // before the flow ends.
        std::function<void(td_test::dialog_script&)> script;
        bool logs_in;
    } cases[] = {
        {"name cancelled",
         [](td_test::dialog_script& s) {
             s.then("class_license_agreement", accept()).then("class_init_device_name", [](QWidget* d) {
                 click(d, "btnCancel");
             });
         },
         false},
        {"password cancelled",
         [](td_test::dialog_script& s) {
             s.then("class_license_agreement", accept())
                 .then("class_init_device_name", name_ok())
                 .then("class_user_login_main", [](QWidget* d) { click(d, "btnCancel"); });
         },
         false},
        {"clock skipped",
         [](td_test::dialog_script& s) {
             s.then("class_license_agreement", accept())
                 .then("class_init_device_name",
                       [](QWidget* d) {
                           // The device starts without a name, so one is typed before OK.
                           type(d, "leDeviceName", "Hanako");
                           click(d, "btnOK");
                       })
                 .then("class_user_login_main", set_password("walk2024", true))
                 .then("class_init_time", [](QWidget* d) { click(d, "btnSkip"); })
                 .then("class_message_box_fade")
                 .then("class_message_box", box_ok());
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        connect_device(QStringLiteral("first_use"));
        make_controller();
        td_test::dialog_script script;
        c.script(script);
        login();
        finish(script);
        // A cancelled flow signals no state at all, not a false one.
        EXPECT_EQ(states(), c.logs_in ? QList<bool>{true} : QList<bool>{});
        EXPECT_EQ(session("logged_in"), c.logs_in ? "1" : "0");
        if (c.logs_in) {
            // Skipping leaves the clock the device came with, yet the login goes through and the
            // ticked skip choice is stored.
            EXPECT_TRUE(device_emu->device().control("session").contains("clock=2014-03-05 12:30"));
            EXPECT_EQ(skip_flag(first_use_imei), "1");
        }
        // Users go before what they use: first the controller, then the SDK it works through, then
        // the emulated device.
        controller.reset();
        sdk.reset();
        emulators.clear();
    }
}

TEST_F(first_use, unplugging_during_a_first_use_dialog_closes_it_and_ends_the_flow)
{
    // Presses nothing in the dialog, so only the loss of the device can close it.
    const auto unplug = [this](QWidget*) { device_emu->device().unplug(); };
    struct
    {
        const char* name;
        std::function<void(td_test::dialog_script&)> script;
        // The expected number of count signals, not of members; the fixture's recorder has the
        // same name and is reached without the "c." below.
        int member_counts;
    } cases[] = {
        {"agreement", [&](td_test::dialog_script& s) { s.then("class_license_agreement", unplug); }, 0},
        {"device name",
         [&](td_test::dialog_script& s) {
             s.then("class_license_agreement", accept()).then("class_init_device_name", unplug);
         },
         0},
        {"password",
         [&](td_test::dialog_script& s) {
             s.then("class_license_agreement", accept())
                 .then("class_init_device_name", name_ok())
                 .then("class_user_login_main", unplug);
         },
         0},
        {"clock",
         [&](td_test::dialog_script& s) {
             // The password is already set here, but the login comes after the clock, so no count
             // is expected.
             s.then("class_license_agreement", accept())
                 .then("class_init_device_name", name_ok())
                 .then("class_user_login_main", set_password("walk2024"))
                 .then("class_init_time", unplug);
         },
         0},
        {"no-member box",
         [&](td_test::dialog_script& s) {
             s.then("class_license_agreement", accept())
                 .then("class_init_device_name", name_ok())
                 .then("class_user_login_main", set_password("walk2024"))
                 .then("class_init_time", set_clock(QDateTime(QDate(2024, 5, 6), QTime(7, 8))))
                 .then("class_message_box_fade")
                 .then("class_message_box", unplug);
         },
         1}, // the count follows the box however it closed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        connect_device(QStringLiteral("first_use"));
        make_controller();
        td_test::dialog_script script;
        c.script(script);
        report(true);
        finish(script);
        // Closing the dialog is not enough: the flow that was waiting on it must have returned
        // too.
        EXPECT_FALSE(controller->is_flow_running());
        EXPECT_EQ(member_counts->size(), c.member_counts);
        controller.reset();
        sdk.reset();
        emulators.clear();
    }
}

// The device goes and comes back while its first use is open: the flow that
// was closed unwinds, then the new connection starts a first use of its own.
TEST_F(first_use, a_device_back_before_its_closed_flow_has_ended_starts_again)
{
    connect_device(QStringLiteral("first_use"));
    make_controller();
    td_test::dialog_script script;
    script
        .then("class_license_agreement",
              [this](QWidget*) {
                  // Both reports arrive while the first agreement is still open, so the old flow
                  // has not yet returned when the device is back.
                  report(false);
                  report(true);
              })
        .then("class_license_agreement", [](QWidget* d) { click(d, "btnReject"); });
    report(true);
    finish(script);
    // Two agreements and nothing else: the old flow did not go on to the device name, and the
    // return started just one new flow.
    EXPECT_EQ(script.seen, (QStringList{"class_license_agreement", "class_license_agreement"}));
}

TEST_F(first_use, the_connection_starts_the_first_use_only_with_a_usable_sim)
{
    for (int sim = 0; sim <= 5; ++sim) {
        SCOPED_TRACE(sim);
        td_test::emulator_fixture& emu = connect_device(QStringLiteral("first_use"));
        // Set before the connection is reported, as the state must be in place when the controller
        // decides whether to start.
        emu.device().call([sim](class_emulator_engine& e) { e.state().status.sim_state = quint8(sim); });
        make_controller();
        // Of the states 0 to 5 only 0 and 5 start the flow; for 1 to 4 the script stays empty and
        // no dialog may be seen.
        const bool usable = sim == 0 || sim == 5;
        td_test::dialog_script script;
        if (usable)
            script.then("class_license_agreement", [](QWidget* d) { click(d, "btnReject"); });
        report(true);
        finish(script);
        EXPECT_EQ(script.seen.size(), usable ? 1 : 0);
        controller.reset();
        sdk.reset();
        emulators.clear();
    }
}

TEST_F(first_use, the_skip_flag_is_kept_per_device_and_never_without_an_imei)
{
    td_test::emulator_fixture& emu = connect_device(QStringLiteral("used"));
    make_controller();
    // Logs in through the password entry and out again, so the next login starts from a logged-out
    // device. It also proves that the entry was shown, since the script expects it first.
    auto login_with_entry = [&](bool skip) {
        td_test::dialog_script script;
        script.then("class_login_entry", enter_password("roam2014", skip)).then("class_message_box_fade");
        login();
        finish(script);
        EXPECT_TRUE(sdk->device_connection_get_login_status());
        controller->slot_logout_device_for_poweroff();
    };

    // Chosen at the entry: the next login asks nothing.
    login_with_entry(true);
    EXPECT_EQ(skip_flag(used_imei), "1");
    {
        td_test::dialog_script script;
        script.then("class_message_box_fade");
        login();
        finish(script);
        // The fading notice alone: the stored "1" let the login pass without the password entry.
        EXPECT_EQ(script.seen, QStringList{"class_message_box_fade"});
        EXPECT_TRUE(sdk->device_connection_get_login_status());
        controller->slot_logout_device_for_poweroff();
    }
    // Unticked at the next entry: "0" replaces the "1", and the entry asks again.
    set_config(QString("skip_password_entry:") + used_imei, "2"); // anything but 1 asks
    // With "1" still stored the entry would not open and could not be unticked, which is why the
    // value was changed to "2" first.
    login_with_entry(false);
    EXPECT_EQ(skip_flag(used_imei), "0");

    // A device whose IMEI is no plain digit string has no key: a "1" under the
    // bare prefix does not let it in, and its choice is not stored.
    emu.device().call([](class_emulator_engine& e) { e.state().status.imei = "../../35693"; });
    QFile f(user_path("config/app_config.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    // Puts the element in as plain text just before the closing tag, with nothing after the colon
    // in its name.
    text.replace("</config>", "    <skip_password_entry:>1</skip_password_entry:>\n</config>");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    // Closing writes out the buffered text, so the whole file is on disk before the next login.
    f.close();
    // Skip is ticked and a "1" is planted, yet the script still expects the password entry.
    login_with_entry(true);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString after = QString::fromUtf8(f.readAll());
    // The pattern matches opening tags only, as a closing tag has a slash after the bracket, so
    // each key counts once.
    EXPECT_EQ(after.count(QRegularExpression("<skip_password_entry:[^>]*>")), 2)
        << "only the used device's key and the bare one";
    // The used device's key does not trip the first check: in 356938035643809 the digits 35693 are
    // followed by 8, not by a bracket.
    EXPECT_FALSE(after.contains("35693<") || after.contains("skip_password_entry:../"));
}

} // namespace
