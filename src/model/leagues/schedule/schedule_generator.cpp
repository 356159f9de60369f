// schedule_generator.cpp - the fictional schedule of one league and game
// type: the circle-method pairings, series lengths, the calendar with its
// off days and All-Star break, and the evening out of home games.
#include "model/leagues/schedule/schedule_generator.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/schedule_arrays.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Builds a league's games one sub league at a time. Teams get positions, the circle method pairs
// the positions block by block, and each block is given a series length. The resulting series
// arrays are evened out, written to the world as dated games, and evened out again game by game.
// The position-indexed tables live for one sub league and are then freed, while resting_series
// gathers rests from every sub league so that a last step can schedule them. Each stage relies on
// the one before: tallies must be counted before balancing, and games written before single games
// can be exchanged.
constexpr const char *GENERATOR_LOG_TAG = "Schedule Generator";
constexpr int TEAM_TABLE_COLUMNS = 6;
constexpr int COLUMN_TEAM_ID = 0;
constexpr int COLUMN_AWAY_GAMES = 3;
constexpr int COLUMN_HOME_GAMES = 4;
// Negative, because readers of the series table test for an opponent below 0; positions start at
// 0, so 0 is a real opponent.
constexpr int16_t NO_OPPONENT = -2;
constexpr int16_t NO_SERIES = -1;
// Sits on the away side of a pair; fill_series drops pairs with a side of 0 or less, so the
// resting team's entry keeps NO_OPPONENT.
constexpr int16_t RESTS = -1;
constexpr int GENERATOR_HOME_SIDE = 1;
constexpr int GENERATOR_AWAY_SIDE = 2;
// A swap may push the giving team below half (one game over, giving up a series of 3, leaves it 2
// short), so the passes need not settle by themselves and are capped.
constexpr int MAX_BALANCING_PASSES = 500;
constexpr int MAX_LAPS_WITHOUT_SWAP = 5;
// Compared with "greater than" at the end of a block. With series of 3 the count runs 3, 6, 9, 12,
// and the off day follows the fourth series.
constexpr int MAX_DAYS_WITHOUT_OFF_DAY = 11;
constexpr int GENERATOR_ALL_STAR_BREAK_DAYS = 3;
constexpr int ADJUSTING_COUNTS[] = {2, 4, 6};

// Must not be called with 0, which would come back as 1; the callers test for a nonzero debt
// first.
int32_t step_toward_zero(int32_t value)
{
    return value > 0 ? value - 1 : value + 1;
}

WORLD *generator_loaded_world()
{
    return app_state.database ? app_state.database->world.get() : nullptr;
}

} // namespace

// An odd number of games is rounded up (161 becomes 162), so that half a season is a whole number
// of home games. An unknown league id leaves league null, and generate() then returns false.
SCHEDULE_GENERATOR2::SCHEDULE_GENERATOR2(int32_t league_id, int32_t games, const CALENDAR_DATE &start,
                                         int32_t typical, int16_t type, WORLD *in_world)
    : world(in_world ? in_world : generator_loaded_world()), games_per_team(games % 2 != 0 ? games + 1 : games),
      typical_series(typical), game_type(type), start_date(start)
{
    league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        error_msgbox("SCHEDULE_GENERATOR2::SCHEDULE_GENERATOR2 - invalid league id");
}

SCHEDULE_GENERATOR2::~SCHEDULE_GENERATOR2() = default;

// Dereferences league, so it may be called only once league is known to be set. The text follows
// the name directly and has to bring its own separator.
void SCHEDULE_GENERATOR2::log(const char *text) const
{
    add_to_log_file(GENERATOR_LOG_TAG, ("League = " + std::string(league->name.c_str()) + text).c_str());
}

// False means there is no league or world. A league or sub league without teams counts as success
// although nothing is scheduled.
bool SCHEDULE_GENERATOR2::generate()
{
    if (!league || !world) {
        add_to_log_file(GENERATOR_LOG_TAG, "League not found - no schedule generated");
        return false;
    }
    log(" - generate schedule");
    if (game_type == GT_REGULAR)
        log(" - game type = GT_REGULAR");
    else if (game_type == GT_SPRING)
        log(" - game type = GT_SPRING");
    else
        log((" - game type = " + std::to_string(game_type)).c_str());
    free_arrays();
    if (league->count_teams(-1) == 0) {
        log(" - No teams! Didn't generate a schedule");
        return true;
    }
    // All sub leagues are checked before the first one is scheduled, because scheduling clears old
    // regular games; a league with an empty sub league thus keeps its schedule untouched.
    for (int32_t s = 0; s < league->sub_league_count(); ++s) {
        if (league->count_teams(s) == 0) {
            log((", sub league " + std::to_string(s + 1) + " - No teams! Didn't generate a schedule").c_str());
            return true;
        }
    }
    // Emptied once per run and not per sub league: the rests of different sub leagues have to be
    // in the list together to be matched.
    resting_series.clear();
    for (int32_t s = 0; s < league->sub_league_count(); ++s)
        schedule_sub_league(s);
    // Has to wait for the last sub league, since a resting team's opponent comes from another one.
    // The tables are freed by now, so it works from the world's games.
    pair_resting_teams();
    log(" - SUCCESSFULLY generated a schedule");
    return true;
}

bool SCHEDULE_GENERATOR2::schedule_sub_league(int32_t sub_league_index)
{
    order_teams(sub_league_index);
    // Guards the divisions by typical_series below. It leaves before the old games are cleared, so
    // they stay.
    if (typical_series <= 0 || games_per_team <= 0) {
        free_arrays();
        return true;
    }
    // Rounded up so that a remainder gets a block of its own: 162 games in series of 3 need 54
    // blocks, and 160 need 53 + 1 = 54.
    const int32_t block_count = games_per_team / typical_series + (games_per_team % typical_series != 0 ? 1 : 0);
    const std::unique_ptr<ARRAY_3D_SHORT> pairings =
        make_schedule_pairings(team_count, games_per_team, block_count);
    const bool filled = fill_series(*pairings, make_series_lengths(games_per_team, typical_series));
    if (filled) {
        // balance_series reads these tallies from its first comparison on, so they must exist
        // before it runs.
        count_home_games();
        // Happens before write_games, which would otherwise add the new season to the old one.
        // Other game types are not cleared here.
        if (game_type == GT_REGULAR)
            league->clear_regular_schedule(sub_league_index);
        balance_series();
        write_games();
        // Whole series were evened out before the games existed; what is left is moved game by
        // game. This needs the open_games list that write_games fills, and the same-day exchange
        // then takes the pairs that a plain home and away swap could not settle.
        balance_games();
        exchange_same_day_games();
    }
    free_arrays();
    return filled;
}

// Division by division, then in a uniform random order of the game's
// generator (a sort with a random comparator is no shuffle).
void SCHEDULE_GENERATOR2::order_teams(int32_t sub_league_index)
{
    team_entries.clear();
    PTRARRAY teams;
    league->get_sub_league_teams(&teams, sub_league_index);
    // The shuffled order fixes each team's position, and with it the opponents and blocks it gets
    // from the circle method.
    shuffle_pointer_array(&teams);
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        team_entries.push_back(
            {team->team_id, league->get_team_division_index(sub_league_index, team->team_id), sub_league_index});
    }
    // From here on a team is known by its position, 0 to team_count - 1, in every table;
    // team_entries and the id column turn it back into a team id.
    team_count = static_cast<int16_t>(team_entries.size());
    team_table = std::make_unique<ARRAY_2D_LONG>(TEAM_TABLE_COLUMNS, team_count);
    for (int16_t p = 0; p < team_count; ++p)
        team_table->set(COLUMN_TEAM_ID, p, team_entries[static_cast<size_t>(p)].team_id);
}

// The circle method: [block][pair][side] holds 1-based team positions; a
// resting team has -1 on the away side.
std::unique_ptr<ARRAY_3D_SHORT> make_schedule_pairings(int team_count, int32_t games_per_team,
                                                       int32_t block_count)
{
    const int n = team_count;
    const int pair_count = (n + 1) / 2;
    // One larger in each direction because blocks, pairs and sides are counted from 1.
    auto pairings = std::make_unique<ARRAY_3D_SHORT>(games_per_team + 1, pair_count + 1, GENERATOR_AWAY_SIDE + 1);
    std::vector<int16_t> rotation(static_cast<size_t>(n) + 1);
    for (int p = 1; p <= n; ++p)
        rotation[static_cast<size_t>(p)] = static_cast<int16_t>(p);
    const bool is_even = n % 2 == 0;
    // The pairs join slot j with slot last + 1 - j. For 6 teams last is 4, giving 1-4 and 2-3,
    // with 5-6 as the extra pair; for 5 teams it is also 4, giving 1-4 and 2-3 while 5 rests.
    const int last = is_even ? n - 2 : n - 1;     // N
    // With an even count the team in slot n never moves and the other n - 1 rotate; with an odd
    // count all rotate, so the rest passes from team to team.
    const int rotated = is_even ? n - 1 : n;      // O
    const int half = (n - 1) / 2;                 // m
    int home_flag = coin_flip() ? 1 : 2;
    const auto pair = [&](int block, int index, int16_t home, int16_t away) {
        pairings->set(block, index, GENERATOR_HOME_SIDE, home);
        pairings->set(block, index, GENERATOR_AWAY_SIDE, away);
    };
    for (int block = 1; block <= block_count && block <= games_per_team; ++block) {
        // Flips between 1 and 2, so the slots swap home and away from block to block; the coin
        // decides only which way block 1 goes.
        home_flag = 3 - home_flag;
        for (int j = 1; j <= half; ++j) {
            const int16_t first = rotation[static_cast<size_t>(j)];
            const int16_t second = rotation[static_cast<size_t>(last + 1 - j)];
            if (home_flag == 1)
                pair(block, j, first, second);
            else
                pair(block, j, second, first);
        }
        if (is_even && n >= 2) {
            const int16_t fixed_pair_first = rotation[static_cast<size_t>(n - 1)];
            const int16_t fixed_pair_second = rotation[static_cast<size_t>(n)];
            // The pair with the unmoving team follows the block number and not the coin: that team
            // is at home in odd blocks and away in even ones.
            if (block % 2 == 0)
                pair(block, half + 1, fixed_pair_first, fixed_pair_second);
            else
                pair(block, half + 1, fixed_pair_second, fixed_pair_first);
        } else if (!is_even) {
            pair(block, half + 1, rotation[static_cast<size_t>(n)], RESTS);
        }
        // Slots 1 to rotated shift up by one and the last goes to slot 1. With 4 teams the order 1
        // 2 3 4 gives 1-2 and 3-4, then 3 1 2 4 gives 3-1 and 2-4, then 2 3 1 4 gives 2-3 and 1-4:
        // everyone has met after three blocks.
        const int16_t moving = rotation[static_cast<size_t>(rotated)];
        // Runs downward so that each slot is read before it is overwritten; the top one is saved
        // in moving.
        for (int k = rotated; k >= 2; --k)
            rotation[static_cast<size_t>(k)] = rotation[static_cast<size_t>(k - 1)];
        rotation[1] = moving;
    }
    return pairings;
}

// Lengths of blocks 1..G. When no adjusting count fits, none is used and
// the last block keeps the remainder, so every team still plays G games.
std::vector<int32_t> make_series_lengths(int32_t games_per_team, int32_t typical_series)
{
    int32_t adjusting_count = 0;
    int32_t adjusting_length = typical_series;
    if (games_per_team % typical_series != 0) {
        // Looks for a few series one game longer or shorter that absorb the remainder. 162 games
        // in series of 4 leave 2, and 162 - 2 divides by 4, so two series have 5 games and 38 have
        // 4. 160 in series of 3 takes two of 2 and 52 of 3.
        for (int k : ADJUSTING_COUNTS) {
            if ((games_per_team - k) % typical_series == 0) {
                adjusting_count = k;
                adjusting_length = typical_series + 1;
                break;
            }
            if ((games_per_team + k) % typical_series == 0) {
                adjusting_count = k;
                adjusting_length = typical_series - 1;
                break;
            }
        }
    }
    std::vector<int32_t> lengths(static_cast<size_t>(games_per_team) + 1, 0);
    int32_t remaining = games_per_team;
    for (int32_t block = 1; block <= games_per_team; ++block) {
        int32_t length = typical_series;
        // The adjusted series go to odd blocks, so two of them fall on blocks 1 and 3 and are not
        // played back to back.
        if (adjusting_count > 0 && block % 2 == 1) {
            length = adjusting_length;
            --adjusting_count;
        }
        // Stops the sum at the season's games and gives length 0 to the blocks after that. For 4
        // games in series of 3, block 1 gets 2, block 2 is cut from 3 to 2, and the rest get 0.
        length = std::clamp(length, 0, remaining);
        lengths[static_cast<size_t>(block)] = length;
        remaining -= length;
    }
    return lengths;
}

bool SCHEDULE_GENERATOR2::fill_series(const ARRAY_3D_SHORT &pairings, const std::vector<int32_t> &lengths)
{
    // The tables have a column for each game, the most blocks there could be; columns beyond the
    // season keep these fill values and are skipped later.
    series = std::make_unique<ARRAY_2D_SHORT>(team_count, games_per_team, NO_OPPONENT);
    series_length = std::make_unique<ARRAY_2D_SHORT>(team_count, games_per_team, NO_SERIES);
    series_home = std::make_unique<ARRAY_2D_CBOOL>(team_count, games_per_team, false);
    for (int32_t block = 1; block <= games_per_team; ++block) {
        const int16_t length = static_cast<int16_t>(lengths[static_cast<size_t>(block)]);
        if (length < 1)
            continue;
        for (int32_t index = 1; index < pairings.y_size(); ++index) {
            const int16_t home = pairings.get(block, index, GENERATOR_HOME_SIDE);
            const int16_t away = pairings.get(block, index, GENERATOR_AWAY_SIDE);
            if (home <= 0 || away <= 0)
                continue;
            // Each series is entered in both teams' rows, with opposite home flags. Pairings count
            // positions and blocks from 1, these tables from 0. Code that changes one row must
            // change the other as well.
            series->set(home - 1, block - 1, static_cast<int16_t>(away - 1));
            series->set(away - 1, block - 1, static_cast<int16_t>(home - 1));
            series_length->set(home - 1, block - 1, length);
            series_length->set(away - 1, block - 1, length);
            series_home->set(home - 1, block - 1, true);
            series_home->set(away - 1, block - 1, false);
        }
    }
    return true;
}

// Recomputes the tallies from the series tables alone. Once single games are exchanged these
// tables no longer match the world, so a later call would undo what move_home_game recorded.
void SCHEDULE_GENERATOR2::count_home_games()
{
    for (int16_t p = 0; p < team_count; ++p) {
        int32_t home = 0;
        int32_t away = 0;
        for (int32_t block = 0; block < games_per_team; ++block) {
            const int16_t length = series_length->get(p, block);
            if (series->get(p, block) < 0 || length < 1)
                continue;
            (series_home->get(p, block) ? home : away) += length;
        }
        team_table->set(COLUMN_HOME_GAMES, p, home);
        team_table->set(COLUMN_AWAY_GAMES, p, away);
    }
}

int32_t SCHEDULE_GENERATOR2::home_games(int position) const
{
    return team_table->get(COLUMN_HOME_GAMES, position);
}

// One game moves from from_position's home games to to_position's.
void SCHEDULE_GENERATOR2::move_home_game(int32_t to_position, int32_t from_position)
{
    // Each team's total stays the same, as every home game gained or lost is matched by an away
    // game. Only the tallies change here; the caller changes the game itself.
    team_table->add(COLUMN_HOME_GAMES, to_position, 1);
    team_table->subtract(COLUMN_AWAY_GAMES, to_position, 1);
    team_table->subtract(COLUMN_HOME_GAMES, from_position, 1);
    team_table->add(COLUMN_AWAY_GAMES, from_position, 1);
}

int32_t SCHEDULE_GENERATOR2::position_of(int32_t team_id) const
{
    for (int16_t p = 0; p < team_count; ++p)
        if (team_table->get(COLUMN_TEAM_ID, p) == team_id)
            return p;
    return -1;
}

// A team short of home games turns away series against teams above half into home series. It stops
// when a whole pass changes nothing or the passes run out.
void SCHEDULE_GENERATOR2::balance_series()
{
    const int32_t half = games_per_team / 2;
    bool swapped = true;
    for (int pass = 0; pass < MAX_BALANCING_PASSES && swapped; ++pass) {
        swapped = false;
        for (int16_t t = 0; t < team_count; ++t) {
            int32_t deficit = half - home_games(t);
            for (int16_t u = 0; u < team_count && deficit > 0; ++u) {
                if (u == t || home_games(u) <= half)
                    continue;
                for (int32_t block = 0; block < games_per_team; ++block) {
                    const int16_t length = series_length->get(t, block);
                    // The series must fit into the deficit, so the receiving team does not pass
                    // half: at 78 of 81 it can take a series of 3 but not one of 4.
                    if (series->get(t, block) != u || series_home->get(t, block) || length < 1 || length > deficit)
                        continue;
                    series_home->set(t, block, true);
                    series_home->set(u, block, false);
                    // Recounted at once, because the next comparisons in this pass read the
                    // tallies of both teams.
                    count_home_games();
                    deficit -= length;
                    swapped = true;
                    break;   // one series per pair of teams and pass
                }
            }
        }
    }
    count_home_games();
}

// Takes team ids, not positions. The world receives ownership of the game; free_slots_from is
// passed by address and carries over between calls until a writing step sets it back to 0.
SCHEDULED_GAME *SCHEDULE_GENERATOR2::add_game(int32_t home, int32_t away, const CALENDAR_DATE &date)
{
    auto game = std::make_unique<SCHEDULED_GAME>();
    game->league_id = league->league_id;
    game->home_team = home;
    game->away_team = away;
    game->game_type = static_cast<int16_t>(game_type);
    game->day = static_cast<uint8_t>(date.day);
    game->month = static_cast<uint8_t>(date.month);
    game->year = static_cast<uint16_t>(date.year);
    game->assign_start_time();
    return world->add_scheduled_game(std::move(game), &free_slots_from);
}

void SCHEDULE_GENERATOR2::write_games()
{
    free_slots_from = 0;
    CALENDAR_DATE day = start_date;
    // Games are not placed before the world's current date: the season begins on the later of the
    // two dates.
    if (world->current_date.is_set() && world->current_date.is_after(day))
        day = world->current_date;
    day.hour = day.minute = day.second = 0;
    bool is_break_pending = game_type == GT_REGULAR && league->allstar_game;
    CALENDAR_DATE all_star_day = day;
    // The earliest day for the break, counted from the first day: 80 days on for 162 games. The
    // break itself waits for the end of a block, so no series is split.
    all_star_day.add_days(games_per_team / 2 - 1);
    int32_t days_since_off_day = 0;
    for (int32_t block = 0; block < games_per_team; ++block) {
        int32_t block_days = 0;
        for (int16_t p = 0; p < team_count; ++p)
            if (series->get(p, block) >= 0)
                block_days = std::max<int32_t>(block_days, series_length->get(p, block));
        for (int16_t p = 0; p < team_count; ++p) {
            const int16_t opponent = series->get(p, block);
            // Blocks of length 0 after the season's end also have no opponent; asking for
            // block_days above 0 keeps them from being taken for rests.
            if (opponent < 0 && block_days > 0)
                resting_series.push_back({block, team_table->get(COLUMN_TEAM_ID, p),
                                          team_entries[static_cast<size_t>(p)].sub_league_id, day, block_days});
            // The series stands in both teams' rows, so only the home row writes it; otherwise
            // each game would be added twice.
            if (opponent < 0 || !series_home->get(p, block))
                continue;
            CALENDAR_DATE game_day = day;
            for (int16_t g = 0; g < series_length->get(p, block); ++g) {
                add_game(team_table->get(COLUMN_TEAM_ID, p), team_table->get(COLUMN_TEAM_ID, opponent), game_day);
                game_day.add_days(1);
            }
        }
        day.add_days(block_days);
        // With series of 3 and an off day after every fourth, block 25 ends at day 81, counted
        // from 0, the first boundary past day 80. Days 81 to 83 stay free, the All-Star date is 82
        // and play resumes on day 84.
        if (is_break_pending && all_star_day.is_before_or_same_day(day)) {
            league->allstar_date = day;
            league->allstar_date.add_days(1);
            day.add_days(GENERATOR_ALL_STAR_BREAK_DAYS);
            days_since_off_day = 0;
            is_break_pending = false;
            // The break already serves as rest, so the off-day count starts again from 0 and no
            // extra day is added.
            continue;
        }
        days_since_off_day += block_days;
        if (days_since_off_day > MAX_DAYS_WITHOUT_OFF_DAY) {
            day.add_days(1);
            days_since_off_day = 0;
        }
    }
    open_games.clear();
    // Slots are collected in ascending order, which the binary search in balance_games depends on.
    // The list may hold other sub leagues' games too, so its users compare team ids.
    for (int32_t i = 0; i < world->schedule.count(); ++i)
        if (is_open_game(world->schedule.get(i)))
            open_games.push_back(i);
}

// Accepts a null slot and answers false for it, so the schedule can be scanned without a separate
// check.
bool SCHEDULE_GENERATOR2::is_open_game(const SCHEDULED_GAME *game) const
{
    return game && !game->deleted && !game->played && game->game_type == game_type
           && game->league_id == league->league_id;
}

// Home games move between a team short of them and one with too many by
// exchanging home and away in their games, walking the league's open games
// cyclically from a random start (the games of other leagues could never
// qualify, so the walk skips them).
void SCHEDULE_GENERATOR2::balance_games()
{
    const int32_t half = games_per_team / 2;
    for (int16_t t = 0; t < team_count; ++t) {
        // Positive when the team lacks home games, negative when it has too many; the two cases
        // differ only in which team is the short side.
        int32_t owed = half - home_games(t);
        for (int16_t w = 0; w < team_count && owed != 0; ++w) {
            if (w == t || (owed > 0 && home_games(w) <= half) || (owed < 0 && home_games(w) >= half))
                continue;
            const int16_t short_side = owed > 0 ? t : w;
            const int16_t surplus_side = owed > 0 ? w : t;
            const int32_t short_team = team_table->get(COLUMN_TEAM_ID, short_side);
            const int32_t surplus_team = team_table->get(COLUMN_TEAM_ID, surplus_side);
            const int32_t list_size = world->schedule.count();
            if (list_size == 0 || open_games.empty())
                continue;
            // The random slot is taken from the whole schedule and moved on to the next open game.
            // With open games in slots 10, 20 and 30, a start of 25 begins at 30, and one of 35
            // wraps round to 10.
            const int32_t start = get_random_in_range(0, list_size - 1);
            size_t index = static_cast<size_t>(
                std::lower_bound(open_games.begin(), open_games.end(), start) - open_games.begin());
            int laps = 0;
            // Both teams must still be on their own side of half, so a swap brings each closer and
            // carries neither past it.
            const auto can_move = [&] { return home_games(short_side) < half && home_games(surplus_side) > half; };
            for (size_t steps = 0; owed != 0 && laps < MAX_LAPS_WITHOUT_SWAP && can_move(); ++steps) {
                if (index >= open_games.size())
                    index = 0;
                // Without the lap limit the loop would not end when the surplus team has no home
                // game left against the short team, since nothing else in its condition would
                // change.
                if (steps > 0 && steps % open_games.size() == 0)
                    ++laps;
                SCHEDULED_GAME *game = world->schedule.get(open_games[index++]);
                if (!is_open_game(game) || game->away_team != short_team || game->home_team != surplus_team)
                    continue;
                std::swap(game->home_team, game->away_team);
                move_home_game(short_side, surplus_side);
                owed = step_toward_zero(owed);
                laps = 0;
                steps = 0;
            }
        }
    }
}

// A team short of home games takes over a surplus team's home game on a
// day it plays away, the surplus team's visitor moving to his game.
void SCHEDULE_GENERATOR2::exchange_same_day_games()
{
    const int32_t half = games_per_team / 2;
    // The exchange changes teams but not dates, so this index stays valid through all the swaps
    // below.
    std::map<std::tuple<int, int, int>, std::vector<int32_t>> games_by_date;
    for (int32_t slot : open_games) {
        const SCHEDULED_GAME *game = world->schedule.get(slot);
        games_by_date[{game->year, game->month, game->day}].push_back(slot);
    }
    for (int16_t t = 0; t < team_count; ++t) {
        int32_t owed = half - home_games(t);
        for (int16_t w = 0; w < team_count && owed != 0; ++w) {
            if (w == t || (owed > 0 && home_games(w) <= half) || (owed < 0 && home_games(w) >= half))
                continue;
            const int16_t short_side = owed > 0 ? t : w;
            const int16_t surplus_side = owed > 0 ? w : t;
            const int32_t short_team = team_table->get(COLUMN_TEAM_ID, short_side);
            const int32_t surplus_team = team_table->get(COLUMN_TEAM_ID, surplus_side);
            for (int32_t slot : open_games) {
                if (owed == 0 || home_games(short_side) >= half || home_games(surplus_side) <= half)
                    break;
                SCHEDULED_GAME *first = world->schedule.get(slot);
                // The short team must not be the visitor here, as it has to come from a second
                // game that day.
                if (!is_open_game(first) || first->home_team != surplus_team || first->away_team == short_team)
                    continue;
                for (int32_t other_slot : games_by_date[{first->year, first->month, first->day}]) {
                    SCHEDULED_GAME *second = world->schedule.get(other_slot);
                    // Also rejects a host equal to the first game's visitor, which the exchange
                    // would set to play itself.
                    if (!is_open_game(second) || second->away_team != short_team
                        || second->home_team == surplus_team || second->home_team == first->away_team)
                        continue;
                    // If W hosts X and Y hosts T, the day becomes T hosts W and Y hosts X. T gains
                    // a home game and W loses one, while X stays away and Y stays home, so two
                    // tallies change and all four teams still play once.
                    const int32_t visitor = first->away_team;
                    first->home_team = short_team;
                    first->away_team = surplus_team;
                    second->away_team = visitor;
                    move_home_game(short_side, surplus_side);
                    owed = step_toward_zero(owed);
                    break;
                }
            }
        }
    }
}

// Leaves resting_series alone, because it is still needed after the last sub league's tables are
// gone.
void SCHEDULE_GENERATOR2::free_arrays()
{
    team_table.reset();
    series.reset();
    series_length.reset();
    series_home.reset();
    open_games.clear();
}

// Sub leagues of an odd team count rest one team each block, which would
// leave it a series short of the league's season: the resting teams of two
// sub leagues meet each other in that block instead. Every block of every
// sub league falls on the same days (one set of series lengths, one
// calendar), so the series fits where both rested. The side with fewer home
// games so far is at home.
void SCHEDULE_GENERATOR2::pair_resting_teams()
{
    free_slots_from = 0;
    std::map<int32_t, int32_t> home_balance;   // team id: home less away games
    for (int32_t i = 0; i < world->schedule.count(); ++i)
        if (const SCHEDULED_GAME *game = world->schedule.get(i); is_open_game(game)) {
            ++home_balance[game->home_team];
            --home_balance[game->away_team];
        }
    // Brings the rests of one block together, so the inner loop can stop at the first other block.
    // A stable sort keeps sub leagues in order within the block.
    std::stable_sort(resting_series.begin(), resting_series.end(),
                     [](const RESTING_SERIES &a, const RESTING_SERIES &b) { return a.block < b.block; });
    std::vector<bool> paired(resting_series.size(), false);
    for (size_t i = 0; i < resting_series.size(); ++i) {
        if (paired[i])
            continue;
        const RESTING_SERIES &first = resting_series[i];
        for (size_t j = i + 1; j < resting_series.size() && resting_series[j].block == first.block; ++j) {
            const RESTING_SERIES &second = resting_series[j];
            // With three odd sub leagues, the first two meet in each block and the third finds no
            // partner; its rest goes to make_up_rests.
            if (paired[j] || second.sub_league == first.sub_league)
                continue;
            paired[i] = paired[j] = true;
            const int32_t length = std::min(first.length, second.length);
            // On equal balances the block number decides, so the home side does not always fall to
            // the lower sub league.
            const bool first_home = home_balance[first.team_id] < home_balance[second.team_id]
                                    || (home_balance[first.team_id] == home_balance[second.team_id]
                                        && first.block % 2 == 0);
            const int32_t home = first_home ? first.team_id : second.team_id;
            const int32_t away = first_home ? second.team_id : first.team_id;
            CALENDAR_DATE game_day = first.first_day;
            for (int32_t g = 0; g < length; ++g) {
                add_game(home, away, game_day);
                game_day.add_days(1);
            }
            home_balance[home] += length;
            home_balance[away] -= length;
            break;
        }
    }
    std::vector<RESTING_SERIES> unmet;
    for (size_t i = 0; i < resting_series.size(); ++i)
        if (!paired[i])
            unmet.push_back(resting_series[i]);
    make_up_rests(unmet, &home_balance);
    resting_series.clear();
}

// The games a team of a lone odd sub league rested are made up once the
// blocks are played, in rounds from the day after the league's last game:
// each round meets the teams that still owe the most two by two, a series
// of at most the typical length, so that every team plays the season's
// games.
void SCHEDULE_GENERATOR2::make_up_rests(const std::vector<RESTING_SERIES> &rests,
                                        std::map<int32_t, int32_t> *home_balance)
{
    if (rests.empty())
        return;
    std::map<int32_t, std::map<int32_t, int32_t>> owed;   // sub league: team id: games
    for (const RESTING_SERIES &rest : rests)
        owed[rest.sub_league][rest.team_id] += rest.length;
    CALENDAR_DATE day = start_date;
    // Includes the series just added between sub leagues, so the make-up games start after those
    // as well.
    for (int32_t i = 0; i < world->schedule.count(); ++i)
        if (const SCHEDULED_GAME *game = world->schedule.get(i); is_open_game(game)) {
            CALENDAR_DATE game_day;
            game_day.set_date(CALENDAR_MONTH(game->month), CALENDAR_YEAR(game->year), CALENDAR_DAY(game->day));
            if (day.is_before(game_day))
                day = game_day;
        }
    day.hour = day.minute = day.second = 0;
    day.add_days(1);
    const int32_t most = typical_series > 0 ? typical_series : 3;
    for (;;) {
        int32_t round_days = 0;
        for (auto &[sub_league, teams] : owed) {
            std::vector<std::pair<int32_t, int32_t>> order;   // games owed, team id
            for (const auto &[team_id, games] : teams)
                if (games > 0)
                    order.emplace_back(games, team_id);
            // Teams owing the most come first, ties by team id because the map is walked in id
            // order. With an odd number of teams the last one sits the round out.
            std::stable_sort(order.begin(), order.end(),
                             [](const auto &a, const auto &b) { return a.first > b.first; });
            for (size_t i = 0; i + 1 < order.size(); i += 2) {
                const int32_t first = order[i].second;
                const int32_t second = order[i + 1].second;
                // No team may be left owing more than all the others
                // together: it would have nobody left to meet.
                int32_t sum = 0;
                int32_t others_most = 0;
                // Summed afresh for each pair, since the pairs before it in this round have
                // already lowered what is owed.
                for (const auto &[team_id, games] : teams) {
                    sum += games;
                    if (team_id != first && team_id != second)
                        others_most = std::max(others_most, games);
                }
                // Three teams owing 2 each: the sum is 6 and the third team owes 2, so the first
                // pair plays (6 - 4) / 2 = 1 game, not 2. That leaves 1, 1, 2, and two more single
                // games clear all. Playing 2 at once would strand the third team.
                const int32_t length =
                    std::min({most, teams[first], teams[second], (sum - 2 * others_most) / 2});
                if (length <= 0)
                    continue;
                const bool first_home = (*home_balance)[first] <= (*home_balance)[second];
                const int32_t home = first_home ? first : second;
                const int32_t away = first_home ? second : first;
                CALENDAR_DATE game_day = day;
                for (int32_t g = 0; g < length; ++g) {
                    add_game(home, away, game_day);
                    game_day.add_days(1);
                }
                (*home_balance)[home] += length;
                (*home_balance)[away] -= length;
                teams[first] -= length;
                teams[second] -= length;
                round_days = std::max(round_days, length);
            }
        }
        // A round without games leaves the debts as they were, so further rounds could not differ;
        // this is the way out of the loop, whether or not everything owed has been played.
        if (round_days == 0)
            return;
        // All pairs of a round start on the same day and each team is in at most one, so the next
        // round waits for the longest series.
        day.add_days(round_days);
    }
}
