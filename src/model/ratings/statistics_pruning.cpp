// statistics_pruning.cpp - keeping a player's lines in bounds: pruning the
// game detail of a league, deleting what he recorded in a league, dropping
// game and real-life lines, and re-homing lines of leagues that are gone.
#include "model/people/player.h"

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/stat_splits.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

constexpr uint8_t MAJOR_LEVEL = 1;
constexpr uint8_t SECOND_KEPT_FIELDING_LEVEL = 7;
// The world's keep settings: 0 delete, 1 keep the major level, 2 keep all.
constexpr uint8_t KEEP_MAJOR_ONLY = 1;
constexpr uint8_t KEEP_ALL = 2;

// Deletes the lines that match, keeping the others in their order.
template <typename LINE, typename MATCH> void remove_lines(OWNED_PTRARRAY<LINE> &lines, MATCH matches)
{
    for (int32_t i = lines.count() - 1; i >= 0; --i)
        if (const LINE *line = lines.get(i); line && matches(*line))
            lines.remove(i);
}

bool in_league(int32_t line_league_id, int32_t league_id)
{
    return league_id == 0 || line_league_id == league_id;
}

// The line's year is the current season of its league; any year when the
// league is gone.
bool is_current_season(WORLD *world, int32_t line_league_id, int16_t year)
{
    const LEAGUE *league = world ? world->get_league(line_league_id) : nullptr;
    return !league || league->season_year == year;
}

// Delete, unless kept by the setting (1 keeps the kept levels).
bool prunes_level(uint8_t setting, bool kept_level)
{
    return setting != KEEP_ALL && !(setting == KEEP_MAJOR_ONLY && kept_level);
}

// The plate appearance's game belongs to the league, or is gone.
bool pruned_plate_appearance(const OWNED_PTRARRAY<SCHEDULED_GAME> *schedule, int32_t game_id, int32_t league_id)
{
    const SCHEDULED_GAME *game = schedule && game_id > 0 ? schedule->get(game_id - 1) : nullptr;
    return !game || game->deleted || game->league_id == league_id;
}

template <typename LINE>
void prune_split_lines(OWNED_PTRARRAY<LINE> &lines, WORLD *world, int32_t league_id, bool playoffs,
                       uint8_t setting)
{
    if (setting == KEEP_ALL)
        return;
    remove_lines(lines, [&](const LINE &line) {
        const bool split = playoffs ? line.split_id == SPLIT_PLAYOFFS
                                    : line.split_id == SPLIT_VERSUS_LEFT || line.split_id == SPLIT_VERSUS_RIGHT;
        return split && in_league(line.league_id, league_id)
               && is_current_season(world, line.league_id, line.year)
               && prunes_level(setting, line.level_id == MAJOR_LEVEL);
    });
}

template <typename LINE> void rehome(OWNED_PTRARRAY<LINE> &lines, WORLD *world, int32_t league_id)
{
    for (int32_t i = lines.count() - 1; i >= 0; --i)
        if (LINE *line = lines.get(i); line && (!world || !world->get_league(line->league_id)))
            line->league_id = league_id;
}

} // namespace

void PLAYER::prune_game_statistics(int32_t pruned_league_id)
{
    WORLD *world = get_loaded_world();
    const bool every_league = pruned_league_id == 0;
    end_game_lines();   // the game slots point into the lines pruned here
    remove_lines(game_batting_lines,
                 [&](const BASIC_BATTING_STATS &line) { return in_league(line.league_id, pruned_league_id); });
    if (every_league) {
        at_bat_lines.clear();
    } else {
        const OWNED_PTRARRAY<SCHEDULED_GAME> *schedule = world ? &world->schedule : nullptr;
        remove_lines(at_bat_lines, [&](const SHORT_BATTING_STATS &line) {
            return pruned_plate_appearance(schedule, line.game_id, pruned_league_id);
        });
    }
    if (every_league) {
        game_pitching_lines.clear();
        batter_vs_pitcher_lines.clear();
    } else {
        remove_lines(game_pitching_lines,
                     [&](const BASIC_PITCHING_STATS &line) { return line.league_id == pruned_league_id; });
    }
    const uint8_t keep_splits = world ? world->keep_career_splits : KEEP_MAJOR_ONLY;
    const uint8_t keep_playoffs = world ? world->keep_career_postseason : KEEP_MAJOR_ONLY;
    const uint8_t keep_fielding = world ? world->keep_career_fielding : KEEP_MAJOR_ONLY;
    prune_split_lines(batting_lines, world, pruned_league_id, false, keep_splits);
    prune_split_lines(pitching_lines, world, pruned_league_id, false, keep_splits);
    prune_split_lines(batting_lines, world, pruned_league_id, true, keep_playoffs);
    prune_split_lines(pitching_lines, world, pruned_league_id, true, keep_playoffs);
    if (keep_fielding != KEEP_ALL)
        remove_lines(fielding_lines, [&](const BASIC_FIELDING_STATS &line) {
            const bool kept_level = line.level_id == MAJOR_LEVEL || line.level_id == SECOND_KEPT_FIELDING_LEVEL;
            return in_league(line.league_id, pruned_league_id) && is_current_season(world, line.league_id, line.year)
                   && prunes_level(keep_fielding, kept_level);
        });
}

void PLAYER::delete_league_statistics(int32_t deleted_league_id)
{
    if (get_loaded_world())
        prune_game_statistics(deleted_league_id);
    end_game_lines();   // the slots point into the lines deleted here
    const auto of_league = [&](const auto &line) { return in_league(line.league_id, deleted_league_id); };
    remove_lines(batting_lines, of_league);
    remove_lines(pitching_lines, of_league);
    remove_lines(fielding_lines, of_league);
    remove_lines(awards, of_league);
    remove_lines(streaks, of_league);
    league_leaders.clear();
}

void PLAYER::delete_game_and_real_statistics()
{
    prune_game_statistics(0);
    batting_lines_2.clear_elements();
    pitching_lines_2.clear_elements();
    fielding_lines_2.clear_elements();
}

void PLAYER::rehome_statistics_lines(int32_t new_league_id)
{
    WORLD *world = get_loaded_world();
    rehome(pitching_lines, world, new_league_id);
    rehome(batting_lines, world, new_league_id);
    rehome(fielding_lines, world, new_league_id);
}
