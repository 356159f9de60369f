// player_record_fuzz.cpp - reads a player record from arbitrary bytes under
// the player record version the first byte names: a record that reads writes
// the current form, which reads again, and from then on the bytes stay the
// same (the first read may still draw hidden numbers and rebuild the overall
// ratings); a version above the current one is refused untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "model/people/player.h"
#include "model/world/record_versions.h"
#include "support/record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    const int current = current_record_version(RECORD_KIND::PLAYER);
    const int version = 1 + (data[0] >> 2) % current;
    {
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::PLAYER, version);
        auto player = std::make_unique<PLAYER>();
        if (read_fuzz_record(input, player.get()))
            check_current_form(*player, input.swap, FORM_CHECK::SETTLES_ONCE);
    }
    check_version_above_current_refused<PLAYER>(input, RECORD_KIND::PLAYER);
    return 0;
}
