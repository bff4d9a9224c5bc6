/*
 * Plays one sound file at a time through Phonon and reports the outcome as state changes. play()
 * marks the attempt as starting and arms a timer; a playing or error state, a call of stop() or
 * the timeout ends that phase. While it lasts, other states are held back, so a listener hears of
 * a sound that plays or of a failure.
 */
#include "class_preview_player.h"

#include "class_sound_output.h"
#include "td_log.h"

#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/Path>

#include <QFileInfo>
#include <QUrl>

class_preview_player_phonon::class_preview_player_phonon(QObject* parent)
    : class_preview_player(parent), start_timer(new QTimer(this))
{
    start_timer->setSingleShot(true);
    start_timer->setInterval(start_timeout_ms);
    connect(start_timer, &QTimer::timeout, this, &class_preview_player_phonon::report_failure);
}

void class_preview_player_phonon::make_media_object()
{
    // Made at the first preview, not with the page: building them starts
    // GStreamer and loads its plug-ins, which the start of the program does not need.
    media_object = new Phonon::MediaObject(this);
    audio_output = new Phonon::AudioOutput(Phonon::MusicCategory, this);
    Phonon::createPath(media_object, audio_output);
    connect(media_object, &Phonon::MediaObject::stateChanged, this,
            [this](Phonon::State new_state, Phonon::State old_state) {
                // Passed on, a stopped state on the way to the sound would make the page turn its
                // stop button back to play too early.
                if (starting && new_state != Phonon::PlayingState && new_state != Phonon::ErrorState)
                    return;
                starting = false;
                start_timer->stop();
                emit stateChanged(new_state, old_state);
            });
    connect(media_object, &Phonon::MediaObject::aboutToFinish, this, &class_preview_player::aboutToFinish);
}

void class_preview_player_phonon::play(const QString& file_path)
{
    if (!media_object && !class_sound_output::available()) {
        // The sound cannot play: reported as a failure, as a file that cannot.
        static bool said = false;
        if (!said)
            qCDebug(TD_LOG) << "class_preview_player: no sound output on this machine; nothing is played";
        said = true;
        starting = true;
        // Even this failure goes through the timer, so it arrives after play() has returned.
        // start() also replaces the timer's interval, so the call below names its timeout again.
        start_timer->start(0);
        return;
    }
    if (!media_object)
        make_media_object();
    media_object->stop();
    starting = true;
    start_timer->start(QFileInfo(file_path).isFile() ? start_timeout_ms : 0);
    media_object->setCurrentSource(Phonon::MediaSource(QUrl::fromLocalFile(file_path)));
    media_object->play();
}

void class_preview_player_phonon::stop()
{
    // Cleared before the media object stops, so that its stopped state is passed on and a late
    // timeout reports nothing.
    starting = false;
    start_timer->stop();
    if (media_object)
        media_object->stop();
}

void class_preview_player_phonon::report_failure()
{
    if (!starting)
        return;
    starting = false;
    if (!media_object) {
        emit stateChanged(Phonon::ErrorState, Phonon::StoppedState);
        return;
    }
    media_object->stop();
    emit stateChanged(Phonon::ErrorState, media_object->state());
}
