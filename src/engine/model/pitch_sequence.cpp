// pitch_sequence.cpp - the pitch sequence: results drawn from the count
// tables, the manager's orders, the location, the type and the speed.
#include "engine/model/pitch_sequence.h"

#include <algorithm>
#include <array>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_step.h"
#include "engine/model/engine_draw.h"
#include "engine/model/matchup_rates.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

// Real-count data per outcome class and count (balls, strikes): the draw's
// range and the widths of ball, swinging strike, called strike, foul and
// in play, which together fill the range.
constexpr PITCH_RESULT_ROW RESULT_TABLES[PC_COUNT][4][3] = {
    {   // strikeout
        {{23491, {8181, 2805, 8944, 3561, 0}}, {15275, {5716, 3035, 2778, 3746, 0}}, {11165, {4893, 3250, 1269, 1753, 0}}},
        {{8164, {2111, 1350, 2759, 1944, 0}}, {11722, {3240, 2661, 2350, 3471, 0}}, {16268, {5104, 5974, 2090, 3100, 0}}},
        {{2105, {355, 309, 909, 532, 0}}, {4977, {804, 1202, 976, 1995, 0}}, {11882, {2415, 5018, 1747, 2702, 0}}},
        {{353, {0, 23, 304, 26, 0}}, {1151, {0, 261, 379, 511, 0}}, {4719, {0, 2555, 981, 1183, 0}}},
    },
    {   // walk
        {{12362, {9239, 394, 1953, 776, 0}}, {3122, {2422, 180, 218, 302, 0}}, {817, {700, 0, 0, 117, 0}}},
        {{9239, {6686, 465, 1188, 900, 0}}, {4975, {3707, 343, 363, 562, 0}}, {2464, {1968, 0, 0, 496, 0}}},
        {{6680, {4663, 261, 1087, 669, 0}}, {5718, {4035, 356, 416, 911, 0}}, {4863, {3641, 0, 0, 1222, 0}}},
        {{4624, {2788, 40, 1681, 115, 0}}, {5818, {3944, 296, 624, 954, 0}}, {7584, {5438, 0, 0, 2146, 0}}},
    },
    {   // outs in play
        {{83581, {34753, 4284, 20570, 8184, 15790}}, {33036, {14365, 2285, 2847, 4339, 9200}}, {11503, {5665, 0, 0, 2034, 3804}}},
        {{34752, {10135, 2484, 7100, 5214, 9819}}, {29162, {9918, 2140, 2721, 4678, 9705}}, {19285, {6932, 0, 0, 4083, 8270}}},
        {{10135, {1725, 556, 2883, 1631, 3340}}, {14988, {3176, 1143, 1345, 2949, 6375}}, {16338, {3996, 0, 0, 3972, 8370}}},
        {{1493, {0, 25, 1388, 80, 0}}, {4669, {0, 271, 714, 977, 2707}}, {8193, {0, 0, 0, 2235, 5958}}},
    },
    {   // hits
        {{36533, {15615, 1843, 9011, 3554, 6510}}, {14408, {6485, 945, 1180, 1907, 3891}}, {4894, {2447, 0, 0, 862, 1585}}},
        {{15615, {4707, 1042, 3127, 2435, 4304}}, {13089, {4555, 967, 1148, 2064, 4355}}, {8548, {3124, 0, 0, 1922, 3502}}},
        {{4707, {770, 263, 1284, 769, 1621}}, {6871, {1479, 450, 561, 1320, 3061}}, {7270, {1821, 0, 0, 1816, 3633}}},
        {{659, {0, 8, 611, 40, 0}}, {2138, {0, 119, 347, 451, 1221}}, {3820, {0, 0, 0, 1082, 2738}}},
    },
    {   // hit by pitch and interference
        {{979, {282, 57, 293, 128, 219}}, {478, {145, 53, 47, 78, 155}}, {220, {65, 0, 0, 42, 113}}},
        {{282, {65, 27, 72, 62, 56}}, {306, {64, 40, 32, 66, 104}}, {257, {55, 0, 0, 54, 148}}},
        {{65, {10, 0, 22, 16, 17}}, {102, {9, 14, 10, 42, 27}}, {166, {24, 0, 0, 45, 97}}},
        {{10, {0, 0, 5, 1, 4}}, {15, {0, 0, 0, 5, 10}}, {44, {0, 0, 0, 15, 29}}},
    },
};

// Each row's range, and its widths summed in order from the ball to the
// foul: a draw's result is how many of the sums lie below it, found with
// no branch on the draw.
struct RESULT_SUMS {
    int32_t range;
    int32_t sums[PR_IN_PLAY];
};

constexpr auto RESULT_SUMS_TABLES = [] {
    std::array<std::array<std::array<RESULT_SUMS, 3>, 4>, PC_COUNT> tables{};
    for (int pitch_class = 0; pitch_class < PC_COUNT; ++pitch_class)
        for (int balls = 0; balls < 4; ++balls)
            for (int strikes = 0; strikes < 3; ++strikes) {
                const PITCH_RESULT_ROW &row = RESULT_TABLES[pitch_class][balls][strikes];
                RESULT_SUMS &sums = tables[pitch_class][balls][strikes];
                sums.range = row.range;
                int32_t sum = 0;
                for (int result = PR_BALL; result < PR_IN_PLAY; ++result) {
                    sum += row.widths[result];
                    sums.sums[result] = sum;
                }
            }
    return tables;
}();

const RESULT_SUMS &result_sums(int pitch_class, int balls, int strikes)
{
    // A count within the table, as every pitch's is, skips the clamping.
    if (static_cast<unsigned>(balls) > 3 || static_cast<unsigned>(strikes) > 2) {
        balls = std::clamp(balls, 0, 3);
        strikes = std::clamp(strikes, 0, 2);
    }
    return RESULT_SUMS_TABLES[pitch_class][balls][strikes];
}

int result_of_draw(const RESULT_SUMS &row, int draw)
{
    static_assert(PR_BALL == 0 && PR_IN_PLAY == 4);
    return (draw > row.sums[0]) + (draw > row.sums[1]) + (draw > row.sums[2]) + (draw > row.sums[3]);
}

// Each row's sums as raw-draw bounds, the rows in one run by class, balls
// and strikes: a pitch of its table's range takes its result from the raw
// draw itself, with no scaling to the range.
struct RAW_BOUNDS {
    int32_t bounds[PR_IN_PLAY];
};

constexpr int RESULT_ROWS_PER_CLASS = 4 * 3;

constexpr auto RAW_BOUNDS_ROWS = [] {
    std::array<RAW_BOUNDS, PC_COUNT * RESULT_ROWS_PER_CLASS> rows{};
    for (int pitch_class = 0; pitch_class < PC_COUNT; ++pitch_class)
        for (int balls = 0; balls < 4; ++balls)
            for (int strikes = 0; strikes < 3; ++strikes) {
                const RESULT_SUMS &sums = RESULT_SUMS_TABLES[pitch_class][balls][strikes];
                RAW_BOUNDS &row = rows[pitch_class * RESULT_ROWS_PER_CLASS + balls * 3 + strikes];
                for (int result = PR_BALL; result < PR_IN_PLAY; ++result)
                    row.bounds[result] = raw_draw_bound(sums.range, sums.sums[result]);
            }
    return rows;
}();

int result_of_raw_draw(const RAW_BOUNDS &row, int raw)
{
    return (raw > row.bounds[0]) + (raw > row.bounds[1]) + (raw > row.bounds[2]) + (raw > row.bounds[3]);
}

// get_random_number draws nothing for a range below 1, where a bound would.
static_assert([] {
    for (const auto &counts : RESULT_SUMS_TABLES)
        for (const auto &row : counts)
            for (const RESULT_SUMS &sums : row)
                if (sums.range < 1)
                    return false;
    return true;
}());

constexpr int32_t BATTING_TAKE = 2;
constexpr int32_t BATTING_HIT_AND_RUN = 12;
constexpr int32_t PITCHING_PITCH_OUT = 9;

struct CELL_RANGE {
    int32_t low;
    int32_t high;
};

// The coordinates of each cell; the vertical ones grow downward.
constexpr CELL_RANGE VERTICAL_CELLS[8] = {{80, 99}, {70, 79},   {60, 69},   {32, 59},
                                          {12, 31}, {-16, 11}, {-26, -17}, {-46, -27}};
constexpr CELL_RANGE HORIZONTAL_CELLS[7] = {{-36, -27}, {-26, -17}, {-16, 4}, {5, 18},
                                            {19, 39},   {40, 49},   {50, 59}};

int d(int n)
{
    return get_random_number(n);
}

bool is_running_order(int32_t order)
{
    return order >= 6 && order <= 10;
}

bool hitters_count(const GAME *game)
{
    const int balls = game->balls;
    const int strikes = game->strikes;
    return (balls == 2 && strikes == 0) || (balls == 3);
}

bool pitchers_count(const GAME *game)
{
    return game->strikes == 2 && game->balls < 3;
}

// The commentary dump as the game took it at its construction, as its
// commentary does: read by name, the setting cost a search every pitch.
bool pitch_is_seen(const GAME *game)
{
    return !game->automatic || game->auto_decide || game->detailed || game->commentary_dump;
}

// The hit and run: contact puts the ball in play; an outcome without a
// ball becomes a single or an out in play.
int apply_hit_and_run(GAME *game, int result)
{
    const PLAYER *batter = game->batter;
    const BATTING_RATING_SET &hitting = batter->true_batting_ratings.overall;
    const bool pitch_out = game->pitching_order == PITCHING_PITCH_OUT;
    int contact = 2 * hitting.contact + hitting.strikeouts - game->pitcher->true_pitching_ratings.overall.stuff + 150;
    if (result == PR_BALL)
        contact -= 200;
    if (pitch_out)
        contact = 0;
    if (drawn_below<600>(contact)) {
        if (outcome_needs_no_ball(game->pa_outcome)) {
            const int factor = app_state.engine_factors.get(ENGINE_FACTOR::GAME_HIT_RUN_SUCCESS);
            const bool single = chance_if_positive_of<2500>(contact, factor);
            game->pa_outcome = single ? PA_SINGLE : PA_OUT_IN_PLAY;
            resolve_batted_ball(game);
        }
        return PR_IN_PLAY;
    }
    int missed = PR_FOUL;
    if (pitch_out)
        missed = PR_SWINGING_STRIKE;
    else if (d(hitting.contact + hitting.strikeouts) <= 50)
        missed = random_number_at_most<5, 1>() ? PR_FOUL : PR_SWINGING_STRIKE;
    if (missed == PR_SWINGING_STRIKE && game->strikes == 2)
        game->pa_outcome = PA_STRIKEOUT;
    return missed;
}

int apply_pitch_out(GAME *game)
{
    if (DATABASE *database = get_loaded_database())
        ++database->engine_counters.events[EE_PITCH_OUTS];
    if (game->balls == 3)
        game->pa_outcome = PA_WALK;
    return PR_BALL;
}

// A taking (or running) batter lets the pitch go.
int apply_take(GAME *game, int result)
{
    if (result == PR_IN_PLAY && game->pa_outcome == PA_HIT_BY_PITCH)
        return result;
    if (result == PR_FOUL || result == PR_IN_PLAY) {
        const int control = game->pitcher->true_pitching_ratings.overall.control;
        result = drawn_at_most<1000>(2 * control + 400) ? PR_CALLED_STRIKE : PR_BALL;
    } else if (result == PR_SWINGING_STRIKE) {
        result = PR_CALLED_STRIKE;
    }
    if (result == PR_CALLED_STRIKE && game->strikes == 2)
        game->pa_outcome = PA_STRIKEOUT;
    if (result == PR_BALL && game->balls == 3)
        game->pa_outcome = PA_WALK;
    return result;
}

[[gnu::always_inline]] inline int apply_orders(GAME *game, int result)
{
    if (game->batting_order_call == BATTING_HIT_AND_RUN)
        return apply_hit_and_run(game, result);
    if (game->pitching_order == PITCHING_PITCH_OUT)
        return apply_pitch_out(game);
    if (game->batting_order_call == BATTING_TAKE || is_running_order(game->batting_order_call))
        return apply_take(game, result);
    return result;
}

int batter_side_extreme_cell(const GAME *game)
{
    return game->batter_bats_left ? 0 : 6;
}

// The location class of a pitch that is neither a pitch out nor a 3-0
// meatball.
int location_class(const GAME *game, int result)
{
    const int outcome = game->pa_outcome;
    const int control = game->pitcher->true_pitching_ratings.overall.control;
    const int l = d(100);
    const int u7 = (200 - control) / 7;
    const int u10 = (200 - control) / 10;
    if (result == PR_IN_PLAY && outcome == PA_HIT_BY_PITCH)
        return 0;
    if ((result == PR_IN_PLAY && outcome >= PA_SINGLE && outcome <= PA_TRIPLE) || result == PR_FOUL) {
        if (l < 2)
            return 0;
        if (l < 6)
            return 1;
        if (l < 15)
            return 2;
        return l < 90 - u7 ? 3 : 4;
    }
    if (result == PR_IN_PLAY && outcome == PA_HOME_RUN) {
        if (l < 6)
            return 1;
        if (l < 15)
            return 2;
        return l < 60 - u10 ? 3 : 4;
    }
    if (result == PR_IN_PLAY || result == PR_SWINGING_STRIKE) {
        if (l < 4)
            return 0;
        if (l < 10)
            return 1;
        if (l < 45)
            return 2;
        return l < 80 ? 3 : 4;
    }
    if (result == PR_CALLED_STRIKE) {
        if (hitters_count(game))
            return l < 60 ? 3 : 4;
        if (game->strikes == 2)
            return random_number_at_most<20, 1>() ? 4 : 3;
        return l < 80 ? 3 : 4;
    }
    const PLAYER_GAME_BLOCK &block = game->pitcher->game_block;
    const int f = std::max(0, block.pitches_today - block.pitch_limit_today + 5);
    const int q = (200 - control) / 4;
    if (pitchers_count(game)) {
        if (l < u10 + f + 20)
            return 0;
        return l < q + f + 45 ? 1 : 2;
    }
    if (l < u10 + f + 4)
        return 0;
    return l < q + 2 * f + 25 ? 1 : 2;
}

// A pitch put in a fixed cell: its coordinates and whether it is borderline.
void set_pitch_cells(GAME *game, int y_cell, int x_cell)
{
    GAME_PITCH *pitch = game->pitch;
    pitch->location_y_cell = static_cast<decltype(pitch->location_y_cell)>(y_cell);
    pitch->location_x_cell = static_cast<decltype(pitch->location_x_cell)>(x_cell);
    game->borderline_pitch = pitch_coordinates_from_cells(pitch) ? 1 : 0;
}

void locate_pitch(GAME *game, int result)
{
    if (game->pitching_order == PITCHING_PITCH_OUT) {
        set_pitch_cells(game, 7, batter_side_extreme_cell(game));
        return;
    }
    if (game->balls == 3 && game->strikes == 0 && game->pitching_order != PO_PITCH_AROUND && result != PR_BALL) {
        set_pitch_cells(game, 4, 3);
        return;
    }
    place_pitch(game, location_class(game, result));
}

[[gnu::always_inline]] inline int choose_pitch_type(const GAME *game)
{
    const PLAYER *pitcher = game->pitcher;
    const std::vector<PITCH_MIX_ENTRY> &mix = pitcher->pitch_mix;
    if (mix.empty() || game->pitching_order == PITCHING_PITCH_OUT)
        return 1;
    if (mix.size() == 1)
        return mix[0].pitch;
    int primary_chance = 75;
    const bool knuckleballer = pitcher->true_pitching_ratings.pitches[PITCH::KNUCKLEBALL] != 0;
    if (!knuckleballer || pitcher->hidden_number_1 % 3 == 1) {
        const bool first_pitcher = game->pitchers_used[game->fielding_side].count() <= 1;
        primary_chance = velocity_share(pitcher->true_pitching_ratings.misc.velocity) + (first_pitcher ? 45 : 55);
    }
    if (pitchers_count(game))
        primary_chance -= 15;
    if (hitters_count(game))
        primary_chance += 20;
    if (draw_of_100_at_most(primary_chance) || (game->pitch->location_y_cell > 4 && !random_number_at_most<4, 1>()))
        return mix[0].pitch;
    if (mix.size() == 2)
        return mix[1].pitch;
    int total = 0;
    for (size_t i = 1; i < mix.size(); ++i)
        total += mix[i].rating;
    const int pick = d(total);
    int running = 0;
    for (size_t i = 1; i < mix.size(); ++i) {
        if (running + mix[i].rating >= pick)
            return mix[i].pitch;
        running += mix[i].rating;
    }
    return mix.back().pitch;
}

}   // namespace

namespace {

// Each velocity class's slowest fastball and the draw above it.
struct BASE_SPEED {
    uint8_t slowest;
    uint8_t spread;
};

constexpr int LAST_VELOCITY_CLASS = 20;

constexpr auto BASE_SPEEDS = [] {
    std::array<BASE_SPEED, LAST_VELOCITY_CLASS + 1> speeds{};
    speeds[0] = {70, 5};
    speeds[1] = {75, 5};
    speeds[2] = {79, 4};
    for (int velocity_class = 3; velocity_class <= 8; ++velocity_class)
        speeds[velocity_class] = {static_cast<uint8_t>(78 + velocity_class), 3};
    speeds[9] = {88, 2};
    for (int velocity_class = 10; velocity_class <= 19; ++velocity_class)
        speeds[velocity_class] = {static_cast<uint8_t>(79 + velocity_class), 3};
    speeds[20] = {100, 3};
    return speeds;
}();

}   // namespace

int pitch_base_speed(int velocity_class, bool *adjust_fast)
{
    // A class outside the table throws 75 and draws nothing.
    if (velocity_class < 0 || velocity_class > LAST_VELOCITY_CLASS) {
        *adjust_fast = false;
        return 75;
    }
    *adjust_fast = true;
    const BASE_SPEED &speed = BASE_SPEEDS[velocity_class];
    return speed.slowest + d(speed.spread);
}

namespace {

// k / 100.0 for k of -7..7, divided at compile time: the remainder of a
// spread of 8 at most, read on every off-speed pitch.
constexpr auto HUNDREDTHS = [] {
    std::array<double, 15> hundredths{};
    for (int k = -7; k <= 7; ++k)
        hundredths[k + 7] = k / 100.0;
    return hundredths;
}();

// round_to_int(speed * factor) of each speed 0..LAST_TABLED_SPEED for a
// few factors, worked out at compile time with the same double arithmetic
// as at run time: the base speed is scaled so on most pitches. SCALE gives
// a table's factor.
constexpr int LAST_TABLED_SPEED = 127;
template <int TABLES> struct SCALED_SPEEDS {
    int16_t speed[TABLES][LAST_TABLED_SPEED + 1];
};
template <int TABLES, typename SCALE> constexpr SCALED_SPEEDS<TABLES> scaled_speeds(SCALE scale)
{
    SCALED_SPEEDS<TABLES> tables{};
    for (int table = 0; table < TABLES; ++table)
        for (int speed = 0; speed <= LAST_TABLED_SPEED; ++speed)
            tables.speed[table][speed] = static_cast<int16_t>(round_to_int(speed * scale(table)));
    return tables;
}

// A starter of grade 0..3 throws slower, by grade.
constexpr double starter_speed_factor(int grade)
{
    return 0.97 - 0.02 * (4 - grade);
}
constexpr auto STARTER_SPEEDS = scaled_speeds<4>(starter_speed_factor);

// A reliever of grade 3 or 4 throws faster (tables 0 and 1).
constexpr double reliever_speed_factor(int grade)
{
    return 1 + 0.02 * (grade - 2);
}
constexpr auto RELIEVER_SPEEDS = scaled_speeds<2>([](int table) { return reliever_speed_factor(table + 3); });

// An off-speed family scales the speed by its base plus the hundredths of
// the pitcher's hidden number's remainder of its spread, to no less than
// its floor.
struct OFF_SPEED_FAMILY {
    double base;
    int spread;
    int floor;
};
constexpr OFF_SPEED_FAMILY OFF_SPEED_FAMILIES[] = {{0.88, 6, 0}, {0.72, 8, 65}, {0.90, 4, 0}, {0.76, 4, 62}};
constexpr int OFF_SPEED_FAMILY_COUNT = static_cast<int>(std::size(OFF_SPEED_FAMILIES));

constexpr int off_speed_scaled(int speed, const OFF_SPEED_FAMILY &family, int remainder)
{
    return std::max(family.floor, round_to_int(speed * (family.base + HUNDREDTHS[remainder + 7])));
}

// off_speed_scaled of each family, remainder -7..7 and speed
// 0..LAST_TABLED_SPEED, worked out at compile time with the same double
// arithmetic: an off-speed pitch reads it instead of multiplying.
constexpr auto OFF_SPEEDS = [] {
    std::array<std::array<std::array<int16_t, LAST_TABLED_SPEED + 1>, 15>, OFF_SPEED_FAMILY_COUNT> speeds{};
    for (int family = 0; family < OFF_SPEED_FAMILY_COUNT; ++family)
        for (int remainder = -7; remainder <= 7; ++remainder)
            for (int speed = 0; speed <= LAST_TABLED_SPEED; ++speed)
                speeds[family][remainder + 7][speed] =
                    static_cast<int16_t>(off_speed_scaled(speed, OFF_SPEED_FAMILIES[family], remainder));
    return speeds;
}();

// The family known, its spread divides as a constant.
template <int FAMILY> [[gnu::always_inline]] inline int off_speed(int speed, int hidden)
{
    constexpr OFF_SPEED_FAMILY scaling = OFF_SPEED_FAMILIES[FAMILY];
    const int remainder = hidden % scaling.spread;
    if (speed >= 0 && speed <= LAST_TABLED_SPEED)
        return OFF_SPEEDS[FAMILY][remainder + 7][speed];
    return off_speed_scaled(speed, scaling, remainder);
}

// off_speed_before_spread, in line in the pitch's speed, asked on every
// off-speed pitch.
[[gnu::always_inline]] inline int off_speed_of_type(int speed, int pitch_type, int hidden_number)
{
    switch (pitch_type) {
    case 2:
        return off_speed<0>(speed, hidden_number);
    case 3:
    case 4:
        return off_speed<1>(speed, hidden_number);
    case 5:
    case 8:
        return off_speed<2>(speed, hidden_number);
    case 6:
    case 11:
    case 12:
        return off_speed<3>(speed, hidden_number);
    default:
        return speed;
    }
}

int scaled_speed(int speed, double factor, const int16_t *tabled)
{
    if (speed >= 0 && speed <= LAST_TABLED_SPEED)
        return tabled[speed];
    return round_to_int(speed * factor);
}

// The pitch count past which a pitcher tires, round_to_int(0.85 * limit),
// of each limit 0..LAST_TABLED_LIMIT worked out at compile time.
constexpr int LAST_TABLED_LIMIT = 255;
constexpr auto TIRING_COUNTS = [] {
    std::array<int16_t, LAST_TABLED_LIMIT + 1> counts{};
    for (int limit = 0; limit <= LAST_TABLED_LIMIT; ++limit)
        counts[limit] = static_cast<int16_t>(round_to_int(0.85 * limit));
    return counts;
}();

int tiring_count(int limit)
{
    if (limit >= 0 && limit <= LAST_TABLED_LIMIT)
        return TIRING_COUNTS[limit];
    return round_to_int(0.85 * limit);
}

int slider_spread(int speed)
{
    return coin_flip() ? speed + d(4) - 2 : speed + d(2) - 1;
}

// Flattened, and in line in each form of the pitch's building: the base
// speed and the off-speed scaling, public for their tests, are asked every
// pitch and are worth no call.
[[gnu::flatten, gnu::always_inline]] inline int pitch_speed(const GAME *game, int pitch_type)
{
    const PLAYER *pitcher = game->pitcher;
    const PLAYER_GAME_BLOCK &block = pitcher->game_block;
    bool adjust_fast = true;
    int speed = pitch_base_speed(pitcher->true_pitching_ratings.misc.velocity, &adjust_fast);
    if (adjust_fast && speed > 97 && coin_flip())
        speed -= 2;
    const int grade = block.starter_grade;
    if (pitcher_is_starter(game)) {
        if (grade < 4)
            speed = scaled_speed(speed, starter_speed_factor(grade), STARTER_SPEEDS.speed[grade]);
    } else if (grade == 3 || grade == 4) {
        speed = scaled_speed(speed, reliever_speed_factor(grade), RELIEVER_SPEEDS.speed[grade - 3]);
    }
    if (speed > 100 && !random_number_at_most<20, 1>())
        speed = 100;
    const int tired_at = tiring_count(block.pitch_limit_today);
    if (block.pitches_today > tired_at)
        speed -= 1 + (block.pitches_today - tired_at) / 5;
    const int hidden = pitcher->hidden_number_2;
    switch (pitch_type) {
    case 1:
        return coin_flip() ? speed + d(4) - 2 : speed + d(2) - 3;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 11:
    case 12:
        return slider_spread(off_speed_of_type(speed, pitch_type, hidden));
    case 7:
        return coin_flip() ? speed + d(2) - 3 : speed + d(2) - 4;
    case 9:
        return 64 + d(9);
    case 10:
        return coin_flip() ? speed - d(2) - 1 : speed - d(2) - 2;
    default:
        return speed;
    }
}

int mirrored_cell(int cell)
{
    static constexpr int MIRROR[7] = {5, 5, 4, 3, 2, 1, 1};
    return MIRROR[cell];
}

// A ball in play comes from the side of the plate it was hit to.
int match_ball_direction(const GAME *game, int h)
{
    const int direction = game->ball_direction;
    if (game->batter_bats_left) {
        if (direction <= 2 && h <= 2 && !random_number_at_most<7, 1>())
            return mirrored_cell(h);
        if (direction > 3 && h > 4 && (random_number_at_most<3, 1>() || h == 6))
            return mirrored_cell(h);
        return h;
    }
    if (direction > 3 && h > 3) {
        if (!random_number_at_most<7, 1>())
            return mirrored_cell(h);
        return h;
    }
    if (direction < 3 && h < 2 && (random_number_at_most<3, 1>() || h == 0))
        return mirrored_cell(h);
    return h;
}

void place_wide_or_wild(const GAME *game, int a, int b, int low_share, int *c, int *h)
{
    if (game->pitch->result == PR_SWINGING_STRIKE) {
        *h = 1 + d(3);
        *c = b < 40 ? 0 : 7;
    } else if (game->pitch->result == PR_IN_PLAY && game->pa_outcome == PA_HIT_BY_PITCH) {
        *c = 1 + d(3);
        *h = batter_side_extreme_cell(game);
    } else if (a < 50) {
        *h = 1 + d(3);
        *c = b < 40 ? 0 : (b < low_share ? 1 : 7);
    } else if (a < 80) {
        *c = 1 + d(5);
        *h = b < 50 ? 0 : 6;
    } else {
        *c = b < 40 ? 0 : (b < 80 ? 1 : 7);
        *h = coin_flip() ? 0 : 6;
    }
}

void place_edge(int g, int b, int low_share, int *c, int *h)
{
    if (g < 40) {
        *h = 1 + d(3);
        *c = b < low_share ? 2 : 6;
    } else if (g < 70) {
        *c = 2 + d(3);
        *h = b < 50 ? 1 : 5;
    } else {
        *c = b < low_share ? 2 : 6;
        *h = coin_flip() ? 1 : 5;
    }
}

void place_in_zone(const GAME *game, int t, int g, int b, int low_share, int *c, int *h)
{
    const bool extra_bases = game->pa_outcome >= PA_DOUBLE && game->pa_outcome <= PA_HOME_RUN;
    auto side_cell = [&](int draw) { return draw < (game->batter_bats_left ? 30 : 70) ? 2 : 4; };
    auto nudge = [&]() { return random_number_at_most<20, 1>() || (t == 4 && random_number_at_most<7, 1>()); };
    if (g < 40) {
        *h = 3;
        *c = b < low_share ? 3 : 5;
        if (extra_bases && random_number_at_most<3, 1>())
            *c = 5;
        if (nudge())
            *c = 4;
    } else {
        *c = g < 70 ? 4 : (b < low_share ? 3 : 5);
        *h = side_cell(b);
        if (nudge())
            *h = 3;
    }
}

}   // namespace

int off_speed_before_spread(int speed, int pitch_type, int hidden_number)
{
    return off_speed_of_type(speed, pitch_type, hidden_number);
}

int pitch_class_of(int32_t outcome)
{
    switch (outcome) {
    case PA_STRIKEOUT:
        return PC_STRIKEOUT;
    case PA_WALK:
        return PC_WALK;
    case PA_SINGLE:
    case PA_DOUBLE:
    case PA_TRIPLE:
    case PA_HOME_RUN:
        return PC_HIT;
    case PA_HIT_BY_PITCH:
    case PA_CATCHER_INTERFERENCE:
        return PC_HIT_BY_PITCH;
    default:
        return PC_OUT_IN_PLAY;
    }
}

const PITCH_RESULT_ROW &pitch_result_row(int pitch_class, int balls, int strikes)
{
    return RESULT_TABLES[pitch_class][std::clamp(balls, 0, 3)][std::clamp(strikes, 0, 2)];
}

namespace {

// In line in the pitch's building, which draws one every pitch.
[[gnu::always_inline]] inline int draw_result(const GAME *game, int pitch_class)
{
    const int balls = game->balls;
    const int strikes = game->strikes;
    if (balls == 3 && strikes == 0 && game->batter) {
        const BATTING_RATING_SET &hitting = game->batter->true_batting_ratings.overall;
        int range = 0;
        if (pitch_class == PC_OUT_IN_PLAY && (hitting.power >= 80 || hitting.contact >= 130))
            range = hitting.power >= 140 ? 2000 : 1800;
        else if (pitch_class == PC_HIT && (hitting.power >= 100 || hitting.contact >= 130))
            range = hitting.power >= 140 ? 870 : 770;
        if (range != 0)
            return result_of_draw(RESULT_SUMS_TABLES[pitch_class][3][0], d(range));
    }
    // A count outside the tables reads its nearest row, as result_sums does.
    if (static_cast<unsigned>(balls) > 3 || static_cast<unsigned>(strikes) > 2) {
        const RESULT_SUMS &row = result_sums(pitch_class, balls, strikes);
        return result_of_draw(row, d(row.range));
    }
    return result_of_raw_draw(RAW_BOUNDS_ROWS[pitch_class * RESULT_ROWS_PER_CLASS + balls * 3 + strikes], game_rand());
}

}   // namespace

int draw_pitch_result(const GAME *game, int pitch_class)
{
    return draw_result(game, pitch_class);
}

bool draw_of_100_at_most(int chance)
{
    // No draw is below 1 or above 100: the chances past them keep the ends' bounds.
    return random_number_at_most<100, 100>(std::clamp(chance, 0, 100));
}

int pitch_result_of_draw(int pitch_class, int balls, int strikes, int draw)
{
    return result_of_draw(result_sums(pitch_class, balls, strikes), draw);
}

namespace {

// QUIET: the pitch of a quiet step (build_quiet_pitch), which nobody sees.
// Its steps are in line in each form, as in one pitch's building before.
template <bool QUIET> [[gnu::always_inline]] inline void build_pitch(GAME *game)
{
    game->borderline_pitch = 0;
    const int pitch_class = pitch_class_of(game->pa_outcome);
    int result = PR_IN_PLAY;
    if (!(pitch_class == PC_HIT_BY_PITCH && game->pitching_order == PO_HIT_BATTER))
        result = draw_result(game, pitch_class);
    result = apply_orders(game, result);
    GAME_PITCH *pitch = game->pitch_store.acquire();
    if (!pitch)
        return;
    pitch->result = result;
    game->pitch = pitch;
    game->pitch_result = result;
    if (!QUIET && pitch_is_seen(game))
        locate_pitch(game, result);
    pitch->pitch_type = choose_pitch_type(game);
    pitch->speed = static_cast<uint8_t>(std::clamp(pitch_speed(game, pitch->pitch_type), 0, 255));
    pitch->is_strike = result == PR_SWINGING_STRIKE || result == PR_CALLED_STRIKE || result == PR_FOUL;
}

}   // namespace

void build_next_pitch(GAME *game)
{
    build_pitch<false>(game);
}

void build_quiet_pitch(GAME *game)
{
    build_pitch<true>(game);
}

void place_pitch(GAME *game, int location_class)
{
    const PLAYER *pitcher = game->pitcher;
    int a = d(100);
    int b = d(100);
    int c = 4;
    int h = 3;
    const int ground = pitcher->pitching_ratings.misc.ground_fly;
    const int velocity = pitcher->true_pitching_ratings.misc.velocity;
    int low_share = ground - velocity / 2 + (ground < 45 ? 30 : 40);
    const int early_share = std::min(95, low_share);
    const PLAYER_GAME_BLOCK &block = pitcher->game_block;
    const int tiring = block.pitches_today - block.pitch_limit_today + 10;
    if (tiring > 0)
        low_share -= tiring / 2;
    low_share = std::min(95, low_share);
    if (location_class == 0)
        place_wide_or_wild(game, a, b, early_share, &c, &h);
    a = d(100);
    b = d(100);
    if (location_class == 1 || location_class == 2)
        place_edge(location_class == 1 ? a : d(70), b, low_share, &c, &h);
    a = d(100);
    b = d(100);
    if (location_class == 3 || location_class == 4)
        place_in_zone(game, location_class, location_class == 3 ? a : d(70), b, low_share, &c, &h);
    const GAME_PITCH *pitch = game->pitch;
    if (pitch->result == PR_IN_PLAY) {
        // Only a batted ball has a direction to match: every hit and half
        // of the outs in play; the hit batsman's pitch stays where it hit him.
        const bool hit = game->pa_outcome >= PA_SINGLE && game->pa_outcome <= PA_HOME_RUN;
        const bool out_in_play = game->pa_outcome >= PA_OUT_IN_PLAY && game->pa_outcome <= PA_FLY_OUT;
        if (hit || (out_in_play && coin_flip()))
            h = match_ball_direction(game, h);
        if (game->pa_outcome < PA_HIT_BY_PITCH && game->batted_ball_type == 0) {
            if (c == 7)
                c = 1;
            else if (c == 6 && !random_number_at_most<20, 1>())
                c = 2;
        }
    }
    game->pitch->location_y_cell = c;
    game->pitch->location_x_cell = h;
    const bool border = pitch_coordinates_from_cells(game->pitch);
    const bool runner_going = game->runner_going[0] || game->runner_going[1] || game->runner_going[2];
    game->borderline_pitch = border && !runner_going ? 1 : 0;
}

bool pitch_coordinates_from_cells(GAME_PITCH *pitch)
{
    const CELL_RANGE &across = HORIZONTAL_CELLS[std::clamp(pitch->location_x_cell, 0, 6)];
    const CELL_RANGE &down = VERTICAL_CELLS[std::clamp(pitch->location_y_cell, 0, 7)];
    pitch->location_x = get_random_in_range(across.low, across.high);
    pitch->location_y = get_random_in_range(down.low, down.high);
    const int h = pitch->location_x_cell;
    const int c = pitch->location_y_cell;
    if (random_number_at_most<30, 1>() && h == 2) {
        pitch->location_x = -16 - d(3);
    } else if (random_number_at_most<30, 1>() && h == 4) {
        pitch->location_x = 40 + d(3);
    } else if (random_number_at_most<150, 1>() && h == 1) {
        pitch->location_x = -16 + d(3);
    } else if (random_number_at_most<150, 1>() && h == 5) {
        pitch->location_x = 40 - d(3);
    } else if (random_number_at_most<20, 1>() && c == 3) {
        pitch->location_y = 32 + d(3);
    } else if (random_number_at_most<150, 1>() && c == 2) {
        pitch->location_y = 70 - d(3);
    } else {
        return false;
    }
    return true;
}

void free_pa_pitches(GAME *game)
{
    const int count = game->pa_pitches.count();
    if (count > 0)
        game->last_pitch_speed = game->pa_pitches.get_as<GAME_PITCH>(count - 1)->speed;
    game->pa_pitches.clear_elements();
    game->pitch_store.reset();
    game->pitch = nullptr;
}
