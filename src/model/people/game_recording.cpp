// game_recording.cpp - a simulated game's events recorded into the player's
// season, split and game lines, his tally against each pitcher, his kept
// plate appearances and his fielding games and experience.
#include "model/people/player.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include <emmintrin.h>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/stat_splits.h"
#include "model/people/stats_context.h"
#include "model/people/stats_league.h"
#include "utilities/game_random.h"

namespace {

constexpr uint8_t GAME_RECORDING_SPLIT_GAME = 0;
constexpr uint8_t GAME_RECORDING_THROWS_RIGHT = 1;
constexpr uint8_t GAME_RECORDING_THROWS_LEFT = 2;
constexpr uint8_t PINCH_HITTER = 11;
constexpr int MAX_EXPERIENCE = 200;
constexpr int EXPERIENCE_EASY_BELOW = 50;
constexpr int MIN_CATCHER_RATING = 10;
constexpr int HISTORICAL_FIXED_EXPERIENCE = 2;   // the league's rookie fielding base "Entire Career"
constexpr int HISTORICAL_DATA_LAST_YEAR = 2008;

// Result codes of a plate appearance.
constexpr int GAME_RECORDING_RESULT_STRIKEOUT = 1;
constexpr int RESULT_LAST_OUT_IN_PLAY = 5;
constexpr int GAME_RECORDING_RESULT_SINGLE = 6;
constexpr int GAME_RECORDING_RESULT_HOME_RUN = 9;

// The season split of a game kind: 1 regular season, 21 playoffs, 0 none.
uint8_t game_recording_season_split(const SCHEDULED_GAME &game)
{
    if (game.game_type == GT_REGULAR)
        return SPLIT_OVERALL;
    if (game.game_type == GT_PLAYOFF)
        return SPLIT_PLAYOFFS;
    return GAME_RECORDING_SPLIT_GAME;
}

template <typename LINE> bool has_keys(const LINE *line, int32_t year, int32_t league_id, uint8_t level,
                                       int32_t team_id, uint8_t split)
{
    return line && line->year == year && line->league_id == league_id && line->level_id == level
           && line->team_id == team_id && line->split_id == split;
}

template <typename LINE>
LINE *find_newest(const OWNED_PTRARRAY<LINE> &lines, int32_t year, int32_t league_id, uint8_t level,
                  int32_t team_id, uint8_t split)
{
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        LINE *line = lines.get(i);
        if (has_keys(line, year, league_id, level, team_id, split))
            return line;
    }
    return nullptr;
}

template <typename LINE> void add_game(LINE &line, bool started)
{
    ++line.g;
    if (started)
        ++line.gs;
}

void add_pitching_game(BASIC_PITCHING_STATS &line, bool started)
{
    ++line.g;
    if (started)
        ++line.gs;
    else
        ++line.ra;
}

// Appends a complete new line. A full list first grows by half its size,
// so the lists a game appends to cost the same per event however many
// seasons they hold; a list that cannot grow drops the line.
template <typename LINE> LINE *append_line(OWNED_PTRARRAY<LINE> &lines, std::unique_ptr<LINE> line)
{
    constexpr int32_t SMALLEST_GROWTH = 32;
    if (lines.count() == lines.capacity()
        && !lines.reserve(lines.capacity() + std::max(lines.capacity() / 2, SMALLEST_GROWTH)))
        return nullptr;
    LINE *added = line.get();
    return lines.add(std::move(line)) ? added : nullptr;
}

uint8_t game_recording_saturating_add(uint8_t count)
{
    return count == UINT8_MAX ? count : static_cast<uint8_t>(count + 1);
}

} // namespace

BASIC_BATTING_STATS *PLAYER::find_season_batting_line(int32_t league_id, uint8_t level, int32_t with_team_id,
                                                      uint8_t split) const
{
    return find_newest(batting_lines, stats_league_year(league_id), league_id, level, with_team_id, split);
}

BASIC_PITCHING_STATS *PLAYER::find_season_pitching_line(int32_t league_id, uint8_t level, int32_t with_team_id,
                                                        uint8_t split) const
{
    return find_newest(pitching_lines, stats_league_year(league_id), league_id, level, with_team_id,
                       split);
}

BASIC_FIELDING_STATS *PLAYER::find_season_fielding_line(int32_t league_id, uint8_t level, int32_t with_team_id,
                                                        int16_t at_position) const
{
    const int32_t year = stats_league_year(league_id);
    for (int32_t i = fielding_lines.count() - 1; i >= 0; --i) {
        BASIC_FIELDING_STATS *line = fielding_lines.get(i);
        if (line && line->year == year && line->league_id == league_id && line->level_id == level
            && line->team_id == with_team_id && line->position == at_position)
            return line;
    }
    return nullptr;
}

namespace {

// The keys every new line of the game's league takes.
template <typename LINE> std::unique_ptr<LINE> new_line(const PLAYER &player, const SCHEDULED_GAME &game,
                                                        uint8_t split)
{
    auto line = std::make_unique<LINE>();
    line->year = static_cast<int16_t>(stats_league_year(game.league_id));
    line->team_id = player.team_id;
    line->league_id = game.league_id;
    line->level_id = stats_league_level(game.league_id);
    line->split_id = split;
    return line;
}

// A new season line of a split, with its stint, appended.
template <typename LINE>
LINE *append_season_line(PLAYER &player, OWNED_PTRARRAY<LINE> &lines, const SCHEDULED_GAME &game, uint8_t split)
{
    std::unique_ptr<LINE> line = new_line<LINE>(player, game, split);
    line->stint = static_cast<uint8_t>(
        player.get_next_stint(stats_league(game.league_id), line->year, split));
    return append_line(lines, std::move(line));
}

// The game line of this game, appended.
template <typename LINE>
LINE *append_game_line(PLAYER &player, OWNED_PTRARRAY<LINE> &lines, const SCHEDULED_GAME &game)
{
    std::unique_ptr<LINE> line = new_line<LINE>(player, game, GAME_RECORDING_SPLIT_GAME);
    line->game_id = game.game_id;
    if constexpr (requires { line->position; })
        line->position = player.game_position <= FIELDING_POSITION_COUNT ? player.game_position : 0;
    return append_line(lines, std::move(line));
}

// The slot's line when it still has the season keys, else the newest line
// with them, else a new one.
template <typename LINE>
LINE *season_line_for(PLAYER &player, OWNED_PTRARRAY<LINE> &lines, LINE *slot, const SCHEDULED_GAME &game,
                      uint8_t split)
{
    const int32_t year = stats_league_year(game.league_id);
    const uint8_t level = stats_league_level(game.league_id);
    if (has_keys(slot, year, game.league_id, level, player.team_id, split))
        return slot;
    if (LINE *found = find_newest(lines, year, game.league_id, level, player.team_id, split))
        return found;
    return append_season_line(player, lines, game, split);
}

// Find-or-create through a slot: the find runs only while the slot is
// null. True when the slot was filled by this call.
template <typename LINE>
bool fill_slot(PLAYER &player, OWNED_PTRARRAY<LINE> &lines, LINE *&slot, const SCHEDULED_GAME &game, uint8_t split)
{
    if (slot)
        return false;
    slot = season_line_for(player, lines, static_cast<LINE *>(nullptr), game, split);
    return slot != nullptr;
}

} // namespace

void PLAYER::record_batting_appearance(const SCHEDULED_GAME &game, bool started)
{
    played_flag = 1;
    if (const uint8_t split = game_recording_season_split(game)) {
        cur_season_batting_line = season_line_for(*this, batting_lines, cur_season_batting_line, game, split);
        if (cur_season_batting_line)
            add_game(*cur_season_batting_line, started);
    }
    if (!cur_game_batting_line) {
        cur_game_batting_line = append_game_line(*this, game_batting_lines, game);
        if (cur_game_batting_line)
            add_game(*cur_game_batting_line, started);
    }
}

void PLAYER::record_pitching_appearance(const SCHEDULED_GAME &game, bool started)
{
    played_flag = 1;
    build_game_pitch_list();
    if (const uint8_t split = game_recording_season_split(game)) {
        cur_season_pitching_line = season_line_for(*this, pitching_lines, cur_season_pitching_line, game, split);
        if (cur_season_pitching_line)
            add_pitching_game(*cur_season_pitching_line, started);
    }
    if (!cur_game_pitching_line) {
        cur_game_pitching_line = append_game_line(*this, game_pitching_lines, game);
        if (cur_game_pitching_line)
            add_pitching_game(*cur_game_pitching_line, started);
    }
}

namespace {

// The batter's season and split lines of a counted game take the delta;
// apart, so that an exhibition's game line is added without this set-up.
[[gnu::noinline]] void record_season_batting(PLAYER &player, const BASIC_BATTING_STATS &delta,
                                             const SCHEDULED_GAME &game, uint8_t split)
{
    const bool started = player.game_started != 0;
    auto add_to = [&](BASIC_BATTING_STATS *&slot, uint8_t slot_split) {
        const bool fresh = fill_slot(player, player.batting_lines, slot, game, slot_split);
        if (!slot)
            return;
        slot->add(delta);
        if (fresh)
            add_game(*slot, started);
    };
    add_to(player.cur_season_batting_line, split);
    const PLAYER *opponent = player.game_opposing_pitcher;
    if (split == SPLIT_OVERALL && opponent) {
        if (opponent->throws == GAME_RECORDING_THROWS_LEFT)
            add_to(player.cur_vs_left_batting_line, SPLIT_VERSUS_LEFT);
        else if (opponent->throws == GAME_RECORDING_THROWS_RIGHT)
            add_to(player.cur_vs_right_batting_line, SPLIT_VERSUS_RIGHT);
    }
}

}   // namespace

void PLAYER::record_game_batting(const BASIC_BATTING_STATS &delta, const SCHEDULED_GAME &game)
{
    if (const uint8_t split = game_recording_season_split(game))
        record_season_batting(*this, delta, game, split);
    if (cur_game_batting_line)
        cur_game_batting_line->add(delta);
}

namespace {

// The pitcher's season and split lines of a counted game take the delta
// through add_delta, a season line found or made here first counting his
// game; apart, as the batter's.
template <typename ADD_DELTA>
[[gnu::noinline]] void record_season_pitching_delta(PLAYER &player, const SCHEDULED_GAME &game, uint8_t split,
                                                    bool batter_bats_left, ADD_DELTA add_delta)
{
    const bool started = player.game_started != 0;
    auto add_to = [&](BASIC_PITCHING_STATS *&slot, uint8_t slot_split) {
        const bool fresh = fill_slot(player, player.pitching_lines, slot, game, slot_split);
        if (!slot)
            return;
        add_delta(*slot);
        if (fresh)
            add_pitching_game(*slot, started);
    };
    add_to(player.cur_season_pitching_line, split);
    if (split == SPLIT_OVERALL) {
        if (batter_bats_left)
            add_to(player.cur_vs_left_pitching_line, SPLIT_VERSUS_LEFT);
        else
            add_to(player.cur_vs_right_pitching_line, SPLIT_VERSUS_RIGHT);
    }
}

// The pitcher's season, split and game lines each take the delta.
template <typename ADD_DELTA>
void record_pitching_delta(PLAYER &player, const SCHEDULED_GAME &game, bool batter_bats_left, ADD_DELTA add_delta)
{
    if (const uint8_t split = game_recording_season_split(game))
        record_season_pitching_delta(player, game, split, batter_bats_left, add_delta);
    if (player.cur_game_pitching_line)
        add_delta(*player.cur_game_pitching_line);
}

} // namespace

void PLAYER::record_game_pitching(const BASIC_PITCHING_STATS &delta, const SCHEDULED_GAME &game,
                                  bool batter_bats_left)
{
    record_pitching_delta(*this, game, batter_bats_left, [&delta](BASIC_PITCHING_STATS &line) { line.add(delta); });
}

void PLAYER::record_game_pitching_out(const SCHEDULED_GAME &game, bool batter_bats_left)
{
    record_pitching_delta(*this, game, batter_bats_left, [](BASIC_PITCHING_STATS &line) { line.add_out(); });
}

namespace {

// The last of the first count ids equal to id, or -1: four compared at once,
// as a new opponent's search reads every id of a long career.
int32_t last_index_of(const int32_t *ids, int32_t count, int32_t id)
{
    const __m128i wanted = _mm_set1_epi32(id);
    int32_t end = count;
    for (; end >= 4; end -= 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(ids + end - 4));
        const __m128i same = _mm_cmpeq_epi32(four, wanted);
        const unsigned found = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(same)));
        if (found != 0)
            return end - 4 + static_cast<int32_t>(std::bit_width(found)) - 1;
    }
    while (--end >= 0)
        if (ids[end] == id)
            return end;
    return -1;
}

// The newest line against the pitcher, found among the kept ids, which are
// taken again from the lines when the list's revision has moved: a batter's
// lines are scattered records, and a new opponent's search read every one.
INDIVIDUAL_BATTING_STATS *find_vs_pitcher_line(PLAYER &player, int32_t pitcher_id)
{
    const OWNED_PTRARRAY<INDIVIDUAL_BATTING_STATS> &lines = player.batter_vs_pitcher_lines;
    std::vector<int32_t> &ids = player.vs_pitcher_ids;
    if (!player.vs_pitcher_ids_known || player.vs_pitcher_ids_revision != lines.revision()) {
        // Room as the list's, so that the ids grow when the lines do.
        ids.reserve(static_cast<size_t>(lines.capacity()));
        ids.resize(static_cast<size_t>(lines.count()));
        for (int32_t i = 0; i < lines.count(); ++i) {
            const INDIVIDUAL_BATTING_STATS *line = lines.get(i);
            ids[static_cast<size_t>(i)] = line ? line->opponent_id : 0;
        }
        player.vs_pitcher_ids_revision = lines.revision();
        player.vs_pitcher_ids_known = true;
    }
    for (int32_t i = last_index_of(ids.data(), lines.count(), pitcher_id); i >= 0;
         i = last_index_of(ids.data(), i, pitcher_id))
        if (INDIVIDUAL_BATTING_STATS *line = lines.get(i))
            return line;
    return nullptr;
}

} // namespace

void PLAYER::record_batter_vs_pitcher(int32_t pitcher_id, int result, bool sacrifice)
{
    // The slot is kept pointing at the last opponent, so a pitcher's run of
    // batters costs no search.
    INDIVIDUAL_BATTING_STATS *line = cur_vs_pitcher_line;
    if (!line || line->opponent_id != pitcher_id) {
        line = find_vs_pitcher_line(*this, pitcher_id);
        if (!line) {
            auto created = std::make_unique<INDIVIDUAL_BATTING_STATS>();
            created->opponent_id = pitcher_id;
            line = append_line(batter_vs_pitcher_lines, std::move(created));
            if (!line)
                return;
            // The ids were the list's just before the line was added.
            vs_pitcher_ids.reserve(static_cast<size_t>(batter_vs_pitcher_lines.capacity()));
            vs_pitcher_ids.push_back(pitcher_id);
            vs_pitcher_ids_revision = batter_vs_pitcher_lines.revision();
        }
        cur_vs_pitcher_line = line;
    }
    // The counts are single bytes: a long rivalry stops at 255.
    const bool out = result == GAME_RECORDING_RESULT_STRIKEOUT || (result > GAME_RECORDING_RESULT_STRIKEOUT + 1 && result <= RESULT_LAST_OUT_IN_PLAY);
    if (out && !sacrifice)
        line->ab = game_recording_saturating_add(line->ab);
    if (result >= GAME_RECORDING_RESULT_SINGLE && result <= GAME_RECORDING_RESULT_HOME_RUN) {
        line->ab = game_recording_saturating_add(line->ab);
        line->h = game_recording_saturating_add(line->h);
        if (result == GAME_RECORDING_RESULT_HOME_RUN)
            line->hr = game_recording_saturating_add(line->hr);
    }
}

SHORT_BATTING_STATS *PLAYER::add_plate_appearance_line(const SHORT_BATTING_STATS &record, bool keep)
{
    auto line = std::make_unique<SHORT_BATTING_STATS>(record);
    line->player_id = 0;
    if (game_position == PINCH_HITTER)
        line->pinch = 1;
    SHORT_BATTING_STATS *added = line.get();
    // A line not kept is still owned, by the game's own list, until the
    // game ends.
    OWNED_PTRARRAY<SHORT_BATTING_STATS> &owner = keep ? at_bat_lines : unkept_at_bat_lines;
    game_at_bat_lines.push_back(added);
    if (!append_line(owner, std::move(line))) {
        game_at_bat_lines.pop_back();
        return nullptr;
    }
    return added;
}

void PLAYER::record_game_fielding(const SCHEDULED_GAME &game, bool started)
{
    played_flag = 1;
    if (!cur_game_fielding_line)
        cur_game_fielding_line = std::make_unique<BASIC_FIELDING_STATS>();
    const int at = game_position;
    if (at < 1 || at > 9)
        return;   // designated hitters and pinch roles field nowhere

    const int times_here = static_cast<int>(
        std::count(std::begin(game_positions_played), std::end(game_positions_played), at));
    if (game.game_type == GT_REGULAR) {
        const int32_t year = stats_league_year(game.league_id);
        const uint8_t level = stats_league_level(game.league_id);
        BASIC_FIELDING_STATS *line = cur_season_fielding_line;
        if (!line || line->year != year || line->league_id != game.league_id || line->level_id != level
            || line->team_id != team_id || line->position != at)
            line = find_season_fielding_line(game.league_id, level, team_id, static_cast<int16_t>(at));
        if (!line) {
            auto created = std::make_unique<BASIC_FIELDING_STATS>();
            created->year = static_cast<int16_t>(year);
            created->team_id = team_id;
            created->league_id = game.league_id;
            created->level_id = level;
            created->position = static_cast<int16_t>(at);
            line = append_line(fielding_lines, std::move(created));
        }
        cur_season_fielding_line = line;
        if (line && times_here < 2)
            add_game(*line, started);
    }

    uint8_t &experience = fielding_experience[at];
    if (experience >= MAX_EXPERIENCE || game.game_type == GT_EXHIBITION)
        return;
    if (at == POSITION_PITCHER && position != POSITION_PITCHER)
        return;
    if (const LEAGUE *league = stats_league(game.league_id)) {
        if (league->historical_league && league->rookie_fielding_ratings_base == HISTORICAL_FIXED_EXPERIENCE
            && league->season_year <= HISTORICAL_DATA_LAST_YEAR)
            return;
    }
    const int limit = age > 18 ? 600 : (20 - age) * 600;
    if (at == 2) {
        if (get_defensive_rating(false, false, at) < MIN_CATCHER_RATING || get_random_number(3) != 1)
            return;
    }
    const int learning = personality_work_ethic + personality_intelligence + 200;
    if (experience < EXPERIENCE_EASY_BELOW)
        experience = static_cast<uint8_t>(experience + 1);
    else if (get_random_number(limit) < learning)
        experience = static_cast<uint8_t>(experience + 1);
    if (game.game_type == GT_SPRING && get_random_number(limit) < learning)
        experience = static_cast<uint8_t>(experience + 2);
}

void PLAYER::end_game_lines()
{
    // The game may have written his lines.
    season_performance_lines.held = false;
    cur_game_fielding_line.reset();
    cur_season_batting_line = nullptr;
    cur_vs_left_batting_line = nullptr;
    cur_vs_right_batting_line = nullptr;
    cur_game_batting_line = nullptr;
    cur_plate_appearance_line = nullptr;
    cur_vs_pitcher_line = nullptr;
    cur_season_pitching_line = nullptr;
    cur_vs_left_pitching_line = nullptr;
    cur_vs_right_pitching_line = nullptr;
    cur_game_pitching_line = nullptr;
    cur_season_fielding_line = nullptr;
    game_at_bat_lines.clear();
    unkept_at_bat_lines.clear_elements();
    std::fill(std::begin(game_positions_played), std::end(game_positions_played), 0);
    game_started = 0;
    game_opposing_pitcher = nullptr;
}
