#include "class_alert_player.h"

#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/Path>

#include <QUrl>

class_alert_player_phonon::class_alert_player_phonon(QObject* parent)
    : class_alert_player(parent), media_object(new Phonon::MediaObject(this)),
      audio_output(new Phonon::AudioOutput(Phonon::MusicCategory, this))
{
    Phonon::createPath(media_object, audio_output);
}

void class_alert_player_phonon::play(const QString& file_path)
{
    media_object->stop();
    media_object->setCurrentSource(Phonon::MediaSource(QUrl::fromLocalFile(file_path)));
    media_object->play();
}
