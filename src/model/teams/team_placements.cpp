// team_placements.cpp - a player held by the team goes onto one of its
// working lists: the playoff, active, 40-man or reserve roster.
#include "model/teams/team.h"

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/links/ai_roster_upkeep.h"
#include "model/links/news_waivers.h"
#include "model/people/player.h"
#include "model/teams/roster_placement.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Each placement checks its conditions, writes the player's id into a roster array and brings his
// flags and the transaction log into line. The active placement does the most: it may move him
// between teams, then ends a pending waiver claim and settles his contract. Playoff and 40-man
// limits come from the top league, the active limit from the team's own league. The reserve
// placement tests no limit and works by taking him off lists.
constexpr int PLACEMENTS_EVENT_DESIGNATED = 24;
constexpr int EVENT_PLACED_ON_ACTIVE_ROSTER = 25;

// The league's own playoffs are asked first, then those of its association. Without a database or
// an association the answer is no.
bool in_current_playoffs(const TEAM &team, const LEAGUE &league)
{
    if (league.is_team_in_playoffs(team.team_id))
        return true;
    const DATABASE *database = app_state.database;
    const ASSOCIATION *association =
        database && league.association_id > 0 ? database->get_association(league.association_id) : nullptr;
    return association && association->is_team_in_playoffs(team.team_id);
}

// The active-roster limit of a top team; 0 means none.
int active_limit(const TEAM &team, const LEAGUE &league)
{
    int limit = league.rules_active_roster_limit;
    // Expansion lifts the limit except for a team in the playoffs of a league without postseason
    // roster rules. With limits of 26 and 40, such a team stays at 26 while the others get 40.
    if (league.rosters_expanded
        && !(league.league_state == LEAGUE_STATE_PLAYOFFS && !league.postseason_roster_rules
             && in_current_playoffs(team, league)))
        limit = league.rules_expanded_roster_limit;
    // Tested last, so in spring training a secondary limit above 0 overrides both limits chosen
    // before.
    if (league.league_state == LEAGUE_STATE_SPRING_TRAINING && league.rules_secondary_roster_limit > 0)
        limit = league.rules_secondary_roster_limit;
    return limit;
}

// A revocable claim ends when the waiving team puts him on its active
// roster; open and irrevocable waivers stay.
void withdraw_pending_claim(PLAYER *player)
{
    if (!player->is_on_waivers || player->claimed_team_id <= 0 || player->irrevocable_waivers)
        return;
    TEAM *claiming = find_roster_team(player->claimed_team_id);
    // Only a human-run claiming team gets the message; the waiver status is cleared either way,
    // even when that team is not found.
    if (claiming && is_run_by_human(*claiming))
        news_waivers_link.send_waiver_claim_withdrawn_message(find_roster_team(player->organization_id), claiming,
                                                              player);
    player->clear_waiver_status();
}

bool is_opening_day(const LEAGUE &league)
{
    const DATABASE *database = app_state.database;
    return database && database->world && database->world->current_date.same_day(league.start_date);
}

// A player without a paid major-league year gets the top league's minimum
// for one year once he joins a major-league active roster in the season.
void settle_active_contract(const TEAM &team, PLAYER *player)
{
    PLAYER_CONTRACT &contract = player->contract;
    // The option becomes a major contract before the pay test below, so a player with an option
    // and a salary this year counts as paid. This happens even when no league is found.
    if (contract.ml_option) {
        contract.is_major = 1;
        contract.ml_option = 0;
    }
    const LEAGUE *league = find_roster_league(team.league_id);
    const LEAGUE *top = top_level_league_of(team);
    if (!league || !top)
        return;
    // A year past the salary array falls back to the first entry, which keeps the index below
    // CONTRACT_MAX_YEARS.
    const int year = contract.current_year < CONTRACT_MAX_YEARS ? contract.current_year : 0;
    const bool unpaid = !contract.is_major || contract.salary[year] <= 0;
    const bool in_season =
        league->league_state == LEAGUE_STATE_REGULAR_SEASON || league->league_state == LEAGUE_STATE_PLAYOFFS;
    if (!unpaid || league->feeder_for_league_id != 0 || !league->rules_financials || !in_season
        || is_opening_day(*league))
        return;
    // The old contract is dropped whole, so none of its years or salaries carry over into the
    // one-year deal.
    contract = PLAYER_CONTRACT{};
    contract.years = 1;
    contract.salary[0] = top->rules_minimum_salary;
    contract.contract_team_id = team.team_id;
    contract.season_year = top->season_year;
}

} // namespace

bool TEAM::add_to_playoff_roster(PLAYER *player)
{
    if (!player)
        return false;
    const LEAGUE *top = top_level_league_of(*this);
    // The base active limit counts here, whatever expansion or spring training allow; 0 means no
    // limit.
    if (top && top->rules_active_roster_limit > 0 && count_playoff_roster() >= top->rules_active_roster_limit)
        return false;
    // A player not yet eligible uses up one replacement and becomes eligible, so a later call for
    // him costs no second one. With 2 allowed, the first such player leaves 1.
    if (!player->playoff_eligible()) {
        if (playoff_replacements_allowed <= 0 || !player->playoff_replacement_eligible())
            return false;
        --playoff_replacements_allowed;
        player->playoff_eligible() = 1;
    }
    if (holds_roster_id(playoff_roster, player->player_id))
        return true;
    return put_in_roster_slot(playoff_roster, player->player_id);
}

int TEAM::get_active_roster_limit() const
{
    const LEAGUE *league = find_roster_league(league_id);
    // An affiliate, or a team whose league is not found, gets 0, which reads as no limit.
    return parent_team_id == 0 && league ? active_limit(*this, *league) : 0;
}

bool TEAM::place_on_active_roster(PLAYER *player)
{
    if (!player)
        return false;
    const LEAGUE *league = find_roster_league(league_id);
    // A player already on the list skips the limit and the slots but still has his flags and
    // contract refreshed below.
    if (!is_on_active_roster(player->player_id)) {
        if (parent_team_id == 0 && league) {
            const int limit = active_limit(*this, *league);
            if (limit > 0 && count_active_roster() >= limit)
                return false;
        }
        // A newcomer needs a slot on the full roster first; a refusal here comes before any of his
        // own fields change.
        if (player->team_id != team_id && !holds_roster_id(roster.read(), player->player_id)
            && !put_in_roster_slot(roster.edit(), player->player_id))
            return false;
        put_in_roster_slot(active_roster, player->player_id);   // a full list does not refuse
    }
    if (player->team_id != 0 && player->team_id != team_id) {
        // The old team is found through the player's team_id, so its lists must be dealt with
        // before set_team overwrites that id.
        if (TEAM *old_team = find_roster_team(player->team_id)) {
            transfer_within_organization(player, old_team->team_id, team_id);
            old_team->remove_player_from_lists(true, player->player_id, true);
        }
        player->set_team(team_id, parent_team_id != 0 ? parent_team_id : team_id, league_id);
        player->free_agent = 0;
        player->changed = 1;
        if (!holds_roster_id(roster.read(), player->player_id))
            put_in_roster_slot(roster.edit(), player->player_id);
    } else {
        VOND_STRING text("Placed ");
        text.append(player_move_label(*player));
        text.append(" on the active roster.");
        add_transaction_line(text.c_str(), true, true);
    }
    assign_uniform_number(player);
    // Must run before designated_for_assignment is cleared below, or a player coming back from
    // designation would get the event too.
    if (parent_team_id == 0 && !player->designated_for_assignment)
        player->add_player_event(EVENT_PLACED_ON_ACTIVE_ROSTER);
    player->compute_role_expectation();
    player->designated_for_assignment = 0;
    player->designated_during_rehab = 0;
    player->days_on_dfa_left = 0;
    player->injury_dl_left = 0;
    player->rehab_days = 0;
    withdraw_pending_claim(player);
    player->is_active = 1;
    settle_active_contract(*this, player);
    return true;
}

bool TEAM::place_on_40_man_roster(PLAYER *player)
{
    // A player already on the list gets false here, whereas the playoff and active placements
    // accept him.
    if (!player || is_on_40_man_roster(player->player_id))
        return false;
    const LEAGUE *top = top_level_league_of(*this);
    if (top && top->rules_secondary_roster_limit > 0 && count_40_man_roster() >= top->rules_secondary_roster_limit)
        return false;
    if (!put_in_roster_slot(roster_40_man, player->player_id))
        return false;
    player->is_on_secondary = 1;
    VOND_STRING text("Placed ");
    text.append(player_move_label(*player));
    text.append(" on the 40-man roster.");
    add_transaction_line(text.c_str(), false, true);
    return true;
}

bool TEAM::place_on_reserve_roster(PLAYER *player)
{
    // The result is true on every path, null included, so it tells a caller nothing about whether
    // a move took place.
    if (!player)
        return true;
    VOND_STRING text("Placed ");
    text.append(player_move_label(*player));
    text.append(" on the reserve roster.");
    add_transaction_line(text.c_str(), false, true);
    player->add_player_event(PLACEMENTS_EVENT_DESIGNATED);
    remove_player_from_lists(false, player->player_id, true);
    // Runs after the removal, so that the flags are worked out from the changed lists.
    ai_roster_upkeep_link.update_roster_flags(this);
    return true;
}
