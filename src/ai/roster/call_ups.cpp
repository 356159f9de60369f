// call_ups.cpp - the moves that carry out a top-level team's active roster.
#include "ai/roster/call_ups.h"

#include <vector>

#include "ai/organization/affiliates.h"
#include "ai/roster/active_roster.h"
#include "ai/roster/forty_man.h"
#include "ai/roster/levels.h"
#include "ai/roster/playoff_roster.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/season_events.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/roster_placement.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"

namespace {

constexpr int VETERAN_SERVICE_YEARS = 5;   // he may refuse an assignment
// Compared for equality together with the option used this year: with 3 used and one of them this
// year he can still go down without waivers.
constexpr int CALL_UPS_OPTIONS_USED_UP = 3;
constexpr int SIXTY_DAY_INJURY = 60;

// The days that call for every level to be looked at afresh, in the order
// they are asked for.
constexpr int FULL_REVIEW_EVENTS[] = {LE_OPENING_DAY, LE_ROSTER_EXPANSION, LE_INAUGURAL_DRAFT, LE_PLAYOFFS,
                                      LE_FIRST_YEAR_DRAFT};

// The text is joined straight onto the player's label, so it has to begin with a space.
void write_line(TEAM &team, const PLAYER &player, const char *text)
{
    VOND_STRING line(player_move_label(player));
    line.append(text);
    team.add_transaction_line(line.c_str(), player.was_on_active != 0, true);
}

// The chosen players still in the minors come up; every active player is
// active and done with any designation or rehab.
void call_up(TEAM &team)
{
    team.get_active_roster(true);
    // The working list is copied out first, so the placements below do not depend on team.players
    // staying as it is.
    std::vector<PLAYER *> active;
    for (int32_t i = 0; i < team.players.count(); ++i)
        if (PLAYER *player = team.players.get_as<PLAYER>(i))
            active.push_back(player);
    const SORTED_ROSTER_IDS own_roster(team.roster.read());
    for (PLAYER *player : active) {
        if (!own_roster.holds(player->player_id))
            team.place_on_active_roster(player);
        // Set for players already on the roster as well as for those coming up: designate() reads
        // this flag to tell who lost his place, so it must run after this loop.
        player->is_active = 1;
        player->designated_for_assignment = 0;
        player->designated_during_rehab = 0;
        player->rehab_days = 0;
    }
}

// What becomes of a player who lost his place on the active roster or the
// disabled list; true when he leaves the organisation's working list.
bool dispose_of(TEAM &team, const LEAGUE &league, PLAYER &player)
{
    // Asked before the injury, so a player who must be active is released even when he is hurt.
    if (player.must_be_active) {
        team.release_from_organization(&player, true);
        return true;
    }
    if (player.injury_is_injured) {
        // With 60 days left the second argument is true, with 59 it is false.
        team.place_on_disabled_list(&player, player.injury_left >= SIXTY_DAY_INJURY);
        return true;
    }
    // The refusal is only asked of a player with 5 or more service years; a veteran who accepts
    // goes on to the options test below.
    if (player.mlb_service_years >= VETERAN_SERVICE_YEARS && player.declines_assignment(0)) {
        if (league.rules_waiver_period_length == 0 || player.designated_for_assignment) {
            team.release_from_organization(&player, true);
            return true;
        }
        write_line(team, player, " was designated for assignment and placed on waivers (from active).");
        team.designate_and_waive(&player, false, false);
        // He stays in the working list while on waivers, so the reorganisation still sees him.
        return false;
    }
    if (league.rules_minor_league_options && player.options_used == CALL_UPS_OPTIONS_USED_UP && !player.option_used_this_year
        && !player.is_on_waivers) {
        write_line(team, player, " was designated for assignment and placed on irrevocable waivers.");
        team.designate_and_waive(&player, true, false);
    }
    // Anybody else goes down with the reorganisation.
    return false;
}

// Closes the gaps in place: if the second and fourth of five players leave, the others move to
// places 0 to 2 and the list shrinks to three, in the same order.
void designate(TEAM &team, const LEAGUE &league, std::vector<PLAYER *> &organization)
{
    size_t kept = 0;
    const SORTED_ROSTER_IDS disabled(team.disabled_list);   // as the pass began: only he leaves or joins it
    for (PLAYER *player : organization) {
        // Only a player who held a place before and now has neither kind is dealt with; one on
        // rehab or held by waivers is passed over and stays listed.
        const bool lost_place = !player->is_active && !disabled.holds(player->player_id)
                                && (player->was_on_active || player->was_on_dl) && player->rehab_days == 0
                                && !is_held_by_waivers(*player);
        if (lost_place && dispose_of(team, league, *player))
            continue;
        organization[kept++] = player;
    }
    organization.resize(kept);
}

// Any one of the listed events is enough; failing that, the 1st of a month counts only while the
// organisation is in season. With no world loaded the answer is false.
bool is_full_review_day(const TEAM &team)
{
    for (int type : FULL_REVIEW_EVENTS)
        if (has_open_event_today(team.league_id, type))
            return true;
    const WORLD *world = get_loaded_world();
    return world && world->current_date.day == 1 && is_organization_in_season(team);
}

// The league's own playoffs are asked first, then those of its association, if it has one.
bool plays_in_a_series(const TEAM &team, const LEAGUE &league)
{
    if (league.is_team_in_playoffs(team.team_id))
        return true;
    const DATABASE *database = get_loaded_database();
    const ASSOCIATION *association
        = database && league.association_id > 0 ? database->get_association(league.association_id) : nullptr;
    return association && association->is_team_in_playoffs(team.team_id);
}

}   // namespace

bool has_open_event_today(int32_t league_id, int type)
{
    const WORLD *world = get_loaded_world();
    return world && world->has_open_event_today(league_id, type);
}

// The order matters: the call-ups set the flags that the designations read, and the 40-man choice
// gives its sure places to the active and disabled lists as those steps leave them.
void complete_active_roster(TEAM &team, bool full_review)
{
    LEAGUE *league = get_loaded_league(team.league_id);
    // A reference to the shared list, so the players designate() drops are also gone for the
    // reorganisation below.
    std::vector<PLAYER *> &organization = active_roster_organization_list();
    call_up(team);
    const DATABASE *database = get_loaded_database();
    // Without a league, or during a mass update, nobody is released or waived and the list stays
    // whole.
    if (league && !(database && database->mass_update_in_progress))
        designate(team, *league, organization);
    // Later steps do not rely on this list: the 40-man trim gathers the organisation again for
    // itself, and the reorganisation is handed its own list.
    team.players.clear_elements();
    if (league && league->rules_secondary_roster_limit)
        trim_40_man_roster(&team);
    // A full review asked for by the caller stands; the date can only add one.
    if (!full_review)
        full_review = is_full_review_day(team);
    reorganize_levels(&team, organization, full_review);

    // Needs both roster limits set and a league without a parent; the series lookup comes last, so
    // it is made only when all the cheaper tests pass.
    if (league && league->postseason_roster_rules && league->parent_league_id == 0
        && league->rules_expanded_roster_limit && league->rules_active_roster_limit
        && league->league_state < LEAGUE_STATE_OFFSEASON && plays_in_a_series(team, *league))
        build_playoff_roster(&team);
}
