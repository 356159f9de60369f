// player_service.cpp - the player's side of the league's free-agency
// queries: whether he spent his season with one team.
#include "model/people/player.h"

namespace {

constexpr uint8_t PLAYER_SERVICE_SPLIT_REGULAR_SEASON = 1;

// Folds the team of each regular-season line of the year into *team_id;
// false once a second team shows up.
template <typename LINE>
bool lines_share_one_team(const OWNED_PTRARRAY<LINE> &lines, int32_t year, int32_t *team_id)
{
    for (int32_t i = 0; i < lines.count(); ++i) {
        const LINE *line = lines.get(i);
        if (!line || line->year != year || line->split_id != PLAYER_SERVICE_SPLIT_REGULAR_SEASON)
            continue;
        if (*team_id != 0 && line->team_id != *team_id)
            return false;
        *team_id = line->team_id;
    }
    return true;
}

}   // namespace

bool PLAYER::played_full_season_for_one_team() const
{
    const int32_t year = get_current_season_year();
    int32_t team_id = 0;
    return lines_share_one_team(batting_lines, year, &team_id) && lines_share_one_team(pitching_lines, year, &team_id)
           && team_id != 0;
}
