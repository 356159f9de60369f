// platoon_generation.cpp - bunting, hitter type and the split sets of a new
// player.
#include "model/ratings/platoon_generation.h"

#include <algorithm>

#include "model/people/person_league.h"
#include "model/people/player.h"
#include "model/ratings/creation_state.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int PLATOON_GENERATION_BATS_RIGHT = 1;
// A bats value other than 1 or 3 is handled as left-handed.
constexpr int BATS_SWITCH = 3;
constexpr int PLATOON_GENERATION_THROWS_LEFT = 2;
// Before this year pitchers' movement does not depend on the batter's side.
constexpr int FIRST_YEAR_OF_SPLIT_MOVEMENT = 1920;

// Rounds before clamping, and callers pass a low of 1 so that a split rating cannot reach 0.
uint8_t clamped_byte(double value, int low, int high)
{
    return static_cast<uint8_t>(std::clamp(round_to_int(value), low, high));
}

// Contact on balls in play and strikeouts move by half the edge, the others by all of it: at a
// factor of 1.08 a babip of 100 becomes 104 and a power of 100 becomes 108. Fields not set here
// keep what the split already held.
BATTING_RATING_SET batting_split(const BATTING_RATING_SET &overall, BATTING_RATING_SET split, double factor)
{
    const double half_factor = (factor + 1) / 2;
    split.babip = clamped_byte(overall.babip * half_factor, 1, 250);
    split.strikeouts = clamped_byte(overall.strikeouts * half_factor, 1, 250);
    split.gap = clamped_byte(overall.gap * factor, 1, 250);
    split.eye = clamped_byte(overall.eye * factor, 1, 250);
    split.power = clamped_byte(overall.power * factor, 1, 250);
    split.hp = overall.hp;
    return split;
}

// Starts from a copy of the overall set, so anything not scaled matches it. The ceiling on control
// is 200, so a higher overall control drops to 200 in both splits even at a factor of 1.
PITCHING_RATING_SET pitching_split(const PITCHING_RATING_SET &overall, double factor, bool split_movement)
{
    PITCHING_RATING_SET split = overall;
    split.stuff = clamped_byte(overall.stuff * factor, 1, 250);
    split.control = clamped_byte(overall.control * factor, 1, 200);
    split.movement = clamped_byte(overall.movement * (split_movement ? factor : 1.0), 1, 255);
    return split;
}

bool world_splits_movement()
{
    const WORLD *world = get_person_world();
    // Without a world the movement is split, as it is from 1920 on.
    return !world || world->current_date.year >= FIRST_YEAR_OF_SPLIT_MOVEMENT;
}

} // namespace

// Reads speed and overall power, so both must be set before the call.
void generate_bunting_and_hitter_type(PLAYER *player)
{
    BATTING_MISC_RATINGS &misc = player->true_batting_ratings.misc;
    const int speed = player->running_ratings.speed;
    const int power = player->true_batting_ratings.overall.power;
    int bunt_for_hit;
    if (get_creation_position(*player) == POSITION_PITCHER) {
        misc.bunt = static_cast<uint8_t>(player->role == ROLE_STARTER ? 50 + get_random_number(150)
                                                                      : 20 + get_random_number(180));
        bunt_for_hit = get_random_number(25);
    } else {
        if (speed > 120 && one_in(4))
            bunt_for_hit = 80 + get_random_number(120);
        else
            bunt_for_hit = power <= 120 ? get_random_number(120) : get_random_number(20);
        // Uses the draw before the speed limit below: at speed 70 a draw of 110 earns a bunt above
        // 120, yet bunting for a hit is stored as 90.
        misc.bunt = static_cast<uint8_t>(bunt_for_hit <= 100 ? get_random_number(200) : 120 + get_random_number(80));
    }
    // Every created player, pitchers too, bunts for a hit at most 20 above his speed.
    misc.bunt_for_hit = static_cast<uint8_t>(std::min(bunt_for_hit, speed + 20));

    // Each test is reached only when those before it fail. At power 250 this first one alone makes
    // about half the players pull hitters.
    if (get_random_number(500) < power || one_in(6))
        misc.hitter_type = HITTER_TYPE_PULL;
    else if (power > 120 && one_in(4))
        misc.hitter_type = HITTER_TYPE_PULL;
    else if (one_in(7))
        misc.hitter_type = HITTER_TYPE_SPRAY;
    else if (power < 60 && one_in(4))
        misc.hitter_type = HITTER_TYPE_SPRAY;
    else
        misc.hitter_type = HITTER_TYPE_NORMAL;
}

void generate_batting_platoon_splits(PLAYER *player, bool apply_split, bool sync_talent)
{
    double versus_right = 1.0;
    double versus_left = 1.0;
    if (apply_split) {
        // A switch hitter gets a right-handed or a left-handed batter's split by coin toss.
        if (player->bats == PLATOON_GENERATION_BATS_RIGHT || (player->bats == BATS_SWITCH && coin_flip())) {
            int edge = 100 + get_random_number(12);
            if (coin_flip())
                edge -= get_random_number(3);
            versus_left = edge / 100.0;
            // The better the strong side, the weaker the other: an edge of 110 gives 1.10 against
            // left-handers and 0.88 against right-handers.
            versus_right = (94 - 0.6 * (edge - 100)) / 100;
        } else {
            int edge = 106 + get_random_number(10);
            if (coin_flip())
                edge -= get_random_number(2);
            versus_right = edge / 100.0;
            // Here an edge of 110 gives 1.10 against right-handers and 0.88 against left-handers.
            versus_left = (100 - 1.2 * (edge - 100)) / 100;
        }
    }
    BATTING_RATINGS &batting = player->true_batting_ratings;
    batting.vsr = batting_split(batting.overall, batting.vsr, versus_right);
    batting.vsl = batting_split(batting.overall, batting.vsl, versus_left);
    // Compares babip alone but replaces the whole talent set: with an overall babip of 100 a
    // talent of 90 is overwritten and 91 is kept.
    if (sync_talent && round_to_int(0.9 * batting.overall.babip) >= batting.talent.babip)
        batting.talent = batting.overall;
}

void generate_pitching_platoon_splits(PLAYER *player, bool apply_split, bool sync_talent)
{
    double versus_right = 100;
    double versus_left = 100;
    if (apply_split) {
        if (player->throws != PLATOON_GENERATION_THROWS_LEFT) {
            int edge = 100 + get_random_number(4);
            // This can take the edge below 100 and turn the split round: 99 against right-handers
            // gives 102.5 against left-handers.
            if (coin_flip())
                edge -= get_random_number(2);
            versus_right = edge;
            versus_left = 100 - 2.5 * (edge - 100);
        } else {
            int edge = 100 + get_random_number(6);
            if (coin_flip())
                edge -= get_random_number(3);
            versus_left = edge;
            versus_right = 100 - 0.6 * (edge - 100);
        }
    }
    const bool split_movement = world_splits_movement();
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    // Only a third of the deviation reaches the ratings: 103 and 92.5 become factors of 1.01 and
    // 0.975.
    pitching.vsr = pitching_split(pitching.overall, (versus_right + 200) / 300, split_movement);
    pitching.vsl = pitching_split(pitching.overall, (versus_left + 200) / 300, split_movement);
    // The batting rule again, judged by stuff.
    if (sync_talent && round_to_int(0.9 * pitching.overall.stuff) >= pitching.talent.stuff)
        pitching.talent = pitching.overall;
}
