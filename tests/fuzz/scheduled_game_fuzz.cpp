// scheduled_game_fuzz.cpp - reads a scheduled game from arbitrary bytes: a
// game that reads has both teams or is marked deleted, writes back the fixed
// part of what it read (its closing reserved bytes as zeros), reads its own
// form again to the same bytes, and its start times stay in range.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/leagues/schedule/scheduled_game.h"
#include "support/memory_device.h"

namespace {

// Bytes before the recap, and the place of the deleted flag among them.
constexpr size_t FIXED_PART = 145;
constexpr size_t DELETED_OFFSET = 45;

void check_start_times(SCHEDULED_GAME &game)
{
    for (const float home : {-14.0f, -5.5f, 0.0f, 14.0f})
        for (const float viewer : {-14.0f, 0.0f, 9.75f, 14.0f})
            if (start_time_between_zones(game.time, home, viewer) < 0)
                std::abort();
    if (game.get_start_time_in_zone(-8) != game.time)
        std::abort();   // no world: the stored time
    game.get_date();
    game.assign_start_time();
    const uint16_t drawn = game.time;
    if (!(drawn == 1905 || (drawn >= 1305 && drawn <= 1605 && drawn % 100 == 5)))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool swap = (data[0] & 1) != 0;
    const bool knows_size = (data[0] & 2) != 0;
    MEMORY_DEVICE device(data + 1, size - 1, knows_size);
    device.swap_bytes = swap;
    SCHEDULED_GAME game;
    if (!game.get_from_data_device(&device))
        return 0;
    if ((game.home_team == 0 || game.away_team == 0) && game.deleted != 1)
        std::abort();

    const std::vector<uint8_t> written = saved_bytes(game, swap);
    if (written.size() != SCHEDULED_GAME::STORED_SIZE_WITHOUT_RECAP + static_cast<size_t>(game.recap.length()))
        std::abort();
    std::vector<uint8_t> fixed_part(data + 1, data + 1 + FIXED_PART);
    fixed_part[DELETED_OFFSET] = game.deleted;
    if (!std::equal(fixed_part.begin(), fixed_part.end(), written.begin()))
        std::abort();
    if (!std::all_of(written.end() - 4, written.end(), [](uint8_t byte) { return byte == 0; }))
        std::abort();

    SCHEDULED_GAME copy;
    if (!load_from_bytes(copy, written, swap) || saved_bytes(copy, swap) != written)
        std::abort();

    check_start_times(game);
    game.clear_result();
    if (game.played || game.runs0 || game.runs1 || game.innings)
        std::abort();
    return 0;
}
