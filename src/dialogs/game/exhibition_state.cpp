// exhibition_state.cpp - saving and giving back what a simulation run borrows.
#include "dialogs/game/exhibition_state.h"

#include <algorithm>

#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Keeps copies of league, team and player data so that a simulation run can change them and have
// them put back. The take functions copy a record only the first time its id is seen, but clear
// the live totals on every call. Records are held by id rather than by pointer and looked up again
// on return, so one that can no longer be found is skipped. Rest and rotation must be given back
// before the totals, because both steps read the saved teams and the totals step empties them.
bool listed(const std::vector<int32_t> &ids, int32_t id)
{
    return id > 0 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <typename LINE>
void drop_lines(OWNED_PTRARRAY<LINE> &lines, const std::vector<int32_t> &game_ids)
{
    // Walks from the end so that a removal cannot shift a line not yet checked past the index.
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        const LINE *line = lines.get(i);
        if (line && listed(game_ids, line->game_id))
            lines.remove(i);
    }
}

}  // namespace

void clear_pitching_rest(PLAYER *player)
{
    for (uint16_t &pitches : player->fatigue_pitches)
        pitches = 0;
    player->fatigue_points = 0;
    player->fatigue_played_today = 0;
}

void clear_engine_rest_copy(PLAYER *player)
{
    PLAYER_GAME_BLOCK &block = player->game_block;
    // The saved flag is reset together with the copied values, so the block does not claim a copy
    // that has just been emptied.
    block.fatigue_saved = 0;
    for (uint16_t &pitches : block.saved_fatigue_pitches)
        pitches = 0;
    block.saved_fatigue_points = 0;
    block.saved_fatigue_played_today = 0;
}

void drop_game_lines_of(PLAYER *player, const std::vector<int32_t> &game_ids)
{
    // Without ids no line could match, so the three walks are skipped.
    if (game_ids.empty())
        return;
    drop_lines(player->game_batting_lines, game_ids);
    drop_lines(player->game_pitching_lines, game_ids);
    drop_lines(player->at_bat_lines, game_ids);
}

void clear_team_exhibition_totals(TEAM *team)
{
    team->exhibition_record = TEAM_SEASON_RECORD();
    team->exhibition_stats = TEAM_STAT_SET();
}

void EXHIBITION_STATE::take_league_totals(LEAGUE *league)
{
    if (!league)
        return;
    // The first copy wins. If 12 outfield assists are saved, the run adds 5 and the league is
    // taken again, the 5 are cleared without being saved, and giving back restores 12.
    const bool saved = std::any_of(leagues.begin(), leagues.end(), [&](const SAVED_LEAGUE_TOTALS &entry) {
        return entry.league_id == league->league_id;
    });
    if (!saved) {
        SAVED_LEAGUE_TOTALS &entry = leagues.emplace_back();
        entry.league_id = league->league_id;
        std::copy(std::begin(league->exhibition_fielding_stats), std::end(league->exhibition_fielding_stats),
                  std::begin(entry.fielding));
        entry.outfield_assists = league->exhibition_outfield_assists;
    }
    // Outside the test on purpose of the rule above: each take starts the league from zero, saved
    // before or not.
    for (FIELDING_STATS &totals : league->exhibition_fielding_stats)
        totals = FIELDING_STATS();
    league->exhibition_outfield_assists = 0;
}

void EXHIBITION_STATE::take_team(TEAM *team)
{
    if (!team)
        return;
    // Saving again would replace the team's original totals with those of the run, so a team
    // already held is only cleared.
    if (!holds_team(team->team_id)) {
        SAVED_TEAM_STATE &entry = teams.emplace_back();
        entry.team_id = team->team_id;
        entry.rotation_size = team->pitching_staff.rotation_size;
        entry.next_starter = team->pitching_staff.next_starter;
        entry.rotation_mode = team->pitching_staff.rotation_mode;
        entry.exhibition_record = team->exhibition_record;
        entry.exhibition_stats = team->exhibition_stats;
    }
    clear_team_exhibition_totals(team);
}

void EXHIBITION_STATE::take_rest(const PTRARRAY &players, bool clear)
{
    for (int32_t i = 0; i < players.count(); ++i) {
        PLAYER *player = players.get_as<PLAYER>(i);
        if (!player)
            continue;
        // Looks for an earlier copy because a player may be taken twice, the second time with a
        // record that the run has already changed or cleared.
        const bool saved = std::any_of(rests.begin(), rests.end(), [&](const SAVED_PLAYER_REST &entry) {
            return entry.player_id == player->player_id;
        });
        if (!saved) {
            SAVED_PLAYER_REST &entry = rests.emplace_back();
            entry.player_id = player->player_id;
            std::copy(std::begin(player->fatigue_pitches), std::end(player->fatigue_pitches),
                      std::begin(entry.pitches));
            entry.points = player->fatigue_points;
            entry.played_today = player->fatigue_played_today;
        }
        if (clear)
            clear_pitching_rest(player);
    }
}

void EXHIBITION_STATE::add_run_game(int32_t game_id)
{
    // Ids of 0 or less name no game and are ignored; a repeated id is stored once.
    if (game_id > 0 && !listed(game_ids, game_id))
        game_ids.push_back(game_id);
}

void EXHIBITION_STATE::keep_work_game(int32_t game_id)
{
    if (game_id > 0 && !listed(kept_game_ids, game_id))
        kept_game_ids.push_back(game_id);
}

void EXHIBITION_STATE::delete_kept_work_games()
{
    const WORLD *world = get_loaded_world();
    // A game's slot in the schedule is its id less 1, so id 1 is at index 0. The game is marked
    // and stays in its slot, which leaves the positions of the others unchanged. Without a world
    // nothing is marked, yet the ids are still forgotten.
    for (const int32_t game_id : kept_game_ids)
        if (SCHEDULED_GAME *game = world ? world->schedule.get(game_id - 1) : nullptr) {
            game->deleted = 1;
            game->played = 0;
        }
    kept_game_ids.clear();
}

bool EXHIBITION_STATE::holds_team(int32_t team_id) const
{
    return std::any_of(teams.begin(), teams.end(),
                       [&](const SAVED_TEAM_STATE &entry) { return entry.team_id == team_id; });
}

void EXHIBITION_STATE::give_back_rest_and_rotation()
{
    // The team entries are read but not erased, as give_back_totals still needs their records and
    // stats.
    for (const SAVED_TEAM_STATE &entry : teams)
        if (TEAM *team = get_loaded_team(entry.team_id)) {
            team->pitching_staff.rotation_size = entry.rotation_size;
            team->pitching_staff.next_starter = entry.next_starter;
            team->pitching_staff.rotation_mode = entry.rotation_mode;
        }
    DATABASE *database = get_loaded_database();
    for (const SAVED_PLAYER_REST &entry : rests) {
        PLAYER *player = database ? database->get_player(entry.player_id) : nullptr;
        if (!player)
            continue;
        std::copy(std::begin(entry.pitches), std::end(entry.pitches), std::begin(player->fatigue_pitches));
        player->fatigue_points = entry.points;
        player->fatigue_played_today = entry.played_today;
        // Emptied after the real record is restored, so no copy made during the run outlives it.
        clear_engine_rest_copy(player);
        // Only players whose rest was saved lose their lines of the run's games, so a run has to
        // pass its players to take_rest even when it does not want them rested.
        drop_game_lines_of(player, game_ids);
    }
    rests.clear();
    // The ids are cleared after the loop, since each player's lines are matched against them.
    game_ids.clear();
}

void EXHIBITION_STATE::give_back_totals()
{
    for (const SAVED_LEAGUE_TOTALS &entry : leagues)
        if (LEAGUE *league = get_loaded_league(entry.league_id)) {
            std::copy(std::begin(entry.fielding), std::end(entry.fielding),
                      std::begin(league->exhibition_fielding_stats));
            league->exhibition_outfield_assists = entry.outfield_assists;
        }
    for (const SAVED_TEAM_STATE &entry : teams)
        if (TEAM *team = get_loaded_team(entry.team_id)) {
            team->exhibition_record = entry.exhibition_record;
            team->exhibition_stats = entry.exhibition_stats;
        }
    // Once these are cleared, empty() is true and the next take saves afresh. The saved rotation
    // goes with the teams.
    leagues.clear();
    teams.clear();
}
