// league_records_fuzz.cpp - reads the league's small list records from
// arbitrary bytes: a record that reads writes a form that reads again to the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/leagues/league_log_records.h"
#include "model/leagues/player_league_leader.h"
#include "support/memory_device.h"

namespace {

struct INPUT {
    const uint8_t *data;
    size_t size;
    bool swap;
    bool knows_size;
};

// Refused input is a normal end; an abort means that bytes which did load failed to survive the
// round trip.
template <typename RECORD> void read_and_check(const INPUT &input)
{
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    device.swap_bytes = input.swap;
    RECORD record;
    if (!record.get_from_data_device(&device))
        return;
    const std::vector<uint8_t> first = saved_bytes(record, input.swap);
    if (first.empty())
        std::abort();
    // A second record, so that nothing but the saved bytes passes from the first one into the
    // comparison.
    RECORD copy;
    if (!load_from_bytes(copy, first, input.swap) || saved_bytes(copy, input.swap) != first)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The low two bits of the first byte are the options: 3 sets both swap and knows_size, 2 only
    // knows_size. A one-byte input leaves size 0.
    const INPUT input{data + 1, size - 1, (data[0] & 1) != 0, (data[0] & 2) != 0};
    // Each call builds its own device, so every record type reads the same bytes from their start.
    read_and_check<PLAYER_LEAGUE_LEADER>(input);
    read_and_check<LEAGUE_VALUE>(input);
    read_and_check<LEAGUE_ACCOMPLISHMENT>(input);
    read_and_check<LEAGUE_HISTORICAL_TRANSACTION>(input);
    read_and_check<LEAGUE_HISTORICAL_LINEUP>(input);
    return 0;
}
