#pragma once

#include "class_data_router.h"
#include "class_diag_record.h"
#include "class_protocol_diag.h"
#include "class_response_cmd.h"
#include "class_send_cmd.h"

#include <type_traits>

// One DIAG exchange of a feature operation: build the request, send it, decode
// the reply. Answers 3 when there is no protocol or router, the router fails (not
// started, time-out) or the reply came back rejected or corrupt; 16 when the device
// went while the caller waited, as every later call then answers; otherwise 0 when
// the decoder answers 0, 3 when it found the reply cut short (a failed read, not a
// refusal) and `refused` for any other answer. A build that answers an int refuses
// its request with a non-zero one (a password or text over its limit): then
// nothing is sent and the answer is 3.
// build(const class_protocol_diag&, class_send_cmd&) [-> int];
// decode(const class_protocol_diag&, const class_response_cmd&) -> int.
template <typename Build, typename Decode>
int class_bl_diag_exchange(const class_protocol_diag* diag, class_data_router* router, int time_out,
                           Build build, Decode decode, int refused)
{
    constexpr int failed = 3;
    if (!diag || !router)
        return failed;
    class_send_cmd cmd;
    if constexpr (std::is_void_v<decltype(build(*diag, cmd))>) {
        build(*diag, cmd);
    } else {
        if (build(*diag, cmd) != 0)
            return failed;
    }
    class_response_cmd reply;
    const int sent = router->send_and_receive_cmd(reply, cmd, time_out);
    if (sent == class_data_router::ROUTER_DEVICE_LOST)
        return class_data_router::ROUTER_DEVICE_LOST;
    if (sent != class_data_router::ROUTER_OK || reply.result != class_response_cmd::RESULT_OK)
        return failed;
    const int decoded = decode(*diag, reply);
    if (decoded == 0)
        return 0;
    return decoded == class_diag_record::short_reply ? failed : refused;
}
