// fielding_generation.cpp - a new player's true fielding ratings, fielding
// experience and running ratings from weight tables by position.
#include "model/ratings/fielding_generation.h"

#include <algorithm>

#include "model/people/player.h"
#include "utilities/game_random.h"

namespace {

// One row per rating of each position, as the positions draw them.
constexpr RATING_WEIGHTS FIRST_BUCKET = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The rows are relative weights over twenty buckets and their totals differ: 102.6 here, 99 in
// PITCHER_TURN_DOUBLEPLAY. The same weight in two rows is therefore not the same chance.
constexpr RATING_WEIGHTS PITCHER_INFIELD_RANGE = {0, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS PITCHER_INFIELD_ERROR = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS PITCHER_INFIELD_ARM = {0, 0, 0, 1, 2, 5, 10, 15, 20, 25, 20, 15, 10, 5, 2, 3, 1, 1, 0, 0};
constexpr RATING_WEIGHTS PITCHER_TURN_DOUBLEPLAY = {10, 20, 30, 20, 10, 5, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS PITCHER_OUTFIELD_RANGE = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
constexpr RATING_WEIGHTS PITCHER_OUTFIELD_ARM = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
constexpr RATING_WEIGHTS PITCHER_OUTFIELD_ERROR = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS CATCHER_INFIELD_RANGE = {5, 20, 30, 20, 10, 5, 2, 1, 1, 1, 1, 1, 0.5, 0.1, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS CATCHER_INFIELD_ERROR = {1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS CATCHER_TURN_DOUBLEPLAY = {10, 30, 10, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS CATCHER_OUTFIELD_RANGE = {10, 20, 30, 30, 20, 15, 10, 5, 2, 1, 1, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS CATCHER_OUTFIELD_ERROR = {10, 20, 30, 20, 10, 20, 20, 20, 20, 10, 10, 5, 5, 0, 0, 0, 0, 0, 0, 0};
// This row reaches further than the catcher's throwing: apply_catcher_rules derives his infield
// and outfield arms from the value drawn here.
constexpr RATING_WEIGHTS CATCHER_CATCHER_ARM = {0, 1, 2, 5, 10, 15, 20, 30, 50, 50, 50, 20, 10, 10, 5, 5, 2, 2, 1, 1};
constexpr RATING_WEIGHTS CATCHER_CATCHER_ABILITY = {0, 1, 2, 5, 10, 15, 20, 30, 40, 40, 50, 30, 10, 10, 5, 5, 3, 2, 1, 1};
constexpr RATING_WEIGHTS FIRST_BASE_INFIELD_RANGE = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS FIRST_BASE_INFIELD_ERROR = {1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
constexpr RATING_WEIGHTS FIRST_BASE_INFIELD_ARM = {5, 10, 20, 30, 30, 20, 10, 5, 1, 1, 0.1, 0.1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS FIRST_BASE_TURN_DOUBLEPLAY = {10, 20, 30, 20, 10, 5, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS FIRST_BASE_OUTFIELD_RANGE = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS FIRST_BASE_OUTFIELD_ARM = {5, 10, 20, 30, 20, 15, 10, 5, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS FIRST_BASE_OUTFIELD_ERROR = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.1, 0, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS SECOND_BASE_INFIELD_RANGE = {0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 40, 40, 30, 20, 10, 5, 2, 2, 1};
constexpr RATING_WEIGHTS SECOND_BASE_INFIELD_ERROR = {0, 0, 0, 0, 0, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1};
constexpr RATING_WEIGHTS SECOND_BASE_INFIELD_ARM = {0, 1, 2, 5, 10, 20, 30, 20, 10, 5, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS SECOND_BASE_TURN_DOUBLEPLAY = {0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 30, 20, 20, 10, 10, 10, 5};
constexpr RATING_WEIGHTS SECOND_BASE_OUTFIELD_RANGE = {1, 5, 10, 15, 20, 30, 40, 30, 20, 10, 5, 5, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS SECOND_BASE_OUTFIELD_ARM = {20, 30, 20, 20, 10, 10, 5, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS SECOND_BASE_OUTFIELD_ERROR = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.1, 0, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS THIRD_BASE_INFIELD_RANGE = {0, 0, 0, 0, 1, 2, 5, 10, 20, 40, 40, 30, 20, 10, 5, 5, 2, 1, 0, 0};
constexpr RATING_WEIGHTS THIRD_BASE_INFIELD_ERROR = {0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1};
constexpr RATING_WEIGHTS THIRD_BASE_INFIELD_ARM = {0, 0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 15, 20, 25, 30, 30, 25, 25, 20, 10};
constexpr RATING_WEIGHTS THIRD_BASE_TURN_DOUBLEPLAY = {0, 0, 5, 15, 25, 25, 10, 5, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS THIRD_BASE_OUTFIELD_RANGE = {1, 5, 10, 15, 20, 30, 40, 30, 20, 10, 5, 5, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS THIRD_BASE_OUTFIELD_ARM = {20, 30, 20, 20, 10, 10, 5, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS THIRD_BASE_OUTFIELD_ERROR = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.1, 0, 0, 0, 0, 0, 0, 0};
// Heaviest at index 15, where the second baseman's range row peaks at 11 and 12, so shortstops
// tend to draw the greater range.
constexpr RATING_WEIGHTS SHORTSTOP_INFIELD_RANGE = {0, 0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 15, 20, 30, 40, 50, 40, 30, 20, 10};
constexpr RATING_WEIGHTS SHORTSTOP_INFIELD_ERROR = {0, 0, 0, 0, 0, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1};
constexpr RATING_WEIGHTS SHORTSTOP_INFIELD_ARM = {0, 0, 0, 0, 0, 0, 1, 5, 10, 15, 20, 30, 30, 20, 15, 10, 5, 3, 2, 1};
constexpr RATING_WEIGHTS SHORTSTOP_TURN_DOUBLEPLAY = {0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 30, 20, 20, 10, 10, 10, 5};
constexpr RATING_WEIGHTS SHORTSTOP_OUTFIELD_RANGE = {1, 5, 10, 15, 20, 30, 40, 30, 20, 10, 5, 5, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS SHORTSTOP_OUTFIELD_ARM = {20, 30, 20, 20, 10, 10, 5, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr RATING_WEIGHTS SHORTSTOP_OUTFIELD_ERROR = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.1, 0, 0, 0, 0, 0, 0, 0};
// The three corner outfield rows serve both left and right field; a change here moves both
// positions.
constexpr RATING_WEIGHTS CORNER_OUTFIELD_OUTFIELD_RANGE = {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 0, 0, 0};
constexpr RATING_WEIGHTS CORNER_OUTFIELD_OUTFIELD_ARM = {0, 0, 0, 0, 1, 2, 5, 10, 20, 25, 30, 30, 25, 20, 10, 10, 5, 5, 2, 2};
constexpr RATING_WEIGHTS CORNER_OUTFIELD_OUTFIELD_ERROR = {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 1, 1, 1};
constexpr RATING_WEIGHTS CENTER_FIELD_OUTFIELD_RANGE = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 10, 20, 30, 40, 30, 30, 20, 10, 10};
constexpr RATING_WEIGHTS CENTER_FIELD_OUTFIELD_ARM = {0, 0, 0, 0, 1, 2, 5, 10, 20, 25, 30, 30, 25, 20, 10, 10, 5, 5, 2, 2};
constexpr RATING_WEIGHTS CENTER_FIELD_OUTFIELD_ERROR = {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 30, 30, 20, 15, 10, 10, 5, 2};

} // namespace

// Indexed by position - 1, with the pitcher first. The entries are positional, and the arm comes
// after the error in the infield group but before it in the outfield group. A null row leaves that
// rating as it stood, because a rule fills it instead: apply_catcher_rules for a catcher's other
// arms, apply_position_rules for a third baseman's catcher ratings, set_outfielder_infield for an
// outfielder's infield.
const FIELDING_WEIGHT_ROWS FIELDING_WEIGHTS[9] = {
    {&PITCHER_INFIELD_RANGE, &PITCHER_INFIELD_ERROR, &PITCHER_INFIELD_ARM, &PITCHER_TURN_DOUBLEPLAY,
     &PITCHER_OUTFIELD_RANGE, &PITCHER_OUTFIELD_ARM, &PITCHER_OUTFIELD_ERROR, &FIRST_BUCKET, &FIRST_BUCKET},
    {&CATCHER_INFIELD_RANGE, &CATCHER_INFIELD_ERROR, nullptr, &CATCHER_TURN_DOUBLEPLAY,
     &CATCHER_OUTFIELD_RANGE, nullptr, &CATCHER_OUTFIELD_ERROR, &CATCHER_CATCHER_ARM, &CATCHER_CATCHER_ABILITY},
    {&FIRST_BASE_INFIELD_RANGE, &FIRST_BASE_INFIELD_ERROR, &FIRST_BASE_INFIELD_ARM, &FIRST_BASE_TURN_DOUBLEPLAY,
     &FIRST_BASE_OUTFIELD_RANGE, &FIRST_BASE_OUTFIELD_ARM, &FIRST_BASE_OUTFIELD_ERROR, &FIRST_BUCKET, &FIRST_BUCKET},
    {&SECOND_BASE_INFIELD_RANGE, &SECOND_BASE_INFIELD_ERROR, &SECOND_BASE_INFIELD_ARM, &SECOND_BASE_TURN_DOUBLEPLAY,
     &SECOND_BASE_OUTFIELD_RANGE, &SECOND_BASE_OUTFIELD_ARM, &SECOND_BASE_OUTFIELD_ERROR, &FIRST_BUCKET,
     &FIRST_BUCKET},
    {&THIRD_BASE_INFIELD_RANGE, &THIRD_BASE_INFIELD_ERROR, &THIRD_BASE_INFIELD_ARM, &THIRD_BASE_TURN_DOUBLEPLAY,
     &THIRD_BASE_OUTFIELD_RANGE, &THIRD_BASE_OUTFIELD_ARM, &THIRD_BASE_OUTFIELD_ERROR, nullptr, nullptr},
    {&SHORTSTOP_INFIELD_RANGE, &SHORTSTOP_INFIELD_ERROR, &SHORTSTOP_INFIELD_ARM, &SHORTSTOP_TURN_DOUBLEPLAY,
     &SHORTSTOP_OUTFIELD_RANGE, &SHORTSTOP_OUTFIELD_ARM, &SHORTSTOP_OUTFIELD_ERROR, &FIRST_BUCKET, &FIRST_BUCKET},
    {nullptr, nullptr, nullptr, nullptr, &CORNER_OUTFIELD_OUTFIELD_RANGE, &CORNER_OUTFIELD_OUTFIELD_ARM,
     &CORNER_OUTFIELD_OUTFIELD_ERROR, &FIRST_BUCKET, &FIRST_BUCKET},
    {nullptr, nullptr, nullptr, nullptr, &CENTER_FIELD_OUTFIELD_RANGE, &CENTER_FIELD_OUTFIELD_ARM,
     &CENTER_FIELD_OUTFIELD_ERROR, &FIRST_BUCKET, &FIRST_BUCKET},
    {nullptr, nullptr, nullptr, nullptr, &CORNER_OUTFIELD_OUTFIELD_RANGE, &CORNER_OUTFIELD_OUTFIELD_ARM,
     &CORNER_OUTFIELD_OUTFIELD_ERROR, &FIRST_BUCKET, &FIRST_BUCKET},
};

// Speed rows exist for the pitcher and the infield positions only. An outfielder's speed is worked
// out in draw_speed from his outfield range.
const RATING_WEIGHTS SPEED_WEIGHTS_PITCHER = {20, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
const RATING_WEIGHTS SPEED_WEIGHTS_CATCHER = {30, 30, 20, 15, 10, 10, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
const RATING_WEIGHTS SPEED_WEIGHTS_FIRST_BASE = {10, 20, 30, 40, 30, 20, 10, 5, 5, 5, 5, 5, 2, 1, 1, 0.1, 0.1, 0.1, 0.1, 0.1};
// Used for second base and shortstop but not third base, which has its own row, although
// is_middle_infield counts third base in.
const RATING_WEIGHTS SPEED_WEIGHTS_MIDDLE_INFIELD = {0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 10, 10, 5, 5, 2};
const RATING_WEIGHTS SPEED_WEIGHTS_THIRD_BASE = {0, 1, 2, 5, 10, 20, 30, 40, 20, 10, 10, 10, 5, 2, 2, 1, 1, 0.1, 0.1, 0.1};

namespace {

constexpr int FIELDING_GENERATION_CATCHER = 2;
constexpr int FIELDING_GENERATION_FIRST_BASE = 3;
constexpr int FIELDING_GENERATION_SECOND_BASE = 4;
constexpr int FIELDING_GENERATION_THIRD_BASE = 5;
constexpr int FIELDING_GENERATION_SHORTSTOP = 6;
constexpr int FIELDING_GENERATION_LEFT_FIELD = 7;
constexpr int FIELDING_GENERATION_CENTER_FIELD = 8;
constexpr int FIELDING_GENERATION_RIGHT_FIELD = 9;
// A value of PLAYER::throws, not a position code, though it shares the number 2 with the catcher.
constexpr int FIELDING_GENERATION_THROWS_LEFT = 2;

// A draw from a fresh copy of a row: the draw rounds its weights in place.
int draw(const RATING_WEIGHTS &row)
{
    // Must hold as many weights as a row: the copy below takes its end from the row and does not
    // check this size.
    double weights[20];
    std::copy(std::begin(row), std::end(row), weights);
    return pick_weighted_random_index(weights);
}

// Limits the value while it is still an int, then narrows it. A sum of -9 with a low of 1 gives 1,
// where a plain cast would give 247. The high limit must not exceed 255.
uint8_t clamped(int value, int low, int high)
{
    return static_cast<uint8_t>(std::clamp(value, low, high));
}

// Draws the ratings in the order of the table below and skips null rows, so earlier values survive
// there. A two-way outfielder relies on this: his infield ratings stay as the pitcher rows drew
// them. Reordering the steps changes which random number lands on which rating.
void draw_rows(const FIELDING_WEIGHT_ROWS &rows, FIELDING_RATING_SET *ratings)
{
    const struct {
        const RATING_WEIGHTS *row;
        uint8_t *rating;
    } steps[] = {
        {rows.infield_range, &ratings->infield_range},     {rows.infield_error, &ratings->infield_error},
        {rows.infield_arm, &ratings->infield_arm},         {rows.turn_doubleplay, &ratings->turn_doubleplay},
        {rows.outfield_range, &ratings->outfield_range},   {rows.outfield_arm, &ratings->outfield_arm},
        {rows.outfield_error, &ratings->outfield_error},   {rows.catcher_arm, &ratings->catcher_arm},
        {rows.catcher_ability, &ratings->catcher_ability},
    };
    for (const auto &step : steps) {
        if (step.row)
            *step.rating = static_cast<uint8_t>(draw(*step.row));
    }
}

// Counts third base as well as second and short. These are the three positions that a left-handed
// thrower gets no experience at.
bool is_middle_infield(int position)
{
    return position == FIELDING_GENERATION_SECOND_BASE || position == FIELDING_GENERATION_THIRD_BASE
        || position == FIELDING_GENERATION_SHORTSTOP;
}

bool is_outfield(int position)
{
    return position >= FIELDING_GENERATION_LEFT_FIELD && position <= FIELDING_GENERATION_RIGHT_FIELD;
}

// The order of the steps matters, since each reads what the one before it left. The first cut to
// catcher_arm carries into the other two arms, while the replacement at the end comes after they
// are set and does not touch them.
void apply_catcher_rules(FIELDING_RATING_SET *ratings)
{
    if (coin_flip())
        ratings->catcher_arm = static_cast<uint8_t>(round_to_int(0.8 * ratings->catcher_arm));
    // The other arms fall at least 10 short of the catcher's arm before the limits: an arm of 100
    // with a draw of 12 gives 78. A weak arm stops at 1.
    ratings->infield_arm = clamped(ratings->catcher_arm - get_random_number(20) - 10, 1, 255);
    ratings->outfield_arm = clamped(ratings->catcher_arm - get_random_number(20) - 10, 1, 255);
    if (ratings->catcher_ability < 125)
        ratings->catcher_ability = static_cast<uint8_t>(ratings->catcher_ability + get_random_number(25));
    // Half the time a modest arm is redrawn close to the ability, so the two ratings move
    // together. The ability tested here already includes the raise just above: an ability of 110
    // with a draw of 30 gives an arm of 120.
    if (coin_flip() && ratings->catcher_arm <= 99 && ratings->catcher_ability <= 119)
        ratings->catcher_arm = clamped(ratings->catcher_ability + get_random_number(40) - 20, 1, 200);
}

// Runs after the position's rows are drawn and overwrites some of those draws, tying them to the
// range. First base and the outfield have no rules here.
void apply_position_rules(int position, FIELDING_RATING_SET *ratings)
{
    switch (position) {
    case FIELDING_GENERATION_CATCHER:
        apply_catcher_rules(ratings);
        break;
    case FIELDING_GENERATION_SECOND_BASE:
        // On heads the drawn error rating is dropped for one near the range: a range of 110 with a
        // draw of 30 gives 120.
        if (coin_flip())
            ratings->infield_error = clamped(ratings->infield_range + get_random_number(40) - 20, 1, 200);
        break;
    case FIELDING_GENERATION_THIRD_BASE:
    case FIELDING_GENERATION_SHORTSTOP:
        // One flip decides for both ratings, so either both follow the range or both keep their
        // table draws. Their offsets are still drawn separately.
        if (coin_flip()) {
            ratings->infield_error = clamped(ratings->infield_range + get_random_number(40) - 20, 1, 200);
            ratings->turn_doubleplay = clamped(ratings->infield_range + get_random_number(40) - 20, 1, 200);
        }
        if (position == FIELDING_GENERATION_THIRD_BASE) {
            // The third baseman's catcher rows are null, so his catcher ratings come from here.
            // The one roll puts arm and ability in the same band, the higher one starting at 10.
            const bool higher = one_in(4);
            ratings->catcher_arm = static_cast<uint8_t>(higher ? 10 + get_random_number(20) : get_random_number(9));
            ratings->catcher_ability =
                static_cast<uint8_t>(higher ? 10 + get_random_number(20) : get_random_number(9));
        }
        break;
    default:
        break;
    }
}

// An outfielder's infield ratings, set before his own draws.
void set_outfielder_infield(FIELDING_RATING_SET *ratings)
{
    // The range has to come first, since the other three ratings are offsets from it. It is small
    // enough for an offset to go below zero: 6 with a draw of 2 gives 3, and anything under 1 is
    // held at 1.
    ratings->infield_range = static_cast<uint8_t>(5 + get_random_number(5));
    ratings->infield_error = clamped(ratings->infield_range + get_random_number(10) - 5, 1, 200);
    ratings->turn_doubleplay = clamped(ratings->infield_range + get_random_number(10) - 5, 1, 200);
    ratings->infield_arm = clamped(ratings->infield_range + get_random_number(10) - 5, 1, 200);
}

// Every result is kept at 1 or more, so a low draw never wraps the byte.
void apply_versatility(const PLAYER &player, int position, FIELDING_RATING_SET *ratings)
{
    // Taken once, because the catcher's branches below base range, error and double play on
    // ability and only the arms on catcher_arm.
    const int ability = ratings->catcher_ability;
    // Only half of the versatile catchers enter, and a second flip picks either the outfield or
    // the infield set, not both.
    if (position == FIELDING_GENERATION_CATCHER && coin_flip()) {
        if (coin_flip()) {
            ratings->outfield_range = clamped(ability + get_random_number(10) - 35, 1, 90);
            ratings->outfield_error = clamped(ability + get_random_number(10), 1, 170);
            ratings->outfield_arm = clamped(ratings->catcher_arm + get_random_number(10) - 15, 1, 170);
        } else {
            ratings->infield_range = clamped(ability + get_random_number(10) - 50, 1, 120);
            ratings->infield_error = clamped(ability + get_random_number(10) - 20, 1, 255);
            ratings->infield_arm = clamped(ratings->catcher_arm + get_random_number(10), 1, 170);
            ratings->turn_doubleplay = clamped(ability + get_random_number(10) - 30, 1, 100);
        }
    }
    // Catchers pass this test too, so the outfield ratings are built from the infield ratings as
    // the branch above left them. Left-handed throwers are passed over and keep what they have.
    if (position >= FIELDING_GENERATION_CATCHER && position <= FIELDING_GENERATION_SHORTSTOP
        && player.throws != FIELDING_GENERATION_THROWS_LEFT) {
        ratings->outfield_range = clamped(ratings->infield_range + get_random_number(10) - 15, 1, 170);
        ratings->outfield_error = clamped(ratings->infield_error + get_random_number(10), 1, 170);
        ratings->outfield_arm = clamped(ratings->infield_arm + get_random_number(10) - 15, 1, 170);
    }
    // There is no upper bound here, so a position code above right field would take this path too.
    if (position >= FIELDING_GENERATION_LEFT_FIELD) {
        // The one divisor serves both range and error, in whole-number division: an outfield range
        // of 125 over 3 is 41, and a draw of 5 makes it 46. The double play rating then starts
        // from that new infield range, so it must stay last.
        const int divisor = one_in(4) ? 2 : 3;
        ratings->infield_range = clamped(ratings->outfield_range / divisor + get_random_number(10), 1, 170);
        ratings->infield_error = clamped(ratings->outfield_error / divisor + get_random_number(10), 1, 170);
        ratings->infield_arm = clamped(ratings->outfield_arm + get_random_number(10) - 20, 1, 170);
        ratings->turn_doubleplay = clamped(ratings->infield_range + get_random_number(30) - 30, 1, 170);
    }
}

// Rounds first, then limits to 1..255: 200 at a factor of 1.4 is 280 and becomes 255, and a rating
// of 0 comes out as 1.
uint8_t fielding_generation_scaled(uint8_t rating, double factor)
{
    return clamped(round_to_int(rating * factor), 1, 255);
}

// Raises ranges below 150 by a tenth and usually cuts those above it by a fifth: 100 becomes 110
// and 180 becomes 144. Exactly 150 stays, as does a higher range when one_in(3) comes up. The
// highest raised value is 149 to 164, so the byte cannot overflow.
void adjust_range(uint8_t *range)
{
    if (*range <= 150 || one_in(3)) {
        if (*range < 150)
            *range = static_cast<uint8_t>(round_to_int(*range * 1.1));
    } else {
        *range = static_cast<uint8_t>(round_to_int(*range * 0.8));
    }
}

// Experience levels of the other positions.
int high_experience()
{
    return 120 + get_random_number(80);
}

int low_experience()
{
    return 30 + get_random_number(30);
}

int ordinary_experience()
{
    // The two bands overlap: the lower one with a draw of 110 gives 130, as the upper one does
    // with a draw of 30.
    return one_in(3) ? 100 + get_random_number(100) : 20 + get_random_number(130);
}

// Doubles as a signal: generate_fielding_experience writes nothing when it gets this, so whatever
// the player already had at the position stays.
constexpr int NO_EXPERIENCE = 0;

// Rules 6, 8 and 9 of the experience at another position, and rule 7,
// the path of a player who is not versatile there.
int shared_position_experience(int primary, int at)
{
    // A second baseman or shortstop gets low experience one time in seven and otherwise none,
    // whatever the other position is.
    if (primary == FIELDING_GENERATION_SECOND_BASE || primary == FIELDING_GENERATION_SHORTSTOP)
        return one_in(7) ? low_experience() : NO_EXPERIENCE;
    // Calls in this file pass first base as the other position, so in practice this gives high
    // experience there to primaries other than second, third and short.
    if (at != FIELDING_GENERATION_FIRST_BASE || primary != FIELDING_GENERATION_THIRD_BASE)
        return high_experience();
    // A third baseman at first base has three equal chances: a third high, then half of the
    // remaining two thirds low, and the last third none.
    if (one_in(3))
        return high_experience();
    return one_in(2) ? low_experience() : NO_EXPERIENCE;
}

int right_handed_experience(const PLAYER &player)
{
    return player.throws == FIELDING_GENERATION_THROWS_LEFT ? NO_EXPERIENCE : ordinary_experience();
}

// Closes second, third and short to left-handed throwers. Catcher is not tested here, so they can
// still get experience there.
int related_position_experience(const PLAYER &player, int at)
{
    return is_middle_infield(at) ? right_handed_experience(player) : ordinary_experience();
}

int occasional_experience(const PLAYER &player, int primary, int at)
{
    // A rare way in to any position, whatever the primary. As in the rules below, the roll comes
    // before the position tests, so it uses up a random number even when the rule cannot apply;
    // swapping the order would shift later draws.
    if (one_in(300))
        return related_position_experience(player, at);
    if (one_in(6) && at == FIELDING_GENERATION_FIRST_BASE
        && (primary == FIELDING_GENERATION_THIRD_BASE || primary == FIELDING_GENERATION_LEFT_FIELD
            || primary == FIELDING_GENERATION_RIGHT_FIELD))
        return ordinary_experience();
    if (one_in(10) && at == FIELDING_GENERATION_FIRST_BASE && primary == FIELDING_GENERATION_CATCHER)
        return ordinary_experience();
    // The only catcher rule here that checks the throwing hand, since third base is closed to
    // left-handed throwers.
    if (one_in(10) && at == FIELDING_GENERATION_THIRD_BASE && primary == FIELDING_GENERATION_CATCHER)
        return right_handed_experience(player);
    bool skip_infield_pair = false;
    if (one_in(5)) {
        if (primary == FIELDING_GENERATION_CATCHER || primary == FIELDING_GENERATION_FIRST_BASE)
            skip_infield_pair = true;
        else if (is_middle_infield(primary) && at == FIELDING_GENERATION_FIRST_BASE)
            return related_position_experience(player, at);
    }
    // A second baseman, third baseman or shortstop picks up each of the other two on a separate
    // flip.
    if (!skip_infield_pair && is_middle_infield(primary) && is_middle_infield(at) && coin_flip())
        return related_position_experience(player, at);
    // The flip matters only for center field. Left and right field are granted to any other
    // outfielder, while a corner outfielder gets center about half the time.
    if (is_outfield(primary) && is_outfield(at) && (coin_flip() || at != FIELDING_GENERATION_CENTER_FIELD))
        return related_position_experience(player, at);
    if (primary == FIELDING_GENERATION_CENTER_FIELD && is_outfield(at))
        return related_position_experience(player, at);
    return NO_EXPERIENCE;
}

// High experience everywhere except first base, which has its own odds by primary position.
int strong_experience(int primary, int at)
{
    return at != FIELDING_GENERATION_FIRST_BASE ? high_experience() : shared_position_experience(primary, at);
}

int versatile_experience(const PLAYER &player, int primary, int at)
{
    // An infielder who loses the flip for an outfield position, or is asked about catcher, drops
    // through to the occasional rules instead of getting nothing outright.
    if (is_middle_infield(primary)) {
        if (at == FIELDING_GENERATION_FIRST_BASE)
            return shared_position_experience(primary, at);
        if (is_middle_infield(at))
            return strong_experience(primary, at);
        if (is_outfield(at) && coin_flip())
            return strong_experience(primary, at);
    }
    // Another outfield position passes regardless of the roll; catcher and the infield pass half
    // the time.
    if (is_outfield(primary) && (one_in(2) || is_outfield(at)))
        return strong_experience(primary, at);
    return occasional_experience(player, primary, at);
}

int other_position_experience(const PLAYER &player, int primary, int at)
{
    // Players who are not versatile take the occasional rules. So do left-handed throwers at
    // second, third and short, where those rules give them nothing, so a versatile player's high
    // experience cannot reach them.
    if (!creation_state.creation_versatile
        || (is_middle_infield(at) && player.throws == FIELDING_GENERATION_THROWS_LEFT))
        return occasional_experience(player, primary, at);
    if (at == FIELDING_GENERATION_CATCHER) {
        if (one_in(2) && (primary == FIELDING_GENERATION_THIRD_BASE || primary == FIELDING_GENERATION_FIRST_BASE))
            return high_experience();
        return versatile_experience(player, primary, at);
    }
    if (at == FIELDING_GENERATION_FIRST_BASE) {
        if (primary == FIELDING_GENERATION_THIRD_BASE)
            return shared_position_experience(primary, at);
        if (primary == FIELDING_GENERATION_CATCHER && one_in(4))
            return high_experience();
        // For a corner outfielder the shared rules come out as high experience, so this roll is a
        // one in four chance of it before the versatile rules are tried.
        if (one_in(4) && (primary == FIELDING_GENERATION_LEFT_FIELD || primary == FIELDING_GENERATION_RIGHT_FIELD))
            return shared_position_experience(primary, at);
    }
    return versatile_experience(player, primary, at);
}

// Null means there is no table for the position, and draw_speed then derives the speed another
// way.
const RATING_WEIGHTS *speed_weights(int position)
{
    switch (position) {
    case POSITION_PITCHER: return &SPEED_WEIGHTS_PITCHER;
    case FIELDING_GENERATION_CATCHER: return &SPEED_WEIGHTS_CATCHER;
    case FIELDING_GENERATION_FIRST_BASE: return &SPEED_WEIGHTS_FIRST_BASE;
    case FIELDING_GENERATION_SECOND_BASE:
    case FIELDING_GENERATION_SHORTSTOP: return &SPEED_WEIGHTS_MIDDLE_INFIELD;
    case FIELDING_GENERATION_THIRD_BASE: return &SPEED_WEIGHTS_THIRD_BASE;
    default: return nullptr;
    }
}

int draw_speed(const PLAYER &player, int position)
{
    if (const RATING_WEIGHTS *weights = speed_weights(position))
        return draw(*weights);
    // Needs the finished fielding ratings: generate_fielding_ratings has to run before the speed
    // of an outfielder is drawn.
    const int range = player.true_fielding_ratings.outfield_range;
    // The corners spread widely around the range and center field more narrowly. A range of 120
    // with a draw of 30 gives 140 in a corner and 110 in center.
    if (position == FIELDING_GENERATION_LEFT_FIELD || position == FIELDING_GENERATION_RIGHT_FIELD)
        return std::clamp(range - get_random_number(100) + 50, 1, 210);
    if (position == FIELDING_GENERATION_CENTER_FIELD)
        return std::clamp(range - get_random_number(40) + 20, 1, 210);
    return 0;   // a designated hitter draws none
}

int age_speed(int speed, int age)
{
    // Past 30, three players in four keep only a tenth of their speed for each year short of 38:
    // 70 % at 31, 50 % at 33. From 38 on the product is zero or less and the limit makes it 1.
    if (age > 30 && !one_in(4))
        speed = std::clamp(round_to_int((38 - age) * speed * 10 / 100.0), 1, 200);
    // Comes on top of the cut above. At 35 a speed of 100 can go to 30, then to 27, and the next
    // line makes it 26.
    if (age >= 34)
        speed = round_to_int(speed * (1 - 0.05 * (age - 33)));
    // Young players gain 15 % unless they are already fast, so the result jumps at the limit: 169
    // rises to 194 while 170 drops to about 162.
    speed = round_to_int(speed * (age > 24 || speed >= 170 ? 0.95 : 1.15));
    // Placed after the age cuts so they cannot pull the speed tier back below 160. The bonus for
    // youth below still adds to it.
    if (speed < 160 && creation_state.creation_tier_speed)
        speed = 160 + get_random_number(50);
    // Four percent for each year under 24, so 24 % at 18. This can pass the range of a byte; the
    // caller limits it.
    if (age < 24)
        speed = round_to_int(speed * (1 + 0.04 * (24 - age)));
    return speed;
}

// The rolls follow one another, so the chances are 9, 6, 4 and 8 in 27. The third case puts
// stealing well below speed. Results can be negative or above 200, and the caller limits them.
int draw_stealing(int speed)
{
    if (one_in(3))
        return speed + 40 - get_random_number(80);
    if (one_in(3))
        return speed + 50 - get_random_number(100);
    if (one_in(3))
        return speed - 100 + get_random_number(50);
    return speed + 30 - get_random_number(60);
}

} // namespace

void generate_fielding_ratings(PLAYER *player, const CREATION_CONTEXT &context)
{
    // The flag lives in state shared across players, so the last player's value is cleared before
    // anything is drawn.
    creation_state.creation_versatile = false;
    FIELDING_RATING_SET &ratings = player->true_fielding_ratings;
    const int position = get_creation_position(*player);
    const bool two_way = creation_state.creation_two_way;
    // The pitcher rows come first so that a two-way player's field position can then overwrite
    // them where it has rows of its own.
    if (player->position == POSITION_PITCHER || two_way)
        draw_rows(FIELDING_WEIGHTS[0], &ratings);
    if (position >= FIELDING_GENERATION_CATCHER && position <= FIELDING_GENERATION_RIGHT_FIELD) {
        if (position >= FIELDING_GENERATION_LEFT_FIELD && !two_way)
            set_outfielder_infield(&ratings);
        draw_rows(FIELDING_WEIGHTS[position - 1], &ratings);
        apply_position_rules(position, &ratings);
    }
    // Rolled here but kept for later: generate_fielding_experience reads the same flag, so it has
    // to run after this for the same player.
    creation_state.creation_versatile = one_in(6);
    if (creation_state.creation_versatile)
        apply_versatility(*player, position, &ratings);
    // One roll covers the four ratings: either each loses 11 %, 100 becoming 89, or none does.
    if (!one_in(4)) {
        ratings.catcher_ability = static_cast<uint8_t>(round_to_int(ratings.catcher_ability * 0.89));
        ratings.infield_error = static_cast<uint8_t>(round_to_int(ratings.infield_error * 0.89));
        ratings.turn_doubleplay = static_cast<uint8_t>(round_to_int(ratings.turn_doubleplay * 0.89));
        ratings.outfield_error = static_cast<uint8_t>(round_to_int(ratings.outfield_error * 0.89));
    }
    // Done before the league factor, so the limit of 150 is judged on the unscaled range.
    adjust_range(&ratings.infield_range);
    adjust_range(&ratings.outfield_range);
    // A modifier of 1 still raises ratings by a tenth: a range of 100 is 110 after adjust_range
    // and 121 after this. Catcher ability and double play are not scaled.
    const double factor = context.modifiers[MODIFIER_FIELDING] + 0.1;
    for (uint8_t *rating : {&ratings.infield_range, &ratings.infield_error, &ratings.infield_arm,
                            &ratings.outfield_range, &ratings.outfield_error, &ratings.outfield_arm,
                            &ratings.catcher_arm})
        *rating = fielding_generation_scaled(*rating, factor);
}

void generate_fielding_experience(PLAYER *player, CREATION_KIND kind)
{
    const int primary = get_creation_position(*player);
    // Set before the primary position, so a player whose primary is pitcher has this 150 replaced
    // below.
    if (creation_state.creation_two_way)
        player->fielding_experience[POSITION_PITCHER] = 150;
    if (primary >= POSITION_PITCHER && primary < FIELDING_POSITION_COUNT) {
        // The full 200 is the default. An adult keeps it half the time and a prospect one time in
        // five; other kinds keep it for certain.
        int experience = 200;
        if (kind == CREATED_ADULT && !one_in(2))
            experience = 150 + get_random_number(50);
        else if (kind == CREATED_PROSPECT && !one_in(5))
            experience = 150 + get_random_number(50);
        player->fielding_experience[primary] = static_cast<uint8_t>(experience);
    }
    // Pitchers leave here, so they get no experience elsewhere and no cut for youth.
    if (primary == POSITION_PITCHER)
        return;
    // Can only turn the flag on, and does so after the ratings are made: a player who becomes
    // versatile here gains experience but not the ratings of apply_versatility.
    if (get_random_number(5) <= 2)
        creation_state.creation_versatile = true;
    for (int at = FIELDING_GENERATION_CATCHER; at <= FIELDING_GENERATION_RIGHT_FIELD; ++at) {
        // A position he defends at 10 or less is passed over before any roll is made for it.
        if (at == primary || player->get_defensive_rating(false, false, at) <= 10)
            continue;
        const int experience = other_position_experience(*player, primary, at);
        if (experience != NO_EXPERIENCE)
            player->fielding_experience[at] = static_cast<uint8_t>(experience);
    }
    if (player->age <= 18) {
        // The factor is 0.8 at 18, 0.6 at 17 and stops at 0.1 from 14 down. The primary position
        // is cut too, so 200 at 17 becomes 120; the pitcher's entry is outside the loop.
        const double factor = std::max(0.1, 1 - 0.2 * (19 - player->age));
        for (int at = FIELDING_GENERATION_CATCHER; at <= FIELDING_GENERATION_RIGHT_FIELD; ++at)
            player->fielding_experience[at] =
                static_cast<uint8_t>(round_to_int(player->fielding_experience[at] * factor));
    }
}

void generate_speed_and_stealing(PLAYER *player, const CREATION_CONTEXT &context)
{
    const int age = player->age;
    int speed = age_speed(draw_speed(*player, get_creation_position(*player)), age);
    // Only half of the modifier's distance from 1 counts: 1.2 scales by 1.1. Speed is held to 210
    // first, so that case tops out at 231.
    speed = std::clamp(round_to_int((context.modifiers[MODIFIER_SPEED] + 1) * 0.5 * std::min(speed, 210)), 1, 255);
    if (speed < 100 && coin_flip())
        speed = round_to_int(speed * 0.8);
    // The cap comes before stealing is drawn, so it limits stealing indirectly as well.
    if (creation_state.creation_tier_solid)
        speed = std::min(speed, 150);

    // Drawn from the speed as it is now. The cuts to speed further down do not lower it, so a
    // player can end up a better stealer than his speed suggests.
    int stealing = std::clamp(draw_stealing(speed), 1, 200);
    // Stealing gets the 30 % raise only when this test fails, which means it is under 150: 149
    // becomes 194, still within a byte.
    if (one_in(2) || stealing >= 150) {
        if (coin_flip())
            speed = round_to_int(speed * 0.8);
    } else {
        stealing = round_to_int(stealing * 1.3);
    }
    if (speed < 120 && coin_flip())
        speed = round_to_int(speed * 0.7);
    stealing = std::min(stealing, 210);
    // Follows the final stealing value, not speed: 100 with a draw of 60 gives 80, or 60 after the
    // flip. It may go below zero until the limit at the end.
    int baserunning = stealing + 40 - get_random_number(80);
    if (coin_flip())
        baserunning -= 20;

    // The work is done in ints and stored only here, after the limits, so no intermediate value
    // wraps a byte.
    RUNNING_RATING_SET &running = player->running_ratings;
    running.speed = static_cast<uint8_t>(std::max(speed, 1));
    running.stealing = static_cast<uint8_t>(stealing);
    running.baserunning = static_cast<uint8_t>(std::clamp(baserunning, 1, 200));
}
