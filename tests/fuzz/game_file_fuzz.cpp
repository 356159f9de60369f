// game_file_fuzz.cpp - reads a game's record (the game file without its
// byte-order byte) from arbitrary bytes over the engine's fixture league:
// a record that reads writes a form that reads back to the same bytes; a
// refused one leaves the game without a replay, a pitch or log lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/game.h"
#include "engine/game_replay.h"
#include "support/engine_league.h"
#include "support/record_fuzz.h"

namespace {

class FUZZ_LEAGUE : public EngineLeagueFixture {
public:
    void TestBody() override {}
    SCHEDULED_GAME *scheduled() { return game; }
};

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    FUZZ_LEAGUE fixture;
    GAME_OPTIONS options;
    GAME read(fixture.scheduled(), &options);
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    device.swap_bytes = input.swap;
    if (!read.get_from_data_device(&device)) {
        if (read.replay || read.pitch || read.game_log_lines.count() != 0)
            std::abort();
        return 0;
    }
    const std::vector<uint8_t> first = saved_bytes(read, input.swap);
    read.replay.reset();
    GAME_OPTIONS again_options;
    GAME again(fixture.scheduled(), &again_options);
    if (first.empty() || !load_from_bytes(again, first, input.swap) || saved_bytes(again, input.swap) != first)
        std::abort();
    again.replay.reset();
    return 0;
}
