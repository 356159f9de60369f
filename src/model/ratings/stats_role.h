// stats_role.h - what a player's summed lines show of his role, stamina,
// speed and durability: what the historical import and the league's yearly
// recalculation share.
#pragma once

#include <cstdint>

class PITCHING_STATS;

struct STATS_ROLE {
    uint8_t role = 0;
    int stamina = 0;
};

// basis: 0 one season, 1 three seasons, 2 the career (the starts that count
// as a starter's grow with it). No relief games give a reliever stamina 1.
STATS_ROLE role_and_stamina_from_stats(const PITCHING_STATS &sum, int basis);

// Speed 1..250 from the steal attempt index (attempts per 140 times on
// first), with the table's random spread; above 180 it is cut by 5 %.
int speed_from_attempt_index(double index);

// Injury proneness 1..160 from games played (and a pitcher's starts)
// against the schedule's games and the rotation's size.
int pitcher_proneness_from_games(int games, int starts, int schedule, int rotation);
int batter_proneness_from_games(int games, int schedule);
