// league_season_contracts.cpp - the offseason's turnover of contracts: the
// minor leagues' contracts at the offseason start, and the filing day that
// ages every contract and renews, extends or ends the ones that run out.
#include "model/leagues/league.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league_season_contract_steps.h"
#include "model/leagues/service_time.h"
#include "model/links/news.h"
#include "model/links/news_owner.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

// Rolls contracts over in two passes that both mark season_end_contracts_done.
// process_minor_league_contracts deals with non-major contracts in the organizations of teams
// without a parent team. process_expiring_contracts sends major contracts to age_major_contract
// and the others to age_minor_contract, then creates the international free agents and updates the
// market factor. The helpers replace player->contract in place, and a waiting extension wins over
// other outcomes. New contracts are installed before their texts are written, because the texts
// read player->contract.
constexpr int DEFAULT_MINOR_LEAGUE_FA_YEARS = 6;
constexpr uint8_t SEASON_CONTRACTS_TRANSACTION_LEFT_TEAM = 8;
constexpr uint8_t TRANSACTION_RESERVED = 9;

// Appends to the text already begun by the caller, so the caller supplies the opening words.
// Without a database the total is written as a plain number instead of formatted money.
void season_contracts_write_money_sentence(VOND_STRING *text, int years, const char *middle, int32_t total, const char *end)
{
    text->append_int(years);
    text->append(middle);
    text->append(app_state.database ? app_state.database->format_money(total) : VOND_STRING(total));
    text->append(end);
}

// The 40-man roster's first free slot; false when it is full.
bool place_on_40_man_list(TEAM *team, int32_t player_id)
{
    if (team->is_40_man_roster_full())
        return false;
    // A roster entry of 0 is a free slot. The loop takes slots by reference, so the assignment
    // changes the team's own list.
    for (int32_t &slot : team->roster_40_man)
        if (slot == 0) {
            slot = player_id;
            return true;
        }
    return false;
}

void set_ids(const LEAGUE &league, const TEAM &team, PLAYER *player, PLAYER_CONTRACT *contract)
{
    contract->contract_league_id = league.league_id;
    contract->player_id = player->player_id;
    contract->contract_team_id = team.team_id;
}

// Gives one more year at the last salary, raised to the league minimum where needed. With a
// minimum of 480000, a final salary of 450000 renews at 480000 and one of 600000 stays at 600000.
void renew_automatically(const LEAGUE &league, TEAM *team, PLAYER *player)
{
    const PLAYER_CONTRACT &old = player->contract;
    // The year count is capped before it becomes an index, so the read stays inside the salary
    // array. A contract of 0 years yields 0, which lets the minimum decide. This must be read
    // before player->contract is overwritten, since old refers to it.
    const int32_t last = old.years > 0 ? old.salary[std::min<int>(old.years, CONTRACT_MAX_YEARS) - 1] : 0;
    PLAYER_CONTRACT renewal;
    set_ids(league, *team, player, &renewal);
    renewal.years = 1;
    renewal.salary[0] = std::max(league.rules_minimum_salary, last);
    // Dating the renewal in the coming season makes age_major_contract skip it if the player comes
    // up again in the same season.
    renewal.season_year = league.season_year + 1;
    player->contract = renewal;
    write_contract_award_texts(team, player, false);
}

// Moves the extension into the current contract, restarting it at year 0 of the next season. The
// stored extension is then emptied so that it cannot start a second time. The ids are left as the
// extension carried them; age_minor_contract sets them itself.
void take_extension(const LEAGUE &league, PLAYER *player)
{
    player->contract = player->contract_extension;
    player->contract.season_year = league.season_year + 1;
    player->contract.current_year = 0;
    player->contract_extension = PLAYER_CONTRACT();
}

// Called after each outcome of let_free_agent_go, so the first test drops the players who stayed
// by accepting arbitration. Tiers 3 to 5 trigger the ordinary story, 6 and above the good-player
// story, and lower tiers get only the transaction.
void file_for_free_agency_story(LEAGUE &league, TEAM *team, PLAYER *player, int tier)
{
    if (!player->free_agent)
        return;
    if (tier >= 3)
        storyline_trigger_link.trigger_storyline_event(tier >= 6 ? STORYLINE_TRIGGER_EVENT::GOOD_PLAYER_FILES_FOR_FA
                                                                 : STORYLINE_TRIGGER_EVENT::PLAYER_FILES_FOR_FA,
                                                       app_state.database, &league,
                                                       storyline_subject(player, STORYLINE_DATA_OBJECT_TYPE::PLAYER),
                                                       {}, {});
    league.add_transaction(player->player_id, 0, SEASON_CONTRACTS_TRANSACTION_LEFT_TEAM, team->team_id, "");
}

// The free agent whose team offered arbitration may accept it, mostly when
// he is old and no longer wanted elsewhere.
void let_free_agent_go(LEAGUE &league, TEAM *team, PLAYER *player)
{
    const int tier = player->get_ability_tier();
    if (!league.rules_fa_compensation) {
        team->make_free_agent(player, false);
    } else if (team->human_team && !player->offered_arbitration) {
        team->make_free_agent(player, false);
        player->free_agent_type = FA_COMPENSATION_NONE;
    } else {
        // A human team gets here only with its offer already made, so this sets the flag for
        // computer teams. The next test withdraws a computer team's offer to, for example, a type
        // B player of tier 3 aged 30.
        player->offered_arbitration = 1;
        if (!team->human_team && player->free_agent_type == FA_COMPENSATION_TYPE_B && tier < 4 && player->age > 29)
            player->offered_arbitration = 0;
        bool accepts = false;
        // Acceptance needs a compensation type, a standing offer, a tier below 6 and an age above
        // 33. At 34 only the roll of 1 can bring it about; at 35 with tier 3 a coin flip gives a
        // second chance. The roll comes before the age and tier limits, so reordering the tests
        // would change how many random numbers are drawn.
        if (player->free_agent_type > FA_COMPENSATION_NONE && player->offered_arbitration)
            accepts = (get_random_number(10) == 1 || (tier < 4 && player->age > 34 && coin_flip())) && tier < 6
                      && player->age > 33;
        if (accepts) {
            PLAYER_CONTRACT one_year;
            league.compute_one_year_contract(player, &one_year, false);
            set_ids(league, *team, player, &one_year);
            one_year.is_major = 1;
            player->contract = one_year;
            player->arbitration_offer = 0;
            player->arbitration_demand = 0;
            player->offered_arbitration = 0;
            write_contract_award_texts(team, player, true);
            if (team->human_team)
                news_owner_link.send_arbitration_result_message(team, player, false, true, false);
        } else {
            team->make_free_agent(player, false);
            // After a refusal a human team's offer flag stays set. A computer team's is cleared
            // for players without compensation, for eligible ones below tier 4, and on a coin flip
            // for type B players below tier 5.
            if (team->human_team)
                news_owner_link.send_arbitration_result_message(team, player, false, true, true);
            else if (player->free_agent_type == FA_COMPENSATION_NONE
                     || (player->free_agent_type == FA_COMPENSATION_TYPE_B && tier < 5 && coin_flip())
                     || (player->free_agent_type == FA_COMPENSATION_ELIGIBLE && tier < 4))
                player->offered_arbitration = 0;
        }
    }
    file_for_free_agency_story(league, team, player, tier);
}

// Without free agency the league's own rules write the next contract.
void replace_contract(LEAGUE &league, TEAM *team, PLAYER *player)
{
    PLAYER_CONTRACT next;
    if (league.reserve_clause_era) {
        player->make_league_contract(&next, league.league_id, true, false);
        league.add_transaction(player->player_id, player->organization_id, TRANSACTION_RESERVED, 0, "");
    } else {
        int32_t salary = 0;
        int years = 0;
        // Only the demanded salary is used; the contract runs one year whatever length the demand
        // names.
        player->compute_market_demand(league.league_id, true, &salary, &years);
        next.years = 1;
        next.salary[0] = salary;
    }
    set_ids(league, *team, player, &next);
    next.season_year = league.season_year + 1;
    next.current_year = 0;
    player->contract = next;
}

void age_major_contract(LEAGUE &league, TEAM *team, PLAYER *player)
{
    PLAYER_CONTRACT &contract = player->contract;
    // A contract dated after this season has not begun, so it does not lose a year.
    if (contract.season_year > league.season_year)
        return;
    ++contract.current_year;
    // current_year counts from 0, so a three-year contract going from 1 to 2 continues, while one
    // going from 2 to 3 has run out and falls to the choices below. Their order matters, as the
    // first that fits decides.
    if (contract.current_year < contract.years)
        return;
    if (player->contract_extension.years > 0) {
        take_extension(league, player);
    } else if (league.is_under_team_control(player->player_id)) {
        // A player under team control is renewed if he played this season and is on the active
        // roster, or if he is on the disabled list. Otherwise his contract becomes a minor-league
        // one of 0 years.
        const bool renewed = (played_this_season(league, *player) && team->is_on_active_roster(player->player_id))
                             || team->is_on_disabled_list(player->player_id, false);
        if (renewed) {
            renew_automatically(league, team, player);
        } else {
            contract.is_major = 0;
            contract.years = 0;
            contract.current_year = 0;
        }
    } else if (league.is_arbitration_eligible(player->player_id)) {
        // Takes back the increment made above for a player who has already received arbitration: a
        // one-year contract goes from 0 to 1 and back to 0, so it still has its year to run.
        if (player->has_received_arbitration)
            --contract.current_year;
    } else if (league.is_free_agent_eligible(player->player_id)) {
        let_free_agent_go(league, team, player);
    } else {
        replace_contract(league, team, player);
    }
}

// A signed minor-league player's extension starts; a major-league one
// needs a 40-man place, else he is designated for assignment.
void age_minor_contract(LEAGUE &league, TEAM *team, PLAYER *player)
{
    if (player->contract_extension.years > 0) {
        take_extension(league, player);
        set_ids(league, *team, player, &player->contract);
        // A first salary of 0 marks the extension as a minor-league contract, which needs no
        // 40-man place.
        if (player->contract.salary[0] == 0) {
            player->contract.is_major = 0;
        } else if (!team->is_on_40_man_roster(player->player_id)) {
            if (!place_on_40_man_list(team, player->player_id))
                player->designated_for_assignment = 1;
        }
        return;
    }
    const int minimum_years = league.rules_minor_league_fa_minimum_years;
    if (minimum_years <= 0 || team->is_on_40_man_roster(player->player_id))
        return;
    // Either difference is enough. With a minimum of 6, a player with 8 professional, 4 secondary
    // and 1 major-league years stays on the first test (4) but leaves on the second (7).
    if (player->pro_service_years - player->secondary_service_years >= minimum_years
        || player->pro_service_years - player->mlb_service_years >= minimum_years)
        team->make_free_agent(player, false);
}

} // namespace

std::vector<PLAYER *> organization_players(TEAM *team)
{
    // The refill must come first, because team->players holds whatever was last loaded into it.
    // The returned vector only borrows the players, and null entries are left out.
    team->get_organization_roster();
    std::vector<PLAYER *> list;
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (PLAYER *player = team->players.get_as<PLAYER>(i))
            list.push_back(player);
    return list;
}

bool played_this_season(const LEAGUE &league, const PLAYER &player)
{
    return player.has_batting_stats_for_year(league.season_year, ANY_SUB_LEAGUE, league.league_id);
}

void write_contract_award_texts(TEAM *team, PLAYER *player, bool through_arbitration)
{
    const int years = player->contract.years;
    const int32_t total = player->contract.get_total_value();
    const char *how = through_arbitration ? "arbitration" : "automatic renewal";
    VOND_STRING line(get_position_name(player->get_position_or_role(), false, false).c_str());
    line.append(" ");
    line.append(player->get_html_link());
    line.append(" received a ");
    VOND_STRING middle("-year contract through ");
    middle.append(how);
    middle.append(" worth a total of ");
    season_contracts_write_money_sentence(&line, years, middle.c_str(), total, ".");
    team->add_transaction_line(line.c_str(), player->contract.is_major, true);

    VOND_STRING history("Received a ");
    VOND_STRING end(" through ");
    end.append(how);
    end.append(".");
    season_contracts_write_money_sentence(&history, years, "-year contract worth a total of ", total, end.c_str());
    player->add_history_entry(history.c_str(), HISTORY_GENERAL);
}

void LEAGUE::process_minor_league_contracts()
{
    // A league with a parent uses the parent's rule, and one without uses 6 years. If the parent
    // cannot be found the minimum is 0, which ends the pass before the done flag is set.
    const LEAGUE *parent = parent_league_id > 0 && world ? world->get_league(parent_league_id) : nullptr;
    const int minimum_years = parent ? parent->rules_minor_league_fa_minimum_years
                              : parent_league_id > 0 ? 0
                                                     : DEFAULT_MINOR_LEAGUE_FA_YEARS;
    if (minimum_years == 0)
        return;
    season_end_contracts_done = 1;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        if (team->parent_team_id != 0)
            continue;
        for (PLAYER *player : organization_players(team)) {
            if (player->free_agent || player->retired || player->contract.is_major)
                continue;
            if (player->contract_extension.years > 0) {
                take_extension(*this, player);
                // The extension may carry the major-league mark, so it is cleared after the copy
                // to keep the player on a minor-league contract.
                player->contract.is_major = 0;
            } else if (player->pro_service_years - player->secondary_service_years >= minimum_years) {
                team->make_free_agent(player, false);
            }
        }
    }
}

void LEAGUE::process_expiring_contracts()
{
    if (parent_league_id > 0 || !rules_financials)
        return;
    season_end_contracts_done = 1;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        for (PLAYER *player : organization_players(team)) {
            if (player->free_agent || player->retired)
                continue;
            if (player->contract.is_major)
                age_major_contract(*this, team, player);
            else
                age_minor_contract(*this, team, player);
            // Cleared only after the contract is aged, because the arbitration branch of
            // age_major_contract reads it.
            player->has_received_arbitration = 0;
        }
    }
    create_international_free_agents();
    update_salary_market_factor(this);
}
