// value_inputs.h - everything a player's own value block is computed from,
// so that the day step can tell an unchanged player from a changed one.
#pragma once

#include <cstdint>

#include "model/people/player_ratings.h"

class PLAYER;
struct STARTER_GRADE_FIGURES;

// What PLAYER::compute_values reads without an evaluator, from the true
// ratings: the player's ratings and the fields beside them, the cached
// statistics parts of his block, and, for a pitcher, the league figures his
// starter grade is measured by. Equal inputs give an equal block.
struct VALUE_INPUTS {
    // What every check reads first: a hitter's check reads this part, his
    // fielding, running and batting, which end within the first 80 bytes
    // (in the player, two lines); a pitcher's reads his pitching and the
    // league figures beyond.
    double triples_ratio = 0;
    int32_t league_id = 0;
    int16_t age = 0;
    int16_t height = 0;
    int16_t stats_value = 0;
    int16_t pitching_stats_value = 0;
    int16_t stats_mod = 0;
    uint8_t position = 0;
    uint8_t role = 0;
    uint8_t throws = 0;
    uint8_t stats_value_valid = 0;
    uint8_t pitching_stats_value_valid = 0;
    // Whether there was a main league, and whether his own league was it
    // (his own is the main one when his league is not loaded): the figures
    // behind the starter grade come after the ratings.
    bool has_main_league = false;
    bool graded_by_main_league = false;
    FIELDING_RATING_SET fielding;
    RUNNING_RATING_SET running;
    BATTING_RATINGS batting;
    PITCHING_RATINGS pitching;
    int32_t main_average_stuff = 0;
    int32_t main_average_movement = 0;
    int32_t main_average_control = 0;
    int32_t grading_level = 0;
    double main_stuff_modifier = 0;
    double grading_strikeout_equivalency = 0;

    bool operator==(const VALUE_INPUTS &other) const = default;
};

VALUE_INPUTS value_inputs_of(const PLAYER &player);

// value_inputs_of(player) == inputs, read in place, but for the rating
// groups nothing kept by his value revision reads (the pitching ratings of
// a hitter who has never pitched, a pitcher's batting and running ratings):
// the day step asks it of every player every day, and most stand.
bool value_inputs_stand(const PLAYER &player, const VALUE_INPUTS &inputs);

// The main league's starter-grade figures moved from `was`. When every
// starter grade of the pitcher, in every league, is as it was (grades_agree),
// a block computed now is the one computed at `was`: his values and every
// copy of them stand, and his own block's inputs, gathered at `was`, take
// the figures of now (the block holds while the rest of them stand). Else
// his values are marked changed; his own block still holds when the grades
// of his own league, which are all it reads of them, are as it found them.
void note_main_figures_moved(PLAYER &pitcher, const STARTER_GRADE_FIGURES &was, bool grades_agree);
