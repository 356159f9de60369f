// team_file_fuzz.cpp - imports arbitrary bytes as the single-team file of a
// small online league: a file the check pass refuses leaves the league
// exactly as it was, and nothing the file says makes the import crash or
// allocate beyond what its bytes can hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/teams/team_file.h"
#include "platform/message.h"
#include "support/team_file_league.h"

namespace {

// The codes of the apply pass, which runs only over bytes the check pass
// accepted.
bool is_apply_code(int16_t code)
{
    return code == TEAM_FILE_BAD_AFFILIATE_APPLY || code == TEAM_FILE_BAD_PLAYER_APPLY
        || code == TEAM_FILE_BAD_COACH_APPLY || code == TEAM_FILE_BAD_MANAGER_APPLY
        || code == TEAM_FILE_BAD_OFFER_APPLY || code == TEAM_FILE_UNKNOWN_OFFER_PLAYER_APPLY
        || code == TEAM_FILE_BAD_REPORT_APPLY || code == TEAM_FILE_BAD_COACH_OFFER_APPLY
        || code == TEAM_FILE_UNKNOWN_OFFER_COACH_APPLY;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 24))
        return 0;
    {
        DATABASE database("Fuzz.lg");
        TEAM_FILE_LEAGUE league;
        build_team_file_league(database, &league);
        const std::vector<uint8_t> before = team_file_league_state(database);
        MESSAGE bytes(data, static_cast<int32_t>(size));
        const int16_t code = import_team_file_bytes(*league.top, bytes);
        if (is_apply_code(code))
            std::abort();
        if (code != TEAM_FILE_IMPORTED && team_file_league_state(database) != before)
            std::abort();
    }
    app_state.database = nullptr;
    return 0;
}
