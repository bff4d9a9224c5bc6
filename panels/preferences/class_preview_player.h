#pragma once

#include <phonon/phononnamespace.h>

#include <QObject>
#include <QString>

namespace Phonon {
class AudioOutput;
class MediaObject;
} // namespace Phonon

// The alert page's preview player: one sound at a time, with the media
// object's state changes and its end. Tests put a player of their own in its
// place.
class class_preview_player : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // Stops what plays and plays file_path.
    virtual void play(const QString& file_path) = 0;
    virtual void stop() = 0;

signals:
    void stateChanged(Phonon::State new_state, Phonon::State old_state);
    void aboutToFinish();
};

// The program's player: a Phonon media object on an audio output of the music
// category. The back-end passes through loading and stopped states while a
// new source starts; those are not reported, so that only the sound's own
// end, a stop or an error returns the page's buttons to play.
class class_preview_player_phonon : public class_preview_player
{
    Q_OBJECT

public:
    explicit class_preview_player_phonon(QObject* parent = nullptr);
    void play(const QString& file_path) override;
    void stop() override;

private:
    Phonon::MediaObject* media_object;
    Phonon::AudioOutput* audio_output;
    bool starting = false;
};
