#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace Phonon {
class MediaObject;
} // namespace Phonon

// Plays one alert sound file and returns at once; a new sound replaces the one
// before. Tests put a recording player in its place.
class class_alert_player : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void play(const QString& file_path) = 0;
};

// The program's player: a Phonon media object on an audio output of the music
// category, made at the first sound. A machine without any sound output
// (class_sound_output) plays nothing and starts no media framework; it says so
// once in the debug log.
class class_alert_player_phonon : public class_alert_player
{
    Q_OBJECT

public:
    explicit class_alert_player_phonon(QObject* parent = nullptr);
    void play(const QString& file_path) override;

private:
    QPointer<Phonon::MediaObject> media_object;
};
