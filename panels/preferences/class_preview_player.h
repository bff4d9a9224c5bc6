#pragma once

#include <phonon/phononnamespace.h>

#include <QObject>
#include <QString>
#include <QTimer>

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
// new source starts, and it stops without an error on a file it cannot play:
// the states before the sound plays are not reported, and a sound that does
// not play within start_timeout_ms, or a file that is not there, is reported
// as an error. Made at the first preview; a machine without any sound output
// (class_sound_output) starts no media framework: each preview is reported as
// an error, and the debug log says why once.
class class_preview_player_phonon : public class_preview_player
{
    Q_OBJECT

public:
    explicit class_preview_player_phonon(QObject* parent = nullptr);
    void play(const QString& file_path) override;
    void stop() override;

private:
    Phonon::MediaObject* media_object = nullptr;
    Phonon::AudioOutput* audio_output = nullptr;
    void make_media_object();
    void report_failure();

    static constexpr int start_timeout_ms = 3000;
    QTimer* start_timer;
    bool starting = false;
};
