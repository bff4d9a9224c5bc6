#pragma once

// A device reply around a payload, as the command router hands it to the
// decoders: its first four bytes are its header. For tests that link
// devlink_internal.
#include "class_response_cmd.h"
#include "test_bytes.h"

namespace td_test {

inline class_response_cmd reply(const QByteArray& payload, int result = class_response_cmd::RESULT_OK)
{
    class_response_cmd r;
    r.payload = payload;
    r.header = payload.left(4);
    r.result = result;
    return r;
}

} // namespace td_test
