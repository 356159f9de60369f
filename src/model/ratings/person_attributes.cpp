// person_attributes.cpp - the personality of a new person.
#include "model/ratings/person_attributes.h"

#include <algorithm>

#include "model/people/person.h"
#include "model/ratings/creation_state.h"
#include "utilities/game_random.h"

namespace {

constexpr int HIGHEST_TRAIT = 200;

uint8_t standard_trait()
{
    // One time in three the trait comes from a narrower middle band starting at 70, otherwise from
    // a wide one starting at 10.
    return static_cast<uint8_t>(one_in(3) ? 70 + get_random_number(60) : 10 + get_random_number(190));
}

// The lift of a tier (from + random span), or none for an ordinary player.
struct LIFT {
    // A span of 0 means no lift, which lift() tests before it draws.
    int from = 0;
    int span = 0;
};

// Tested from the highest tier down, so with several flags set the highest decides. The solid
// tier's band starts at 5, so it can lower a trait, and it leaves intelligence alone.
LIFT tier_lift(bool for_intelligence)
{
    const CREATION_STATE &state = creation_state;
    if (state.creation_tier_elite_pitcher)
        return {160, 40};
    if (state.creation_tier_superstar)
        return {120, for_intelligence ? 70 : 50};
    if (state.creation_tier_star)
        return {100, 50};
    if (state.creation_tier_solid && !for_intelligence)
        return {5, 50};
    return {};
}

// Replaces the trait instead of adding to it, half the time. Without a lift no random number is
// drawn.
void lift(uint8_t *trait, const LIFT &by)
{
    if (by.span > 0 && chance_in_100(50))
        *trait = static_cast<uint8_t>(by.from + get_random_number(by.span));
}

} // namespace

// Draws ordinary traits first, then overwrites some by tier. Later steps read earlier results, so
// the order counts.
void generate_person_attributes(PERSON *person)
{
    person->home_attachment = static_cast<uint8_t>(20 + get_random_number(180));
    for (uint8_t *trait : {&person->personality_intelligence, &person->personality_byte9, &person->personality_greed,
                           &person->personality_byte14, &person->personality_byte12, &person->personality_byte13,
                           &person->personality_leader, &person->personality_loyalty, &person->personality_byte5,
                           &person->personality_play_for_winner, &person->personality_byte11,
                           &person->personality_work_ethic})
        *trait = standard_trait();

    const CREATION_STATE &state = creation_state;
    const bool top_tier = state.creation_tier_star || state.creation_tier_superstar || state.creation_tier_elite_pitcher;
    lift(&person->personality_work_ethic, tier_lift(false));
    lift(&person->personality_byte7, tier_lift(false));
    lift(&person->personality_intelligence, tier_lift(true));
    if (top_tier) {
        // Uses intelligence and work ethic after their lifts. The sum is taken as an int and
        // capped before the cast, because two traits of 150 would overflow a byte.
        const int leader = person->personality_intelligence + get_random_number(20) + person->personality_work_ethic - 10;
        person->personality_leader = static_cast<uint8_t>(std::min(leader, HIGHEST_TRAIT));
    }
    person->personality_leader = static_cast<uint8_t>(std::min<int>(person->personality_leader, HIGHEST_TRAIT));
    if (state.creation_tier_solid && chance_in_100(50))
        person->personality_play_for_winner = static_cast<uint8_t>(5 + get_random_number(50));
    // Runs last, so it overrides a value the solid tier just set. A top tier has a nonzero span in
    // tier_lift, so the draw has a range.
    if (top_tier && person->personality_loyalty < 100 && !one_in(3)) {
        const LIFT by = tier_lift(false);
        person->personality_play_for_winner = static_cast<uint8_t>(by.from + get_random_number(by.span));
    }
}
