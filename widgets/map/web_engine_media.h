#pragma once

// The web engine's media, kept off. QtWebKit starts GStreamer the first time
// any page runs a script, only to learn whether it could play audio and video:
// at a first start that builds GStreamer's plug-in registry (loading every
// plug-in, some of which open the audio devices), at every start it loads the
// registry. No page of this program plays media. So GStreamer's gst_init_check,
// when the web engine calls it, answers "not available" here and GStreamer is
// not touched; every other caller (Phonon's back-end, for the alert sounds)
// gets GStreamer's own. Pages are not offered media either (disable()).
//
// The definition (web_engine_media_gate.cpp, td_web_media_gate) is linked into
// trail_desk and exported, so that the dynamic linker finds it before
// GStreamer's for the web engine, which the panels load. A program without it
// (a test that does not link it) starts GStreamer as before.
namespace web_engine_media {

// Turns media off in the web engine's settings for every page; made once, by
// the first map view.
void disable();

// The web engine asked for GStreamer and was turned away (td_web_media_gate).
bool refused();

} // namespace web_engine_media
