// development_step.cpp - the weekly development step of one player, run
// after compute_coaching_influence has set his context. No allocation.
#include "model/ratings/development_step.h"

#include "model/people/player.h"
#include "model/people/value_inputs.h"
#include "model/ratings/batting_development.h"
#include "model/ratings/development_ceilings.h"
#include "model/ratings/development_context.h"
#include "model/ratings/hidden_dice.h"
#include "model/ratings/pitching_development.h"
#include "model/ratings/talent_drift.h"
#include "utilities/game_random.h"

void player_development_step()
{
    const DEVELOPMENT_CONTEXT &context = development_context();
    PLAYER *player = context.player;
    if (!player)
        return;
    const VALUE_INPUTS before = value_inputs_of(*player);
    if (player->age <= context.growth_age_limit) {
        develop_pitching_growth(DEVELOPMENT_MODE::NORMAL);
        develop_batting_growth(DEVELOPMENT_MODE::NORMAL);
    } else if (player->age < context.aging_age) {
        develop_pitching_prime();
        develop_batting_prime();
    } else {
        develop_pitching_aging();
        develop_batting_aging();
        if (get_random_number(50) == 1 && player->hidden_number_1 % 2 != 0)
            player->weight = static_cast<int16_t>(player->weight + 2);
    }
    if (is_speed_decline_age())
        decline_speed(DEVELOPMENT_MODE::NORMAL);
    drift_talent();
    if (get_random_number(100) == 77)
        player->hidden_number_5 = get_random_in_range(1, HIDDEN_NUMBER_MAX);
    if (get_random_number(100) == 33)
        player->hidden_number_6 = get_random_in_range(1, HIDDEN_NUMBER_MAX);
    check_breakout_and_bust();
    // A step that left everything his values are computed from as it was
    // (a week of no movement) leaves them, and every copy of them, standing.
    if (!value_inputs_stand(*player, before))
        player->mark_values_changed();
}
