// kept_matchup_rates.cpp - the pitcher's and the batter's conversions of
// the plate appearance, kept beside each player by all they read, so that
// no slot is ever stale and none needs clearing between games or seasons.
// The pitcher's conversion is a function of the ratings set, the league's
// babip and five of his bytes alone (rate_conversions.cpp); it is kept by
// the batter's side of the plate, whose set he is given.
// The batter's conversion is kept in slots by the pitcher's hand and the
// pair's factor: his form of the day moves with each pitcher he meets, but
// the same few forms come back.
#include "engine/model/kept_matchup_rates.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/model/matchup_rates.h"
#include "model/people/kept_key.h"
#include "model/people/player.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/split_ratios.h"

namespace {

using PITCHING_INPUTS = PLAYER::KEPT_PITCHING_INPUTS;
static_assert(sizeof(PITCHING_INPUTS) == 24);   // compared as three words

// Apart, so that a kept answer is given without the call's register saves.
[[gnu::noinline]] void convert_and_keep_pitching(PLAYER::KEPT_PITCHING_CONVERSION *kept, const PITCHING_INPUTS &inputs,
                                                 const PLAYER &pitcher, double base_babip)
{
    convert_pitching_ratings_to_rates(static_cast<int>(REFERENCE_AT_BATS), false, false, base_babip, inputs.ratings,
                                      &kept->rates, pitcher);
    kept->inputs = inputs;
}

} // namespace

void kept_pitching_rates(PLAYER *pitcher, int slot, double base_babip, const PITCHING_RATING_SET &ratings,
                         PITCHING_RATES *rates)
{
    assert(slot >= 0 && slot < PLAYER::KEPT_PITCHING_CONVERSIONS);
    const PITCH_SET &pitches = pitcher->true_pitching_ratings.pitches;
    const PITCHING_INPUTS inputs = filled_key(PITCHING_INPUTS{std::bit_cast<uint64_t>(base_babip),
                                                              ratings,
                                                              pitcher->true_pitching_ratings.misc.ground_fly,
                                                              pitches[PITCH::FASTBALL],
                                                              pitches[PITCH::KNUCKLEBALL],
                                                              pitcher->throws,
                                                              pitcher->height});
    if (!pitcher->kept_pitching_conversions) [[unlikely]]
        pitcher->kept_pitching_conversions = std::make_unique<PLAYER::KEPT_PITCHING_TABLE>();
    PLAYER::KEPT_PITCHING_CONVERSION &kept = (*pitcher->kept_pitching_conversions)[slot];
    if (!same_key(kept.inputs, inputs))
        convert_and_keep_pitching(&kept, inputs, *pitcher, base_babip);
    const double unset_1 = rates->unset_1;
    const double unset_2 = rates->unset_2;
    *rates = kept.rates;
    rates->unset_1 = unset_1;
    rates->unset_2 = unset_2;
}

namespace {

using BATTING_INPUTS = PLAYER::KEPT_BATTING_INPUTS;
static_assert(sizeof(BATTING_INPUTS) == 32);   // compared as four words

uint64_t rating_bits(const BATTING_RATING_SET &ratings)
{
    static_assert(sizeof(BATTING_RATING_SET) == sizeof(uint64_t));
    return std::bit_cast<uint64_t>(ratings);
}

// Apart, so that a kept answer is given without the call's register saves.
[[gnu::noinline]] void convert_and_keep_batting(PLAYER *batter, PLAYER::KEPT_BATTING_CONVERSION *kept,
                                                const BATTING_INPUTS &inputs, double form,
                                                BATTING_RATING_SET *ratings, BATTING_RATES *rates)
{
    apply_batting_form(ratings, form);
    convert_batting_ratings_to_rates(*batter, rates, ratings, static_cast<int>(REFERENCE_AT_BATS), false);
    kept->inputs = inputs;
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
    const BATTING_INPUTS inputs = filled_key(BATTING_INPUTS{rating_bits(*ratings), std::bit_cast<uint64_t>(form),
                                                            std::bit_cast<uint64_t>(batter->rating_factors[TRIPLES_RATIO]),
                                                            batter->running_ratings.speed});
    if (!batter->kept_batting_conversions) [[unlikely]]
        batter->kept_batting_conversions = std::make_unique<PLAYER::KEPT_BATTING_TABLE>();
    PLAYER::KEPT_BATTING_CONVERSION &kept = (*batter->kept_batting_conversions)[slot];
    if (same_key(kept.inputs, inputs)) {
        *ratings = kept.ratings;
        *rates = kept.rates;
        return;
    }
    convert_and_keep_batting(batter, &kept, inputs, form, ratings, rates);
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
