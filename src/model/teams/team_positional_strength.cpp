// team_positional_strength.cpp - a team rated at one position: the summed
// scores of the players it would use there, its best player there, and the
// random picks of a leading or veteran player for the trade search.
#include "model/teams/team.h"

#include <algorithm>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/reports.h"
#include "model/people/player.h"
#include "model/ratings/value_grades.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

// Rates a position by filling the team's shared players list with candidates, having them scored
// and sorting them best first, then walking from the top. The strength sums work_score over a set
// number of fitting players, while the best-player query returns the first fit. Both replace what
// players held before. The random picks load nothing: they sort and read the list as it stands, so
// the caller has to fill it first.
constexpr int POSITION_DH = 10;
constexpr int POSITION_STARTER = 11;
constexpr int POSITION_RELIEVER = 12;
constexpr int POSITION_CLOSER = 13;
// Prospects are dropped only above this age and veterans start at the same number, so a player of
// 25 passes both tests.
constexpr int16_t POSITIONAL_STRENGTH_PROSPECT_AGE_LIMIT = 25;
constexpr int16_t VETERAN_AGE = 25;
constexpr int MODE_CURRENT = 0;
constexpr int MODE_PROSPECTS = 1;
constexpr int MODE_BOTH = 2;

enum class VALUE_ORDER { CURRENT, TALENT, PITCHING, PITCHING_TALENT };

int16_t order_value(const PLAYER &player, VALUE_ORDER order)
{
    switch (order) {
    case VALUE_ORDER::CURRENT: return player.values.overall_value;
    case VALUE_ORDER::TALENT: return player.values.talent_value;
    case VALUE_ORDER::PITCHING: return player.values.pitching_value;
    case VALUE_ORDER::PITCHING_TALENT: return player.values.pitching_value_talent;
    }
    return 0;
}

// Descending; equal values put the higher player id first.
template <VALUE_ORDER ORDER> int16_t compare_by_order(const void *a, const void *b, intptr_t)
{
    const PLAYER *player_a = static_cast<const PLAYER *>(a);
    const PLAYER *player_b = static_cast<const PLAYER *>(b);
    // A null entry compares equal to everything, so its place in the sorted list means nothing.
    if (!player_a || !player_b)
        return 0;
    const int16_t value_a = order_value(*player_a, ORDER);
    const int16_t value_b = order_value(*player_b, ORDER);
    if (value_a != value_b)
        return value_a > value_b ? -1 : 1;
    // The id settles ties: of two players valued 60 with ids 7 and 12, 12 comes first, whatever
    // order they were loaded in.
    return player_a->player_id > player_b->player_id ? -1 : player_a->player_id < player_b->player_id ? 1 : 0;
}

void sort_players(PTRARRAY &players, VALUE_ORDER order)
{
    switch (order) {
    case VALUE_ORDER::CURRENT: players.sort(compare_by_order<VALUE_ORDER::CURRENT>, 0); break;
    case VALUE_ORDER::TALENT: players.sort(compare_by_order<VALUE_ORDER::TALENT>, 0); break;
    case VALUE_ORDER::PITCHING: players.sort(compare_by_order<VALUE_ORDER::PITCHING>, 0); break;
    case VALUE_ORDER::PITCHING_TALENT: players.sort(compare_by_order<VALUE_ORDER::PITCHING_TALENT>, 0); break;
    }
}

bool is_bullpen(int position) { return position == POSITION_RELIEVER || position == POSITION_CLOSER; }

int starter_grade(const PLAYER &player, int32_t league_id)
{
    return player.get_starting_pitcher_grade(league_id, false);
}

// The strength walks' test of a player at a position.
bool plays_position(const PLAYER &player, int position, int32_t league_id)
{
    // Starters are told by grade but the bullpen by role, so a pitcher with a starter's grade and
    // the closer role counts at both positions.
    const bool pitcher = player.position == POSITION_PITCHER;
    if (position == POSITION_DH)
        return !pitcher;
    if (position == POSITION_STARTER)
        return pitcher && starter_grade(player, league_id) >= STARTER_GRADE;
    if (is_bullpen(position))
        return pitcher && player.role == position;
    return player.get_position_or_role() == position;
}

// The picks' test: pitchers by starter grade alone.
bool fits_pick(const PLAYER &player, int position, int32_t league_id)
{
    // Grade alone splits the pitchers, so each fits either starter or bullpen, never both, and
    // reliever and closer accept the same men.
    const bool pitcher = player.position == POSITION_PITCHER;
    if (position == POSITION_STARTER)
        return pitcher && starter_grade(player, league_id) >= STARTER_GRADE;
    if (is_bullpen(position))
        return pitcher && starter_grade(player, league_id) < STARTER_GRADE;
    return plays_position(player, position, league_id);
}

// A draw of the game generator as a share of its top, 0..1.
double random_share() { return game_random_unit(); }

// The longest remaining injury with which a disabled player still counts. One with 20 days left
// counts in the regular season (limit 30) but not in spring training (limit 15).
int injury_days_counted(uint8_t league_state)
{
    switch (league_state) {
    case LEAGUE_STATE_SPRING_TRAINING: return 15;
    case LEAGUE_STATE_REGULAR_SEASON: return 30;
    case LEAGUE_STATE_PLAYOFFS: return 0;
    default: return 90;
    }
}

const LEAGUE *positional_strength_team_league(const TEAM &team)
{
    const DATABASE *database = app_state.database;
    return database ? database->get_league(team.league_id) : nullptr;
}

} // namespace

// Leaves players filled and sorted for the walks of the callers. The current mode takes the active
// roster and the nearly recovered; any other mode takes the organisation's prospects.
void TEAM::load_position_candidates(int mode, int position, bool keep_older_affiliates)
{
    const LEAGUE *league = positional_strength_team_league(*this);
    const int32_t season_year = league ? league->season_year : 0;
    if (mode == MODE_CURRENT) {
        get_active_roster(false);
        const int days = injury_days_counted(league ? league->league_state : LEAGUE_STATE_PRESEASON);
        const DATABASE *database = app_state.database;
        for (int32_t id : disabled_list) {
            // Entries of 0 or less are empty slots and are passed over, as are ids without a live
            // player.
            PLAYER *player = database && id > 0 ? database->get_player(id) : nullptr;
            if (player && !player->deleted && player->injury_left <= days)
                players.add(player);
        }
        player_scores_link.compute_top_player_scores(&players, season_year, position);
    } else {
        get_organization_roster();
        // Walked from the end, so a removal does not shift the entries still to be visited.
        for (int32_t i = players.count() - 1; i >= 0; --i) {
            const PLAYER *player = players.get_as<PLAYER>(i);
            // With keep_older_affiliates a player of 28 stays if he is at an affiliate and goes if
            // he is on this team; without it he goes in both cases.
            const bool own_team = !keep_older_affiliates || player->team_id == team_id;
            if (player->age > POSITIONAL_STRENGTH_PROSPECT_AGE_LIMIT && own_team)
                players.remove(i);
        }
        player_scores_link.compute_prospect_scores(&players, season_year, position);
    }
    // Prospects are ranked by talent, current players by present value; the bullpen positions use
    // the pitching versions of both.
    const bool talent = mode != MODE_CURRENT;
    if (is_bullpen(position))
        sort_players(players, talent ? VALUE_ORDER::PITCHING_TALENT : VALUE_ORDER::PITCHING);
    else
        sort_players(players, talent ? VALUE_ORDER::TALENT : VALUE_ORDER::CURRENT);
}

double TEAM::get_positional_strength(int mode, int position)
{
    // Prospects count half: 200 now and 100 in prospects give 250. Each call reloads players, and
    // the language does not fix which runs first, so do not rely on the list left behind.
    if (mode == MODE_BOTH)
        return get_positional_strength(MODE_CURRENT, position) + 0.5 * get_positional_strength(MODE_PROSPECTS, position);
    const LEAGUE *league = positional_strength_team_league(*this);
    const int rotation = league ? league->strategy.strategy_rotation_size : 5;
    // A rotation of 5 asks for 4 starters, 5 relievers or 1 player elsewhere; the prospect mode
    // asks for one more of each.
    int wanted = position == POSITION_STARTER ? rotation - 1 : position == POSITION_RELIEVER ? 10 - rotation : 1;
    if (mode == MODE_PROSPECTS)
        ++wanted;
    load_position_candidates(mode, position, true);

    double sum = 0;
    int found = 0;
    for (int32_t i = 0; i < players.count() && found < wanted; ++i) {
        const PLAYER *player = players.get_as<PLAYER>(i);
        if (plays_position(*player, position, league_id)) {
            sum += player->work_score;
            ++found;
        }
    }
    // Short of relievers: every pitcher who does not start counts, from the
    // top again, those already counted included.
    if (found < wanted && is_bullpen(position)) {
        for (int32_t i = 0; i < players.count() && found < wanted; ++i) {
            const PLAYER *player = players.get_as<PLAYER>(i);
            if (player->position == POSITION_PITCHER && player->role != POSITION_STARTER) {
                sum += player->work_score;
                ++found;
            }
        }
    }
    // A shortfall gives 0, not a part sum: 3 starters at 50 where 4 are wanted rate 0, not 150.
    return found < wanted ? 0 : sum;
}

PLAYER *TEAM::get_best_player_at_position(int mode, int position)
{
    // Every mode but the current one searches the prospects, here without the older affiliate
    // players.
    load_position_candidates(mode == MODE_CURRENT ? MODE_CURRENT : MODE_PROSPECTS, position, false);
    for (int32_t i = 0; i < players.count(); ++i)
        if (PLAYER *player = players.get_as<PLAYER>(i); plays_position(*player, position, league_id))
            return player;
    if (!is_bullpen(position))
        return nullptr;
    // With no pitcher in the exact role, the best one in either bullpen role serves, so a reliever
    // can answer for a closer.
    for (int32_t i = 0; i < players.count(); ++i)
        if (PLAYER *player = players.get_as<PLAYER>(i);
            player->position == POSITION_PITCHER && is_bullpen(player->role))
            return player;
    return nullptr;
}

PLAYER *TEAM::pick_nth_at_position(int position, int depth, bool veterans_only)
{
    // Reorders the caller's list by overall value, for pitchers too.
    sort_players(players, VALUE_ORDER::CURRENT);
    int found = 0;
    for (int32_t i = 0; i < players.count(); ++i) {
        PLAYER *player = players.get_as<PLAYER>(i);
        if (!player || (veterans_only && player->age < VETERAN_AGE) || !fits_pick(*player, position, league_id))
            continue;
        // Only fitting players are counted, so depth 2 is the second fit, not the second entry.
        if (++found == depth)
            return player;
    }
    return nullptr;
}

PLAYER *TEAM::pick_player_at_position(int position)
{
    int depth = 1;
    // A share of 0.5 gives depth 2. A share of exactly 1 would give 4, which the cap brings back
    // to 3.
    if (position == POSITION_STARTER || position == POSITION_RELIEVER)
        depth = std::min(1 + static_cast<int>(3 * random_share()), 3);
    return pick_nth_at_position(position, depth, false);
}

PLAYER *TEAM::pick_veteran_at_position(int position)
{
    int depth = 2;
    // A share below 0.5 gives depth 3 and the rest 4, the cap holding a share of 1 at 4. Other
    // positions, closer included, take the second veteran, and null comes back when there are too
    // few.
    if (position == POSITION_STARTER || position == POSITION_RELIEVER)
        depth = 2 + std::min(1 + static_cast<int>(2 * random_share()), 2);
    return pick_nth_at_position(position, depth, true);
}
