// team_position_queries.cpp - the best and the spare player of a position
// code in the team's working list.
#include "model/teams/team_position_queries.h"

#include <algorithm>

#include "model/people/player.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "platform/inline_vector.h"
#include "utilities/game_random.h"

namespace {

constexpr int SPARE_MINIMUM_AGE = 25;

bool fits_code(const PLAYER &player, int code, int32_t league_id)
{
    const bool pitcher = player.position == 1;
    if (code == 10)
        return !pitcher;
    if (code >= 11 && code <= 13) {
        if (!pitcher)
            return false;
        const bool starter = player.get_starting_pitcher_grade(league_id, false) >= STARTER_GRADE;
        return code == 11 ? starter : !starter;
    }
    return !pitcher && player.position == code;
}

using RANKED = INLINE_VECTOR<PLAYER *, 64>;   // a team's list fits: asked daily, no allocation

// The list's players of the code, best first.
RANKED ranked(const TEAM &team, int code, bool spares_only)
{
    RANKED found;
    for (int32_t i = 0; i < team.players.count(); ++i) {
        PLAYER *player = team.players.get_as<PLAYER>(i);
        if (player && (!spares_only || player->age >= SPARE_MINIMUM_AGE) && fits_code(*player, code, team.league_id))
            found.push_back(player);
    }
    std::sort(found.begin(), found.end(), [](const PLAYER *a, const PLAYER *b) {
        if (a->gm_values.overall_value != b->gm_values.overall_value)
            return a->gm_values.overall_value > b->gm_values.overall_value;
        return a->player_id > b->player_id;
    });
    return found;
}

PLAYER *position_queries_nth(const RANKED &players, int place)
{
    return place >= 1 && place <= static_cast<int>(players.size()) ? players[static_cast<size_t>(place - 1)]
                                                                   : nullptr;
}

}   // namespace

PLAYER *get_top_player_at_position(const TEAM &team, int code)
{
    const RANKED players = ranked(team, code, false);
    const int place = code == 11 || code == 12 ? get_random_in_range(1, 3) : 1;
    return position_queries_nth(players, place);
}

PLAYER *get_spare_player_at_position(const TEAM &team, int code)
{
    const RANKED players = ranked(team, code, true);
    const int place = code == 11 || code == 12 ? get_random_in_range(3, 4) : 2;
    return position_queries_nth(players, place);
}
