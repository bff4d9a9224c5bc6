// The status tab's two pages on their own, told what the controller tells
// them: the login page's three states, its password controls and messages,
// the resend link; the status page's storage and battery texts and bars, and
// its reset confirmation.
#include "class_status_device_login.h"
#include "class_status_device_status_para.h"
#include "program_fixture.h"
#include "td_modal.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Shared ground for the tests of the two pages. Each test makes its own page on the stack, drives
// it through its public slots and reads the result back from child widgets found by object name,
// so renaming a widget in a page breaks the tests at run time and not at compile time.
class status_pages : public td_test::program_fixture
{
protected:
    template <typename T>
    static T* child(QWidget* page, const char* name)
    {
        // findChild searches the whole tree below the page and matches both the type and the
        // object name. A fatal ASSERT can't stand in a function that returns a value, so a miss is
        // recorded with EXPECT and the name that wasn't found.
        T* w = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QString text(QWidget* page, const char* label) { return child<QLabel>(page, label)->text(); }
    // Looked up as a plain QWidget, so that one helper serves buttons, boxes, fields and labels
    // alike. isEnabled() is also false when a parent is disabled.
    static bool enabled(QWidget* page, const char* name) { return child<QWidget>(page, name)->isEnabled(); }
};

TEST_F(status_pages, the_login_page_follows_connection_and_sim_state)
{
    class_status_device_login page;
    // isVisible() is true only for a widget whose window is shown too, so without this the checks
    // of the name row could never succeed.
    page.show();
    auto* password = child<QLineEdit>(&page, "lineEdit_input_password");
    const QString powered_off = "<p style='line-height:27px'>The device is connected but powered off, please "
                                "power on before log in.</p>";
    struct
    {
        bool connected;
        int sim;
        // A null message stands for the powered-off text above, the one that comes as rich text.
        const char* message;
        bool controls;
        bool name_row;
    } cases[] = {
        {false, 0, "There is no device connected, please connect your device with PC.", false, false},
        {false, 3, "There is no device connected, please connect your device with PC.", false, false},
        {true, 3, nullptr, false, false},
        {true, 0, "You must be loged in to view the status of the device.", true, true},
        {true, 5, "You must be loged in to view the status of the device.", true, true},
    };
    // One page goes through the cases in turn, so each also proves that the state before it is
    // undone: the fourth must enable what the third had disabled. The first two differ only in the
    // SIM state and expect the same text, since a missing connection outranks it.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.connected) + " " + std::to_string(c.sim));
        page.slot_ini_widget(c.connected, "Roamlet", c.sim, false, true);
        EXPECT_EQ(text(&page, "label_no_device"), c.message ? QString(c.message) : powered_off);
        for (const char* control : {"btn_login", "lineEdit_input_password", "checkBox_show_password",
                                    "checkBox_skip_password", "label_resent"})
            EXPECT_EQ(enabled(&page, control), c.controls) << control;
        EXPECT_EQ(child<QLabel>(&page, "label_name_loaded")->isVisible(), c.name_row);
        EXPECT_TRUE(
            child<QLabel>(&page, "label_resent")->styleSheet().contains(c.controls ? "#003fb3" : "gray"));
    }
    // The last case left the page connected, so the name handed to the slot is still shown.
    EXPECT_EQ(text(&page, "label_name_loaded"), "Roamlet");

    // Another SIM state keeps the texts and the enabling, but clears the field.
    password->setText("abcdef");
    // The connection stays and the SIM state goes from 5 to 2; that alone has to empty the
    // password field.
    page.slot_ini_widget(true, "Roamlet", 2, false, true);
    EXPECT_EQ(text(&page, "label_no_device"), "You must be loged in to view the status of the device.");
    EXPECT_TRUE(enabled(&page, "btn_login"));
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_FALSE(child<QLabel>(&page, "label_mobile")->isVisible());
}

TEST_F(status_pages, the_password_controls_and_messages)
{
    class_status_device_login page;
    page.show();
    page.slot_ini_widget(true, "Roamlet", 0, false, true);
    auto* password = child<QLineEdit>(&page, "lineEdit_input_password");
    auto* skip = child<QCheckBox>(&page, "checkBox_skip_password");
    // A spy records only what is emitted after it is made, so it comes before the first click on
    // the login button.
    QSignalSpy logins(&page, &class_status_device_login::signal_check_password_and_check_login);

    // Letters and digits, at most 10; sent as typed.
    QTest::keyClicks(password, "ab12-cd34efgh");
    // Of the 13 keys typed the dash is refused, which leaves ab12cd34efgh; the limit of 10 then
    // cuts off the last two letters.
    EXPECT_EQ(password->text(), "ab12cd34ef");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    child<QCheckBox>(&page, "checkBox_show_password")->click();
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
    skip->setChecked(true);
    child<QPushButton>(&page, "btn_login")->click();
    // Fatal, because the next lines index into the recorded signals and need the first one to
    // exist.
    ASSERT_EQ(logins.count(), 1);
    EXPECT_EQ(logins.at(0).at(0).toString(), "ab12cd34ef");
    // The second argument carries the state of the skip box, ticked just before the click.
    EXPECT_TRUE(logins.at(0).at(1).toBool());

    // Wrong: red, and the skip box unticked; the next tab change turns it black again.
    page.slot_wrong_password();
    EXPECT_EQ(text(&page, "label_no_device"), "The password is wrong, please try again.");
    EXPECT_TRUE(child<QLabel>(&page, "label_no_device")->styleSheet().contains("red"));
    EXPECT_FALSE(skip->isChecked());
    page.slot_tabpage_change(1, "Roamlet");
    EXPECT_EQ(text(&page, "label_no_device"), "You haven't loged in, please log in.");
    // Compared whole, not with contains(), so nothing of the red style may be left behind.
    EXPECT_EQ(child<QLabel>(&page, "label_no_device")->styleSheet(), "color:black");
    EXPECT_FALSE(child<QLabel>(&page, "label_name_loaded")->isVisible()) << "the name only on the status tab";
    // Index 0 is the status tab. The name passed along replaces the one shown before.
    page.slot_tabpage_change(0, "Roamlet 2");
    EXPECT_TRUE(child<QLabel>(&page, "label_name_loaded")->isVisible());
    EXPECT_EQ(text(&page, "label_name_loaded"), "Roamlet 2");

    page.slot_no_password();
    EXPECT_EQ(text(&page, "label_no_device"), "Hey, you have to set password first.");

    // Skipping: the field is locked and empty, both boxes disabled, the skip box ticked.
    page.update_password_entry(true, true);
    EXPECT_FALSE(password->isEnabled());
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_TRUE(skip->isChecked());
    EXPECT_FALSE(skip->isEnabled());
    EXPECT_FALSE(enabled(&page, "checkBox_show_password"));
    // Skipping locks the field but must leave the button usable, as the click below still has to
    // send a login.
    EXPECT_TRUE(enabled(&page, "btn_login"));
    child<QPushButton>(&page, "btn_login")->click();
    ASSERT_EQ(logins.count(), 2);
    EXPECT_TRUE(logins.at(1).at(0).toString().isEmpty()) << "no password is held to send";
    EXPECT_TRUE(logins.at(1).at(1).toBool());

    // No password on the device: nothing to log in with.
    page.update_password_entry(false, false);
    EXPECT_FALSE(enabled(&page, "btn_login"));
    EXPECT_FALSE(password->isEnabled());
    EXPECT_FALSE(skip->isEnabled());
    EXPECT_TRUE(enabled(&page, "label_resent")) << "left as the device state set it";

    // Escape stops here.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A new key event starts out accepted. Ignoring it first means that only the page's own
    // handling can make the check below succeed.
    escape.ignore();
    QCoreApplication::sendEvent(&page, &escape);
    EXPECT_TRUE(escape.isAccepted()) << "swallowed, not passed to the parent";
}

TEST_F(status_pages, a_language_change_re_texts_the_login_page_and_keeps_what_it_shows)
{
    class_status_device_login page;
    page.show();
    page.slot_ini_widget(true, "Roamlet", 0, false, true);
    page.slot_tabpage_change(2, "Roamlet"); // another tab: no name row
    // Comes after the tab change, because a tab change replaces the message with its own.
    page.slot_wrong_password();
    auto* password = child<QLineEdit>(&page, "lineEdit_input_password");
    password->setText("abc1");
    // Qt sends this event to widgets when a translator is installed or removed. Sent by hand, it
    // makes the page set its texts anew without a change of language, so whatever differs
    // afterwards was lost by the re-texting itself.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    EXPECT_EQ(child<QCheckBox>(&page, "checkBox_show_password")->text(), "Display the password.");
    EXPECT_EQ(text(&page, "label_no_device"), "The password is wrong, please try again.");
    EXPECT_EQ(password->text(), "abc1") << "what was typed stays";
    // isHidden() asks whether the label itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(child<QLabel>(&page, "label_name")->isHidden());
    EXPECT_TRUE(enabled(&page, "btn_login"));

    page.slot_tabpage_change(0, "Roamlet");
    // Puts the page into the skipping state, so that the second language change has a ticked box
    // and a placeholder to preserve.
    page.slot_tab_change_skip_password(true, true);
    QCoreApplication::sendEvent(&page, &change);
    EXPECT_EQ(text(&page, "label_no_device"), "You must be loged in to view the status of the device.");
    EXPECT_EQ(text(&page, "label_name_loaded"), "Roamlet");
    EXPECT_TRUE(child<QCheckBox>(&page, "checkBox_skip_password")->isChecked()) << "still skipping";
    EXPECT_EQ(password->placeholderText(), "Password entry skipped");
}

TEST_F(status_pages, the_resend_link_sends_only_after_ok)
{
    class_status_device_login page;
    page.show();
    page.slot_ini_widget(true, "Roamlet", 0, false, true);
    QSignalSpy resend(&page, &class_status_device_login::signal_resent_password);
    auto* link = child<QLabel>(&page, "label_resent");
    for (const char* answer : {"Cancel", "Ok"}) {
        // The script has to exist before the click that opens the dialog, and a fresh one is made
        // for each answer.
        td_test::dialog_script script;
        script.then("class_message_box",
                    [answer](QWidget* d) { td_test::button_with_text(d, answer)->click(); });
        QTest::mouseClick(link, Qt::MiddleButton);
        // The script finishes only once the dialog has appeared and been answered, so events are
        // pumped until then.
        EXPECT_TRUE(td_test::pump_until([&] { return script.finished(); }));
    }
    // Two rounds, one signal: Cancel adds nothing and Ok adds one.
    EXPECT_EQ(resend.count(), 1);
}

TEST_F(status_pages, the_status_page_shows_storage_in_mebibytes_and_the_battery)
{
    class_status_device_status_para page;
    // The text shows used and total space, where used is total less free: 1920 less 640 gives
    // 1280. 1000000 bytes are 0.95 of a mebibyte, so the text shows the fraction while the bar,
    // counting whole mebibytes, stays at 0 of 1. The LL matters for 3 << 30, which is 3221225472
    // and too large for a 32-bit int.
    struct
    {
        qint64 total, free;
        const char* text;
        int range, value;
    } cases[] = {
        // Less than a mebibyte in all: an empty bar of 0 to 1, never 0 to 0 (Qt's busy indicator).
        {0, 0, "0.00 / 0.00MByte", 1, 0},
        {1920LL << 20, 640LL << 20, "1280.00 / 1920.00MByte", 1920, 1280},
        {1000000, 0, "0.95 / 0.95MByte", 1, 0},
        {1024LL << 20, 512LL << 20, "512.00 / 1024.00MByte", 1024, 512},
        {3LL << 30, 1LL << 30, "2048.00 / 3072.00MByte", 3072, 2048},
        // More free than in all: none used, never less than none.
        {1000, 2000, "0.00 / 0.00MByte", 1, 0},
        {256LL << 20, 512LL << 20, "0.00 / 256.00MByte", 256, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        class_setting_status record;
        record.storage_total = c.total;
        record.storage_free = c.free;
        record.device_battery = 57;
        // Markup in a device name has to appear as typed, which is why the label's text format is
        // checked after the loop.
        record.device_name = "<b>Roamlet</b>";
        page.slot_init_device_status(record);
        EXPECT_EQ(text(&page, "label_storage_loaded"), c.text);
        EXPECT_EQ(child<QProgressBar>(&page, "progressBar_storage")->maximum(), c.range);
        EXPECT_EQ(child<QProgressBar>(&page, "progressBar_storage")->value(), c.value);
    }
    EXPECT_EQ(text(&page, "label_battery_loaded"), "57%");
    EXPECT_EQ(child<QProgressBar>(&page, "progressBar_battery")->maximum(), 100);
    EXPECT_EQ(child<QProgressBar>(&page, "progressBar_battery")->value(), 57);
    EXPECT_EQ(child<QLabel>(&page, "label_name_loaded")->textFormat(), Qt::PlainText);

    // Only the status tab asks for a refresh.
    QSignalSpy refresh(&page, &class_status_device_status_para::signal_refresh_battery_storage_from_main);
    page.slot_tabpage_change(2, "Other");
    EXPECT_EQ(refresh.count(), 0);
    // The other tab's call must leave the name alone as well; it changes only with index 0 below.
    EXPECT_EQ(text(&page, "label_name_loaded"), "<b>Roamlet</b>");
    page.slot_tabpage_change(0, "Other");
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(text(&page, "label_name_loaded"), "Other");
}

TEST_F(status_pages, the_full_reset_needs_a_yes)
{
    class_status_device_status_para page;
    QSignalSpy reset(&page, &class_status_device_status_para::signal_reset_device_status);
    for (const char* answer : {"No", "Yes"}) {
        td_test::dialog_script script;
        script.then("class_message_box",
                    [answer](QWidget* d) { td_test::button_with_text(d, answer)->click(); });
        // Unlike the resend link, this needs no pumping afterwards: the dialog is opened and
        // answered before click() returns.
        child<QPushButton>(&page, "btn_reset")->click();
        EXPECT_TRUE(script.finished()) << answer;
    }
    EXPECT_EQ(reset.count(), 1);
    // A minute is far longer than the test runs, so the timer can't fire in between and isActive()
    // tells just whether it was started or stopped.
    page.slot_start_timer(60000);
    // Found by object name among the page's children, so the page has to be its parent and has to
    // name it.
    auto* timer = page.findChild<QTimer*>("_timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    page.slot_kill_timer();
    EXPECT_FALSE(timer->isActive());
}

} // namespace
