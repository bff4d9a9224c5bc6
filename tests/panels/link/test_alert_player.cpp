// The alert sounds' players on a machine without any sound output: nothing is
// played and no media framework is started, the debug log says so once, and
// the preview reports the sound as one that cannot play.
#include "class_alert_player.h"
#include "class_preview_player.h"
#include "class_sound_output.h"
#include "debug_capture.h"
#include "test_paths.h"

#include <phonon/MediaObject>

#include <QSignalSpy>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

bool gstreamer_started()
{
    using gst_is_initialized_fn = int (*)();
    auto is_initialized = reinterpret_cast<gst_is_initialized_fn>(dlsym(RTLD_DEFAULT, "gst_is_initialized"));
    return is_initialized && is_initialized();
}

} // namespace

TEST(alert_player, without_a_sound_output_nothing_plays_and_the_log_says_so_once)
{
    class_sound_output::set_probe([] { return false; });
    td_test::debug_capture capture;
    const QString sound = td_test::dist_dir() + "/resource/sound/device_connect.wav";

    class_alert_player_phonon alerts;
    alerts.play(sound);
    alerts.play(sound);
    EXPECT_EQ(alerts.findChild<Phonon::MediaObject*>(), nullptr);

    class_preview_player_phonon preview;
    QSignalSpy states(&preview, &class_preview_player::stateChanged);
    preview.play(sound);
    ASSERT_TRUE(states.wait(5000));
    EXPECT_EQ(states.first().at(0).value<Phonon::State>(), Phonon::ErrorState)
        << "the page's button goes back to play";
    EXPECT_EQ(preview.findChild<Phonon::MediaObject*>(), nullptr);

    EXPECT_FALSE(gstreamer_started());
    EXPECT_EQ(capture.count("class_alert_player: no sound output"), 1)
        << capture.lines().join('\n').toStdString();
    EXPECT_EQ(capture.count("class_preview_player: no sound output"), 1);
    class_sound_output::set_probe(nullptr);
}

TEST(sound_output, the_machine_is_asked_unless_a_test_answers)
{
    EXPECT_EQ(class_sound_output::available(), class_sound_output::machine_has_output());
    // A sound server named in the environment is an output.
    const QByteArray before = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/somewhere/native");
    EXPECT_TRUE(class_sound_output::machine_has_output());
    if (before.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", before);
    class_sound_output::set_probe([] { return true; });
    EXPECT_TRUE(class_sound_output::available());
    class_sound_output::set_probe(nullptr);
}
