#pragma once

// The device's message and contact stores, used as bits.
enum MEMORY_LOCATION : int
{
    MEMORY_LOCATION_ME = 1,    // device memory
    MEMORY_LOCATION_SM = 2,    // SIM
    MEMORY_LOCATION_OTHER = 4, // a third store
    MEMORY_LOCATION_ALL = 7
};
