// The DIAG receive path: the stream splitter, the unstuffing and
// recover_diag_received_data, fed in bursts whose sizes the input chooses.
#include "class_data_router.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static class_data_router router;
    if (size == 0)
        return 0;
    const QByteArray all(reinterpret_cast<const char*>(data), static_cast<int>(size));

    class_response_cmd whole;
    router.recover_diag_received_data(whole, all);
    if (whole.header.size() > 4 || whole.payload.size() > all.size())
        __builtin_trap();

    // First byte: burst length (1 to 16); the rest: the stream.
    const int burst = 1 + (data[0] & 0x0F);
    for (int at = 1; at < all.size(); at += burst)
        router.parse_diag_received_data(all.mid(at, burst));
    return 0;
}
