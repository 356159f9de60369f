// team_rosters.cpp - the team's roster lists: membership, counts, limit
// tests, the getters that fill its player lists, and its staff lists.
#include "model/teams/team.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/filled_slots.h"
#include "model/teams/roster_id_set.h"
#include "model/world/database.h"

namespace {

using ROSTER_LIST = int32_t[TEAM_ROSTER_SLOTS];

const DATABASE *rosters_main_database()
{
    return app_state.database;
}

PLAYER *resolve_player(int32_t id)
{
    const DATABASE *database = rosters_main_database();
    return database ? database->get_player(id) : nullptr;
}

const TEAM *resolve_team(int32_t id)
{
    const DATABASE *database = rosters_main_database();
    return database && id > 0 ? database->get_team(id) : nullptr;
}

LEAGUE *resolve_league(int32_t id)
{
    const DATABASE *database = rosters_main_database();
    return database ? database->get_league(id) : nullptr;
}

// The league whose roster rules hold for the team: its parent league when
// that exists, else its own.
const LEAGUE *rosters_rules_league(const TEAM &team)
{
    const LEAGUE *league = resolve_league(team.league_id);
    if (league && league->parent_league_id > 0)
        if (const LEAGUE *parent = resolve_league(league->parent_league_id))
            return parent;
    return league;
}

// The team plays in the league's post-season or in its association's.
bool takes_part_in_playoffs(const LEAGUE &league, int32_t team_id)
{
    if (league.is_team_in_playoffs(team_id))
        return true;
    const DATABASE *database = rosters_main_database();
    const ASSOCIATION *association = database && league.association_id > 0
                                         ? database->get_association(league.association_id)
                                         : nullptr;
    return association && !association->deleted && association->is_team_in_playoffs(team_id);
}

bool list_holds(const ROSTER_LIST &list, int32_t id)
{
    if (id <= 0)
        return false;
    for (int32_t slot : list)
        if (slot == id)
            return true;
    return false;
}

// Block by block: a disabled list, counted for every team every day, is
// mostly free slots.
int16_t count_occupied(const ROSTER_LIST &list)
{
    int16_t count = 0;
    for_each_filled_slot(list, TEAM_ROSTER_SLOTS, [&count](size_t, int32_t) { ++count; });
    return count;
}

bool on_any_disabled_list(const ORGANIZATION_WALK &teams, int32_t id)
{
    for (const TEAM *member : teams)
        if (list_holds(member->disabled_list, id))
            return true;
    return false;
}

void append_valid_players(const ROSTER_LIST &list, PTRARRAY *result)
{
    for_each_filled_slot(list, TEAM_ROSTER_SLOTS, [result](size_t, int32_t id) {
        if (PLAYER *player = resolve_player(id))
            result->add(player);
    });
}

// Reserve players: on the team roster, neither active nor on a disabled
// list of the organization. The taken ids are looked up in the lists' id
// set: sorting them and searching for every roster id missed a branch at
// most steps of both, and the trim asks it of every team every day.
template <typename VISIT> void for_each_reserve_player(const TEAM &team, VISIT visit)
{
    const ROSTER_ID_SET taken(team, ROSTER_ID_SET::ACTIVE | ROSTER_ID_SET::DISABLED);
    for_each_filled_slot(team.roster.read(), TEAM_ROSTER_SLOTS, [&taken, &visit](size_t, int32_t id) {
        if (taken.lists_of(id) != 0)
            return;
        if (PLAYER *player = resolve_player(id))
            visit(player);
    });
}

// The playoff roster stands in for the active roster while the league
// plays its post-season under post-season roster rules.
bool uses_playoff_roster(const TEAM &team)
{
    const LEAGUE *league = resolve_league(team.league_id);
    return league && league->postseason_roster_rules && league->parent_league_id == 0
        && league->rules_expanded_roster_limit > 0 && league->rules_active_roster_limit > 0
        && league->league_state < LEAGUE_STATE_OFFSEASON && takes_part_in_playoffs(*league, team.team_id);
}

} // namespace

bool TEAM::is_on_active_roster(int32_t player_id) const
{
    return list_holds(active_roster, player_id);
}

bool TEAM::is_on_40_man_roster(int32_t player_id) const
{
    return list_holds(roster_40_man, player_id);
}

bool TEAM::is_on_playoff_roster(int32_t player_id) const
{
    return list_holds(playoff_roster, player_id);
}

bool TEAM::is_on_disabled_list(int32_t player_id, bool own_list_only) const
{
    if (list_holds(disabled_list, player_id))
        return true;
    return !own_list_only && on_any_disabled_list(walk_organization(*this), player_id);
}

void TEAM::get_organization_disabled_ids(std::vector<int32_t> *ids) const
{
    // The caller's kept list has the room of the days before: the lists
    // are walked once, without a count for it first.
    ids->clear();
    const ORGANIZATION_WALK organization = walk_organization(*this);
    for (const TEAM *member : organization)
        for_each_listed_id(member->disabled_list, TEAM_ROSTER_SLOTS, [ids](int32_t id) { ids->push_back(id); });
    std::sort(ids->begin(), ids->end());
}

int16_t TEAM::count_roster() const
{
    return count_occupied(roster);
}

int16_t TEAM::count_active_roster() const
{
    return count_occupied(active_roster);
}

int16_t TEAM::count_40_man_roster() const
{
    return count_occupied(roster_40_man);
}

int16_t TEAM::count_playoff_roster() const
{
    return count_occupied(playoff_roster);
}

int16_t TEAM::count_disabled_list(bool short_term_only) const
{
    if (!short_term_only)
        return count_occupied(disabled_list);
    int16_t count = 0;
    for (int32_t id : disabled_list) {
        const PLAYER *player = id != 0 ? resolve_player(id) : nullptr;
        if (player && !player->is_on_dl60)
            ++count;
    }
    return count;
}

int16_t TEAM::count_reserve_roster() const
{
    int16_t count = 0;
    for_each_reserve_player(*this, [&count](PLAYER *) { ++count; });
    return count;
}

int16_t TEAM::count_players_at_position(int code) const
{
    int16_t count = 0;
    for (int32_t i = 0; i < players.count(); ++i) {
        const PLAYER *player = players.get_as<PLAYER>(i);
        if (player && player->get_position_or_role() == code)
            ++count;
    }
    return count;
}

bool TEAM::is_active_roster_over_limit() const
{
    const LEAGUE *league = rosters_rules_league(*this);
    if (!league)
        return false;
    int32_t limit = league->rules_active_roster_limit;
    if (league->rosters_expanded
        && (league->league_state != LEAGUE_STATE_PLAYOFFS || !takes_part_in_playoffs(*league, team_id)))
        limit = league->rules_expanded_roster_limit;
    return limit > 0 && count_active_roster() > limit;
}

bool TEAM::is_40_man_roster_full() const
{
    const LEAGUE *league = rosters_rules_league(*this);
    return league && league->rules_secondary_roster_limit > 0
        && count_40_man_roster() >= league->rules_secondary_roster_limit;
}

void TEAM::get_roster()
{
    const DATABASE *database = rosters_main_database();
    if (!database) {
        players.clear_elements();
        append_valid_players(roster, &players);
        return;
    }
    // The affiliates' upkeep asks twice in a row: the ids need not be
    // resolved again while the roster and the player table's slots stand.
    KEPT_ROSTER &kept = kept_roster;
    if (kept.database != database || kept.roster_stamp != roster.stamp()
        || kept.player_slots_stamp != database->player_slots_stamp
        || kept.player_table_revision != database->players_by_id.revision()) {
        kept.players.clear();
        for_each_filled_slot(roster.read(), TEAM_ROSTER_SLOTS, [&kept](size_t, int32_t id) {
            if (PLAYER *player = resolve_player(id))
                kept.players.push_back(player);
        });
        kept.database = database;
        kept.roster_stamp = roster.stamp();
        kept.player_slots_stamp = database->player_slots_stamp;
        kept.player_table_revision = database->players_by_id.revision();
    }
    const auto kept_count = static_cast<int32_t>(kept.players.size());
    if (players.holds_exactly(kept.players.data(), kept_count))
        return;
    players.clear_elements();
    players.add_all(kept.players.data(), kept_count);
}

void TEAM::get_active_roster(bool force_active)
{
    players.clear_elements();
    append_valid_players(!force_active && uses_playoff_roster(*this) ? playoff_roster : active_roster, &players);
}

void TEAM::get_game_roster()
{
    const bool playoff = uses_playoff_roster(*this);
    const ROSTER_LIST &list = playoff ? playoff_roster : active_roster;
    const DATABASE *database = rosters_main_database();
    // The ids need not be resolved again while the list's slots and the
    // player table's stand, and the game roster holds what they gave.
    KEPT_GAME_ROSTER &kept = kept_game_roster;
    if (database && kept.database == database && kept.playoff == playoff
        && kept.player_slots_stamp == database->player_slots_stamp
        && kept.player_table_revision == database->players_by_id.revision()
        && std::memcmp(kept.slots, list, sizeof list) == 0
        && game_players.holds_exactly(kept.players.data(), static_cast<int32_t>(kept.players.size())))
        return;
    game_players.clear_elements();
    append_valid_players(list, &game_players);
    kept.database = database;
    if (!database)
        return;
    kept.players.clear();
    for (int32_t i = 0; i < game_players.count(); ++i)
        kept.players.push_back(game_players.get(i));
    std::memcpy(kept.slots, list, sizeof list);
    kept.playoff = playoff;
    kept.player_slots_stamp = database->player_slots_stamp;
    kept.player_table_revision = database->players_by_id.revision();
}

void TEAM::get_playoff_roster()
{
    players.clear_elements();
    append_valid_players(playoff_roster, &players);
}

void TEAM::get_40_man_roster()
{
    players.clear_elements();
    append_valid_players(roster_40_man, &players);
}

void TEAM::get_disabled_list()
{
    players.clear_elements();
    append_valid_players(disabled_list, &players);
}

void TEAM::get_reserve_roster()
{
    players.clear_elements();
    for_each_reserve_player(*this, [this](PLAYER *player) { players.add(player); });
}

namespace {

// The team, then each team its affiliate slots name, in slot order; the
// free slots (most of them) are passed a block at a time.
void organization_members(const TEAM &team, std::vector<const TEAM *> *members)
{
    members->clear();
    members->push_back(&team);
    for_each_listed_id(team.affiliate_team_ids, TEAM_AFFILIATE_SLOTS, [members](int32_t id) {
        if (const TEAM *affiliate = resolve_team(id))
            members->push_back(affiliate);
    });
}

// The kept list stands while the same teams make the organisation, each
// of their rosters keeps its stamp and the player table its slots. The
// members are looked up again, not trusted: a stamp is only read from a
// team that is still in the table.
bool kept_organization_stands(const TEAM::KEPT_ORGANIZATION_ROSTER &kept, const DATABASE *database,
                              const std::vector<const TEAM *> &members)
{
    if (!database || kept.database != database || kept.player_slots_stamp != database->player_slots_stamp
        || kept.rosters.size() != members.size())
        return false;
    for (size_t i = 0; i < members.size(); ++i)
        if (kept.rosters[i].first != members[i] || members[i]->roster.stamp() != kept.rosters[i].second)
            return false;
    return true;
}

std::vector<const TEAM *> organization_scratch;

}   // namespace

void TEAM::get_organization_roster()
{
    const DATABASE *database = rosters_main_database();
    KEPT_ORGANIZATION_ROSTER &kept = kept_organization_roster;
    organization_members(*this, &organization_scratch);
    if (!kept_organization_stands(kept, database, organization_scratch)) {
        kept.players.clear();
        kept.rosters.clear();
        for (const TEAM *member : organization_scratch) {
            kept.rosters.emplace_back(member, member->roster.stamp());
            for_each_filled_slot(member->roster.read(), TEAM_ROSTER_SLOTS, [&kept](size_t, int32_t id) {
                if (PLAYER *player = resolve_player(id))
                    kept.players.push_back(player);
            });
        }
        kept.database = database;
        kept.player_slots_stamp = database ? database->player_slots_stamp : 0;
    }
    // Most asks follow one that left the same list in place: emptying and
    // filling it again would cost more than the comparison.
    const auto kept_count = static_cast<int32_t>(kept.players.size());
    if (players.holds_exactly(kept.players.data(), kept_count))
        return;
    players.clear_elements();
    players.add_all(kept.players.data(), kept_count);
}

const SORTED_ROSTER_IDS &TEAM::sorted_active_roster() const
{
    return kept_sorted(&KEPT_SORTED_LISTS::active, active_roster);
}

const SORTED_ROSTER_IDS &TEAM::sorted_disabled_list() const
{
    return kept_sorted(&KEPT_SORTED_LISTS::disabled, disabled_list);
}

const SORTED_ROSTER_IDS &TEAM::sorted_forty_man_roster() const
{
    return kept_sorted(&KEPT_SORTED_LISTS::forty_man, roster_40_man);
}

const SORTED_ROSTER_IDS &TEAM::kept_sorted(KEPT_LISTED_IDS<TEAM_ROSTER_SLOTS> KEPT_SORTED_LISTS::*kept,
                                           const int32_t (&list)[TEAM_ROSTER_SLOTS]) const
{
    if (!kept_sorted_lists)
        kept_sorted_lists = std::make_unique<KEPT_SORTED_LISTS>();
    return ((*kept_sorted_lists).*kept).of(list);
}

void TEAM::get_affiliates_roster()
{
    players.clear_elements();
    for (int32_t id : affiliate_team_ids)
        if (const TEAM *affiliate = resolve_team(id))
            append_valid_players(affiliate->roster, &players);
}

bool TEAM::check_lineups() const
{
    const bool playoff = uses_playoff_roster(*this);
    for (int kind = 0; kind < LINEUP_KINDS; ++kind) {
        const bool with_dh = kind >= 2;
        const int batters = with_dh ? LINEUP_SPOTS : LINEUP_SPOTS - 1;   // without the DH the pitcher bats last
        const int last_position = with_dh ? 10 : 9;
        bool position_taken[11] = {};
        for (int spot = 0; spot < batters; ++spot) {
            const LINEUP_SPOT &batter = lineups[kind][spot];
            if (batter.player_id <= 0 || batter.position < 2 || batter.position > last_position
                || position_taken[batter.position] || !resolve_player(batter.player_id)
                || !list_holds(playoff ? playoff_roster : active_roster, batter.player_id))
                return false;
            position_taken[batter.position] = true;
            for (int earlier = 0; earlier < spot; ++earlier)
                if (lineups[kind][earlier].player_id == batter.player_id)
                    return false;
        }
    }
    return true;
}

bool TEAM::is_still_playing() const
{
    const LEAGUE *league = resolve_league(league_id);
    if (!league || league->league_state != LEAGUE_STATE_PLAYOFFS)
        return true;
    const auto plays_on = [this](const OWNED_PTRARRAY<PLAYOFF_FIXTURE> &fixtures) {
        for (int32_t i = 0; i < fixtures.count(); ++i) {
            const PLAYOFF_FIXTURE *fixture = fixtures.get(i);
            if (fixture && !fixture->finished && (fixture->team_id0 == team_id || fixture->team_id1 == team_id))
                return true;
        }
        return false;
    };
    if (plays_on(league->playoff_fixtures))
        return true;
    const DATABASE *database = rosters_main_database();
    const ASSOCIATION *association = database && league->association_id > 0
                                         ? database->get_association(league->association_id)
                                         : nullptr;
    return association && !association->deleted && plays_on(association->playoff_fixtures);
}
