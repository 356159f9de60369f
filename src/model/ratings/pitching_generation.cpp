// pitching_generation.cpp - a new player's true pitching ratings from a
// pitcher's tier and a line drawn from percentile tables by role.
#include "model/ratings/pitching_generation.h"

#include <algorithm>

#include "model/people/player.h"
#include "model/ratings/hidden_dice.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/rates.h"
#include "utilities/game_random.h"

// Rows: starter, reliever, closer; 0 where a role lacks the band.
const int16_t PITCHING_STRIKEOUT_BANDS[PITCHING_ROLE_ROWS][15] = {
    {1, 127, 559, 1260, 2318, 3934, 5722, 7489, 8530, 9143, 9416, 9685, 9807, 9853, 9930},
    {1, 145, 422, 970, 1756, 2885, 4163, 5447, 6681, 7539, 8336, 8939, 9288, 9570, 9697},
    {0, 1, 71, 141, 467, 932, 1374, 2095, 3235, 4398, 5305, 6375, 7166, 8050, 9500},
};

// Each row must ascend, ignoring zeros, because pitching_band keeps the last entry the percentile
// reaches. A starter at walk percentile 500 passes 400 but not 1210 and lands in band 4.
const int16_t PITCHING_WALK_BANDS[PITCHING_ROLE_ROWS][15] = {
    {0, 1, 9, 127, 400, 1210, 2415, 4065, 5497, 6727, 7986, 9090, 9766, 9892, 9947},
    {0, 1, 12, 134, 510, 1180, 2320, 3908, 5419, 6803, 7921, 8679, 9238, 9531, 9747},
    {1, 24, 71, 397, 1025, 2118, 3490, 5048, 6536, 7606, 8304, 9071, 9559, 9699, 9792},
};

// This table has 14 bands where the other two have 15, so the count passed to pitching_band must
// be 14 here or the search runs past the row.
const int16_t PITCHING_HOME_RUN_BANDS[PITCHING_ROLE_ROWS][14] = {
    {0, 1, 40, 203, 727, 1390, 2377, 3603, 4930, 6240, 7600, 8477, 9228, 9572},
    {1, 101, 367, 848, 1623, 2686, 3854, 4961, 6095, 7191, 8071, 8774, 9206, 9444},
    {1, 210, 698, 1419, 2675, 3722, 4908, 6280, 7559, 8164, 8652, 9047, 9349, 9442},
};

namespace {

// The tiered draws stay on this same scale, for example 9500 plus at most 500, so one set of
// tables serves every tier.
constexpr int PITCHING_GENERATION_TOP_PERCENTILE = 10000;
// The best pitchers' home-run lines, drawn at the bands' floor, gave an
// eighth of the league's home runs, where the real best give near half, and
// with the other top draws seasons below any real earned run average. A
// lift, the most for the fewest and none from PITCHER_HOME_RUN_LIFT_ENDS on,
// brings them in and leaves the middle as drawn.
constexpr double PITCHER_HOME_RUN_LIFT_AT_NONE = 5;
// Eight home runs gain 5 x (1 - 8/16) = 2.5 and become 10.5. The lift shrinks more slowly than the
// line grows, so it narrows the gaps between pitchers without changing their order.
constexpr double PITCHER_HOME_RUN_LIFT_ENDS = 16;

// The table row of a role; a pitcher of any other role pitches from the
// reliever's tables rather than from an empty line.
int role_row(int role)
{
    // The tables have three rows only; without this guard a role of 0 would index row -11.
    if (role < ROLE_STARTER || role > ROLE_CLOSER)
        return ROLE_RELIEVER - ROLE_STARTER;
    return role - ROLE_STARTER;
}

// Leaves its result in the shared creation_state flags, which draw_percentiles, draw_role_line and
// gets_varied_mix read afterwards, so it must run before them. A fielder who is not two-way keeps
// the flags as he came in with them.
void pitching_generation_draw_tier(const PLAYER &player, bool solid_talent)
{
    CREATION_STATE &state = creation_state;
    // Only a player whose position is pitcher takes this fixed tier; a two-way fielder with
    // solid_talent still rolls below.
    if (player.position == POSITION_PITCHER && solid_talent) {
        state.creation_tier_solid = true;
        state.creation_tier_superstar = state.creation_tier_star = state.creation_tier_elite_pitcher = false;
        state.creation_tier_speed = state.creation_gets_nickname = false;
        return;
    }
    if (player.position != POSITION_PITCHER && !state.creation_two_way)
        return;
    state.creation_tier_elite_pitcher = state.creation_tier_superstar = state.creation_tier_star = false;
    state.creation_tier_solid = state.creation_tier_speed = false;
    // The thresholds stay the same while the range shrinks to 100, so a forced roll ends as a star
    // or better. On the normal range about one in ten gets that far, and a roll above 350 leaves
    // every tier flag false.
    const int tier = get_random_number(state.force_high_tier ? 100 : 1000);
    if (tier <= 2)
        state.creation_tier_elite_pitcher = true;
    else if (tier <= 20)
        state.creation_tier_superstar = true;
    else if (tier <= 100)
        state.creation_tier_star = true;
    else if (tier <= 350)
        state.creation_tier_solid = true;
    // The flag has a second use: generate_pitching_ratings spares its holders the strikeout cut.
    state.creation_gets_nickname = state.creation_tier_elite_pitcher || state.creation_tier_superstar
        || (state.creation_tier_star && one_in(5));
}

// Tests the flags from the best tier down, so the first one set decides. A high strikeout
// percentile leads to a high band and more strikeouts, while low walk and home-run percentiles
// lead to few of each.
PITCHING_PERCENTILES draw_percentiles()
{
    const CREATION_STATE &state = creation_state;
    PITCHING_PERCENTILES drawn;
    if (state.creation_tier_elite_pitcher) {
        drawn.strikeouts = 9500 + get_random_number(500);
        drawn.walks = get_random_number(600);
        drawn.home_runs = get_random_number(300);
    } else if (state.creation_tier_superstar) {
        drawn.strikeouts = 8500 + get_random_number(1500);
        drawn.walks = get_random_number(1000);
        drawn.home_runs = get_random_number(1000);
    } else if (state.creation_tier_star) {
        drawn.strikeouts = 7000 + get_random_number(3000);
        drawn.walks = get_random_number(3000);
        drawn.home_runs = get_random_number(3000);
    } else if (state.creation_tier_solid) {
        drawn.strikeouts = get_random_number(3000);
        drawn.walks = 7500 + get_random_number(2500);
        drawn.home_runs = 7500 + get_random_number(2500);
    } else {
        drawn.strikeouts = get_random_number(PITCHING_GENERATION_TOP_PERCENTILE);
        drawn.walks = get_random_number(PITCHING_GENERATION_TOP_PERCENTILE);
        drawn.home_runs = get_random_number(PITCHING_GENERATION_TOP_PERCENTILE);
    }
    return drawn;
}

// Turns each percentile into a band and fills the band's width with a random number: ten
// strikeouts, seven walks or two home runs. A starter at strikeout percentile 6000 is in band 6,
// which gives 49 + 60 = 109 plus the random part.
void draw_role_line(int role, const PITCHING_PERCENTILES &drawn, PITCHING_LINE *line)
{
    const int row = role_row(role);
    line->strikeouts = 49 + 10 * pitching_band(PITCHING_STRIKEOUT_BANDS[row], 15, drawn.strikeouts) + get_random_number(10);
    // Gives the same line as the top band, 49 + 10 x 14 = 189, whatever band the percentile
    // reached.
    if (creation_state.creation_tier_elite_pitcher && role == ROLE_STARTER && one_in(5))
        line->strikeouts = 189 + get_random_number(10);
    line->walks = 7 * pitching_band(PITCHING_WALK_BANDS[row], 15, drawn.walks) - 1 + get_random_number(7);
    line->home_runs = 2 * pitching_band(PITCHING_HOME_RUN_BANDS[row], 14, drawn.home_runs) + 1 + get_random_number(2);
}

// Starts from the walk percentile, so wilder pitchers tend to hit more batters. The steps after
// the lookup depend on their order: a drawn value of 5000 first falls under 6411 and gives 5,
// which may become 10, then 9, and then 8.
int draw_hit_batsmen(int walk_percentile)
{
    static constexpr int LIMITS[] = {1109, 2260, 3066, 4585, 6411, 7215, 7832, 8269, 9048};
    const int drawn = walk_percentile - get_random_number(1000) + 2000;
    int value = 10;
    for (int i = 0; i < 9; ++i) {
        if (drawn < LIMITS[i]) {
            value = i + 1;
            break;
        }
    }
    // Lifts the low values past the untouched 8 to 10, so a 7 can end at 12, the highest result
    // possible.
    if (value <= 7 && !one_in(3))
        value += 5;
    if (value > 2 && chance_in_100(50))
        value -= 1;
    if (value > 8 && chance_in_100(50))
        value = 8;
    return value;
}

// Also follows the walk percentile, shifted up by 4000 less a random part. The halving is integer
// division, so 5 becomes 2, and it comes before the extra one and the ceiling.
int draw_wild_pitches(int walk_percentile)
{
    const int drawn = walk_percentile - get_random_number(2000) + 4000;
    int value;
    if (drawn < 4000)
        value = get_random_number(3) - 1;
    else if (drawn < 8800)
        value = get_random_number(3) + 2;
    else if (drawn < 9950)
        value = get_random_number(3) + 4;
    else
        value = get_random_number(3) + 5;
    if (value > 3 && chance_in_100(50))
        value /= 2;
    if (chance_in_100(50))
        value += 1;
    // Nine times in ten anything above 5 comes down to 5; the rest may keep 6 or 7, and 7 is the
    // hard limit.
    if (value > 5) {
        if (!one_in(10))
            value = 5;
        else if (value > 7)
            value = 7;
    }
    return value;
}

void adjust_line(const PITCHING_PERCENTILES &drawn, PITCHING_LINE *line)
{
    // Sets a floor of 4 before the possible extra 3, so a drawn 2 can end as 4, 6, 7 or 9. A value
    // raised to 4 here does not get the second chance in the next branch.
    if (line->home_runs < 4) {
        line->home_runs = 4;
        if (chance_in_100(50))
            line->home_runs = 6;
    } else if (line->home_runs <= 5 && chance_in_100(50)) {
        line->home_runs = 6;
    }
    if (chance_in_100(50))
        line->home_runs += 3;
    line->hit_batsmen = draw_hit_batsmen(drawn.walks);
    line->balks = chance_in_100(50) ? get_random_number(2) - 1 : get_random_number(3) - 1;
    line->wild_pitches = draw_wild_pitches(drawn.walks);
}

// The varied pitch mix of a young pitcher, as his tier allows it.
bool gets_varied_mix(const PLAYER &player, bool prospect)
{
    if (!prospect)
        return false;
    // A remainder below 20 qualifies anyone, and 20 to 59 only those without the college flag: at
    // 45 a college player is refused and another goes on to the tier tests.
    const int n = hidden_mod(player.hidden_number_4, 100);
    if (!(n < 20 || (!player.college && n < 60)))
        return false;
    const CREATION_STATE &state = creation_state;
    if (state.creation_tier_elite_pitcher)
        return false;
    if (state.creation_tier_superstar)
        return one_in(3);
    if (state.creation_tier_star)
        return chance_in_100(50);
    return true;
}

// Scales a line by a level's factors the way the ratings read it.
void scale_pitching_rates(PITCHING_RATES *rates, const EQUIVALENCIES &factors)
{
    // Works in place, so a second call on the same rates would compound the factors. Balks and
    // wild pitches are left as they are.
    rates->home_runs /= factors[EQUIVALENCY_HR];
    rates->walks /= factors[EQUIVALENCY_BB];
    rates->strikeouts *= factors[EQUIVALENCY_K];
    rates->hit_by_pitch /= factors[EQUIVALENCY_HP];
}

// Without the upper bound 300 would wrap to 44 in a byte. The lower bound keeps a rating off 0,
// which in a pitch set means the pitch is not thrown.
uint8_t pitching_generation_rating_byte(double value)
{
    return static_cast<uint8_t>(std::clamp(round_to_int(value), 1, 255));
}

// Lowers a rating above round(target x factor) to that limit; true when it did.
bool pitching_generation_cap_rating(uint8_t *rating, int target, double factor)
{
    // With a target of 100 and a factor of 0.8 a rating of 95 drops to 80, while 80 itself stays
    // and counts as not capped. The limit is stored only when it is below a byte value, so the
    // cast cannot overflow.
    const int limit = std::max(round_to_int(target * factor), 0);
    if (*rating <= limit)
        return false;
    *rating = static_cast<uint8_t>(limit);
    return true;
}

} // namespace

int pitching_band(const int16_t *first_percentiles, int band_count, int percentile)
{
    int band = -1;
    for (int i = 0; i < band_count; ++i) {
        // A zero must be skipped before the comparison, since every percentile reaches 0 and the
        // role would be given a band it lacks.
        if (first_percentiles[i] == 0)
            continue;
        // The first non-zero entry is taken without a test and serves as the floor; later ones
        // replace it only when reached. A closer at strikeout percentile 0 therefore gets band 1.
        if (band < 0 || percentile >= first_percentiles[i])
            band = i;
    }
    return band < 0 ? 0 : band;
}

// Reads the tier flags in creation_state, so the tier has to be settled before the call.
PITCHING_PERCENTILES draw_pitching_percentiles()
{
    return draw_percentiles();
}

void draw_pitching_line(const PLAYER &player, const PITCHING_PERCENTILES &percentiles, PITCHING_LINE *line)
{
    const bool pitches_as_pitcher = creation_state.creation_two_way || player.position == POSITION_PITCHER;
    if (pitches_as_pitcher)
        draw_role_line(player.role, percentiles, line);
    // Runs for fielders as well, though all six values are then replaced by the fixed line below;
    // that block must stay after this call.
    adjust_line(percentiles, line);
    if (!pitches_as_pitcher) {
        line->strikeouts = 0;
        line->home_runs = 30 + get_random_number(5);
        line->walks = 140 + get_random_number(60);
        line->hit_batsmen = 15;
        line->wild_pitches = 15;
        line->balks = 30;
    }
}

void scale_pitching_ratings(PITCHING_RATING_SET *ratings, const CREATION_MODIFIERS &modifiers, PITCH_SET *pitches)
{
    const double stuff = modifiers[MODIFIER_STUFF];
    for (uint8_t &pitch : pitches->rating) {
        // A pitch at 0 has to stay 0; the lower clamp would otherwise turn it into a thrown pitch
        // rated 1.
        if (pitch > 0)
            pitch = pitching_generation_rating_byte(pitch * stuff);
    }
    ratings->stuff = pitching_generation_rating_byte(ratings->stuff * stuff);
    ratings->movement = pitching_generation_rating_byte(ratings->movement * modifiers[MODIFIER_MOVEMENT]);
    ratings->control = pitching_generation_rating_byte(ratings->control * modifiers[MODIFIER_CONTROL]);
}

void cap_pitching_ratings(PLAYER *player, PITCHING_RATING_SET *ratings, const EQUIVALENCIES &factors,
                          const PITCHING_RATING_SET &targets, PITCH_SET *pitches)
{
    const bool stuff_capped = pitching_generation_cap_rating(&ratings->stuff, targets.stuff, factors[EQUIVALENCY_AVG]);
    pitching_generation_cap_rating(&ratings->movement, targets.movement, factors[EQUIVALENCY_HR]);
    pitching_generation_cap_rating(&ratings->control, targets.control, factors[EQUIVALENCY_BB]);
    // Lower movement or control leaves the pitches alone; only stuff is tied to them, and the
    // refit receives the stuff already lowered.
    if (!stuff_capped)
        return;
    // A two-way fielder's pitches are refitted as a pitcher's.
    const uint8_t position = player->position;
    if (creation_state.creation_two_way)
        player->position = POSITION_PITCHER;
    player->generate_pitch_repertoire(pitches, false, 0, false, false, ratings->stuff);
    player->position = position;
}

// Draws the line, turns it into rates, and rates the player twice: once to derive his talent, then
// again at his level for the current ratings. The order matters because the rates are changed in
// place on the way.
void generate_pitching_ratings(PLAYER *player, const CREATION_CONTEXT &context, bool solid_talent, bool prospect)
{
    const bool pitches_as_pitcher = creation_state.creation_two_way || player->position == POSITION_PITCHER;
    pitching_generation_draw_tier(*player, solid_talent);
    PITCHING_LINE line;
    draw_pitching_line(*player, draw_percentiles(), &line);
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    if (!pitches_as_pitcher)
        pitching.pitches[PITCH::FASTBALL] = 1;

    PITCHING_RATES rates;
    rates.at_bats = REFERENCE_AT_BATS;
    rates.home_runs = line.home_runs;
    rates.walks = line.walks;
    rates.strikeouts = line.strikeouts;
    rates.hit_by_pitch = line.hit_batsmen;
    rates.balks = line.balks;
    rates.wild_pitches = line.wild_pitches;
    // Three in four players without the nickname flag lose 18 percent, so 100 strikeouts become
    // 82. Even the highest line, 199, falls to about 163 and never meets the starter limit of 170
    // below.
    if (!creation_state.creation_gets_nickname && !one_in(4))
        rates.strikeouts *= 0.82;
    if (pitches_as_pitcher && player->role == ROLE_STARTER && rates.strikeouts > 170 && coin_flip())
        rates.strikeouts = 160 + get_random_number(10);
    if (pitches_as_pitcher)
        rates.home_runs +=
            std::max(0.0, PITCHER_HOME_RUN_LIFT_AT_NONE * (1 - rates.home_runs / PITCHER_HOME_RUN_LIFT_ENDS));
    // Applied after the lift, so 8 home runs become 10.5 and then 11.55.
    rates.home_runs *= 1.1;
    rates.hit_by_pitch *= 0.85;

    const CREATION_MODIFIERS &modifiers = context.modifiers;
    pitching.misc.ground_fly = static_cast<uint8_t>(
        rate_ratio_to_rating(*player, rates.home_runs * modifiers[MODIFIER_MOVEMENT], 18.0));
    int velocity = velocity_from_strikeout_rate(rates.strikeouts * modifiers[MODIFIER_STUFF], *player);
    // Relievers and closers gain one step up to 17 at most; a 16 becomes 17 and a 17 stays.
    if (player->role > ROLE_STARTER && velocity < 17)
        velocity += 1;
    pitching.misc.velocity = static_cast<uint8_t>(velocity);

    const bool few_pitches = rates.strikeouts > 140 || player->role == ROLE_STARTER;
    player->generate_pitch_repertoire(&pitching.pitches, pitches_as_pitcher, player->role, few_pitches,
                                      gets_varied_mix(*player, prospect), rates.strikeouts);
    // Copied before either set is rated, so current and talent ratings start from the same
    // pitches.
    pitching.pitches_talent = pitching.pitches;
    convert_pitching_rates_to_ratings(*player, rates, &pitching.overall, &pitching.pitches);
    scale_pitching_ratings(&pitching.overall, modifiers, &pitching.pitches);

    PITCHING_RATES talent_rates;
    // The overall ratings at this point are only a stepping stone. With the modifiers in them they
    // are turned back into rates, scaled by the reference factors and rated again as talent.
    const PITCHING_RATING_SET copy = pitching.overall;
    convert_pitching_ratings_to_rates(static_cast<int>(REFERENCE_AT_BATS), false, false, 0.298, copy, &talent_rates,
                                      *player);
    scale_pitching_rates(&talent_rates, context.reference_equivalencies);
    convert_pitching_rates_to_ratings(*player, talent_rates, &pitching.talent, &pitching.pitches_talent);

    // Must wait until the talent is done, since the unscaled rates are gone after this. The
    // overall ratings are then computed anew, which is why the modifiers are applied again before
    // the caps.
    scale_pitching_rates(&rates, context.level_equivalencies);
    convert_pitching_rates_to_ratings(*player, rates, &pitching.overall, &pitching.pitches);
    scale_pitching_ratings(&pitching.overall, modifiers, &pitching.pitches);
    cap_pitching_ratings(player, &pitching.overall, context.level_equivalencies, context.targets.pitching,
                         &pitching.pitches);

    // Two in three players under 21 lose one velocity step for each year short of 21: a 12 at age
    // 18 becomes 9. A result below 2 is dropped and the old velocity kept, so a 4 at 18 stays 4.
    if (player->age < 21 && !one_in(3)) {
        const int lowered = pitching.misc.velocity + player->age - 21;
        if (lowered >= 2)
            pitching.misc.velocity = static_cast<uint8_t>(lowered);
    }
}
