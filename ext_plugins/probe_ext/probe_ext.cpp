/*
 * Forwards the C entry points to the one shared sentinel, turning the bool from its start into 0
 * or 1.
 */
#include "probe_ext.h"

#include "class_plug_sentinel.h"

extern "C" {

int register_callback(probe_ext_callback callback)
{
    class_plug_sentinel::instance().set_callback(callback);
    return 0;
}

int start_plug_sentinel(void)
{
    return class_plug_sentinel::instance().start() ? 0 : 1;
}

int stop_plug_sentinel(void)
{
    class_plug_sentinel::instance().stop();
    return 0;
}

} // extern "C"
