// league_teams.cpp - the league's team queries: its teams by sub league and
// division, division names and labels, the designated hitter, the leagues
// below it, the season's progress and its players by initial.
#include "model/leagues/league.h"

#include <algorithm>

#include "app/app_state.h"
#include "model/links/setup.h"
#include "model/leagues/league_structure.h"
#include "model/people/involvement_cache.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/text_services.h"
#include "utilities/game_random.h"
#include "utilities/string_ring.h"

namespace {

// Answers questions about a league by walking its sub-leagues, divisions and team ids, and by
// looking those ids up in a database. Most queries use the loaded database in app_state, while the
// new-game variants run on the database of the game being set up. List queries fill an array that
// belongs to the caller. Where a database, sub-league, division or team is missing, the queries
// answer with 0, false, empty text or an empty list, so callers need no check beforehand.
bool has_child_leagues_in(const DATABASE *database, int32_t league_id)
{
    const WORLD *world = database ? database->world.get() : nullptr;
    if (!world)
        return false;
    for (int32_t i = 0; i < world->leagues.count(); ++i) {
        const LEAGUE *league = world->leagues.get(i);
        if (league && !league->league_inactive && league->parent_league_id == league_id
            && league->feeder_for_league_id == 0)
            return true;
    }
    return false;
}

// Compares the last name's first character with the initial, both
// lower-cased and accent-folded, so "b" finds "Baker", "bell" and an accented B.
bool last_name_begins_with(const PLAYER &player, const char *initial)
{
    // Only one character of the name is compared, so the initial must be a single character too:
    // "Ba" would be held against "B" and not match.
    const char letter[2] = {player.get_last_name()[0], '\0'};
    return compare_text_accent_folded(letter, initial, true) == 0;
}

} // namespace

// With clear false the teams are added behind what the list already holds, so lists of several
// leagues can be gathered in one array.
void LEAGUE::get_teams(PTRARRAY *list, bool clear) const
{
    if (clear)
        list->clear_elements();
    // One block for the whole league: the daily passes list it many times a
    // day, and growing by the array's step took a block for every ten teams.
    list->reserve(list->count() + count_teams(-1));
    for (int32_t s = 0; s < sub_league_count(); ++s)
        list_sub_league_teams(*get_sub_league(s), app_state.database, list);
}

int32_t LEAGUE::get_random_team_nation_id() const
{
    PTRARRAY teams(16, 0);
    get_teams(&teams, true);
    if (teams.count() == 0)
        return 0;
    // The draw is turned into a place from 1 to the count: 0.5 with 30 teams gives 16, which is
    // index 15. The upper bound keeps a draw of exactly 1.0 from reaching past the last team.
    const int drawn = std::min(static_cast<int>(game_random_unit() * teams.count()) + 1, static_cast<int>(teams.count()));
    const TEAM *team = teams.get_as<TEAM>(drawn - 1);
    return team ? team->nation_id : 0;
}

// The team ids come from this league but are looked up in the new game's database, as
// app_state.database may hold another world or none at that time.
void LEAGUE::get_teams_in_new_game(PTRARRAY *list) const
{
    list->clear_elements();
    const DATABASE *database = setup_new_game_database_link.get_new_game_database();
    for (int32_t s = 0; s < sub_league_count(); ++s)
        list_sub_league_teams(*get_sub_league(s), database, list);
}

// An index of -1 stands for the whole league. The list is emptied in both cases, so an unknown
// sub-league leaves no teams of an earlier query behind.
void LEAGUE::get_sub_league_teams(PTRARRAY *list, int32_t sub_league_index) const
{
    if (sub_league_index == -1) {
        get_teams(list, true);
        return;
    }
    list->clear_elements();
    if (const SUB_LEAGUE *sub_league = get_sub_league(sub_league_index))
        list_sub_league_teams(*sub_league, app_state.database, list);
}

void LEAGUE::get_division_teams(int32_t sub_league_index, PTRARRAY *list, int32_t division_index) const
{
    list->clear_elements();
    if (const DIVISION *division = get_division(sub_league_index, division_index))
        list_division_teams(*division, app_state.database, list);
}

// Counts the ids held by the divisions without looking up the teams, so it needs no database. An
// index of -1 counts the whole league, and an index outside the league gives 0.
int32_t LEAGUE::count_teams(int32_t sub_league_index) const
{
    int32_t count = 0;
    for (int32_t s = 0; s < sub_league_count(); ++s) {
        if (sub_league_index != -1 && s != sub_league_index)
            continue;
        const SUB_LEAGUE *sub_league = get_sub_league(s);
        for (int32_t d = 0; d < sub_league->division_count(); ++d)
            count += sub_league->get_division(d)->team_count();
    }
    return count;
}

// The answer 0 means the first division, but also a missing sub-league or a team that no division
// holds. A caller who must tell these apart has to ask has_team itself.
int32_t LEAGUE::get_team_division_index(int32_t sub_league_index, int32_t team_id) const
{
    const SUB_LEAGUE *sub_league = get_sub_league(sub_league_index);
    if (!sub_league)
        return 0;
    for (int32_t d = 0; d < sub_league->division_count(); ++d)
        if (sub_league->get_division(d)->has_team(team_id))
            return d;
    return 0;
}

// The text lives in a static ring of three strings, so a few names can be used in one expression,
// but a caller who keeps one longer must copy it. A division without a name goes by the name of
// its sub-league.
const char *LEAGUE::get_division_name(int32_t sub_league_index, int32_t division_index) const
{
    static STRING_RING<3> ring;
    VOND_STRING &text = ring.next();
    const SUB_LEAGUE *sub_league = get_sub_league(sub_league_index);
    const DIVISION *division = get_division(sub_league_index, division_index);
    if (!division)
        text.set("");
    else if (division->name.is_empty())
        text.set(sub_league->name.c_str());
    else
        text.set(division->name.c_str());
    return text.c_str();
}

const char *LEAGUE::get_team_division_label(int32_t team_id) const
{
    static STRING_RING<3> ring;
    VOND_STRING &text = ring.next();
    // The string may still hold the label of an earlier call, and the early returns below hand it
    // out as it is.
    text.set("");
    const DATABASE *database = app_state.database;
    const TEAM *team = database && team_id > 0 ? database->get_team(team_id) : nullptr;
    if (!team)
        return text.c_str();
    // The team's sub_league_id is used as an index here, whereas sub_league_uses_dh compares it
    // with the ids stored in the sub-leagues.
    const SUB_LEAGUE *sub_league = get_sub_league(team->sub_league_id);
    const DIVISION *division =
        get_division(team->sub_league_id, get_team_division_index(team->sub_league_id, team_id));
    if (!division)
        return text.c_str();
    // With abbreviation "NL" and division "East" the label is "NL East". Without an abbreviation
    // it is "East", and without a division name it is the full name of the sub-league.
    if (division->name.is_empty()) {
        text.set(sub_league->name.c_str());
    } else if (sub_league->abbr.is_empty()) {
        text.set(division->name.c_str());
    } else {
        text.set(sub_league->abbr.c_str());
        text.append(" ");
        text.append(division->name);
    }
    return text.c_str();
}

// The parameter is the stored id and not the position in the league, so every sub-league is
// compared. An id that is not found gives false.
bool LEAGUE::sub_league_uses_dh(int32_t sub_league_id) const
{
    for (int32_t s = 0; s < sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = get_sub_league(s);
        if (sub_league->sub_league_id == sub_league_id && sub_league->designated_hitter)
            return true;
    }
    return false;
}

bool LEAGUE::has_child_leagues() const
{
    return has_child_leagues_in(app_state.database, league_id);
}

bool LEAGUE::has_child_leagues_in_new_game() const
{
    return has_child_leagues_in(setup_new_game_database_link.get_new_game_database(), league_id);
}

// Either link is enough: another league naming this one in feeder_for_league_id or in
// fed_league_id. Unlike the child league test, this one counts inactive leagues too.
bool LEAGUE::is_fed_by_another_league() const
{
    const DATABASE *database = app_state.database;
    const WORLD *loaded_world = database ? database->world.get() : nullptr;
    if (!loaded_world)
        return false;
    for (int32_t i = 0; i < loaded_world->leagues.count(); ++i) {
        const LEAGUE *league = loaded_world->leagues.get(i);
        if (league && (league->feeder_for_league_id == league_id || league->fed_league_id == league_id))
            return true;
    }
    return false;
}

int32_t LEAGUE::get_season_progress_percent() const
{
    const DATABASE *database = app_state.database;
    // The games per team are the divisor below, so a league without a schedule length is answered
    // here.
    if (rules_schedule_games_per_team == 0 || !database)
        return 0;
    // The teams read in place from the divisions' ids, as get_teams lists
    // them: the contract values ask this for every offer, and a list of the
    // league's teams cost a block and most of the answer.
    int32_t most_games = 0;
    for (int32_t s = 0; s < sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = get_sub_league(s);
        for (int32_t d = 0; d < sub_league->division_count(); ++d) {
            const DIVISION &division = *sub_league->get_division(d);
            for (int32_t i = 0; i < division.team_count(); ++i) {
                const int32_t id = division.get_team_id(i);
                if (const TEAM *team = id > 0 ? database->get_team(id) : nullptr)
                    most_games = std::max<int32_t>(most_games, team->g);
            }
        }
    }
    // The team with the most games sets the progress: 81 of 162 gives 50. The result is not
    // capped, so 163 games give 101. The cast comes before the division, as whole numbers would
    // give 0 until the season is complete.
    return round_to_int(static_cast<double>(most_games) / rules_schedule_games_per_team * 100.0);
}

// Takes the players from the narrowest source at hand: the set of players with stats, then the
// involvement cache, then the whole database. The first source present is the only one used, so
// the answer can differ with what is loaded.
void LEAGUE::get_players_by_initial(const char *initial, PTRARRAY *list) const
{
    list->clear_elements();
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    // A null or empty initial asks for all players of the source.
    const bool every_player = !initial || !initial[0];
    auto visit = [&](PLAYER *player) {
        if (player && (every_player || last_name_begins_with(*player, initial)))
            list->add(player);
    };
    if (players_with_stats) {
        for (int32_t id : *players_with_stats)
            visit(database->get_player(id));
        return;
    }
    // During a report run the involvement cache holds the players with
    // lines in the league, in id order, one entry per season.
    if (player_involvement_cache) {
        int32_t last_id = -1;
        // Skipping repeats this way works only while entries of one player stand together: ids 7,
        // 7, 9 visit 7 and 9 once each. In another order a player could be listed twice.
        for (const PLAYER_INVOLVEMENT_ENTRY &entry : player_involvement_cache->entries)
            if (entry.player_id != last_id) {
                last_id = entry.player_id;
                visit(database->get_player(entry.player_id));
            }
        return;
    }
    for (int32_t i = 0; i < database->players_by_id.count(); ++i)
        visit(database->players_by_id.get(i));
}

bool LEAGUE::is_team_in_playoffs(int32_t team_id) const
{
    // Without this an id of 0 would match a fixture whose side is stored as 0 for no team.
    if (team_id == 0)
        return false;
    // Neither the finished mark nor the winner is looked at, so a team that has been knocked out
    // still counts while its fixture is in the list.
    for (int32_t i = 0; i < playoff_fixtures.count(); ++i) {
        const PLAYOFF_FIXTURE *fixture = playoff_fixtures.get(i);
        if (fixture && (fixture->team_id0 == team_id || fixture->team_id1 == team_id))
            return true;
    }
    return false;
}

// The vector holds plain pointers to the same TEAM objects, so changes through it reach the
// league's teams.
std::vector<TEAM *> LEAGUE::get_team_list() const
{
    PTRARRAY list;
    get_teams(&list, true);
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.count(); ++i)
        if (TEAM *team = list.get_as<TEAM>(i))
            teams.push_back(team);
    return teams;
}
