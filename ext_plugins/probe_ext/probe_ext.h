#pragma once

// The plug monitor library: reports USB plug and unplug of serial devices, and
// the simulated device's plug and unplug, through one registered callback.
// Built as libprobe_ext.so; the SDK loads it from the program folder's ext_plugins/.

#define PROBE_EXT_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

// Called once per plug change, from the library's own thread: true plugged in,
// false removed. Its result is not looked at.
typedef int (*probe_ext_callback)(bool plugged_in);

// Sets the callback (null: none). 0.
PROBE_EXT_EXPORT int register_callback(probe_ext_callback callback);
// Starts watching: 0 when the watch runs (also when it already ran).
PROBE_EXT_EXPORT int start_plug_sentinel(void);
// Stops watching; no callback runs once it has returned. 0.
PROBE_EXT_EXPORT int stop_plug_sentinel(void);

#ifdef __cplusplus
}
#endif
