// league_leaders.cpp - which players of a detailed game's two teams are
// among the top five of their sub-league, for the commentary.
#include <algorithm>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/manager/post_game.h"
#include "model/leagues/league.h"
#include "model/leagues/league_leader_lists.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/teams/team.h"
#include "platform/ptr_array.h"

namespace {

constexpr int LEADER_CATEGORIES = 10;
constexpr int LEADER_PLACES = 5;
constexpr int LIST_CODES[LEADER_CATEGORIES] = {603, 607, 634, 625, 612, 526, 511, 514, 515, 512};
constexpr int ERA_CATEGORY = 2;
// The places sorted first; a list whose leaders share a place past them
// has more sorted.
constexpr int32_t FIRST_SORTED_PLACES = 16;
// A sub league's players of one kind, taken in one allocation, not grown
// ten at a time.
constexpr int32_t LIST_ROOM = 512;

// The category's figure as the list builder left it in the player's totals.
double category_value(const PLAYER &player, int category)
{
    const PITCHING_STATS &pitching = player.pitching_totals;
    const BATTING_STATS &batting = player.batting_totals;
    switch (category) {
    case 0: return pitching.w;
    case 1: return pitching.s;
    case 2: return pitching.era;
    case 3: return pitching.k;
    case 4: return pitching.ip + 0.33 * pitching.ipf;
    case 5: return batting.avg;
    case 6: return batting.hr;
    case 7: return batting.rbi;
    case 8: return batting.r;
    default: return batting.sb;
    }
}

// The list's leaders marked in the players' game blocks: the places down
// to the first one past the fifth, equal figures sharing a place. Only the
// places read are sorted, as the whole list's sort would order them.
void mark_category(PTRARRAY &list, int category)
{
    const bool smaller_better = category == ERA_CATEGORY;
    double previous = smaller_better ? 0 : 1000;
    int rank = 0;
    int32_t sorted = 0;
    for (int32_t i = 0; i < list.count(); ++i) {
        if (i == sorted) {
            sorted = std::min(list.count(), std::max(2 * sorted, FIRST_SORTED_PLACES));
            sort_leading_players_by_statistic(&list, LIST_CODES[category], sorted);
        }
        PLAYER *player = list.get_as<PLAYER>(i);
        const double value = category_value(*player, category);
        const bool worse = smaller_better ? value > previous : value < previous;
        if (worse || rank == 0)
            rank = i + 1;
        previous = value;
        if (rank > LEADER_PLACES)
            break;
        player->game_block.leader_rank[category] = static_cast<uint8_t>(rank);
    }
}

}   // namespace

void mark_league_leaders(GAME *game)
{
    LEAGUE *league = game->league;
    if (!league || league->league_state < LEAGUE_STATE_REGULAR_SEASON || !game->teams[0] || !game->teams[1])
        return;
    const int32_t first = std::min(game->teams[0]->sub_league_id, game->teams[1]->sub_league_id);
    const int32_t last = std::max(game->teams[0]->sub_league_id, game->teams[1]->sub_league_id);
    if (!app_state.database)
        return;
    // The lists only read the season's lines: one walk for all of them,
    // and each player's pitching and batting seasons summed once a sub
    // league for its ten lists.
    const SEASON_CANDIDATES_SCOPE candidates(*app_state.database);
    for (int32_t sub_league = first; sub_league <= last; ++sub_league) {
        PTRARRAY lists[LEADER_CATEGORIES];
        for (PTRARRAY &list : lists)
            list.set_initial_size(LIST_ROOM);
        league->gather_leader_lists(LIST_CODES, lists, sub_league, 0, 0, 0, false, 1);
        for (int category = 0; category < LEADER_CATEGORIES; ++category)
            mark_category(lists[category], category);
    }
}
