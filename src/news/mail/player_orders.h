// player_orders.h - how news texts name a player's position, and the two
// player orders they rank by: the scouted ability of a report and the
// current overall rating.
#pragma once

#include <cstdint>
#include <vector>

class PLAYER;

// "P", "C", "1B" .. "DH" by position; a pitcher by his role: "SP", "MR",
// "CL"; "-" for any other code.
const char *get_player_position_abbreviation(const PLAYER &player);

// A player with the scores a report gives him (0 without a report) and
// his potential rating.
struct SCOUTED_PLAYER {
    PLAYER *player = nullptr;
    int32_t ability = 0;
    int32_t potential = 0;
    int32_t potential_rating = 0;
};

// Negative when a comes first: higher ability, then higher potential, then
// higher potential rating, then the higher player id.
int compare_scouted_ability(const SCOUTED_PLAYER &a, const SCOUTED_PLAYER &b);
// A stable sort by that order.
void sort_by_scouted_ability(std::vector<SCOUTED_PLAYER> *players);

// A player with his current overall rating.
struct RATED_PLAYER {
    PLAYER *player = nullptr;
    int32_t overall_rating = 0;
};

// Negative when a comes first: higher rating, then the higher player id.
int compare_overall_rating(const RATED_PLAYER &a, const RATED_PLAYER &b);
// The first of the players by that order, null for none; the ratings are
// the players' current ability ratings in their leagues.
PLAYER *find_best_by_overall_rating(const std::vector<PLAYER *> &players);
