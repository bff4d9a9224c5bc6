// The alert sounds page: what it shows of app_config.xml, what it stores, the
// file dialog, the preview, and the connection panel playing by its switches.
#include "class_alert_player.h"
#include "class_preview_player.h"
#include "class_sound_output.h"
#include "class_widget_audio_prompt_setting.h"
#include "class_widget_connection_main.h"
#include "program_fixture.h"
#include "td_modal.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// Plays nothing; records what it was asked and reports states as told.
class fake_player : public class_preview_player
{
public:
    // Calls are kept as text in the order they came, "play " with the path or "stop", so one
    // comparison checks what was called, how often and in which order. No state signal is sent
    // from here; the tests emit those themselves.
    void play(const QString& file_path) override { calls << "play " + file_path; }
    void stop() override { calls << "stop"; }
    QStringList calls;
};

// Used in place of the connection panel's player. It keeps the paths alone, so an alert that is
// switched off shows as a missing entry.
class recording_alert_player : public class_alert_player
{
public:
    void play(const QString& file_path) override { played << file_path; }
    QStringList played;
};

// Ties together what belongs to one sound: its two keys in the configuration and the object names
// of its four widgets, so a test can run the same steps for each sound.
struct sound
{
    const char* file_key;
    const char* switch_key;
    const char* mute;
    const char* field;
    const char* browse;
    const char* preview;
};
// The order is relied on: tests use 0 for connect, 1 for disconnect and 2 for the message sound,
// and playing_buttons() lists the names in this order.
const sound sounds[] = {
    {"connect_alert_file", "connect_alert_switch", "check_box_connect_mute", "line_edit_connect_audio_prompt",
     "button_connect_alert_browse", "button_connect_audio_ctrl"},
    {"disconnect_alert_file", "disconnect_alert_switch", "check_box_disconnect_mute",
     "line_edit_disconnect_audio_prompt", "button_disconnect_alert_browse", "button_disconnect_audio_ctrl"},
    {"sms_alert_file", "sms_alert_switch", "check_box_sms_mute", "line_edit_sms_audio_prompt",
     "button_sms_alert_browse", "button_new_msg_arrival_audio_ctrl"},
};

// Types the names into the dialog's file name field and opens them, as the
// user does (the folder's listing may still be loading).
void choose(QFileDialog* dialog, const QString& names)
{
    // This is the object name Qt gives the field in its own file dialog; a native dialog would not
    // have it. The assertion leaves this function only, not the calling test.
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(names);
    // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
    // virtual, so QFileDialog's own handling of the typed names still runs.
    static_cast<QDialog*>(dialog)->accept();
}

class alert_setting : public td_test::program_fixture
{
protected:
    void SetUp() override
    {
        td_test::program_fixture::SetUp();
        page = std::make_unique<class_widget_audio_prompt_setting>();
        player = new fake_player;
        // The player is handed to the page and not deleted here; the plain pointer is kept so
        // tests can read its calls and emit its signals.
        page->set_player(player);
    }
    void TearDown() override
    {
        page.reset();
        td_test::program_fixture::TearDown();
    }
    template <class T>
    T* child(const char* name)
    {
        T* c = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The button shows the style's stop picture, not its play picture.
    bool shows_stop(const sound& s)
    {
        // Icons can't be compared directly, so they are drawn at 16 pixels and the images
        // compared. The check that the picture is one of the two keeps an empty or foreign icon
        // from passing as "not playing".
        QPushButton* b = child<QPushButton>(s.preview);
        const QImage shown = b->icon().pixmap(16).toImage();
        EXPECT_TRUE(shown == b->style()->standardIcon(QStyle::SP_MediaPlay).pixmap(16).toImage() ||
                    shown == b->style()->standardIcon(QStyle::SP_MediaStop).pixmap(16).toImage())
            << s.preview;
        return shown == b->style()->standardIcon(QStyle::SP_MediaStop).pixmap(16).toImage();
    }
    // Empty when no button shows stop. Comparing with a single name therefore also proves that the
    // other two buttons show play.
    QString playing_buttons()
    {
        QStringList on;
        for (const sound& s : sounds)
            if (shows_stop(s))
                on << s.preview;
        return on.join(',');
    }

    std::unique_ptr<class_widget_audio_prompt_setting> page;
    fake_player* player = nullptr;
};

TEST_F(alert_setting, shows_the_stored_sounds_and_a_sound_switched_on_only_by_1)
{
    // A configuration with no entries at all, to see what the page shows when neither files nor
    // switches are stored.
    write("config/app_config.xml", "<config/>");
    page->slot_refresh_ctrl_value(1);
    for (const sound& s : sounds) {
        EXPECT_TRUE(child<QLineEdit>(s.field)->text().isEmpty()) << s.field;
        EXPECT_TRUE(child<QCheckBox>(s.mute)->isChecked()) << "no switch stored: muted";
        EXPECT_FALSE(child<QLineEdit>(s.field)->isEnabled()) << "a path comes only from the dialog";
    }
    set_config("connect_alert_file", "/x/a.wav");
    set_config("connect_alert_switch", "1");
    // A value that is neither 0 nor 1: it must leave the sound muted, so the page can't treat
    // every non-zero value as on.
    set_config("disconnect_alert_switch", "2");
    set_config("sms_alert_switch", "0");
    page->slot_refresh_ctrl_value(0); // another page: nothing reloads
    // The new path is already stored, yet the field stays empty: the page reads the configuration
    // on a refresh for its own number, 1, and not when the configuration changes.
    EXPECT_TRUE(child<QLineEdit>(sounds[0].field)->text().isEmpty());
    page->slot_refresh_ctrl_value(1);
    EXPECT_EQ(child<QLineEdit>(sounds[0].field)->text(), "/x/a.wav");
    EXPECT_FALSE(child<QCheckBox>(sounds[0].mute)->isChecked());
    EXPECT_TRUE(child<QCheckBox>(sounds[1].mute)->isChecked());
    EXPECT_TRUE(child<QCheckBox>(sounds[2].mute)->isChecked());
}

TEST_F(alert_setting, mute_stores_the_switch_at_once)
{
    page->slot_refresh_ctrl_value(1);
    for (const sound& s : sounds) {
        QCheckBox* mute = child<QCheckBox>(s.mute);
        // Gives a known start, so the first click unmutes and the second mutes. The stored switch
        // is the opposite of the box: unchecked stores "1" and checked stores "0".
        mute->setChecked(true);
        mute->click();
        EXPECT_EQ(config(s.switch_key), "1") << s.mute;
        mute->click();
        EXPECT_EQ(config(s.switch_key), "0") << s.mute;
    }
}

TEST_F(alert_setting, browse_stores_the_first_chosen_file_and_a_cancel_keeps_the_old_one)
{
    // The files must exist, because the dialog refuses to open names it can't find.
    write("resource/sound/a.wav", "RIFF");
    write("resource/sound/b.wav", "RIFF");
    page->slot_refresh_ctrl_value(1);
    // The file dialog is made at the first choice, then serves every later one.
    EXPECT_TRUE(page->findChildren<QFileDialog*>().isEmpty());
    for (const sound& s : sounds) {
        // Each sound starts from a path that is neither of the files to choose, so a cancel that
        // stored something would show.
        set_config(s.file_key, "/kept.wav");
        page->slot_refresh_ctrl_value(1);
        QString folder;
        QString title;
        // Set up before the click, because the click does not return until the dialog closes; the
        // function runs while it is open.
        td_test::when_modal([&](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            folder = dialog->directory().absolutePath();
            title = dialog->windowTitle();
            dialog->reject();
        });
        child<QPushButton>(s.browse)->click();
        EXPECT_EQ(folder, QDir(path("resource/sound")).absolutePath());
        EXPECT_EQ(title, "Open File");
        EXPECT_EQ(config(s.file_key), "/kept.wav") << "cancelled";
        EXPECT_EQ(child<QLineEdit>(s.field)->text(), "/kept.wav");

        td_test::when_modal([&](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            // Quoted names separated by a space are how the dialog takes several files at once;
            // the page must store the first and ignore the second.
            choose(dialog, "\"a.wav\" \"b.wav\"");
        });
        child<QPushButton>(s.browse)->click();
        EXPECT_EQ(config(s.file_key), path("resource/sound/a.wav")) << s.browse;
        EXPECT_EQ(child<QLineEdit>(s.field)->text(), path("resource/sound/a.wav"));
    }
    // Three sounds with two choices each opened the dialog six times, all with one object.
    EXPECT_EQ(page->findChildren<QFileDialog*>().size(), 1);
}

TEST_F(alert_setting, each_preview_plays_its_field_and_a_second_click_stops_it)
{
    // A path relative to the program's folder: the player must be given the full path, as the next
    // check shows.
    set_config("connect_alert_file", "./resource/sound/device_connect.wav");
    set_config("connect_alert_switch", "0"); // muted: the preview plays all the same
    set_config("disconnect_alert_file", path("resource/sound/device_disconnect.wav"));
    set_config("sms_alert_file", "/nowhere/x.wav");
    page->slot_refresh_ctrl_value(1);

    child<QPushButton>(sounds[0].preview)->click();
    EXPECT_EQ(player->calls, QStringList{"play " + path("resource/sound/device_connect.wav")});
    EXPECT_EQ(playing_buttons(), "button_connect_audio_ctrl");

    // Another sound: the first returns to play.
    player->calls.clear();
    child<QPushButton>(sounds[1].preview)->click();
    // A single call: switching sounds does not send a stop first, so starting the new sound has to
    // replace the one playing.
    EXPECT_EQ(player->calls, QStringList{"play " + path("resource/sound/device_disconnect.wav")});
    EXPECT_EQ(playing_buttons(), "button_disconnect_audio_ctrl");

    // Muting does not stop a running preview.
    child<QCheckBox>(sounds[1].mute)->click();
    EXPECT_EQ(playing_buttons(), "button_disconnect_audio_ctrl");

    player->calls.clear();
    child<QPushButton>(sounds[1].preview)->click();
    EXPECT_EQ(player->calls, QStringList{"stop"});
    EXPECT_EQ(playing_buttons(), "");

    child<QPushButton>(sounds[2].preview)->click();
    // A missing file is passed on as it is and the button shows stop. Returning it to play is left
    // to the state the player reports.
    EXPECT_EQ(player->calls.last(), "play /nowhere/x.wav");
    EXPECT_EQ(playing_buttons(), "button_new_msg_arrival_audio_ctrl");
}

TEST_F(alert_setting, the_players_end_stop_and_errors_return_every_button_to_play)
{
    page->slot_refresh_ctrl_value(1);
    // Only loading and playing leave the button alone. The other states return it to play,
    // buffering and pausing included.
    const struct
    {
        Phonon::State state;
        bool resets;
    } cases[] = {
        {Phonon::LoadingState, false},  {Phonon::PlayingState, false}, {Phonon::StoppedState, true},
        {Phonon::BufferingState, true}, {Phonon::PausedState, true},   {Phonon::ErrorState, true},
    };
    for (const auto& c : cases) {
        child<QPushButton>(sounds[2].preview)->click();
        ASSERT_EQ(playing_buttons(), "button_new_msg_arrival_audio_ctrl");
        emit player->stateChanged(c.state, Phonon::PlayingState);
        EXPECT_EQ(playing_buttons(), c.resets ? "" : "button_new_msg_arrival_audio_ctrl") << int(c.state);
        // The button still shows stop in these cases, so one more click puts it back. Without it
        // the next round's first click would stop the preview and not start one.
        if (!c.resets)
            child<QPushButton>(sounds[2].preview)->click();
    }
    child<QPushButton>(sounds[0].preview)->click();
    emit player->aboutToFinish();
    EXPECT_EQ(playing_buttons(), "");
    // The next click plays again, as the button shows.
    player->calls.clear();
    child<QPushButton>(sounds[0].preview)->click();
    // value(0) gives an empty string when nothing was called, so the check fails with a message
    // and doesn't read past the end of the list.
    EXPECT_TRUE(player->calls.value(0).startsWith("play ")) << player->calls.join(';').toStdString();
}

TEST_F(alert_setting, the_real_player_previews_a_shipped_sound_to_its_end)
{
    // Told that there is a sound output, which this machine may lack.
    class_sound_output::set_probe([] { return true; });
    // Its destructor takes the probe away however the test ends, so the forced answer does not
    // reach later tests.
    struct machine_again
    {
        ~machine_again() { class_sound_output::set_probe(nullptr); }
    } restore;
    // From here on the real player reports to the page, so the fixture's recording player plays no
    // part in this test.
    page->set_player(new class_preview_player_phonon);
    set_config("connect_alert_file", "./resource/sound/device_connect.wav");
    page->slot_refresh_ctrl_value(1);
    child<QPushButton>(sounds[0].preview)->click();
    EXPECT_EQ(playing_buttons(), "button_connect_audio_ctrl") << "the start does not reset the button";
    // The sound ends by itself (into GStreamer's fallback where there is no
    // sound card), and the button shows play again.
    EXPECT_TRUE(td_test::pump_until([&] { return playing_buttons().isEmpty(); }, 15000));

    // Files that cannot play (missing, or no sound in them) return the button
    // to play; the back-end reports no error for the second kind, so the
    // player gives it a few seconds to start.
    write("resource/sound/noise.wav", QByteArray(4000, '\x5a'));
    // The first file does not exist; the second was written above as 4000 equal bytes, with no WAV
    // header. Both must first show stop and then return to play within 15 seconds.
    for (const char* f : {"resource/sound/none.wav", "resource/sound/noise.wav"}) {
        set_config("connect_alert_file", path(f));
        page->slot_refresh_ctrl_value(1);
        child<QPushButton>(sounds[0].preview)->click();
        EXPECT_EQ(playing_buttons(), "button_connect_audio_ctrl");
        EXPECT_TRUE(td_test::pump_until([&] { return playing_buttons().isEmpty(); }, 15000)) << f;
    }
}

TEST_F(alert_setting, the_connection_panel_plays_what_the_page_switched_on)
{
    // The panel and the page are not connected to each other here. What one stores reaches the
    // other through the configuration alone.
    class_widget_connection_main link(nullptr);
    auto* alerts = new recording_alert_player;
    link.set_alert_player(alerts);
    set_config("connect_alert_file", "./resource/sound/device_connect.wav");
    set_config("disconnect_alert_file", "./resource/sound/device_disconnect.wav");
    set_config("connect_alert_switch", "1");
    set_config("disconnect_alert_switch", "1");
    page->slot_refresh_ctrl_value(1);

    // The switches were stored as "1" and loaded by the refresh, so this click checks the box and
    // stores "0"; without the refresh it could do the opposite.
    child<QCheckBox>(sounds[0].mute)->click(); // mute the connect sound
    link.slot_play_connect_audio_prompt();
    link.slot_play_disconnect_audio_prompt();
    // Both alerts were asked for and one was played, with its relative path made full. The muted
    // one must not reach the player at all.
    EXPECT_EQ(alerts->played, QStringList{path("resource/sound/device_disconnect.wav")});

    alerts->played.clear();
    // The two clicks swap the roles: connect is switched on again and disconnect is muted. The
    // panel must look at the switches at each alert, not once at its start.
    child<QCheckBox>(sounds[0].mute)->click();
    child<QCheckBox>(sounds[1].mute)->click();
    link.slot_play_connect_audio_prompt();
    link.slot_play_disconnect_audio_prompt();
    EXPECT_EQ(alerts->played, QStringList{path("resource/sound/device_connect.wav")});

    // A sound chosen on the page is the one the panel plays.
    write("resource/sound/mine.wav", QByteArray(64, 'x'));
    {
        td_test::dialog_script script;
        script.then("QFileDialog", [&](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            // A bare name is enough, because the dialog opens in resource/sound, where the file
            // was just written.
            choose(dialog, "mine.wav");
        });
        child<QPushButton>(sounds[0].browse)->click();
        EXPECT_TRUE(script.finished()) << script.failure.toStdString() << script.seen.join(",").toStdString();
    }
    alerts->played.clear();
    // The panel gets no word of the new file; it has to read the stored path again when it plays.
    link.slot_play_connect_audio_prompt();
    EXPECT_EQ(alerts->played, QStringList{path("resource/sound/mine.wav")});
}

} // namespace
