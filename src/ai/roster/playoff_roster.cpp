// playoff_roster.cpp - the playoff roster's candidates, its computer-built
// and human fills, and injury replacements.
#include "ai/roster/playoff_roster.h"

#include <algorithm>
#include <vector>

#include "ai/roster/active_roster.h"
#include "ai/roster/keep_bonus.h"
#include "ai/roster/template.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

// Added to the keep bonus, not used in its place: an active player with a keep bonus of 0.02 is
// raised by 0.07.
constexpr double ACTIVE_SHARE = 0.05;
// Sits between the fielding codes below it and the pitcher roles above it, and covers() accepts
// nobody for it.
constexpr int DESIGNATED_HITTER_CODE = 10;
constexpr int COVERS_AS_REPLACEMENT = 11;   // the defensive rating a fallback replacement needs
// Both ends are visited, so codes 2 to 10 are cleared for each lineup kind.
constexpr int DEPTH_CHART_FIRST = 2;
constexpr int DEPTH_CHART_LAST = 10;

// Working storage shared by every team in turn: the contents belong to the last call, so two teams
// cannot be worked on at once.
std::vector<PLAYER *> playoff_kept;
std::vector<PLAYER *> playoff_candidates;
SELECTION_POOL playoff_pool;

// Null for an empty slot (id 0) and when no database is loaded, so callers test the result.
PLAYER *playoff_player_of(int32_t id)
{
    const DATABASE *database = get_loaded_database();
    return id > 0 && database ? database->get_player(id) : nullptr;
}

// Out of every lineup, depth chart and pitching-staff slot.
void strip_from_game_set_up(TEAM &team, int32_t id)
{
    for (int kind = 0; kind < LINEUP_KINDS; ++kind) {
        // The spot is blanked where it stands, so the spots after it keep their index.
        for (LINEUP_SPOT &spot : team.lineups[kind])
            if (spot.player_id == id)
                spot = LINEUP_SPOT{};
        for (int position = DEPTH_CHART_FIRST; position <= DEPTH_CHART_LAST; ++position)
            team.remove_from_depth_chart(kind, position, id, true);
        team.remove_from_lineup(kind, id);
    }
    team.remove_from_pitching_staff(id);
}

// Descending by the player's own overall value, ties to the higher id.
void sort_by_own_value(std::vector<PLAYER *> &players)
{
    // The id makes the order total: std::sort is not stable, and equal values would otherwise come
    // out in no fixed order. With equal values, id 40 goes before id 12.
    std::sort(players.begin(), players.end(), [](const PLAYER *a, const PLAYER *b) {
        if (a->values.overall_value != b->values.overall_value)
            return a->values.overall_value > b->values.overall_value;
        return a->player_id > b->player_id;
    });
}

// Keeps the list's order but drops empty slots, so the result holds no null and may be shorter
// than the list.
std::vector<PLAYER *> players_of(const int32_t (&list)[TEAM_ROSTER_SLOTS])
{
    std::vector<PLAYER *> players;
    for (int32_t id : list)
        if (PLAYER *player = playoff_player_of(id))
            players.push_back(player);
    return players;
}

// Someone already eligible is refused, so the mark set by make_replacement keeps one player from
// being named twice.
bool qualifies(const PLAYER &player)
{
    return !player.playoff_eligible() && player.playoff_replacement_eligible() && !player.injury_is_injured;
}

// One code serves both kinds of player: a pitcher is compared by his role and never by his
// position.
bool matches_exactly(const PLAYER &player, int position)
{
    return (player.position == POSITION_PITCHER ? player.role : player.position) == position;
}

// Code 13 takes any pitcher whatever his role, code 6 takes anyone rated 11 or better there, and
// code 10 takes nobody, which leaves it to exact matches.
bool covers(const PLAYER &player, int position)
{
    if (position > DESIGNATED_HITTER_CODE)
        return player.position == POSITION_PITCHER;
    return position < DESIGNATED_HITTER_CODE
           && player.get_defensive_rating(false, true, position) >= COVERS_AS_REPLACEMENT;
}

// The qualifying players in the order they are tried: every exact match
// first, then those who can cover the position.
std::vector<PLAYER *> replacements_in_order(const std::vector<PLAYER *> &players, int position)
{
    std::vector<PLAYER *> order;
    for (PLAYER *player : players)
        if (qualifies(*player) && matches_exactly(*player, position))
            order.push_back(player);
    for (PLAYER *player : players)
        if (qualifies(*player) && !matches_exactly(*player, position) && covers(*player, position))
            order.push_back(player);
    return order;
}

void make_replacement(TEAM &team, PLAYER &player)
{
    player.playoff_eligible() = 1;
    --team.playoff_replacements_allowed;
}

// Refills the team's working list with the whole organisation, so the caller has to gather its
// candidates again afterwards.
bool has_playoff_eligible_player(TEAM &team)
{
    team.get_organization_roster();
    for (int32_t i = 0; i < team.players.count(); ++i)
        if (team.players.get_as<PLAYER>(i)->playoff_eligible())
            return true;
    return false;
}

}   // namespace

void get_playoff_candidates(TEAM *team)
{
    if (!team)
        return;
    team->players.clear_elements();
    team->get_organization_roster();
    // The keepers are set aside first because the list being read is the one that is refilled
    // below.
    playoff_kept.clear();
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        // Both conditions must hold to leave him out: on the disabled list with 0 + 3 days he is
        // dropped, with 0 + 0 he stays, and an injured player not on the list stays too.
        if (player && player->playoff_eligible()
            && !(player->is_on_dl && player->injury_left + player->injury_dl_left > 0))
            playoff_kept.push_back(player);
    }
    team->players.clear_elements();
    for (PLAYER *player : playoff_kept)
        team->players.add(player);
}

void build_playoff_roster(TEAM *team)
{
    if (!team)
        return;
    get_playoff_candidates(team);
    // A league read from a file older than the stored marks, loaded after
    // its roster expansion, has nobody eligible, and the team would enter the
    // playoffs with nobody. It is marked as of today, as a human team's empty
    // fill is.
    if (team->players.count() == 0) {
        // An empty list can also mean that every eligible player is on the disabled list; the
        // existing marks are then left alone.
        if (!has_playoff_eligible_player(*team))
            team->mark_playoff_eligible_players();
        get_playoff_candidates(team);
    }
    std::fill(std::begin(team->playoff_roster), std::end(team->playoff_roster), 0);
    // The old roster is already zeroed here, so a team without candidates ends with an empty one.
    if (team->players.count() == 0)
        return;
    LEAGUE *league = get_loaded_league(team->league_id);
    playoff_candidates.clear();
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        player->roster_slot = player->get_best_position(false);
        // Copied before the share is applied, so it keeps the unraised value.
        player->gm_scratch_value = player->gm_values.overall_value;
        double share = team->is_on_active_roster(player->player_id) ? ACTIVE_SHARE : 0;
        if (league)
            share += compute_roster_keep_bonus(*league, *player);
        raise_roster_values(*player, share);
        if (!is_kept_off_roster(*team, league, *player))
            playoff_candidates.push_back(player);
        // Cleared last, and also for those kept off, so the keep bonus and the check above still
        // run with the mark set.
        player->just_signed = 0;
    }
    // The choices are indexes into playoff_pool, so the pool must stay unchanged until the ids are
    // copied out below.
    const ROSTER_SELECTION &run =
        choose_roster(*team, playoff_candidates, active_roster_target(league), PLAYOFF_ROSTER_SELECTION, &playoff_pool);
    int slot = 0;
    for (const SELECTION_CHOICE &choice : run.chosen())
        team->playoff_roster[slot++] = playoff_pool.entry(choice.entry).player_id;
}

bool set_playoff_roster_from_active(TEAM *team)
{
    if (!team)
        return false;
    const LEAGUE *league = get_loaded_league(team->league_id);
    // Without a limit the roster size every other roster of the front office
    // uses, so that nobody enters the playoffs with an empty roster.
    const int limit = league && league->rules_active_roster_limit ? league->rules_active_roster_limit
                                                                    : DEFAULT_ROSTER_SIZE;
    std::fill(std::begin(team->playoff_roster), std::end(team->playoff_roster), 0);
    team->get_active_roster(true);
    int written = 0;
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        if (!player)
            continue;
        // Eligible players past the limit are stripped as well: with a limit of 26 and 28
        // eligible, the last two in slot order go.
        if (player->playoff_eligible() && written < limit)
            team->playoff_roster[written++] = player->player_id;
        else
            strip_from_game_set_up(*team, player->player_id);
    }
    return written > 0;
}

void name_playoff_replacement(TEAM *team, int position)
{
    if (!team)
        return;
    const LEAGUE *league = get_loaded_league(team->league_id);
    // Without a loaded league this is false, and the search starts from the team's full roster.
    const bool has_40_man = league && league->rules_secondary_roster_limit > 0;
    std::vector<PLAYER *> first = players_of(has_40_man ? team->active_roster : team->roster.read());
    sort_by_own_value(first);
    const std::vector<PLAYER *> first_order = replacements_in_order(first, position);
    // Nobody has to be moved for this group, so the first in order is taken at once.
    if (!first_order.empty()) {
        make_replacement(*team, *first_order.front());
        return;
    }
    std::vector<PLAYER *> second;
    for (int32_t affiliate_id : team->affiliate_team_ids)
        if (const TEAM *affiliate = affiliate_id > 0 ? get_loaded_team(affiliate_id) : nullptr)
            for (PLAYER *player : players_of(affiliate->roster))
                if (!team->is_on_active_roster(player->player_id))
                    second.push_back(player);
    // All affiliates are ranked together, so value decides and not the affiliate a player comes
    // from.
    sort_by_own_value(second);
    for (PLAYER *player : replacements_in_order(second, position)) {
        // One already on the 40-man roster needs only the call-up.
        const bool on_40_man = team->is_on_40_man_roster(player->player_id) || team->place_on_40_man_roster(player);
        if (!on_40_man || !team->place_on_active_roster(player))
            continue;
        // Reached only after both placements succeed, so a failed call-up uses up no replacement
        // and the next in order is tried. If all fail, nobody is named.
        make_replacement(*team, *player);
        return;
    }
}
