// player_rating_steps.cpp - the steps the imports, the editor and the
// maintenance runs take after they make a player's current ratings: his
// development factors stored and his ratings rebuilt from them, and his
// service time from his experience.
#include "model/people/player.h"

#include "model/ratings/created_service_time.h"

// The development factors are the split ratios (rating_factors 0..8): one
// layout, kept by store_split_ratios and applied by apply_split_ratios.
void PLAYER::store_rating_factors(bool ignore_pitch_mix)
{
    store_split_ratios(ignore_pitch_mix);
}

void PLAYER::compute_ratings_from_potential()
{
    apply_split_ratios();
}

void PLAYER::set_service_time_from_experience(const LEAGUE *league)
{
    set_created_service_time(league, this);
}
