// position_ratings.cpp - a player's fitness at each fielding position from
// his fielding ratings and experience, and the position he is best used at.
// Called in every lineup and sort: reads bytes only, allocates nothing.
#include "model/people/player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "model/ratings/kept_defensive_ratings.h"
#include "platform/prefetch.h"

#include "utilities/game_random.h"

namespace {

constexpr int POSITION_RATINGS_POSITION_CATCHER = 2;
constexpr int POSITION_RATINGS_POSITION_FIRST_BASE = 3;
constexpr int FULL_EXPERIENCE = 200;

enum FIELDING : int {
    INFIELD_RANGE,
    INFIELD_ARM,
    TURN_DOUBLEPLAY,
    OUTFIELD_RANGE,
    OUTFIELD_ARM,
    CATCHER_ARM,
    CATCHER_ABILITY,
    INFIELD_ERROR,
    OUTFIELD_ERROR,
};

struct CONTRIBUTION {
    FIELDING rating;
    double floor;
    double weight;
    double main_weight;   // with the main-weights-only flag
};

struct POSITION_FORMULA {
    CONTRIBUTION parts[4];
    int part_count;
    double divisor;
};

// Positions 1..9 at index 0..8.
constexpr POSITION_FORMULA FORMULAS[9] = {
    {{{INFIELD_RANGE, 10, .6, .8}, {INFIELD_ERROR, 0, .25, 0}, {INFIELD_ARM, 0, .1, .2}, {TURN_DOUBLEPLAY, 0, .05, 0}},
     4, .4},
    {{{CATCHER_ABILITY, 10, .3, .3}, {CATCHER_ARM, 10, .65, .7}, {INFIELD_ERROR, 0, .05, 0}}, 3, .8},
    {{{INFIELD_RANGE, 0, .6, .95}, {INFIELD_ERROR, 0, .3, 0}, {INFIELD_ARM, 0, .05, .05}, {TURN_DOUBLEPLAY, 0, .05, 0}},
     4, .55},
    {{{INFIELD_RANGE, 40, .55, .9}, {INFIELD_ERROR, 50, .2, 0}, {TURN_DOUBLEPLAY, 60, .2, 0}, {INFIELD_ARM, 10, .05, .1}},
     4, .8},
    {{{INFIELD_RANGE, 40, .55, .7}, {INFIELD_ERROR, 40, .2, 0}, {INFIELD_ARM, 60, .15, .3}, {TURN_DOUBLEPLAY, 20, .1, 0}},
     4, .8},
    {{{INFIELD_RANGE, 70, .55, .8}, {INFIELD_ERROR, 50, .2, 0}, {TURN_DOUBLEPLAY, 60, .2, 0}, {INFIELD_ARM, 60, .05, .2}},
     4, .9},
    {{{OUTFIELD_RANGE, 30, .75, 1}, {OUTFIELD_ERROR, 30, .15, 0}, {OUTFIELD_ARM, 30, .1, 0}}, 3, .7},
    {{{OUTFIELD_RANGE, 90, .85, 1}, {OUTFIELD_ERROR, 40, .1, 0}, {OUTFIELD_ARM, 40, .05, 0}}, 3, .9},
    {{{OUTFIELD_RANGE, 40, .7, 1}, {OUTFIELD_ERROR, 40, .15, 0}, {OUTFIELD_ARM, 40, .15, 0}}, 3, .75},
};

int fielding_value(const FIELDING_RATING_SET &ratings, FIELDING rating)
{
    switch (rating) {
    case INFIELD_RANGE: return ratings.infield_range;
    case INFIELD_ARM: return ratings.infield_arm;
    case TURN_DOUBLEPLAY: return ratings.turn_doubleplay;
    case OUTFIELD_RANGE: return ratings.outfield_range;
    case OUTFIELD_ARM: return ratings.outfield_arm;
    case CATCHER_ARM: return ratings.catcher_arm;
    case CATCHER_ABILITY: return ratings.catcher_ability;
    case INFIELD_ERROR: return ratings.infield_error;
    case OUTFIELD_ERROR: return ratings.outfield_error;
    }
    return 0;
}

bool all_at_least(int first, int second, int third, int floor)
{
    return first >= floor && second >= floor && third >= floor;
}

// Whether the player may be rated at the position at all.
bool meets_minimum(const FIELDING_RATING_SET &r, int position, int experience, bool catcher_needs_experience)
{
    switch (position) {
    case 1: return experience >= 100 || r.infield_range >= 10;
    case 2:
        if (catcher_needs_experience && experience < 50)
            return false;
        return experience >= 100 || (r.catcher_ability >= 10 && r.catcher_arm >= 10);
    case 3: return true;
    case 4: return r.infield_range >= 40 && r.infield_arm >= 10 && r.infield_error >= 50 && r.turn_doubleplay >= 60;
    case 5: return r.infield_range >= 40 && r.infield_arm >= 60 && r.infield_error >= 40 && r.turn_doubleplay >= 20;
    case 6: return r.infield_range >= 70 && r.infield_arm >= 60 && r.infield_error >= 50 && r.turn_doubleplay >= 60;
    case 7: return experience >= 10 || all_at_least(r.outfield_range, r.outfield_arm, r.outfield_error, 30);
    case 8: return r.outfield_range >= 90 && r.outfield_arm >= 40 && r.outfield_error >= 40;
    case 9: return experience >= 50 || all_at_least(r.outfield_range, r.outfield_arm, r.outfield_error, 40);
    }
    return false;
}

// The position's weighted ratings before any scaling or rounding.
double formula_value(const FIELDING_RATING_SET &ratings, int position, bool main_weights_only)
{
    const POSITION_FORMULA &formula = FORMULAS[position - 1];
    double sum = 0;
    for (int part = 0; part < formula.part_count; ++part) {
        const CONTRIBUTION &c = formula.parts[part];
        // Normalised so that the floor .. 200 maps to 0 .. 200.
        const double normalised = (fielding_value(ratings, c.rating) * 200.0 - c.floor * 200) / (200 - c.floor);
        sum += normalised * (main_weights_only ? c.main_weight : c.weight);
    }
    return sum / formula.divisor;
}

int16_t rounded_rating(double value, int experience)
{
    const int rounded = round_to_int(value);
    if (rounded <= 0 && experience >= 100)
        return 1;
    return static_cast<int16_t>(rounded);
}

double scaled_by_experience(double value, int experience)
{
    return value * experience / FULL_EXPERIENCE;
}

int16_t rating_at(const FIELDING_RATING_SET &ratings, int position, int experience, bool main_weights_only,
                  bool scale_by_experience, bool catcher_needs_experience)
{
    if (position < 1 || position > 9)
        return 0;
    if (!meets_minimum(ratings, position, experience, catcher_needs_experience))
        return 0;
    const double value = formula_value(ratings, position, main_weights_only);
    return rounded_rating(scale_by_experience ? scaled_by_experience(value, experience) : value, experience);
}

// Positions in the order teams need them, with the bonus each earns.
constexpr int DEMAND_ORDER[8] = {2, 6, 4, 8, 5, 9, 7, 3};

// The bonus by position, 20 for each place ahead of the end of the demand
// order: every hitter's best position asks it up to three times a day.
constexpr std::array<int, 10> DEMAND_BONUS = [] {
    std::array<int, 10> bonus{};
    for (int index = 0; index < 8; ++index)
        bonus[DEMAND_ORDER[index]] = 20 * (8 - index);
    return bonus;
}();

int demand_bonus(int position)
{
    return position >= 0 && position < static_cast<int>(DEMAND_BONUS.size()) ? DEMAND_BONUS[position] : 0;
}

// The two ratings at one position, which read its experience alone.
void weigh_position(const FIELDING_RATING_SET &ratings, int at, int experience, int16_t *scaled, int16_t *unscaled)
{
    // Only the catcher's minimum differs between the two forms, and the
    // scaled one is the stricter.
    if (!meets_minimum(ratings, at, experience, false)) {
        *scaled = *unscaled = 0;
        return;
    }
    const double value = formula_value(ratings, at, false);
    *unscaled = rounded_rating(value, experience);
    *scaled = at != POSITION_RATINGS_POSITION_CATCHER || meets_minimum(ratings, at, experience, true)
                  ? rounded_rating(scaled_by_experience(value, experience), experience)
                  : 0;
}

} // namespace

int16_t PLAYER::get_defensive_rating(bool main_weights_only, bool scale_by_experience, int at_position) const
{
    if (at_position < 1 || at_position > 9)
        return 0;
    return rating_at(true_fielding_ratings, at_position, fielding_experience[at_position], main_weights_only,
                     scale_by_experience, scale_by_experience);
}

void PLAYER::get_defensive_ratings(int16_t scaled[FIELDING_POSITION_COUNT],
                                   int16_t unscaled[FIELDING_POSITION_COUNT]) const
{
    scaled[0] = unscaled[0] = 0;
    for (int at = 1; at <= 9; ++at)
        weigh_position(true_fielding_ratings, at, fielding_experience[at], &scaled[at], &unscaled[at]);
}

namespace {

// Slots by id; a slot whose inputs differ from the player's is weighed again.
// Enough for a world's players: the development pass asks every player in
// id order each day, and with fewer slots than players each had been pushed
// out by a slot-mate before his next day (2 MB).
constexpr uint32_t KEPT_DEFENSE_SLOTS = 32768;

struct KEPT_DEFENSE_SLOT {
    int32_t player_id = 0;
    FIELDING_RATING_SET ratings;
    uint8_t experience[FIELDING_POSITION_COUNT] = {};
    KEPT_DEFENSIVE_RATINGS kept;
    // The best position last found from these ratings, with the position
    // it was found from, for each way of asking (by experienced_only): the
    // daily clear of a player's own answer then costs one comparison, not a
    // weighing, while nothing moved, and an affiliate's depth chart, which
    // asks by experience alone, leaves everyone else's answer standing.
    struct BEST_ANSWER {
        uint8_t from_position = 0;
        uint8_t position = 0;   // his own position or one of 2..9; 0 = none found
    };
    BEST_ANSWER best[2];
};

// Zeroed with the program, before any code runs: every ask reaches its
// slot without a first-use check.
constinit std::array<KEPT_DEFENSE_SLOT, KEPT_DEFENSE_SLOTS> kept_defense_slots{};

KEPT_DEFENSE_SLOT &kept_defense_slot(int32_t player_id)
{
    return kept_defense_slots[static_cast<uint32_t>(player_id) % KEPT_DEFENSE_SLOTS];
}

} // namespace

// The slot's lines written out: asked of every candidate a few ahead.
void prefetch_kept_defensive_ratings(int32_t player_id)
{
    prefetch_fixed_range<0, sizeof(KEPT_DEFENSE_SLOT)>(&kept_defense_slot(player_id));
}

namespace {

[[gnu::always_inline]] inline bool slot_holds(const KEPT_DEFENSE_SLOT &slot, const PLAYER &player)
{
    static_assert(KEPT_DEFENSE_POSITIONS == FIELDING_POSITION_COUNT);
    return slot.player_id == player.player_id && player.player_id != 0 && slot.ratings == player.true_fielding_ratings
           && std::memcmp(slot.experience, player.fielding_experience, sizeof slot.experience) == 0;
}

// The slot taken for the player and weighed from his present inputs. Out of
// line: the asks that find their slot holding (nearly all) then keep no
// registers for it.
[[gnu::noinline]] KEPT_DEFENSE_SLOT &weighed_defense_slot(KEPT_DEFENSE_SLOT &slot, const PLAYER &player)
{
    // His own slot with his ratings as they are: only experience moved (a
    // game gives it at the positions he played), and a position's ratings
    // read its own experience alone.
    if (slot.player_id == player.player_id && player.player_id != 0 && slot.ratings == player.true_fielding_ratings) {
        for (int at = 1; at <= 9; ++at)
            if (slot.experience[at] != player.fielding_experience[at])
                weigh_position(player.true_fielding_ratings, at, player.fielding_experience[at], &slot.kept.scaled[at],
                               &slot.kept.unscaled[at]);
    } else {
        slot.player_id = player.player_id;
        slot.ratings = player.true_fielding_ratings;
        player.get_defensive_ratings(slot.kept.scaled, slot.kept.unscaled);
    }
    std::copy(std::begin(player.fielding_experience), std::end(player.fielding_experience),
              std::begin(slot.experience));
    slot.best[0] = slot.best[1] = {};
    return slot;
}

// The player's slot, weighed again unless it holds his present inputs.
KEPT_DEFENSE_SLOT &held_defense_slot(const PLAYER &player)
{
    KEPT_DEFENSE_SLOT &slot = kept_defense_slot(player.player_id);
    return slot_holds(slot, player) ? slot : weighed_defense_slot(slot, player);
}

// The answer kept for the way of asking, when found from this position
// (none has position 0).
bool knows_best_position(const KEPT_DEFENSE_SLOT &slot, int position, bool experienced_only)
{
    const KEPT_DEFENSE_SLOT::BEST_ANSWER &answer = slot.best[experienced_only];
    return answer.position != 0 && answer.from_position == position;
}

// The best position from his kept ratings, recorded in the slot and in
// best_position_cache: the ask whose slot does not hold it, out of line as
// the weighing above.
[[gnu::noinline]] int find_best_position(PLAYER &player, bool experienced_only)
{
    KEPT_DEFENSE_SLOT &slot = held_defense_slot(player);
    const int position = player.position;
    if (knows_best_position(slot, position, experienced_only)) {
        player.best_position_cache = slot.best[experienced_only].position;
        return slot.best[experienced_only].position;
    }
    const KEPT_DEFENSIVE_RATINGS &ratings = slot.kept;
    int values[FIELDING_POSITION_COUNT] = {};
    int best = POSITION_RATINGS_POSITION_CATCHER;
    for (int at = POSITION_RATINGS_POSITION_CATCHER; at <= 9; ++at) {
        if (experienced_only)
            values[at] = player.fielding_experience[at] == 0 ? 0 : ratings.unscaled[at];
        else
            values[at] = ratings.scaled[at];
        if (values[at] > values[best])
            best = at;
    }

    int result = position;
    if (values[best] > 0) {
        int candidate = 0;
        for (int at : DEMAND_ORDER) {
            if (values[at] > 50) {
                candidate = at;
                break;
            }
        }
        if (candidate != 0) {
            const auto score = [&values](int at) {
                return at >= POSITION_RATINGS_POSITION_CATCHER && at <= 9 ? values[at] + demand_bonus(at) : 0;
            };
            const int best_score = best == POSITION_RATINGS_POSITION_FIRST_BASE ? values[best] : score(best);
            if (score(candidate) > best_score)
                result = candidate;
            else if (best_score > score(position))
                result = best;
        }
    }
    slot.best[experienced_only] = {static_cast<uint8_t>(position), static_cast<uint8_t>(result)};
    player.best_position_cache = static_cast<decltype(player.best_position_cache)>(result);
    return result;
}

} // namespace

const KEPT_DEFENSIVE_RATINGS &kept_defensive_ratings(const PLAYER &player)
{
    KEPT_DEFENSE_SLOT &slot = kept_defense_slot(player.player_id);
    if (slot_holds(slot, player)) [[likely]]
        return slot.kept;
    return weighed_defense_slot(slot, player).kept;
}

int16_t PLAYER::get_position_rating(int at_position, bool scale_by_experience) const
{
    if (at_position < 1 || at_position > 9)
        return 0;
    return rating_at(fielding_ratings, at_position, fielding_experience[at_position], false, scale_by_experience,
                     true);
}

int PLAYER::get_best_position(bool experienced_only)
{
    if (position == POSITION_PITCHER)
        return POSITION_PITCHER;
    // The answer is always the one of his present position, ratings and
    // experience (the slot below keeps it for exactly those): the day's
    // first answer, kept in best_position_cache for the listings, went stale
    // when his position moved later that day, and a save, which clears it,
    // then changed the rest of the day.
    if (position == 0)
        position = POSITION_RATINGS_POSITION_FIRST_BASE;

    KEPT_DEFENSE_SLOT &slot = kept_defense_slot(player_id);
    if (slot_holds(slot, *this) && knows_best_position(slot, position, experienced_only)) [[likely]] {
        best_position_cache = slot.best[experienced_only].position;
        return slot.best[experienced_only].position;
    }
    return find_best_position(*this, experienced_only);
}

int PLAYER::get_game_double_play_rating() const
{
    const double share = game_position >= 1 && game_position <= 9
                             ? fielding_experience[game_position] / static_cast<double>(FULL_EXPERIENCE)
                             : 1;
    return round_to_int(true_fielding_ratings.turn_doubleplay * share);
}
