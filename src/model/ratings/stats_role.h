// stats_role.h - the pitcher role and stamina a summed pitching line shows:
// what the historical import and the league's yearly recalculation share.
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
