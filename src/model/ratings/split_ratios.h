// split_ratios.h - where a player's split ratios sit among his rating
// factors: each is vsR / vsL of a true rating, 0 while unknown.
#pragma once

enum SPLIT_RATIO : int {
    SPLIT_RATIO_CONTACT = 0,
    SPLIT_RATIO_POWER,
    SPLIT_RATIO_BABIP,
    SPLIT_RATIO_STRIKEOUTS,
    SPLIT_RATIO_GAP,
    SPLIT_RATIO_EYE,
    SPLIT_RATIO_STUFF,
    SPLIT_RATIO_MOVEMENT,
    SPLIT_RATIO_CONTROL,
    TRIPLES_RATIO,   // the share of triples among extra-base hits; 0 = by speed
};
