// The AT receive path: parse_at_received_data over bursts, and the sectioning and
// OK-body parsing on their own. Every call must end.
#include "class_data_router.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static class_data_router router; // no request pending: bytes go to the AT path
    if (size == 0)
        return 0;
    const QByteArray all(reinterpret_cast<const char*>(data), static_cast<int>(size));

    QByteArray buffer = all;
    for (int rounds = 0; rounds <= all.size(); ++rounds) {
        class_response_cmd r;
        const int before = buffer.size();
        if (router.section_at_received_data(r, buffer) != 0)
            break;
        if (buffer.size() >= before) // a found row always consumes bytes
            __builtin_trap();
    }
    class_response_cmd ok;
    router.parse_at_ok_response(ok, all);

    const int burst = 1 + (data[0] & 0x1F);
    for (int at = 1; at < all.size(); at += burst)
        router.parse_at_received_data(all.mid(at, burst));
    return 0;
}
