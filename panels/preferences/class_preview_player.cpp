#include "class_preview_player.h"

#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/Path>

#include <QUrl>

class_preview_player_phonon::class_preview_player_phonon(QObject* parent)
    : class_preview_player(parent), media_object(new Phonon::MediaObject(this)),
      audio_output(new Phonon::AudioOutput(Phonon::MusicCategory, this))
{
    Phonon::createPath(media_object, audio_output);
    connect(media_object, &Phonon::MediaObject::stateChanged, this,
            [this](Phonon::State new_state, Phonon::State old_state) {
                if (starting && new_state != Phonon::PlayingState && new_state != Phonon::ErrorState)
                    return;
                starting = false;
                emit stateChanged(new_state, old_state);
            });
    connect(media_object, &Phonon::MediaObject::aboutToFinish, this, &class_preview_player::aboutToFinish);
}

void class_preview_player_phonon::play(const QString& file_path)
{
    media_object->stop();
    starting = true;
    media_object->setCurrentSource(Phonon::MediaSource(QUrl::fromLocalFile(file_path)));
    media_object->play();
}

void class_preview_player_phonon::stop()
{
    starting = false;
    media_object->stop();
}
