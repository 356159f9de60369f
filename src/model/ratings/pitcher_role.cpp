// pitcher_role.cpp - a pitcher's role set from what he did this season, and
// the role and stamina of a summed line.
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/ratings/stats_role.h"
#include "utilities/game_random.h"

#include <algorithm>

// Turns season counts into a pitcher's role and stamina, a speed and two proneness numbers. The
// free functions work from their arguments, the speed one with random draws added. The PLAYER
// method first has the season summed into the player's own pitching totals, then picks his role
// from those by simpler shares.
STATS_ROLE role_and_stamina_from_stats(const PITCHING_STATS &sum, int basis)
{
    // Half of this, rounded down (2, 12 or 50), is enough where the share of starts is high.
    const int threshold = basis == 0 ? 5 : basis == 1 ? 25 : 100;
    const int games = sum.g;
    const int starts = sum.gs;
    const int outs = 3 * sum.ip + sum.ipf;
    const int relief = games - starts;
    const double start_share = games > 0 ? static_cast<double>(starts) / games : 0;
    STATS_ROLE result;
    if (starts > 0 && ((starts >= threshold && start_share >= 0.5) || (starts >= threshold / 2 && start_share >= 0.75))) {
        result.role = ROLE_STARTER;
        // Nine outs are taken off for each relief game and the rest spread over the starts: 20
        // outs a start give 185.
        result.stamina = std::clamp(round_to_int((outs - 9.0 * relief) / starts * 9.25), 100, 220);
    } else if (starts > 0 && (starts >= threshold || (start_share >= 0.33 && starts >= threshold / 2))) {
        result.role = ROLE_STARTER;
        result.stamina = std::clamp(round_to_int((outs - 9.0 * relief) / starts * 4.625), 25, 80);
    } else {
        result.role = ROLE_RELIEVER;
        // Starts are charged 21 outs each; 4 outs left per relief game give 14. With no relief
        // game, 1 avoids dividing by zero.
        const int stamina = relief > 0 ? round_to_int((outs - 21.0 * starts) / relief * 3.5) : 1;
        result.stamina = std::clamp(stamina, 1, 24);
        if (sum.s >= games && sum.s > 9)
            result.role = ROLE_CLOSER;
    }
    return result;
}

void PLAYER::update_role_from_stats()
{
    if (position != 1)
        return;
    calc_season_pitching_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
    const PITCHING_STATS &season = pitching_totals;
    if (season.g <= 0)
        return;
    // Exactly half is not enough: 10 starts in 20 games fall through to the saves test.
    if (season.gs * 2 > season.g)
        role = ROLE_STARTER;
    else if (season.s > 0.3 * season.g)
        role = ROLE_CLOSER;
    else
        role = ROLE_RELIEVER;
}

// Each row draws only the number it adds, so the generator's sequence
// after a speed depends on the row taken.
int speed_from_attempt_index(double attempts)
{
    struct STEP { double below; int base; };
    static constexpr STEP STEPS[] = {{3, 10}, {5, 20}, {7, 30}, {9, 40}, {12, 60}, {15, 80}, {18, 100},
                                     {22, 110}, {25, 120}, {30, 135}, {32, 145}, {35, 155}};
    struct LINE { double below; double from; double slope; int base; };
    static constexpr LINE LINES[] = {{40, 35, 2, 165}, {45, 40, 2, 175}, {50, 45, 2, 185}, {55, 50, 2, 195},
                                     {60, 55, 2, 200}, {70, 60, 1, 210}, {80, 70, 1, 220}};
    double speed = 0;
    if (attempts < 2) {
        speed = 5 + get_random_number(5);
    } else {
        bool found = false;
        // The first row with a limit above attempts wins, so rows must stay in rising order;
        // testing found first keeps later rows from drawing.
        for (const STEP &step : STEPS)
            if (!found && attempts < step.below) {
                speed = step.base + get_random_number(10);
                found = true;
            }
        for (const LINE &line : LINES)
            if (!found && attempts < line.below) {
                speed = line.slope * (attempts - line.from) + line.base;
                found = true;
            }
        if (!found)
            speed = attempts - 80 + 230;
    }
    int result = std::min(static_cast<int>(speed), 250);
    if (result > 180)
        result = round_to_int(result * 0.95);
    return result;
}

int pitcher_proneness_from_games(int games, int starts, int schedule, int rotation)
{
    if (games < 11)
        return 160;
    if (schedule / rotation < starts - 1)
        return 1;
    if (round_to_int(0.9 * schedule / rotation) < starts - 1)
        return 20;
    if (games >= schedule / 2)
        return 25;
    // Rotation must not be zero. With 150 games and a rotation of 5, a full load is 27 starts, so
    // 18 starts in 20 games give 180 - 120 = 60.
    const double j = games / 2 >= starts ? 180 - 360.0 * games / schedule : 180 - 180.0 * starts / (0.9 * schedule / rotation);
    return std::clamp(round_to_int(j), 35, 160);
}

int batter_proneness_from_games(int games, int schedule)
{
    if (games < 21)
        return 160;
    if (games >= schedule - 2)
        return 1;
    if (games >= round_to_int(0.96 * schedule))
        return 15;
    if (games >= round_to_int(0.9 * schedule))
        return 35;
    // Here games is below schedule - 2, so schedule cannot be zero; 81 of 162 games give 90.
    return std::clamp(round_to_int(180 - games * 180.0 / schedule), 35, 160);
}
