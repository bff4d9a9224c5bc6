#pragma once

#include <functional>

// Whether this machine can play a sound at all, found without opening any
// device or starting a media framework: an ALSA playback device, or a sound
// server's socket (PulseAudio, PipeWire). The alert players ask it before a
// sound: without an output, starting GStreamer would only fill the terminal
// with the audio library's complaints. Tests put an answer of their own in its
// place.
class class_sound_output
{
public:
    static bool available();
    // probe answers in place of the machine; an empty one gives the machine back.
    static void set_probe(std::function<bool()> probe);

    // The machine's own answer.
    static bool machine_has_output();
};
