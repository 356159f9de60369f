// major_league_contracts.cpp - major-league contracts for the players of the
// major-league lists, and the season-end release of ineligible players.
#include "ai/organization/major_league_contracts.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/player_contract.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// The team's work list as it stands, so that nothing the loop calls can
// refill it under the loop.
std::vector<PLAYER *> listed_players(const TEAM &team)
{
    std::vector<PLAYER *> list;
    list.reserve(static_cast<size_t>(team.players.count()));
    for (int32_t i = 0; i < team.players.count(); ++i)
        list.push_back(team.players.get_as<PLAYER>(i));
    return list;
}

bool contracts_are_enforced(const TEAM &team, const LEAGUE *league)
{
    const WORLD *world = get_loaded_world();
    return league && world && team.parent_team_id == 0 && league->rules_financials
        && (league->league_state == LEAGUE_STATE_REGULAR_SEASON || league->league_state == LEAGUE_STATE_PLAYOFFS)
        && !world->current_date.same_day(league->start_date);
}

// The share of a season's salary for the games already played. A league
// without a schedule length charges nothing rather than dividing by zero.
int32_t played_share(const TEAM &team, const LEAGUE &league, int32_t salary)
{
    if (team.g <= 0 || league.rules_schedule_games_per_team == 0)
        return 0;
    return round_to_int(static_cast<double>(team.g) * salary / league.rules_schedule_games_per_team);
}

void add_expense(TEAM *team, int32_t amount)
{
    const int64_t sum = static_cast<int64_t>(team->finances.player_expenses) + amount;
    team->finances.player_expenses = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void enforce_contract(TEAM *team, const LEAGUE &league, PLAYER *player)
{
    PLAYER_CONTRACT &contract = player->contract;
    if (contract.is_major && contract.current_salary() >= league.rules_minimum_salary) {
        contract.player_id = player->player_id;
        return;
    }
    if (contract.ml_option) {
        contract.is_major = 1;
        contract.ml_option = 0;
        add_expense(team, played_share(*team, league, contract.salary[0]));
    } else {
        // The league's default contract: one major-league year at its minimum.
        contract = PLAYER_CONTRACT{};
        contract.contract_league_id = league.league_id;
        contract.years = 1;
        contract.salary[0] = league.rules_minimum_salary;
    }
    contract.player_id = player->player_id;
    contract.contract_team_id = team->team_id;
    contract.season_year = league.season_year;
}

} // namespace

void enforce_major_league_contracts(TEAM *team)
{
    const LEAGUE *league = team ? get_loaded_league(team->league_id) : nullptr;
    if (!league || !contracts_are_enforced(*team, league))
        return;
    // A player on both lists is looked at twice: a converted option still
    // below the minimum then gets the default contract.
    team->get_active_roster(false);
    for (PLAYER *player : listed_players(*team))
        enforce_contract(team, *league, player);
    team->get_40_man_roster();
    for (PLAYER *player : listed_players(*team))
        enforce_contract(team, *league, player);
}

void release_ineligible_players(TEAM *team)
{
    const LEAGUE *league = team ? get_loaded_league(team->league_id) : nullptr;
    if (!league)
        return;
    team->get_roster();
    for (PLAYER *player : listed_players(*team)) {
        if (league->can_sign_player(player->player_id, team->team_id, false, false))
            continue;
        team->release_from_organization(player, true);
        if (league->feeder_for_league_id != 0 && player->age >= league->age_maximum) {
            player->draft_eligible = 1;
            player->draft_league_id = league->feeder_for_league_id;
        }
    }
}
