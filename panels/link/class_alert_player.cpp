#include "class_alert_player.h"

#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/Path>

#include <QUrl>

class_alert_player_phonon::class_alert_player_phonon(QObject* parent) : class_alert_player(parent) {}

void class_alert_player_phonon::play(const QString& file_path)
{
    // Made at the first sound, not with the page: building them starts GStreamer
    // and loads its plug-ins, which the start of the program does not need.
    if (!media_object) {
        media_object = new Phonon::MediaObject(this);
        audio_output = new Phonon::AudioOutput(Phonon::MusicCategory, this);
        Phonon::createPath(media_object, audio_output);
    }
    media_object->stop();
    media_object->setCurrentSource(Phonon::MediaSource(QUrl::fromLocalFile(file_path)));
    media_object->play();
}
