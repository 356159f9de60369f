// fielding_ratings.cpp - fielding ratings from a player's fielding record.
// Each position he played enough is rated from his real factors (range,
// arms, fielding percentage) regressed toward average by how many innings
// back them.
#include "history_import/ratings/fielding_ratings.h"

#include "history_import/historical_importer_base.h"
#include "model/world/database.h"

#include <algorithm>

#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "utilities/game_random.h"

namespace {

// Sums a player's fielding lines by position, settles his main position from the games played, and
// rates him there before his other positions. Infield and outfield each share one set of ratings:
// the first position rated in a group sets them, and later ones merely lift them to their
// minimums, so the order of rating decides the result. A rating of 0 marks a group as not yet
// rated, which is why the set is cleared first and rated values are kept at 1 or more. Groups
// still at 0 at the end get low random ratings. For imported players,
// compute_imported_fielding_ratings runs this and then trims their fielding lines.
constexpr int POSITION_COUNT = 14;   // lines carry positions 0 to 13
constexpr int FULL_EXPERIENCE = 200;

// The minimums are the floors that group_rating builds on, and weight is the share of the room
// above them that a value can earn. The slopes are points gained or lost per 1.0 of ratio above or
// below average: at position 4 a range ratio of 1.05 gives 100 + 0.05 * 650, cut to 132.
struct POSITION_PARAMETERS {
    int range_min;
    int arm_min;
    int double_play_min;
    int error_min;
    double weight;
    double range_above;
    double range_below;
    double error_above;
    double error_below;
};

// By position 1..9; catcher (2) has its own slopes.
constexpr POSITION_PARAMETERS PARAMETERS[10] = {
    {},
    {10, 0, 0, 0, 0.4, 400, 300, 500, 350},
    {},
    {0, 0, 0, 0, 0.55, 1500, 1000, 1000, 800},
    {40, 10, 60, 50, 0.8, 650, 400, 800, 600},
    {40, 60, 20, 40, 0.8, 550, 350, 666, 350},
    {70, 60, 60, 50, 0.9, 750, 500, 666, 450},
    {30, 30, 0, 30, 0.7, 400, 300, 1000, 650},
    {90, 40, 0, 40, 0.9, 450, 300, 1000, 650},
    {40, 40, 0, 40, 0.75, 400, 300, 1000, 650},
};
// Indexed by position, with entry 0 as filler. These stand in for league percentages of 0, so that
// error_value has an average to compare with.
constexpr double DEFAULT_PCT[10] = {0, 0.955, 0.99, 0.992, 0.98, 0.955, 0.972, 0.985, 0.985, 0.985};
// The order positions are rated in: the hardest first.
constexpr int RATING_ORDER[9] = {1, 6, 8, 2, 4, 5, 9, 7, 3};

bool is_infield(int position) { return position == 1 || (position >= 3 && position <= 6); }
bool is_outfield(int position) { return position >= 7 && position <= 9; }

double regressed(double ratio, int32_t weight, int basis, double toward)
{
    // Full trust takes a weight of 1400, 2800 or 4200 for basis 0, 1 or 2. With basis 0, a ratio
    // of 1.2 on a weight of 700 is pulled halfway to 1.0 and gives 1.1. A weight of 0 gives the
    // target itself.
    const double m = 1400.0 * (basis + 1);
    return weight < m ? ((m - weight) * toward + ratio * weight) / m : ratio;
}

int ratio_value(double ratio, double above, double below, int low = 1)
{
    // An average ratio of 1 is worth 100. A ratio of 0.75 with a lower slope of 400 comes to 0 and
    // is raised to the low bound, which keeps 0 free to mean unrated.
    const int value = static_cast<int>(ratio >= 1 ? 100 + (ratio - 1) * above : 100 - (1 - ratio) * below);
    return std::clamp(value, low, 220);
}

// The group rating of a value: its weighted share of the room above the
// position's minimum.
int group_rating(int value, double weight, int minimum)
{
    // A value of 100 with weight 0.8 and minimum 40 gives 100 * 0.8 * 160 / 200 = 64, plus 40, so
    // 104.
    return round_to_int(value * weight * (200 - minimum) / 200.0) + minimum;
}

// Ratings are stored in one byte, so a value out of range is held at the nearest end instead of
// wrapping around.
uint8_t byte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// A draw of 32767 would come to 21, so the result is capped at 20.
int draw_low_rating() { return std::min(1 + static_cast<int>(20.0 * game_rand() / 32767), 20); }

// Carries what the rating steps share. The methods are const yet write ratings and experience
// through the player pointer. The totals are indexed by position and need their percentages filled
// in before error_value reads them.
struct RATER {
    PLAYER *player;
    int32_t season;
    int basis;
    FIELDING_STATS *totals;

    int range_value(int position) const
    {
        int32_t weight = 0;
        // The call also reports how much play backs the factor, and that weight decides how far
        // the ratio is pulled back to the average of 1.0.
        const double ratio = player->avg_real_fielding_factor(basis, season, position, &weight);
        const POSITION_PARAMETERS &p = PARAMETERS[position];
        return ratio_value(regressed(ratio, weight, basis, 1.0), p.range_above, p.range_below);
    }
    int error_value(int position, double above, double below) const
    {
        int32_t weight = 0;
        const double league_pct = totals[position].pct;
        const double pct = player->avg_real_position_factor(basis, season, position, &weight);
        // With little or no record he is taken to field 0.005 below the league. The gap is
        // multiplied by 10 to make a ratio, so no record gives 0.95, which at position 4 is about
        // 100 - 0.05 * 600 = 70.
        const double f = regressed(weight > 0 ? pct : league_pct - 0.005, weight, basis, league_pct - 0.005);
        return ratio_value((f - league_pct) * 10 + 1, above, below);
    }
    // A second position raises the group only to its minimums; its
    // experience is cut where his range falls short of its demands.
    void second_position_experience(int position, int value) const
    {
        player->fielding_experience[position] = FULL_EXPERIENCE;
        const int demanded = player->get_defensive_rating(true, true, position);
        // A value of 60 against a demand of 80 leaves 60 * 200 / 80 = 150 experience. The division
        // is sound because value is at least 1, so demanded is above 1 here.
        if (value < demanded)
            player->fielding_experience[position] = byte(value * FULL_EXPERIENCE / demanded);
    }

    void rate_catcher() const
    {
        FIELDING_RATING_SET &r = player->true_fielding_ratings;
        int32_t weight = 0;
        const double ability = player->avg_real_catcher_factor_a(season, basis, &weight);
        // Catcher ratings belong to no shared group, so they are set outright, between 15 and 220.
        // An ability ratio of 1.1 would be 250 and is held at 220.
        r.catcher_ability = byte(ratio_value(regressed(ability, weight, basis, 1.0), 1500, 500, 15));
        const double arm = player->avg_real_catcher_factor_b(season, basis, &weight);
        r.catcher_arm = byte(ratio_value(regressed(arm, weight, basis, 1.0), 90, 100, 15));
        player->fielding_experience[2] = FULL_EXPERIENCE;
    }

    void rate_infield(int position) const
    {
        FIELDING_RATING_SET &r = player->true_fielding_ratings;
        const POSITION_PARAMETERS &p = PARAMETERS[position];
        const int v = range_value(position);
        // Still 0 means this is the first infield position rated. One range value feeds range, arm
        // and double play, which differ by their minimums: at position 4 a value of 100 gives 104,
        // 86 and 116.
        if (r.infield_range == 0) {
            r.infield_range = byte(std::clamp(group_rating(v, p.weight, p.range_min), 1, 220));
            r.infield_arm = byte(std::clamp(group_rating(v, p.weight, p.arm_min), 1, 220));
            r.turn_doubleplay = byte(std::clamp(group_rating(v, p.weight, p.double_play_min), 1, 220));
            const int e = error_value(position, p.error_above, p.error_below);
            r.infield_error = byte(std::clamp(group_rating(e, p.weight, p.error_min), 1, 220));
            player->fielding_experience[position] = FULL_EXPERIENCE;
            return;
        }
        // A later infield position does not recompute the ratings, it just lifts those at or below
        // its minimum to one point above it. A range of 55 becomes 71 when position 6, with
        // minimum 70, is added.
        for (auto [rating, minimum] : {std::pair{&r.infield_range, p.range_min}, {&r.infield_arm, p.arm_min},
                                       {&r.turn_doubleplay, p.double_play_min}, {&r.infield_error, p.error_min}})
            if (*rating <= minimum)
                *rating = byte(minimum + 1);
        second_position_experience(position, v);
    }

    void rate_outfield(int position) const
    {
        FIELDING_RATING_SET &r = player->true_fielding_ratings;
        const POSITION_PARAMETERS &p = PARAMETERS[position];
        const int v = range_value(position);
        if (r.outfield_range == 0) {
            r.outfield_range = byte(std::clamp(group_rating(v, p.weight, p.range_min), 1, 200));
            int32_t weight = 0;
            const double arm = player->avg_real_outfield_factor(basis, season, &weight);
            // The arm has a factor of its own, and here the minimum is a plain floor, not a base
            // to build on: a ratio of 0.2 gives 36, which position 8 raises to 40.
            r.outfield_arm = byte(std::min(std::max(ratio_value(regressed(arm, weight, basis, 1.0), 100, 80), p.arm_min), 220));
            const int e = error_value(position, 1000, 650);
            r.outfield_error = byte(std::clamp(group_rating(e, p.weight, p.error_min), 1, 220));
            player->fielding_experience[position] = FULL_EXPERIENCE;
            return;
        }
        for (auto [rating, minimum] :
             {std::pair{&r.outfield_arm, p.arm_min}, {&r.outfield_range, p.range_min}, {&r.outfield_error, p.error_min}})
            if (*rating <= minimum)
                *rating = byte(minimum + 1);
        second_position_experience(position, v);
    }

    void rate(int position) const
    {
        // Positions outside 1 to 9 fall through and change nothing.
        if (position == 2)
            rate_catcher();
        else if (is_infield(position))
            rate_infield(position);
        else if (is_outfield(position))
            rate_outfield(position);
    }
};

bool in_basis(int32_t year, int32_t season, int basis)
{
    // Basis 1 takes the season and its neighbours: 1953 to 1955 for 1954.
    return basis == 2 || (basis == 1 ? year >= season - 1 && year <= season + 1 : year == season);
}

int32_t sum_lines(const OWNED_PTRARRAY<BASIC_FIELDING_STATS> &lines, int32_t season, int basis,
                  FIELDING_STATS by_position[POSITION_COUNT])
{
    int32_t games = 0;
    // Cleared on entry, so the caller can sum again with a wider basis without counting lines
    // twice.
    for (int i = 0; i < POSITION_COUNT; ++i)
        by_position[i] = FIELDING_STATS();
    for (int32_t i = 0; i < lines.count(); ++i) {
        const BASIC_FIELDING_STATS &line = *lines.get(i);
        if (!in_basis(line.year, season, basis) || line.position < 0 || line.position >= POSITION_COUNT)
            continue;
        by_position[line.position].add_basic_stats(line);
        games += line.g;
    }
    return games;
}

// The season of his last imported batting or pitching line.
int32_t last_stats_year(const PLAYER &player)
{
    int32_t last = 0;
    for (int32_t i = 0; i < player.batting_lines_2.count(); ++i)
        last = std::max<int32_t>(last, player.batting_lines_2.get(i)->year);
    for (int32_t i = 0; i < player.pitching_lines_2.count(); ++i)
        last = std::max<int32_t>(last, player.pitching_lines_2.get(i)->year);
    return last;
}

} // namespace

void fill_missing_fielding_ratings(PLAYER *player)
{
    FIELDING_RATING_SET &r = player->true_fielding_ratings;
    // Testing range alone is enough, because rating a group writes a range of at least 1. Each
    // rating gets its own draw.
    if (r.infield_range == 0)
        for (uint8_t *rating : {&r.infield_range, &r.infield_error, &r.infield_arm, &r.turn_doubleplay})
            *rating = byte(draw_low_rating());
    if (r.outfield_range == 0)
        for (uint8_t *rating : {&r.outfield_range, &r.outfield_arm, &r.outfield_error})
            *rating = byte(draw_low_rating());
}

void compute_fielding_ratings_from_stats(PLAYER *player, int32_t season, int basis, bool neutralized,
                                         FIELDING_STATS *position_totals)
{
    const OWNED_PTRARRAY<BASIC_FIELDING_STATS> &lines = neutralized ? player->fielding_lines_3 : player->fielding_lines_2;
    FIELDING_STATS by_position[POSITION_COUNT];
    int32_t games = sum_lines(lines, season, basis, by_position);
    // A player without fielding games in the chosen span, but with batting or pitching lines after
    // this season, has his whole career summed instead.
    if (games == 0 && season < last_stats_year(*player))
        games = sum_lines(lines, season, 2, by_position);
    // This return comes before the reset below, so a player without fielding games keeps his
    // present ratings and position.
    if (games == 0)
        return;

    for (int position = 1; position <= 9; ++position)
        if (position_totals[position].pct == 0)
            position_totals[position].pct = DEFAULT_PCT[position];
    // The group ratings must start at 0, or the first position rated would be treated as a second
    // one.
    player->true_fielding_ratings = FIELDING_RATING_SET();

    if (player->position != 1) {
        int best = 0;
        for (int position = 2; position <= 9; ++position) {
            const int32_t g = by_position[position].g;
            const int32_t best_games = best ? by_position[best].g : 0;
            // Ties go to the lower position number, except that position 8 wins them: 40 games
            // each at 7 and 8 give 8.
            if (g > best_games || (position == 8 && g >= 1 && g == best_games))
                best = position;
        }
        if (best)
            player->position = static_cast<uint8_t>(best);
        if (player->position >= 1 && player->position <= 9)
            player->fielding_experience[player->position] = FULL_EXPERIENCE;
        // He becomes a pitcher when he pitched in more games than he played at his main position.
        // A position beyond the table reads entry 0 instead.
        if (by_position[player->position < POSITION_COUNT ? player->position : 0].g < by_position[1].g)
            player->position = 1;
    }

    int32_t innings = 0;
    for (int position = 2; position <= 9; ++position)
        innings += by_position[position].ip;
    const RATER rater{player, season, basis, position_totals};
    // The main position goes first so that it, and not a harder one he played less, sets the
    // ratings of its group.
    if (player->position >= 1 && player->position <= 9)
        rater.rate(player->position);
    for (const int position : RATING_ORDER)
        if (position != player->position && by_position[position].ip > innings / 10)
            rater.rate(position);
    fill_missing_fielding_ratings(player);
}

void HISTORICAL_IMPORTER_BASE::compute_imported_fielding_ratings(PLAYER *player)
{
    const int32_t season = player->ratings_stats_year;
    compute_fielding_ratings_from_stats(player, season, database->historical_fielding_basis,
                                        database->historical_neutralized_stats != 0, fielding_totals);
    // His statistics end before his season, unless its own are kept.
    const bool keep_season = database->historical_keep_season_stats != 0;
    // Runs backwards so that removing a line does not shift those still to be checked. For season
    // 1960, lines from 1961 on go, and those of 1960 too unless kept.
    for (int32_t i = player->fielding_lines.count() - 1; i >= 0; --i) {
        const int32_t year = player->fielding_lines.get(i)->year;
        if (year > season || (year == season && !keep_season))
            player->fielding_lines.remove(i);
    }
}
