// batted_ball.cpp - the type and hit zone of a ball in play, and the facts
// the plays read from the zone.
#include "engine/model/batted_ball.h"

#include "engine/model/batted_ball_tables.h"
#include "engine/model/engine_draw.h"
#include "engine/model/hit_zones.h"
#include "utilities/game_random.h"

namespace {

// Cumulative type bounds per outcome over a draw of 100000, tested in the
// order ground ball, fly ball, line drive; the rest is the last type.
struct TYPE_ROW {
    int32_t ground_ball;   // 0: never
    int32_t fly_ball;
    int32_t line_drive;
    int32_t rest_type;
};
// The bounds are cumulative, so a type's share is the gap to the bound before it: of 100000, fly
// balls take 58450, line drives 74766 - 58450 = 16316 and pop-ups the other 25234.
constexpr TYPE_ROW AIR_OUT_TYPES = {0, 58450, 74766, BB_POPUP};
constexpr TYPE_ROW SINGLE_TYPES = {41852, 55159, 98989, BB_POPUP};
constexpr TYPE_ROW DOUBLE_TYPES = {14612, 40561, 98431, BB_POPUP};
constexpr TYPE_ROW TRIPLE_TYPES = {8994, 48757, 99171, BB_POPUP};
// The 0 for line drives skips that test, so whatever lies above 83608 goes to the rest type, here
// the line drive.
constexpr TYPE_ROW HOME_RUN_TYPES = {0, 83608, 0, BB_LINE_DRIVE};

constexpr int32_t TENDENCY_SPRAY = 1;
constexpr int32_t TENDENCY_PULL = 2;
constexpr int32_t TURN_CHANCE_BELOW = 30;    // a draw of 100 below it: 29 in 100
constexpr int32_t FIELDER_RANGE_PUSHED = 4;
constexpr int32_t LAST_ZONE_AROUND_PLATE = 11;

int32_t draw_type(const TYPE_ROW &row)
{
    // A single's draw of 50000 is above 41852 and within 55159, so a fly ball; the rare 100001
    // passes the bounds and takes the rest type.
    const int32_t draw = engine_draw(ZONE_DRAW_SIZE);
    if (row.ground_ball > 0 && draw <= row.ground_ball)
        return BB_GROUNDBALL;
    if (draw <= row.fly_ball)
        return BB_FLYBALL;
    if (row.line_drive > 0 && draw <= row.line_drive)
        return BB_LINE_DRIVE;
    return row.rest_type;
}

int32_t draw_zone(ZONE_GROUP group, bool bats_left, int32_t type)
{
    // The type indexes the zone tables unchecked, so it must be a drawn one, not the -1 a
    // BATTED_BALL starts with.
    return indexed_zone(group, bats_left ? 1 : 0, type, engine_draw(ZONE_DRAW_SIZE));
}

const TYPE_ROW &hit_types(int32_t outcome)
{
    switch (outcome) {
    case BALL_SINGLE: return SINGLE_TYPES;
    case BALL_DOUBLE: return DOUBLE_TYPES;
    case BALL_TRIPLE: return TRIPLE_TYPES;
    default: return HOME_RUN_TYPES;
    }
}

ZONE_GROUP hit_group(int32_t outcome)
{
    switch (outcome) {
    case BALL_SINGLE: return ZG_SINGLE;
    case BALL_DOUBLE: return ZG_DOUBLE;
    case BALL_TRIPLE: return ZG_TRIPLE;
    default: return ZG_HOME_RUN;
    }
}

void draw_out_in_play(BATTED_BALL *ball)
{
    const int32_t chance = ground_ball_chance(ball->pitcher_ground_ball_percent, ball->league_ground_ball_modifier,
                                              ball->ground_ball_factor_percent);
    // A runner on third widens the draw, not the chance: a chance of 45 then wins 45 of 125 draws,
    // 36%, against 45 of 100.
    const int32_t n = ball->runner_on_third ? 125 : 100;
    int32_t draw = engine_draw(n);
    // Folds the n + 1 of a maximum raw draw into n, so that a chance of 100 out of 100 is a sure
    // ground ball.
    if (draw > n)
        draw = n;
    if (draw <= chance) {
        ball->outcome = BALL_GROUND_OUT;
        ball->type = BB_GROUNDBALL;
        ball->zone = draw_zone(ZG_GROUND_OUT, ball->bats_left, BB_GROUNDBALL);
        return;
    }
    ball->outcome = BALL_FLY_OUT;
    ball->type = draw_type(AIR_OUT_TYPES);
    ball->zone = draw_zone(ZG_AIR_OUT, ball->bats_left, ball->type);
}

bool turns()
{
    return engine_draw(100) < TURN_CHANCE_BELOW;
}

} // namespace

int32_t ground_ball_chance(int32_t pitcher_percent, double league_modifier, int32_t factor_percent)
{
    // 45 x 1.0 x 110 / 100 is 49.5, which rounds to 50.
    return round_to_int(pitcher_percent * league_modifier * factor_percent / 100.0);
}

void draw_batted_ball(int32_t forced_zone, BATTED_BALL *ball)
{
    // Cleared here because check_infield_hit, which sets it, runs for ground-ball singles alone.
    ball->infield_hit = 0;
    if (forced_zone != 0) {
        ball->zone = forced_zone;
    } else {
        const int32_t outcome = ball->outcome;
        if (outcome == BALL_OUT_IN_PLAY || outcome == BALL_GROUND_OUT || outcome == BALL_FLY_OUT) {
            draw_out_in_play(ball);
        } else if (outcome >= BALL_SINGLE && outcome <= BALL_HOME_RUN) {
            ball->type = draw_type(hit_types(outcome));
            ball->zone = draw_zone(hit_group(outcome), ball->bats_left, ball->type);
            // A ground-ball single is either an infield hit, which keeps its zone here, or is
            // pushed through the infield. Both come before the turns, which mirror the zone that
            // results.
            if (outcome == BALL_SINGLE && ball->type == BB_GROUNDBALL && !check_infield_hit(ball))
                push_ball_through_infield(ball);
        }
        // turns() stands second, so a batter without the tendency uses up no random draw.
        if (ball->hitting_tendency == TENDENCY_SPRAY && turns())
            turn_ball_to_opposite_field(ball);
        if (ball->hitting_tendency == TENDENCY_PULL && turns())
            turn_ball_to_pull_side(ball);
    }
    // Direction and depth are read from the final zone, after the push and the turns, or they
    // would describe another spot.
    ball->direction = hit_zone_direction(ball->zone);
    ball->depth = get_ball_depth(ball->zone);
    // Changes the type alone: the zone drawn from the pop-up table stays. A forced zone passes
    // through here too.
    if (ball->depth > BD_MEDIUM && ball->type == BB_POPUP)
        ball->type = BB_FLYBALL;
    set_ball_column_and_row(ball);
}

int32_t get_ball_depth(int32_t zone)
{
    bool may_be_extra_deep = false;
    const int32_t depth = hit_zone_depth(zone, &may_be_extra_deep);
    if (!may_be_extra_deep)
        return depth;
    return engine_draw(100) <= 25 ? BD_DEEP : BD_EXTRA_DEEP;
}

bool check_infield_hit(BATTED_BALL *ball)
{
    // Counted in 2000ths: speed 50 gives a right-hander 100, so draws 1..99 succeed, just under
    // 5%; a left-hander's 140 lets 1..139 succeed.
    int32_t limit = 2 * ball->batter_speed;
    if (ball->bats_left)
        limit += 40;
    if (limit < 10)
        limit = 10;
    int32_t draw = engine_draw(2000);
    if (draw > 2000)
        draw = 2000;
    ball->infield_hit = draw < limit ? 1 : 0;
    // Overrides the draw after it is made, so zones 0..11 always count as infield hits and still
    // use one random number.
    if (ball->zone >= 0 && ball->zone <= LAST_ZONE_AROUND_PLATE)
        ball->infield_hit = 1;
    return ball->infield_hit != 0;
}

void push_ball_through_infield(BATTED_BALL *ball)
{
    ball->zone = zone_through_infield(ball->zone);
    ball->fielder_range = FIELDER_RANGE_PUSHED;
}

void turn_ball_to_pull_side(BATTED_BALL *ball)
{
    if (is_opposite_field_zone(ball->zone, ball->bats_left))
        ball->zone = mirror_hit_zone(ball->zone);
}

void turn_ball_to_opposite_field(BATTED_BALL *ball)
{
    if (is_pull_side_zone(ball->zone, ball->bats_left))
        ball->zone = mirror_hit_zone(ball->zone);
}

void set_ball_column_and_row(BATTED_BALL *ball)
{
    hit_zone_column_and_row(ball->zone, &ball->column, &ball->row);
}
