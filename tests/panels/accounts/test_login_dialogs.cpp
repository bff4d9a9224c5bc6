// The dialogs of the login panel, each on its own: the first use's password
// form (the controller itself), the password entry, the device name, the device
// clock, the agreement and the logout question, with the SDK against the
// simulated device where a dialog talks to it.
#include "accounts_fixture.h"
#include "class_init_device_name.h"
#include "class_init_time.h"
#include "class_license_agreement.h"
#include "class_login_entry.h"
#include "class_logout.h"

#include <QDateTimeEdit>
#include <QImage>
#include <QTextBrowser>
#include <QTimeEdit>
#include <QTranslator>

namespace {

class login_dialogs : public accounts_fixture
{
protected:
    static QString sheet(QWidget* dialog, const char* label)
    {
        return child<QLabel>(dialog, label)->styleSheet();
    }
    static QString text(QWidget* dialog, const char* label) { return child<QLabel>(dialog, label)->text(); }
    static QString field(QWidget* dialog, const char* edit) { return child<QLineEdit>(dialog, edit)->text(); }
    static QLineEdit::EchoMode echo(QWidget* dialog, const char* edit)
    {
        return child<QLineEdit>(dialog, edit)->echoMode();
    }
    // Requests the device has seen of one login-session command (subsystem 0xD9).
    int seen(quint8 command)
    {
        int n = 0;
        for (const auto& r : device_emu->device().requests())
            n += !r.at && r.packet.size() >= 4 && quint8(r.packet[1]) == 0xD9 &&
                 quint8(r.packet[2]) == command;
        return n;
    }
    // The SDK has seen the line drop and forgotten the device.
    bool device_dropped() const
    {
        class_device_property d;
        return sdk->get_selected_device(d) != NORVIK_OK || d.device_state == 1;
    }
};

TEST_F(login_dialogs, the_password_form_takes_six_to_ten_letters_or_digits_twice)
{
    start_without_device();
    make_controller();
    QWidget* form = controller.get();
    form->show();
    click(form, "btnCancel"); // a reset, as before every first use
    EXPECT_EQ(sheet(form, "lbPasswordPromopt"), "color:black;");
    form->show();

    // The length hint measures the first field only.
    type_keys(child<QLineEdit>(form, "lePassword"), "a");
    EXPECT_EQ(sheet(form, "lbPasswordPromopt"), "color:red;");
    type_keys(child<QLineEdit>(form, "lePassword"), "bcde");
    EXPECT_EQ(sheet(form, "lbPasswordPromopt"), "color:red;");
    click(form, "btnOK"); // five characters: only the red hint
    EXPECT_EQ(text(form, "lbPromot"), "Please set the password");
    EXPECT_EQ(field(form, "lePassword"), "abcde");
    type_keys(child<QLineEdit>(form, "lePassword"), "f");
    EXPECT_EQ(sheet(form, "lbPasswordPromopt"), "color:black;");
    type_keys(child<QLineEdit>(form, "lePassword2"), "ab");
    EXPECT_EQ(sheet(form, "lbPasswordPromopt"), "color:black;");

    // Only ASCII letters and digits, at most ten.
    type(form, "lePassword", QString::fromUtf8("ab c!d-é12345678"));
    EXPECT_EQ(field(form, "lePassword"), "abcd123456");

    // Letter case counts: a mismatch empties both fields.
    type(form, "lePassword", "abcdef");
    type(form, "lePassword2", "ABCDEF");
    click(form, "btnOK");
    EXPECT_EQ(text(form, "lbPromot"), "The password input don't match, please try again!");
    EXPECT_EQ(sheet(form, "lbPromot"), "#lbPromot{color:red;}");
    EXPECT_TRUE(field(form, "lePassword").isEmpty());
    EXPECT_TRUE(field(form, "lePassword2").isEmpty());
    EXPECT_EQ(sheet(form, "lbPasswordPromopt"), "color:red;");
    // Two equal entries, too short: the red hint says why; the mismatch is gone.
    type(form, "lePassword", "abc");
    type(form, "lePassword2", "abc");
    click(form, "btnOK");
    EXPECT_EQ(text(form, "lbPromot"), "Please set the password");
    EXPECT_EQ(sheet(form, "lbPromot"), "#lbPromot{color:black;}");
    EXPECT_EQ(sheet(form, "lbPasswordPromopt"), "color:red;");
    EXPECT_EQ(field(form, "lePassword2"), "abc") << "nothing is emptied";

    // Showing the password shows both fields; hiding masks both.
    child<QCheckBox>(form, "cbdisplay")->setChecked(true);
    EXPECT_EQ(echo(form, "lePassword"), QLineEdit::Normal);
    EXPECT_EQ(echo(form, "lePassword2"), QLineEdit::Normal);
    child<QCheckBox>(form, "cbdisplay")->setChecked(false);
    EXPECT_EQ(echo(form, "lePassword"), QLineEdit::Password);
    EXPECT_EQ(echo(form, "lePassword2"), QLineEdit::Password);

    // A device that does not take the password leaves the form open, unchanged.
    td_test::debug_capture log;
    type(form, "lePassword", "abc123");
    type(form, "lePassword2", "abc123");
    click(form, "btnOK");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(field(form, "lePassword"), "abc123");
    EXPECT_TRUE(log.contains("Init login password return: 4"));
    // In the panel's own logging category.
    const QStringList lines = log.lines();
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith("Init login password return:"))
            EXPECT_EQ(log.categories_of_lines().at(i), "td.panel_accounts");

    // Escape, as Cancel does, turns everything back.
    child<QCheckBox>(form, "cbSkipEntry")->setChecked(true);
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(text(form, "lbPromot"), "Please set the password");
    EXPECT_EQ(sheet(form, "lbPromot"), "#lbPromot{color:black;}");
    EXPECT_EQ(sheet(form, "lbPasswordPromopt"), "color:black;");
    EXPECT_FALSE(child<QCheckBox>(form, "cbSkipEntry")->isChecked());
    EXPECT_TRUE(field(form, "lePassword").isEmpty());
}

TEST_F(login_dialogs, the_password_entry_logs_in_only_with_the_devices_password)
{
    connect_device(QStringLiteral("used"));
    class_login_entry entry(sdk.get(), nullptr);
    entry.resetEntry();
    entry.show();

    // Every text is sent, an empty one too; the device's answer decides.
    const int compares = seen(0x0A);
    click(&entry, "btnOK");
    EXPECT_EQ(seen(0x0A), compares + 1);
    EXPECT_EQ(text(&entry, "lbPromot"), "The password is wrong, please try again!");
    EXPECT_EQ(sheet(&entry, "lbPromot"), "#lbPromot{color:red;}");
    type(&entry, "lePassword", "roam2015");
    click(&entry, "btnOK");
    EXPECT_TRUE(entry.isVisible());
    EXPECT_EQ(field(&entry, "lePassword"), "roam2015") << "the typed text stays";

    // A compare that never reached the device is not a wrong password.
    class_emulator_misbehaviour refuse;
    refuse.reject_code = 0x13;
    device_emu->device().misbehave(refuse);
    click(&entry, "btnOK");
    EXPECT_EQ(text(&entry, "lbPromot"), "The device did not answer, please try again.");
    EXPECT_TRUE(entry.isVisible());

    // Display toggles the field without changing it.
    child<QCheckBox>(&entry, "cbdisplay")->setChecked(true);
    EXPECT_EQ(echo(&entry, "lePassword"), QLineEdit::Normal);
    child<QCheckBox>(&entry, "cbdisplay")->setChecked(false);
    EXPECT_EQ(echo(&entry, "lePassword"), QLineEdit::Password);
    EXPECT_EQ(field(&entry, "lePassword"), "roam2015");

    // Cancel after a wrong password turns everything back.
    child<QCheckBox>(&entry, "cbSkipEntry")->setChecked(true);
    click(&entry, "btnCancel");
    EXPECT_FALSE(entry.isVisible());
    EXPECT_EQ(entry.result(), 0);
    EXPECT_EQ(text(&entry, "lbPromot"), "Please input the password");
    EXPECT_EQ(sheet(&entry, "lbPromot"), "#lbPromot{color:black;}");
    EXPECT_FALSE(child<QCheckBox>(&entry, "cbSkipEntry")->isChecked());
    EXPECT_TRUE(field(&entry, "lePassword").isEmpty());

    // The right password logs in.
    entry.show();
    type(&entry, "lePassword", "roam2014");
    click(&entry, "btnOK");
    EXPECT_FALSE(entry.isVisible());
    EXPECT_EQ(entry.result(), 1);
    EXPECT_EQ(session("logged_in"), "1");
    EXPECT_TRUE(sdk->device_connection_get_login_status());

    // Not more than ten letters or digits can be typed.
    type(&entry, "lePassword", QString::fromUtf8("ab cd!eé12345678"));
    EXPECT_EQ(field(&entry, "lePassword"), "abcde12345");
    // The close button is Cancel.
    entry.show();
    click(&entry, "btnClose");
    EXPECT_FALSE(entry.isVisible());
    EXPECT_TRUE(field(&entry, "lePassword").isEmpty());
}

TEST_F(login_dialogs, a_refused_login_is_told_after_the_entry_has_closed)
{
    connect_device(QStringLiteral("used"));
    class_login_entry entry(sdk.get(), nullptr);
    struct
    {
        int answer;
        const char* message;
    } cases[] = {
        {3, "The device is connected but powered off, please power on before log in."},
        {7, "Login failed, please try later."},
    };
    for (const auto& c : cases) {
        device_emu->device().control(QString("login-answer %1").arg(c.answer));
        entry.resetEntry();
        entry.show();
        type(&entry, "lePassword", "roam2014");
        QString shown;
        bool entry_visible = true;
        td_test::when_modal([&](QWidget* box) {
            shown = td_test::label_texts(box);
            entry_visible = entry.isVisible();
            td_test::button_with_text(box, "Ok")->click();
        });
        click(&entry, "btnOK");
        EXPECT_TRUE(shown.contains(c.message)) << shown.toStdString();
        EXPECT_TRUE(shown.contains("Failed"));
        EXPECT_FALSE(entry_visible) << "the message comes after the entry has closed";
        EXPECT_EQ(entry.result(), 0);
        EXPECT_FALSE(sdk->device_connection_get_login_status());
    }
    // Answer 0 shows nothing.
    entry.showLoginError(0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(login_dialogs, the_resend_link_asks_first_and_reports_the_devices_answer)
{
    connect_device(QStringLiteral("used"));
    class_login_entry entry(sdk.get(), nullptr);
    entry.resetEntry();
    entry.show();
    type(&entry, "lePassword", "abc");
    auto resend = [&] {
        QMetaObject::invokeMethod(child<QLabel>(&entry, "label"), "linkActivated", Q_ARG(QString, "resend"));
    };

    // Cancel in the question sends nothing.
    QString question;
    td_test::when_modal([&](QWidget* box) {
        question = td_test::label_texts(box);
        td_test::button_with_text(box, "Cancel")->click();
    });
    resend();
    EXPECT_TRUE(question.contains("Do you want to resend your password?"));
    EXPECT_EQ(seen(0x0C), 0);

    // Sent: a notice that fades out by itself.
    QString notice;
    td_test::when_modal([&](QWidget* box) {
        td_test::when_modal([&](QWidget* fade) { notice = td_test::label_texts(fade); });
        td_test::button_with_text(box, "Ok")->click();
    });
    resend();
    EXPECT_EQ(seen(0x0C), 1);
    EXPECT_TRUE(notice.contains("The password has been sent.")) << notice.toStdString();

    // Not sent: the owner has neither number nor mail address.
    device_emu->device().control("resend-answer 1");
    QString told;
    td_test::when_modal([&](QWidget* box) {
        td_test::when_modal([&](QWidget* message) {
            told = td_test::label_texts(message);
            td_test::button_with_text(message, "Ok")->click();
        });
        td_test::button_with_text(box, "Ok")->click();
    });
    resend();
    EXPECT_TRUE(told.contains("Both TEL and Mail address are not set at owner, please set firstly."));
    EXPECT_TRUE(entry.isVisible());
    EXPECT_EQ(field(&entry, "lePassword"), "abc");
}

TEST_F(login_dialogs, the_device_name_dialog_writes_a_name_of_one_to_thirty_characters)
{
    connect_device(QStringLiteral("used"));
    class_init_device_name dialog(sdk.get(), nullptr);
    dialog.clearDeviceName();
    dialog.readDeviceName();
    dialog.show();
    EXPECT_EQ(field(&dialog, "leDeviceName"), "Taro's Roamlet");
    EXPECT_EQ(sheet(&dialog, "lbPromot"), "color:black;");

    // A name the device holds is shown as the text it is, markup included.
    device_emu->device().call(
        [](class_emulator_engine& e) { e.state().general.device_name = QStringLiteral("<b>Taro</b>"); });
    dialog.clearDeviceName();
    dialog.readDeviceName();
    EXPECT_EQ(field(&dialog, "leDeviceName"), "<b>Taro</b>");

    // A name of spaces only is a name, sent as typed.
    type(&dialog, "leDeviceName", "   ");
    click(&dialog, "btnOK");
    EXPECT_EQ(dialog.result(), 1);
    QString name;
    ASSERT_EQ(sdk->setting_status_get_device_name(name), NORVIK_OK);
    EXPECT_EQ(name, "   ");
    dialog.show();

    // Emptying the field turns the prompt red; OK then sends nothing.
    type(&dialog, "leDeviceName", "x");
    child<QLineEdit>(&dialog, "leDeviceName")->clear();
    EXPECT_EQ(sheet(&dialog, "lbPromot"), "color:red;");
    click(&dialog, "btnOK");
    EXPECT_TRUE(dialog.isVisible());
    type_keys(child<QLineEdit>(&dialog, "leDeviceName"), "y");
    EXPECT_EQ(sheet(&dialog, "lbPromot"), "color:black;");

    // Thirty characters fit; a thirty-first cannot be typed.
    type(&dialog, "leDeviceName", QString(31, QChar('n')));
    EXPECT_EQ(field(&dialog, "leDeviceName"), QString(30, QChar('n')));

    // A device that does not take the name closes the dialog with 0, silently.
    device_emu->device().unplug();
    ASSERT_TRUE(td_test::pump_until([&] { return device_dropped(); }));
    click(&dialog, "btnOK");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);

    // A name that cannot be read leaves the field empty and the prompt black.
    dialog.clearDeviceName();
    dialog.readDeviceName();
    EXPECT_TRUE(field(&dialog, "leDeviceName").isEmpty());
    EXPECT_EQ(sheet(&dialog, "lbPromot"), "color:black;");

    // Cancel empties the field.
    dialog.show();
    type(&dialog, "leDeviceName", "abc");
    click(&dialog, "btnCancel");
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(field(&dialog, "leDeviceName").isEmpty());
}

TEST_F(login_dialogs, the_time_dialog_proposes_the_devices_clock_and_sets_it)
{
    connect_device(QStringLiteral("used")); // its clock: 2014-03-05 12:30
    class_init_time dialog(sdk.get(), nullptr);
    auto* date = child<QDateTimeEdit>(&dialog, "dateEdit");
    auto* hour = child<QTimeEdit>(&dialog, "teHour");
    auto* minute = child<QTimeEdit>(&dialog, "teMinute");
    dialog.load_pc_time();
    EXPECT_EQ(date->date(), QDate::currentDate());
    dialog.load_device_time();
    EXPECT_EQ(date->date(), QDate(2014, 3, 5));
    EXPECT_EQ(hour->time().hour(), 12);
    EXPECT_EQ(minute->time().minute(), 30);
    EXPECT_EQ(date->displayFormat(), "yyyy/MM/dd");
    EXPECT_EQ(hour->displayFormat(), "HH");
    EXPECT_EQ(minute->displayFormat(), "mm");

    // Skip sends nothing, nor does Escape, which skips.
    const int sets = seen(0x0E);
    dialog.show();
    click(&dialog, "btnSkip");
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(seen(0x0E), sets);

    // OK sends the editors' date, hour and minute.
    dialog.show();
    date->setDate(QDate(2024, 12, 31));
    hour->setTime(QTime(23, 0));
    minute->setTime(QTime(0, 59));
    click(&dialog, "btnOK");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(session("clock"), "2024-12-31");
    EXPECT_EQ(device_emu->device().control("session").contains("clock=2024-12-31 23:59"), true);

    // Without the device: the computer's time is proposed, and a clock that
    // could not be set is told (the first use goes on all the same).
    device_emu->device().unplug();
    ASSERT_TRUE(td_test::pump_until([&] { return device_dropped(); }));
    dialog.load_pc_time();
    dialog.load_device_time();
    EXPECT_EQ(date->date(), QDate::currentDate());
    dialog.show();
    QString notice;
    td_test::when_modal([&](QWidget* fade) { notice = td_test::label_texts(fade); });
    click(&dialog, "btnOK");
    EXPECT_TRUE(notice.contains("The device time could not be set.")) << notice.toStdString();
    EXPECT_FALSE(dialog.isVisible());
}

// Pixels near colour in the part of picture that rect covers.
int pixels_like(const QImage& picture, const QRect& rect, const QColor& colour)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                    qAbs(c.blue() - colour.blue()) <
                24)
                ++n;
        }
    return n;
}

TEST_F(login_dialogs, the_clock_dialogs_arrows_are_drawn_and_grey_where_the_value_ends)
{
    class_init_time dialog(nullptr, nullptr);
    dialog.slot_change_skin(0);
    dialog.show();
    auto* hour = child<QTimeEdit>(&dialog, "teHour");
    const QColor on(0x1b, 0x6a, 0xa5), off(0xb4, 0xc3, 0xd0);
    struct
    {
        QTime time;
        bool up_on, down_on;
    } cases[] = {{QTime(23, 0), false, true}, {QTime(0, 0), true, false}, {QTime(12, 0), true, true}};
    for (const auto& c : cases) {
        hour->setTime(c.time);
        QApplication::processEvents();
        const QImage picture = hour->grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        // The arrows' column at the editor's right; the up arrow above the middle.
        const int column = qRound(14 * ratio), middle = picture.height() / 2;
        const QRect up(picture.width() - column, 0, column - 1, middle - 1);
        const QRect down(picture.width() - column, middle + 1, column - 1, picture.height() - middle - 2);
        const std::string at = c.time.toString("HH").toStdString();
        // (An arrow's antialiased edge may blend into the other colour here and there.)
        const int up_as_said = pixels_like(picture, up, c.up_on ? on : off);
        const int down_as_said = pixels_like(picture, down, c.down_on ? on : off);
        EXPECT_GT(up_as_said, 4) << at;
        EXPECT_GT(up_as_said, 4 * pixels_like(picture, up, c.up_on ? off : on)) << at;
        EXPECT_GT(down_as_said, 4) << at;
        EXPECT_GT(down_as_said, 4 * pixels_like(picture, down, c.down_on ? off : on)) << at;
    }
}

TEST_F(login_dialogs, the_agreement_and_the_logout_question_answer_by_their_buttons_and_escape_says_no)
{
    start_without_device();
    class_license_agreement agreement(nullptr);
    auto* browser = child<QTextBrowser>(&agreement, "textBrowser");
    EXPECT_TRUE(browser->isReadOnly());
    EXPECT_EQ(browser->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_TRUE(browser->toPlainText().contains("SOFTWARE LICENSE AGREEMENT"));

    struct
    {
        QDialog* dialog;
        const char* yes;
        const char* no;
    } dialogs[] = {{&agreement, "btnAccept", "btnReject"}, {nullptr, "btnOK", "btnCancel"}};
    class_logout logout(nullptr);
    dialogs[1].dialog = &logout;
    for (const auto& d : dialogs) {
        for (const char* button : {d.yes, d.no}) {
            td_test::when_modal([&](QWidget* w) { click(w, button); });
            EXPECT_EQ(d.dialog->exec(), button == d.yes ? 1 : 0) << button;
        }
        td_test::when_modal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        EXPECT_EQ(d.dialog->exec(), 0) << d.no << " by Escape";
    }
}

TEST_F(login_dialogs, a_language_change_translates_the_dialogs_and_the_agreement)
{
    start_without_device();
    class_license_agreement agreement(nullptr);
    class_logout logout(nullptr);
    class_login_entry entry(sdk.get(), nullptr);
    class_init_time time(sdk.get(), nullptr);
    QTranslator japanese;
    ASSERT_TRUE(japanese.load(path("resource/language/default/japanese.qm")));
    QApplication::installTranslator(&japanese);
    QCoreApplication::processEvents();
    EXPECT_EQ(text(&agreement, "lbTitle"), QString::fromUtf8("使用許諾契約"));
    EXPECT_EQ(child<QPushButton>(&agreement, "btnAccept")->text(), QString::fromUtf8("同意する"));
    EXPECT_TRUE(child<QTextBrowser>(&agreement, "textBrowser")
                    ->toPlainText()
                    .contains(QString::fromUtf8("ソフトウェア使用許諾契約書")));
    EXPECT_EQ(text(&logout, "lbPromot"), QString::fromUtf8("ログアウトしますか？"));
    EXPECT_EQ(text(&entry, "lbTitle"), QString::fromUtf8("パスワード入力"));
    EXPECT_EQ(child<QLineEdit>(&entry, "lePassword")->placeholderText(),
              QString::fromUtf8("パスワードを入力"));
    EXPECT_EQ(text(&time, "lbPromote"), QString::fromUtf8("時刻を設定してください"));
    EXPECT_EQ(child<QDateTimeEdit>(&time, "dateEdit")->displayFormat(), "yyyy/MM/dd");
    QApplication::removeTranslator(&japanese);
    QCoreApplication::processEvents();
    EXPECT_EQ(text(&logout, "lbPromot"), "Do you want to log out?");
}

TEST_F(login_dialogs, a_skin_styles_the_controller_and_then_its_dialogs)
{
    start_without_device();
    make_controller();
    auto* entry = controller->findChild<class_login_entry*>();
    auto* agreement = controller->findChild<class_license_agreement*>();
    ASSERT_TRUE(entry && agreement);
    QMetaObject::invokeMethod(controller.get(), "slot_change_skin", Q_ARG(int, 0));
    EXPECT_TRUE(controller->styleSheet().contains("#widget_title"));
    EXPECT_TRUE(entry->styleSheet().contains("#btnClose"));
    EXPECT_TRUE(agreement->styleSheet().contains("#textBrowser"));

    // A skin without the controller's sheet: a debug line, and nobody changes.
    const QString before = entry->styleSheet();
    td_test::debug_capture log;
    QMetaObject::invokeMethod(controller.get(), "slot_change_skin", Q_ARG(int, 9));
    EXPECT_TRUE(log.contains("slot_change_skin::open qss file fail::"));
    EXPECT_EQ(entry->styleSheet(), before);
    // The controller's sheet is there, the entry's is not: the entry keeps its look.
    QFile::remove(path("resource/skin/default/user_manager/class_login_entry.qss"));
    QMetaObject::invokeMethod(controller.get(), "slot_change_skin", Q_ARG(int, 0));
    EXPECT_EQ(entry->styleSheet(), before);
    EXPECT_TRUE(log.contains("class_login_entry.qss"));
}

} // namespace
