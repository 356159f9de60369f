// league_market_factor.cpp - the league's salary level for the coming
// free-agent period: what the teams can spend against what the best free
// agents ask, moved halfway from the old level.
#include "model/leagues/league_season_contract_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/links/ai_finances.h"
#include "model/people/contract_figures.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

constexpr double LOWEST_FACTOR = 0.7;
constexpr double HIGHEST_FACTOR = 1.1;
// With 30 teams the best 300 free agents are looked at.
constexpr int FREE_AGENTS_PER_TEAM = 10;

// What the teams could still spend this season, less the cash they hold.
int64_t spending_money(const PTRARRAY &teams)
{
    // Can end below zero, since a team's cash is taken off even when its amount is 0. The caller's
    // clamp then lifts the factor to the lowest value.
    int64_t money = 0;
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        int64_t amount = int64_t{ai_finance_link.get_remaining_budget(team)} + team->finances.cash;
        // Besides dropping overspent teams to 0, this keeps the upper bound of the clamp below
        // from falling under its lower bound, which std::clamp does not allow.
        amount = std::max<int64_t>(amount, 0);
        const LEAGUE *own = app_state.database ? app_state.database->get_league(team->league_id) : nullptr;
        // A cap of 0 means no cap. Otherwise the amount can't exceed the room under the cap, and a
        // team already over it counts 0.
        if (own && own->rules_salary_cap > 0)
            amount = std::clamp<int64_t>(int64_t{own->rules_salary_cap} - team->get_payroll(true, false), 0, amount);
        // With 20M of budget left and 5M cash, 93% of 25M is 23.25M, and less the cash 18.25M
        // remains.
        money += scaled_money(0.93, amount);
        if (team->finances.cash > 0)
            money -= team->finances.cash;
    }
    return money;
}

// The free agents of the database, best first.
std::vector<PLAYER *> free_agents_by_value()
{
    std::vector<PLAYER *> list;
    if (!app_state.database)
        return list;
    const OWNED_PTRARRAY<PLAYER> &players = app_state.database->players_by_id;
    for (int32_t i = 0; i < players.count(); ++i) {
        PLAYER *player = players.get(i);
        if (player && player->free_agent && !player->retired && !player->deleted)
            list.push_back(player);
    }
    // Stable, so equal players keep their order in players_by_id and the cut made by
    // free_agent_demand falls the same way each time.
    std::stable_sort(list.begin(), list.end(), [](const PLAYER *a, const PLAYER *b) {
        return a->values.overall_value > b->values.overall_value;
    });
    return list;
}

// Adds up what the counted free agents would ask, each weighted by the length of his contract. It
// is 0 without teams or without free agents worth counting.
int64_t free_agent_demand(LEAGUE &league, int32_t team_count)
{
    std::vector<PLAYER *> free_agents = free_agents_by_value();
    const size_t counted = std::min<size_t>(free_agents.size(), static_cast<size_t>(FREE_AGENTS_PER_TEAM) * team_count);
    int64_t demand = 0;
    for (size_t i = 0; i < counted; ++i) {
        PLAYER *player = free_agents[i];
        // With a class average of 50, a player valued 40 or less is passed over.
        if (player->values.overall_value <= round_to_int(0.8 * class_average_value(league, player->get_position_or_role())))
            continue;
        PLAYER_CONTRACT contract;
        player->make_league_contract(&contract, league.league_id, true, false);
        // Drops players who ask no more than the first salary of the league's table. The test for
        // 0 years also protects the divisions by years below.
        if (contract.years == 0 || contract.salary[0] <= league.rules_player_salary[0])
            continue;
        const int years = std::min<int>(contract.years, CONTRACT_MAX_YEARS);
        int64_t total = contract.signing_bonus;
        for (int year = 0; year < years; ++year)
            total += contract.salary[year];
        const int64_t average = std::llround(static_cast<double>(total) / years);
        // The yearly average is divided by the years once more, so long contracts weigh less: 36M
        // over 3 years averages 12M and adds 4.8M, while 12M for one year adds 14.4M.
        demand += std::llround(1.2 * static_cast<double>(average) / years);
    }
    return demand;
}

} // namespace

void update_salary_market_factor(LEAGUE *league)
{
    PTRARRAY teams;
    league->get_teams(&teams, true);
    int64_t revenue = 0;
    int64_t expenses = 0;
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM_FINANCES &last = teams.get_as<TEAM>(i)->last_finances;
        revenue += int64_t{last.gate_revenue} + last.media_revenue + last.merchandising_revenue + last.playoff_revenue;
        expenses += int64_t{last.player_expenses} + last.staff_expenses + last.scouting_budget
                    + last.development_budget + last.draft_budget;
    }
    // Without expenses the ratio is 1, which holds the new factor to 0.95 at most.
    const double ratio = expenses > 0 ? static_cast<double>(revenue) / static_cast<double>(expenses) : 1;
    const int64_t money = spending_money(teams);
    const int64_t demand = free_agent_demand(*league, teams.count());
    // Nobody to bid for: the old factor stays, and the division below is avoided.
    if (demand <= 0)
        return;
    const double old_factor = std::max(league->salary_market_factor, LOWEST_FACTOR);
    // Money 150 against demand 100 gives 1.5, eased to 1.25, or to 1 when the teams spent more
    // than they earned. With a ratio of 1.2 the limit is 1.14, and the clamp makes it 1.1. From an
    // old factor of 0.9 the league then moves to 1.0.
    double factor = static_cast<double>(money) / static_cast<double>(demand);
    if (factor > 1)
        factor = expenses > revenue ? 1 : (1 + factor) / 2;
    factor = std::clamp(std::min(factor, 0.95 * ratio), LOWEST_FACTOR, HIGHEST_FACTOR);
    double next = (old_factor + factor) / 2;
    // An old factor above 1.1 can keep the halfway value above it too: 1.5 and 1.1 give 1.3.
    // Historical leagues are cut back to 1.1 at once.
    if (league->historical_league)
        next = std::min(next, HIGHEST_FACTOR);
    league->salary_market_factor = next;
}
