// game_setup.cpp - a player made ready for a simulated game (his lines for
// it bound to the slots, a pitcher's pitch list, the positions he holds,
// the stint of a new line) and his streaks after it.
#include "model/people/player.h"

#include <algorithm>
#include <iterator>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/stat_splits.h"
#include "model/people/stats_context.h"
#include "model/people/stats_league.h"
#include "model/teams/team.h"

namespace {

constexpr int SINKER_FIRST_GROUND_FLY = 60;   // a ground-ball pitcher leads with his sinker
constexpr uint8_t STREAK_HITTING = 0;

// Game lines are appended as the games are played, so a game of this
// season has its line among the lines of this season at the end: the walk
// stops at the first older season, and set-up costs the same however many
// seasons a player carries.
template <typename LINE> LINE *find_game_line(const OWNED_PTRARRAY<LINE> &lines, int32_t game_id, int32_t year)
{
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        LINE *line = lines.get(i);
        if (!line)
            continue;
        if (line->game_id == game_id)
            return line;
        if (line->year < year)
            break;
    }
    return nullptr;
}

template <typename LINE>
int highest_stint(const OWNED_PTRARRAY<LINE> &lines, int32_t year, uint8_t split, int32_t league_id)
{
    int highest = -1;
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        const LINE *line = lines.get(i);
        if (line && line->year == year && line->split_id == split && (league_id == 0 || line->league_id == league_id)
            && line->stint > highest)
            highest = line->stint;
    }
    return highest;
}

} // namespace

void PLAYER::prepare_game_lines(const SCHEDULED_GAME &game)
{
    const uint8_t split = game.game_type == GT_PLAYOFF ? SPLIT_PLAYOFFS : SPLIT_OVERALL;
    const uint8_t level = stats_league_level(game.league_id);
    cur_season_batting_line = find_season_batting_line(game.league_id, level, team_id, split);
    const int32_t year = stats_league_year(game.league_id);
    cur_game_batting_line = find_game_line(game_batting_lines, game.game_id, year);
    cur_season_pitching_line = find_season_pitching_line(game.league_id, level, team_id, split);
    cur_game_pitching_line = find_game_line(game_pitching_lines, game.game_id, year);
    if (cur_game_pitching_line)
        build_game_pitch_list();
    cur_vs_left_batting_line = nullptr;
    cur_vs_right_batting_line = nullptr;
    cur_vs_left_pitching_line = nullptr;
    cur_vs_right_pitching_line = nullptr;
    cur_vs_pitcher_line = nullptr;
    cur_plate_appearance_line = nullptr;
    // A game's kept plate appearances are the newest run of the list (one
    // player records one game at a time); only that run is walked.
    game_at_bat_lines.clear();
    int32_t first = at_bat_lines.count();
    while (first > 0 && at_bat_lines.get(first - 1) && at_bat_lines.get(first - 1)->game_id == game.game_id)
        --first;
    for (int32_t i = first; i < at_bat_lines.count(); ++i)
        game_at_bat_lines.push_back(at_bat_lines.get(i));
    // A new game: no appearance and no position held yet (the engine sets
    // the game position before and records the positions after).
    played_flag = 0;
    std::fill(std::begin(game_positions_played), std::end(game_positions_played), 0);
    cur_season_fielding_line = nullptr;
    if (game.game_type == GT_REGULAR)
        cur_season_fielding_line = find_season_fielding_line(game.league_id, level, team_id, game_position);
}

void PLAYER::attach_game_lines(const SCHEDULED_GAME &game)
{
    uint8_t positions[FIELDING_POSITION_COUNT];
    std::copy(std::begin(game_positions_played), std::end(game_positions_played), positions);
    prepare_game_lines(game);
    std::copy(positions, positions + FIELDING_POSITION_COUNT, game_positions_played);
    played_flag = cur_game_batting_line || cur_game_pitching_line || cur_game_fielding_line ? 1 : 0;
    if (game.game_type == GT_REGULAR && game_position >= 1 && game_position <= 9)
        cur_season_fielding_line = find_season_fielding_line(game.league_id, stats_league_level(game.league_id),
                                                             team_id, game_position);
}

namespace {

// The season split a game of this kind counts in; 0 for none.
uint8_t counted_split(const SCHEDULED_GAME &game)
{
    if (game.game_type == GT_REGULAR)
        return SPLIT_OVERALL;
    return game.game_type == GT_PLAYOFF ? SPLIT_PLAYOFFS : 0;
}

// Each game line of the game goes out of the newest season line with its
// keys, then out of the list.
template <typename LINE> bool take_back_lines(OWNED_PTRARRAY<LINE> &game_lines, const OWNED_PTRARRAY<LINE> &season_lines,
                                              const SCHEDULED_GAME &game, int32_t year)
{
    const uint8_t split = counted_split(game);
    bool taken = false;
    for (int32_t i = game_lines.count() - 1; i >= 0; --i) {
        const LINE *line = game_lines.get(i);
        if (!line || line->game_id != game.game_id || line->year != year)
            continue;
        for (int32_t j = season_lines.count() - 1; split != 0 && j >= 0; --j) {
            LINE *season = season_lines.get(j);
            if (season && season->year == line->year && season->league_id == line->league_id
                && season->level_id == line->level_id && season->team_id == line->team_id
                && season->split_id == split) {
                season->subtract(*line);
                break;
            }
        }
        game_lines.remove(i);
        taken = true;
    }
    return taken;
}

} // namespace

bool PLAYER::take_back_game_lines(const SCHEDULED_GAME &game)
{
    const int32_t year = stats_league_year(game.league_id);
    bool taken = take_back_lines(game_batting_lines, batting_lines, game, year);
    taken = take_back_lines(game_pitching_lines, pitching_lines, game, year) || taken;
    // The game's kept plate appearances are the newest run of the list.
    while (at_bat_lines.count() > 0 && at_bat_lines.get(at_bat_lines.count() - 1)
           && at_bat_lines.get(at_bat_lines.count() - 1)->game_id == game.game_id) {
        at_bat_lines.remove(at_bat_lines.count() - 1);
        taken = true;
    }
    end_game_lines();
    return taken;
}

void PLAYER::build_game_pitch_list()
{
    clear_game_pitch_list();
    const PITCH_SET &pitches = true_pitching_ratings.pitches;
    const bool ground_ball = true_pitching_ratings.misc.ground_fly >= SINKER_FIRST_GROUND_FLY;
    const bool fastball = pitches[PITCH::FASTBALL] != 0;
    auto add = [&](PITCH pitch) {
        if (pitches[pitch] != 0)
            pitch_mix.push_back({static_cast<int32_t>(pitch) + 1, pitches[pitch]});
    };
    add(PITCH::KNUCKLEBALL);
    if (ground_ball)
        add(PITCH::SINKER);
    add(fastball ? PITCH::FASTBALL : PITCH::CUTTER);
    add(PITCH::CHANGEUP);
    add(PITCH::CURVEBALL);
    add(PITCH::SLIDER);
    add(PITCH::SPLITTER);
    if (!ground_ball)
        add(PITCH::SINKER);
    add(PITCH::SCREWBALL);
    add(PITCH::CIRCLECHANGE);
    add(PITCH::FORKBALL);
    if (fastball)
        add(PITCH::CUTTER);
    add(PITCH::KNUCKLECURVE);
}

int PLAYER::set_game_position(uint8_t at_position)
{
    game_position = at_position;
    int free_slot = 0;
    while (free_slot < FIELDING_POSITION_COUNT && game_positions_played[free_slot] != 0)
        ++free_slot;
    if (free_slot == FIELDING_POSITION_COUNT)
        return FIELDING_POSITION_COUNT;
    if (free_slot > 0 && game_positions_played[free_slot - 1] == at_position)
        return free_slot;
    game_positions_played[free_slot] = at_position;
    return free_slot;
}

int PLAYER::get_next_stint(const LEAGUE *league, int32_t year, uint8_t split) const
{
    int32_t league_id = 0;
    if (league)
        league_id = league->league_id;
    else if (const TEAM *team = stats_team(team_id))
        league_id = team->league_id;
    const int highest = position == POSITION_PITCHER ? highest_stint(pitching_lines, year, split, league_id)
                                                     : highest_stint(batting_lines, year, split, league_id);
    return highest + 1;
}

int PLAYER::update_streak(uint8_t kind, int32_t league_id, bool continues)
{
    int length = 0;
    update_streaks(league_id, &kind, &continues, 1, &length);
    return length;
}

void PLAYER::update_streaks(int32_t league_id, const uint8_t *kinds, const bool *continues, int count, int *lengths)
{
    count = std::min(count, STREAK_BATCH);
    int32_t running_at[STREAK_BATCH];
    int32_t ended_at[STREAK_BATCH];
    std::fill(std::begin(running_at), std::end(running_at), -1);
    std::fill(std::begin(ended_at), std::end(ended_at), -1);
    const int32_t held = streaks.count();
    for (int32_t i = 0; i < held; ++i) {
        const PLAYER_STREAK *streak = streaks.get(i);
        if (!streak || streak->league_id != league_id)
            continue;
        for (int k = 0; k < count; ++k) {
            if (streak->streak_id != kinds[k])
                continue;
            if (!streak->has_ended && running_at[k] < 0)
                running_at[k] = i;
            else if (streak->has_ended && ended_at[k] < 0)
                ended_at[k] = i;
            break;
        }
    }
    // An index found by the walk, less the streaks removed before it since.
    int32_t removed[STREAK_BATCH];
    int removed_count = 0;
    const auto now_at = [&](int32_t index) {
        int32_t at = index;
        for (int r = 0; r < removed_count; ++r)
            if (removed[r] < index)
                --at;
        return at;
    };
    for (int k = 0; k < count; ++k) {
        int length = 0;
        if (running_at[k] >= 0) {
            PLAYER_STREAK *running = streaks.get(now_at(running_at[k]));
            if (continues[k]) {
                running->value = static_cast<uint8_t>(running->value + 1);
                length = running->value;
            } else {
                length = running->value;
                running->ended = stats_today();
                running->has_ended = 1;
                // One ended streak per league and kind: the longer stays,
                // the one just broken on a tie.
                if (ended_at[k] >= 0) {
                    const PLAYER_STREAK *ended = streaks.get(now_at(ended_at[k]));
                    const int32_t gone = ended->value > running->value ? running_at[k] : ended_at[k];
                    streaks.remove(now_at(gone));
                    removed[removed_count++] = gone;
                }
            }
        } else if (continues[k]) {
            auto streak = std::make_unique<PLAYER_STREAK>();
            streak->league_id = league_id;
            streak->streak_id = kinds[k];
            streak->value = 1;
            streak->started = stats_today();
            streaks.add(std::move(streak));
        }
        lengths[k] = length;
    }
}

int PLAYER::get_running_streak(int32_t league_id) const
{
    for (int32_t i = 0; i < streaks.count(); ++i) {
        const PLAYER_STREAK *streak = streaks.get(i);
        if (streak && streak->league_id == league_id && streak->streak_id == STREAK_HITTING && !streak->has_ended)
            return streak->value;
    }
    return 0;
}

PLAYER_STREAK *PLAYER::get_longest_streak(int32_t league_id, uint8_t kind, int32_t year) const
{
    PLAYER_STREAK *longest = nullptr;
    for (int32_t i = 0; i < streaks.count(); ++i) {
        PLAYER_STREAK *streak = streaks.get(i);
        if (!streak || streak->league_id != league_id || streak->streak_id != kind)
            continue;
        if (streak->has_ended && streak->ended.year < year)
            continue;
        if (!longest || streak->value >= longest->value)
            longest = streak;
    }
    return longest;
}

int PLAYER::get_longest_streak_length(int32_t league_id, uint8_t kind, int32_t year)
{
    const PLAYER_STREAK *longest = get_longest_streak(league_id, kind, year);
    longest_streak_running = longest && !longest->has_ended ? 1 : 0;
    return longest ? longest->value : 0;
}
