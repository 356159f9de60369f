// ai_roster_moves.cpp - the defaults of the roster-move hooks.
#include "model/links/ai.h"
#include "model/links/link_choice.h"

#include <algorithm>
#include <cstring>

#include "app/app_state.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/roster_moves.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

void no_reaction(TEAM *, PLAYER *, bool, bool) {}
void no_roster_pass(TEAM *, bool, int, int) {}

// Zeroes the team's own strategy data, then that of each player in its organization. The team must
// not be null, as it is written to at once.
void clear_team_strategies(TEAM *team)
{
    std::memset(team->player_strategy, 0, sizeof team->player_strategy);
    std::memset(team->strategy_flags, 0, sizeof team->strategy_flags);
    std::memset(team->strategy_values, 0, sizeof team->strategy_values);
    // With no database loaded the work ends with the team's own arrays.
    if (!app_state.database)
        return;
    // Must come before the loop, which walks team->players and should see the organization's
    // roster there.
    team->get_organization_roster();
    for (int32_t i = 0; i < team->players.count(); ++i)
        clear_strategy_block(team->players.get_as<PLAYER>(i));
}

// Every contract passes, whatever its size or the team's money.
bool always_affordable(const TEAM *, const PLAYER_CONTRACT *) { return true; }
bool owns_no_pick(DRAFT *, int32_t, int32_t) { return false; }
void no_traded_pick(DRAFT *, int32_t, int32_t, int32_t, bool) {}

// Turns a staff slot number into the TEAM field that holds that coach's id. The number is the
// index itself, with a null entry at 0 so that slot 1 is general_manager, 6 is head_scout and 13
// is owner.
int32_t TEAM::*staff_slot_field(int slot)
{
    static constexpr int32_t TEAM::*FIELDS[] = {
        nullptr,           &TEAM::general_manager, &TEAM::manager,       &TEAM::bench_coach,
        &TEAM::pitching_coach, &TEAM::hitting_coach, &TEAM::head_scout,  &TEAM::scouts0,
        &TEAM::scouts1,    &TEAM::scouts2,         &TEAM::scouts3,       &TEAM::scouts4,
        &TEAM::doctor,     &TEAM::owner,
    };
    // Slots outside 1 to 13 give null, which both callers test. A longer table needs this bound
    // raised with it.
    return slot >= 1 && slot <= 13 ? FIELDS[slot] : nullptr;
}

void hire_into_slot(TEAM *team, COACH *coach, int slot, int32_t salary, int years)
{
    int32_t TEAM::*field = staff_slot_field(slot);
    // All three are checked before the first write, so a bad slot leaves team and coach untouched.
    if (!team || !coach || !field)
        return;
    coach->clear_offers();
    team->*field = coach->player_id;
    coach->contract_salary = salary;
    // The field is one byte. The clamp stores 300 years as 255 and -1 as 0; a bare cast would turn
    // 300 into 44.
    coach->contract_years = static_cast<uint8_t>(std::clamp(years, 0, 255));
    coach->occupation = static_cast<uint8_t>(slot);
    // The second argument is the organization: an affiliate with id 40 and parent 7 passes 40 and
    // 7, while team 7 without a parent passes 7 twice.
    coach->set_team(team->team_id, team->parent_team_id > 0 ? team->parent_team_id : team->team_id,
                    team->league_id);
}

// An id of 0 marks an empty slot. A null team or unknown slot answers false, so nobody is sought
// for it.
bool slot_is_vacant(const TEAM *team, int slot)
{
    int32_t TEAM::*field = staff_slot_field(slot);
    return team && field && team->*field == 0;
}

constexpr AI_ROSTER_MOVES_LINK DEFAULT_ROSTER_MOVES_LINK = {
    no_reaction, no_roster_pass, clear_team_strategies, always_affordable, owns_no_pick, no_traded_pick,
    hire_into_slot, slot_is_vacant,
};

} // namespace

AI_ROSTER_MOVES_LINK ai_roster_moves_link = DEFAULT_ROSTER_MOVES_LINK;

void install_ai_roster_moves_link(const AI_ROSTER_MOVES_LINK *link)
{
    const AI_ROSTER_MOVES_LINK &d = DEFAULT_ROSTER_MOVES_LINK;
    AI_ROSTER_MOVES_LINK &l = ai_roster_moves_link;
    // A null link is turned into a null member on each line, so it ends in the same default as a
    // member left unset.
    l.react_to_player_move = installed_or(link ? link->react_to_player_move : nullptr, d.react_to_player_move);
    l.manage_roster = installed_or(link ? link->manage_roster : nullptr, d.manage_roster);
    l.clear_strategies = installed_or(link ? link->clear_strategies : nullptr, d.clear_strategies);
    l.can_afford_contract = installed_or(link ? link->can_afford_contract : nullptr, d.can_afford_contract);
    l.team_has_pick_in_round = installed_or(link ? link->team_has_pick_in_round : nullptr, d.team_has_pick_in_round);
    l.add_traded_pick = installed_or(link ? link->add_traded_pick : nullptr, d.add_traded_pick);
    l.hire_staff_member = installed_or(link ? link->hire_staff_member : nullptr, d.hire_staff_member);
    l.needs_staff_member = installed_or(link ? link->needs_staff_member : nullptr, d.needs_staff_member);
}
