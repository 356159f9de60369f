// rate_conversions.cpp - ratings to engine rates and back. Runs for every
// plate appearance: no allocation, everything on the stack.
#include "model/ratings/rate_conversions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/people/player.h"
#include "model/ratings/hidden_dice.h"
#include "model/ratings/pitch_repertoire.h"
#include "model/ratings/split_ratios.h"
#include "utilities/game_random.h"

namespace {

// The neutral ground_fly value: here the in-play adjustment is zero and ground_fly_part gives
// exactly 18.
constexpr double GROUND_FLY_CENTRE = 54;
// A pitcher's hits on balls in play move with his quality (control and
// movement together): by one in IN_PLAY_SLOPE_ABOVE a point above 100, by
// one in IN_PLAY_SLOPE_BELOW a point below it. The plate appearance weighs a
// pitcher's in-play rate against the league's average pitcher's; at one in
// 1100 below, a new league's middle pitcher gave .335 against the best's
// .295, the best played 0.4 to 0.7 runs under their rated earned run
// averages and the leaders' seasons reached 1.38.
constexpr double IN_PLAY_SLOPE_ABOVE = 10000;
constexpr double IN_PLAY_SLOPE_BELOW = 2200;

// Rounds before it clamps, so the result is within the bounds and can be cast to a byte without
// wrapping.
int clamped_round(double value, int low, int high)
{
    return std::clamp(round_to_int(value), low, high);
}

// The batting average that a contact rating seeds.
double contact_average(int contact)
{
    // The two lines meet at 100, where both give .265. Below it a point is worth .002 and above it
    // .001, so 50 gives .165 and 150 gives .315.
    return contact > 100 ? (contact - 100) / 1000.0 + 0.265 : contact / 500.0 + 0.065;
}

// The inverse of babip_byte, with its bend at 100 for .300; 250 stands for .450.
double babip_from_byte(int babip)
{
    return babip <= 100 ? babip / 500.0 + 0.1 : (babip - 100) / 1000.0 + 0.3;
}

// The lower bound is 1 and not 0, because the batting conversion takes a babip byte of 0 as not
// yet set and would seed it from contact.
int babip_byte(double babip)
{
    const int byte = babip > 0.3 ? round_to_int((babip - 0.3) * 1000) + 100 : round_to_int((babip - 0.1) * 500);
    return std::clamp(byte, 1, 250);
}

// Splits triples out of the doubles and triples together. The fixed tenth comes first, then the
// ratio kept by store_triples_ratio, and speed decides only when no positive ratio is stored.
double triples_of(const PLAYER &player, double extra_base_hits, bool fixed_share)
{
    if (fixed_share)
        return extra_base_hits / 10;
    const double ratio = player.rating_factors[TRIPLES_RATIO];
    if (ratio > 0)
        return extra_base_hits * ratio;
    const int speed = player.running_ratings.speed;
    if (speed < 90)
        return extra_base_hits / 15;
    // The rounding makes steps: speed 90 divides by 8, speed 125 by 7 and speed 180 by 6.
    if (speed <= 180)
        return extra_base_hits / (10 - round_to_int(speed / 50.0));
    // Above 180 the divisor shrinks smoothly instead, so speed 200 divides by 5.25.
    return extra_base_hits / (6.5 - (speed - 180) * 0.0625);
}

// Strikeouts per REFERENCE_AT_BATS in three joined pieces: avoidance 20 gives 200, 100 gives 100
// and 200 gives 20. Very high avoidance would run to zero or below, so the result has a floor.
double strikeouts_of(int avoidance)
{
    double strikeouts;
    if (avoidance <= 20)
        strikeouts = round_to_int((20 - avoidance) / 0.1) + 200;
    else if (avoidance <= 100)
        strikeouts = round_to_int((100 - avoidance) / 0.8) + 100;
    else
        strikeouts = (200 - avoidance) * 0.8 + 20;
    return std::max(strikeouts, FEWEST_BATTER_STRIKEOUTS);
}

// Undoes strikeouts_of piece by piece: 60 strikeouts give 150, which converts back to 60. The
// clamp keeps the byte in 1..250, so 400 strikeouts end at 1 and not at 0.
int strikeout_avoidance(double strikeouts)
{
    int avoidance;
    if (strikeouts <= 100)
        avoidance = round_to_int(100 - (strikeouts - 20) / 0.8) + 100;
    else if (strikeouts <= 200)
        avoidance = 100 - round_to_int((strikeouts - 100) * 0.8);
    else
        avoidance = 20 - round_to_int((strikeouts - 200) * 0.1);
    return std::clamp(avoidance, 1, 250);
}

// The ground_fly share of the home run formula. Each point above the centre takes off 0.6, so a
// higher ground_fly means fewer home runs. Both pitching directions use it, which keeps them
// inverse to each other.
double ground_fly_part(const PLAYER &player)
{
    return (GROUND_FLY_CENTRE - player.true_pitching_ratings.misc.ground_fly) * 0.6 + 18;
}

// What a pitcher's ratings give in a volume of at-bats (below 1 taken as
// 1, as in the batting conversion, so nothing divides by zero) before the
// balls in play: walks, home runs, strikeouts and hit batsmen.
struct RATED_EVENTS {
    double volume = 0;
    double walks = 0;
    double home_runs = 0;
    double strikeouts = 0;
    double hit_by_pitch = 0;
};

// The rates are first worked out for REFERENCE_AT_BATS and scaled together at the end, so the
// formulas must not see the requested volume.
RATED_EVENTS rated_events(int at_bats, bool movement_only, const PITCHING_RATING_SET &ratings, const PLAYER &player)
{
    const int control = ratings.control;
    const int movement = ratings.movement;
    RATED_EVENTS events;
    // Control 100 gives 50 walks and 200 gives 10; from there the line keeps falling until the
    // floor of 5.
    events.walks = control <= 100 ? 150.0 - control : std::max(5.0, (200 - control) / 2.5 + 10);
    // With movement_only the ground_fly value is left out: movement 100 gives 20 home runs,
    // against about 17.3 by the full formula at a ground_fly of 54.
    events.home_runs = movement_only ? (200 - std::min(movement, 200)) / 5.0
                                     : (ground_fly_part(player) + (200 - movement) / 6.0) * 0.5;
    // Stuff is read directly as strikeouts, with nothing gained above 200.
    events.strikeouts = std::clamp(static_cast<int>(ratings.stuff), 1, 200);
    events.volume = at_bats < 1 ? 1 : at_bats;
    events.hit_by_pitch = ratings.hp;
    if (events.volume != REFERENCE_AT_BATS) {
        const double scale = events.volume / REFERENCE_AT_BATS;
        events.hit_by_pitch *= scale;
        events.strikeouts *= scale;
        events.walks *= scale;
        events.home_runs *= scale;
    }
    return events;
}

struct ERA_ESTIMATE {
    int innings = 0;
    double era = 0;
};

// Innings and ERA rest on a hit estimate of their own, not on the BABIP.
ERA_ESTIMATE estimate_era(const RATED_EVENTS &events, bool knuckleballer, bool left_handed)
{
    const double volume = events.volume;
    const double home_runs = events.home_runs;
    const double strikeouts = events.strikeouts;
    // The starting average on balls in play, which the next formula lowers as the shares of
    // strikeouts and home runs grow.
    double base = knuckleballer ? 0.294396 : 0.304396;
    if (left_handed)
        base += 0.002;
    const double hits = home_runs + (volume - home_runs - strikeouts) *
                                        (base - 0.04782 * strikeouts / volume -
                                         0.08095 * home_runs / (volume - strikeouts));
    // Each ball in play that is not a hit counts for slightly more than one out, while a strikeout
    // counts for one.
    const double outs = 1.048 * (volume - strikeouts - hits) + strikeouts;
    ERA_ESTIMATE estimate;
    estimate.innings = round_to_int(outs / 3);
    // Nine times the estimated runs over the innings. Hits, walks and hit batsmen add runs,
    // strikeouts and outs in play take some off. The divisor is the unrounded outs / 3, so the
    // rounding of innings does not touch the ERA.
    estimate.era = 9 *
                   (0.49674 * (hits - home_runs) + 1.294375 * home_runs + 0.3325 * events.walks +
                    0.3077 * events.hit_by_pitch - 0.084691 * strikeouts - 0.082927 * (volume - strikeouts - hits)) /
                   (outs / 3);
    return estimate;
}

} // namespace

// The knuckleball alone is not enough: with any fastball rating at all he counts as an ordinary
// pitcher.
bool is_knuckleball_pitcher(const PLAYER &player)
{
    const PITCH_SET &pitches = player.true_pitching_ratings.pitches;
    return pitches[PITCH::KNUCKLEBALL] > 0 && pitches[PITCH::FASTBALL] == 0;
}

// The rating set is not const because a babip of 0 is filled in here and stays in the caller's
// set.
void convert_batting_ratings_to_rates(const PLAYER &player, BATTING_RATES *rates, BATTING_RATING_SET *ratings,
                                      int at_bats, bool fixed_triples_share)
{
    // Used only to seed a missing babip. Once the babip byte is set, the average comes from it,
    // and a change of contact no longer moves these rates.
    const double seeded_average = contact_average(ratings->contact);
    const double extra_base_hits = ratings->gap / 3.5;
    const double triples = triples_of(player, extra_base_hits, fixed_triples_share);
    const int power = ratings->power;
    // Power 100 gives 16 home runs and 200 gives 50; the slope more than doubles above 100.
    double home_runs = power <= 100 ? power * 16 / 100.0 : (power - 100) * 34 / 100.0 + 16;
    double walks = ratings->eye <= 100 ? ratings->eye * 0.5 : ratings->eye - 50.0;
    double strikeouts = strikeouts_of(ratings->strikeouts);

    // The seed needs the counts per REFERENCE_AT_BATS, so this must stay ahead of the scaling
    // below.
    if (ratings->babip == 0) {
        BATTING_RATES seed;
        seed.at_bats = REFERENCE_AT_BATS;
        seed.hits = seeded_average * REFERENCE_AT_BATS;
        seed.home_runs = home_runs;
        seed.strikeouts = strikeouts;
        compute_rate_babip(&seed);
        ratings->babip = static_cast<uint8_t>(babip_byte(seed.babip));
    }
    // Read back from the byte even when just seeded, so the first call and later ones work with
    // the same rounded value.
    const double babip = babip_from_byte(ratings->babip);
    const double volume = at_bats < 1 ? 1 : at_bats;
    // Also taken before the scaling: home runs and strikeouts still belong to REFERENCE_AT_BATS,
    // and the average then holds for any volume.
    const double average = (home_runs + (REFERENCE_AT_BATS - strikeouts - home_runs) * babip) / REFERENCE_AT_BATS;

    double doubles = extra_base_hits - triples;
    double scaled_triples = triples;
    double hit_by_pitch = ratings->hp;
    if (volume != REFERENCE_AT_BATS) {
        const double scale = volume / REFERENCE_AT_BATS;
        doubles *= scale;
        scaled_triples *= scale;
        home_runs *= scale;
        walks *= scale;
        hit_by_pitch *= scale;
        strikeouts *= scale;
    }
    rates->babip = babip;
    rates->at_bats = volume;
    rates->average = average;
    rates->doubles = doubles;
    rates->triples = scaled_triples;
    rates->home_runs = home_runs;
    rates->walks = walks;
    rates->hit_by_pitch = hit_by_pitch;
    rates->strikeouts = strikeouts;
    rates->plate_appearances = volume + hit_by_pitch + walks;
    rates->hits = volume * average;
    // The hits already count one base each, so doubles add one more, triples two and home runs
    // three.
    rates->slugging = (rates->hits + doubles + 2 * scaled_triples + 3 * home_runs) / volume;
    rates->on_base = (rates->hits + walks + hit_by_pitch) / rates->plate_appearances;
}

// The counts are read as they stand, without regard to at_bats, so they match the forward
// conversion only when given per REFERENCE_AT_BATS. The babip in the rates is recomputed first and
// overwritten.
void convert_batting_rates_to_ratings(BATTING_RATES *rates, BATTING_RATING_SET *ratings)
{
    compute_rate_babip(rates);
    const double babip = rates->babip;
    const double average = rates->average;
    const double home_runs = rates->home_runs;
    const double walks = rates->walks;

    ratings->babip = static_cast<uint8_t>(babip_byte(babip));
    // Inverse of contact_average: .300 gives 135, and .265 gives 100 by either line.
    const int contact = average > 0.265 ? round_to_int((average - 0.265) * 1000) + 100
                                        : round_to_int((average - 0.065) * 500);
    ratings->contact = static_cast<uint8_t>(std::clamp(contact, 1, 250));
    // Bytes without a range of their own saturate: a wrapped byte would
    // turn a gap hitter into none.
    ratings->gap = static_cast<uint8_t>(clamped_round(3.5 * (rates->doubles + rates->triples), 0, 255));
    // Inverse of the forward power line: 33 home runs give 150.
    const int power = home_runs > 16 ? round_to_int((home_runs - 16) / 34 * 100) + 100
                                     : round_to_int(home_runs * 0.0625 * 100);
    // Power is wider than a byte, since its range runs to 350, or 101 home runs.
    ratings->power = static_cast<int16_t>(std::clamp(power, 1, 350));
    const int eye = walks > 50 ? round_to_int(walks - 50) + 100 : round_to_int(2 * walks);
    ratings->eye = static_cast<uint8_t>(std::clamp(eye, 1, 250));
    ratings->strikeouts = static_cast<uint8_t>(strikeout_avoidance(rates->strikeouts));
    ratings->hp = static_cast<uint8_t>(clamped_round(rates->hit_by_pitch, 0, 255));
}

// Fills the rates and also returns the estimated innings. The hits follow base_babip, while
// innings and ERA do not.
int convert_pitching_ratings_to_rates(int at_bats, bool plain, bool movement_only, double base_babip,
                                      const PITCHING_RATING_SET &ratings, PITCHING_RATES *rates,
                                      const PLAYER &player)
{
    const int control = ratings.control;
    const int movement = ratings.movement;
    const int ground_fly = player.true_pitching_ratings.misc.ground_fly;
    const bool knuckleballer = is_knuckleball_pitcher(player);
    const bool left_handed = player.throws == 2;
    const RATED_EVENTS events = rated_events(at_bats, movement_only, ratings, player);

    const int quality = (control + movement) / 2;
    // Quality 120 lowers the in-play average by .002, but quality 80 raises it by about .009, so
    // weak pitchers are punished harder than good ones are rewarded.
    double babip = base_babip - (quality - 100) / (quality >= 100 ? IN_PLAY_SLOPE_ABOVE : IN_PLAY_SLOPE_BELOW);
    // The plain form skips the personal adjustments to the babip only; the ERA estimate still
    // heeds the knuckleball and the throwing hand.
    if (!plain) {
        if (knuckleballer)
            babip -= 0.01;
        // Height 183 is neutral, and 193 takes off .002.
        babip += (183 - player.height) * 0.0002;
        // A higher ground_fly costs hits here, .005 for ten points, against the home runs it saves
        // in rated_events.
        babip -= (GROUND_FLY_CENTRE - ground_fly) * 0.0005;
        if (left_handed)
            babip += 0.002;
    }

    const double volume = events.volume;
    // These two are not part of RATED_EVENTS, so they have to be scaled here by the same factor.
    double balks = ratings.balk;
    double wild_pitches = ratings.wild_pitch;
    if (volume != REFERENCE_AT_BATS) {
        const double scale = volume / REFERENCE_AT_BATS;
        balks *= scale;
        wild_pitches *= scale;
    }
    rates->at_bats = volume;
    rates->walks = events.walks;
    rates->home_runs = events.home_runs;
    rates->strikeouts = events.strikeouts;
    rates->babip = babip;
    rates->balks = balks;
    rates->hit_by_pitch = events.hit_by_pitch;
    rates->wild_pitches = wild_pitches;
    rates->batters_faced = volume + events.walks + events.hit_by_pitch;
    // Home runs are taken out of the balls in play and added back whole, because the babip does
    // not cover them.
    rates->hits = (volume - events.strikeouts - events.home_runs) * babip + events.home_runs;
    rates->average = rates->hits / volume;

    const ERA_ESTIMATE estimate = estimate_era(events, knuckleballer, left_handed);
    rates->innings = estimate.innings;
    rates->era = estimate.era;
    return estimate.innings;
}

// Gives the same ERA as the full conversion with movement_only off, without needing a base babip.
double convert_pitching_ratings_to_era(int at_bats, const PITCHING_RATING_SET &ratings, const PLAYER &player)
{
    return estimate_era(rated_events(at_bats, false, ratings, player), is_knuckleball_pitcher(player),
                        player.throws == 2)
        .era;
}

// Expects the player's ground_fly to be set already, since movement is solved from it, and the
// rates to be per REFERENCE_AT_BATS.
void convert_pitching_rates_to_ratings(PLAYER &player, const PITCHING_RATES &rates, PITCHING_RATING_SET *ratings,
                                       PITCH_SET *pitches)
{
    const double walks = rates.walks;
    // Reverses the walk formula: 30 walks give 150, which converts back to 30.
    const int control = walks >= 50 ? 100 - round_to_int(walks - 50) : 100 + round_to_int(100 - (walks - 10) * 2.5);
    ratings->control = static_cast<uint8_t>(std::clamp(control, 1, 250));
    // The home run formula solved for movement: with a ground_fly of 54, 15 home runs give 108 +
    // 200 - 180 = 128.
    ratings->movement = static_cast<uint8_t>(
        clamped_round(ground_fly_part(player) * 6 + 200 - 12 * rates.home_runs, 1, 255));
    // The strikeouts serve as the target for the pitches, and the stuff is then read from the
    // pitches produced. The order matters, and the stuff may differ from the target.
    player.generate_pitch_repertoire(pitches, true, 0, false, false, rates.strikeouts);
    ratings->stuff = static_cast<uint8_t>(compute_stuff_from_pitches(player, *pitches, false));
    // Stored without a range of their own, saturated to the byte.
    ratings->balk = static_cast<uint8_t>(clamped_round(rates.balks, 0, 255));
    ratings->hp = static_cast<uint8_t>(clamped_round(rates.hit_by_pitch, 0, 255));
    ratings->wild_pitch = static_cast<uint8_t>(clamped_round(rates.wild_pitches, 0, 255));
}

void PLAYER::store_triples_ratio(const BATTING_RATES &rates)
{
    const double extra_base_hits = rates.doubles + rates.triples;
    // With no doubles or triples there is nothing to divide, so the ratio is the same tenth as the
    // fixed share.
    double ratio = 0.1;
    if (extra_base_hits != 0) {
        ratio = rates.triples / extra_base_hits;
        // A ratio of 0 would be read by triples_of as none stored and replaced by one from speed,
        // so a hitter without triples keeps a small one.
        if (ratio == 0)
            ratio = 0.025;
        else if (ratio > 0.7)
            ratio = 0.7;
    }
    rating_factors[TRIPLES_RATIO] = ratio;
}

// Measures the rate against the reference around 54, evenly in both directions: twice the
// reference gives 44 and half of it gives 64. The separate cases for zero keep either division
// from having a zero divisor.
int rate_ratio_to_rating(const PLAYER &player, double rate, double reference_rate)
{
    int rating;
    if (rate > reference_rate)
        rating = reference_rate > 0 ? 54 + round_to_int((1 - rate / reference_rate) * 10) : 35;
    else if (rate > 0)
        rating = 54 - round_to_int((1 - reference_rate / rate) * 10);
    else
        rating = reference_rate > 0 ? 75 : 54;   // no rate at all: the most ground balls
    rating = std::clamp(rating, 35, 75);
    // The nudge of up to 3 either way comes after the clamp, so the result can reach 32 or 78.
    return rating + hidden_mod(player.hidden_number_3, 7) - 3;
}

// Everything besides the strikeouts comes from the player's own fields, with no new random draw,
// so repeated calls agree.
int velocity_from_strikeout_rate(double strikeouts, const PLAYER &player)
{
    int velocity = round_to_int(strikeouts / 9);
    // From 16 up the rate no longer matters: of 1000 values, 15 give 20, 55 give 19, 130 give 18,
    // 200 give 17 and the remaining 600 give 16.
    if (velocity >= 16) {
        const int draw = hidden_mod(player.hidden_number_3, 1000);
        velocity = draw < 15 ? 20 : draw < 70 ? 19 : draw < 200 ? 18 : draw < 400 ? 17 : 16;
    }
    // Seven in eight left-handers lose one or two steps.
    if (player.throws == 2 && hidden_mod(player.hidden_number_1, 8) != 0)
        velocity -= 1 + hidden_mod(player.hidden_number_2, 2);
    if (hidden_mod(player.hidden_number_2, 51) < 38)
        velocity -= 1;
    velocity += hidden_mod(player.hidden_number_3, 3) - 1;
    if (velocity > 7)
        velocity -= hidden_mod(player.hidden_number_2, 2);
    // Comes after all the deductions, so that most pitchers who fell below 8 are lifted to 8 or 9.
    // Other positions, and 4 of 67 values, keep the low figure.
    if (velocity < 8 && hidden_mod(player.hidden_number_3, 67) < 63 && player.position == POSITION_PITCHER)
        velocity = 9 - hidden_mod(player.hidden_number_1, 2);
    // The nudges above can carry a 20 to 21 or a low rate below 2.
    return std::clamp(velocity, 2, 20);
}
