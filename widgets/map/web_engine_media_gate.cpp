// The web engine's gst_init_check (web_engine_media.h): no Qt here, so that a
// program links it without the web engine.
#include "web_engine_media.h"

#include <atomic>
#include <cstring>
#include <dlfcn.h>

namespace {

std::atomic<bool> web_engine_refused{false};

using gst_init_check_fn = int (*)(int*, char***, void**);

gst_init_check_fn gstreamer_own()
{
    static const gst_init_check_fn own = [] {
        // GStreamer is loaded by whoever calls: the web engine or the media back-end.
        if (void* library = dlopen("libgstreamer-1.0.so.0", RTLD_LAZY | RTLD_NOLOAD))
            if (void* f = dlsym(library, "gst_init_check"))
                return reinterpret_cast<gst_init_check_fn>(f);
        return reinterpret_cast<gst_init_check_fn>(dlsym(RTLD_NEXT, "gst_init_check"));
    }();
    return own;
}

bool called_from_the_web_engine(const void* return_address)
{
    Dl_info caller;
    if (!dladdr(return_address, &caller) || !caller.dli_fname)
        return false;
    const char* name = std::strrchr(caller.dli_fname, '/');
    return std::strncmp(name ? name + 1 : caller.dli_fname, "libQt5WebKit.so", 15) == 0;
}

} // namespace

// GStreamer's own signature: gboolean gst_init_check(int* argc, char** argv[], GError** error).
extern "C" __attribute__((visibility("default"))) int gst_init_check(int* argc, char*** argv, void** error)
{
    if (called_from_the_web_engine(__builtin_return_address(0))) {
        // False without an error: the engine then has no media player and asks no more.
        web_engine_refused = true;
        return 0;
    }
    const gst_init_check_fn own = gstreamer_own();
    return own ? own(argc, argv, error) : 0;
}

bool web_engine_media::refused()
{
    return web_engine_refused;
}
