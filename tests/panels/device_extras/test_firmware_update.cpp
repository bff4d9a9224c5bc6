// The firmware update of the advanced settings tab end to end against the
// simulated device: the version check and its answers, the question with the
// device's own text (escaped), the download and its progress, a low battery,
// the device unplugged during the check and the download, and a check the
// device never answers or cannot be asked for.
#include "advanced_tab_fixture.h"

#include "class_advanced_device_setting_main.h"

#include <QElapsedTimer>
#include <QProgressBar>

namespace {

const QString checking = QStringLiteral("Checking......|<p style='line-height:18px'>Checking latest software "
                                        "version, please wait.</p>");
const QString no_network = QStringLiteral(
    "Attention|<p style='line-height:18px'>The nework is not available, please check and try again.</p>");

class firmware_update : public advanced_tab
{
protected:
    using action = td_test::dialog_script::action;
    // One step per dialog of an update attempt, in order: each notes the
    // dialog's class and text, then acts on it.
    QStringList shown;
    action answer(const QString& button, const std::function<void(QWidget*)>& also = nullptr)
    {
        return [this, button, also](QWidget* d) {
            shown << QString::fromLatin1(d->metaObject()->className()) + ": " + td_test::label_texts(d);
            if (also)
                also(d);
            if (!button.isEmpty()) {
                QAbstractButton* b = td_test::button_with_text(d, button);
                ASSERT_NE(b, nullptr) << button.toStdString();
                b->click();
            }
        };
    }
    action look(const std::function<void(QWidget*)>& also = nullptr) { return answer(QString(), also); }
    // Presses the update button with the dialog steps given; returns the
    // dialogs met, each as "<class>: <text>".
    QStringList run_update(const QList<action>& steps, int ms = 15000)
    {
        shown.clear();
        td_test::dialog_script script;
        for (const action& a : steps)
            script.then(QString(), a);
        update()->click();
        EXPECT_TRUE(td_test::pump_until(
            [&] { return script.finished() && QApplication::activeModalWidget() == nullptr; }, ms))
            << script.seen.join(", ").toStdString();
        EXPECT_TRUE(script.failure.isEmpty()) << script.failure.toStdString();
        return shown;
    }
    QString count(const QString& key) { return device_value("fota", key); }
};

const QString wait_box = "class_message_box: " + checking;
const QString question_of(const QString& description_with_breaks)
{
    return "class_message_box: Attention|" + description_with_breaks;
}

} // namespace

TEST_F(firmware_update, the_update_runs_from_the_version_check_to_the_finished_download)
{
    open_logged_in();
    // The device's text is shown as text: its markup and entities are escaped,
    // and the line breaks cut none of them.
    advanced_state([](emulator_advanced_state& a) {
        a.new_version_description = "Firmware <b>1.0.12</b> & better positioning";
        a.download_percentages = {0, 25, 50, 75};
        a.step_ms = 150;
    });
    int highest = -1;
    const auto watch = [&highest](QWidget* d) {
        auto* bar = d->findChild<QProgressBar*>();
        ASSERT_NE(bar, nullptr);
        QObject::connect(bar, &QProgressBar::valueChanged, d,
                         [&highest](int v) { highest = qMax(highest, v); });
    };
    const QStringList seen = run_update({look(), answer("Ok"), look(watch)});
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], wait_box);
    EXPECT_EQ(seen[1],
              question_of("<p style='line-height:18px;margin:0px;text-align:left'>Firmware &lt;b&gt;"
                          "1.0.12&lt;/b&gt; &amp; bett\r\ner positioning<br>The system needs to update, "
                          "download ? Note that no function is available during\r\n the update.</p>"));
    EXPECT_TRUE(seen[2].startsWith("class_process_dlg: Downloading...")) << seen[2].toStdString();
    EXPECT_EQ(highest, 100) << "the bar ends full";
    EXPECT_EQ(count("checks=1 downloads"), "1");
    EXPECT_EQ(count("downloading"), "0");
    EXPECT_EQ(count("package_present"), "1");
    EXPECT_FALSE(update()->isEnabled()) << "busy until the page is filled again";

    // With the package on the device a press asks nothing more.
    show_again();
    ASSERT_TRUE(update()->isEnabled());
    EXPECT_TRUE(run_update({}).isEmpty());
    EXPECT_FALSE(update()->isEnabled());
    EXPECT_EQ(count("checks=1 downloads"), "1") << "no second check";
}

TEST_F(firmware_update, each_answer_of_the_check_is_told_and_a_declined_version_is_not_downloaded)
{
    open_logged_in();
    advanced_state([](emulator_advanced_state& a) { a.check_finds = 2; });
    EXPECT_EQ(
        run_update({look(), answer("Ok")}),
        (QStringList{wait_box, "class_message_box: Attention|<p style='line-height:18px'>Your software is "
                               "already the latest version, no update is required.</p>"}));
    EXPECT_TRUE(update()->isEnabled());

    advanced_state([](emulator_advanced_state& a) { a.check_finds = 0; });
    EXPECT_EQ(run_update({look(), answer("Ok")}),
              (QStringList{wait_box, "class_message_box: " + no_network}));
    EXPECT_TRUE(update()->isEnabled());

    advanced_state([](emulator_advanced_state& a) { a.check_finds = 1; });
    EXPECT_EQ(
        run_update({look(), answer("Cancel")}),
        (QStringList{wait_box, question_of("<p style='line-height:18px;margin:0px;text-align:left'>Firmware "
                                           "1.0.12: better positioning indoors<br>\r\nThe system needs to "
                                           "update, download ? Note that no function is available during "
                                           "the update.</p>")}));
    EXPECT_TRUE(update()->isEnabled());
    EXPECT_EQ(count("announced"), "0") << "the decline reached the device";
    EXPECT_EQ(count("checks=3 downloads"), "0");
}

TEST_F(firmware_update, a_running_download_a_failed_one_and_a_low_battery_are_told)
{
    open_logged_in();
    advanced_state([](emulator_advanced_state& a) {
        a.downloading = true;
        a.download_ends = emulator_advanced_state::clock::now() + std::chrono::seconds(60);
    });
    EXPECT_EQ(run_update({answer("Ok")}),
              QStringList{"class_message_box: Attention|Software update work in progress, please wait."});
    EXPECT_TRUE(update()->isEnabled());
    EXPECT_EQ(count("checks=0 downloads"), "0");

    // A download that fails: the bar fills and the user is told.
    advanced_state([](emulator_advanced_state& a) {
        a.downloading = false;
        a.download_fails = true;
    });
    QStringList seen = run_update({look(), answer("Ok"), look(), answer("Ok")});
    ASSERT_EQ(seen.size(), 4);
    EXPECT_TRUE(seen[2].startsWith("class_process_dlg")) << seen[2].toStdString();
    EXPECT_EQ(seen[3], "class_message_box: Attention|Software update failed.");
    EXPECT_EQ(count("package_present"), "0") << "a failed download leaves no package";

    // Too little battery: the device says so instead of downloading, and
    // nothing is left waiting for a download that does not come.
    show_again();
    EXPECT_EQ(shown_page(), 3);
    EXPECT_TRUE(update()->isEnabled());
    emulator().control("battery 10");
    advanced_state([](emulator_advanced_state& a) { a.download_fails = false; });
    seen = run_update({look(), answer("Ok"), look(), answer("Ok")});
    ASSERT_EQ(seen.size(), 4);
    EXPECT_TRUE(seen[2].startsWith("class_process_dlg")) << seen[2].toStdString();
    EXPECT_EQ(seen[3],
              "class_message_box: Attention|Your battery level is too low. Please retry after your device is "
              "charged enough.");
    EXPECT_TRUE(update()->isEnabled());
    EXPECT_EQ(count("downloading"), "0");
}

TEST_F(firmware_update, unplugging_the_device_during_the_check_closes_it_without_a_message)
{
    open_logged_in();
    // The answer would come only after half a minute.
    advanced_state([](emulator_advanced_state& a) { a.check_delay_ms = 30000; });
    QElapsedTimer clock;
    clock.start();
    const auto unplug_soon = [this](QWidget* d) {
        QTimer::singleShot(300, d, [this] { emulator().unplug(); });
    };
    EXPECT_EQ(run_update({look(unplug_soon)}), QStringList{wait_box});
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(firmware_update, unplugging_the_device_during_the_download_closes_the_progress_without_a_message)
{
    open_logged_in();
    advanced_state([](emulator_advanced_state& a) {
        a.download_percentages = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
        a.step_ms = 1000;
    });
    int highest = -1;
    const auto unplug_midway = [this, &highest](QWidget* d) {
        auto* bar = d->findChild<QProgressBar*>();
        ASSERT_NE(bar, nullptr);
        QObject::connect(bar, &QProgressBar::valueChanged, d, [this, &highest](int v) {
            if (v >= 10 && highest < 10)
                QTimer::singleShot(0, [this] { emulator().unplug(); });
            highest = qMax(highest, v);
        });
    };
    QElapsedTimer clock;
    clock.start();
    const QStringList seen = run_update({look(), answer("Ok"), look(unplug_midway)});
    ASSERT_EQ(seen.size(), 3);
    EXPECT_TRUE(seen[2].startsWith("class_process_dlg")) << seen[2].toStdString();
    EXPECT_GE(highest, 10);
    EXPECT_LT(highest, 100) << "closed before the end";
    EXPECT_LT(clock.elapsed(), 9000) << "by the unplug, not by the download's end";
}

TEST_F(firmware_update, a_check_the_device_never_answers_ends_and_a_failed_request_waits_for_nothing)
{
    open_logged_in();
    panel()->setProperty("version_check_timeout_ms", 800);
    advanced_state([](emulator_advanced_state& a) { a.check_delay_ms = 20000; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(run_update({look(), answer("Ok")}),
              (QStringList{wait_box, "class_message_box: " + no_network}));
    EXPECT_GE(clock.elapsed(), 760);
    EXPECT_TRUE(update()->isEnabled());

    // The device cannot be asked: said so at once, and no wait box.
    misbehave_on(0x0035, 0x14);
    EXPECT_EQ(
        run_update({answer("Ok")}),
        QStringList{"class_message_box: Attention|The device could not be asked for a new version, please "
                    "try again."});
    EXPECT_TRUE(update()->isEnabled());
}
