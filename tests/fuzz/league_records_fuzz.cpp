// league_records_fuzz.cpp - reads the league's small list records from
// arbitrary bytes: a record that reads writes a form that reads again to the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/leagues/league_log_records.h"
#include "model/leagues/player_league_leader.h"
#include "support/record_fuzz.h"

namespace {

template <typename RECORD> void read_and_check(const RECORD_FUZZ_INPUT &input)
{
    RECORD record;
    if (read_fuzz_record(input, &record))
        check_current_form(record, input.swap);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    read_and_check<PLAYER_LEAGUE_LEADER>(input);
    read_and_check<LEAGUE_VALUE>(input);
    read_and_check<LEAGUE_ACCOMPLISHMENT>(input);
    read_and_check<LEAGUE_HISTORICAL_TRANSACTION>(input);
    read_and_check<LEAGUE_HISTORICAL_LINEUP>(input);
    return 0;
}
