// The login controller's flows against the simulated device, with the dialogs
// answered as a user answers them: login with the saved password, logout, the
// device's own logout, unplugging during a dialog, a second request during a
// flow, and the SIM states.
#include "accounts_fixture.h"

namespace {

// Shared steps for the login tests. A test connects a device, makes the controller, fills a
// dialog_script with one action per expected dialog, starts a flow and calls finish(script). It
// then checks what was reported (states()), what the device holds (session()) and which dialogs
// were seen.
class login_flows : public accounts_fixture
{
protected:
    // Logs in to the used device through the password entry.
    void log_in()
    {
        td_test::dialog_script script;
        script.then("class_login_entry", enter_password("roam2014")).then("class_message_box_fade");
        login();
        finish(script);
        // A failed ASSERT leaves only this helper, not the test that called it, and the clear
        // below is then skipped.
        ASSERT_TRUE(sdk->device_connection_get_login_status());
        // Drops the report of this login, so a caller that logs out next can expect exactly
        // {false} and not {true, false}.
        login_states->clear();
    }
    // The dialog a flow is in is met; the device is pulled out there.
    static td_test::dialog_script::action unplug(td_test::emulator_fixture* emu)
    {
        // The dialog gets no click here; it has to close because the device is gone.
        return [emu](QWidget*) { emu->device().unplug(); };
    }
};

TEST_F(login_flows, a_used_device_logs_in_when_asked_with_its_password)
{
    connect_device(QStringLiteral("used"));
    make_controller();
    report(true);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no login until the user asks";
    EXPECT_TRUE(login_states->isEmpty());

    td_test::dialog_script script;
    // One step covers both attempts, because the wrong password leaves the same entry open.
    script
        .then("class_login_entry",
              [](QWidget* entry) {
                  enter_password("roam2015")(entry); // a wrong password keeps the entry open
                  EXPECT_EQ(child<QLabel>(entry, "lbPromot")->text(),
                            "The password is wrong, please try again!");
                  EXPECT_TRUE(entry->isVisible());
                  enter_password("roam2014")(entry);
              })
        .then("class_message_box_fade", [](QWidget* notice) {
            EXPECT_TRUE(td_test::label_texts(notice).contains("Logged in successfully."));
        });
    login();
    finish(script);
    // Two attempts, one element: the wrong password reports no state of its own.
    EXPECT_EQ(states(), QList<bool>{true});
    EXPECT_TRUE(member_counts->isEmpty()) << "the device has members";
    EXPECT_EQ(session("logged_in"), "1");
}

TEST_F(login_flows, a_refused_login_and_a_failed_password_query_end_the_flow)
{
    td_test::emulator_fixture& emu = connect_device(QStringLiteral("used"));
    make_controller();
    // The password entered below is the right one, so the refusal comes from the device's answer
    // alone.
    emu.device().control("login-answer 3");
    {
        td_test::dialog_script script;
        script.then("class_login_entry", enter_password("roam2014"))
            .then("class_message_box", [](QWidget* box) {
                // label_texts gives the dialog's texts as one string, so this matches a part of
                // the message.
                EXPECT_TRUE(td_test::label_texts(box).contains("powered off"));
                box_ok()(box);
            });
        login();
        finish(script);
        // A refused login reports nothing at all, not even false.
        EXPECT_TRUE(login_states->isEmpty());
    }
    {
        // The password query itself fails: nothing is shown.
        class_emulator_misbehaviour refuse;
        refuse.reject_code = 0x13;
        emu.device().misbehave(refuse);
        // No steps are queued. The check below counts on seen naming a dialog that no step
        // expects.
        td_test::dialog_script none;
        login();
        finish(none);
        EXPECT_TRUE(none.seen.isEmpty());
    }
}

TEST_F(login_flows, logout_asks_first_and_the_power_off_logout_does_not)
{
    connect_device(QStringLiteral("used"));
    make_controller();

    {
        // Not logged in: no question.
        td_test::dialog_script none;
        controller->slot_try_to_logout_device();
        controller->slot_logout_device_for_poweroff();
        finish(none);
        EXPECT_TRUE(none.seen.isEmpty());
    }

    log_in();
    {
        td_test::dialog_script cancel;
        cancel.then("class_logout", [](QWidget* d) { click(d, "btnCancel"); });
        controller->slot_try_to_logout_device();
        finish(cancel);
        // log_in() emptied the list, so an entry here could only come from the cancelled logout.
        EXPECT_TRUE(login_states->isEmpty());
        EXPECT_EQ(session("logged_in"), "1");
    }
    {
        td_test::dialog_script ok;
        ok.then("class_logout", [](QWidget* d) {
            EXPECT_EQ(child<QLabel>(d, "lbPromot")->text(), "Do you want to log out?");
            click(d, "btnOK");
        });
        controller->slot_try_to_logout_device();
        finish(ok);
        EXPECT_EQ(states(), QList<bool>{false});
        EXPECT_EQ(session("logged_in"), "0");
    }

    // The block above logged out, so a new login is needed. It also clears that logout's false,
    // which leaves the power-off logout to account for the single false expected at the end.
    log_in();
    {
        td_test::dialog_script power_off;
        controller->slot_logout_device_for_poweroff();
        finish(power_off);
        EXPECT_TRUE(power_off.seen.isEmpty());
    }
    EXPECT_EQ(states(), QList<bool>{false});
    EXPECT_EQ(session("logged_in"), "0");
}

TEST_F(login_flows, the_devices_own_logout_is_reported_whatever_its_reason)
{
    td_test::emulator_fixture& emu = connect_device(QStringLiteral("used"));
    make_controller();
    log_in();
    // The capture starts before the notice is sent, so the message logged while handling it is
    // caught.
    td_test::debug_capture log;
    emu.device().control("logout-notice 7");
    // The device sends the notice on its own and no flow waits for it, so events are pumped until
    // it is reported.
    ASSERT_TRUE(td_test::pump_until([&] { return !login_states->isEmpty(); }));
    EXPECT_EQ(states(), QList<bool>{false});
    EXPECT_FALSE(sdk->device_connection_get_login_status());
    EXPECT_TRUE(log.contains("slot_initiative_logout_ui-interruptCode: 7"));
    // The second notice has no reason number and comes when the login has already ended. It is
    // reported all the same: the list grows from 1 to 2.
    emu.device().control("logout-notice");
    ASSERT_TRUE(td_test::pump_until([&] { return login_states->size() == 2; }));
}

// Pulled out while a dialog is open: the dialog closes, the flow ends, and no
// modal loop is left behind.
TEST_F(login_flows, unplugging_during_a_dialog_closes_it_and_ends_the_flow)
{
    // The rows capture this, not the emulator, so device_emu is read when a row's script is built,
    // after that round has connected its own device. A pointer stored in the table would be out of
    // date by the second round.
    struct
    {
        const char* name;
        std::function<void(td_test::dialog_script&)> script;
        std::function<void()> start;
        bool logged_in_first;
    } cases[] = {
        {"password entry",
         [this](td_test::dialog_script& s) { s.then("class_login_entry", unplug(device_emu)); },
         [this] { login(); }, false},
        {"resend question over the entry",
         [this](td_test::dialog_script& s) {
             s.then("class_login_entry", [](QWidget* entry) {
                  // Emits the label's signal by name, as a click on its link would, so the
                  // question opens while the entry is still open beneath it.
                  QMetaObject::invokeMethod(child<QLabel>(entry, "label"), "linkActivated",
                                            Q_ARG(QString, "resend"));
              }).then("class_message_box", unplug(device_emu));
         },
         [this] { login(); }, false},
        {"logout question", [this](td_test::dialog_script& s) { s.then("class_logout", unplug(device_emu)); },
         [this] { controller->slot_try_to_logout_device(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        connect_device(QStringLiteral("used"));
        make_controller();
        if (c.logged_in_first)
            log_in();
        login_states->clear();
        td_test::dialog_script script;
        c.script(script);
        c.start();
        finish(script);
        EXPECT_FALSE(controller->is_flow_running());
        // A row that logged in first may report false and the others nothing, so only a true is
        // ruled out.
        EXPECT_FALSE(states().contains(true));
        // The controller goes first, then the SDK, then the emulated device, so that neither is
        // left working with something already destroyed. After the clear, device_emu must not be
        // used until the next connect_device.
        controller.reset();
        sdk.reset();
        emulators.clear();
    }
}

TEST_F(login_flows, a_first_use_rejected_at_the_agreement_shows_nothing_more)
{
    connect_device(QStringLiteral("first_use"));
    make_controller();
    {
        td_test::dialog_script script;
        script.then("class_license_agreement", [](QWidget* d) { click(d, "btnReject"); });
        login(); // no password saved: the first use
        finish(script);
        EXPECT_EQ(script.seen, QStringList{"class_license_agreement"});
        EXPECT_TRUE(login_states->isEmpty());
        EXPECT_EQ(session("logged_in"), "0");
    }
    {
        // The next request starts again from the agreement.
        td_test::dialog_script again;
        // A new script starts with an empty seen, so the check below counts this request alone.
        again.then("class_license_agreement", [](QWidget* d) { click(d, "btnReject"); });
        login();
        finish(again);
        EXPECT_EQ(again.seen, QStringList{"class_license_agreement"});
    }
}

TEST_F(login_flows, no_second_flow_starts_while_one_is_open)
{
    connect_device(QStringLiteral("first_use"));
    make_controller();
    td_test::dialog_script script;
    script.then("class_license_agreement", [this](QWidget* d) {
        // Every request that would start a flow, while this one waits.
        report(true);
        // These calls run inside the open agreement's own event loop, so each has to return
        // without opening a dialog.
        controller->slot_usim_status(USIM_STATUS_READY);
        login();
        controller->slot_try_to_logout_device();
        EXPECT_TRUE(d->isVisible());
        // A dialog opened on top would be the active modal widget instead of the agreement.
        EXPECT_EQ(QApplication::activeModalWidget(), d);
        click(d, "btnReject");
    });
    login();
    finish(script);
    EXPECT_EQ(script.seen, QStringList{"class_license_agreement"});
    EXPECT_FALSE(controller->is_flow_running());
}

// The device reports its SIM state while a dialog is open: a SIM that is gone
// closes the dialogs; a usable one (0 or 5) leaves them open.
TEST_F(login_flows, sim_states_close_the_dialogs_unless_the_sim_is_usable)
{
    td_test::emulator_fixture& emu = connect_device(QStringLiteral("first_use"));
    make_controller();
    // No reconnect is needed between rounds: each flow ends either by the reject or by the SIM
    // report, and login() starts the next from the agreement.
    for (int sim = 0; sim <= 5; ++sim) {
        SCOPED_TRACE(sim);
        const bool usable = sim == 0 || sim == 5;
        // Starts as false, so a usable state fails the check if the action never runs; for the
        // other states the check of seen catches that.
        bool still_open = false;
        td_test::dialog_script script;
        script.then("class_license_agreement", [&](QWidget* d) {
            // The spy exists before the state is sent, so a report that arrives at once is not
            // missed.
            QSignalSpy reported(sdk.get(), &class_bl_interface::signal_usim_status);
            emu.device().control(QString("sim-state %1").arg(sim));
            EXPECT_TRUE(td_test::pump_until([&] { return !reported.isEmpty(); }));
            td_test::pump(20); // the events the report posts (each handled at once)
            still_open = d->isVisible();
            // With state 5 the agreement is still waiting and must be answered to end the flow;
            // with state 3 it has closed by itself and there is nothing to click.
            if (still_open)
                click(d, "btnReject");
        });
        login();
        finish(script);
        EXPECT_EQ(still_open, usable);
        EXPECT_EQ(script.seen, QStringList{"class_license_agreement"});
    }
}

} // namespace
