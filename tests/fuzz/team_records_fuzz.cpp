// team_records_fuzz.cpp - reads a team record under every team version, and
// its game results, draft-list entries and record book, from arbitrary
// bytes: a record that reads writes a current form that reads again to the
// same bytes, and a team version above the current one is refused untouched.
#include <cstddef>
#include <cstdint>

#include "model/leagues/record_book.h"
#include "model/teams/team.h"
#include "model/world/record_versions.h"
#include "support/record_fuzz.h"

namespace {

template <typename RECORD> void team_records_read_and_check(const RECORD_FUZZ_INPUT &input, int32_t fixed_size)
{
    RECORD record;
    if (read_fuzz_record(input, &record))
        check_current_form(record, input.swap, FORM_CHECK::SAME_BYTES, fixed_size);
}

void read_team_every_version(const RECORD_FUZZ_INPUT &input)
{
    for_every_record_version<TEAM>(input, RECORD_KIND::TEAM, [&](int) { team_records_read_and_check<TEAM>(input, 0); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    team_records_read_and_check<GAME_RESULT>(input, GAME_RESULT::STORED_SIZE);
    team_records_read_and_check<DRAFT_LIST>(input, DRAFT_LIST::STORED_SIZE);
    team_records_read_and_check<RECORD_BOOK>(input, 0);
    read_team_every_version(input);
    return 0;
}
