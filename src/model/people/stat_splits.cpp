// stat_splits.cpp - the split, period and league filters over a player's
// game lines and plate-appearance lines.
#include "model/people/stat_splits.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/stats_context.h"
#include "model/people/stats_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"

namespace {

constexpr int NO_GAME_TYPE = -1;
constexpr uint16_t NIGHT_GAME_TIME = 1700;
constexpr int STAT_SPLITS_THROWS_RIGHT = 1;
constexpr int STAT_SPLITS_BATS_RIGHT = 1;
constexpr int BATS_LEFT = 2;
constexpr int BATS_BOTH = 3;
constexpr int STAT_SPLITS_THROWS_LEFT = 2;

// Plate-appearance splits of the situation.
constexpr int SPLIT_PINCH_HITTING = 33;
constexpr int SPLIT_CLOSE_LATE = 34;
constexpr int SPLIT_FIRST_COUNT = 53;   // "Count 0-1" .. "Count 3-1", then "Full Count"
constexpr int SPLIT_FULL_COUNT = 63;
constexpr int SPLIT_BATTING_LEADOFF = 66;
constexpr int SPLIT_BATTING_NINTH = 74;

// The exact counts of splits 53..63, balls then strikes.
constexpr int NAMED_COUNTS[][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0},
                                   {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}};

int tied_game_type(int split)
{
    switch (split) {
    case SPLIT_ALL_STAR_GAME:
        return GT_ALLSTAR;
    case SPLIT_SPRING_TRAINING:
        return GT_SPRING;
    case SPLIT_EXHIBITION:
        return GT_EXHIBITION;
    case SPLIT_PLAYOFFS:
        return GT_PLAYOFF;
    default:
        return NO_GAME_TYPE;
    }
}

bool is_special_game_type(int type)
{
    return type == GT_EXHIBITION || type == GT_SPRING || type == GT_PLAYOFF || type == GT_ALLSTAR;
}

// A game of a type other than the regular season passes only when one of
// the two splits is tied to its type.
bool passes_game_type(const SCHEDULED_GAME &game, int split, int second_split)
{
    return !is_special_game_type(game.game_type) || tied_game_type(split) == game.game_type
           || tied_game_type(second_split) == game.game_type;
}

int current_week()
{
    return get_week_of_year(stats_today());
}

// The week of the game's day in the year given. The walks over last week
// ask it for the same few days of every player, so the answers for the
// year last asked are kept by month and day (the answer is the day's and
// the year's alone).
int week_of_game(const SCHEDULED_GAME &game, int year)
{
    const auto reckon = [&] {
        CALENDAR_DATE date;
        date.set_date(CALENDAR_MONTH(game.month), CALENDAR_YEAR(year), CALENDAR_DAY(game.day));
        return WEEKS_OF_YEAR(year).week_of(date);
    };
    constexpr size_t MONTHS = 13;
    constexpr size_t DAYS = 32;
    if (game.month >= MONTHS || game.day >= DAYS)
        return reckon();
    struct KEPT_WEEKS {
        bool is_set = false;
        int year = 0;
        std::array<int16_t, MONTHS * DAYS> week;   // -1: not reckoned yet
    };
    static KEPT_WEEKS kept;
    if (!kept.is_set || kept.year != year) {
        kept.is_set = true;
        kept.year = year;
        kept.week.fill(-1);
    }
    int16_t &week = kept.week[game.month * DAYS + game.day];
    if (week < 0)
        week = static_cast<int16_t>(reckon());
    return week;
}

// The game's day in the world's current year.
int week_of_game(const SCHEDULED_GAME &game)
{
    return week_of_game(game, stats_today().year);
}

// 1 turf, 0 grass, -1 when the home team or its park is not found; a
// deleted team counts as not found.
int home_park_turf(const SCHEDULED_GAME &game)
{
    const TEAM *home = stats_team(game.home_team);
    const PARK *park = home && !home->deleted ? stats_park_of(home) : nullptr;
    return park ? (park->turf != 0 ? 1 : 0) : -1;
}

// The game-line and plate-appearance rules that look only at the game and
// the line's team: months, game types, home and road, grass and turf, day
// and night. None when the split is not one of them.
std::optional<bool> game_rule(int split, const SCHEDULED_GAME &game, int32_t team_id)
{
    if (split >= SPLIT_JANUARY && split <= SPLIT_DECEMBER)
        return game.month == split - SPLIT_JANUARY + 1;
    if (split >= SPLIT_ALL_STAR_GAME && split <= SPLIT_PLAYOFFS)
        return game.game_type == tied_game_type(split);
    switch (split) {
    case 25:
        return game.home_team == team_id;
    case 26:
        return game.away_team == team_id;
    case 27:
        return home_park_turf(game) == 0;
    case 28:
        return home_park_turf(game) == 1;
    case 29:
        return game.time < NIGHT_GAME_TIME;
    case 30:
        return game.time >= NIGHT_GAME_TIME;
    default:
        return std::nullopt;
    }
}

template <typename LINE> bool keeps_game_line(const LINE &line, const SCHEDULED_GAME &game, int split)
{
    if (const std::optional<bool> kept = game_rule(split, game, line.team_id))
        return *kept;
    if (split == SPLIT_THIS_WEEK)
        return week_of_game(game) == current_week();
    if (split == 31)
        return line.gs > 0;
    if (split == SPLIT_AS_RELIEVER)
        return line.gs == 0;
    return false;   // 2, 3, 22..24 and 33 on cannot be told from game lines
}

template <typename LINE, typename KEEP> void keep_only(std::vector<LINE *> *list, KEEP keep)
{
    list->erase(std::remove_if(list->begin(), list->end(), [&](LINE *line) { return !line || !keep(*line); }),
                list->end());
}

// Walks the lines newest back, index count-1 to 0, passing by those out of
// scope, and visits the newest run of last week's lines, newest first: the
// walk starts at the first such line and stops at the next line outside that
// week. The lines are oldest first, and a league's are one season's, under a
// year long, so a game of this year dated before last week ends the walk:
// the lines before it are older still.
template <typename LINE, typename AT, typename IN_SCOPE, typename VISIT>
void walk_last_week(int32_t count, AT at, IN_SCOPE in_scope, VISIT visit)
{
    const CALENDAR_DATE today = stats_today();
    const WEEKS_OF_YEAR weeks(today.year);
    const int last_week = weeks.week_of(today) - 1;
    bool in_run = false;
    for (int32_t i = count - 1; i >= 0; --i) {
        const LINE *line = at(i);
        if (!in_scope(line))
            continue;
        const SCHEDULED_GAME *game = line ? stats_game(line->game_id) : nullptr;
        const int week = game ? week_of_game(*game, today.year) : 0;
        if (game && week == last_week) {
            visit(i);
            in_run = true;
        } else if (in_run || (game && game->year == today.year && week < last_week)) {
            return;
        }
    }
}

// The week's lines are one run of the list, so they are turned round where
// they stand (asked every week of every player: no second list).
template <typename LINE> void keep_last_week(std::vector<LINE *> *list)
{
    std::vector<LINE *> &lines = *list;
    size_t high = 0;   // past the newest line of the week
    size_t low = 0;    // its oldest line
    walk_last_week<LINE>(
        static_cast<int32_t>(lines.size()), [&](int32_t i) { return lines[static_cast<size_t>(i)]; },
        [](const LINE *) { return true; },
        [&](int32_t i) {
            if (high == 0)
                high = static_cast<size_t>(i) + 1;
            low = static_cast<size_t>(i);
        });
    std::reverse(lines.begin() + static_cast<std::ptrdiff_t>(low), lines.begin() + static_cast<std::ptrdiff_t>(high));
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(high), lines.end());
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(low));
}

// The rule of every period but last week, for a line whose game is found.
template <typename LINE>
bool keeps_period_line(const LINE &line, const SCHEDULED_GAME &game, int split, int second_split)
{
    if (!passes_game_type(game, split, second_split))
        return false;
    // The regular season, and the game type the other stage lets through.
    if (split <= SPLIT_OVERALL)
        return game.game_type == GT_REGULAR || game.game_type == tied_game_type(second_split);
    return keeps_game_line(line, game, split);
}

template <typename LINE> void filter_game_lines_by_period(std::vector<LINE *> *list, int split, int second_split)
{
    if (split == SPLIT_LAST_WEEK) {
        keep_last_week(list);
        return;
    }
    keep_only(list, [&](const LINE &line) {
        const SCHEDULED_GAME *game = stats_game(line.game_id);
        return game && keeps_period_line(line, *game, split, second_split);
    });
}

bool has_count(const SHORT_BATTING_STATS &line, int balls, int strikes)
{
    return line.balls == balls && line.strikes == strikes;
}

// The rules of the situation of one plate appearance; false for the splits
// it cannot answer.
bool keeps_situation(const SHORT_BATTING_STATS &line, int split)
{
    const bool first = line.base1 != 0;
    const bool second = line.base2 != 0;
    const bool third = line.base3 != 0;
    if (split >= SPLIT_FIRST_COUNT && split <= SPLIT_FULL_COUNT) {
        const int *count = NAMED_COUNTS[split - SPLIT_FIRST_COUNT];
        return has_count(line, count[0], count[1]);
    }
    if (split >= SPLIT_BATTING_LEADOFF && split <= SPLIT_BATTING_NINTH)
        return line.spot == split - SPLIT_BATTING_LEADOFF + 1;
    switch (split) {
    case SPLIT_PINCH_HITTING:
        return line.pinch != 0;
    case SPLIT_CLOSE_LATE:
        return line.close != 0 && line.inning > 6;
    case 35:
        return line.inning <= 3;
    case 36:
        return line.inning >= 4 && line.inning <= 6;
    case 37:
        return line.inning >= 7 && line.inning <= 9;
    case 38:
        return line.inning > 9;
    case 39:
    case 40:
    case 41:
        return line.outs == split - 39;
    case 42:
        return second || third;
    case 43:
        return !first && !second && !third;
    case 44:
        return first && !second && !third;
    case 45:
        return !first && second && !third;
    case 46:
        return !first && !second && third;
    case 47:
        return first && second && !third;
    case 48:
        return first && !second && third;
    case 49:
        return !first && second && third;
    case 50:
        return first && second && third;
    case 51:
        return line.strikes == 2;
    case 52:
        return has_count(line, 0, 0);
    case 64:
        return line.balls < line.strikes;
    case 65:
        return line.balls > line.strikes && line.strikes != 2;
    default:
        return false;
    }
}

int throws_of(int32_t player_id)
{
    const DATABASE *database = stats_database();
    const PLAYER *player = database ? database->get_player(player_id) : nullptr;
    return player ? player->throws : 0;
}

// The hand rule of splits 2 and 3: the batter's own lines look at the
// pitcher he faced, the opponents' lines at the batter's side.
using HAND_RULE = bool (*)(const SHORT_BATTING_STATS &line, int split, bool pitcher_throws_left);

bool batter_hand_rule(const SHORT_BATTING_STATS &line, int split, bool)
{
    const int throws = throws_of(line.opponent_player_id);
    return split == SPLIT_VERSUS_LEFT ? throws == STAT_SPLITS_THROWS_LEFT : throws == STAT_SPLITS_THROWS_RIGHT;
}

bool opponent_hand_rule(const SHORT_BATTING_STATS &line, int split, bool pitcher_throws_left)
{
    const DATABASE *database = stats_database();
    const PLAYER *batter = database ? database->get_player(line.player_id) : nullptr;
    if (!batter)
        return false;
    if (split == SPLIT_VERSUS_LEFT)
        return batter->bats == BATS_LEFT || (batter->bats == BATS_BOTH && !pitcher_throws_left);
    return batter->bats == STAT_SPLITS_BATS_RIGHT || (batter->bats == BATS_BOTH && pitcher_throws_left);
}

// The split's rule for a plate appearance whose game is found.
bool keeps_by_split(const SHORT_BATTING_STATS &line, const SCHEDULED_GAME &game, int split, int second_split,
                    bool pitcher_throws_left, HAND_RULE hand_rule)
{
    if (!passes_game_type(game, split, second_split))
        return false;
    if (split <= SPLIT_OVERALL)
        return true;
    if (split == SPLIT_VERSUS_LEFT || split == SPLIT_VERSUS_RIGHT)
        return hand_rule(line, split, pitcher_throws_left);
    if (split == SPLIT_THIS_WEEK)
        return week_of_game(game) == current_week();
    if (split == SPLIT_LAST_WEEK)
        return week_of_game(game) + 1 == current_week();
    if (const std::optional<bool> kept = game_rule(split, game, line.team_id))
        return *kept;
    return keeps_situation(line, split);
}

void filter_by_split(std::vector<SHORT_BATTING_STATS *> *list, int split, int second_split,
                     bool pitcher_throws_left, HAND_RULE hand_rule)
{
    keep_only(list, [&](const SHORT_BATTING_STATS &line) {
        const SCHEDULED_GAME *game = stats_game(line.game_id);
        return game && keeps_by_split(line, *game, split, second_split, pitcher_throws_left, hand_rule);
    });
}

bool game_is_in_league(const SCHEDULED_GAME &game, int32_t league_id, int level)
{
    if (league_id > 0 && game.league_id != league_id)
        return false;
    return level <= 0 || stats_league_level(game.league_id) == level;
}

bool team_played_in(const SCHEDULED_GAME *game, int32_t team_id)
{
    return game && (game->home_team == team_id || game->away_team == team_id);
}

template <typename LINE> bool in_league_scope(const LINE &line, int32_t team_id, int32_t league_id, int level)
{
    if ((league_id > 0 && line.league_id != league_id) || (level > 0 && line.level_id != level))
        return false;
    return team_id <= 0 || team_played_in(stats_game(line.game_id), team_id);
}

template <typename LINE>
void filter_lines_by_league(std::vector<LINE *> *list, int32_t team_id, int32_t league_id, int level)
{
    keep_only(list, [&](const LINE &line) { return in_league_scope(line, team_id, league_id, level); });
}

// One month's lines, oldest first, walked newest back: the month judged is
// its latest start on or before today, and the walk ends at the first game
// of that year dated before the month (a league's lines are one season's,
// oldest first, under a year long).
template <typename LINE, typename IN_SCOPE>
void select_month(const OWNED_PTRARRAY<LINE> &lines, int split, IN_SCOPE in_scope, std::vector<LINE *> *kept)
{
    const CALENDAR_DATE today = stats_today();
    const int month = split - SPLIT_JANUARY + 1;
    const int year = month <= today.month ? today.year : today.year - 1;
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        LINE *line = lines.get(i);
        if (!line || !in_scope(*line))
            continue;
        const SCHEDULED_GAME *game = stats_game(line->game_id);
        if (!game)
            continue;
        if (game->year == year && game->month < month)
            break;
        if (keeps_period_line(*line, *game, split, 0))
            kept->push_back(line);
    }
    std::reverse(kept->begin(), kept->end());
}

template <typename LINE>
void select_lines_of_period(const OWNED_PTRARRAY<LINE> &lines, int split, int32_t team_id, int32_t league_id,
                            int level, std::vector<LINE *> *kept)
{
    kept->clear();
    const auto in_scope = [&](const LINE &line) { return in_league_scope(line, team_id, league_id, level); };
    if (split >= SPLIT_JANUARY && split <= SPLIT_DECEMBER) {
        select_month(lines, split, in_scope, kept);
        return;
    }
    if (split == SPLIT_LAST_WEEK) {
        walk_last_week<LINE>(
            lines.count(), [&](int32_t i) { return lines.get(i); },
            [&](const LINE *line) { return line && in_scope(*line); },
            [&](int32_t i) { kept->push_back(lines.get(i)); });
        return;
    }
    // Any other period: both filters' tests on each line in one walk.
    for (int32_t i = 0; i < lines.count(); ++i) {
        LINE *line = lines.get(i);
        if (!line || !in_scope(*line))
            continue;
        const SCHEDULED_GAME *game = stats_game(line->game_id);
        if (game && keeps_period_line(*line, *game, split, 0))
            kept->push_back(line);
    }
}

} // namespace

void filter_game_batting_lines_by_period(int split, std::vector<BASIC_BATTING_STATS *> *list)
{
    filter_game_lines_by_period(list, split, 0);
}

void filter_game_pitching_lines_by_period(std::vector<BASIC_PITCHING_STATS *> *list, int split, int second_split)
{
    filter_game_lines_by_period(list, split, second_split);
}

void filter_plate_appearances_by_split(std::vector<SHORT_BATTING_STATS *> *list, int split, int second_split)
{
    filter_by_split(list, split, second_split, false, batter_hand_rule);
}

void filter_opponent_plate_appearances_by_split(std::vector<SHORT_BATTING_STATS *> *list, int split,
                                                int second_split, bool pitcher_throws_left)
{
    filter_by_split(list, split, second_split, pitcher_throws_left, opponent_hand_rule);
}

void filter_game_batting_lines_by_team(std::vector<BASIC_BATTING_STATS *> *list, int32_t team_id)
{
    keep_only(list, [&](const BASIC_BATTING_STATS &line) { return team_played_in(stats_game(line.game_id), team_id); });
}

void filter_plate_appearances_by_situation(std::vector<SHORT_BATTING_STATS *> *list, int situation, int)
{
    keep_only(list, [&](const SHORT_BATTING_STATS &line) { return keeps_situation(line, situation); });
}

void filter_game_lines_by_league(std::vector<BASIC_BATTING_STATS *> *list, int32_t team_id, int32_t league_id,
                                 int level)
{
    filter_lines_by_league(list, team_id, league_id, level);
}

void filter_game_lines_by_league(std::vector<BASIC_PITCHING_STATS *> *list, int32_t team_id, int32_t league_id,
                                 int level)
{
    filter_lines_by_league(list, team_id, league_id, level);
}

void filter_plate_appearances_by_league(std::vector<SHORT_BATTING_STATS *> *list, int32_t league_id, int level,
                                        int32_t team_id)
{
    keep_only(list, [&](const SHORT_BATTING_STATS &line) {
        const SCHEDULED_GAME *game = stats_game(line.game_id);
        return game && game_is_in_league(*game, league_id, level) && (team_id <= 0 || team_played_in(game, team_id));
    });
}

void select_plate_appearances(const OWNED_PTRARRAY<SHORT_BATTING_STATS> &lines, int32_t league_id, int level,
                              int32_t team_id, int split, int second_split, std::vector<SHORT_BATTING_STATS *> *kept)
{
    kept->clear();
    const bool two_stages = second_split > SPLIT_OVERALL;
    for (int32_t i = 0; i < lines.count(); ++i) {
        SHORT_BATTING_STATS *line = lines.get(i);
        if (!line)
            continue;
        const SCHEDULED_GAME *game = stats_game(line->game_id);
        if (!game || !game_is_in_league(*game, league_id, level) || (team_id > 0 && !team_played_in(game, team_id)))
            continue;
        if (!keeps_by_split(*line, *game, split, second_split, false, batter_hand_rule)
            || (two_stages && !keeps_by_split(*line, *game, second_split, split, false, batter_hand_rule)))
            continue;
        kept->push_back(line);
    }
}

void filter_opponent_plate_appearances_by_league(std::vector<SHORT_BATTING_STATS *> *list, int32_t league_id,
                                                 int level, int32_t team_id)
{
    keep_only(list, [&](const SHORT_BATTING_STATS &line) {
        const SCHEDULED_GAME *game = stats_game(line.game_id);
        return game && game_is_in_league(*game, league_id, level) && (team_id <= 0 || line.team_id == team_id);
    });
}

void select_game_lines_of_period(const OWNED_PTRARRAY<BASIC_BATTING_STATS> &lines, int split, int32_t team_id,
                                 int32_t league_id, int level, std::vector<BASIC_BATTING_STATS *> *kept)
{
    select_lines_of_period(lines, split, team_id, league_id, level, kept);
}

void select_game_lines_of_period(const OWNED_PTRARRAY<BASIC_PITCHING_STATS> &lines, int split, int32_t team_id,
                                 int32_t league_id, int level, std::vector<BASIC_PITCHING_STATS *> *kept)
{
    select_lines_of_period(lines, split, team_id, league_id, level, kept);
}
