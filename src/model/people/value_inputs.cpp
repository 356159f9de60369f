// value_inputs.cpp - the inputs of a player's own value block, gathered.
#include "model/people/value_inputs.h"

#include <cstring>
#include <type_traits>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/split_ratios.h"

VALUE_INPUTS value_inputs_of(const PLAYER &player)
{
    VALUE_INPUTS inputs;
    inputs.batting = player.true_batting_ratings;
    inputs.pitching = player.true_pitching_ratings;
    inputs.fielding = player.true_fielding_ratings;
    inputs.running = player.running_ratings;
    inputs.triples_ratio = player.rating_factors[TRIPLES_RATIO];
    inputs.league_id = player.league_id;
    inputs.age = player.age;
    inputs.height = player.height;
    inputs.position = player.position;
    inputs.role = player.role;
    inputs.throws = player.throws;
    inputs.stats_value = player.values.stats_value;
    inputs.pitching_stats_value = player.values.pitching_stats_value;
    inputs.stats_mod = player.values.stats_mod;
    inputs.stats_value_valid = player.stats_value_valid;
    inputs.pitching_stats_value_valid = player.pitching_stats_value_valid;
    // As PLAYER::get_starting_pitcher_grade finds them. A hitter's block
    // never asks his starter grade: his keep their defaults, and a move of
    // the averages leaves his values standing.
    if (player.position != POSITION_PITCHER)
        return inputs;
    const LEAGUE *main_league = get_loaded_main_league();
    if (!main_league)
        return inputs;
    const LEAGUE *grading = get_loaded_league(player.league_id);
    if (!grading)
        grading = main_league;
    inputs.has_main_league = true;
    inputs.graded_by_main_league = grading == main_league;
    inputs.main_average_stuff = main_league->avg_rating_stuff;
    inputs.main_average_movement = main_league->avg_rating_movement;
    inputs.main_average_control = main_league->avg_rating_control;
    inputs.main_stuff_modifier = main_league->player_creation_modifier_stuff;
    inputs.grading_strikeout_equivalency = grading->ml_equivalencies_k;
    inputs.grading_level = grading->league_level;
    return inputs;
}

namespace {

// Rating groups of bytes alone, no padding: equal bytes are equal ratings.
template <typename RATINGS> bool same_ratings(const RATINGS &a, const RATINGS &b)
{
    static_assert(std::has_unique_object_representations_v<RATINGS>);
    return std::memcmp(&a, &b, sizeof(RATINGS)) == 0;
}

} // namespace

bool value_inputs_stand(const PLAYER &player, const VALUE_INPUTS &inputs)
{
    if (!same_ratings(player.true_batting_ratings, inputs.batting)
        || !same_ratings(player.true_pitching_ratings, inputs.pitching)
        || !same_ratings(player.true_fielding_ratings, inputs.fielding)
        || !same_ratings(player.running_ratings, inputs.running))
        return false;
    if (player.rating_factors[TRIPLES_RATIO] != inputs.triples_ratio || player.league_id != inputs.league_id
        || player.age != inputs.age || player.height != inputs.height || player.position != inputs.position
        || player.role != inputs.role || player.throws != inputs.throws
        || player.values.stats_value != inputs.stats_value
        || player.values.pitching_stats_value != inputs.pitching_stats_value
        || player.values.stats_mod != inputs.stats_mod || player.stats_value_valid != inputs.stats_value_valid
        || player.pitching_stats_value_valid != inputs.pitching_stats_value_valid)
        return false;
    // The league figures as value_inputs_of finds them; a hitter's, and any
    // without a main league, keep their defaults.
    const LEAGUE *main_league = player.position == POSITION_PITCHER ? get_loaded_main_league() : nullptr;
    if (!main_league) {
        const VALUE_INPUTS none;
        return inputs.has_main_league == none.has_main_league
               && inputs.graded_by_main_league == none.graded_by_main_league
               && inputs.main_average_stuff == none.main_average_stuff
               && inputs.main_average_movement == none.main_average_movement
               && inputs.main_average_control == none.main_average_control
               && inputs.main_stuff_modifier == none.main_stuff_modifier
               && inputs.grading_strikeout_equivalency == none.grading_strikeout_equivalency
               && inputs.grading_level == none.grading_level;
    }
    const LEAGUE *grading = get_loaded_league(player.league_id);
    if (!grading)
        grading = main_league;
    return inputs.has_main_league && inputs.graded_by_main_league == (grading == main_league)
           && inputs.main_average_stuff == main_league->avg_rating_stuff
           && inputs.main_average_movement == main_league->avg_rating_movement
           && inputs.main_average_control == main_league->avg_rating_control
           && inputs.main_stuff_modifier == main_league->player_creation_modifier_stuff
           && inputs.grading_strikeout_equivalency == grading->ml_equivalencies_k
           && inputs.grading_level == grading->league_level;
}
