// Continuous positioning against the simulated device: read on every show
// while logged in, checked as it is edited, saved and cancelled, and emptied
// and disabled when the user is logged out.
#include "class_continuous_position_setting_main.h"
#include "class_spinbox.h"
#include "position_fixture.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

// Drives the panel through its own buttons and spin boxes and checks three outcomes: the requests
// that reach the emulator, the values shown, and the bool carried by the panel's change signal. A
// test first sets up the session, then calls make_panel, since the panel is built on the fixture's
// sdk and the spy needs the panel. Showing the panel or pressing Cancel reads with 0x002B; Save
// writes with 0x002C. What was last read or saved is the base that edits are compared with.
class tracking_test : public position_fixture
{
protected:
    void TearDown() override
    {
        // The panel was given the raw sdk pointer, so it goes before the base class tears down;
        // the spy outlives it.
        panel.reset();
        changed.reset();
        position_fixture::TearDown();
    }

    // Leaves the panel hidden, so a test can still prepare the device or clear the request log
    // before the first show. The spy is attached after construction and records nothing from the
    // constructor.
    void make_panel()
    {
        panel = std::make_unique<class_continuous_position_setting_main>(sdk.get());
        panel->resize(782, 470);
        changed = std::make_unique<QSignalSpy>(
            panel.get(), &class_continuous_position_setting_main::signal_continous_pos_changed);
    }
    // Shown by the program (not by the window system), as its tab shows it.
    void show_again()
    {
        // Calling show() on a visible widget sends no show event, so without the hide a second
        // call would cause no read.
        panel->hide();
        panel->show();
    }
    class_spinbox* box(const char* name) { return child<class_spinbox>(panel.get(), name); }
    QPushButton* button(const char* name) { return child<QPushButton>(panel.get(), name); }
    // minutes:seconds of the interval, hours:minutes of the time.
    QString shown()
    {
        // Numbers are not padded: 61 seconds and 59 minutes give "1:1 0:59".
        return QStringLiteral("%1:%2 %3:%4")
            .arg(box("sBoxMinuteInt")->value())
            .arg(box("sBoxSecondInt")->value())
            .arg(box("sBoxHourTim")->value())
            .arg(box("sBoxMinuteTim")->value());
    }
    // The order matters: 60 minutes clears the seconds and 24 hours clears the minutes, so the
    // larger unit is set first. That is how 60:59 and 24:30 can be entered at all.
    void set_fields(int minutes, int seconds, int hours, int time_minutes)
    {
        box("sBoxMinuteInt")->setValue(minutes);
        box("sBoxSecondInt")->setValue(seconds);
        box("sBoxHourTim")->setValue(hours);
        box("sBoxMinuteTim")->setValue(time_minutes);
    }
    bool editable() { return box("sBoxMinuteInt")->isEnabled() && box("sBoxMinuteTim")->isEnabled(); }
    // Also false when no signal has come, so a false proves something only after an earlier true
    // or a check that the spy is not empty.
    bool last_changed() const { return !changed->isEmpty() && changed->last().at(0).toBool(); }
    QString style(const char* label) { return child<QLabel>(panel.get(), label)->styleSheet(); }
    // An empty notice leaves the script without steps, for a save that should open no dialog.
    void save(const QString& expected_notice = QStringLiteral("Saved successfully."))
    {
        td_test::dialog_script script;
        if (!expected_notice.isEmpty())
            script.then("class_message_box_fade", notice(expected_notice));
        button("btnSave")->click();
        finish(script);
    }

    std::unique_ptr<class_continuous_position_setting_main> panel;
    std::unique_ptr<QSignalSpy> changed;
};

TEST_F(tracking_test, every_show_reads_the_device_and_shows_its_values)
{
    connect_device();
    make_panel();
    struct
    {
        // The interval is in seconds and the duration in minutes: 3600 shows as 60:0 and 1440 as
        // 24:0.
        quint16 interval;
        quint32 duration;
        const char* shown;
        bool first_change_is_unsaved; // a field changed to the value it shows
    } cases[] = {
        {30, 60, "0:30 1:0", false},
        {3600, 1440, "60:0 24:0", false},
        {61, 59, "1:1 0:59", false},
        // Outside the ranges: the defaults 0:10 and 0:01 are shown and stand
        // for nothing the device holds, so any change is an unsaved one.
        {0, 0, "0:10 0:1", true},
        {5000, 30, "0:10 0:30", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The two values fall back separately: 5000 s is over the hour and shows 0:10, while the
        // 30 minutes beside it stay 0:30.
        set_continuous(c.interval, c.duration);
        emu->device().clear_requests();
        show_again();
        EXPECT_EQ(requests_of(0x002B).size(), 1);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_TRUE(editable());
        EXPECT_FALSE(button("btnSave")->isEnabled());
        EXPECT_FALSE(button("btnCancel")->isEnabled());
        changed->clear();
        // Setting a spin box to the value it already has emits nothing, so the field goes one up
        // and back. For 0:30 the last signal compares 30 with 30 and reports no change; for the
        // default 0:10 it still reports one.
        box("sBoxSecondInt")->setValue(box("sBoxSecondInt")->value() + 1);
        box("sBoxSecondInt")->setValue(box("sBoxSecondInt")->value() - 1);
        ASSERT_FALSE(changed->isEmpty());
        EXPECT_EQ(last_changed(), c.first_change_is_unsaved);
        EXPECT_EQ(button("btnSave")->isEnabled(), c.first_change_is_unsaved);
    }
}

TEST_F(tracking_test, logged_out_it_reads_nothing_and_offers_nothing_to_edit)
{
    connect_device(QStringLiteral("demo"), false);
    make_panel();
    emu->device().clear_requests();
    panel->show();
    EXPECT_TRUE(requests_of(0x002B).isEmpty());
    EXPECT_FALSE(editable());
    EXPECT_EQ(shown(), "0:10 0:1");

    // Logged in while shown: read at once.
    log_in();
    // The panel is already visible, so no show event would start this read; the slot has to.
    panel->slot_login_status_changed(true);
    EXPECT_EQ(requests_of(0x002B).size(), 1);
    EXPECT_EQ(shown(), "0:30 1:0");
    EXPECT_TRUE(editable());

    // Edits, then a logout: emptied and disabled, and the edits are no longer unsaved.
    set_fields(2, 0, 1, 0);
    ASSERT_TRUE(last_changed());
    log_out();
    panel->slot_login_status_changed(false);
    EXPECT_FALSE(editable());
    EXPECT_FALSE(button("btnSave")->isEnabled());
    EXPECT_EQ(shown(), "0:10 0:1");
    EXPECT_FALSE(last_changed());
    emu->device().clear_requests();
    show_again();
    EXPECT_TRUE(requests_of(0x002B).isEmpty());

    // A lost device does the same.
    log_in();
    show_again();
    ASSERT_TRUE(editable());
    panel->slot_device_status_changed(false);
    EXPECT_FALSE(editable());
    // The device coming back does not by itself make the fields editable again.
    panel->slot_device_status_changed(true);
    EXPECT_FALSE(editable());
}

TEST_F(tracking_test, a_failed_read_offers_nothing_to_edit_and_the_next_show_reads_again)
{
    connect_device();
    make_panel();
    // Only one request is refused, so the second show gets its answer.
    refuse_next(0x002B);
    panel->show();
    EXPECT_FALSE(editable());
    EXPECT_EQ(shown(), "0:10 0:1");
    show_again();
    EXPECT_TRUE(editable());
    EXPECT_EQ(shown(), "0:30 1:0");
}

TEST_F(tracking_test, edits_are_checked_as_they_are_made_and_a_wrong_value_is_never_sent)
{
    connect_device();
    make_panel();
    panel->show();
    struct
    {
        const char* what;
        int minutes, seconds, hours, time_minutes;
        bool interval_red, time_red;
    } cases[] = {
        {"60:00 and 24:00", 60, 0, 24, 0, false, false},
        {"an interval of 9 s", 0, 9, 1, 0, true, false},
        {"60:59 is above an hour", 60, 59, 2, 0, true, false},
        {"59:50 for 59 minutes: shorter than one interval", 59, 50, 0, 59, false, true},
        {"24 h 30 min", 1, 0, 24, 30, false, true},
        {"no time at all", 1, 0, 0, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set_fields(c.minutes, c.seconds, c.hours, c.time_minutes);
        // An interval must lie between 10 s and 3600 s. The time must be above zero, at most 24
        // hours and no shorter than one interval: 59:50 is 3590 s, but 59 minutes are only 3540 s.
        EXPECT_EQ(style("lbIntervalPromot"), c.interval_red ? "color:red;" : "color:black;");
        EXPECT_EQ(style("lbTimePromot"), c.time_red ? "color:red;" : "color:black;");
        if (!c.interval_red && !c.time_red)
            continue;
        emu->device().clear_requests();
        // Wrong values do not disable Save; the click itself is what must send nothing.
        ASSERT_TRUE(button("btnSave")->isEnabled());
        save(QString());
        EXPECT_TRUE(requests_of(0x002C).isEmpty());
        EXPECT_TRUE(button("btnSave")->isEnabled());
    }
}

TEST_F(tracking_test, minutes_at_sixty_and_hours_at_twenty_four_clear_the_field_beside_them)
{
    connect_device();
    make_panel();
    panel->show();
    // Seconds and minutes start at 30 and 45, so the zeros below can only come from the clearing.
    set_fields(10, 30, 5, 45);
    box("sBoxMinuteInt")->setValue(60);
    box("sBoxHourTim")->setValue(24);
    EXPECT_EQ(shown(), "60:0 24:0");
}

TEST_F(tracking_test, save_writes_the_device_and_a_refused_save_keeps_the_edits_unsaved)
{
    connect_device();
    make_panel();
    panel->show();
    set_fields(2, 30, 3, 15);
    EXPECT_TRUE(last_changed());
    save();
    // 2:30 is 2 * 60 + 30 = 150 seconds, and 3:15 is 3 * 60 + 15 = 195 minutes.
    EXPECT_EQ(positioning().continuous_interval, 150);
    EXPECT_EQ(positioning().continuous_duration, 195u);
    EXPECT_FALSE(last_changed());
    EXPECT_FALSE(button("btnSave")->isEnabled());
    EXPECT_FALSE(button("btnCancel")->isEnabled());
    // Saved values are the new base: going back to them is no edit.
    box("sBoxSecondInt")->setValue(31);
    box("sBoxSecondInt")->setValue(30);
    EXPECT_FALSE(last_changed());

    set_fields(1, 0, 1, 0);
    // Queued before the click, so that it meets the write and not a later request.
    refuse_next(0x002C);
    {
        td_test::dialog_script script;
        script.then("class_message_box",
                    answer("Ok", "Failed to save the continuous positioning settings.<br>"
                                 "The device did not accept the request."));
        button("btnSave")->click();
        finish(script);
    }
    // The device still holds the earlier save, while the panel keeps showing the refused 1:0 1:0.
    EXPECT_EQ(positioning().continuous_interval, 150);
    EXPECT_TRUE(last_changed());
    EXPECT_TRUE(button("btnSave")->isEnabled());
    EXPECT_EQ(shown(), "1:0 1:0");

    // Logged out, Save sends nothing.
    log_out();
    // The panel is not told of this logout, so Save is still enabled from the refused edits and
    // the click reaches the panel's own login check.
    emu->device().clear_requests();
    save(QString());
    EXPECT_TRUE(requests_of(0x002C).isEmpty());
}

TEST_F(tracking_test, cancel_reads_the_device_again_and_a_failed_read_keeps_the_edits)
{
    connect_device();
    make_panel();
    panel->show();
    set_fields(5, 0, 2, 0);
    // Cancel depends on a fresh read, so a refused one must leave both the fields and their
    // unsaved state alone.
    refuse_next(0x002B);
    button("btnCancel")->click();
    EXPECT_EQ(shown(), "5:0 2:0");
    EXPECT_TRUE(last_changed());
    EXPECT_TRUE(button("btnCancel")->isEnabled());

    // Values the panel has never shown tell a real read from a restored copy: 40 s and 90 minutes
    // become 0:40 1:30.
    set_continuous(40, 90);
    button("btnCancel")->click();
    EXPECT_EQ(shown(), "0:40 1:30");
    EXPECT_FALSE(last_changed());
    EXPECT_FALSE(button("btnSave")->isEnabled());
    EXPECT_FALSE(button("btnCancel")->isEnabled());
}

TEST_F(tracking_test, the_skin_comes_from_its_module_and_a_missing_one_changes_nothing)
{
    start_without_device();
    make_panel();
    // The skin's name here is also its folder under resource/skin.
    write("config/skin.xml", "<skins selected_id=\"0\"><skin id=\"0\" name=\"default\"/></skins>");
    write("resource/skin/default/continuous_position_setting/class_continuous_position_setting_main.qss",
          "QLabel { color: #123456; }");
    panel->slot_change_skin(0);
    EXPECT_EQ(panel->styleSheet(), "QLabel { color: #123456; }");
    QFile::remove(
        path("resource/skin/default/continuous_position_setting/class_continuous_position_setting_main.qss"));
    // Must exist before the slot runs to catch its message; the style sheet already applied stays
    // when the file cannot be opened.
    td_test::debug_capture debug;
    panel->slot_change_skin(0);
    EXPECT_EQ(panel->styleSheet(), "QLabel { color: #123456; }");
    EXPECT_TRUE(debug.contains("slot_change_skin::open qss file fail::"));
}

} // namespace
