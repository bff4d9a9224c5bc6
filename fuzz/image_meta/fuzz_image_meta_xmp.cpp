// Any text, read as an XMP packet.
#include "class_image_metadata.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    class_image_metadata record;
    record.read_xmp_packet(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
    // The walk never reports: no code, no warning.
    if (record.get_error_code() != 0 || record.get_warning_count() != 0)
        __builtin_trap();
    return 0;
}
