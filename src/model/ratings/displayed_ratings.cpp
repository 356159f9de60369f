// displayed_ratings.cpp - the ratings pages show when scouting is off: the
// true ones, with ground/fly folded into movement and pitches blended with
// velocity.
#include "model/people/player.h"

#include <algorithm>
#include <cstdint>

#include "model/people/person_league.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Builds the ratings to show by copying the true ones and reworking the copies, leaving the true
// sets untouched. Ground/fly is folded into movement first, then stuff is computed, then pitches
// are blended with velocity and the already folded movement. Unless potential may show below
// actual, talents are raised to the current ratings, for pitching only after these steps have
// changed both sides. Results stay within a byte and never fall to 0, which marks a pitch not
// thrown.
uint8_t displayed_ratings_to_byte(double value)
{
    return static_cast<uint8_t>(std::clamp(round_to_int(value), 1, 255));
}

template <typename T> void displayed_ratings_raise_to(T *value, T floor)
{
    if (*value < floor)
        *value = floor;
}

// Shares of velocity, the pitch itself and movement in a shown pitch.
struct PITCH_BLEND {
    double velocity;
    double pitch;
    double movement;
};
// Indexed by pitch number, so the rows must keep the order of the pitches. The shares of a row sum
// to 1, which keeps a blend on the scale of its inputs.
constexpr PITCH_BLEND PITCH_BLENDS[PITCH_COUNT] = {
    {0.6, 0.4, 0},   // fastball
    {0.3, 0.7, 0},   // slider
    {0.2, 0.8, 0},   // curveball
    {0.2, 0.8, 0},   // screwball
    {0.4, 0.4, 0.2}, // forkball
    {0, 1, 0},       // changeup
    {0.3, 0.3, 0.4}, // sinker
    {0.4, 0.4, 0.2}, // splitter
    {0, 1, 0},       // knuckleball
    {0.4, 0.4, 0.2}, // cutter
    {0, 1, 0},       // circlechange
    {0.2, 0.8, 0},   // knucklecurve
};

uint8_t displayed_ratings_blended(int index, uint8_t rating, double velocity_grade, int movement)
{
    const PITCH_BLEND &blend = PITCH_BLENDS[index];
    if (blend.pitch == 1)
        return rating;
    // A slider rated 100 with a velocity grade of 150 shows as 0.3 * 150 + 0.7 * 100 = 115.
    return displayed_ratings_to_byte(blend.velocity * velocity_grade + blend.pitch * rating
                                     + blend.movement * movement);
}

} // namespace

void PLAYER::show_true_ratings()
{
    const WORLD *world = get_person_world();
    // Without a world the setting counts as off, so talents are lifted.
    show_true_ratings(world && world->show_potential_below_actual != 0);
}

void PLAYER::show_true_ratings(bool show_potential_below_actual)
{
    // Starting from fresh copies matters: folding or blending sets that were already reworked
    // would apply the change twice.
    batting_ratings = true_batting_ratings;
    pitching_ratings = true_pitching_ratings;
    fielding_ratings = true_fielding_ratings;
    scouted_running_ratings = running_ratings;

    const bool lift_talents = !show_potential_below_actual;
    if (lift_talents) {
        BATTING_RATING_SET &talent = batting_ratings.talent;
        const BATTING_RATING_SET &overall = batting_ratings.overall;
        displayed_ratings_raise_to(&talent.contact, overall.contact);
        displayed_ratings_raise_to(&talent.gap, overall.gap);
        displayed_ratings_raise_to(&talent.power, overall.power);
        displayed_ratings_raise_to(&talent.eye, overall.eye);
        displayed_ratings_raise_to(&talent.strikeouts, overall.strikeouts);
    }

    fold_ground_fly_into_movement();
    compute_displayed_stuff(false);
    blend_pitch_ratings_with_velocity();

    if (lift_talents) {
        PITCHING_RATING_SET &talent = pitching_ratings.talent;
        const PITCHING_RATING_SET &overall = pitching_ratings.overall;
        displayed_ratings_raise_to(&talent.stuff, overall.stuff);
        displayed_ratings_raise_to(&talent.movement, overall.movement);
        displayed_ratings_raise_to(&talent.control, overall.control);
        // A thrown pitch with no talent rating gets its current rating as talent here.
        for (int index = 0; index < PITCH_COUNT; ++index)
            displayed_ratings_raise_to(&pitching_ratings.pitches_talent.rating[index],
                                       pitching_ratings.pitches.rating[index]);
    }
}

void PLAYER::fold_ground_fly_into_movement()
{
    const int ground_fly = pitching_ratings.misc.ground_fly;
    PITCHING_RATING_SET *sets[] = {&pitching_ratings.overall, &pitching_ratings.vsl, &pitching_ratings.vsr,
                                   &pitching_ratings.talent};
    for (PITCHING_RATING_SET *set : sets) {
        // Movement becomes a home run figure and then a rating again. At ground/fly 54, movement
        // 100 gives about 17.3 and shows as 200 - 87 = 113; at ground/fly 64 it shows as 128.
        const double home_runs = ((54 - ground_fly) * 0.6 + 18 + (200 - set->movement) / 6.0) * 0.5;
        set->movement = static_cast<uint8_t>(std::clamp(200 - round_to_int(5 * home_runs), 1, 250));
    }
}

void PLAYER::blend_pitch_ratings_with_velocity()
{
    const double velocity_grade = 10.0 * pitching_ratings.misc.velocity;
    const int movement = pitching_ratings.overall.movement;
    const int talent_movement = pitching_ratings.talent.movement;
    PITCH_SET &pitches = pitching_ratings.pitches;
    PITCH_SET &talents = pitching_ratings.pitches_talent;
    for (int index = 0; index < PITCH_COUNT; ++index) {
        // A pitch he does not throw must stay 0, since blending would lift it to at least 1. Its
        // talent is left unblended as well.
        if (pitches.rating[index] == 0)
            continue;
        pitches.rating[index] = displayed_ratings_blended(index, pitches.rating[index], velocity_grade, movement);
        // Talents use the same velocity but the talent movement, and an absent talent stays 0.
        if (talents.rating[index] > 0)
            talents.rating[index]
                = displayed_ratings_blended(index, talents.rating[index], velocity_grade, talent_movement);
    }
}
