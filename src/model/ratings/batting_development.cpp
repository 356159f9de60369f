// batting_development.cpp - the weekly steps of a player's true batting,
// fielding and running ratings: growth towards the development ceilings,
// wandering around the talent in his prime, wear in his aging years, and
// the decline of speed. Each runs weekly for a seventh of the players: a
// handful of draws and byte updates, no allocation.
#include "model/ratings/batting_development.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "model/people/player.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/development_context.h"
#include "model/ratings/hidden_dice.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/split_ratios.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int BATTING_DEVELOPMENT_POSITION_CATCHER = 2;
constexpr int BATTING_DEVELOPMENT_MAX_BYTE_RATING = 255;
constexpr int MAX_FIELDING_RATING = 200;

// The order is shared by GROWTH, CEILING_EROSION and AGING, which are indexed by these values, and
// by the weekly loops, so a reorder must move the table rows too. The switches below treat
// whatever they do not name as STRIKEOUTS, so a new kind needs its own case in each.
enum BATTING_KIND : int { BABIP, GAP, POWER, EYE, STRIKEOUTS, BATTING_KINDS };

// The developed ratings of one kind: true overall (read), vsL and vsR
// (changed), true talent and the development ceiling.
struct RATING_VIEW {
    int overall;
    int talent;
    int ceiling;
};

// The three ratings are copied out as ints. A view therefore keeps the values from before a step,
// even after the splits or the ceiling have been changed.
template <typename FIELD> RATING_VIEW view_of(const PLAYER &player, FIELD BATTING_RATING_SET::*field)
{
    return {player.true_batting_ratings.overall.*field, player.true_batting_ratings.talent.*field,
            player.second_batting_talent.*field};
}

RATING_VIEW view_of(const PLAYER &player, BATTING_KIND kind)
{
    switch (kind) {
    case BABIP: return view_of(player, &BATTING_RATING_SET::babip);
    case GAP: return view_of(player, &BATTING_RATING_SET::gap);
    case POWER: return view_of(player, &BATTING_RATING_SET::power);
    case EYE: return view_of(player, &BATTING_RATING_SET::eye);
    default: return view_of(player, &BATTING_RATING_SET::strikeouts);
    }
}

// The cap applies to rises, the floor of 1 to every change. With change 5 and cap 120, a side at
// 90 goes to 95, one at 118 stops at 120, and one already at 140 is brought down to 120. The sum
// is an int, so a fall below zero reaches the floor instead of wrapping in the narrower field.
template <typename FIELD>
void batting_development_shift_splits(PLAYER *player, FIELD BATTING_RATING_SET::*field, int change, int cap)
{
    for (BATTING_RATING_SET *set : {&player->true_batting_ratings.vsl, &player->true_batting_ratings.vsr}) {
        int value = set->*field + change;
        if (change > 0)
            value = std::min(value, cap);
        set->*field = static_cast<FIELD>(std::max(value, 1));
    }
}

// Moves the true vsL and vsR values of a kind; a rise stops at the cap.
void batting_development_shift_splits(PLAYER *player, BATTING_KIND kind, int change,
                                      int cap = BATTING_DEVELOPMENT_MAX_BYTE_RATING)
{
    switch (kind) {
    case BABIP: batting_development_shift_splits(player, &BATTING_RATING_SET::babip, change, cap); break;
    case GAP: batting_development_shift_splits(player, &BATTING_RATING_SET::gap, change, cap); break;
    case POWER: batting_development_shift_splits(player, &BATTING_RATING_SET::power, change, cap); break;
    case EYE: batting_development_shift_splits(player, &BATTING_RATING_SET::eye, change, cap); break;
    default: batting_development_shift_splits(player, &BATTING_RATING_SET::strikeouts, change, cap); break;
    }
}

void lower_ceiling(PLAYER *player, BATTING_KIND kind, int amount)
{
    BATTING_RATING_SET &ceiling = player->second_batting_talent;
    // Generic over the pointer, so that each field is cast back to its own type. The subtraction
    // is done in int: 2 less 4 gives -2, which becomes 1.
    const auto lower = [amount](auto *value) {
        *value = static_cast<std::remove_reference_t<decltype(*value)>>(std::max(*value - amount, 1));
    };
    switch (kind) {
    case BABIP: lower(&ceiling.babip); break;
    case GAP: lower(&ceiling.gap); break;
    case POWER: lower(&ceiling.power); break;
    case EYE: lower(&ceiling.eye); break;
    default: lower(&ceiling.strikeouts); break;
    }
}

// A coin leaves a step, else a second coin adds or removes 1.
int development_speed(const PLAYER &player)
{
    const WORLD *world = get_loaded_world();
    // The result is the number a growth draw must stay below. Without a loaded world the factor is
    // 1.0, giving 570, or 855 at age 22 or younger.
    int speed = round_to_int((world ? world->batter_development_speed : 1.0) * 570);
    if (player.age <= 22)
        speed = round_to_int(1.5 * speed);
    return speed;
}

double aging_setting()
{
    const WORLD *world = get_loaded_world();
    return world ? world->batter_aging_speed : 1.0;
}

// The first three are draw ranges: the larger the range, the rarer the growth. boost_cap is the
// overall rating at which a boosted week stops giving its second chance.
struct GROWTH_TABLE {
    int in_season;
    int older;     // off season, older than 19
    int younger;   // off season, 19 or younger
    int boost_cap;   // 0: none
};

constexpr GROWTH_TABLE GROWTH[BATTING_KINDS] = {
    {9500, 29500, 44500, 180}, {7500, 27500, 47500, 170}, {10000, 30000, 50000, 180},
    {15000, 35000, 55000, 0},  {12000, 32000, 52000, 0},
};

int growth_range(const PLAYER &player, const DEVELOPMENT_CONTEXT &context, BATTING_KIND kind, int overall)
{
    const GROWTH_TABLE &table = GROWTH[kind];
    int range = context.in_season ? table.in_season : player.age > 19 ? table.older : table.younger;
    if (kind == POWER) {
        // Young hitters gain power more slowly: at 20 the range grows by 2500 * 4 = 10000. This
        // comes before the doublings, so they multiply it as well; an overall above 180 passes
        // both tests and has four times the range.
        if (player.age <= 23 && hidden_mod(player.hidden_number_1, 11) != 1)
            range += 2500 * (24 - player.age);
        if (overall > 160)
            range *= 2;
        if (overall > 180)
            range *= 2;
    }
    const int rate = context.development_rate;
    // The two pieces meet at rate 7, where both take off 2100; beyond it each point takes off 500
    // instead of 300.
    range = rate < 8 ? range - 300 * rate : range - 500 * rate + 1400;
    // The floor of 2000 is applied before coaching and statistics are taken off, so the result can
    // end below it. The BABIP and GAP multipliers come later and scale those deductions too; a GAP
    // above 175 gets 2 * 3 = 6 times the range.
    range = std::max(range, 2000) - 3 * context.coaching - 50 * context.stats_value;
    if (kind == BABIP) {
        if (overall > 160)
            range *= 2;
        if (overall > 175)
            range *= 2;
    } else if (kind == GAP) {
        if (overall > 150)
            range *= 2;
        if (overall > 175)
            range *= 3;
    }
    return range;
}

int growth_step(const PLAYER &player, BATTING_KIND kind, int overall, int target)
{
    // A target of 100 gives a step of 5. An eye of 80 at age 24 may double that to 10 on a one in
    // three draw, since 80 + 10 is still short of the target; at 90 it may not.
    int step = round_to_int(target / 20.0);
    if (kind == EYE && player.age > 23 && overall + 2 * step < target && one_in(3))
        step *= 2;
    return step < 1 ? 1 : jitter(step);
}

// x(m): 1..2, 10 on a 1-in-100 draw, m on a 1-in-1000 draw.
int fielding_gain(int rare)
{
    if (one_in(1000))
        return rare;
    if (one_in(100))
        return 10;
    return get_random_number(2);
}

// The sum is an int, so it is capped at 200 before it can wrap in the byte. A rating already above
// 200 would be brought down to it.
void raise_fielding(uint8_t *rating, int gain)
{
    *rating = static_cast<uint8_t>(std::min(*rating + gain, MAX_FIELDING_RATING));
}

void lower_fielding(uint8_t *rating, int loss)
{
    *rating = static_cast<uint8_t>(std::max(*rating - loss, 1));
}

void grow_fielding(PLAYER *player, int fielding_coaching)
{
    // Coaching widens the chance: at 100 the draw must be below 200 out of 10000, about 2%. The
    // draw comes before the position test, so a pitcher uses up a random number too, and moving it
    // would shift the draws that follow.
    if (get_random_number(10000) >= fielding_coaching + 100)
        return;
    FIELDING_RATING_SET &fielding = player->true_fielding_ratings;
    const int position = player->position;
    if (position == POSITION_PITCHER || position == 0)
        return;
    if (position == BATTING_DEVELOPMENT_POSITION_CATCHER) {
        const int gain = get_random_number(2);
        raise_fielding(&fielding.catcher_arm, gain);
        // The ability takes the same gain as the arm unless one of the rare draws replaces it.
        int ability = gain;
        if (one_in(1000))
            ability = 50;
        else if (one_in(100))
            ability = 10;
        raise_fielding(&fielding.catcher_ability, ability);
    } else if (position <= 6) {
        raise_fielding(&fielding.infield_arm, get_random_number(2));
        raise_fielding(&fielding.infield_range, fielding_gain(20));
        raise_fielding(&fielding.infield_error, fielding_gain(50));
        raise_fielding(&fielding.turn_doubleplay, fielding_gain(50));
    } else {
        raise_fielding(&fielding.outfield_arm, get_random_number(2));
        raise_fielding(&fielding.outfield_range, fielding_gain(20));
        raise_fielding(&fielding.outfield_error, fielding_gain(50));
    }
}

void decline_fielding(PLAYER *player, int fielding_coaching)
{
    // Here coaching narrows the chance: at 100 the draw must be below 900 out of 5000, about 18%.
    // As in grow_fielding, positions 0 and pitcher leave after the draw, and those above 6 count
    // as outfield.
    if (get_random_number(5000) >= 1000 - fielding_coaching)
        return;
    FIELDING_RATING_SET &fielding = player->true_fielding_ratings;
    const int position = player->position;
    if (position == POSITION_PITCHER || position == 0)
        return;
    if (position == BATTING_DEVELOPMENT_POSITION_CATCHER) {
        const int loss = get_random_number(5);
        lower_fielding(&fielding.catcher_arm, loss);
        lower_fielding(&fielding.catcher_ability, loss);
    } else if (position <= 6) {
        lower_fielding(&fielding.infield_arm, get_random_number(5));
        lower_fielding(&fielding.infield_range, get_random_number(5));
        lower_fielding(&fielding.infield_error, get_random_number(5));
        lower_fielding(&fielding.turn_doubleplay, get_random_number(5));
    } else {
        lower_fielding(&fielding.outfield_arm, get_random_number(5));
        lower_fielding(&fielding.outfield_range, get_random_number(5));
        lower_fielding(&fielding.outfield_error, get_random_number(5));
    }
}

// The prime change of a kind when he is near his talent.
int prime_change(const PLAYER &player, BATTING_KIND kind, int overall)
{
    const int age = player.age;
    switch (kind) {
    case BABIP: {
        // The usual change is -2 to 2, centred on zero. One time in thirty it leans down by 1: for
        // everyone past 28, and for younger players whose hidden number picks them out.
        const int draw = get_random_number(5);
        if (!one_in(30))
            return draw - 3;
        if (age > 28)
            return draw - 4;
        return draw - 3 - (hidden_mod(player.hidden_number_1, 4) == 3 ? 1 : 0);
    }
    case GAP: {
        int change = get_random_number(3) - 2;
        // The age draw comes last, so it is made only for a player who passed the other tests. At
        // 35 it succeeds on 5 of 20, and then replaces whatever change was drawn.
        if (age >= 31 && hidden_mod(player.hidden_number_5, 8) != 1
            && overall > 150 - 10 * hidden_mod(player.hidden_number_1, 3) && get_random_number(20) <= age - 30)
            change = -1;
        return change;
    }
    case POWER: {
        // Half the time power stands still. The late decline can still override that zero: at 35 a
        // draw of 1 to 4 out of 15 forces -1.
        int change = coin_flip() ? get_random_number(3) - 2 : 0;
        if (age >= 33 && hidden_mod(player.hidden_number_6, 8) != 1
            && overall > 160 - 10 * hidden_mod(player.hidden_number_2, 3) && get_random_number(15) < age - 30)
            change = -1;
        return change;
    }
    case EYE: {
        // The eye leans upward: a fifth of the draws give 1 outright, and the rest spread over -2
        // to 2, with a 2 cut to 1 on a coin.
        if (one_in(5))
            return 1;
        const int change = get_random_number(5) - 3;
        return change == 2 && coin_flip() ? 1 : change;
    }
    default: return get_random_number(3) - 2;
    }
}

// The ceiling falls when a draw from range is below 4000, so a smaller range erodes faster: about
// 20% at 20000, 10% at 40000. The larger amount is for players whose batting is not being
// developed.
struct EROSION {
    int range;
    int amount;
    int amount_undeveloped;
};

constexpr EROSION CEILING_EROSION[BATTING_KINDS] = {
    {30000, 1, 3}, {20000, 1, 3}, {30000, 2, 4}, {40000, 2, 4}, {40000, 2, 4},
};

struct AGING_TABLE_ROW {
    int in_season;
    int off_season;
    int step_divisor;
    int age_divisor;   // 0: no age factor
    bool with_doctor;
};

constexpr AGING_TABLE_ROW AGING[BATTING_KINDS] = {
    {35000, 40000, 40, 20, true}, {16000, 21000, 20, 0, true},  {9000, 16500, 20, 10, true},
    {12000, 19500, 20, 10, false}, {9000, 14000, 20, 10, true},
};

bool ages_at(const PLAYER &player, BATTING_KIND kind, int overall)
{
    switch (kind) {
    case BABIP: return overall >= 3;
    // develop_batting_aging tests the opposite of this intelligence comparison before it calls
    // improve_eye, so the two must change together. An eye of 20 or less that fails here on its
    // rating alone can still improve.
    case EYE: return overall > 20 && player.personality_intelligence < hidden_mod(player.hidden_number_2, 200);
    default: return overall > 2;
    }
}

int aging_step(const PLAYER &player, const DEVELOPMENT_CONTEXT &context, BATTING_KIND kind, int overall)
{
    const AGING_TABLE_ROW &row = AGING[kind];
    int step = round_to_int(static_cast<double>(overall) / row.step_divisor);
    // With divisors of 20 and 10, an overall of 120 five years past the aging age gives 6 * 1.5 =
    // 9. The cast keeps the fraction; in whole numbers 5 / 10 would be 0 and age would add
    // nothing.
    if (row.age_divisor > 0 && player.age > context.aging_age)
        step = round_to_int(step * (static_cast<double>(player.age - context.aging_age) / row.age_divisor + 1));
    // The eye's step skips the jitter, so its loss follows from rating and age alone.
    if (kind == EYE)
        return std::max(step, 2);
    return step < 2 ? 2 : jitter(step);
}

// A clever hitter's eye can still improve in season.
bool improve_eye(PLAYER *player, const DEVELOPMENT_CONTEXT &context, int overall, int threshold)
{
    if (!context.in_season || overall >= 200)
        return false;
    // Intelligence shortens the range and a good eye lengthens it: at intelligence 100 it is
    // 18000, and four times that, 72000, for an overall above 160.
    int range = 20000 - 20 * player->personality_intelligence;
    if (overall > 130)
        range *= 2;
    if (overall > 160)
        range *= 2;
    int step = 2;
    if (coin_flip()) {
        // Some players' hidden number swaps the 3 or 1 for 1 or -1, so a successful draw can also
        // cost a point.
        if (hidden_mod(player->hidden_number_2, 3) == 1)
            step = coin_flip() ? 1 : -1;
        else
            step = coin_flip() ? 3 : 1;
    }
    if (get_random_number(range) >= threshold)
        return false;
    batting_development_shift_splits(player, EYE, step, 200);
    return true;
}

}   // namespace

// The player and his surroundings come from development_context(), which must be set up before the
// call; without a player nothing happens. BOOST adds a second chance to each kind that failed its
// draw.
void develop_batting_growth(DEVELOPMENT_MODE mode)
{
    const DEVELOPMENT_CONTEXT &context = development_context();
    PLAYER *player = context.player;
    if (!player)
        return;
    // Four calls in five end here for a high school player, and his fielding growth is skipped
    // with them.
    if (context.high_school && !one_in(5))
        return;
    const int speed = development_speed(*player);
    bool changed = false;
    for (int index = 0; index < BATTING_KINDS; ++index) {
        const BATTING_KIND kind = static_cast<BATTING_KIND>(index);
        const RATING_VIEW view = view_of(*player, kind);
        // Growth may pass the ceiling by 5, as far as the top of a byte: a ceiling of 100 gives
        // 105, one of 251 gives 255.
        const int target = view.ceiling > 250 ? BATTING_DEVELOPMENT_MAX_BYTE_RATING : view.ceiling + 5;
        if (view.overall < target) {
            const int range = growth_range(*player, context, kind, view.overall);
            // The step is worked out before the chance is drawn, so its own draws are used up even
            // when the rating does not grow.
            const int step = growth_step(*player, kind, view.overall, target);
            int needed = speed;
            if (kind == STRIKEOUTS)
                needed = player->age > 22 ? round_to_int(1.15 * speed) : round_to_int(speed / 1.2);
            bool grows = get_random_number(range) < needed;
            const int boost_cap = GROWTH[kind].boost_cap;
            if (!grows && mode == DEVELOPMENT_MODE::BOOST && (boost_cap == 0 || view.overall < boost_cap))
                grows = coin_flip();
            if (grows) {
                batting_development_shift_splits(player, kind, step, target);
                changed = true;
            }
        } else if (target + 5 < view.overall && context.stats_value < 1 && get_random_number(20000) <= 4199) {
            batting_development_shift_splits(player, kind, -2);
            changed = true;
        }
    }
    // Called once after the loop, when at least one kind had its vsL and vsR values shifted.
    if (changed)
        player->apply_split_ratios();
    grow_fielding(player, context.fielding_coaching);
}

void develop_batting_prime()
{
    const DEVELOPMENT_CONTEXT &context = development_context();
    PLAYER *player = context.player;
    if (!player)
        return;
    if (one_in(50))
        player->weight = static_cast<int16_t>(player->weight + (coin_flip() ? 2 : -2));
    bool changed = false;
    for (int index = 0; index < BATTING_KINDS; ++index) {
        const BATTING_KIND kind = static_cast<BATTING_KIND>(index);
        const RATING_VIEW view = view_of(*player, kind);
        int change = 0;
        // The talent is the measure here, not the ceiling. From 10 below it to 5 above it the
        // rating wanders; higher it is pulled back, and lower it can climb only while batting is
        // being developed, except that power stays put. High school players wander however low
        // they are.
        if (view.talent + 5 < view.overall)
            change = coin_flip() ? -2 : -3;
        else if (view.overall >= view.talent - 10 || context.high_school)
            change = prime_change(*player, kind, view.overall);
        else if (kind == EYE)
            change = context.develop_batting && one_in(15) ? 1 : 0;
        else if (kind != POWER)
            change = context.develop_batting && one_in(20) ? 2 : 0;
        // A second gate on whatever was chosen: about 40% of changes go through, so the one in
        // twenty climb happens in roughly 2% of calls.
        if (change != 0 && get_random_number(5000) < 2000) {
            batting_development_shift_splits(player, kind, change);
            changed = true;
        }
        // A player past the growth age who is still short of his talent loses some of his ceiling,
        // which limits later growth. The test uses the overall from before this call's change.
        if (view.overall + 5 < view.talent && player->age > context.growth_age_limit && context.stats_value < 1) {
            const EROSION &erosion = CEILING_EROSION[kind];
            if (get_random_number(erosion.range) < 4000)
                lower_ceiling(player, kind, context.develop_batting ? erosion.amount : erosion.amount_undeveloped);
        }
        // Separate from the erosion above, so both can happen in one call. The limit of 198 means
        // the highest result is 197 + 2 = 199.
        if (kind == EYE && player->age > context.growth_age_limit && get_random_number(70000) <= 1999
            && player->second_batting_talent.eye < 198)
            player->second_batting_talent.eye = static_cast<uint8_t>(player->second_batting_talent.eye + 2);
    }
    if (changed)
        player->apply_split_ratios();
}

void develop_batting_aging()
{
    const DEVELOPMENT_CONTEXT &context = development_context();
    PLAYER *player = context.player;
    if (!player)
        return;
    // Summed in 64 bits so that two large hidden numbers cannot overflow. Nothing in the sum is
    // drawn: a player who is passed over stays so until one of its parts, such as his age,
    // changes. His fielding is spared as well.
    const int64_t week_dice = int64_t{player->hidden_number_2} + player->hidden_number_1 + player->age;
    if (hidden_mod(week_dice, 17) == 1)
        return;
    const int threshold = round_to_int(aging_setting() * 800);   // E
    bool changed = false;
    for (int index = 0; index < BATTING_KINDS; ++index) {
        const BATTING_KIND kind = static_cast<BATTING_KIND>(index);
        const RATING_VIEW view = view_of(*player, kind);
        if (ages_at(*player, kind, view.overall)) {
            const AGING_TABLE_ROW &row = AGING[kind];
            const int doctor = row.with_doctor ? 2 * context.doctor_value : 0;
            // A longer range means slower aging: a coaching point adds 5, a statistics point 50, a
            // doctor point 10, and a point of decline rate takes off 300. In season, power with
            // 100, 2, 10 and 5 of these has 9000 - 800 = 8200, against a threshold of 800 at the
            // normal setting.
            const int range = 5 * (context.coaching + 10 * context.stats_value + doctor - 60 * context.decline_rate) +
                              (context.in_season ? row.in_season : row.off_season);
            const int step = aging_step(*player, context, kind, view.overall);
            if (get_random_number(range) < threshold) {
                batting_development_shift_splits(player, kind, -step);
                changed = true;
            }
        } else if (kind == EYE
                   && player->personality_intelligence >= hidden_mod(player->hidden_number_2, 200)) {
            // improve_eye stands on the left of the || so that it runs even when an earlier kind
            // has already set changed.
            changed = improve_eye(player, context, view.overall, threshold) || changed;
        }
    }
    if (changed)
        player->apply_split_ratios();
    decline_fielding(player, context.fielding_coaching);
}

void decline_speed(DEVELOPMENT_MODE mode)
{
    const DEVELOPMENT_CONTEXT &context = development_context();
    PLAYER *player = context.player;
    if (!player)
        return;
    const int speed = player->running_ratings.speed;
    if (speed < 3)
        return;
    // The faster he is, the shorter the range: speed 100 at decline rate 5 gives 170 * 50 = 8500,
    // about 7% against the usual 600. The favoured hidden number gives 25000, about 2.4%.
    const int range = hidden_mod(player->hidden_number_3, 8) == 1 ? 25000
                                                                  : (290 - 4 * context.decline_rate - speed) * 50;
    int step = round_to_int(speed / 40.0);
    // A speed too low to round to a step still loses exactly 1, without jitter.
    step = step == 0 ? 1 : jitter(step);
    bool declines = get_random_number(range) < round_to_int(aging_setting() * 600);
    if (!declines && mode == DEVELOPMENT_MODE::FORCED)
        declines = coin_flip();
    if (!declines)
        return;
    player->running_ratings.speed = static_cast<uint8_t>(std::max(speed - step, 1));
    double &triples = player->rating_factors[TRIPLES_RATIO];
    // Triples fade with speed, 5% at a time, until the ratio is at or below 0.025.
    if (triples > 0.025)
        triples *= 0.95;
    // Range starts to go with the legs six years before the aging age. Infield and outfield range
    // lose the same amount, whatever position he plays.
    if (player->age >= context.aging_age - 6) {
        const int loss = step + (coin_flip() ? 1 : 0);
        lower_fielding(&player->true_fielding_ratings.outfield_range, loss);
        lower_fielding(&player->true_fielding_ratings.infield_range, loss);
    }
}
