// player_records_fuzz.cpp - reads the team history row under every team
// version and the player's small records from arbitrary bytes: a record that
// reads writes a current form that reads again to the same bytes, and a team
// version above the current one is refused untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/people/injury.h"
#include "model/people/small_player_records.h"
#include "model/teams/team_history.h"
#include "model/world/record_versions.h"
#include "support/record_fuzz.h"

namespace {

// Fixed-size records write exactly their stored size.
template <typename RECORD> void player_records_read_and_check(const RECORD_FUZZ_INPUT &input, int32_t fixed_size)
{
    RECORD record;
    if (read_fuzz_record(input, &record))
        check_current_form(record, input.swap, FORM_CHECK::SAME_BYTES, fixed_size);
}

void read_team_history_every_version(const RECORD_FUZZ_INPUT &input)
{
    for_every_record_version<TEAM_HISTORY>(input, RECORD_KIND::TEAM,
                                           [&](int) { player_records_read_and_check<TEAM_HISTORY>(input, 0); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;

    player_records_read_and_check<PLAYER_AWARD>(input, PLAYER_AWARD::STORED_SIZE);
    player_records_read_and_check<PLAYER_STREAK>(input, PLAYER_STREAK::STORED_SIZE);
    player_records_read_and_check<PLAYER_EVENT>(input, PLAYER_EVENT::STORED_SIZE);
    player_records_read_and_check<REAL_FIELDING_RATINGS>(input, REAL_FIELDING_RATINGS::STORED_SIZE);
    player_records_read_and_check<DRAFT_SIGNING_OFFER>(input, DRAFT_SIGNING_OFFER::STORED_SIZE);
    player_records_read_and_check<INJURY>(input, 0);
    read_team_history_every_version(input);
    return 0;
}
