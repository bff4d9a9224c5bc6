#pragma once

#include "class_alert_player.h"

#include <QStringList>

// Records the sound files the panel would play.
class recording_player : public class_alert_player
{
public:
    void play(const QString& file_path) override { played << file_path; }
    QStringList played;
};
