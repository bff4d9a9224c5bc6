#pragma once

// Symbols of the SDK that programs and panels link against.
#if defined(DEVLINK_BUILD)
#define DEVLINK_EXPORT __attribute__((visibility("default")))
#else
#define DEVLINK_EXPORT __attribute__((visibility("default")))
#endif
