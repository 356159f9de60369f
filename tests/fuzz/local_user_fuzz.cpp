// local_user_fuzz.cpp - reads arbitrary bytes as "user.dat". A failed read
// leaves the defaults; what reads must write back and read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/local_user.h"
#include "platform/message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    MESSAGE input(data, static_cast<int32_t>(size));
    LOCAL_USER user;
    user.first_name = "someone else";
    if (!user.read(&input)) {
        if (!user.same_as(LOCAL_USER()))
            std::abort();
        return 0;
    }
    MESSAGE output;
    if (!user.write(&output))
        std::abort();
    output.rewind();
    LOCAL_USER again;
    if (!again.read(&output) || !again.same_as(user))
        std::abort();
    return 0;
}
