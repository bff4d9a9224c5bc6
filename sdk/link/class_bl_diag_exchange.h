#pragma once

#include "class_data_router.h"
#include "class_protocol_diag.h"
#include "class_response_cmd.h"
#include "class_send_cmd.h"

#include <type_traits>

// One DIAG exchange of a feature operation: build the request, send it, decode
// the reply. Answers 3 when there is no protocol or router, the router fails (not
// started, time-out, device lost) or the reply came back rejected or corrupt;
// otherwise 0 when the decoder answers 0 and `refused` when it does not. A build
// that answers an int refuses its request with a non-zero one (a password or text
// over its limit): then nothing is sent and the answer is 3.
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
    if (router->send_and_receive_cmd(reply, cmd, time_out) != class_data_router::ROUTER_OK ||
        reply.result != class_response_cmd::RESULT_OK)
        return failed;
    return decode(*diag, reply) == 0 ? 0 : refused;
}
