// league_contract_options.cpp - the season end's option-year decisions and
// incentive bonuses of a top league with finances.
#include "model/leagues/league.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/contract_option_years.h"
#include "model/leagues/league_season_contract_steps.h"
#include "model/links/news_waivers.h"
#include "model/people/contract_figures.h"
#include "model/people/player.h"
#include "model/people/player_contract.h"
#include "model/teams/roster_placement.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

// Settles contracts at the season's end for top leagues with finances, by walking the major-league
// contracts of every team. decide_contract_options finds the option slot that is due and hands it
// to the vesting rules or to the player and team rules. An option that is taken up only loses its
// mark, while a refused one goes through void_team_option_years, which shortens the contract and
// may charge a buyout. pay_incentive_bonuses makes the same walk for playing-time clauses. Buyouts
// and bonuses both end up in the team's player_expenses.
constexpr uint8_t OPTION_NONE = 0;
constexpr int INJURY_DAYS_PLAYER_STAYS = 90;
constexpr int INJURY_DAYS_TEAM_DECLINES = 150;
constexpr int INTEREST_TO_STAY = 60;

// The organization's players of the team holding a major-league contract,
// neither free agents nor retired.
std::vector<PLAYER *> contract_players(TEAM *team)
{
    std::vector<PLAYER *> result;
    for (PLAYER *player : organization_players(team))
        if (!player->free_agent && !player->retired && player->contract.is_major)
            result.push_back(player);
    return result;
}

// The players of a team are collected before the first action runs, so an action may change
// contracts without disturbing the walk through that team.
template <typename F> void for_each_contract_player(const LEAGUE &league, F action)
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count(); ++t) {
        TEAM *team = teams.get_as<TEAM>(t);
        for (PLAYER *player : contract_players(team))
            action(team, player);
    }
}

// Fills both batting and pitching totals first, because the criterion decides which are read.
// Reaching the requirement exactly is enough: 500 plate appearances meet a requirement of 500.
bool meets_vesting_criterion(PLAYER *player, int32_t league_id, uint8_t criterion, int16_t requirement)
{
    player->calc_season_batting_stats(league_id, 0, 0, 0, -1);
    player->calc_season_pitching_stats(league_id, 0, 0, 0, -1);
    switch (criterion) {
    case 0: return player->batting_totals.pa >= requirement;
    case 1: {
        const int32_t games = player->position == 1 ? player->pitching_totals.g : player->batting_totals.g;
        return games >= requirement;
    }
    case 2: return player->pitching_totals.gs >= requirement;
    case 3: return player->pitching_totals.ip >= requirement;
    case 4: return player->pitching_totals.gf >= requirement;
    // An unknown criterion counts as missed, so the option is voided.
    default: return false;
    }
}

void settle_vesting_option(TEAM *team, PLAYER *player, int slot, int32_t league_id)
{
    PLAYER_CONTRACT &contract = player->contract;
    const bool vested = meets_vesting_criterion(player, league_id, contract.vesting_stat[slot],
                                                contract.vesting_minimum[slot]);
    if (team->human_team)
        news_waivers_link.send_vesting_option_message(team, player, vested);
    if (vested) {
        contract.vesting_stat[slot] = 0;
        return;
    }
    // Both criteria are cleared, as a missed one ends the option years that are left. Passing
    // false makes it the team's move, so a buyout is charged.
    contract.vesting_stat[0] = 0;
    contract.vesting_stat[1] = 0;
    void_team_option_years(team, player, false);
}

// What he would ask a year now.
int64_t yearly_demand(PLAYER *player, const TEAM &team)
{
    PLAYER_CONTRACT market;
    player->make_market_contract(team.league_id, &market, false);
    const int64_t total = market.get_total_value();
    // A market contract of 12,000,000 over 3 years makes 4,000,000 a year. With 0 years the total
    // is returned undivided, which avoids a division by zero.
    return market.years > 0 ? total / market.years : total;
}

void settle_player_and_team_options(TEAM *team, PLAYER *player, int slot, int32_t season_year)
{
    PLAYER_CONTRACT &contract = player->contract;
    const int64_t demand = yearly_demand(player, *team);
    const int64_t salary = contract.current_salary();
    const int64_t buyout = contract.option_buyout[slot];
    if (contract.option_type[slot] == CONTRACT_OPTION_PLAYER) {
        // With a salary of 10,000,000 and a buyout of 1,000,000 he stays for a demand up to
        // 11,000,000, or up to 13,000,000 if his interest is at least 60. With 90 or more injury
        // days left he stays whatever his demand.
        const bool stays = demand <= salary + buyout || player->injury_left >= INJURY_DAYS_PLAYER_STAYS
            || (player->get_interest_in_team(team->team_id, false) >= INTEREST_TO_STAY
                && demand <= std::llround(1.3 * static_cast<double>(salary)));
        if (stays) {
            execute_last_option_year(team, player, true);
            if (team->human_team)
                news_waivers_link.send_option_executed_message(team, player);
        } else {
            void_team_option_years(team, player, true);
            if (team->human_team)
                news_waivers_link.send_option_declined_message(team, player);
        }
    }
    if (contract.option_type[slot] != CONTRACT_OPTION_TEAM)
        return;
    // A human's team is only told that a decision is needed; the contract keeps its option until
    // someone settles it.
    if (team->human_team) {
        news_waivers_link.send_option_decision_needed_message(player, team);
        return;
    }
    if (demand > salary + buyout && player->compute_stats_value(season_year, 0) >= 0
        && player->injury_left < INJURY_DAYS_TEAM_DECLINES)
        execute_last_option_year(team, player, false);
    else
        void_team_option_years(team, player, false);
}

bool settles_contracts(const LEAGUE &league) { return league.rules_financials && league.parent_league_id == 0; }

} // namespace

// In a five-year contract slot 0 is due at current_year 2 and slot 1 at current_year 3. The result
// is -1 in other years or when the slot holds no option.
int get_due_option_slot(const PLAYER &player)
{
    const PLAYER_CONTRACT &contract = player.contract;
    if (contract.current_year + 3 == contract.years && contract.option_type[0] != OPTION_NONE)
        return 0;
    if (contract.current_year + 2 == contract.years && contract.option_type[1] != OPTION_NONE)
        return 1;
    return -1;
}

namespace {

// The coming season's slot: 0 when it is the second-to-last contract year.
int option_slot_to_decide(const PLAYER_CONTRACT &contract) { return contract.current_year + 3 == contract.years ? 0 : 1; }

// The decision goes to the team's transactions and, dated, to its news file.
void record_option_decision(TEAM *team, const VOND_STRING &text)
{
    if (!team)
        return;
    team->add_transaction_line(text.c_str(), true, true);
    if (!text.is_empty())
        team->add_news_line(text.c_str(), false);
}

} // namespace

// The option year and its salary are already part of the contract, so clearing the option mark is
// all it takes to keep them.
void execute_last_option_year(TEAM *team, PLAYER *player, bool by_player)
{
    if (!player)
        return;
    player->contract.option_type[option_slot_to_decide(player->contract)] = OPTION_NONE;
    VOND_STRING text;
    if (by_player) {
        text.set(player_move_label(*player).c_str());
        text.append(" has executed his last optional contract year.");
    } else {
        text.set("Executed the last optional contract year of ");
        text.append(player_move_label(*player));
        text.append(".");
    }
    record_option_decision(team, text);
}

void void_team_option_years(TEAM *team, PLAYER *player, bool by_player)
{
    if (!player)
        return;
    PLAYER_CONTRACT &contract = player->contract;
    // Slot and buyout are read before the years are cut, since the slot is derived from them: at
    // current_year 2 of 5 years it is 0, but with 3 years left in the contract it would come out
    // as 1.
    const int slot = option_slot_to_decide(contract);
    const int32_t buyout = contract.option_buyout[slot];
    // Refusing slot 0 drops both option years, 5 to 3, and refusing slot 1 drops one, 5 to 4. The
    // minimum keeps the unsigned year count from wrapping below 0.
    const int dropped = std::min<int>(slot == 0 ? 2 : 1, contract.years);
    contract.years = static_cast<uint8_t>(contract.years - dropped);
    // The years he no longer plays are no longer paid.
    for (int year = contract.years; year < CONTRACT_MAX_YEARS; ++year)
        contract.salary[year] = 0;
    VOND_STRING text;
    if (by_player) {
        text.set(player_move_label(*player).c_str());
        text.append(" voids his last optional contract year.");
    } else {
        text.set("Voided the team option year(s) of ");
        text.append(player_move_label(*player));
        if (buyout > 0) {
            VOND_STRING money(" for a buyout of %b.");
            money.replace_all("%b", app_state.database ? app_state.database->format_money(buyout).c_str() : "");
            text.append(money);
        } else {
            text.append(".");
        }
        // Charged only when the team voids the option; a player who leaves by his own choice costs
        // no buyout. The sum is made in 64 bits and held at INT32_MAX so that it can't overflow.
        if (team && buyout > 0) {
            const int64_t expenses = static_cast<int64_t>(team->finances.player_expenses) + buyout;
            team->finances.player_expenses = static_cast<int32_t>(std::min<int64_t>(expenses, INT32_MAX));
        }
    }
    contract.option_type[slot] = OPTION_NONE;
    // The year of slot 1 was dropped as well, so its option must not come due later.
    if (slot == 0)
        contract.option_type[1] = OPTION_NONE;
    record_option_decision(team, text);
}

void LEAGUE::decide_contract_options()
{
    if (!settles_contracts(*this))
        return;
    for_each_contract_player(*this, [this](TEAM *team, PLAYER *player) {
        const int slot = get_due_option_slot(*player);
        if (slot < 0)
            return;
        if (player->contract.option_type[slot] == CONTRACT_OPTION_VESTING)
            settle_vesting_option(team, player, slot, league_id);
        else
            settle_player_and_team_options(team, player, slot, season_year);
    });
}

// The two clauses are independent, so a player may earn both. A minimum of 0 means there is no
// such clause, and reaching the minimum exactly pays.
void LEAGUE::pay_incentive_bonuses()
{
    if (!settles_contracts(*this))
        return;
    for_each_contract_player(*this, [this](TEAM *team, PLAYER *player) {
        const PLAYER_CONTRACT &contract = player->contract;
        if (contract.minimum_pa > 0) {
            player->calc_season_batting_stats(league_id, 0, 0, 0, -1);
            if (player->batting_totals.pa >= contract.minimum_pa)
                team->finances.player_expenses += contract.minimum_pa_bonus;
        }
        if (contract.minimum_ip > 0) {
            player->calc_season_pitching_stats(league_id, 0, 0, 0, -1);
            if (player->pitching_totals.ip >= contract.minimum_ip)
                team->finances.player_expenses += contract.minimum_ip_bonus;
        }
    });
}
