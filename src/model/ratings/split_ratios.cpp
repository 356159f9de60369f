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

// A set as the rates round trip left it, but for contact: the trip makes
// contact again from the other bytes and reads it only where the BABIP is
// unknown (0), which it never leaves.
bool same_but_contact(BATTING_RATING_SET before, const BATTING_RATING_SET &after)
{
    before.contact = after.contact;
    return same_rating_bytes(before, after);
}

// A set's rates round trip, kept with all it was worked from: the set's
// bytes, the triples' share and the speed. A potential seldom moves between
// a developed player's weeks (his growth shifts his splits), so its round
// trip is mostly the one he had last week.
struct KEPT_ROUND_TRIP {
    BATTING_RATING_SET from;
    BATTING_RATING_SET to;
    double triples_ratio = 0;
    uint8_t speed = 0;
    bool held = false;
};

bool round_trip_stands(const PLAYER &player, const BATTING_RATING_SET &set, const KEPT_ROUND_TRIP &kept)
{
    return kept.held && same_rating_bytes(kept.from, set)
           && std::memcmp(&kept.triples_ratio, &player.rating_factors[TRIPLES_RATIO], sizeof(double)) == 0
           && kept.speed == player.running_ratings.speed;
}

// Normalises the set, from the kept round trip when that came from the
// same inputs; with kept given, keeps this one there.
void normalise_kept_batting_set(const PLAYER &player, BATTING_RATING_SET *set, KEPT_ROUND_TRIP *kept)
{
    if (!kept) {
        normalise_batting_set(player, set);
        return;
    }
    if (round_trip_stands(player, *set, *kept)) {
        *set = kept->to;
        return;
    }
    kept->from = *set;
    normalise_batting_set(player, set);
    kept->to = *set;
    std::memcpy(&kept->triples_ratio, &player.rating_factors[TRIPLES_RATIO], sizeof(double));
    kept->speed = player.running_ratings.speed;
    kept->held = true;
}

// The overall batting set from the splits, each set first normalised by
// its rates round trip (the potential's from potential_trip when given, a
// trip of this player's). True when that left vsL and the potential as they
// came but for contact.
bool batting_overall_from_splits(PLAYER &player, KEPT_ROUND_TRIP *potential_trip = nullptr)
{
    BATTING_RATINGS &batting = player.true_batting_ratings;
    const BATTING_RATING_SET vsl = batting.vsl;
    const BATTING_RATING_SET talent = batting.talent;
    normalise_batting_set(player, &batting.vsl);
    normalise_batting_set(player, &batting.vsr);
    normalise_kept_batting_set(player, &batting.talent, potential_trip);
    for (const BATTING_FIELD &byte : BATTING_BYTES) {
        batting.overall.*byte.field = static_cast<uint8_t>(round_to_int(
            BATTING_VSR_WEIGHT * batting.vsr.*byte.field + (1 - BATTING_VSR_WEIGHT) * batting.vsl.*byte.field));
    }
    batting.overall.power = static_cast<int16_t>(std::min(
        round_to_int(BATTING_VSR_WEIGHT * batting.vsr.power + (1 - BATTING_VSR_WEIGHT) * batting.vsl.power), 255));
    return same_but_contact(vsl, batting.vsl) && same_but_contact(talent, batting.talent);
}

// Everything a half of apply_split_ratios reads or writes, kept by player
// id with the state that half last left; a player whose state is still that
// one needs none of it. The development applies the ratios after its
// pitching and again after its batting each week.
//
// The pitching half leaves a state it made as it is: its vsR bytes come from
// the vsL ones and the stuff from the pitches, each as before.
//
// The batting half sets vsR from vsL by the ratios and normalises vsL, vsR
// and the potential by their rates round trip, which makes each byte from
// the bytes other than contact. It is kept only where that round trip left
// vsL and the potential as they came but for contact, and every batting
// ratio is known: run again, it then sets vsR from the same vsL bytes by the
// same ratios (its hit by pitch byte, which no ratio sets, comes through the
// round trip as it is and moves no other), so gives the same vsR, vsL,
// potential and overall set.
struct PITCHING_SPLIT_STATE {
    PITCHING_RATINGS ratings;
    PITCH_SET second_pitches_talent;
    uint8_t second_talent_stuff = 0;
    uint8_t throws = 0;
    double ratios[3] = {};   // stuff, movement, control
};

struct BATTING_SPLIT_STATE {
    BATTING_RATING_SET sets[4];   // overall, vsR, vsL, potential
    double ratios[6] = {};        // contact to eye, in split ratio order
    double triples_ratio = 0;
    uint8_t speed = 0;
};

struct SPLIT_STATE {
    PITCHING_SPLIT_STATE pitching;
    BATTING_SPLIT_STATE batting;
    KEPT_ROUND_TRIP potential_trip;
    int32_t player_id = 0;
    bool holds_pitching = false;
    bool holds_batting = false;
};

constexpr uint32_t SPLIT_SLOTS = 32768;
static_assert(SPLIT_RATIO_MOVEMENT == SPLIT_RATIO_STUFF + 1 && SPLIT_RATIO_CONTROL == SPLIT_RATIO_STUFF + 2);
static_assert(SPLIT_RATIO_CONTACT == 0 && SPLIT_RATIO_EYE == 5);

// Zeroed with the program; a slot of another player, or none, never holds.
constinit std::array<SPLIT_STATE, SPLIT_SLOTS> split_slots{};

SPLIT_STATE &split_slot(const PLAYER &player)
{
    return split_slots[static_cast<uint32_t>(player.player_id) % SPLIT_SLOTS];
}

// Takes the slot for the player, dropping what it held for another.
void claim_split_slot(const PLAYER &player, SPLIT_STATE *slot)
{
    if (slot->player_id == player.player_id)
        return;
    slot->player_id = player.player_id;
    slot->holds_pitching = false;
    slot->holds_batting = false;
    slot->potential_trip.held = false;
}

bool pitching_splits_stand(const PLAYER &player, const SPLIT_STATE &slot)
{
    const PITCHING_SPLIT_STATE &kept = slot.pitching;
    return slot.holds_pitching && slot.player_id == player.player_id && player.player_id != 0
           && same_rating_bytes(kept.ratings, player.true_pitching_ratings)
           && same_rating_bytes(kept.second_pitches_talent, player.second_pitches_talent)
           && kept.second_talent_stuff == player.second_pitching_talent.stuff && kept.throws == player.throws
           && std::memcmp(kept.ratios, &player.rating_factors[SPLIT_RATIO_STUFF], sizeof kept.ratios) == 0;
}

void keep_pitching_splits(const PLAYER &player, SPLIT_STATE *slot)
{
    claim_split_slot(player, slot);
    PITCHING_SPLIT_STATE &kept = slot->pitching;
    kept.ratings = player.true_pitching_ratings;
    kept.second_pitches_talent = player.second_pitches_talent;
    kept.second_talent_stuff = player.second_pitching_talent.stuff;
    kept.throws = player.throws;
    std::memcpy(kept.ratios, &player.rating_factors[SPLIT_RATIO_STUFF], sizeof kept.ratios);
    slot->holds_pitching = true;
}

bool batting_splits_stand(const PLAYER &player, const SPLIT_STATE &slot)
{
    const BATTING_SPLIT_STATE &kept = slot.batting;
    const BATTING_RATINGS &batting = player.true_batting_ratings;
    return slot.holds_batting && slot.player_id == player.player_id && player.player_id != 0
           && same_rating_bytes(kept.sets[0], batting.overall) && same_rating_bytes(kept.sets[1], batting.vsr)
           && same_rating_bytes(kept.sets[2], batting.vsl) && same_rating_bytes(kept.sets[3], batting.talent)
           && std::memcmp(kept.ratios, player.rating_factors, sizeof kept.ratios) == 0
           && std::memcmp(&kept.triples_ratio, &player.rating_factors[TRIPLES_RATIO], sizeof(double)) == 0
           && kept.speed == player.running_ratings.speed;
}

void keep_batting_splits(const PLAYER &player, SPLIT_STATE *slot)
{
    claim_split_slot(player, slot);
    BATTING_SPLIT_STATE &kept = slot->batting;
    const BATTING_RATINGS &batting = player.true_batting_ratings;
    kept.sets[0] = batting.overall;
    kept.sets[1] = batting.vsr;
    kept.sets[2] = batting.vsl;
    kept.sets[3] = batting.talent;
    std::memcpy(kept.ratios, player.rating_factors, sizeof kept.ratios);
    std::memcpy(&kept.triples_ratio, &player.rating_factors[TRIPLES_RATIO], sizeof(double));
    kept.speed = player.running_ratings.speed;
    slot->holds_batting = true;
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
    SPLIT_STATE &slot = split_slot(*this);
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
    if (batting_splits_stand(*this, slot))
        return;

    const BATTING_RATING_SET &batting_vsl = true_batting_ratings.vsl;
    BATTING_RATING_SET &batting_vsr = true_batting_ratings.vsr;
    bool every_ratio_known = true;
    for (const BATTING_FIELD &byte : BATTING_BYTES) {
        if (const double ratio = rating_factors[byte.ratio]; ratio != 0)
            batting_vsr.*byte.field = split_ratios_to_byte(ratio * batting_vsl.*byte.field);
        else
            every_ratio_known = false;
    }
    if (const double ratio = rating_factors[SPLIT_RATIO_POWER]; ratio != 0)
        batting_vsr.power = to_power(ratio * batting_vsl.power);
    else
        every_ratio_known = false;
    // The pitching half left the slot his; id 0 is never kept.
    KEPT_ROUND_TRIP *potential_trip = player_id != 0 && slot.player_id == player_id ? &slot.potential_trip : nullptr;
    const bool round_trip_held = batting_overall_from_splits(*this, potential_trip);
    if (every_ratio_known && round_trip_held && player_id != 0)
        keep_batting_splits(*this, &slot);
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
