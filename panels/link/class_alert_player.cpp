#include "class_alert_player.h"

#include "class_sound_output.h"
#include "td_log.h"

#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/Path>

#include <QUrl>

class_alert_player_phonon::class_alert_player_phonon(QObject* parent) : class_alert_player(parent) {}

void class_alert_player_phonon::play(const QString& file_path)
{
    if (!class_sound_output::available()) {
        static bool said = false;
        if (!said)
            qCDebug(TD_LOG) << "class_alert_player: no sound output on this machine; alerts are not played";
        said = true;
        return;
    }
    // Made at a sound, not with the page: building one starts GStreamer and loads
    // its plug-ins, which the start of the program does not need. And one of its
    // own for every sound: GStreamer's back-end keeps the messages of a reused
    // one's pipeline (some 80 kB a sound, two sounds to each unplug and replug),
    // and gives them back only with the pipeline.
    // Deleted at once: the sounds come while a dialog's own event loop may run,
    // and a deferred deletion waited for that loop to end, a pipeline a sound.
    if (media_object) {
        media_object->stop();
        delete media_object;
    }
    media_object = new Phonon::MediaObject(this);
    auto* audio_output = new Phonon::AudioOutput(Phonon::MusicCategory, media_object);
    Phonon::createPath(media_object, audio_output);
    media_object->setCurrentSource(Phonon::MediaSource(QUrl::fromLocalFile(file_path)));
    media_object->play();
}
