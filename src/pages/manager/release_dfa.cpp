// release_dfa.cpp - designated players whose period ran out leave, come back
// or go down to the first affiliate with room, one organisation at a time.
#include "pages/manager/release_dfa.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ai/organization/affiliates.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "utilities/program_log.h"

namespace {

// Morale events of a move inside the organisation.
constexpr int EVENT_SENT_DOWN = 22, EVENT_SENT_UP = 23, EVENT_SENT_TO_AFFILIATE_OF_PARENT = 24;

// A limit of 0 counts as no limit, and a league that can't be found is treated the same way, so
// such an affiliate takes a player however full it is.
bool affiliate_has_room(const DATABASE &database, const TEAM &affiliate)
{
    const LEAGUE *league = database.get_league(affiliate.league_id);
    const int limit = league ? league->rules_active_roster_limit : 0;
    if (limit == 0)
        return true;
    // An id of 0 is an empty slot, so only the other ids count. With a limit of 25, 24 ids leave
    // room and 25 do not.
    const auto held = std::count_if(std::begin(affiliate.roster), std::end(affiliate.roster),
                                    [](int32_t id) { return id != 0; });
    return held < limit;
}

// Takes the first hit in the order get_affiliates_by_level lists them; null when there is no
// affiliate or each one is full.
TEAM *first_affiliate_with_room(const DATABASE &database, const TEAM &team)
{
    PTRARRAY affiliates;
    get_affiliates_by_level(&team, &affiliates);
    for (int32_t i = 0; i < affiliates.count(); ++i)
        if (TEAM *affiliate = affiliates.get_as<TEAM>(i); affiliate && affiliate_has_room(database, *affiliate))
            return affiliate;
    return nullptr;
}

void release_designated(TEAM *team, PLAYER *player)
{
    team->release_from_organization(player, true);
}

// The new place is looked for before anything changes, so a player without one is released while
// his old team's lists are still untouched.
void assign_to_affiliate(DATABASE &database, TEAM *team, PLAYER *player)
{
    TEAM *affiliate = first_affiliate_with_room(database, *team);
    if (!affiliate) {
        release_designated(team, player);
        return;
    }
    // Kept before the transfer, because the event tests below need the team he came from.
    const int32_t old_team_id = player->team_id;
    TEAM *old_team = old_team_id ? database.get_team(old_team_id) : nullptr;
    if (old_team)
        old_team->remove_player_from_lists(true, player->player_id, false);
    // When the affiliate found is the team he is already on, there is no transfer and no morale
    // event; he only leaves its lists and is added again below.
    if (affiliate->team_id != old_team_id) {
        TEAM::transfer_within_organization(player, old_team_id, affiliate->team_id);
        // The parent test comes first, so a move down from the affiliate's direct parent gets its
        // own event whatever the levels are. After that a larger level number is the lower rung:
        // level 4 to level 3 is a move up, and equal levels give no event.
        if (old_team && old_team->team_id == affiliate->parent_team_id)
            player->add_player_event(EVENT_SENT_TO_AFFILIATE_OF_PARENT);
        else if (old_team && old_team->level > affiliate->level)
            player->add_player_event(EVENT_SENT_UP);
        else if (old_team && old_team->level < affiliate->level)
            player->add_player_event(EVENT_SENT_DOWN);
    }
    // settle_organization picks players by this flag; left set, he would be settled again on a
    // later run.
    player->designated_for_assignment = 0;
    affiliate->add_player_if_missing(player);
}

void settle_designated(DATABASE &database, TEAM *team, PLAYER *player)
{
    switch (choose_dfa_action(*player)) {
    case DFA_ACTION::RELEASE: release_designated(team, player); break;
    // Release is the fallback when the active roster does not take him.
    case DFA_ACTION::ACTIVATE:
        if (!team->place_on_active_roster(player))
            release_designated(team, player);
        break;
    case DFA_ACTION::ASSIGN: assign_to_affiliate(database, team, player); break;
    }
    const std::string line = std::string("Called team->release_player(p) for ") + team->name.c_str() + ", "
                             + player->get_full_name().c_str();
    add_to_log_file("MANAGER_HOME_PAGE::release_dfa", line.c_str());
}

void settle_organization(DATABASE &database, TEAM *team, int32_t days)
{
    // Fills team->players, which the copy below is made from, so it has to come first.
    team->get_organization_roster();
    // The settling changes the team's player list: walk a copy.
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (PLAYER *player = team->players.get_as<PLAYER>(i))
            players.push_back(player);
    // With days at 1, a player with 1 or 0 days left is settled now and one with 2 waits.
    for (PLAYER *player : players)
        if (player->designated_for_assignment && player->days_on_dfa_left <= days)
            settle_designated(database, team, player);
}

}  // namespace

DFA_ACTION choose_dfa_action(PLAYER &player)
{
    const bool claimed = player.claimed_team_id != 0;
    const bool waiver_days_left = player.days_on_waivers_left > 0;
    if (!player.contract.is_major) {
        // Tested before the waiver state: three options used, none of them this year, means
        // release even if he is not on waivers.
        if (player.options_used == 3 && !player.option_used_this_year)
            return DFA_ACTION::RELEASE;
        if (!player.is_on_waivers)
            return DFA_ACTION::ASSIGN;
        return claimed || waiver_days_left ? DFA_ACTION::RELEASE : DFA_ACTION::ASSIGN;
    }
    if (!player.is_on_waivers)
        return DFA_ACTION::ACTIVATE;
    if (claimed || waiver_days_left)
        return DFA_ACTION::RELEASE;
    // Reached only on waivers, with no claim and no days left, so the player is asked only when an
    // assignment is really possible.
    return player.declines_assignment(0) ? DFA_ACTION::ACTIVATE : DFA_ACTION::ASSIGN;
}

bool release_dfa(int32_t days)
{
    days = std::max<int32_t>(days, 0);
    DATABASE *database = get_loaded_database();
    WORLD *world = database ? database->world.get() : nullptr;
    if (!world)
        return true;
    for (int32_t l = 0; l < world->leagues.count(); ++l) {
        const LEAGUE *league = world->leagues.get(l);
        // Only top-level leagues are walked; players in the lower leagues are reached through the
        // organisation roster of their top-level team.
        if (!league || league->league_inactive || league->parent_league_id != 0)
            continue;
        PTRARRAY listed;
        league->get_teams(&listed, true);
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < listed.count(); ++i)
            if (TEAM *team = listed.get_as<TEAM>(i))
                teams.push_back(team);
        // Sorts by name, and by team id where two names are equal, so the order of settling does
        // not depend on how the league lists its teams.
        std::stable_sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
            const int order = std::strcmp(a->name.c_str(), b->name.c_str());
            return order != 0 ? order < 0 : a->team_id < b->team_id;
        });
        for (TEAM *team : teams)
            settle_organization(*database, team, days);
    }
    return true;
}
