// Any bytes, read as an image file: the read must end, stay inside the data
// and keep its memory bounded (libFuzzer's time-out and RSS limit, ASan, UBSan).
#include "class_image_metadata.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);

    class_image_metadata record;
    record.read(&buffer);
    // What the photo matching and the position check use afterwards.
    volatile double sink = record.get_gps_latitude_degrees() + record.get_gps_latitude_minutes() +
                           record.get_gps_latitude_seconds() + record.get_gps_longitude_seconds() +
                           record.get_x_resolution() + record.get_brightness_value();
    (void)sink;
    record.validate_gps_position();
    const class_image_metadata copy = record;
    if (!(copy == record))
        __builtin_trap();
    return 0;
}
