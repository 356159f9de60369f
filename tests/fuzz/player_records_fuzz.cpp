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
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

namespace {

struct INPUT {
    const uint8_t *data;
    size_t size;
    bool swap;
    bool knows_size;
};

// Whatever reads must write its current form, which reads back under the
// current versions to the same bytes; fixed-size records write exactly their
// stored size.
template <typename RECORD> void read_and_check(const INPUT &input, int32_t fixed_size)
{
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    device.swap_bytes = input.swap;
    RECORD record;
    if (!record.get_from_data_device(&device))
        return;
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    const std::vector<uint8_t> first = saved_bytes(record, input.swap);
    if (first.empty() || (fixed_size > 0 && first.size() != static_cast<size_t>(fixed_size)))
        std::abort();
    RECORD copy;
    if (!load_from_bytes(copy, first, input.swap))
        std::abort();
    if (saved_bytes(copy, input.swap) != first)
        std::abort();
}

void read_team_history_every_version(const INPUT &input)
{
    SCOPED_RECORD_VERSIONS versions;
    const int current = current_record_version(RECORD_KIND::TEAM);
    for (int version = 1; version <= current; ++version) {
        set_record_version(RECORD_KIND::TEAM, version);
        read_and_check<TEAM_HISTORY>(input, 0);
    }
    set_record_version(RECORD_KIND::TEAM, current + 1);
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    TEAM_HISTORY history;
    if (history.get_from_data_device(&device) || device.tell() != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const INPUT input{data + 1, size - 1, (data[0] & 1) != 0, (data[0] & 2) != 0};

    read_and_check<PLAYER_AWARD>(input, PLAYER_AWARD::STORED_SIZE);
    read_and_check<PLAYER_STREAK>(input, PLAYER_STREAK::STORED_SIZE);
    read_and_check<PLAYER_EVENT>(input, PLAYER_EVENT::STORED_SIZE);
    read_and_check<REAL_FIELDING_RATINGS>(input, REAL_FIELDING_RATINGS::STORED_SIZE);
    read_and_check<DRAFT_SIGNING_OFFER>(input, DRAFT_SIGNING_OFFER::STORED_SIZE);
    read_and_check<INJURY>(input, 0);
    read_team_history_every_version(input);
    return 0;
}
