// body_generation.cpp - handedness, body size, the two-way choice, injury
// proneness, stamina and hold of a new player.
#include "model/ratings/body_generation.h"

#include <algorithm>

#include "model/people/player.h"
#include "utilities/game_random.h"

// The pitcher's rows by role: starter, reliever, closer.
const THROWS_LEFT_DRAW THROWS_LEFT_BY_ROLE[3] = {{3003, 2192}, {4043, 2732}, {452, 388}};
// Positions 1..9; the pitcher's entry is unused (by role above), the
// middle infielders always throw right.
const THROWS_LEFT_DRAW THROWS_LEFT_BY_POSITION[9] = {
    {0, 0}, {1351, 1348}, {1032, 652}, {0, 0}, {0, 0}, {0, 0}, {1215, 899}, {866, 627}, {1043, 233},
};

// The bounds in a row must ascend, because generate_body_size stops at the first one above the
// draw: a pitcher's draw of 300 passes 250 and stops at 450, giving 6'1". The count must equal the
// number of steps listed, since slots left out are zero and the last counted step is the fallback.
const HEIGHT_TABLE HEIGHT_TABLES[6] = {
    {{{5, 5, 8}, {30, 5, 9}, {80, 5, 10}, {150, 5, 11}, {250, 6, 0}, {450, 6, 1}, {650, 6, 2}, {750, 6, 3},
      {850, 6, 4}, {900, 6, 5}, {940, 6, 6}, {995, 6, 7}, {997, 6, 8}, {999, 6, 9}, {1000, 6, 10},
      {HEIGHT_BEYOND, 6, 11}},
     16},
    {{{30, 5, 9}, {80, 5, 10}, {150, 5, 11}, {450, 6, 0}, {650, 6, 1}, {750, 6, 2}, {850, 6, 3}, {950, 6, 4},
      {999, 6, 5}, {HEIGHT_BEYOND, 6, 6}},
     10},
    {{{20, 5, 11}, {150, 6, 0}, {250, 6, 1}, {650, 6, 2}, {750, 6, 3}, {850, 6, 4}, {930, 6, 5}, {970, 6, 6},
      {995, 6, 7}, {HEIGHT_BEYOND, 6, 8}},
     10},
    {{{50, 5, 9}, {150, 5, 10}, {250, 5, 11}, {550, 6, 0}, {750, 6, 1}, {900, 6, 2}, {980, 6, 3},
      {HEIGHT_BEYOND, 6, 4}},
     8},
    {{{30, 5, 9}, {80, 5, 10}, {120, 5, 11}, {350, 6, 0}, {650, 6, 1}, {850, 6, 2}, {950, 6, 3},
      {HEIGHT_BEYOND, 6, 4}},
     8},
    {{{80, 5, 10}, {130, 5, 11}, {200, 6, 0}, {450, 6, 1}, {650, 6, 2}, {750, 6, 3}, {900, 6, 4}, {980, 6, 5},
      {HEIGHT_BEYOND, 6, 6}},
     9},
};

// Both rows must hold exactly 20 weights, as draw_from takes a reference to an array of that size.
// The first four starter weights are 0, while the reliever row puts its lowest weights at the end.
const double STAMINA_WEIGHTS_STARTER[20] = {0, 0, 0, 0, 20, 30, 30, 30, 30, 30, 30, 38, 20, 30, 40, 30, 30, 20, 10, 10};
const double STAMINA_WEIGHTS_RELIEVER[20] = {10, 20, 20, 20, 20, 20, 20, 20, 20, 20, 10, 10, 10, 10, 10, 10, 5, 5, 5, 5};

namespace {

// These numbers must stay consecutive from catcher to right field: throws_left_draw tests them as
// a range and uses position - 1 as the table index.
constexpr int BODY_GENERATION_CATCHER = 2;
constexpr int BODY_GENERATION_FIRST_BASE = 3;
constexpr int BODY_GENERATION_SECOND_BASE = 4;
constexpr int BODY_GENERATION_THIRD_BASE = 5;
constexpr int BODY_GENERATION_SHORTSTOP = 6;
constexpr int BODY_GENERATION_LEFT_FIELD = 7;
constexpr int BODY_GENERATION_CENTER_FIELD = 8;
constexpr int BODY_GENERATION_RIGHT_FIELD = 9;
// Stored directly in player->throws and tested again by draw_hold.
constexpr int BODY_GENERATION_THROWS_RIGHT = 1;
constexpr int BODY_GENERATION_THROWS_LEFT = 2;

// A null result means the player throws right. That covers a pitcher whose role is not one of the
// three, a position outside 2..9 such as the designated hitter, and rows with n = 0.
const THROWS_LEFT_DRAW *throws_left_draw(const PLAYER &player, int position)
{
    if (position == POSITION_PITCHER) {
        if (player.role >= ROLE_STARTER && player.role <= ROLE_CLOSER)
            return &THROWS_LEFT_BY_ROLE[player.role - ROLE_STARTER];
        return nullptr;
    }
    if (position >= BODY_GENERATION_CATCHER && position <= BODY_GENERATION_RIGHT_FIELD
        && THROWS_LEFT_BY_POSITION[position - 1].n > 0)
        return &THROWS_LEFT_BY_POSITION[position - 1];
    return nullptr;
}

// Several positions share a row, so changing one table can alter the build of more than one
// position; the default row also catches any position not named here.
const HEIGHT_TABLE &height_table(int position)
{
    switch (position) {
    case POSITION_PITCHER: return HEIGHT_TABLES[0];
    case BODY_GENERATION_CATCHER: return HEIGHT_TABLES[1];
    case BODY_GENERATION_SECOND_BASE: return HEIGHT_TABLES[3];
    case BODY_GENERATION_THIRD_BASE:
    case BODY_GENERATION_SHORTSTOP:
    case BODY_GENERATION_CENTER_FIELD: return HEIGHT_TABLES[4];
    case BODY_GENERATION_LEFT_FIELD:
    case BODY_GENERATION_RIGHT_FIELD: return HEIGHT_TABLES[5];
    default: return HEIGHT_TABLES[2];   // first base and designated hitter
    }
}

// Draws pounds from the final height, then adjusts for speed, power and position. The order
// counts, because each test sees the weight left by the one before it.
int draw_weight(int feet, int inches, int position, int speed, int power)
{
    int weight;
    if (feet < 6) {
        // At 5'11" this is 4 x 46 = 184 plus 1..30, so 185..214 before the adjustments.
        weight = 4 * (inches + 35) + get_random_number(30);
        if (speed > 130 && weight >= 185)
            weight -= 15 + get_random_number(10);
        // Tested after the speed cut, so a fast power hitter can get both: 185 less 16 is 169,
        // which then rises to 194.
        if (power >= 130 && weight <= 170)
            weight += 25;
    } else {
        // At 6'2" this is 4 x 47 = 188 plus 1..40, so 189..228.
        weight = 4 * (inches + 45) + get_random_number(40);
        if (position == POSITION_PITCHER && coin_flip())
            weight -= get_random_number(15);
        if (position == BODY_GENERATION_FIRST_BASE && speed < 130 && coin_flip())
            weight += get_random_number(30);
        // From 210 pounds a fast player is certain to lose 31..50; between 191 and 209 it takes a
        // coin flip. Speed of exactly 130 triggers neither this cut nor the first baseman's gain.
        if (speed > 130 && weight > 190 && (coin_flip() || weight >= 210))
            weight -= 30 + get_random_number(20);
        if (weight > 220 && inches > 4)
            weight -= 10 + get_random_number(15);
    }
    // Rounds to the nearest 5 pounds: 187 leaves 2 and becomes 185, 188 leaves 3 and becomes 190.
    const int rest = weight % 5;
    return rest >= 3 ? weight + 5 - rest : weight - rest;
}

// Higher draws give higher proneness, in bands that widen the spread of results. Draws may exceed
// 100 through the caller's additions and then land in the last band, 151..200; a durable player
// gets 1..5 whatever the draw.
int proneness_from_draw(int draw, bool durable)
{
    if (durable || draw < 5)
        return get_random_number(5);
    if (draw < 10)
        return get_random_number(10);
    if (draw < 20)
        return 10 + get_random_number(20);
    if (draw < 50)
        return 30 + get_random_number(30);
    if (draw < 85)
        return 60 + get_random_number(30);
    if (draw < 98)
        return 90 + get_random_number(60);
    return 150 + get_random_number(50);
}

int draw_from(const double (&table)[20])
{
    // The picker works on a local copy, so the shared constant tables cannot be changed through
    // it.
    double weights[20];
    std::copy(std::begin(table), std::end(table), weights);
    return pick_weighted_random_index(weights);
}

// Reads the tier flags from the shared creation state, so the tier must be drawn before stamina.
bool is_top_tier()
{
    const CREATION_STATE &state = creation_state;
    return state.creation_tier_superstar || state.creation_tier_star || state.creation_tier_elite_pitcher;
}

// Depends on role, height and the knuckleball rating being set already. The modifier is applied
// after the knuckleball and tier lifts, so it scales those too, and the height rule comes last.
int draw_stamina(const PLAYER &player, const CREATION_MODIFIERS &modifiers)
{
    const bool knuckleballer = player.true_pitching_ratings.pitches[PITCH::KNUCKLEBALL] > 0;
    const double modifier = modifiers[MODIFIER_STAMINA];
    int stamina;
    if (player.role == ROLE_STARTER) {
        stamina = draw_from(STAMINA_WEIGHTS_STARTER);
        if (knuckleballer && stamina < 150)
            stamina = 150 + get_random_number(20);
        // Gives a starter of the top tiers an even chance to escape a low draw, ending at 101..120
        // before the modifier.
        if (stamina < 100 && is_top_tier() && coin_flip())
            stamina = 100 + get_random_number(20);
        stamina = std::clamp(round_to_int(stamina * modifier), 1, 255);
    } else {
        stamina = draw_from(STAMINA_WEIGHTS_RELIEVER);
        if (knuckleballer && stamina < 150)
            stamina = 150 + get_random_number(20);
        // Pitchers who are not starters are held to 5..200, against 1..255 for starters.
        stamina = round_to_int(stamina * modifier);
        stamina = stamina == 0 ? 5 : std::clamp(stamina, 5, 200);
    }
    const int height = player.height;
    // Height is in centimetres. Below 172 there are two chances of the cut, 3/4 and then 1/2 of
    // what remains, so 7 in 8 are hit; from 172 to 177 it is 1 in 2.
    if ((height < 172 && !one_in(4)) || (height < 178 && !one_in(2))) {
        // The cut follows the clamps, so a reliever's 5 can end as 4. A result above 80 is drawn
        // anew: 120 becomes 90 and then 71..90.
        stamina = round_to_int(0.75 * stamina);
        if (stamina > 80)
            stamina = 70 + get_random_number(20);
    } else if (stamina < 150 && coin_flip()) {
        stamina += 5;
    }
    return stamina;
}

// Needs throws to be chosen first. Left-handers get 101..200, or 51..150 as closers; right-handers
// start from 1..150, or 1..50 as closers, and may add 1..50. The top is 200, which fits the byte
// it is stored in.
int draw_hold(const PLAYER &player)
{
    const bool closer = player.role == ROLE_CLOSER;
    if (player.throws == BODY_GENERATION_THROWS_LEFT)
        return closer ? 50 + get_random_number(100) : 100 + get_random_number(100);
    int hold = closer ? get_random_number(50) : get_random_number(150);
    if (coin_flip())
        hold += get_random_number(50);
    return hold;
}

} // namespace

void choose_handedness(PLAYER *player)
{
    const THROWS_LEFT_DRAW *left = throws_left_draw(*player, get_creation_position(*player));
    // The null test must come first, since it guards both reads of the row. For a starter, draws
    // 2192..3003 give left, 812 of 3003 or about 27 percent.
    player->throws
        = left && get_random_number(left->n) >= left->t ? BODY_GENERATION_THROWS_LEFT : BODY_GENERATION_THROWS_RIGHT;
    if (player->throws == BODY_GENERATION_THROWS_RIGHT) {
        // The batting side depends on the throwing hand: code 1 takes about 76 percent of
        // right-handed throwers, while code 2 takes about 81 percent of left-handed ones.
        const int draw = get_random_number(12500);
        player->bats = draw < 9500 ? 1 : draw < 11000 ? 2 : 3;
    } else {
        const int draw = get_random_number(3400);
        player->bats = draw < 500 ? 1 : draw < 3250 ? 2 : 3;
    }
}

void generate_body_size(PLAYER *player)
{
    const int position = get_creation_position(*player);
    const int power = player->true_batting_ratings.overall.power;
    // Power of 130 or more shifts the draw up the table: a second baseman's 500 gives 6'0", but
    // 600 gives 6'1". The sum can reach 1100, which the last step's bound still covers.
    const int draw = get_random_number(1000) + (power >= 130 ? 100 : 0);
    const HEIGHT_TABLE &table = height_table(position);
    HEIGHT_STEP height = table.steps[table.count - 1];
    for (int i = 0; i < table.count; ++i) {
        if (draw < table.steps[i].bound) {
            height = table.steps[i];
            break;
        }
    }
    // The two reductions never borrow from the feet, so 6'0" stays 6'0" and 6'1" drops to 6'0" at
    // most.
    int inches = height.inches;
    if (coin_flip())
        inches -= 1;
    if (one_in(10))
        inches -= 1;
    inches = std::max(inches, 0);
    const int feet = height.feet;
    player->weight = static_cast<int16_t>(draw_weight(feet, inches, position, player->running_ratings.speed, power));
    // Stored in centimetres with a shift of -1..3: 6'1" is 185.42 and is saved as 184..188. The
    // weight was drawn from the unshifted height.
    player->height = static_cast<int16_t>(round_to_int((12 * feet + inches) * 2.54 + get_random_number(5) - 2));
}

void choose_two_way_position(PLAYER *player)
{
    // generate_stamina_and_hold reads this flag, so a fielder must be marked before that call to
    // get a real stamina and hold.
    creation_state.creation_two_way = true;
    if (player->position == POSITION_PITCHER) {
        const int draw = get_random_number(100);
        int second;
        if (draw < 10)
            second = BODY_GENERATION_CATCHER;
        else if (draw < 15)
            second = BODY_GENERATION_FIRST_BASE;
        else if (draw < 25)
            second = BODY_GENERATION_THIRD_BASE;
        else if (draw < 30)
            second = BODY_GENERATION_SECOND_BASE;
        else if (draw < 35)
            second = BODY_GENERATION_LEFT_FIELD;
        else if (draw < 40)
            second = BODY_GENERATION_RIGHT_FIELD;
        else if (draw < 70)
            second = BODY_GENERATION_SHORTSTOP;
        else
            second = BODY_GENERATION_CENTER_FIELD;
        creation_state.creation_second_position = static_cast<uint8_t>(second);
        return;
    }
    // For a fielder this is his own position, so the field holds the fielding side of either kind
    // of two-way player. His role falls as starter 54, reliever 59 and closer 7 times in 120.
    creation_state.creation_second_position = player->position;
    const int draw = get_random_number(120);
    player->role = static_cast<uint8_t>(draw <= 54        ? ROLE_STARTER
                                            : draw <= 113 ? ROLE_RELIEVER
                                                          : ROLE_CLOSER);
}

void generate_injury_proneness(PLAYER *player, bool import)
{
    const bool pitcher = player->position == POSITION_PITCHER;
    const int extra = import ? 15 : 0;
    uint8_t *ratings[] = {&player->prone_leg, &player->prone_back, &player->prone_arm};
    bool durable = false;
    // The leg pass settles durability for the whole body, at 1/10 plus 1/5 of the rest, or 28
    // percent. Back and arm then reuse it, so the leg has to come first.
    for (int i = 0; i < 3; ++i) {
        int draw = get_random_number(100);
        // Only a pitcher's back and arm can take this shift; a draw of 70 becomes 95 and moves
        // from 61..90 to 91..150.
        if (i > 0 && pitcher && coin_flip())
            draw += 25;
        draw += extra;
        if (i == 0)
            durable = one_in(10) || one_in(5);
        *ratings[i] = static_cast<uint8_t>(proneness_from_draw(draw, durable));
    }
    // Four in five players over 28 gain 5 points per year past it on each part: at 33 that is 25.
    // The cap of 200 keeps the sum within a byte.
    if (player->age > 28 && !one_in(5)) {
        for (uint8_t *rating : ratings)
            *rating = static_cast<uint8_t>(std::min(*rating + 5 * (player->age - 28), 200));
    }
    // Averaged after the age rise so that it reflects the final parts, with the fraction dropped:
    // 30, 45 and 50 give 41. The rare reset below then overwrites the average as well.
    player->prone_overall = static_cast<uint8_t>((player->prone_leg + player->prone_back + player->prone_arm) / 3);
    if (!import && ((!pitcher && one_in(25)) || (pitcher && one_in(40))))
        player->prone_overall = player->prone_leg = player->prone_back = player->prone_arm = 1;
}

void generate_stamina_and_hold(bool draw_stamina_flag, PLAYER *player, const CREATION_MODIFIERS &modifiers)
{
    PITCHING_MISC_RATINGS &misc = player->true_pitching_ratings.misc;
    if (draw_stamina_flag) {
        // Returning here also skips the hold draw and the sinker bonus.
        if (player->position != POSITION_PITCHER && !creation_state.creation_two_way) {
            misc.stamina = 1;
            misc.hold = 1;
            return;
        }
        misc.stamina = static_cast<uint8_t>(draw_stamina(*player, modifiers));
    }
    misc.hold = static_cast<uint8_t>(draw_hold(*player));
    // The sum is computed as an int and capped before the cast, so a rating of 253 becomes 255 and
    // does not wrap round.
    if (player->true_pitching_ratings.pitches[PITCH::SINKER] > 0)
        misc.ground_fly = static_cast<uint8_t>(std::min(misc.ground_fly + 5, 255));
}
