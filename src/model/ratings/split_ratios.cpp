// split_ratios.cpp - a player's true vsR, vsL and overall sets kept tied by
// his split ratios, and his true stuff computed from his pitches.
#include "model/ratings/split_ratios.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "model/people/player.h"
#include "model/ratings/pitch_repertoire.h"
#include "model/ratings/rate_conversions.h"
#include "utilities/game_random.h"

namespace {

// Platoon weight of each pitch, in pitch order.
constexpr double PLATOON_WEIGHT[PITCH_COUNT] = {1.075, 1.4, 1.1, 0.7, 1.0, 0.95, 1.3, 1.0, 0.98, 0.85, 0.9, 1.2};

constexpr double BATTING_VSR_WEIGHT = 0.75;

uint8_t split_ratios_to_byte(double value)
{
    return static_cast<uint8_t>(std::clamp(round_to_int(value), 1, 255));
}

// The share of vsR in a pitcher's overall set.
double pitching_vsr_weight(const PLAYER &player)
{
    return player.throws == 1 ? 0.55 : 0.75;
}

double control_factor(double platoon)
{
    return (platoon + 2) / 3;
}

// One rating of a batting set, by split ratio.
struct BATTING_FIELD {
    SPLIT_RATIO ratio;
    uint8_t BATTING_RATING_SET::*field;
};
constexpr BATTING_FIELD BATTING_BYTES[] = {
    {SPLIT_RATIO_CONTACT, &BATTING_RATING_SET::contact},       {SPLIT_RATIO_BABIP, &BATTING_RATING_SET::babip},
    {SPLIT_RATIO_STRIKEOUTS, &BATTING_RATING_SET::strikeouts}, {SPLIT_RATIO_GAP, &BATTING_RATING_SET::gap},
    {SPLIT_RATIO_EYE, &BATTING_RATING_SET::eye},
};

int16_t to_power(double value)
{
    return static_cast<int16_t>(std::clamp(round_to_int(value), 1, 255));
}

// Splits an overall stuff into vsL and vsR by the stuff ratio; an unknown
// ratio leaves both alone.
void split_stuff(const PLAYER &player, double platoon, uint8_t overall, PITCHING_RATING_SET *vsl,
                 PITCHING_RATING_SET *vsr)
{
    const double ratio = player.rating_factors[SPLIT_RATIO_STUFF];
    if (ratio == 0)
        return;
    const double vsr_weight = pitching_vsr_weight(player);
    vsl->stuff = split_ratios_to_byte(overall / (platoon * ratio * vsr_weight + (1 - vsr_weight)));
    vsr->stuff = split_ratios_to_byte(platoon * ratio * vsl->stuff);
}

void normalise_batting_set(const PLAYER &player, BATTING_RATING_SET *ratings)
{
    BATTING_RATES rates;
    convert_batting_ratings_to_rates(player, &rates, ratings, static_cast<int>(REFERENCE_AT_BATS), false);
    convert_batting_rates_to_ratings(&rates, ratings);
}

// The overall movement and control from the splits, and the true stuff.
void pitching_overall_from_splits(PLAYER &player)
{
    PITCHING_RATINGS &pitching = player.true_pitching_ratings;
    const double vsr_weight = pitching_vsr_weight(player);
    pitching.overall.movement =
        static_cast<uint8_t>(round_to_int(vsr_weight * pitching.vsr.movement + (1 - vsr_weight) * pitching.vsl.movement));
    pitching.overall.control =
        static_cast<uint8_t>(round_to_int(vsr_weight * pitching.vsr.control + (1 - vsr_weight) * pitching.vsl.control));
    player.compute_true_stuff();
}

void batting_overall_from_splits(PLAYER &player)
{
    BATTING_RATINGS &batting = player.true_batting_ratings;
    normalise_batting_set(player, &batting.vsl);
    normalise_batting_set(player, &batting.vsr);
    normalise_batting_set(player, &batting.talent);
    for (const BATTING_FIELD &byte : BATTING_BYTES) {
        batting.overall.*byte.field = static_cast<uint8_t>(round_to_int(
            BATTING_VSR_WEIGHT * batting.vsr.*byte.field + (1 - BATTING_VSR_WEIGHT) * batting.vsl.*byte.field));
    }
    batting.overall.power = static_cast<int16_t>(std::min(
        round_to_int(BATTING_VSR_WEIGHT * batting.vsr.power + (1 - BATTING_VSR_WEIGHT) * batting.vsl.power), 255));
}

// Everything the pitching half of apply_split_ratios reads or writes. That
// half leaves a state it made as it is: its vsR bytes come from the vsL ones
// and the stuff from the pitches, each as before. So a player whose state
// is still the one it last left needs none of it; the development applies
// the ratios after its pitching and again after its batting each week.
struct PITCHING_SPLIT_STATE {
    PITCHING_RATINGS ratings;
    PITCH_SET second_pitches_talent;
    uint8_t second_talent_stuff = 0;
    uint8_t throws = 0;
    double ratios[3] = {};   // stuff, movement, control
    int32_t player_id = 0;
};

constexpr uint32_t PITCHING_SPLIT_SLOTS = 32768;
static_assert(SPLIT_RATIO_MOVEMENT == SPLIT_RATIO_STUFF + 1 && SPLIT_RATIO_CONTROL == SPLIT_RATIO_STUFF + 2);

// Zeroed with the program; a slot of another player, or none, never holds.
constinit std::array<PITCHING_SPLIT_STATE, PITCHING_SPLIT_SLOTS> pitching_split_slots{};

PITCHING_SPLIT_STATE &pitching_split_slot(const PLAYER &player)
{
    return pitching_split_slots[static_cast<uint32_t>(player.player_id) % PITCHING_SPLIT_SLOTS];
}

bool pitching_splits_stand(const PLAYER &player, const PITCHING_SPLIT_STATE &slot)
{
    return slot.player_id == player.player_id && player.player_id != 0
           && same_rating_bytes(slot.ratings, player.true_pitching_ratings)
           && same_rating_bytes(slot.second_pitches_talent, player.second_pitches_talent)
           && slot.second_talent_stuff == player.second_pitching_talent.stuff && slot.throws == player.throws
           && std::memcmp(slot.ratios, &player.rating_factors[SPLIT_RATIO_STUFF], sizeof slot.ratios) == 0;
}

void keep_pitching_splits(const PLAYER &player, PITCHING_SPLIT_STATE *slot)
{
    slot->player_id = player.player_id;
    slot->ratings = player.true_pitching_ratings;
    slot->second_pitches_talent = player.second_pitches_talent;
    slot->second_talent_stuff = player.second_pitching_talent.stuff;
    slot->throws = player.throws;
    std::memcpy(slot->ratios, &player.rating_factors[SPLIT_RATIO_STUFF], sizeof slot->ratios);
}

} // namespace

double PLAYER::get_pitch_mix_platoon_factor() const
{
    const PITCH_SET &pitches = true_pitching_ratings.pitches;
    double weighted = 0;
    double total = 0;
    for (int index = 0; index < PITCH_COUNT; ++index) {
        weighted += pitches.rating[index] * PLATOON_WEIGHT[index];
        total += pitches.rating[index];
    }
    const double factor = total == 0 ? 1 : weighted / total;
    return throws == 2 ? 1 / factor : factor;
}

void PLAYER::store_split_ratios(bool ignore_pitch_mix)
{
    const double platoon = ignore_pitch_mix ? 1 : get_pitch_mix_platoon_factor();
    const PITCHING_RATING_SET &pitching_vsl = true_pitching_ratings.vsl;
    const PITCHING_RATING_SET &pitching_vsr = true_pitching_ratings.vsr;
    if (pitching_vsl.stuff != 0)
        rating_factors[SPLIT_RATIO_STUFF] = pitching_vsr.stuff / static_cast<double>(pitching_vsl.stuff) / platoon;
    if (pitching_vsl.movement != 0)
        rating_factors[SPLIT_RATIO_MOVEMENT] =
            pitching_vsr.movement / static_cast<double>(pitching_vsl.movement) / platoon;
    if (pitching_vsl.control != 0)
        rating_factors[SPLIT_RATIO_CONTROL] =
            pitching_vsr.control / static_cast<double>(pitching_vsl.control) / control_factor(platoon);

    const BATTING_RATING_SET &batting_vsl = true_batting_ratings.vsl;
    const BATTING_RATING_SET &batting_vsr = true_batting_ratings.vsr;
    for (const BATTING_FIELD &byte : BATTING_BYTES) {
        if (batting_vsl.*byte.field != 0)
            rating_factors[byte.ratio] = batting_vsr.*byte.field / static_cast<double>(batting_vsl.*byte.field);
    }
    if (batting_vsl.power != 0)
        rating_factors[SPLIT_RATIO_POWER] = batting_vsr.power / static_cast<double>(batting_vsl.power);
}

void PLAYER::apply_split_ratios()
{
    // The halves read and write apart: the pitching one may go first.
    PITCHING_SPLIT_STATE &slot = pitching_split_slot(*this);
    if (!pitching_splits_stand(*this, slot)) {
        const double platoon = get_pitch_mix_platoon_factor();
        const PITCHING_RATING_SET &pitching_vsl = true_pitching_ratings.vsl;
        PITCHING_RATING_SET &pitching_vsr = true_pitching_ratings.vsr;
        if (const double ratio = rating_factors[SPLIT_RATIO_STUFF]; ratio != 0)
            pitching_vsr.stuff = split_ratios_to_byte(platoon * ratio * pitching_vsl.stuff);
        if (const double ratio = rating_factors[SPLIT_RATIO_MOVEMENT]; ratio != 0)
            pitching_vsr.movement = split_ratios_to_byte(platoon * ratio * pitching_vsl.movement);
        if (const double ratio = rating_factors[SPLIT_RATIO_CONTROL]; ratio != 0)
            pitching_vsr.control = split_ratios_to_byte(ratio * pitching_vsl.control * control_factor(platoon));
        pitching_overall_from_splits(*this);
        keep_pitching_splits(*this, &slot);
    }

    const BATTING_RATING_SET &batting_vsl = true_batting_ratings.vsl;
    BATTING_RATING_SET &batting_vsr = true_batting_ratings.vsr;
    for (const BATTING_FIELD &byte : BATTING_BYTES) {
        if (const double ratio = rating_factors[byte.ratio]; ratio != 0)
            batting_vsr.*byte.field = split_ratios_to_byte(ratio * batting_vsl.*byte.field);
    }
    if (const double ratio = rating_factors[SPLIT_RATIO_POWER]; ratio != 0)
        batting_vsr.power = to_power(ratio * batting_vsl.power);
    batting_overall_from_splits(*this);
}

void PLAYER::compute_overall_from_splits()
{
    pitching_overall_from_splits(*this);
    batting_overall_from_splits(*this);
}

void PLAYER::split_overall_ratings()
{
    // An unknown ratio (0) leaves its vsL value alone, as it leaves vsR.
    BATTING_RATINGS &batting = true_batting_ratings;
    for (const BATTING_FIELD &byte : BATTING_BYTES) {
        if (const double ratio = rating_factors[byte.ratio]; ratio != 0)
            batting.vsl.*byte.field = split_ratios_to_byte(batting.overall.*byte.field / (0.75 * ratio + 0.25));
    }
    if (const double ratio = rating_factors[SPLIT_RATIO_POWER]; ratio != 0)
        batting.vsl.power = to_power(batting.overall.power / (0.75 * ratio + 0.25));

    PITCHING_RATINGS &pitching = true_pitching_ratings;
    const double platoon = get_pitch_mix_platoon_factor();
    const double vsr_weight = pitching_vsr_weight(*this);
    const double vsl_weight = 1 - vsr_weight;
    if (const double ratio = rating_factors[SPLIT_RATIO_STUFF]; ratio != 0)
        pitching.vsl.stuff = split_ratios_to_byte(pitching.overall.stuff / (platoon * ratio * vsr_weight + vsl_weight));
    if (const double ratio = rating_factors[SPLIT_RATIO_MOVEMENT]; ratio != 0)
        pitching.vsl.movement
            = split_ratios_to_byte(pitching.overall.movement / (platoon * ratio * vsr_weight + vsl_weight));
    if (const double ratio = rating_factors[SPLIT_RATIO_CONTROL]; ratio != 0)
        pitching.vsl.control = split_ratios_to_byte(pitching.overall.control
                                                    / (control_factor(platoon) * ratio * vsr_weight + vsl_weight));
    apply_split_ratios();
}

void PLAYER::compute_true_stuff()
{
    PITCHING_RATINGS &pitching = true_pitching_ratings;
    pitching.overall.stuff = static_cast<uint8_t>(compute_stuff_from_pitches(*this, pitching.pitches, false));
    pitching.talent.stuff = static_cast<uint8_t>(compute_stuff_from_pitches(*this, pitching.pitches_talent, false));
    second_pitching_talent.stuff = static_cast<uint8_t>(compute_stuff_from_pitches(*this, second_pitches_talent, false));
    split_stuff(*this, get_pitch_mix_platoon_factor(), pitching.overall.stuff, &pitching.vsl, &pitching.vsr);
}

void PLAYER::compute_displayed_stuff(bool keep_stuff)
{
    PITCHING_RATINGS &shown = pitching_ratings;
    const int velocity = shown.misc.velocity;
    const bool reliever = role > 11;
    const int from_pitches = compute_stuff_at_velocity(shown.pitches, velocity, reliever);
    if (!(keep_stuff && shown.overall.stuff >= 2 && from_pitches == 1)) {
        shown.overall.stuff = static_cast<uint8_t>(from_pitches);
        shown.talent.stuff = static_cast<uint8_t>(compute_stuff_at_velocity(shown.pitches_talent, velocity, reliever));
    }
    split_stuff(*this, get_pitch_mix_platoon_factor(), shown.overall.stuff, &shown.vsl, &shown.vsr);
}
