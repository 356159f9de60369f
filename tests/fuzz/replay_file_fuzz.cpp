// replay_file_fuzz.cpp - reads a replay (the ".rpl" record, also inside the
// game file) from arbitrary bytes: a replay that reads writes a form that
// reads back to the same bytes; counts beyond the input fail unallocated.
#include <cstddef>
#include <cstdint>

#include "engine/game_replay.h"
#include "support/record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    GAME_REPLAY replay;
    if (read_fuzz_record(input, &replay))
        check_current_form(replay, input.swap);
    return 0;
}
