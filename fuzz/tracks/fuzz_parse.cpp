// class_gps_info::parse of one kind (TRACK_KIND): no crash, and whatever a reader
// accepts, the writers write as files our readers take back with as many points.
#include "class_gps_info.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    class_gps_info info;
    info.parse(QByteArray(reinterpret_cast<const char*>(data), int(size)), TRACK_KIND);
    if (info.get_status() != 1)
        return 0;
    info.set_path_log(size & 1);

    class_gps_info back;
    back.parse(info.build_gpx(), class_gps_info::KIND_GPX);
    if (back.get_status() != 1 || back.point_count() != info.point_count())
        __builtin_trap();
    back.clear();
    back.parse(info.build_kml(), class_gps_info::KIND_KML);
    if (back.get_status() != 1 || back.point_count() != info.point_count())
        __builtin_trap();
    back.clear();
    back.parse(info.build_csv(), class_gps_info::KIND_CSV);
    if (back.get_status() != 1 || back.point_count() != info.point_count())
        __builtin_trap();
    back.clear();
    back.parse(info.build_nmea(), class_gps_info::KIND_NMEA);
    if (back.get_status() != 1 || back.point_count() != info.point_count())
        __builtin_trap();
    return 0;
}
