// batting_generation.cpp - a new player's true batting ratings from a
// talent tier and a batting line drawn from percentile tables.
#include "model/ratings/batting_generation.h"

#include <algorithm>

#include "model/people/player.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/rates.h"
#include "model/ratings/split_ratios.h"
#include "utilities/game_random.h"

// Rows: catcher, first base, second base, third base, shortstop, left,
// center and right field.
const int16_t BATTING_AVERAGE_BANDS[BATTING_POSITION_ROWS][BATTING_BAND_COLUMNS] = {
    {856, 1556, 2551, 3531, 4822, 6035, 7186, 8088, 8881, 9254, 9612, 9736, 9860, 9938, 10000},
    {301, 569, 884, 1499, 2272, 3345, 4575, 5916, 6910, 7856, 8724, 9181, 9607, 9875, 10000},
    {337, 875, 1329, 1984, 3194, 4438, 5665, 6976, 8001, 8707, 9278, 9631, 9849, 9967, 10000},
    {487, 889, 1542, 2195, 3435, 4641, 5897, 7103, 8091, 8912, 9431, 9649, 9850, 9951, 10000},
    {515, 1157, 1818, 2515, 3965, 5415, 6809, 7763, 8552, 9158, 9543, 9708, 9873, 9928, 10000},
    {358, 777, 1196, 1957, 3091, 4069, 5094, 6352, 7299, 8339, 9146, 9534, 9751, 9906, 9999},
    {333, 665, 1067, 1626, 2762, 4178, 5454, 6608, 7657, 8619, 9248, 9615, 9877, 9912, 9999},
    {420, 653, 979, 1599, 2638, 3801, 5088, 6266, 7243, 8096, 8918, 9445, 9693, 9786, 10000},
};

// Read like the average bands, but each band is worth three doubles. A shortstop's percentile of
// 7000 passes 6110 and not 7468, so it falls in band 8 and gives 33 doubles plus a small draw.
const int16_t BATTING_EXTRA_BASE_BANDS[BATTING_POSITION_ROWS][BATTING_BAND_COLUMNS] = {
    {94, 281, 701, 1152, 2163, 3578, 5024, 6408, 7761, 8585, 9145, 9565, 9829, 9907, 10000},
    {96, 159, 285, 585, 1247, 2241, 3424, 4828, 6169, 7557, 8693, 9214, 9593, 9767, 10000},
    {51, 253, 371, 774, 1598, 2774, 4135, 5513, 6975, 7983, 8739, 9344, 9697, 9848, 9999},
    {18, 102, 370, 839, 1425, 2531, 3905, 5630, 7121, 8294, 9115, 9417, 9719, 9836, 10000},
    {129, 257, 587, 1064, 1981, 3174, 4550, 6110, 7468, 8477, 9211, 9670, 9762, 9890, 10000},
    {63, 125, 296, 871, 1554, 2470, 3836, 5156, 6414, 7656, 8541, 9116, 9535, 9737, 10000},
    {36, 88, 298, 735, 1364, 2326, 3987, 5246, 6819, 8008, 8882, 9511, 9721, 9826, 10000},
    {17, 110, 265, 699, 1211, 2281, 3413, 4979, 6204, 7661, 8591, 9227, 9522, 9879, 10000},
};

// The zeros in the second base row are empty bands, which percentile_band skips. Percentiles from
// 9984 to 9999 therefore stay in band 12 there, and 10000 goes straight to band 15.
const int16_t BATTING_HOME_RUN_BANDS[BATTING_POSITION_ROWS][BATTING_BAND_COLUMNS] = {
    {390, 1354, 2489, 3904, 5210, 6454, 7512, 8119, 8632, 9067, 9394, 9627, 9783, 9892, 10000},
    {48, 253, 758, 1468, 2336, 3377, 4592, 5822, 6690, 7337, 8047, 8631, 9136, 9420, 10000},
    {976, 3094, 5077, 6539, 7665, 8539, 9110, 9429, 9664, 9748, 9866, 9984, 0, 0, 10000},
    {152, 1090, 1928, 3050, 4038, 5160, 6232, 7354, 8058, 8778, 9214, 9532, 9817, 9851, 10000},
    {1267, 3432, 5120, 6606, 7689, 8625, 9047, 9377, 9579, 9689, 9762, 9872, 9909, 9927, 10000},
    {312, 1182, 1958, 2905, 3945, 5079, 5949, 7005, 7657, 8309, 8635, 8977, 9272, 9520, 10000},
    {753, 2117, 3376, 4495, 5701, 6575, 7606, 8165, 8602, 9022, 9354, 9564, 9686, 9791, 10000},
    {156, 745, 1396, 2109, 2853, 3752, 4977, 5969, 7163, 7892, 8466, 9040, 9381, 9521, 10000},
};

// One row serves all fielding positions, because the walk percentile is already derived from the
// player's average and home-run percentiles. Each band is worth ten walks.
const int16_t BATTING_WALK_BANDS[14] = {
    85, 633, 1925, 3631, 5391, 6851, 7954, 8791, 9318, 9607, 9779, 9867, 9929, 10000,
};

// Also shared by all positions. A higher percentile means more strikeouts, so draw_position_line
// turns the average's percentile round before looking here.
const int16_t BATTING_STRIKEOUT_BANDS[13] = {
    32, 137, 416, 871, 1620, 2537, 3712, 5016, 6160, 7157, 8006, 8607, 10000,
};

// Upper limits, not counts: the first entry above the percentile gives the number hit. A
// percentile of 1108 gives 1, 1109 gives 2, and one that no entry exceeds gives 15.
const int16_t BATTING_HIT_BY_PITCH_LIMITS[14] = {
    1109, 2260, 4566, 5585, 6411, 7215, 7832, 8269, 8648, 8931, 9165, 9317, 9459, 10000,
};

namespace {

// Fielding positions 2 to 9 map to table rows 0 to 7 by subtracting this, so the order of the rows
// above must follow the position numbers.
constexpr int BATTING_GENERATION_POSITION_CATCHER = 2;
constexpr int BATTING_GENERATION_POSITION_FIRST_BASE = 3;
// The lowest position number that can draw the speed tier; catchers and first basemen with the
// same roll become solid instead.
constexpr int POSITION_SECOND_BASE = 4;
constexpr int POSITION_RIGHT_FIELD = 9;
constexpr int BATTING_GENERATION_TOP_PERCENTILE = 10000;
// The home-run bands' middle lies well below a league's home-run totals
// while their top is a real star's: the calibration then multiplied every
// batter's home runs alike and carried the best past any real season's. A
// lift of the lines, the most for the fewest home runs and none from
// HOME_RUN_LIFT_ENDS on, brings the batters' mean to the totals (18.3 a 550
// at-bats) and leaves the top where real leaders are; at 9 the mean was
// 15.5, the league's home-run modifier stayed near 1 and the leaders
// reached 68.
constexpr double HOME_RUN_LIFT_AT_NONE = 15;
// The lift shrinks by a third of a home run for each one drawn, so it narrows the gaps between
// batters without changing their order.
constexpr double HOME_RUN_LIFT_ENDS = 45;
// The average bands are of real seasons, each a player's talent and his
// luck, and a season then adds its own luck: drawn as they stand, the best
// averages were a real leader's before a game and ended seasons near .390.
// Above AVERAGE_EASE_FROM a line keeps AVERAGE_EASE_SHARE of its lead.
// Below it the bands' middle lay under the league's totals, so the
// calibration's hits modifier (1.01 to 1.06) lifted every batter's balls in
// play, the best's with the rest, and carried the leaders past .400; a
// line below makes up AVERAGE_LIFT_SHARE of its shortfall, which brings the
// middle to the totals with a modifier near 1 (0.98 to 1.03) and leaves the
// top as eased.
constexpr double AVERAGE_EASE_FROM = 0.3;
// A drawn .350 is .050 above the pivot, keeps .030 of it and becomes .330.
constexpr double AVERAGE_EASE_SHARE = 0.6;
// A drawn .240 is .060 short, gets .015 back and becomes .255. Both rules leave .300 where it is,
// so the two halves meet there and the order of averages is kept.
constexpr double AVERAGE_LIFT_SHARE = 0.25;

// The table row of a fielding position; a designated hitter (or any other
// non-pitcher) bats from first base's row, as he counts everywhere else.
int table_row(int position)
{
    // The range check also keeps the row index inside the tables, whatever position number comes
    // in.
    if (position < BATTING_GENERATION_POSITION_CATCHER || position > POSITION_RIGHT_FIELD)
        return BATTING_GENERATION_POSITION_FIRST_BASE - BATTING_GENERATION_POSITION_CATCHER;
    return position - BATTING_GENERATION_POSITION_CATCHER;
}

// The result goes into the shared creation_state, where draw_position_line reads it. The two
// positions can differ: position is the one the player is created for, own_position the one on his
// record.
void batting_generation_draw_tier(int position, bool solid_talent, int own_position)
{
    CREATION_STATE &state = creation_state;
    // A caller asking for solid talent bypasses the roll. The test uses own_position, so a player
    // recorded as a pitcher is not forced to solid here.
    if (own_position != POSITION_PITCHER && solid_talent) {
        state.creation_tier_solid = true;
        state.creation_tier_superstar = state.creation_tier_star = state.creation_tier_speed = false;
        state.creation_tier_elite_pitcher = state.creation_gets_nickname = false;
        return;
    }
    // Leaves before the flags are cleared, so whatever tier flags were set earlier, the elite
    // pitcher one included, stay as they are.
    if (position == POSITION_PITCHER)
        return;
    state.creation_tier_superstar = state.creation_tier_star = state.creation_tier_solid = false;
    state.creation_tier_elite_pitcher = state.creation_tier_speed = false;
    // Rolls up to 10 make a superstar, 11 to 45 a star, 46 to 70 a speed player and the rest up to
    // 270 a solid one; higher rolls set no tier. With force_high_tier the roll stops at 70, so
    // some tier is certain to be set.
    const int tier = get_random_number(state.force_high_tier ? 70 : 1000);
    if (tier <= 10)
        state.creation_tier_superstar = true;
    else if (tier <= 45)
        state.creation_tier_star = true;
    else if (tier <= 70 && position >= POSITION_SECOND_BASE)
        state.creation_tier_speed = true;
    else if (tier <= 270)
        state.creation_tier_solid = true;
    state.creation_gets_nickname = state.creation_tier_superstar;
}

// A percentile drawn at the top (from + random span), or over the scale.
int draw_percentile(int from, int span)
{
    // The span is chosen so that the sum ends at the top of the scale or at the limit meant for
    // the tier: 9500 with 500 covers the best twentieth.
    return from + get_random_number(span);
}

// Uses neither the percentile tables nor the tier flags; a pitcher's batting comes from fixed
// ranges, with occasional extra draws for a better hitter.
void draw_pitcher_line(BATTING_RATES *line)
{
    line->average = one_in(10) ? (25 + get_random_number(75)) / 1000.0 : (100 + get_random_number(80)) / 1000.0;
    if (one_in(3) || one_in(10))
        line->average += (30 + get_random_number(50)) / 1000.0;
    else if (coin_flip())
        line->average += 0.05;
    if (line->average > 0.26 && !one_in(4))
        line->average = (180 + get_random_number(80)) / 1000.0;
    line->doubles = 12 + get_random_number(10);
    line->home_runs = get_random_number(3) - 1;
    if (one_in(5))
        line->home_runs += get_random_number(5);
    line->walks = 10 + get_random_number(10);
    if (one_in(5))
        line->walks += get_random_number(30);
    line->strikeouts = 90 + get_random_number(70);
    line->hit_by_pitch = get_random_number(3);
}

int draw_hit_by_pitch()
{
    const int percentile = get_random_number(BATTING_GENERATION_TOP_PERCENTILE);
    for (int i = 0; i < 14; ++i) {
        if (percentile < BATTING_HIT_BY_PITCH_LIMITS[i])
            return i + 1;
    }
    return 15;
}

// The order of the draws matters: the average and home-run percentiles feed the walks, and the
// average percentile, home runs and walks feed the strikeouts.
void draw_position_line(int position, BATTING_RATES *line)
{
    const CREATION_STATE &state = creation_state;
    const int row = table_row(position);
    int average_percentile;
    if (state.creation_tier_superstar || state.creation_tier_speed)
        average_percentile = draw_percentile(9500, 500);
    else if (state.creation_tier_star)
        average_percentile = draw_percentile(7000, 3000);
    else if (state.creation_tier_solid)
        average_percentile = draw_percentile(0, 3000);
    else
        average_percentile = draw_percentile(0, BATTING_GENERATION_TOP_PERCENTILE);
    // A catcher's percentile of 9300 passes 9254 and not 9612, which is band 10: 199 + 100 plus a
    // draw of 5 is .304.
    const int average_band = percentile_band(BATTING_AVERAGE_BANDS[row], BATTING_BAND_COLUMNS, average_percentile);
    line->average = (199 + 10 * average_band + get_random_number(10)) / 1000.0;

    // Speed players share the stars' range here, so their extra bases are high while their home
    // runs are held to the lower half below.
    int extra_base_percentile;
    if (state.creation_tier_superstar || state.creation_tier_speed || state.creation_tier_star)
        extra_base_percentile = draw_percentile(7000, 3000);
    else if (state.creation_tier_solid)
        extra_base_percentile = draw_percentile(0, 3000);
    else
        extra_base_percentile = draw_percentile(0, BATTING_GENERATION_TOP_PERCENTILE);
    const int extra_base_band =
        percentile_band(BATTING_EXTRA_BASE_BANDS[row], BATTING_BAND_COLUMNS, extra_base_percentile);
    line->doubles = 9 + 3 * extra_base_band + get_random_number(3);

    // A batter without a tier who drew an average under .240 is held to the low home-run range.
    // The tiers above are tested first, so this does not touch them.
    int home_run_percentile;
    if (state.creation_tier_superstar)
        home_run_percentile = draw_percentile(9500, 500);
    else if (state.creation_tier_star)
        home_run_percentile = draw_percentile(7000, 3000);
    else if (state.creation_tier_speed)
        home_run_percentile = draw_percentile(0, 5000);
    else if (state.creation_tier_solid || line->average < 0.24)
        home_run_percentile = draw_percentile(0, 3000);
    else
        home_run_percentile = draw_percentile(0, BATTING_GENERATION_TOP_PERCENTILE);
    const int home_run_band = percentile_band(BATTING_HOME_RUN_BANDS[row], BATTING_BAND_COLUMNS, home_run_percentile);
    // Bands are three home runs wide; the -1 lets the lowest band reach zero.
    line->home_runs = 3 * home_run_band - 1 + get_random_number(3);

    int walk_percentile;
    if (state.creation_tier_speed) {
        walk_percentile = average_percentile - get_random_number(2000) + 1000;
    } else {
        // Walks follow the mean of the two percentiles, moved by up to about 1000 either way. With
        // 9000 and 5000 the middle is 7000; a draw of 400 makes 7600, band 6, or 69 walks plus a
        // draw. From a middle of 8000 on, a coin may replace this with a free draw over the whole
        // scale.
        const int middle = (average_percentile + home_run_percentile) / 2;
        walk_percentile = middle < 8000 || coin_flip() ? middle - get_random_number(2000) + 1000
                                                       : get_random_number(BATTING_GENERATION_TOP_PERCENTILE);
    }
    const int walk_band = walk_percentile > BATTING_GENERATION_TOP_PERCENTILE
        ? 13
        : percentile_band(BATTING_WALK_BANDS, 14, walk_percentile);
    line->walks = 10 * walk_band + 9 + get_random_number(10);

    // Stands for how well the batter avoids strikeouts, and is subtracted from the top below. An
    // average percentile of 5000 with a draw of 1500 gives 6000, so the strikeout percentile is
    // 4000, band 7, or 89 strikeouts plus a draw before the increase at the end.
    int against = average_percentile < 8000 ? average_percentile - get_random_number(5000) + 2500
                                            : 11000 - get_random_number(3000);
    // The noise can carry the value off either end of the scale, so it is brought back before
    // being turned round.
    if (against < 1)
        against = 1;
    else if (against > BATTING_GENERATION_TOP_PERCENTILE)
        against = BATTING_GENERATION_TOP_PERCENTILE - 1;
    int strikeout_percentile = BATTING_GENERATION_TOP_PERCENTILE - against;
    // Power costs strikeouts on a coin: 28 home runs add 1800 to the percentile, 8 take 1800 away.
    // A result below zero simply lands in band 0.
    if (coin_flip())
        strikeout_percentile += static_cast<int>((line->home_runs - 18) * 180);
    // Two chances must both succeed. Patient batters then strike out less: 80 walks take 1000 off
    // the percentile, 30 add 1000.
    if (chance_in_100(50) && coin_flip())
        strikeout_percentile += static_cast<int>((55 - line->walks) * 40);
    const int strikeout_band = strikeout_percentile > BATTING_GENERATION_TOP_PERCENTILE
        ? 12 : percentile_band(BATTING_STRIKEOUT_BANDS, 13, strikeout_percentile);
    line->strikeouts = 10 * strikeout_band + 19 + get_random_number(10);
    if (line->strikeouts < 130)
        line->strikeouts = round_to_int(line->strikeouts * 1.1);

    line->hit_by_pitch = draw_hit_by_pitch();
}

// After the drawn line is whole, so that the walks and strikeouts drawn
// from its home runs and average keep their spread.
void fit_line_to_talent(BATTING_RATES *line)
{
    // The max stops a line above the end point from losing home runs. A drawn 18 gains 15 x 0.6 =
    // 9 and becomes 27.
    line->home_runs += std::max(0.0, HOME_RUN_LIFT_AT_NONE * (1 - line->home_runs / HOME_RUN_LIFT_ENDS));
    if (line->average > AVERAGE_EASE_FROM)
        line->average = AVERAGE_EASE_FROM + (line->average - AVERAGE_EASE_FROM) * AVERAGE_EASE_SHARE;
    else
        line->average += (AVERAGE_EASE_FROM - line->average) * AVERAGE_LIFT_SHARE;
}

// Applies the adjustments that depend on the player, so his batting side, age and speed must be
// set beforehand. It also fills in hits, which the line does not have until then.
void finish_line(const PLAYER &player, BATTING_RATES *line)
{
    // Kept so that hits can follow the later home-run changes. It is taken after the lift, so
    // lifted home runs replace other hits within the average instead of adding to them.
    const double drawn_home_runs = line->home_runs;
    if (player.bats == 3) {
        if (chance_in_100(50))
            line->average -= 0.022;
        if (chance_in_100(50))
            line->home_runs *= 0.9;
    }
    if (player.bats == 2 && chance_in_100(50))
        line->average += 0.005;
    // Both branches lower the average; one above .320 loses .010 about half the time and .005
    // otherwise.
    if (line->average > 0.32 && chance_in_100(50))
        line->average -= 0.01;
    else
        line->average -= 0.005;
    if (line->strikeouts < 120 && !one_in(3))
        line->strikeouts *= 1.06;
    line->doubles *= 1.07;
    if (!one_in(5))
        line->walks *= 0.85;
    if (line->home_runs < 35 && !one_in(3))
        line->home_runs *= 1.1;
    // Follows the possible 10 percent rise, so 30 home runs end as 31.68 with it and 28.8 without.
    line->home_runs *= 0.96;
    line->hit_by_pitch *= 0.85;
    line->walks *= 0.95;
    // Young batters usually walk less, 5 percent for each year under 23: a 19-year-old keeps 80
    // percent.
    if (player.age < 23 && !one_in(4))
        line->walks *= 1 - (23 - player.age) * 0.05;
    const int speed = player.running_ratings.speed;
    // Tests the adjusted home runs and doubles. A fast power hitter with few doubles gets new ones
    // from his speed: speed 120 and a draw of 10 give 120 / 3.5, about 34.
    if (line->doubles + line->triples < 25 && speed > 100 && line->home_runs >= 18)
        line->doubles = (get_random_number(20) + speed - 10) / 3.5;
    // Hits move one for one with the home runs changed above, leaving the number of other hits
    // alone. If 30 drawn home runs became 27, the line loses three hits.
    line->hits = line->average * REFERENCE_AT_BATS + line->home_runs - drawn_home_runs;
    // For about half the players, strikeouts outside 100 to 110 move halfway towards that range
    // before the 10 percent rise: 150 becomes 130 and then 143, 80 becomes 90 and then 99.
    if (chance_in_100(50)) {
        const double strikeouts = line->strikeouts;
        if (strikeouts > 110)
            line->strikeouts = (strikeouts - (strikeouts - 110) * 0.5) * 1.1;
        else if (strikeouts < 100)
            line->strikeouts = (strikeouts + (100 - strikeouts) * 0.5) * 1.1;
        else
            line->strikeouts = strikeouts * 1.1;
    }
}

// Clamps before narrowing, since a value such as 300 would otherwise wrap round to 44. The floor
// of 1 means scaling cannot produce a zero rating.
uint8_t batting_generation_rating_byte(double value)
{
    return static_cast<uint8_t>(std::clamp(round_to_int(value), 1, 255));
}

// Lowers a rating to round(target x factor) when above it.
template <typename RATING>
void batting_generation_cap_rating(RATING *rating, int target, double factor)
{
    // A target of 100 with a factor of 1.1 caps at 110. Ratings at or below the limit are left
    // alone, so this never raises one.
    const int limit = std::max(round_to_int(target * factor), 0);
    if (*rating > limit)
        *rating = static_cast<RATING>(limit);
}

} // namespace

// Lets a caller settle the tier before the ratings are generated. The flag set here makes
// generate_batting_ratings use this tier instead of rolling another.
void draw_batting_tier(const PLAYER &player, bool solid_talent)
{
    batting_generation_draw_tier(get_creation_position(player), solid_talent, player.position);
    creation_state.batting_tier_drawn = true;
}

// For anyone but a pitcher the tier flags must already be set. Triples are set to zero here
// because finish_line adds them to the doubles in a test.
void draw_batting_line(const PLAYER &player, BATTING_RATES *line)
{
    const int position = get_creation_position(player);
    if (position == POSITION_PITCHER)
        draw_pitcher_line(line);
    else
        draw_position_line(position, line);
    line->triples = 0;
    line->at_bats = REFERENCE_AT_BATS;
}

// Returns 0 below the first entry and band_count at or above the last. The loop runs to the end
// and keeps the last entry passed; without the zero test an empty band would count as passed by
// any percentile from 0 up.
int percentile_band(const int16_t *first_percentiles, int band_count, int percentile)
{
    int band = 0;
    for (int i = 0; i < band_count; ++i) {
        if (first_percentiles[i] != 0 && percentile >= first_percentiles[i])
            band = i + 1;
    }
    return band;
}

// Average, hits and babip share one factor so that they stay in step. Strikeouts are divided, so a
// factor of 1.25 turns 100 into 80 while the same factor would raise any other rate.
void scale_batting_rates(BATTING_RATES *rates, const EQUIVALENCIES &factors)
{
    rates->average *= factors[EQUIVALENCY_AVG];
    rates->hits *= factors[EQUIVALENCY_AVG];
    rates->babip *= factors[EQUIVALENCY_AVG];
    rates->doubles *= factors[EQUIVALENCY_EB];
    rates->triples *= factors[EQUIVALENCY_EB];
    rates->home_runs *= factors[EQUIVALENCY_HR];
    rates->walks *= factors[EQUIVALENCY_BB];
    rates->strikeouts /= factors[EQUIVALENCY_K];
    rates->hit_by_pitch *= factors[EQUIVALENCY_HP];
}

// Contact and babip take the same modifier. The ratings are rounded and clamped on each call, so
// calling this twice on the same set would apply the modifiers twice.
void scale_batting_ratings(BATTING_RATING_SET *ratings, const CREATION_MODIFIERS &modifiers)
{
    ratings->contact = batting_generation_rating_byte(ratings->contact * modifiers[MODIFIER_CONTACT]);
    ratings->babip = batting_generation_rating_byte(ratings->babip * modifiers[MODIFIER_CONTACT]);
    ratings->gap = batting_generation_rating_byte(ratings->gap * modifiers[MODIFIER_GAP]);
    ratings->power = batting_generation_rating_byte(ratings->power * modifiers[MODIFIER_POWER]);
    ratings->eye = batting_generation_rating_byte(ratings->eye * modifiers[MODIFIER_EYE]);
    ratings->strikeouts = batting_generation_rating_byte(ratings->strikeouts * modifiers[MODIFIER_STRIKEOUTS]);
}

// The targets are ceilings scaled by the same factors as the rates. The strikeout limit is
// multiplied by its factor, whereas scale_batting_rates divides the strikeout rate by it.
void cap_batting_ratings(const EQUIVALENCIES &factors, BATTING_RATING_SET *ratings, const BATTING_RATING_SET &targets)
{
    batting_generation_cap_rating(&ratings->contact, targets.contact, factors[EQUIVALENCY_AVG]);
    batting_generation_cap_rating(&ratings->babip, targets.babip, factors[EQUIVALENCY_AVG]);
    batting_generation_cap_rating(&ratings->gap, targets.gap, factors[EQUIVALENCY_EB]);
    batting_generation_cap_rating(&ratings->power, targets.power, factors[EQUIVALENCY_HR]);
    batting_generation_cap_rating(&ratings->eye, targets.eye, factors[EQUIVALENCY_BB]);
    batting_generation_cap_rating(&ratings->strikeouts, targets.strikeouts, factors[EQUIVALENCY_K]);
}

// Draws one line and derives two rating sets from it: talent, scaled by the reference
// equivalencies, and overall, scaled by those of the level. The player's bats, age and running
// speed are read on the way and must be set first.
void generate_batting_ratings(PLAYER *player, const CREATION_CONTEXT &context, bool solid_talent)
{
    const int position = get_creation_position(*player);
    if (!creation_state.batting_tier_drawn)
        batting_generation_draw_tier(position, solid_talent, player->position);
    // Cleared whether or not the tier was drawn ahead, so that the next player does not inherit
    // this one's tier.
    creation_state.batting_tier_drawn = false;

    BATTING_RATES line;
    draw_batting_line(*player, &line);
    // Pitchers skip the fit, whose home-run lift would hand about 15 home runs to one who drew
    // none.
    if (position != POSITION_PITCHER)
        fit_line_to_talent(&line);
    finish_line(*player, &line);

    BATTING_RATING_SET &current = player->true_batting_ratings.overall;
    convert_batting_rates_to_ratings(&line, &current);
    const int speed = player->running_ratings.speed;
    // Only some fast players get a new triples ratio, between .250 and .300; the others keep the
    // one they have.
    if ((creation_state.creation_tier_speed && one_in(3)) || (speed > 120 && one_in(10)))
        player->rating_factors[TRIPLES_RATIO] = get_random_number(50) / 1000.0 + 0.25;
    scale_batting_ratings(&current, context.modifiers);

    // The conversion takes a pointer it could write through, so it is given a copy and the current
    // ratings stay as they are.
    BATTING_RATING_SET copy = current;
    BATTING_RATES talent_rates;
    convert_batting_ratings_to_rates(*player, &talent_rates, &copy, static_cast<int>(REFERENCE_AT_BATS), false);
    scale_batting_rates(&talent_rates, context.reference_equivalencies);
    convert_batting_rates_to_ratings(&talent_rates, &player->true_batting_ratings.talent);

    // Starts again from the finished line, not from talent_rates. The overall ratings stored above
    // served only to derive the talent and are overwritten here.
    scale_batting_rates(&line, context.level_equivalencies);
    convert_batting_rates_to_ratings(&line, &current);
    scale_batting_ratings(&current, context.modifiers);
    // Comes last, because the modifiers could lift a rating back over its cap. The talent ratings
    // are not capped.
    cap_batting_ratings(context.level_equivalencies, &current, context.targets.batting);
}
