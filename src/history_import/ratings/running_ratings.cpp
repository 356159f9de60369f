// running_ratings.cpp - a historical player's bunting, running and
// durability ratings from his lines of his season and the next.
#include <algorithm>

#include "history_import/historical_importer_base.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/ratings/stats_role.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Below this the sample is widened step by step, and a career still below it marks the ratings as
// resting on few at-bats.
constexpr int ENOUGH_AT_BATS = 300;
constexpr int DEFAULT_ROTATION = 5;
constexpr int DEFAULT_SCHEDULE = 162;

// Early lines lack caught-stealing counts: an estimate from the times on
// base and the runs scored. A line with no runs or no times on base adds
// nothing.
void add_caught_stealing_estimate(BATTING_STATS *sum, const BASIC_BATTING_STATS &line)
{
    // Home runs come off because the batter doesn't stay on base after one.
    const double on_base = line.h + line.bb - line.hr;
    const double runs_share = on_base > 0 ? line.r / on_base : 0;
    // Above 100 times on base the caught share is 1 minus (1.5 steals per time on base plus 0.4):
    // 30 steals in 200 times on base give 0.375, so 11 caught. Otherwise the runs share decides:
    // 17 runs in 50 times on base are 0.34, and 10 steals then give 9 caught.
    if (on_base > 100)
        sum->cs = static_cast<int32_t>(sum->cs + line.sb * (1 - (1.5 * line.sb / on_base + 0.4)));
    else if (runs_share > 0)
        sum->cs += round_to_int((1 / (runs_share / 0.34 * 0.57) - 1) * line.sb * 1.2);
}

// A zero count is taken as a missing one, so an early player who was really never caught gets an
// estimate too. The last year is included.
bool needs_estimate(const BASIC_BATTING_STATS &line, int32_t last_year) { return line.year <= last_year && line.cs == 0; }

BATTING_STATS sum_years(const OWNED_PTRARRAY<BASIC_BATTING_STATS> &lines, int32_t first, int32_t last)
{
    BATTING_STATS sum;
    for (int32_t i = 0; i < lines.count(); ++i) {
        const BASIC_BATTING_STATS &line = *lines.get(i);
        if (line.year < first || line.year > last)
            continue;
        sum.add_basic_stats(line);
        if (needs_estimate(line, 1950))
            add_caught_stealing_estimate(&sum, line);
    }
    return sum;
}

// Every line once, an early one without caught-stealing twice, estimated
// only before 1920.
BATTING_STATS sum_career(const OWNED_PTRARRAY<BASIC_BATTING_STATS> &lines)
{
    BATTING_STATS sum;
    for (int32_t i = 0; i < lines.count(); ++i) {
        const BASIC_BATTING_STATS &line = *lines.get(i);
        sum.add_basic_stats(line);
        // The second adding doubles the at-bats as well: a lone 1930 line of 160 without
        // caught-stealing counts as 320 and passes ENOUGH_AT_BATS.
        if (needs_estimate(line, 1950))
            sum.add_basic_stats(line);
        if (needs_estimate(line, 1919))
            add_caught_stealing_estimate(&sum, line);
    }
    return sum;
}

// The index is attempts per 140 times on first, success a share from 0 to 1. With success 0.70 the
// rating is 137 at index 10, 150 at 20, 154 at 45 and 175 from 60 up.
int stealing_from_index(double index, double success)
{
    if (index <= 3)
        return static_cast<int>((success + 0.55) * 20);
    if (index < 15)
        return static_cast<int>((success + 0.55) * 110);
    if (index < 30)
        return static_cast<int>((success + 0.67) * 110);
    if (index < 60)
        return round_to_int(success * 220);
    return round_to_int(success * 250);
}

// Counts the years before the season that he has lines in. Several lines of one year count once
// only if they stand next to each other in the list. It adds to the experience already there, so a
// second run would count the years again.
void count_experience(PLAYER *player, const OWNED_PTRARRAY<BASIC_BATTING_STATS> &lines, int32_t season)
{
    int32_t last_year = 0;
    for (int32_t i = 0; i < lines.count(); ++i) {
        const int32_t year = lines.get(i)->year;
        if (year < season && year != last_year) {
            ++player->experience;
            last_year = year;
        }
    }
}

// Clamped before the cast, so 260 becomes 255 and doesn't wrap round to 4.
uint8_t byte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

} // namespace

void HISTORICAL_IMPORTER_BASE::compute_running_ratings(PLAYER *player)
{
    const int32_t season = player->ratings_stats_year;
    const bool is_pitcher = player->position == 1;
    const OWNED_PTRARRAY<BASIC_BATTING_STATS> &batting =
        use_neutralized_stats ? player->batting_lines_3 : player->batting_lines_2;
    const OWNED_PTRARRAY<BASIC_PITCHING_STATS> &pitching =
        use_neutralized_stats ? player->pitching_lines_3 : player->pitching_lines_2;
    if (!is_pitcher)
        count_experience(player, batting, season);

    // The sample widens until it has enough at-bats: this season and the next, then from three
    // seasons back to the next one, then the career.
    BATTING_STATS sum = sum_years(batting, season, season + 1);
    if (sum.ab < ENOUGH_AT_BATS)
        sum = sum_years(batting, season - 3, season + 1);
    if (sum.ab < ENOUGH_AT_BATS)
        sum = sum_career(batting);
    const bool few_at_bats = sum.ab < ENOUGH_AT_BATS;

    if (season >= 1895) {
        int bunt = 10;
        // Sacrifices per plate appearance, scaled: 10 in 600 give 67 for a hitter and 50 for a
        // pitcher. Without a sacrifice in 200 appearances or fewer the rating stays at 10.
        if (sum.sh > 0 || sum.pa > 200)
            bunt = sum.pa > 0 ? std::clamp(round_to_int(static_cast<double>(sum.sh) / sum.pa * 6 * (is_pitcher ? 500 : 666)), 10, 200) : 10;
        player->true_batting_ratings.misc.bunt = byte(bunt);
    }

    // Singles, walks and hit batsmen: the times he stood on first with a base to steal.
    const double times_on_first = sum.ab > 0 ? sum.h - sum.d - sum.t - sum.hr + sum.bb + sum.hp : 0;
    const int tries = sum.sb + sum.cs;
    // Attempts per 140 times on first: 30 tries in 150 give 28.
    double index = times_on_first > 0 ? tries / times_on_first * 140 : 0;
    double success = tries > 0 ? static_cast<double>(sum.sb) / tries : 0;
    // A pitcher's handful of steals says little: one steal in one try would be a perfect rate, but
    // is taken as 0.5, for which stealing_from_index gives 21 and not 31.
    if (is_pitcher && sum.sb < 5) {
        index = 0;
        if (success == 1.0)
            success = 0.5;
    }
    int speed = 0;
    // A thin sample can't vouch for a high index. Speed is drawn near 150 and the index held at
    // 30, before stealing is worked out from it.
    if (few_at_bats && index > 30) {
        speed = 145 + get_random_number(10);
        index = 30;
    } else {
        speed = speed_from_attempt_index(index);
    }
    int stealing = stealing_from_index(index, success);
    // Before 1921 a fast runner's stealing follows his speed when the success rate puts it lower:
    // speed 140 gives 161.
    if (season < 1921 && speed >= 121 && speed > stealing)
        stealing = std::min(round_to_int(speed * 1.15), 230);
    if (speed >= 121)
        stealing = std::max(stealing, speed - 20);
    stealing = std::min(stealing, 230);
    // Redrawn after stealing is settled, so stealing keeps the value the first speed gave it,
    // while baserunning below uses the new speed.
    if (few_at_bats && speed >= 151)
        speed = 120 + get_random_number(40);
    int baserunning = std::clamp((speed + stealing) / 2 - get_random_number(100) + 50, 10, 200);
    // The draw stands first in the test, so it is made for pitchers and slow runners too; moving
    // it would shift the random numbers that follow.
    if (get_random_number(5) == 1 && speed >= 31 && !is_pitcher)
        baserunning = 50 + get_random_number(150);
    player->running_ratings.speed = byte(speed);
    player->running_ratings.stealing = byte(stealing);
    player->running_ratings.baserunning = byte(baserunning);

    // Without the league (or its rotation) a 162-game schedule and five
    // starters stand in.
    const LEAGUE *league = database->world ? database->world->get_league(league_id) : nullptr;
    // Zero marks a missing value; the schedule and the rotation are then replaced each on its own.
    int schedule = league ? league->rules_schedule_games_per_team : 0;
    int rotation = league ? league->strategy.strategy_rotation_size : 0;
    if (schedule <= 0 || rotation <= 0) {
        add_to_log_file(importer_name(), "No league schedule or rotation for the proneness; 162 games, 5 starters");
        schedule = schedule > 0 ? schedule : DEFAULT_SCHEDULE;
        rotation = rotation > 0 ? rotation : DEFAULT_ROTATION;
    }
    int prone = 0;
    if (is_pitcher) {
        PITCHING_STATS games;
        for (int32_t i = 0; i < pitching.count(); ++i)
            if (pitching.get(i)->year == season)
                games.add_basic_stats(*pitching.get(i));
        prone = pitcher_proneness_from_games(games.g, games.gs, schedule, rotation);
    } else {
        BATTING_STATS games;
        // A batter's games are taken from batting_lines_2 even when neutralized lines feed the
        // ratings above, and from this season alone.
        for (int32_t i = 0; i < player->batting_lines_2.count(); ++i)
            if (player->batting_lines_2.get(i)->year == season)
                games.add_basic_stats(*player->batting_lines_2.get(i));
        prone = batter_proneness_from_games(games.g, schedule);
    }
    player->prone_overall = byte(prone);
    player->prone_back = byte(prone);
    player->prone_arm = byte(prone);
    // Reads the experience, so it has to follow count_experience; the league may be null here.
    player->set_service_time_from_experience(league);
}
