// prospect_ratings.cpp - a draft prospect's current ratings below his
// talents.
#include "model/ratings/prospect_ratings.h"

#include <algorithm>

#include "model/leagues/league.h"
#include "model/people/person_league.h"
#include "model/people/player.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/hidden_dice.h"
#include "model/ratings/pitch_repertoire.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// The share a rating keeps at age 23, where the age deduction is zero, and the step taken off for
// each year below that. The same spread also sets the width of the noise, so a rating with a wide
// spread is both rawer in the young and less predictable.
struct SHARE_RULE {
    double base;
    double spread;
};

constexpr SHARE_RULE MOVEMENT_SHARE{0.65, 0.04};
constexpr SHARE_RULE CONTROL_SHARE{0.5, 0.05};
constexpr SHARE_RULE CONTACT_SHARE{0.72, 0.05};
constexpr SHARE_RULE BABIP_SHARE{0.95, 0.025};
constexpr SHARE_RULE STRIKEOUTS_SHARE{0.55, 0.06};
constexpr SHARE_RULE GAP_SHARE{0.75, 0.04};
constexpr SHARE_RULE POWER_SHARE{0.56, 0.07};
constexpr SHARE_RULE EYE_SHARE{0.65, 0.05};

double age_in_years(const PLAYER &player)
{
    // Without a world or a birth year there is no date to count from, so the stored age has to do.
    // Otherwise the fraction of a year counts, because the share falls continuously with age.
    const WORLD *world = get_person_world();
    if (!world || player.date_of_birth.year == 0)
        return player.age;
    return world->current_date.days_between(player.date_of_birth) / 365.0;
}

// One share, drawn once, for the vs-right and vs-left value of a rating.
template <typename RATING>
void cut(RATING *versus_right, RATING *versus_left, double age, const SHARE_RULE &rule)
{
    // Both sides take the same share, so the platoon split keeps its proportion: 80 and 60 at a
    // share of 0.5 become 40 and 30.
    const double share = prospect_rating_share(age, rule.base, rule.spread);
    // A rated value stays rated: 0 would read as no rating at all.
    for (RATING *rating : {versus_right, versus_left}) {
        if (*rating > 0)
            *rating = static_cast<RATING>(std::max(round_to_int(*rating * share), 1));
    }
}

} // namespace

double prospect_rating_share(double age_years, double base, double spread)
{
    // The noise is drawn in thousandths and then centred: a spread of 0.04 draws from a range of
    // 40, takes off 20 and ends within about 0.02 either way.
    const int range = round_to_int(1000 * spread);
    const int drawn = range > 0 ? get_random_number(range) : 0;
    double noise = (drawn - 500 * spread) / 1000;
    // One less than the age, so the extra deductions below apply under the ages of 18, 19 and 20.
    const double years = age_years - 1;
    if (years < 17)
        noise -= 3 * spread;
    else if (years < 18)
        noise -= 2 * spread;
    else if (years < 19)
        noise -= spread;
    // For control (0.5, 0.05) at age 18.5, years is 17.5: 0.1 goes for youth and 0.225 for the 4.5
    // years, leaving about 0.175. A year younger would come to about 0.075 and is held at 0.1.
    return std::clamp(base + noise - spread * (22 - years), 0.1, 1.0);
}

void hold_back_prospect_pitch(PLAYER *player)
{
    const std::optional<PITCH> pitch = player->get_signature_pitch();
    if (!pitch)
        return;
    // With two pitches or fewer, half of the prospects keep the signature pitch whole.
    if (player->count_pitches(false) <= 2 && coin_flip())
        return;
    // A further quarter of the college players are spared, but only an eighth of the others.
    if (one_in(4) && (player->college || !coin_flip()))
        return;
    uint8_t &rating = player->true_pitching_ratings.pitches[*pitch];
    const int old_rating = rating;
    // The depth of the cut comes from the player's own hidden number, not from a new draw. Below
    // 40 the pitch drops to an eighth, and without college below 70: a 90 becomes 11 instead of
    // 45.
    const int rest = hidden_mod(player->hidden_number_4, 100);
    int held = old_rating / 2;
    if (rest < 40 || (!player->college && rest < 70))
        held = old_rating / 8;
    rating = static_cast<uint8_t>(std::max(held, 1));
}

// Works in place on the true ratings, so a second call would cut the already reduced splits again.
void make_prospect_ratings(PLAYER *player, const LEAGUE *reference_league)
{
    const double age = age_in_years(*player);
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    const int stuff = pitching.overall.stuff;
    // Stuff above 125 has an even chance of the lower base, which holds back about a tenth more of
    // it.
    const double base = stuff <= 125 || coin_flip() ? 0.77 : 0.67;
    int target = round_to_int(prospect_rating_share(age, base, 0.03) * stuff);
    if (reference_league) {
        const int bound = reference_league->avg_rating_stuff + 10;
        // Three in four of those above the bound are pulled down to it or a few points under; the
        // rest keep their excess.
        if (target > bound && !one_in(4))
            target = bound - get_random_number(5);
    }
    // A two-way fielder's pitches are regenerated as a pitcher's.
    const uint8_t position = player->position;
    if (creation_state.creation_two_way)
        player->position = POSITION_PITCHER;
    player->generate_pitch_repertoire(&pitching.pitches, false, 0, false, false, target);
    player->position = position;
    // Must follow the generation, which writes the pitches, and precede the stuff, which would
    // otherwise miss the lowered pitch.
    hold_back_prospect_pitch(player);
    player->compute_true_stuff();

    // Each call draws its own noise, so one rating may lag while another is nearly ripe.
    cut(&pitching.vsr.movement, &pitching.vsl.movement, age, MOVEMENT_SHARE);
    cut(&pitching.vsr.control, &pitching.vsl.control, age, CONTROL_SHARE);
    BATTING_RATINGS &batting = player->true_batting_ratings;
    cut(&batting.vsr.contact, &batting.vsl.contact, age, CONTACT_SHARE);
    cut(&batting.vsr.babip, &batting.vsl.babip, age, BABIP_SHARE);
    cut(&batting.vsr.strikeouts, &batting.vsl.strikeouts, age, STRIKEOUTS_SHARE);
    cut(&batting.vsr.gap, &batting.vsl.gap, age, GAP_SHARE);
    cut(&batting.vsr.power, &batting.vsl.power, age, POWER_SHARE);
    cut(&batting.vsr.eye, &batting.vsl.eye, age, EYE_SHARE);
}
