// kept_matchup_rates.cpp - the pitcher's conversion of the plate appearance,
// kept by its inputs. The conversion is a function of the ratings set, the
// league's babip and five of the pitcher's bytes alone (rate_conversions.cpp):
// a slot holding those holds its answer, whoever the pitcher, so a slot is
// never stale and needs no clearing between games or seasons.
// The batter's conversion is kept beside him by all it reads, in slots by
// the pitcher's hand and the pair's factor: his form of the day moves with
// each pitcher he meets, but the same few forms come back.
#include "engine/model/kept_matchup_rates.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/model/matchup_rates.h"
#include "model/people/player.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/split_ratios.h"

namespace {

// A game's pitchers, both sides of the plate, fit with few collisions; a
// collision only converts again.
constexpr uint32_t KEPT_RATE_SLOTS = 256;

struct PITCHING_INPUTS {
    PITCHING_RATING_SET ratings;
    uint8_t ground_fly = 0;
    uint8_t fastball = 0;   // with the knuckleball, whether he is a knuckleballer
    uint8_t knuckleball = 0;
    uint8_t throws = 0;
    int16_t height = 0;
    uint8_t unused[4] = {};    // no padding: the inputs compare as three words
    uint64_t base_babip = 0;   // the figure's bits: a NaN matches itself
};
static_assert(sizeof(PITCHING_INPUTS) == 24 && std::has_unique_object_representations_v<PITCHING_INPUTS>);

bool same_inputs(const PITCHING_INPUTS &a, const PITCHING_INPUTS &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct KEPT_PITCHING_SLOT {
    bool filled = false;
    PITCHING_INPUTS inputs;
    PITCHING_RATES rates;
};

std::array<KEPT_PITCHING_SLOT, KEPT_RATE_SLOTS> kept_slots;

KEPT_PITCHING_SLOT &slot_of(int32_t player_id, const PITCHING_RATING_SET &ratings)
{
    // The ratings take part so that a pitcher's two sides sit apart.
    uint32_t bytes = 0;
    std::memcpy(&bytes, &ratings, sizeof bytes);
    const uint32_t mixed = (static_cast<uint32_t>(player_id) * 2654435761u) ^ (bytes * 40503u);
    return kept_slots[(mixed >> 16) % KEPT_RATE_SLOTS];
}

// Apart, so that a kept answer is given without the call's register saves.
[[gnu::noinline]] void fill_slot(KEPT_PITCHING_SLOT *slot, const PITCHING_INPUTS &inputs, const PLAYER &pitcher,
                                 double base_babip)
{
    convert_pitching_ratings_to_rates(static_cast<int>(REFERENCE_AT_BATS), false, false, base_babip, inputs.ratings,
                                      &slot->rates, pitcher);
    slot->filled = true;
    slot->inputs = inputs;
}

} // namespace

void kept_pitching_rates(const PLAYER &pitcher, double base_babip, const PITCHING_RATING_SET &ratings,
                         PITCHING_RATES *rates)
{
    const PITCH_SET &pitches = pitcher.true_pitching_ratings.pitches;
    const PITCHING_INPUTS inputs{ratings,
                                 pitcher.true_pitching_ratings.misc.ground_fly,
                                 pitches[PITCH::FASTBALL],
                                 pitches[PITCH::KNUCKLEBALL],
                                 pitcher.throws,
                                 pitcher.height,
                                 {},
                                 std::bit_cast<uint64_t>(base_babip)};
    KEPT_PITCHING_SLOT &slot = slot_of(pitcher.player_id, ratings);
    if (!slot.filled || !same_inputs(slot.inputs, inputs))
        fill_slot(&slot, inputs, pitcher, base_babip);
    const double unset_1 = rates->unset_1;
    const double unset_2 = rates->unset_2;
    *rates = slot.rates;
    rates->unset_1 = unset_1;
    rates->unset_2 = unset_2;
}

namespace {

uint64_t rating_bits(const BATTING_RATING_SET &ratings)
{
    static_assert(sizeof(BATTING_RATING_SET) == sizeof(uint64_t));
    return std::bit_cast<uint64_t>(ratings);
}

// Apart, so that a kept answer is given without the call's register saves.
[[gnu::noinline]] void convert_and_keep_batting(PLAYER *batter, PLAYER::KEPT_BATTING_CONVERSION *kept, double form,
                                                BATTING_RATING_SET *ratings, BATTING_RATES *rates)
{
    kept->chosen = rating_bits(*ratings);
    apply_batting_form(ratings, form);
    convert_batting_ratings_to_rates(*batter, rates, ratings, static_cast<int>(REFERENCE_AT_BATS), false);
    kept->filled = 1;
    kept->form = std::bit_cast<uint64_t>(form);
    kept->speed = batter->running_ratings.speed;
    kept->triples_ratio = std::bit_cast<uint64_t>(batter->rating_factors[TRIPLES_RATIO]);
    kept->ratings = *ratings;
    kept->rates = *rates;
}

}   // namespace

void kept_batting_rates(PLAYER *batter, int slot, double form, BATTING_RATING_SET *ratings, BATTING_RATES *rates)
{
    assert(slot >= 0 && slot < PLAYER::KEPT_BATTING_CONVERSIONS);
    // The form scales the chosen set alone, and the conversion reads the
    // scaled set, the triples ratio and the speed of the player alone
    // (rate_conversions.cpp).
    PLAYER::KEPT_BATTING_CONVERSION &kept = batter->kept_batting_conversions[slot];
    if (kept.filled && kept.chosen == rating_bits(*ratings) && kept.form == std::bit_cast<uint64_t>(form)
        && kept.speed == batter->running_ratings.speed
        && kept.triples_ratio == std::bit_cast<uint64_t>(batter->rating_factors[TRIPLES_RATIO])) {
        *ratings = kept.ratings;
        *rates = kept.rates;
        return;
    }
    convert_and_keep_batting(batter, &kept, form, ratings, rates);
}

namespace {

// The parts compute_morale reads and cuts.
struct MORALE_PARTS {
    int16_t parts[5];
};
static_assert(sizeof(MORALE_PARTS) == sizeof(PLAYER_GAME_BLOCK::morale_parts));

MORALE_PARTS morale_parts_of(const PLAYER &player)
{
    return {{player.morale, player.morale_player_performance, player.morale_team_performance,
             player.morale_team_transactions, player.morale_player_role}};
}

// Apart, so that a kept level is given without the working's register saves.
[[gnu::noinline]] int work_morale_level(PLAYER *player)
{
    const int level = player->compute_morale();
    PLAYER_GAME_BLOCK &block = player->game_block;
    // The parts as the working left them, within their limits: equal parts
    // later need no cutting, so the kept level stands for the whole working.
    const MORALE_PARTS worked = morale_parts_of(*player);
    std::memcpy(block.morale_parts, &worked, sizeof worked);
    block.morale_events_revision = player->events.revision();
    block.morale_level = static_cast<uint8_t>(level);
    return level;
}

}   // namespace

int kept_morale_level(PLAYER *player)
{
    // The level is a function of the parts and the events' sum, and the sum
    // of the list's revision (PLAYER::events_morale_sum); it is 1..100.
    const PLAYER_GAME_BLOCK &block = player->game_block;
    const MORALE_PARTS now = morale_parts_of(*player);
    if (block.morale_level != 0 && block.morale_events_revision == player->events.revision()
        && std::memcmp(block.morale_parts, &now, sizeof now) == 0)
        return block.morale_level;
    return work_morale_level(player);
}
